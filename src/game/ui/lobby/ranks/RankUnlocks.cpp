/*
 * Builds a row of cards for what a rank opens, tanks first and arenas after them. Show rebuilds
 * the row from the game tables and shrinks it if it is too wide. It also keeps the tank cards in a
 * list, through which TankAt later turns a screen point into a tank.
 */
#include "game/ui/lobby/ranks/RankUnlocks.h"

#include "engine/canvas/Widget.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Template.h"
#include "game/data/gamedb/ChestPlayerRankTable.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/TankTable.h"
#include "game/ui/lobby/ranks/MapItem.h"
#include "game/ui/shared/cards/ShowcaseCard.h"

namespace Quorval {

namespace {
const Registered<RankUnlocks> registered;
}

void RankUnlocks::Describe(Fields& fields) {
    fields.Required("group", _group);
    fields.Required("holder", _holder);
    fields.Required("container", _container);
    fields.Required("cardTemplate", _cardTemplate);
    fields.Required("arenaTemplate", _arenaTemplate);
    fields.Optional("maxWidth", _maxWidth);
}

void RankUnlocks::Show(int rank) {
    std::vector<const TankRecord*> tanks;
    for (const int idItem : DBManager::chestPlayerRankTable().GetNewTankCardsOnPlayerRank(rank, false)) {
        if (const TankRecord* tank = DBManager::tankTable().GetRecordByItemId(idItem)) tanks.push_back(tank);
    }
    // Tanks go up by rarity, and those of equal rarity keep the table's order.
    std::ranges::stable_sort(tanks, {}, [](const TankRecord* tank) { return RarityOf(*tank); });
    const auto arenas = DBManager::gameArenaPlayerRankTable().GetExclusiveGameArenasForPlayerRank(rank);

    // The references are dropped together with the cards they point to, so TankAt doesn't search
    // cards of an earlier rank.
    _cards.clear();
    _container->DestroyChildren();
    _holder->SetActive(!tanks.empty() || !arenas.empty());
    for (const TankRecord* tank : tanks) {
        _cards.emplace_back(Instantiate(_cardTemplate, _container.Get()).Require<TanksListItem>());
        ShowcaseCard(*_cards.back(), *tank);
    }
    for (const GameArenaRecord* arena : arenas) {
        Instantiate(_arenaTemplate, _container.Get()).Require<MapItem>().SetMap(arena->id);
    }
    // The size is read after the row is filled. A row 1200 wide gets 900 / 1200 = 0.75; one of 600
    // gets 900 / 900 = 1, so short or empty rows are never enlarged.
    _container->SetLocalScale(Vec3(_maxWidth / std::max(Widget::Of(*_container).Size().x, _maxWidth)));
}

const TankRecord* RankUnlocks::TankAt(Vec2 point) const {
    // Arena items aren't in this list, so a point on one gives null.
    for (const Ref<TanksListItem>& card : _cards) {
        if (Widget::Of(card->Self()).Contains(point)) return card->TankRecord();
    }
    return nullptr;
}

}  // namespace Quorval
