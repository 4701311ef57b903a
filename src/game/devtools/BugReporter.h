#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/devtools/DeferredDrawBehaviour.h"

namespace Engine {
class Button;
class InputField;
class Slider;
class Text;
class Toggle;
}  // namespace Engine

namespace Quorval {

class NumericStepper;

/// A tester's form that packs a description, the log and the system report into one JSON text.
/// There is nowhere to send it yet, so nothing in the game opens the form, and submitting only locks it.
class BugReporter : public DeferredDrawBehaviour {
public:
    static bool IsOpened() { return static_cast<bool>(_instance); }
    static void Show();
    static void Hide();

    void Describe(Fields& fields) override;

    void Close();
    void Submit();
    void CopyToClipboard() const;
    void OpenInBrowser() const;

    /// As it was last built.
    const std::string& ReportData() const { return _reportData; }
    /// Keeps the frame as it is now, without the form, for the report to attach while its toggle is on; does nothing
    /// when nothing is drawn.
    void CaptureScreenshot();

private:
    void OnCreate() override;
    void Started() override;
    void Draw() override;
    void ShowMessage(std::string message);
    std::string ConsoleDump() const;

    static inline Ref<BugReporter> _instance;

    /// The log as it was when the form opened.
    std::vector<Log::Entry> _consoleEntries;
    std::string _reportUrl;
    std::string _reportData;
    std::string _cachedSystemInformationAsJson;
    std::string _cachedScreenshotDataAsBase64String;

    Ref<Object> ButtonsContainer;
    Ref<Object> OptionsContainer;
    Ref<Button> CloseButton;
    Ref<Button> SubmitButton;
    Ref<Button> CopyToClipboardButton;
    Ref<Button> OpenInBrowserButton;
    Ref<InputField> DescriptionField;
    /// The newest share of the log to include, in percent.
    Ref<NumericStepper> LogStepper;
    Ref<Slider> ProgressBar;
    Ref<Text> ResultMessageText;
    /// Every entry's stack trace, not only those of errors.
    Ref<Toggle> StackTraceToggle;
    /// The current frame, as a picture.
    Ref<Toggle> ScreenshotToggle;
};

}  // namespace Quorval
