#pragma once

#include <functional>

#include "engine/canvas/controls/Button.h"
#include "game/framework/dialogs/BaseDialogController.h"
#include "game/framework/dialogs/InputBlock.h"

namespace Engine {
class Canvas;
}

/// What a lesson holds for a while. They live in its routine, and so are undone however that ends.
namespace Quorval {

class OnExit {
public:
    explicit OnExit(std::function<void()> action) : action(std::move(action)) {}
    OnExit(const OnExit&) = delete;
    OnExit& operator=(const OnExit&) = delete;
    ~OnExit() { action(); }

private:
    std::function<void()> action;
};

/// Raises a control above the overlay's backdrop, so that it alone can be pressed. It keeps its place in its screen.
class Highlight {
public:
    explicit Highlight(Object& item);
    Highlight(const Highlight&) = delete;
    Highlight& operator=(const Highlight&) = delete;
    ~Highlight();

private:
    Ref<Canvas> layer;
};

/// Notices a click, alongside the button's own action.
class ClickWatch : Tracked {
public:
    void Add(Button& button) {
        button.clicked.Connect(*this, [this] { clicked = true; });
    }

    bool clicked = false;
};

/// The newest open view of that name, or null.
template <class View>
View* FindView(ViewName name) {
    IDialogController* view = App::Get<IDialogsService>().GetOpenedDialogByName(name);
    return view && !view->IsClosing() ? view->As<View>() : nullptr;
}

[[noreturn]] void ThrowMissingView(ViewName name);

/// Throws a LessonError when it is not open.
template <class View>
View& RequireView(ViewName name) {
    View* view = FindView<View>(name);
    if (!view) ThrowMissingView(name);
    return *view;
}

}  // namespace Quorval
