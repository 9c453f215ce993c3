/*
 * Opens an SDL window with an OpenGL ES 3 context, and keeps the world's Screen, pause state and
 * quit request in step with it. Polling first refreshes the screen size, then drains SDL's queue:
 * window and application events act on the world directly, while input and focus changes are
 * converted to the engine's terms and handed to the listeners in the order they were added.
 * Presenting swaps the drawn picture in afterwards. The world is held by reference and must
 * outlive the window.
 */
#include "engine/host/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

// Leak checking (the check build) cannot tell the GL driver's own allocations by name once EGL has unloaded the
// driver at exit; they are the driver's, never the game's, so a leak whose stack runs through an unloaded library is
// not reported. The checker reads this hook; other builds never call it.
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() { return "leak:<unknown module>\n"; }
extern "C" const char* __lsan_default_options();
// Keeps the leak checker from printing a summary of the suppressions it matched.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

namespace engine {

namespace {

// GL is reached through SDL here, so that the host needs no GL library of its own.
using GetStringFunction = const unsigned char* (*)(unsigned int);
constexpr unsigned int GlVersion = 0x1F02;

std::string DisplayHint() {
    return "set DISPLAY to a running X server, or SDL_VIDEODRIVER=offscreen to run without a display";
}

}  // namespace

Window::Window(World& world, WindowOptions options) : _world(world) {
    // X11 through EGL, as every other driver here, so that one GL ES library serves them all.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // The mouse is not also reported as a finger (fingers reported as the mouse are marked fromTouch).
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The destructor does not run when the constructor throws, so each failure below has to undo
    // by hand what was set up before it.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("cannot open a window, no display: ") + SDL_GetError() + "; " + DisplayHint());

    // SDL reads these attributes when it makes the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                               options.height, flags);
    if (!_window) {
        // The reason is copied before the clean-up, because later SDL calls may replace the error
        // text.
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("cannot open a window: " + reason + "; " + DisplayHint());
    }
    _context = SDL_GL_CreateContext(_window);
    const char* version = nullptr;
    if (_context) {
        // Creating the context also made it current, which looking up and calling a GL function
        // relies on.
        auto getString = reinterpret_cast<GetStringFunction>(SDL_GL_GetProcAddress("glGetString"));
        if (getString) version = reinterpret_cast<const char*>(getString(GlVersion));
    }
    int major = 0;
    // The version is checked in the driver's own words, not taken from what was asked for. "OpenGL
    // ES 3.2" gives 3 and passes; "OpenGL ES-CM 1.1" has no number where one is expected, so it
    // fails the match, as does a desktop version such as "4.6.0".
    if (!_context || !version || std::sscanf(version, "OpenGL ES %d", &major) != 1 || major < 3) {
        // The text is built before the context is deleted, as it may quote the driver's version
        // string or SDL's last error.
        const std::string reason = !_context ? SDL_GetError()
                                   : version ? std::string("the driver gives ") + version
                                             : "the driver reports no version";
        if (_context) SDL_GL_DeleteContext(_context);
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw WindowError("this display has no OpenGL ES 3.0, which the game needs: " + reason);
    }
    // The swap interval needs the current context. Refreshing the screen here gives the world the
    // size really obtained, which may differ from the one requested, before the first frame runs.
    FollowVerticalSync();
    RefreshScreen();
    const Screen& screen = _world.GetScreen();
    Log::Info("Window {}x{} on {} with {}", screen.width, screen.height, Driver(), version);
}

// Released in the reverse order of creation: the context belongs to the window, and both need the
// video subsystem.
Window::~Window() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

// SDL gives null when no video driver is running, and a string cannot be made from null.
std::string Window::Driver() const {
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver ? driver : "";
}

// Adding a listener twice has no effect, so it gets each event once and a single removal is
// enough.
void Window::AddListener(IDeviceEventListener& listener) {
    if (std::find(_listeners.begin(), _listeners.end(), &listener) == _listeners.end()) _listeners.push_back(&listener);
}

void Window::RemoveListener(IDeviceEventListener& listener) { std::erase(_listeners, &listener); }

// Sizes come in two units: the drawable in pixels, the window in points. A drawable of 2560 pixels
// over a window of 1280 points gives a dpiScale of 2.
void Window::RefreshScreen() {
    int w = 0, h = 0, points = 0;
    SDL_GL_GetDrawableSize(_window, &w, &h);
    SDL_GetWindowSize(_window, &points, nullptr);
    Screen& screen = _world.GetScreen();
    // An empty drawable is ignored, so the world keeps its last usable width and height.
    if (w > 0 && h > 0) {
        screen.width = w;
        screen.height = h;
    }
    if (points > 0) screen.dpiScale = static_cast<float>(w) / static_cast<float>(points);
}

void Window::FollowVerticalSync() {
    // A negative count is treated as 0, which means swapping without waiting for the display.
    const int interval = std::max(0, _world.GetTime().vSyncCount);
    if (interval == _swapInterval) return;
    // Stored before the driver is asked, so a refused interval is warned about once and not tried
    // again until the count changes.
    _swapInterval = interval;
    if (SDL_GL_SetSwapInterval(interval) != 0)
        Log::Warning("the display driver refuses the swap interval {}: {}", interval, SDL_GetError());
    else
        Log::Info("Swap interval {}", interval);
}

void Window::SetPaused(bool paused) {
    // Several events can report the same change, such as minimized and hidden, so the world is
    // told only when the state really flips.
    if (paused == _paused) return;
    _paused = paused;
    _world.RaisePause(paused);
}

void Window::PollEvents() {
    RefreshScreen();
    const Screen& screen = _world.GetScreen();
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(_window, &pointsW, &pointsH);
    // The factors from points to pixels for mouse positions; a window of no size falls back to 1
    // instead of dividing by zero.
    const float sx = pointsW > 0 ? static_cast<float>(screen.width) / static_cast<float>(pointsW) : 1.0f;
    const float sy = pointsH > 0 ? static_cast<float>(screen.height) / static_cast<float>(pointsH) : 1.0f;
    const auto height = static_cast<float>(screen.height);
    const auto width = static_cast<float>(screen.width);

    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        DeviceEvent d;
        // SDL counts in milliseconds, so a timestamp of 1500 becomes 1.5 seconds.
        d.seconds = static_cast<double>(e.common.timestamp) / 1000.0;
        bool device = true;
        switch (e.type) {
            case SDL_QUIT:
                // This only asks for the quit: the loop goes on, and events still queued reach the
                // listeners.
                _world.RequestQuit();
                device = false;
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                device = false;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                device = false;
                break;
            case SDL_WINDOWEVENT:
                // Window events stay here unless the focus case below turns the flag back on.
                device = false;
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_CLOSE: _world.RequestQuit(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_HIDDEN: SetPaused(true); break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_MAXIMIZED: SetPaused(false); break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                    case SDL_WINDOWEVENT_RESIZED: RefreshScreen(); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        // Listeners release what is held when the focus goes, so that nothing stays pressed.
                        d.type = e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ? DeviceEventType::FocusGained
                                                                                : DeviceEventType::FocusLost;
                        device = true;
                        break;
                    default: break;
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                d.type = e.type == SDL_FINGERDOWN ? DeviceEventType::FingerDown
                         : e.type == SDL_FINGERUP ? DeviceEventType::FingerUp
                                                  : DeviceEventType::FingerMove;
                d.finger = static_cast<std::int64_t>(e.tfinger.fingerId);
                // Finger positions are fractions of the window from its top left, so they scale by
                // pixels directly and y is flipped: 0.25 at a height of 720 becomes 540. Movement
                // has no origin, so its y only changes sign.
                d.position = {e.tfinger.x * width, (1.0f - e.tfinger.y) * height};
                d.delta = {e.tfinger.dx * width, -e.tfinger.dy * height};
                d.pressure = e.tfinger.pressure;
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                d.type = e.type == SDL_MOUSEBUTTONDOWN ? DeviceEventType::MouseDown : DeviceEventType::MouseUp;
                d.button = e.button.button;
                // SDL marks mouse events it makes from touches with this id; listeners use the
                // flag to avoid handling one touch twice.
                d.fromTouch = e.button.which == SDL_TOUCH_MOUSEID;
                // Mouse positions are in points from the top left. With both factors at 2 and a
                // height of 1440 pixels, the point (100, 50) becomes (200, 1340).
                d.position = {static_cast<float>(e.button.x) * sx, height - static_cast<float>(e.button.y) * sy};
                break;
            case SDL_MOUSEMOTION:
                d.type = DeviceEventType::MouseMove;
                d.fromTouch = e.motion.which == SDL_TOUCH_MOUSEID;
                d.position = {static_cast<float>(e.motion.x) * sx, height - static_cast<float>(e.motion.y) * sy};
                d.delta = {static_cast<float>(e.motion.xrel) * sx, -static_cast<float>(e.motion.yrel) * sy};
                break;
            case SDL_MOUSEWHEEL: {
                d.type = DeviceEventType::MouseWheel;
                d.fromTouch = e.wheel.which == SDL_TOUCH_MOUSEID;
                // Wheel movement stays in steps, with fractions from fine-grained devices, and is
                // not scaled to pixels.
                d.delta = {e.wheel.preciseX, e.wheel.preciseY};
                int mx = 0, my = 0;
                // The position is taken from SDL's current mouse state and converted as for the
                // other mouse events.
                SDL_GetMouseState(&mx, &my);
                d.position = {static_cast<float>(mx) * sx, height - static_cast<float>(my) * sy};
                break;
            }
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                d.type = e.type == SDL_KEYDOWN ? DeviceEventType::KeyDown : DeviceEventType::KeyUp;
                d.key = e.key.keysym.sym;
                // The name belongs to SDL, which may reuse its storage at the next call, so a
                // listener that keeps it must copy it.
                d.keyName = SDL_GetKeyName(e.key.keysym.sym);
                d.repeat = e.key.repeat != 0;
                break;
            case SDL_TEXTINPUT:
                d.type = DeviceEventType::TextInput;
                // This points into the event being handled, which the next poll overwrites.
                d.text = e.text.text;
                break;
            default: device = false; break;
        }
        // What has been dealt with above, and event types not handled here, never reach the
        // listeners.
        if (!device) continue;
        // A listener's error ends its handling of that event only.
        for (IDeviceEventListener* listener : std::vector<IDeviceEventListener*>(_listeners)) {
            // An exception let out here would keep this event from the remaining listeners and end
            // the polling with events still queued.
            try {
                listener->OnDeviceEvent(d);
            } catch (const std::exception& error) {
                Log::Error("error in a device event listener: {}", error.what());
            } catch (...) {
                Log::Error("error in a device event listener: unknown exception");
            }
        }
    }
}

// With a swap interval above zero this may wait for the display, in addition to any sleep of the
// frame loop.
void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace engine
