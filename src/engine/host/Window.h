#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/host/DeviceEvents.h"
#include "engine/host/Host.h"

struct SDL_Window;

namespace engine {

class World;

struct WindowOptions {
    std::string title = "Ironstride";
    // The window's size in screen points; the drawable may have more pixels on a high-density display.
    int width = 1280;
    int height = 720;
};

class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The game's window: resizable and high-DPI, with an OpenGL ES 3.0 context current on the thread that made it. As a
// host device it reads the device events before each frame and shows the drawn frame after it. It keeps the world's
// Screen equal to the drawable size; closing it asks the world to quit (the host then tells the components once);
// going to the background raises the world's pause with true, coming back with false. It asks the driver for the
// swap interval that the world's Time::vSyncCount gives (0: no wait for the display), when it is made and again
// before each frame in which the setting changed.
//
// With SDL_VIDEODRIVER=offscreen it has no window on any display and still draws, so frames can be saved.
class Window : public IHostDevice {
public:
    // Throws WindowError with one sentence when there is no display or no OpenGL ES 3.0. Make it after the host.
    Window(World& world, WindowOptions options = {});
    ~Window() override;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void AddListener(IDeviceEventListener& listener);
    void RemoveListener(IDeviceEventListener& listener);

    // Reads all waiting events: the listeners get the device events; quit, pause and size are handled here.
    void PollEvents();
    // Shows the frame drawn since the last call.
    void Present();
    void BeforeFrame() override {
        FollowVerticalSync();
        PollEvents();
    }
    void AfterFrame() override { Present(); }

    // The video driver in use ("x11", "wayland", "offscreen").
    std::string Driver() const;
    bool IsPaused() const { return _paused; }
    // The swap interval last asked of the driver (which may not honour it).
    int SwapInterval() const { return _swapInterval; }

private:
    void RefreshScreen();
    void SetPaused(bool paused);
    void FollowVerticalSync();

    World& _world;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    std::vector<IDeviceEventListener*> _listeners;
    bool _paused = false;
    int _swapInterval = -1;
};

}  // namespace engine
