/*
 * Fills a headline from a finished match. The single isWinner flag picks the background, the
 * wording and the colour together, so the victory and elimination looks never mix.
 */
#include "game/ui/battle/result/ResultHeadline.h"

#include "engine/scene/Fields.h"
#include "game/ui/battle/result/MatchOutcome.h"

namespace Quorval {
namespace {

const Registered<ResultHeadline> registered;

}  // namespace

void ResultHeadline::Describe(Fields& fields) {
    fields.Required("victoryBg", _victoryBg);
    fields.Required("eliminatedBg", _eliminatedBg);
    fields.Required("resultText", _resultText);
    fields.Required("winPlaceText", _winPlaceText);
    fields.Required("nameText", _nameText);
    fields.Required("victoryTextColor", _victoryTextColor);
    fields.Required("defeatTextColor", _defeatTextColor);
}

void ResultHeadline::Show(const MatchOutcome& outcome) {
    const bool won = outcome.isWinner;
    _victoryBg->SetActive(won);
    _eliminatedBg->SetActive(!won);
    _resultText->SetKey(won ? "ids_victory_royale" : "ids_eliminated_you");
    _resultText->color = won ? _victoryTextColor : _defeatTextColor;
    // Only a winner gets a place, such as "#1"; a loss empties the text.
    _winPlaceText->Set(won ? "#" + std::to_string(outcome.place) : "");
    _nameText->SetLiteral(outcome.killerName);
    // The name's parent is switched rather than the text alone, so its surroundings vanish too
    // when there is no killer.
    _nameText->Self().Parent()->SetActive(!outcome.killerName.empty());
}

}  // namespace Quorval
