/*
 * Rebuilds a tabbed ImGui window on every update: the developer options, the captured log and the
 * system report. Numbers edited on the options tab go straight to DeveloperOptions, but a pressed
 * command is only parked in `_command`. OnLateUpdate runs it, after the base class's OnUpdate has
 * finished the ImGui frame. Along the way each tab and button records its screen position, which
 * PlaceOf hands out.
 */
#include "game/devtools/DebugPanel.h"

#include <algorithm>

#include <imgui.h>

#include "engine/scene/Object.h"
#include "game/devtools/SystemReport.h"

namespace Quorval {
namespace {

constexpr float PanelWidth = 620;
constexpr float ValueColumn = 150;

// ImColor scales 0..255 to 0..1 and makes the colour opaque: 0xFF becomes 1, 0x20 (32) about
// 0.125.
ImVec4 Rgb(int r, int g, int b) {
    return ImColor(r, g, b);
}

void Heading(const char* text) {
    ImGui::TextColored(Rgb(0xFF, 0xB0, 0x20), "%s", text);
}

ImVec4 ColorOf(Log::Level level) {
    if (level == Log::Level::Error) return Rgb(0xF0, 0x50, 0x3C);
    return level == Log::Level::Warning ? Rgb(0xFF, 0xB0, 0x20) : Rgb(0xC8, 0xD4, 0xE0);
}

}  // namespace

// Places are overwritten but never removed, so a button on a tab that is no longer selected still
// reports its old position.
std::optional<Vec2> DebugPanel::PlaceOf(const std::string& label) const {
    const auto found = _places.find(label);
    return found == _places.end() ? std::nullopt : std::optional(found->second);
}

void DebugPanel::OnCreate() {
    ImGuiSurface::OnCreate();
    // The style belongs to the current ImGui context, which the base OnCreate has just made, so
    // that call has to come first.
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 10;
    style.FrameRounding = 5;
    style.FramePadding = {10, 3};
    style.WindowPadding = {16, 10};
    style.Colors[ImGuiCol_WindowBg] = Rgb(0x0E, 0x16, 0x21);
}

void DebugPanel::OnEnable() {
    DeveloperOptions::Current().OnPanelVisibilityChanged(true);
}

void DebugPanel::OnLateUpdate() {
    // The exchange empties `_command` before the call, so a command runs once even if it throws,
    // and may itself park another.
    if (_command) std::exchange(_command, {})();
}

void DebugPanel::Build() {
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    // With ImGuiCond_Once the place and size are set only the first time, so the player can move
    // the window afterwards. On a screen 1280 wide it starts at (1280 - 620) / 2 = 330, with 8
    // units free above and below.
    ImGui::SetNextWindowPos({(screen.x - PanelWidth) / 2, 8}, ImGuiCond_Once);
    ImGui::SetNextWindowSize({PanelWidth, screen.y - 16}, ImGuiCond_Once);
    bool open = true;
    if (ImGui::Begin("Developer tools (V)", &open) && ImGui::BeginTabBar("Pages")) {
        BuildTab("Options", &DebugPanel::BuildOptions);
        BuildTab("Log", &DebugPanel::BuildLog);
        BuildTab("System", &DebugPanel::BuildSystemReport);
        ImGui::EndTabBar();
    }
    // End has to match Begin even when Begin returned false for a collapsed window, whereas
    // EndTabBar belongs only to a BeginTabBar that returned true.
    ImGui::End();
    if (!open) _command = [this] { Self().SetActive(false); };
}

void DebugPanel::BuildTab(const char* label, void (DebugPanel::*build)()) {
    const bool selected = ImGui::BeginTabItem(label);
    // The tab is the last item whether or not it is selected, so all tabs get a place. This must
    // come before the page adds items of its own.
    _places[label] = LastItemCentre();
    if (!selected) return;
    // The child window gives the page its own scrolling, which BuildLog relies on when it asks for
    // the scroll position.
    ImGui::BeginChild(label);
    (this->*build)();
    ImGui::EndChild();
    ImGui::EndTabItem();
}

// The name is separate from the label because every stepper's buttons are labelled just "-" and
// "+".
bool DebugPanel::Button(const char* label, const std::string& name) {
    const bool pressed = ImGui::Button(label);
    _places[name] = LastItemCentre();
    return pressed;
}

void DebugPanel::BuildOptions() {
    std::string_view category;
    // "Coins" opens its category and gets a heading, "SetCoins" joins its line, and "Gems", being
    // a number, starts a new one.
    for (const DeveloperOptions::Entry& entry : DeveloperOptions::Current().Entries()) {
        // A command follows on the line of whatever came before it in its category.
        if (std::exchange(category, entry.category) != entry.category) {
            Heading(entry.category);
        } else if (entry.command) {
            ImGui::SameLine();
        }
        if (!entry.command) {
            BuildStepper(entry);
        } else if (Button(entry.name, entry.name)) {
            _command = entry.command;
        }
    }
}

void DebugPanel::BuildStepper(const DeveloperOptions::Entry& entry) {
    // The labels "-", "+" and "##value" recur in every stepper; the pushed ID keeps ImGui from
    // taking them for the same controls.
    ImGui::PushID(entry.name);
    ImGui::AlignTextToFramePadding();
    ImGui::TextUnformatted(entry.name);
    ImGui::SameLine(ValueColumn);

    // The wider type leaves room to step past the limits before clamping: INT_MAX + 5 does not
    // overflow. DragScalar also needs 64 bits here, to match ImGuiDataType_S64.
    long long value = *entry.value;
    // A button that is held down keeps firing until the matching pop.
    ImGui::PushButtonRepeat(true);
    if (Button("-", std::string(entry.name) + "-")) value -= entry.step;
    ImGui::SameLine();
    ImGui::SetNextItemWidth(ValueColumn);
    ImGui::DragScalar("##value", ImGuiDataType_S64, &value, static_cast<float>(entry.step), nullptr, nullptr, nullptr,
                      ImGuiSliderFlags_NoInput);
    ImGui::SameLine();
    if (Button("+", std::string(entry.name) + "+")) value += entry.step;
    ImGui::PopButtonRepeat();
    // The stepper keeps to its range; a value that came from elsewhere is shown as it is until the player steps it.
    if (value != *entry.value) {
        // With Coins at 3 and a step of 5, "-" gives -2, which is stored as 0.
        DeveloperOptions::Current().SetValue(entry, std::clamp<long long>(value, entry.min, entry.max));
    }
    ImGui::PopID();
}

void DebugPanel::BuildLog() {
    ImGui::PushTextWrapPos();
    for (const Log::Entry& entry : Log::Captured()) ImGui::TextColored(ColorOf(entry.level), "%s", entry.text.c_str());
    ImGui::PopTextWrapPos();
    // The maximum dates from the layout before this frame's new lines, so a log that stood at its
    // end follows them, while one scrolled up stays put.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
}

void DebugPanel::BuildSystemReport() {
    for (const SystemReportSection& section : SystemReport()) {
        Heading(section.name.c_str());
        for (const auto& [name, value] : section.values) {
            ImGui::TextUnformatted(name.c_str());
            ImGui::SameLine(ValueColumn);
            ImGui::TextUnformatted(value.c_str());
        }
        ImGui::Spacing();
    }
}

}  // namespace Quorval
