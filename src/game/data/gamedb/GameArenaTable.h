#pragma once

#include "game/data/storage/DBTable.h"

namespace Quorval {

struct GameArenaRecord : DBRecord {
    int idItem = 0;  ///< Gives the name, and by its code the pictures under "Arenas/".
    int idScene = 0;

    void Describe(Fields& fields);
};

class GameArenaTable : public GameTable<GameArenaRecord> {
public:
    GameArenaTable();

    const GameArenaRecord* GetRecordByIdScene(int idScene) const;
};

/// Says that an arena is open from a rank upwards.
struct GameArenaPlayerRankRecord : DBRecord {
    int idPlayerRank = 0;
    int idGameArena = 0;

    void Describe(Fields& fields);
};

class GameArenaPlayerRankTable : public GameTable<GameArenaPlayerRankRecord> {
public:
    GameArenaPlayerRankTable();

    std::vector<const GameArenaRecord*> GetAllGameArenasByPlayerRank(int playerRank) const;
    /// The arenas that open at exactly that rank.
    std::vector<const GameArenaRecord*> GetExclusiveGameArenasForPlayerRank(int playerRank) const;
};

}  // namespace Quorval
