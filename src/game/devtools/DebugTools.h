#pragma once

#include "game/framework/core/DIBehaviour.h"

namespace QuorvalDI {
struct ApplicationSettings;
}

namespace Quorval {

/// Opens and closes the debug panel on the key V or a quick two-finger pinch. A production build switches it off.
class DebugTools : public DIBehaviour {
public:
    void OnDev(bool isDev);
    bool IsPanelVisible() const;

private:
    void onAppInitialized() override;
    void OnLateUpdate() override;
    void ShowPanel(bool visible);

    Inject<ApplicationSettings> _applicationSettings{this};
    /// Made when it is first shown.
    Ref<Object> _panel;
};

}  // namespace Quorval
