/*
 * Binds the online settings to their content fields and gives access to the loaded resource. The
 * profile access code takes another path: it is read from the environment on each call.
 */
#include "game/online/OnlineSettings.h"

#include <cstdlib>

#include "engine/scene/Resources.h"

namespace Quorval {

void ProbeAddresses::Describe(Fields& fields) {
    fields.Optional("noContent", noContent);
    fields.Optional("blank", blank);
    fields.Optional("text", text);
    fields.Optional("lorem", lorem);
    fields.Optional("success", success);
    fields.Optional("successBase", successBase);
}

const OnlineSettings& OnlineSettings::Instance() {
    // The caller gets a reference to the loaded resource, not a copy.
    return *Resources::Load<OnlineSettings>("Settings/OnlineSettings");
}

std::string OnlineSettings::ProfileAccessCode() {
    const char* code = std::getenv("QUORVAL_PROFILE_CODE");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return code ? code : "";
}

void OnlineSettings::Describe(Fields& fields) {
    fields.Optional("titleId", titleId);
    fields.Optional("probes", probes);
    fields.Optional("profileServer", profileServer);
    fields.Optional("socialPictureUrl", socialPictureUrl);
    fields.Optional("adsGameId", adsGameId);
    fields.Optional("eventTrackingApiKey", eventTrackingApiKey);
    fields.Optional("attributionDeveloperKey", attributionDeveloperKey);
}

}  // namespace Quorval
