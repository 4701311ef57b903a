/*
 * Lets code play clips by name, with constants for the names in two groups, one for each service's
 * clip list. `Play` searches the sound service's list and `PlayJingle` the music service's, so a
 * constant passed to the wrong one finds nothing unless that list has the name too. The lookup
 * compares the exact text, case included, and a name without a match stays silent and raises no
 * error.
 */
#pragma once

#include <string_view>

/// The names of the clips.
namespace QuorvalDI::Sounds {

/// An interface sound: flat, once, at a slightly random pitch.
void Play(std::string_view name);
/// Music that plays once, over the main music.
void PlayJingle(std::string_view name);

// Registered with the music service.
inline constexpr const char* MusicFXCapturePoint = "MusicFXCapturePoint";
inline constexpr const char* MusicFXLostPoint = "MusicFXLostPoint";
inline constexpr const char* MusicFXLevelUp = "MusicFXLevelUp";
inline constexpr const char* MusicFXLose = "MusicFXLose";
inline constexpr const char* MusicFXMasteryUpgrade = "MusicFXMasteryUpgrade";
inline constexpr const char* MusicFXRankUp = "MusicFXRankUp";
inline constexpr const char* MusicFXTankInstall = "MusicFXTankInstall";
inline constexpr const char* MusicFXTankUpgrade = "MusicFXTankUpgrade";
inline constexpr const char* MusicFXVersus = "MusicFXVersus";
inline constexpr const char* MusicFXVictory = "MusicFXVictory";
inline constexpr const char* MusicLoading = "MusicLoading";
inline constexpr const char* MusicLobby = "MusicLobby";
// The text differs from the identifier here, and it is the text that the clip's name must match.
inline constexpr const char* PowerPlantMusic = "power_plant_music";

// Registered with the sound service.
inline constexpr const char* MusicFXChestOpen1 = "MusicFXChestOpen1";
// Despite the `MusicFX` prefix, the chest names belong to the sound list and go to `Play`, not
// `PlayJingle`.
inline constexpr const char* MusicFXChestOpen2 = "MusicFXChestOpen2";
inline constexpr const char* MusicFXChestClose = "MusicFXChestClose";
inline constexpr const char* MusicFXChestOpenShowCards = "MusicFXChestOpenShowCards";
inline constexpr const char* Click = "common_click";
inline constexpr const char* SoundFXCount = "SoundFXCount";
inline constexpr const char* UIButton = "UIButton";
inline constexpr const char* UIBuy = "UIBuy";
inline constexpr const char* UICardFX = "UICardFX";
inline constexpr const char* UICoins = "UICoins";
inline constexpr const char* UIItemPickUp = "UIItemPickUp";
inline constexpr const char* UITap = "UITap";
// Written with a small "u", unlike `MusicFXLevelUp`, and the lookup tells the two spellings apart.
inline constexpr const char* UILevelup = "UILevelup";
inline constexpr const char* UITankLevelup = "UITankLevelup";
inline constexpr const char* UIResultScreen = "UIResultScreen";
inline constexpr const char* UIStartFlyChest = "UIStartFlyChest";
inline constexpr const char* UIEndFlyChest = "UIEndFlyChest";
inline constexpr const char* UIStartChestUnlock = "UIStartChestUnlock";
inline constexpr const char* BraskTank_TankShot = "BraskTank_TankShot";
inline constexpr const char* ExplosionBulletDestroy = "ExplosionBulletDestroy";
inline constexpr const char* ExplosionTankDestroy = "ExplosionTankDestroy";
inline constexpr const char* ExplosionBuildDestroy = "ExplosionBuildDestroy";
inline constexpr const char* AlertMilitaryDrums = "AlertMilitaryDrums";
inline constexpr const char* Clock = "Clock";
inline constexpr const char* ImpactSFX02 = "ImpactSFX02";
// Grouped with the sounds in spite of its name, so it is meant for `Play`.
inline constexpr const char* VictoryJingle = "VictoryJingle";

}  // namespace QuorvalDI::Sounds
