#pragma once

namespace Engine {}

/// The application framework: injection, notifications, dialogs, audio and the start-up loader.
namespace QuorvalDI {
using namespace Engine;
}

/// The game. It sees the engine and the framework unqualified.
namespace Quorval {
using namespace QuorvalDI;
}
