#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/dialogs/BaseDialogController.h"

namespace QuorvalDI {

/// The message box: a title, a body, and one button, two or a spinner. A layout may leave out any of them.
class AlertDialog : public BaseDialogController {
public:
    void Describe(Fields& fields) override;

    virtual AlertDialog& SetType(AlertDialogType type);
    AlertDialog& SetTitle(const std::string& title);
    AlertDialog& SetTitleAlignment(Anchor alignment);
    AlertDialog& SetBody(const std::string& body);
    AlertDialog& SetBodyAlignment(Anchor alignment);
    AlertDialog& SetPayload(Payload payload);
    AlertDialog& SetCloseDelegate(AlertCloseHandler closeDelegate);
    AlertDialog& SetButtonsText(const std::string& positive, const std::string& negative);

    /// Counts as the negative answer, unless the alert has no buttons.
    void OnShroudClicked() override;

protected:
    void SetButtonListeners() override;
    /// Runs once, before the alert closes.
    virtual void OnAnswered(AlertCloseResult result);

    Ref<Button> _singleOkButton;
    Ref<Text> _singleOkButtonText;
    Ref<Button> _negativeButton;
    Payload _payload;

private:
    void Answer(AlertCloseResult result);

    Ref<Text> _titleTextField;
    Ref<Text> _bodyTextField;
    Ref<Button> _positiveButton;
    Ref<Text> _positiveButtonText;
    Ref<Text> _negativeButtonText;
    Ref<Object> _wheel;

    AlertDialogType _type = AlertDialogType::Ok;
    AlertCloseHandler _closeDelegate;
};

}  // namespace QuorvalDI
