/*
 * Builds a bug report as JSON text from a form. `Started` takes one copy of the log and of the
 * system information, then connects the controls; a change to the description, the log share or a
 * toggle calls `Invalidate`, and `Draw` builds the whole report anew from the controls and those
 * copies. The static `_instance` marks the open form: `OnCreate` sets it, `Close` clears it, and
 * `Show` and `Hide` go by it.
 */
#include "game/devtools/BugReporter.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/InputField.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "engine/device/Desktop.h"
#include "engine/render/Graphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Fields.h"
#include "game/devtools/NumericStepper.h"
#include "game/devtools/SystemReport.h"
#include "game/framework/core/App.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/framework/utility/StringUtil.h"

namespace Quorval {
namespace {

using nlohmann::ordered_json;

const Registered<BugReporter> registered;

/// Pure ASCII, so that its length is its size; the log may hold bytes that are no text.
std::string Dump(const ordered_json& json) {
    return json.dump(-1, ' ', true, ordered_json::error_handler_t::replace);
}

std::string SystemInformation() {
    const ApplicationSettings& build = App::Get<ApplicationSettings>();
    ordered_json information;
    // A braced list of pairs that each start with a string becomes a JSON object, not an array.
    information["Build"] = {
        {"Version", build.appVersion}, {"Number", build.appVersionCode}, {"Debug", !build.Production}};
    for (const SystemReportSection& section : SystemReport()) {
        for (const auto& [name, value] : section.values) information[section.name][name] = value;
    }
    return Dump(information);
}

// Three bytes become four digits of six bits each, and a short last group is filled up with '='.
// The single byte "A" (0x41) gives the group 0x410000, whose first two digits are both 16, hence
// "QQ==".
std::string ToBase64(std::string_view bytes) {
    static constexpr std::string_view Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < bytes.size(); at += 3) {
        const std::size_t left = std::min<std::size_t>(3, bytes.size() - at);
        std::uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) {
            // The cast keeps a byte of 0x80 or more from being extended with sign bits, which
            // would spoil the bytes already in the group.
            group = group << 8 | (i < left ? static_cast<unsigned char>(bytes[at + i]) : 0u);
        }
        // A group of `left` bytes needs `left` + 1 digits; the rest is padding.
        for (std::size_t i = 0; i < 4; ++i) text += i <= left ? Digits[group >> (18 - 6 * i) & 63] : '=';
    }
    return text;
}

}  // namespace

void BugReporter::Show() {
    if (!IsOpened()) Instantiate("BugReporter");
}

void BugReporter::Hide() {
    if (IsOpened()) _instance->Close();
}

void BugReporter::Describe(Fields& fields) {
    fields.Required("ButtonsContainer", ButtonsContainer);
    fields.Required("OptionsContainer", OptionsContainer);
    fields.Required("CloseButton", CloseButton);
    fields.Required("SubmitButton", SubmitButton);
    fields.Required("CopyToClipboardButton", CopyToClipboardButton);
    fields.Required("OpenInBrowserButton", OpenInBrowserButton);
    fields.Required("DescriptionField", DescriptionField);
    fields.Required("LogStepper", LogStepper);
    fields.Required("ProgressBar", ProgressBar);
    fields.Required("ResultMessageText", ResultMessageText);
    fields.Required("StackTraceToggle", StackTraceToggle);
    fields.Required("ScreenshotToggle", ScreenshotToggle);
}

void BugReporter::OnCreate() {
    _instance = this;
    Self().KeepAcrossScenes();
}

void BugReporter::Started() {
    // Entries logged after this point do not reach the report.
    _consoleEntries = Log::Captured();
    _cachedSystemInformationAsJson = SystemInformation();
    CloseButton->clicked.Connect(*this, &BugReporter::Close);
    SubmitButton->clicked.Connect(*this, &BugReporter::Submit);
    CopyToClipboardButton->clicked.Connect(*this, [this] { CopyToClipboard(); });
    OpenInBrowserButton->clicked.Connect(*this, [this] { OpenInBrowser(); });
    LogStepper->OnValueChanged.Connect(*this, [this] { Invalidate(); });
    DescriptionField->changed.Connect(*this, [this](const std::string&) { Invalidate(); });
    StackTraceToggle->SetOn(false);
    ScreenshotToggle->SetOn(false);
    // A report carries a picture only once something has captured one, and nothing in the game does yet.
    ScreenshotToggle->Self().SetActive(false);
    // Connected after both toggles have their starting values, so setting those does not reach
    // these handlers.
    StackTraceToggle->changed.Connect(*this, [this](bool) { Invalidate(); });
    ScreenshotToggle->changed.Connect(*this, [this](bool) { Invalidate(); });
}

