#pragma once

#include <string>

namespace Quorval {

/// Opens a web or mail address in the desktop's own program. Where none takes it, the player is told so and shown the
/// address, to open it some other way.
void OpenLink(const std::string& url);

}  // namespace Quorval
