/*
 * Holds the state of one tween, which the Scheduler advances and Tween handles change through weak
 * pointers.
 */
#pragma once

#include "engine/scene/Tween.h"

namespace Engine {

/// The state behind a Tween.
struct TweenRun {
    bool IsActive() const { return !ended && owner.Alive(); }
    void Advance();
    void Finish();

    // Progress fills the first four fields by position, so their order matters.
    Lifetime owner;
    float seconds = 0;
    std::function<void(float)> apply;
    std::function<void()> begin;
    std::function<void()> complete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    float elapsed = 0;
    int plays = 1;
    bool backAndForth = false;
    bool unscaled = false;
    bool ended = false;

private:
    void Show(int play, float t);
};

}  // namespace Engine
