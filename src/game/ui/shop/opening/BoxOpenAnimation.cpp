#include "engine/canvas/Group.h"
#include "engine/canvas/controls/Button.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

/// For an opening shown outside the lobby: when its clip is through, a view fades in whose button leads back there.
class BoxOpenAnimation : public Behaviour {
public:
    void Describe(Fields& fields) override {
        fields.Required("view", _viewCanvasGroup);
        fields.Required("continueButton", _continueButton);
    }

private:
    static constexpr int LobbyScene = 1;
    static constexpr float FadeSeconds = 0.33f;

    void OnCreate() override {
        _viewCanvasGroup->Self().SetActive(false);
        _continueButton->clicked.Connect(*this, [] { Scenes::Load(LobbyScene); });
    }

    void OnMessage(std::string_view name) override {
        if (name != "OnAnimationComplete") return;
        _viewCanvasGroup->Self().SetActive(true);
        _viewCanvasGroup->alpha = 0;
        _viewCanvasGroup->FadeTo(1, FadeSeconds);
    }

    Ref<Group> _viewCanvasGroup;
    Ref<Button> _continueButton;
};

namespace {
const Registered<BoxOpenAnimation> registered;
}

}  // namespace Quorval
