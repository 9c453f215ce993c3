#pragma once

#include "engine/host/DeviceEvents.h"

namespace engine {

class Window;
namespace ui {
class UiSystem;
}

// Hands the window's pointers, typed text and editing keys to the interface's widgets, for as long as it lives:
// each finger is a pointer of its own, the left mouse button another; mouse events made from touches are left out,
// as their fingers come too.
class InterfaceBridge final : public IDeviceEventListener {
public:
    InterfaceBridge(Window& window, ui::UiSystem& ui);
    ~InterfaceBridge() override;
    InterfaceBridge(const InterfaceBridge&) = delete;
    InterfaceBridge& operator=(const InterfaceBridge&) = delete;

    void OnDeviceEvent(const DeviceEvent& event) override;

private:
    Window& _window;
    ui::UiSystem& _ui;
    bool _mouseDown = false;
};

}  // namespace engine
