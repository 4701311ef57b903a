#pragma once

namespace Quorval {

/// Gives the profile a name and marks the tutorial done, as soon as it is loaded and before the loader looks at it.
void PlayAsReturningPlayer();

}  // namespace Quorval
