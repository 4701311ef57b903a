#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/input/Key.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// How tanks and the battle camera are controlled.
struct Brask_Settings {
    /// Mobile is the on-screen controls, together with mouse and keys. Keyboard is keys alone, and Custom leaves the
    /// inputs to other code.
    enum class ControllerType { Keyboard, Mobile, Custom };

    ControllerType controllerType = ControllerType::Mobile;
    bool overrideFixedTimeStep = false;
    float fixedTimeStep = 0.02f;
    float maxAngularVelocity = 4;
    bool runEngineAtAwake = true;
    /// Puts a tank that has rolled over back on its tracks.
    bool autoReset = true;

    float BattleCameraSensitivityNormal = 1;
    float BattleCameraSensitivityZoom = 1;

    // For the Keyboard type only.
    /// By name, the keys for -1 and for 1.
    std::map<std::string, std::pair<Key, Key>> axes;
    std::string gasInput;
    std::string steerInput;
    std::string mainGunXInput;
    std::string mainGunYInput;
    Key startEngineKB = Key::None;
    Key headlightsKB = Key::None;
    Key fireKB = Key::None;
    Key changeAmmunation = Key::None;
    Key changeCameraKB = Key::None;

    static Asset<Brask_Settings> Instance();
    void Describe(Fields& fields);

    /// 0 for an unknown name.
    float ReadAxis(const std::string& name) const;
};

}  // namespace Quorval
