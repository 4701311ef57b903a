#pragma once

namespace Quorval {

// Preferences that keep a dot of the lobby's tab bar lit, while they are 1, until the tab's screen resets them.
inline constexpr char NewTankNotifyIcon[] = "NewTankNotifyIcon";
inline constexpr char NewShopTankNotifyIcon[] = "NewShopTankNotifyIcon";

}  // namespace Quorval
