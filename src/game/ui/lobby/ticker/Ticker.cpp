/*
 * Fetches a page of other players and then runs two endless routines that share a queue. Generate
 * adds kinds of report at random intervals, and Draw launches them one after another, waiting
 * until each has made room for the next. The queue holds kinds, not texts, so the wording is drawn
 * at launch. A count of reports on the line decides when it may fade out.
 */
#include "game/ui/lobby/ticker/Ticker.h"

#include "engine/canvas/Text.h"
#include "engine/scene/Template.h"
#include "game/data/locale/ILocaleService.h"
#include "game/framework/utility/URandom.h"
#include "game/online/backend/IBackendService.h"

namespace Quorval {

namespace {

const Registered<Ticker> registered;

constexpr std::size_t MostWaiting = 5;
/// The players come from a page below the leaders.
constexpr int FirstStartPlace = 51;
// Not drawn itself: the page starts at 199 at the latest and then reaches to place 298.
constexpr int EndOfStartPlaces = 200;
constexpr int PageSize = 100;

}  // namespace

void Ticker::Describe(Fields& fields) {
    fields.Required("reports", _reports);
    fields.Optional("showMessages", _showMessages);
    fields.Optional("textSpeed", _textSpeed);
    fields.Optional("distanceBetweenMessages", _distanceBetweenMessages);
    fields.Required("textTemplate", _textTemplate);
    fields.Required("container", _container);
    fields.Required("group", _canvasGroup);
}

void Ticker::OnStart() {
    _canvasGroup->alpha = 0;
    Run(FetchPlayers());
}

Routine Ticker::FetchPlayers() {
    co_await Seconds(1.5f);
    while (_backendService->BackendId().empty()) co_await Seconds(0.3f);
    const auto onPage = [this](const std::optional<Net::Leaderboard>& page) {
        // Without a page, or with nobody but the player on it, neither routine starts and the line
        // stays hidden.
        if (!page || !_reports.SetPlayers(*page, _backendService->BackendId())) return;
        Run(Generate());
        Run(Draw());
    };
    _backendService->GetGlobalLeaderBoard(*this, onPage, URandom::visual().Range(FirstStartPlace, EndOfStartPlaces),
                                          PageSize);
}

Routine Ticker::Generate() {
    while (true) {
        const FrequencyInfo* kind = _queue.size() < MostWaiting ? _reports.DrawKind() : nullptr;
        // The text is only a trial, to leave out kinds that have nothing to say. The queued
        // pointer leads into the list in _reports, which must not change while it waits.
        if (kind && !_reports.GenerateText(*kind).empty()) _queue.push_back(kind);
        co_await Seconds(URandom::visual().Range(_showMessages.x, _showMessages.y));
    }
}

Routine Ticker::Draw() {
    while (true) {
        while (_queue.empty()) co_await Seconds(0.5f);
        const FrequencyInfo* kind = _queue.front();
        _queue.pop_front();
        co_await Seconds(Launch(*kind));
    }
}

float Ticker::Launch(const FrequencyInfo& kind) {
    FadeTo(1);
    ++_reportsOnLine;
    Object& report = Instantiate(_textTemplate, &_container->Self());
    Text& text = report.Require<Text>();
    _localeService->AddLoacalizedFieldAction(text, [this, &kind] { return _reports.GenerateText(kind); });

    // A text 600 wide with a gap of 200 in a container of 1000 has to travel 1800, which takes 9
    // seconds at speed 200. The next may enter after 800 / 200 = 4 seconds, when the text and its
    // gap have passed the right edge.
    const float length = text.ContentWidth() + _distanceBetweenMessages;
    const float way = length + _container->Size().x;
    Tweens::MoveLocal(report, Vec3(-way, 0, 0), way / _textSpeed).With(Ease::Linear).OnComplete(*this, [this, &report] {
        Retire(report);
    });
    return length / _textSpeed;
}

void Ticker::Retire(Object& report) {
    report.Destroy();
    // A waiting report keeps the line visible, since Launch would only fade it in again.
    if (--_reportsOnLine == 0 && _queue.empty()) FadeTo(0);
}

void Ticker::FadeTo(float alpha) {
    // Stops a fade still under way, so that two of them do not pull the alpha in different
    // directions.
    _canvasGroupTweener.Kill();
    _canvasGroupTweener = _canvasGroup->FadeTo(alpha, 0.5f);
}

}  // namespace Quorval
