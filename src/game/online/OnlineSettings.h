#pragma once

#include <string>

#include "game/framework/Namespaces.h"
#include "net/backend/BackendTypes.h"
#include "net/backend/ProbePages.h"

namespace Engine {
class Fields;
}

namespace Quorval {

/// Where each kind of connection probe goes. An address that begins with '/' is on the game's own server.
struct ProbeAddresses {
    std::string noContent = Net::ProbePath::NoContent;
    std::string blank = Net::ProbePath::Blank;
    std::string text = Net::ProbePath::Text;
    std::string lorem = Net::ProbePath::Lorem;
    std::string success = Net::ProbePath::Success;
    /// A random path is added to this one.
    std::string successBase = Net::ProbePath::Success;

    void Describe(Fields& fields);
};

/// The addresses and keys of the services that the game talks to.
struct OnlineSettings {
    std::string titleId = Net::DefaultTitleId;
    ProbeAddresses probes;
    /// The profile server's base address; empty for the game's own server.
    std::string profileServer;
    /// A social account's picture, with "{0}" for its id; empty when there are no pictures.
    std::string socialPictureUrl;
    std::string adsGameId;
    std::string eventTrackingApiKey;
    std::string attributionDeveloperKey;

    static const OnlineSettings& Instance();
    /// From the environment's QUORVAL_PROFILE_CODE, since content is no place for a secret.
    static std::string ProfileAccessCode();

    void Describe(Fields& fields);
};

}  // namespace Quorval
