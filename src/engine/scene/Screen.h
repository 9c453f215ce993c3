#pragma once

namespace engine {

// The drawable area in pixels. The host keeps it current; tests and headless runs keep the configured size.
struct Screen {
    int width = 1280;
    int height = 720;
    float dpiScale = 1;
};

}  // namespace engine
