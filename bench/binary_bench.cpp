// A named model in the modeller's binary format beside its text twin (the same records): the
// reading alone, and the start-up to the first frame (the load, its textures and list, framing,
// one frame and glFinish). On the starship at the most triangles a binary file holds (its counts
// are 16-bit) and at the sample's size.
#include "../scene/scene.h"
#include "bench.h"

#include <benchmark/benchmark.h>
#include <string>
#include <unistd.h>

namespace {

// make_model binary starship, at about 63000 triangles asked for (65 367 made) and at the
// sample's 6056.
const char* const kFolders[] = {BENCH_DATA "/binary-63000", BENCH_DATA "/binary-6056"};

bool enterBinaryFolder(benchmark::State& state) {
    if (chdir(kFolders[state.range(0)]) == 0) return true;
    state.SkipWithError(kFolders[state.range(0)]);
    return false;
}

void readOnce(const char* path) {
    Model model{};
    Report report;
    loadModelFile(path, wholeRead(textureLoader()), model, report);
    freeModelData(model, report);
}

// The window's start-up on the named model, framed, to its first frame finished, in a scene as
// new as the window's.
void firstFrame(Scene& scene, const char* path) {
    initGlState();
    Report report;
    showModel(scene, ShowRequest{.path = path}, report);
    setProjection(scene, 250, 250);
    renderFrame(scene);
    glFinish();
}

template <const char* path> void BM_Read(benchmark::State& state) {
    if (!enterBinaryFolder(state)) return;
    for (auto _ : state)
        readOnce(path);
}

template <const char* path> void BM_FirstFrame(benchmark::State& state) {
    if (!enterBinaryFolder(state)) return;
    for (auto _ : state) {
        Scene scene;
        firstFrame(scene, path);
        state.PauseTiming();
        releaseShownModel(scene);
        state.ResumeTiming();
    }
}

constexpr char kBinary[] = "starship.ms3d", kTwin[] = "starship-twin.txt";

void overBinarySizes(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_Read<kBinary>)->Name("BM_BinaryRead")->Apply(overBinarySizes);
BENCHMARK(BM_Read<kTwin>)->Name("BM_TwinRead")->Apply(overBinarySizes);
BENCHMARK(BM_FirstFrame<kBinary>)->Name("BM_BinaryFirstFrame")->Apply(overBinarySizes);
BENCHMARK(BM_FirstFrame<kTwin>)->Name("BM_TwinFirstFrame")->Apply(overBinarySizes);
