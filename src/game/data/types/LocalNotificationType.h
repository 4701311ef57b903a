/*
 * Lists the kinds of local notification, with `None` as the zero value.
 */
#pragma once

namespace Quorval {

enum class LocalNotificationType {
    None,
    ChestOpen,
    FreeChestReady,
    NewDailyMission,
    ReadyForChestOpen,
    NextDayLaunch24,
    NextDayLaunch48,
    KeyBankFull,
};

}  // namespace Quorval
