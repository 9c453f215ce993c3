// Memory over a long session: the shipped campaign played by the automatic player for 100 levels, won or lost (a
// lost level is loaded and played again, as the end screen's button does), in one process without a window. The
// counters give the resident memory and the live scene objects on the workshop screen after the 20th and the 100th
// level: a game that frees what each level made holds both level between them. Each level's line, as the
// automatic player prints it, goes to standard error.

#include <benchmark/benchmark.h>

#include <cstdio>

#include "PlayedGame.h"

namespace {

void Levels(benchmark::State& state) {
    bench::PlayedGame game;
    if (!game.error.empty()) {
        state.SkipWithError(game.error.c_str());
        return;
    }
    const int levels = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int level = 1; level <= levels; ++level) {
            const std::optional<playtest::Attempt> attempt = game.Play();
            if (!attempt) {
                state.SkipWithError("the play stopped");
                return;
            }
            // Each level's line on standard error, beside the log, as the automatic player prints it.
            std::fprintf(stderr, "%s\n", playtest::JsonLine(*attempt).c_str());
            if (level == 20 || level == levels) {
                const std::string at = level == levels ? "_last" : "_20";
                state.counters["rss_mb" + at] = attempt->rssMb;
                state.counters["objects" + at] = attempt->objects;
            }
            state.counters["won"] += attempt->won ? 1 : 0;
        }
    }
}
BENCHMARK(Levels)->Arg(100)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
