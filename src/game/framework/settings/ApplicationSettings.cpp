/*
 * Loads the application's settings from a fixed path and names the fields that the asset may set.
 */
#include "game/framework/settings/ApplicationSettings.h"

#include "engine/scene/Resources.h"

namespace QuorvalDI {

const ApplicationSettings& ApplicationSettings::Instance() {
    // This is the loaded asset itself, not the copy with Production off that
    // Settings::finalizeSettings makes for a debug run.
    return *Resources::Load<ApplicationSettings>("Settings/AppSettings");
}

void ApplicationSettings::Describe(Fields& fields) {
    // appVersion is not listed, which is what keeps the asset from replacing it.
    fields.Optional("appVersionCode", appVersionCode);
    fields.Optional("appVersionNet", appVersionNet);
    fields.Optional("Production", Production);
    fields.Optional("androidLeaderBoardRaitingName", androidLeaderBoardRaitingName);
    fields.Optional("storePageUrl", storePageUrl);
    fields.Optional("supportEmailAddress", supportEmailAddress);
    fields.Optional("supportEmailSubject", supportEmailSubject);
    fields.Optional("supportEmailBody", supportEmailBody);
    fields.Optional("androidBoudle", androidBoudle);
}

}  // namespace QuorvalDI
