#include "game/tutorial/lessons/LessonGuards.h"

#include "engine/canvas/Canvas.h"
#include "game/tutorial/MainMenuTutorialDialog.h"

namespace Quorval {
namespace {

/// Above the views, and below the overlay's hands.
constexpr int HighlightOrder = 110;

}  // namespace

Highlight::Highlight(Object& item) : layer(item.Add<Canvas>()) {
    layer->order = HighlightOrder;
}

Highlight::~Highlight() {
    if (!layer) return;
    layer->SetEnabled(false);
    layer->Remove();
}

void ThrowMissingView(ViewName name) {
    throw LessonError{fmt::format("{} is not open", ToString(name))};
}

}  // namespace Quorval
