/*
 * Fills the reward tiles from a match payout, then fades and pops them in. Show decides which
 * tiles are active and Reveal animates only those, so Show has to run first.
 */
#include "game/ui/battle/result/ResultRewards.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/ChestTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/ItemTable.h"
#include "game/ui/battle/result/MatchPayout.h"

namespace Quorval {
namespace {

const Registered<ResultRewards> registered;

constexpr Color Grey{0.6f, 0.6f, 0.6f};
constexpr float RevealSeconds = 0.33f;
/// What a lost battle shows in place of the chest that a victory brings.
constexpr std::string_view UnwonChest = "Chests/Field";

}  // namespace

void ResultRewards::Describe(Fields& fields) {
    fields.Required("rewardHolder", _rewardHolder);
    fields.Required("moneyCountText", _moneyCountText);
    fields.Required("keysCountText", _keysCountText);
    fields.Required("goldItem", _goldItem);
    fields.Required("goldCountText", _goldCountText);
    fields.Required("caseImage", _caseImage);
    fields.Required("caseImageLight", _caseImageLight);
    fields.Required("caseNameText", _caseNameText);
    fields.Required("caseFullIcon", _caseFullIcon);
    fields.Required("caseLockIcon", _caseLockIcon);
}

void ResultRewards::Show(const MatchPayout& payout, bool mayWinChest) {
    _moneyCountText->Set(std::to_string(payout.Coins()));
    _keysCountText->Set(std::to_string(payout.Keys()));
    // The whole tile goes when there are no keys, while coins keep theirs even at zero.
    _keysCountText->Self().Parent()->SetActive(payout.Keys() > 0);
    _goldCountText->Set(std::to_string(payout.Gems()));
    _goldItem->SetActive(payout.Gems() > 0);
    ShowChest(payout, mayWinChest);
}

void ResultRewards::ShowChest(const MatchPayout& payout, bool mayWinChest) {
    const ChestRecord* chest = payout.Chest();
    // Three cases: a chest won shows unlocked, a chest missed but winnable shows grey with the
    // lock, and with neither the whole tile is hidden.
    _caseImage->Self().Parent()->SetActive(chest || mayWinChest);
    _caseLockIcon->SetActive(!chest && mayWinChest);
    if (!chest) {
        _caseFullIcon->SetActive(false);
        if (!mayWinChest) return;
        _caseImage->LoadPicture(std::string{UnwonChest});
        _caseImage->grey = true;
        _caseImage->color = _caseImageLight->color = Grey;
        _caseNameText->SetKey("ids_result_chest_for_win");
        return;
    }
    // A price for unlocking at once marks a chest that found no free slot. It is greyed, and the
    // full-slots notice takes the place of its name.
    const bool homeless = payout.UnlockNowPrice().has_value();
    _caseImage->LoadPicture("Chests/" + chest->prefabName);
    _caseImage->grey = homeless;
    _caseFullIcon->SetActive(homeless);
    if (homeless) {
        _caseImage->color = _caseImageLight->color = Grey;
        _caseNameText->SetKey("ids_case_slots_full");
    } else if (const ItemRecord* item = DBManager::itemTable().GetRecordById(chest->idItem)) {
        _caseNameText->SetKey(item->name);
    }
}

void ResultRewards::Reveal() {
    _rewardHolder->FadeTo(1, RevealSeconds);
    float delay = 0;
    for (Object* tile : _rewardHolder->Self().Children()) {
        if (!tile->IsActive()) continue;
        // Shrunk at once, not when its tween begins, or a waiting tile would stand at full size
        // until its turn.
        tile->SetLocalScale(Vec3{0});
        // The exchange hands over the old delay and stores the next, so active tiles start at 0,
        // 0.12 and 0.24 seconds. Hidden tiles were skipped above and leave no gap in the rhythm.
        Tweens::Scale(*tile, Vec3{1}, RevealSeconds).With(Ease::OutBack).Delay(std::exchange(delay, delay + 0.12f));
    }
}

}  // namespace Quorval
