/*
 * Keeps one inactive object across scenes and activates it for 1 + 0.3 = 1.3 seconds per fade.
 */
#include "game/framework/loader/SceneFader.h"

#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {

const Registered<SceneFader> registered;

constexpr float LingerSeconds = 0.3f;

}  // namespace

void SceneFader::OnCreate() {
    if (Instance) return Self().Destroy();
    Instance = this;
    Self().KeepAcrossScenes();
    Self().SetActive(false);
}

void SceneFader::FadeInOut() {
    if (!Instance) return;
    Instance->Self().SetActive(true);
    // Without this, an earlier call's timer would hide the object partway through the new fade.
    Instance->_hiding.Kill();
    Instance->_hiding = Instance->After(FADE_DURATION + LingerSeconds, [] { Instance->Self().SetActive(false); });
}

}  // namespace QuorvalDI
