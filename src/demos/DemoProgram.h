// What the demonstration programs share around their drawing: how a failure becomes the exit code.
#pragma once

#include <functional>

namespace demos {

// Runs a demonstration's drawing and answers its exit code: 0 when it ends, 2 when the window or the graphics
// cannot start (no display, no GL: a test may then skip), 1 on any other error. The error is logged.
int DrawReportingErrors(const std::function<void()>& draw);

// Runs a demonstration program; an error that escapes it (a failing log, say) ends it with 1 and a line on stderr
// rather than an abort.
int RunProgram(int (*run)(int, char**), int argc, char** argv);

}  // namespace demos
