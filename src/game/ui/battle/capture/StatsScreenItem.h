#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "game/framework/Namespaces.h"

namespace Quorval {

struct PlayerGameInfo;

/// One player's row in a table of the match.
class StatsScreenItem : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// Rows count from 0.
    void SetData(const PlayerGameInfo& info, bool isMVP, int index, bool isAllies);
    /// A match without capture points leaves the column out.
    void ShowCaptures(bool shown);

private:
    Ref<Image> _bg;
    Color _oddColor;
    Color _evenColor;
    Color _alliesNameColor;
    Color _enemiesNameColor;
    Color _playerNameColor;
    Ref<Text> _name;
    Ref<Object> _mvpHolder;
    Ref<Text> _killCount;
    Ref<Text> _assistKillCount;
    Ref<Text> _pointCaptureCount;
    Ref<Text> _summCount;
};

}  // namespace Quorval
