#pragma once

namespace Quorval {

/// Raises the rating as a won battle does, without playing one. A new rank is left for the ranks screen to celebrate.
void WinRating(int gain);

}  // namespace Quorval
