/*
 * Collects a star rating and stores it with the app version. A tap on a star goes through
 * StarClick, which keeps the choice that Rate later reads. Four stars or more open the store page,
 * and the dialog closes either way.
 */
#include "game/ui/lobby/options/RateUsDialog.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Runtime.h"
#include "game/framework/settings/ApplicationSettings.h"
#include "game/ui/lobby/battletab/RateUsSchedule.h"
#include "game/ui/shared/Links.h"

namespace Quorval {

namespace {

const Registered<RateUsDialog> registered;

constexpr int StarsForStorePage = 4;

}  // namespace

void RateUsDialog::Describe(Fields& fields) {
    BaseDialogController::Describe(fields);
    fields.Required("starButtons", _starButtons);
    fields.Required("goldStars", _goldStars);
    fields.Required("rateButton", _rateButton);
}

void RateUsDialog::onAppInitialized() {
    BaseDialogController::onAppInitialized();
    // Indices start at 0 but stars at 1, so the button at index 3 calls StarClick(4).
    for (int i = 0; i < std::ssize(_starButtons); ++i) OnTap(_starButtons[i], [this, i] { StarClick(i + 1); });
    OnTap(_rateButton, &RateUsDialog::Rate);
    // Zero stars turns off the gold stars and the rate button, so there is nothing to submit
    // before the first choice.
    StarClick(0);
}

void RateUsDialog::StarClick(int stars) {
    _selectedStar = stars;
    _rateButton->interactable = stars > 0;
    for (int i = 0; i < std::ssize(_goldStars); ++i) _goldStars[i]->SetActive(i < stars);
}

void RateUsDialog::Rate() {
    const ApplicationSettings& application = ApplicationSettings::Instance();
    Preferences& prefs = Runtime::Prefs();
    prefs.SetInt(KeyRate, _selectedStar);
    prefs.SetString(KeyApp, application.appVersion);
    if (_selectedStar >= StarsForStorePage) {
        OpenLink(application.storePageUrl);
    } else {
        prefs.SetInt(RateUsSchedule::Rated, 1);
    }
    close();
}

}  // namespace Quorval
