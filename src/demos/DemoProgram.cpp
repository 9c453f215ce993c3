/*
 * Turns exceptions into exit codes at two levels: the inner one logs drawing failures, and the
 * outer one catches what still escapes, the log's own failures included, and therefore writes with
 * plain fputs.
 */
#include "demos/DemoProgram.h"

#include <cstdio>
#include <exception>

#include "engine/base/Log.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"

namespace demos {

int DrawReportingErrors(const std::function<void()>& draw) {
    try {
        draw();
    } catch (const engine::WindowError& error) {
        engine::Log::Error("{}", error.what());
        return 2;
    } catch (const engine::GraphicsError& error) {
        engine::Log::Error("{}", error.what());
        return 2;
    } catch (const std::exception& error) {
        // Handlers are tried in order, so the general one comes last.
        engine::Log::Error("{}", error.what());
        return 1;
    }
    return 0;
}

int RunProgram(int (*run)(int, char**), int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (...) {
        std::fputs("the demonstration stopped on an unexpected error\n", stderr);
        return 1;
    }
}

}  // namespace demos
