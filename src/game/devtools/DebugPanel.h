#pragma once

#include <map>
#include <string>

#include "game/devtools/DeveloperOptions.h"
#include "game/devtools/ImGuiSurface.h"

namespace Quorval {

/// The debug console: the developer options, the captured log and the system report. It shows while it is active.
class DebugPanel : public ImGuiSurface {
public:
    /// Where a button or tab was last shown, by its label; a stepper's buttons are "Coins-" and "Coins+".
    std::optional<Vec2> PlaceOf(const std::string& label) const;

    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    void Build() override;
    void BuildTab(const char* label, void (DebugPanel::*build)());
    void BuildOptions();
    void BuildStepper(const DeveloperOptions::Entry& entry);
    void BuildLog();
    void BuildSystemReport();
    bool Button(const char* label, const std::string& name);

    std::map<std::string, Vec2> _places;
    /// Run once ImGui's frame is closed, which an exception would leave open for good.
    std::function<void()> _command;
};

}  // namespace Quorval
