#pragma once

namespace Quorval {

enum class MainMenuTab { Lobby, Hangar, Mastery, Shop, Missions, Arsenal, Levels, Daily };

enum class ShopTab { Tanks, Chests, Bank, Offers };

/// The tabs of the pop-up shop, and its opening data.
enum class InstantShopTab { Tanks, Chests, Bank, Exchange, Offers, Keys };

enum class LeaderboardTab { Global, Local, Friends };

/// The order of the tank lists. The profile stores its number.
enum class HangarTankSort { Rank, Power, Rarity, Class };

}  // namespace Quorval
