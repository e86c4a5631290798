// A model's start-up to its first frame inside the process, the context already made: read,
// normals and colour maps, then either its lists recorded and called (as a clip does, and the
// window did), or its still meshes drawn from their arrays with no list (as a picture's one frame
// and the window's first are); and the window's second frame after such a first, which records
// the lists before it is drawn.
#include "../scene/scene.h"
#include "bench.h"

#include <benchmark/benchmark.h>

namespace {

enum class Start { recorded, held, heldThenSecond };

void startUp(benchmark::State& state, Start start) {
    const char* path = enterModelFolder(int(state.range(0)));
    for (auto _ : state) {
        Scene scene;
        initGlState();
        Report report;
        ShowRequest request{.path = path, .builtIn = true};
        request.recordLater = start != Start::recorded;
        if (showModel(scene, request, report) != LoadStatus::loaded) {
            state.SkipWithError(reportText(report).c_str());
            return;
        }
        setProjection(scene, 250, 250);
        renderFrame(scene);
        glFinish();
        if (start == Start::heldThenSecond) {
            recordShownLists(scene);
            renderFrame(scene);
            glFinish();
        }
        state.PauseTiming();
        releaseShownModel(scene);
        state.ResumeTiming();
    }
}

void BM_StartRecorded(benchmark::State& state) {
    startUp(state, Start::recorded);
}

void BM_StartHeld(benchmark::State& state) {
    startUp(state, Start::held);
}

void BM_StartHeldToSecondFrame(benchmark::State& state) {
    startUp(state, Start::heldThenSecond);
}

void overStartSizes(benchmark::internal::Benchmark* b) {
    for (int size : {10000, 100000, 1000000, 4000000})
        b->Arg(size);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_StartRecorded)->Apply(overStartSizes);
BENCHMARK(BM_StartHeld)->Apply(overStartSizes);
BENCHMARK(BM_StartHeldToSecondFrame)->Apply(overStartSizes);
