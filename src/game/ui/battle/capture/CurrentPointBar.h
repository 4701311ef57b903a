#pragma once

#include "engine/canvas/Text.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/framework/widgets/ProgressBar.h"

namespace Quorval {

class CapturePoint;
struct GameSettings;

/// The progress of the point that the player stands on, and a countdown of the steps that it still needs.
class CurrentPointBar : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

    void SetValue(int currentProgress, int maxProgress, int seconds);

private:
    void onAppInitialized() override;
    void OnUpdate() override;

    void OnProgressChange(CapturePoint* point, std::optional<bool> inside, std::optional<int> team);
    void UpdateProgress();
    bool IsFullyOurs() const;
    Color OwnerColor() const;

    Inject<GameSettings> _gameSettings{this};

    Ref<Object> body;
    Ref<ProgressBar> progressBar;
    Ref<Text> timeText;

    Ref<CapturePoint> _capturePoint;
};

}  // namespace Quorval
