/*
 * Runs the SDL window and its OpenGL ES context, and passes on system events once a frame.
 * `Native` holds everything that belongs to SDL and exists only when drawing is on; with offscreen
 * drawing it holds a context but nothing is shown. Most methods therefore test `IsShown` and
 * otherwise do nothing, while the context calls and the event loop need only `_native`. `Measure`
 * brings the size and density up to date after whatever may change them.
 */
#include "engine/render/Window.h"

#include "engine/scene/Runtime.h"

#include <SDL.h>

namespace Engine {

namespace {

const Vec2 SmallestScreen{1280, 720};

// Call it straight after the SDL call that failed, before another one replaces SDL's error text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + " (" + SDL_GetError() + ")");
}

/// Keeps SDL's video running.
struct Video {
    explicit Video(bool offscreen) {
        // Hints must be set before the video starts. Override priority lets "offscreen" win over a
        // driver named in the environment; otherwise the environment's own choice is passed on.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : SDL_getenv("SDL_VIDEODRIVER"),
                                SDL_HINT_OVERRIDE);
        // With no window to close, an interrupt should end the program in the ordinary way.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // The click that gives the window focus also arrives as an ordinary click.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
    }
    // A copy would shut the video down a second time.
    Video(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Without a display SDL falls back on a driver that shows nothing, which would leave the player staring at a prompt.
bool FellBackToNoDisplay() {
    // Needs the video running, since SDL names no driver before that. A driver chosen through the
    // environment counts as intended.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

struct Window::Native {
    explicit Native(const RuntimeOptions& options) : video(options.offscreen) {
        if (!options.offscreen && FellBackToNoDisplay())
            throw std::runtime_error("There is no display to open a window on");
        // SDL reads these attributes when it creates the window and the context, so they come
        // first.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

        // Offscreen the window only carries the context, so it stays tiny; `_size` keeps the size
        // that was asked for.
        const glm::ivec2 size = options.offscreen ? glm::ivec2(16) : options.size;
        window.reset(SDL_CreateWindow("Quorval", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                      SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window) Fail("Cannot open a window");
        context.reset(SDL_GL_CreateContext(window.get()));
        if (!context) Fail("The graphics driver does not offer OpenGL ES 3.0");
        if (options.offscreen) return;

        SDL_SetWindowMinimumSize(window.get(), 480, 270);
        // -1 asks for adaptive sync, which shows a late frame at once; where the driver refuses,
        // ordinary sync is used. Both need the context to be current, as it is after its creation.
        if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }

    // Members are destroyed in reverse order: the context, then the window, then the video they
    // both depend on. This also holds when the constructor throws halfway.
    Video video;
    /// The size to come back to from full screen.
    glm::ivec2 windowedSize{0};
    glm::ivec2 windowedPlace{0};
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context{nullptr, SDL_GL_DeleteContext};
};

Window::Window() : _size(Runtime::Options().size) {
    const RuntimeOptions& options = Runtime::Options();
    if (options.drawing) _native = std::make_unique<Native>(options);
    if (options.fullscreen) SetFullscreen(true);
    Measure();
}

// Defined here because `Native` is only a declared name in the header, and its owner must see the
// whole type to delete it.
Window::~Window() = default;

bool Window::IsShown() const {
    return _native && !Runtime::Options().offscreen;
}

// The tighter direction decides: 2560 by 1080 gives min(2, 1.5) = 1.5, hence a screen about 1707
// units wide and 720 high.
float Window::Scale() const {
    return std::min(float(_size.x) / SmallestScreen.x, float(_size.y) / SmallestScreen.y);
}

float Window::DotsPerInch() const {
    if (!IsShown()) return 0;
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(_native->window.get());
    return display >= 0 && SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) == 0 ? diagonal : 0;
}

void Window::Resize(glm::ivec2 size) {
    _size = glm::max(size, 1);
    if (IsShown()) SDL_SetWindowSize(_native->window.get(), _size.x, _size.y);
    Measure();
}

// Size is counted in pixels but the window in the system's units: 3200 pixels across a window 1600
// wide give a density of 2. The lower limits of 1 prevent division by zero here and a scale of
// zero in `Scale`.
void Window::Measure() {
    if (!IsShown()) return;
    int width = 0;
    SDL_GetWindowSize(_native->window.get(), &width, nullptr);
    SDL_GL_GetDrawableSize(_native->window.get(), &_size.x, &_size.y);
    _size = glm::max(_size, 1);
    _density = float(_size.x) / float(std::max(width, 1));
}

void Window::SetFullscreen(bool fullscreen) {
    // Returning when nothing changes also protects the remembered windowed size from being
    // overwritten with the full screen's.
    if (!IsShown() || fullscreen == IsFullscreen()) return;
    SDL_Window* window = _native->window.get();
    glm::ivec2& windowed = _native->windowedSize;
    glm::ivec2& place = _native->windowedPlace;
    if (fullscreen) {
        // Read before anything below moves or resizes the window.
        SDL_GetWindowSize(window, &windowed.x, &windowed.y);
        SDL_GetWindowPosition(window, &place.x, &place.y);
        // Without a window manager only the window itself can take the whole screen; with one, this is what it does
        // anyway.
        SDL_Rect screen;
        // The index is negative when SDL cannot tell the display, and the first one is used then.
        if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &screen) == 0) {
            SDL_SetWindowPosition(window, screen.x, screen.y);
            SDL_SetWindowSize(window, screen.w, screen.h);
        }
    }
    SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Nor does anything give the window its old size and place back.
    if (!fullscreen && windowed.x > 0) {
        SDL_SetWindowSize(window, windowed.x, windowed.y);
        SDL_SetWindowPosition(window, place.x, place.y);
    }
}

bool Window::IsFullscreen() const {
    // The flag for desktop full screen contains this bit, so the test covers it.
    return IsShown() && (SDL_GetWindowFlags(_native->window.get()) & SDL_WINDOW_FULLSCREEN);
}

void Window::SetPointerCaptured(bool captured) {
    if (IsShown()) SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void Window::SetClipboardText(const std::string& text) {
    if (IsShown()) SDL_SetClipboardText(text.c_str());
}

void Window::Present() {
    if (IsShown()) SDL_GL_SwapWindow(_native->window.get());
}

// To move the context to another thread, let it go on the old one first and then take it on the
// new one. Does nothing with drawing off.
void Window::HoldContext(bool held) {
    if (_native && SDL_GL_MakeCurrent(_native->window.get(), held ? _native->context.get() : nullptr) != 0)
        Fail(held ? "Cannot take the graphics context" : "Cannot let the graphics context go");
}

void Window::LeaveContextThread() {
    HoldContext(false);
    SDL_TLSCleanup();
}

void Window::BeginFrame() {
    for (SDL_Event event; _native && SDL_PollEvent(&event);) {
        // Handled before it is passed on, so listeners already see the new size and pause state.
        Handle(event);
        events.Emit(event);
    }
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) Runtime::Quit();
    // Repeats are ignored, or holding the key would flip the mode again and again.
    if (event.type == SDL_KEYDOWN && event.key.keysym.scancode == SDL_SCANCODE_F11 && !event.key.repeat)
        SetFullscreen(!IsFullscreen());
    if (event.type == SDL_WINDOWEVENT && IsShown()) {
        Measure();
        const bool minimised = SDL_GetWindowFlags(_native->window.get()) & SDL_WINDOW_MINIMIZED;
        // Sets the pause only when it differs from the window's state, since window events come
        // for many other reasons too.
        if (minimised != Runtime::IsPaused()) Runtime::SetPaused(minimised);
    }
}

}  // namespace Engine
