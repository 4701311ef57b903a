/*
 * Ties tanks to network views: an id leads to its tank, and a tank to its id and controller.
 */
#include "game/battle/IBattleTank.h"

#include "game/framework/network/NetView.h"

namespace Quorval {

IBattleTank* IBattleTank::FindByView(int viewId) {
    const NetView* view = NetView::Find(viewId);
    return view ? view->Self().Get<IBattleTank>() : nullptr;
}

int IBattleTank::TankViewId() const {
    return NetView::IdOf(&TankObject());
}

// A tank without a view counts as not controlled here.
bool IBattleTank::IsControlledHere() const {
    const NetView* view = TankObject().GetAbove<NetView>();
    return view && view->IsMine();
}

}  // namespace Quorval
