#pragma once

#include <vector>

#include "engine/canvas/Group.h"
#include "engine/canvas/Text.h"
#include "game/framework/widgets/ProgressBar.h"

namespace Quorval {

/// The score race as the player sees it.
struct Scores {
    /// Nothing for a list that lacks a side, or while the player has none.
    static std::optional<Scores> From(const std::vector<int>& bySide);
    static int ToWin();

    int ours = 0;
    int theirs = 0;
};

/// One side's score against the score that wins, as a bar and in figures.
class SideScore : public Behaviour {
public:
    void Describe(Fields& fields) override;

    /// The bar takes a second to get there.
    void Show(int score);
    bool IsCloseToWinning() const;
    /// Pulses the figures and lets the bar shine.
    void Flash();

private:
    void OnCreate() override { Show(0); }

    Ref<ProgressBar> _bar;
    Ref<Text> _text;
    Ref<Group> _shine;
    float ScaleDelta = 1;
    float ScaleTime = 0.3f;
    float ShineAlpha = 0.3f;
};

}  // namespace Quorval