void BugReporter::CaptureScreenshot() {
    Graphics& graphics = Use<Graphics>();
    if (!graphics.IsDrawing()) return;
    const Files::TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "screenshot.png";
    // The form is left out of its own picture.
    Self().SetActive(false);
    // A failed capture is only logged, so that control gets to the line that shows the form again.
    try {
        graphics.SaveScreenshot(file);
    } catch (const std::exception& failure) {
        Log::Warning("No screenshot for the report: {}", failure.what());
    }
    Self().SetActive(true);
    // Without a readable file the picture held so far is left as it was. The file has to be read
    // here, while `folder` still exists.
    if (const auto png = Files::Read(file)) _cachedScreenshotDataAsBase64String = ToBase64(*png);
}

void BugReporter::Draw() {
    // The console and the system information are already JSON text, so they go in as strings, and
    // a reader of the report has to parse them a second time.
    ordered_json report{{"userDescription", DescriptionField->Get()},
                        {"console", ConsoleDump()},
                        {"systemInformation", _cachedSystemInformationAsJson}};
    if (ScreenshotToggle->IsOn() && !_cachedScreenshotDataAsBase64String.empty()) {
        report["screenshot"] = _cachedScreenshotDataAsBase64String;
    }
    _cachedScreenshotDataAsBase64String.clear();
    _reportData = Dump(report);
    ShowMessage(Format("Estimated size: {0}", StringUtil::BytesToShortString(std::ssize(_reportData))));
}

std::string BugReporter::ConsoleDump() const {
    const int count = static_cast<int>(_consoleEntries.size());
    // With 250 entries and a share of 20, 250 * 80 / 100 = 200 entries are skipped and the newest
    // 50 remain. A share of 0 still keeps the last entry, and an empty log gives 0, which is a
    // valid start for `subspan`.
    const int first = std::max(0, std::min(count * (100 - LogStepper->Value) / 100, count - 1));
    auto rows = ordered_json::array();
    for (const Log::Entry& entry : std::span(_consoleEntries).subspan(first)) {
        const bool traced = StackTraceToggle->IsOn() || entry.level == Log::Level::Error;
        // Each row is an array read by position: level, text, stack trace or an empty string, and
        // null.
        rows.push_back({EnumName(entry.level), entry.text, traced ? entry.stack.Describe() : "", nullptr});
    }
    return Dump(rows);
}

void BugReporter::ShowMessage(std::string message) {
    ResultMessageText->Set(std::move(message));
    ResultMessageText->Self().SetActive(true);
}

void BugReporter::Close() {
    // `_instance` is cleared at once although the object is destroyed with a delay, so `Show` can
    // open a new form in between. The comparison keeps an old form that is closed again from
    // clearing the new one's entry.
    if (_instance == this) _instance = nullptr;
    Self().Destroy(0.1f);
}

void BugReporter::Submit() {
    ProgressBar->SetValue(0);
    ProgressBar->Self().SetActive(true);
    ResultMessageText->Set("");
    ResultMessageText->Self().SetActive(false);
    ButtonsContainer->SetActive(false);
    OptionsContainer->SetActive(false);
    // Nothing in this class enables the controls again, so the form stays locked for the rest of
    // its life.
    SubmitButton->interactable = false;
    DescriptionField->interactable = false;
}

void BugReporter::CopyToClipboard() const {
    Use<Window>().SetClipboardText(_reportUrl);
}

void BugReporter::OpenInBrowser() const {
    Use<Desktop>().OpenUrl(_reportUrl);
}

}  // namespace Quorval
