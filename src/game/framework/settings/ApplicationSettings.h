#pragma once

#include <string>

#include "engine/core/Version.h"
#include "engine/scene/Behaviour.h"
#include "game/framework/settings/ISettings.h"

namespace QuorvalDI {

/// What identifies this build.
struct ApplicationSettings : ISettings {
    static const ApplicationSettings& Instance();

    void Describe(Fields& fields);

    /// The program's own; the asset cannot contradict it.
    std::string appVersion{Version()};
    /// The build number.
    std::string appVersionCode;
    /// Players meet only those with the same value.
    std::string appVersionNet;
    /// A release build, in which the developer tools stay off.
    bool Production = false;
    /// The platform's leaderboard to which the rating is reported.
    std::string androidLeaderBoardRaitingName;
    /// Where a newer version is to be had, and where the game is rated.
    std::string storePageUrl;
    /// Where the options dialog has the player write to, and the mail's subject and first words.
    std::string supportEmailAddress;
    std::string supportEmailSubject;
    std::string supportEmailBody;
    /// The package id by which outside services know the application.
    std::string androidBoudle;
};

}  // namespace QuorvalDI
