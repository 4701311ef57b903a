/*
 * Loads one shared settings asset, fills it from optional template fields, and turns a named axis
 * into a number from the keys held at that moment. A field that the template leaves out keeps its
 * default from the header. The axis names in the input fields are looked up in `axes` at each
 * read, so both must be spelt alike.
 */
#include "game/tanks/settings/Brask_Settings.h"

#include "engine/input/Input.h"
#include "engine/scene/Fields.h"

namespace Quorval {

Asset<Brask_Settings> Brask_Settings::Instance() {
    return Resources::Load<Brask_Settings>("Brask Assets/Brask_Settings");
}

void Brask_Settings::Describe(Fields& fields) {
    fields.Optional("controllerType", controllerType);
    fields.Optional("overrideFixedTimeStep", overrideFixedTimeStep);
    fields.Optional("fixedTimeStep", fixedTimeStep);
    fields.Optional("maxAngularVelocity", maxAngularVelocity);
    fields.Optional("runEngineAtAwake", runEngineAtAwake);
    fields.Optional("autoReset", autoReset);
    fields.Optional("BattleCameraSensitivityNormal", BattleCameraSensitivityNormal);
    fields.Optional("BattleCameraSensitivityZoom", BattleCameraSensitivityZoom);
    fields.Optional("axes", axes);
    fields.Optional("gasInput", gasInput);
    fields.Optional("steerInput", steerInput);
    fields.Optional("mainGunXInput", mainGunXInput);
    fields.Optional("mainGunYInput", mainGunYInput);
    fields.Optional("startEngineKB", startEngineKB);
    fields.Optional("headlightsKB", headlightsKB);
    fields.Optional("fireKB", fireKB);
    fields.Optional("changeAmmunation", changeAmmunation);
    fields.Optional("changeCameraKB", changeCameraKB);
}

float Brask_Settings::ReadAxis(const std::string& name) const {
    const auto axis = axes.find(name);
    // A misspelt or empty input name simply reads as a centred axis, with no warning.
    if (axis == axes.end()) return 0;
    const Input& input = Use<Input>();
    // Second key minus first: only the second held gives 1 - 0 = 1, only the first 0 - 1 = -1, and
    // both together cancel to 0.
    return static_cast<float>(input.IsHeld(axis->second.second) - input.IsHeld(axis->second.first));
}

}  // namespace Quorval
