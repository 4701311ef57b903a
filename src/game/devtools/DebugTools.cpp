#include "game/devtools/DebugTools.h"

#include "engine/canvas/Canvas.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "game/devtools/BugReporter.h"
#include "game/devtools/DebugPanel.h"
#include "game/framework/settings/ApplicationSettings.h"

namespace Quorval {
namespace {

constexpr float TogglingPinch = 2;
constexpr float ClosingPinch = 0.8f;
/// Over everything but the report form.
constexpr int PanelOrder = 1000;

}  // namespace

void DebugTools::OnDev(bool isDev) {
    if (!isDev) SetEnabled(false);
}

bool DebugTools::IsPanelVisible() const {
    return _panel && _panel->IsActive();
}

void DebugTools::onAppInitialized() {
    OnDev(!_applicationSettings->Production);
}

void DebugTools::OnLateUpdate() {
    // A key that a text field has taken never shows as pressed, so typing a name does not open the panel.
    const Input& input = Use<Input>();
    const float pinch = input.Fingers().size() >= 2 ? input.Pinch() : 1;
    if (input.WasPressed(Key::V) || pinch > TogglingPinch) {
        ShowPanel(!IsPanelVisible() && !BugReporter::IsOpened());
    } else if (pinch < ClosingPinch) {
        ShowPanel(false);
    }
}

void DebugTools::ShowPanel(bool visible) {
    if (_panel) return _panel->SetActive(visible);
    if (!visible) return;
    _panel = Object::Create("DebugPanel");
    _panel->KeepAcrossScenes();
    _panel->Add<Canvas>().order = PanelOrder;
    _panel->Add<DebugPanel>();
}

}  // namespace Quorval
