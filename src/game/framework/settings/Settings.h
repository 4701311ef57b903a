#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/framework/core/InjectionMap.h"

namespace Quorval {
struct GameSettings;
struct OffersSettings;
struct RandomNamesSettings;
struct TutorialSettings;
}  // namespace Quorval

namespace QuorvalDI {

struct ApplicationSettings;
struct AudioSettings;
struct TipsSettings;
struct UISystemSettings;

/// Holds the settings assets that the start scene names, and offers each for injection under its class.
class Settings : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Puts a default object in place of each asset that is missing.
    void finalizeSettings();
    const std::vector<InjectionBinding>& ActiveSettings() const { return _activeSettings; }

    Asset<ApplicationSettings> AppSettings;
    Asset<Quorval::GameSettings> GameSettings;
    Asset<UISystemSettings> UISysSettings;
    Asset<QuorvalDI::TipsSettings> TipsSettings;
    Asset<Quorval::RandomNamesSettings> RandomNamesSettings;
    Asset<Quorval::TutorialSettings> TutorialSettings;
    Asset<Quorval::OffersSettings> OffersSettings;
    Asset<QuorvalDI::AudioSettings> AudioSettings;

private:
    void OnCreate() override;

    template <class Visit>
    void ForEachAsset(Visit visit);

    std::vector<InjectionBinding> _activeSettings;
};

}  // namespace QuorvalDI
