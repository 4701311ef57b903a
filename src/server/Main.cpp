#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <memory>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Version.h"
#include "net/ServerAddress.h"
#include "net/backend/BackendApi.h"
#include "net/backend/HttpFront.h"
#include "net/rooms/hub/RoomServer.h"

namespace {

struct Options {
    Net::ListenSettings listen{.port = Net::DefaultPort};
    Net::HubSettings hub;
    std::filesystem::path dataFolder;
    std::filesystem::path certificate;
    std::filesystem::path privateKey;
};

volatile std::sig_atomic_t stopRequested = 0;

void DeclareOptions(CLI::App& app, Options& options) {
    app.set_version_flag("--version", std::string(Engine::Version()));
    app.add_option("--port", options.listen.port, "UDP port for rooms and TCP port for the backend; 0 picks one")
        ->capture_default_str();
    app.add_option("--bind", options.listen.address, "IPv4 address to listen on")->capture_default_str();
    app.add_option("--data", options.dataFolder, "Folder for the accounts and backend.json");
    auto* certificate =
        app.add_option("--certificate", options.certificate, "PEM certificate; with it the backend speaks HTTPS");
    auto* key = app.add_option("--key", options.privateKey, "PEM private key of the certificate");
    certificate->check(CLI::ExistingFile)->needs(key);
    key->check(CLI::ExistingFile)->needs(certificate);
    app.add_option("--region", options.hub.region, "Short name for where this server stands, such as eu");
    app.add_option("--max-players", options.listen.maxPeers, "Connections in all")
        ->check(CLI::Range(1, Net::ListenSettings::MostPeers))
        ->capture_default_str();
    app.add_option("--max-per-address", options.listen.maxPeersPerAddress, "Connections from one address")
        ->check(CLI::Range(1, Net::ListenSettings::MostSlots))
        ->capture_default_str();
    app.add_option("--timeout", options.listen.timeout, "Milliseconds until a player who does not answer is dropped")
        ->check(CLI::Range(100, 600'000))
        ->default_str(std::to_string(options.listen.timeout.count()));
}

/// Each backend connection takes a descriptor, and the soft limit that a service is usually started with, 1,024, would
/// run out long before the front's own limit does.
void RaiseDescriptorLimit() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

/// The data folder holds every player's account, so it is the operator's alone, even where it was made before with
/// room for others to look in. A folder shared on purpose, such as one that keeps its files' owners apart with the
/// sticky bit, or one that belongs to another user, is left as it is.
void KeepDataFolderPrivate(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    struct stat status {};
    if (fstat(descriptor, &status) == 0 && status.st_uid == geteuid() && (status.st_mode & S_ISVTX) == 0 &&
        (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        if (fchmod(descriptor, status.st_mode & ~(S_IRWXG | S_IRWXO)) == 0)
            Engine::Log::Info("Others could look into {}; now only its owner can", folder.string());
    }
    close(descriptor);
}

void Serve(const Options& options) {
    const std::filesystem::path folder =
        options.dataFolder.empty() ? Engine::Files::UserDataFolder("quorval-server") : options.dataFolder;
    const Engine::Files::FolderLock lock(folder);
    KeepDataFolderPrivate(folder);

    Net::BackendApi backend(folder, Net::BackendSettings::Load(folder, std::string(Engine::Version())));
    // Asked for any port, the rooms take a free UDP one, and the backend needs the same number on TCP, which another
    // program may hold: then the pair is tried again elsewhere.
    constexpr int Attempts = 10;
    std::unique_ptr<Net::RoomServer> rooms;
    std::unique_ptr<Net::HttpFront> front;
    for (int attempt = 1; !front; ++attempt) {
        rooms = std::make_unique<Net::RoomServer>(options.listen, options.hub);
        try {
            front = std::make_unique<Net::HttpFront>(
                backend,
                Net::HttpFrontOptions{options.listen.address, rooms->Port(), options.certificate, options.privateKey});
        } catch (const std::runtime_error&) {
            if (options.listen.port != 0 || attempt == Attempts) throw;
        }
    }

    Engine::Log::Info("Data is kept in {}", folder.string());
    Engine::Log::Info("Listening on {}:{}", options.listen.address, rooms->Port());
    rooms->Run([] { return stopRequested != 0; });
    Engine::Log::Info("Stopping");
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Serves Quorval's rooms and backend.", "quorval-server");
    Options options;
    DeclareOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { stopRequested = 1; });
    std::signal(SIGPIPE, SIG_IGN);
    RaiseDescriptorLimit();
    try {
        Serve(options);
        return 0;
    } catch (const std::exception& failure) {
        Engine::Log::Error("{}", failure.what());
        return 1;
    }
}
