#pragma once

#include <deque>

#include "engine/canvas/Group.h"
#include "engine/canvas/Widget.h"
#include "game/framework/core/DIBehaviour.h"
#include "game/ui/lobby/ticker/TickerReports.h"

namespace Quorval {

class IBackendService;
class ILocaleService;

/// A line of news about other players that scrolls from right to left. It stays hidden while there is none.
class Ticker : public DIBehaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;
    Routine FetchPlayers();
    Routine Generate();
    Routine Draw();
    /// Gives the seconds until the next report may enter.
    float Launch(const FrequencyInfo& kind);
    void Retire(Object& report);
    void FadeTo(float alpha);

    Inject<IBackendService> _backendService{this};
    Inject<ILocaleService> _localeService{this};

    TickerReports _reports;
    /// The least and most seconds between reports.
    Vec2 _showMessages{3, 5};
    float _textSpeed = 200;
    float _distanceBetweenMessages = 200;
    /// A text whose left edge is anchored at the container's right edge.
    Asset<Template> _textTemplate;
    Ref<Widget> _container;
    Ref<Group> _canvasGroup;

    std::deque<const FrequencyInfo*> _queue;
    int _reportsOnLine = 0;
    Tween _canvasGroupTweener;
};

}  // namespace Quorval
