/*
 * Shows an arena by following its id to the arena record and from there to the item record, which
 * holds the name key and the picture code.
 */
#include "game/ui/lobby/ranks/MapItem.h"

#include "engine/scene/Fields.h"
#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/GameArenaTable.h"
#include "game/data/gamedb/ItemTable.h"

namespace Quorval {

namespace {
const Registered<MapItem> registered;
}

void MapItem::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("nameText", _nameText);
}

void MapItem::SetMap(int idArena) {
    const GameArenaRecord* arena = DBManager::gameArenaTable().GetRecordById(idArena);
    const ItemRecord* item = arena ? DBManager::itemTable().GetRecordById(arena->idItem) : nullptr;
    // Both lookups are settled before either widget is touched, so a failed one never leaves a new
    // name beside an old picture.
    if (!item) return;
    _nameText->SetKey(item->name);
    _image->LoadPicture("Arenas/" + item->code);
}

}  // namespace Quorval
