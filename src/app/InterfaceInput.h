#pragma once

#include "engine/host/DeviceEvents.h"

namespace engine::ui {
class UiSystem;
}

namespace app {

// Hands the window's pointers, typed text and editing keys to the interface's widgets: each finger is a pointer of
// its own, the left mouse button another; mouse events made from touches are left out, as their fingers come too.
class InterfaceInput final : public engine::IDeviceEventListener {
public:
    explicit InterfaceInput(engine::ui::UiSystem& ui) : _ui(ui) {}
    void OnDeviceEvent(const engine::DeviceEvent& event) override;

private:
    engine::ui::UiSystem& _ui;
    bool _mouseDown = false;
};

}  // namespace app
