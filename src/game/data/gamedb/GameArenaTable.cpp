/*
 * Maps scenes to arenas and player ranks to the arenas open at them. Each table fills itself from
 * its settings folder when constructed. The rank queries resolve their links through DBManager, so
 * they need the arena table to be loaded.
 */
#include "game/data/gamedb/GameArenaTable.h"

#include "game/data/gamedb/DBManager.h"
#include "game/data/gamedb/RecordFiles.h"

namespace Quorval {

void GameArenaRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("item", idItem);
    fields.Required("idScene", idScene);
}

GameArenaTable::GameArenaTable() : TypedTable("GameArena") {
    AddRecords<GameArenaRecord>(*this, "Settings/DB/GameArenas");
}

const GameArenaRecord* GameArenaTable::GetRecordByIdScene(int idScene) const {
    return FindFirst([&](const auto& arena) { return arena.idScene == idScene; });
}

void GameArenaPlayerRankRecord::Describe(Fields& fields) {
    fields.Required("id", id);
    fields.Required("playerRankSetting", idPlayerRank);
    fields.Required("gameArenaSetting", idGameArena);
}

GameArenaPlayerRankTable::GameArenaPlayerRankTable() : TypedTable("GameArenaPlayerRank") {
    AddRecords<GameArenaPlayerRankRecord>(*this, "Settings/DB/GameArenaPlayerRanks");
}

std::vector<const GameArenaRecord*> GameArenaPlayerRankTable::GetAllGameArenasByPlayerRank(int playerRank) const {
    std::vector<const GameArenaRecord*> arenas;
    for (const GameArenaPlayerRankRecord& link : Records()) {
        const GameArenaRecord* arena = DBManager::gameArenaTable().GetRecordById(link.idGameArena);
        // A link to an unknown arena is skipped. Several links may name one arena, say from ranks
        // 2 and 4; rank 5 still lists it once.
        if (arena && link.idPlayerRank <= playerRank && std::ranges::count(arenas, arena) == 0) arenas.push_back(arena);
    }
    return arenas;
}

std::vector<const GameArenaRecord*> GameArenaPlayerRankTable::GetExclusiveGameArenasForPlayerRank(
    int playerRank) const {
    auto arenas = GetAllGameArenasByPlayerRank(playerRank);
    if (playerRank > 0) {
        // Takes away what the rank below already has, so an arena linked from both 2 and 3 is not
        // new at 3. Rank 0 has nothing below it and keeps its whole list.
        for (const GameArenaRecord* older : GetAllGameArenasByPlayerRank(playerRank - 1)) std::erase(arenas, older);
    }
    return arenas;
}

}  // namespace Quorval
