/*
 * The setters fill in whichever parts the layout has and return the dialog, so that calls can be
 * chained. SetType decides which buttons or spinner show. A tap on a button or on the shroud ends
 * in Answer, which passes the result and the payload to the close delegate and then closes the
 * dialog.
 */
#include "game/framework/alerts/AlertDialog.h"

#include "engine/scene/Fields.h"

namespace QuorvalDI {
namespace {

const Registered<AlertDialog> registered;

void Write(const Ref<Text>& field, const std::string& text) {
    if (field) field->Set(text);
}

void Show(const Ref<Button>& button, bool shown) {
    if (button) button->Self().SetActive(shown);
}

}  // namespace

void AlertDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Optional("title", _titleTextField);
    fields.Optional("body", _bodyTextField);
    fields.Optional("singleOkButton", _singleOkButton);
    fields.Optional("singleOkButtonText", _singleOkButtonText);
    fields.Optional("positiveButton", _positiveButton);
    fields.Optional("positiveButtonText", _positiveButtonText);
    fields.Optional("negativeButton", _negativeButton);
    fields.Optional("negativeButtonText", _negativeButtonText);
    fields.Optional("wheel", _wheel);
}

// The single button and the positive one give the same result, so a handler need not know which
// type was shown.
void AlertDialog::SetButtonListeners() {
    OnTap(_singleOkButton, [this] { Answer(AlertCloseResult::Positive); });
    OnTap(_positiveButton, [this] { Answer(AlertCloseResult::Positive); });
    OnTap(_negativeButton, [this] { Answer(AlertCloseResult::Negative); });
}

AlertDialog& AlertDialog::SetType(AlertDialogType type) {
    _type = type;
    // A number from outside the enum, cast by a caller, leaves the buttons as they were.
    if (EnumName(type).empty()) {
        Log::Error("Not implemented alert dialog type: {0}", static_cast<int>(type));
        return *this;
    }
    // Each known type sets all four parts, so an open alert can change: going from None to Ok
    // hides the spinner and shows the single button.
    Show(_singleOkButton, type == AlertDialogType::Ok);
    Show(_positiveButton, type == AlertDialogType::YesNo);
    Show(_negativeButton, type == AlertDialogType::YesNo);
    if (_wheel) _wheel->SetActive(type == AlertDialogType::None);
    return *this;
}

AlertDialog& AlertDialog::SetTitle(const std::string& title) {
    Write(_titleTextField, title);
    return *this;
}

AlertDialog& AlertDialog::SetTitleAlignment(Anchor alignment) {
    if (_titleTextField) _titleTextField->align = alignment;
    return *this;
}

AlertDialog& AlertDialog::SetBody(const std::string& body) {
    Write(_bodyTextField, body);
    return *this;
}

AlertDialog& AlertDialog::SetBodyAlignment(Anchor alignment) {
    if (_bodyTextField) _bodyTextField->align = alignment;
    return *this;
}

AlertDialog& AlertDialog::SetPayload(Payload payload) {
    _payload = std::move(payload);
    return *this;
}

// There is one delegate, not a list; a second call replaces the first.
AlertDialog& AlertDialog::SetCloseDelegate(AlertCloseHandler closeDelegate) {
    _closeDelegate = std::move(closeDelegate);
    return *this;
}

// The positive text goes to the single button as well, so this can be called before or after
// SetType.
AlertDialog& AlertDialog::SetButtonsText(const std::string& positive, const std::string& negative) {
    Write(_singleOkButtonText, positive);
    Write(_positiveButtonText, positive);
    Write(_negativeButtonText, negative);
    return *this;
}

void AlertDialog::OnShroudClicked() {
    // While the spinner type is set, a tap outside gives no sound and no answer.
    if (_type == AlertDialogType::None) return;
    Sounds::Play(Sounds::UITap);
    Answer(AlertCloseResult::Negative);
}

void AlertDialog::Answer(AlertCloseResult result) {
    // A second tap while the dialog is closing is ignored, so a quick double tap gives one answer.
    if (IsClosing()) return;
    OnAnswered(result);
    close();
}

void AlertDialog::OnAnswered(AlertCloseResult result) {
    // The delegate is moved out before it is called, so answering again from inside it finds none,
    // and it may set a new one without destroying itself while it runs. Without a delegate the
    // answer is simply not reported.
    if (const auto closeDelegate = std::exchange(_closeDelegate, {})) closeDelegate(result, _payload);
}

}  // namespace QuorvalDI
