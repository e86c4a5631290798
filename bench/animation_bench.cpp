// A posed frame: the joints posed at a new frame, the moving meshes moved and drawn beside the
// list, against the display-list frame of the same model unposed; on the largest animated real
// model (the bat, when ../shared is there) and on the starship of 100k triangles on 20 joints.
// The allocations made while frames are drawn are counted through the C library's allocator.
#include "../scene/scene.h"
#include "bench.h"

#include <atomic>
#include <benchmark/benchmark.h>
#include <unistd.h>

extern "C" void* __libc_malloc(size_t);
extern "C" void* __libc_calloc(size_t, size_t);
extern "C" void* __libc_realloc(void*, size_t);

namespace {

std::atomic<long> allocations{0};

} // namespace

extern "C" void* malloc(size_t size) {
    ++allocations;
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    ++allocations;
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, size_t size) {
    ++allocations;
    return __libc_realloc(pointer, size);
}

namespace {

struct AnimatedModel {
    std::string folder, file;
};

const AnimatedModel kModels[] = {
    {BENCH_DATA "/skinned-100000", "skinned.txt"},
    {std::string(BRONTAVEL_FIXTURES "/ms3d/scorched-bat"), "bat.txt"},
};

// The viewer's start-up on the named model, framed, as `brontavel MODEL` does it: the scene's
// view as a new window's, its GL state, the model shown and the projection of a 250-pixel side.
bool showAnimated(benchmark::State& state, Scene& scene, const AnimatedModel& model) {
    if (chdir(model.folder.c_str()) != 0) {
        state.SkipWithError(("no " + model.folder).c_str());
        return false;
    }
    scene.camera = Camera{};
    initGlState();
    Report report;
    if (showModel(scene, ShowRequest{.path = model.file.c_str()}, report) != LoadStatus::loaded) {
        state.SkipWithError(reportText(report).c_str());
        return false;
    }
    setProjection(scene, 250, 250);
    state.SetLabel(model.file);
    return true;
}

// Runs one frame's work per iteration, each at a new frame number (a 60th of a second on at 24
// frames a second), and counts the allocations made meanwhile.
template <typename Work> void eachFrame(benchmark::State& state, Work work) {
    float frame = 1;
    long before = allocations, frames = 0;
    for (auto _ : state) {
        frame = frame + 0.4f > 30 ? 1 : frame + 0.4f;
        work(frame);
        ++frames;
    }
    state.counters["allocations_per_frame"] = double(allocations - before) / double(frames);
}

void BM_PosedFrame(benchmark::State& state) {
    Scene scene;
    if (!showAnimated(state, scene, kModels[state.range(0)])) return;
    eachFrame(state, [&scene](float frame) {
        scene.playback.frame = frame;
        renderFrame(scene);
        glFinish();
    });
    state.counters["moving_meshes"] = scene.model.animation.meshCount;
    releaseShownModel(scene);
}

// The posing alone, without drawing: the viewer's own work, which allocates nothing.
void BM_Pose(benchmark::State& state) {
    Scene scene;
    if (!showAnimated(state, scene, kModels[state.range(0)])) return;
    eachFrame(state, [&scene](float frame) { poseAnimation(scene.model.animation, frame); });
    releaseShownModel(scene);
}

// The same model, framed the same, wholly in its display list: the joints not read.
void BM_UnposedFrame(benchmark::State& state) {
    Scene scene;
    if (!showAnimated(state, scene, kModels[state.range(0)])) return;
    releaseShownModel(scene);
    Report report;
    buildModelList(scene.model, kModels[state.range(0)].file.c_str(), builtInLoad(), report);
    eachFrame(state, [&scene](float) {
        renderFrame(scene);
        glFinish();
    });
    releaseShownModel(scene);
}

// The framing over the whole animation alone, every whole frame posed once, on the model shown
// (its still meshes, which need no posing, left out); and the whole start-up that includes it.
void BM_ExtentOverAnimation(benchmark::State& state) {
    Scene scene;
    if (!showAnimated(state, scene, kModels[state.range(0)])) return;
    DrawnModel& drawn = scene.model;
    Model stillMeshes{};
    for (auto _ : state)
        benchmark::DoNotOptimize(extentOverAnimation(stillMeshes, drawn.animation, drawn.extent));
    state.counters["frames"] = drawn.animation.frameCount;
    releaseShownModel(scene);
}

// Each start-up after the first replaces the model the one before showed, as the viewer's own
// showModel does.
void BM_AnimatedStartup(benchmark::State& state) {
    Scene scene;
    for (auto _ : state)
        if (!showAnimated(state, scene, kModels[state.range(0)])) break;
    releaseShownModel(scene);
}

void overAnimatedModels(benchmark::internal::Benchmark* b) {
    b->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_PosedFrame)->Apply(overAnimatedModels);
BENCHMARK(BM_Pose)->Apply(overAnimatedModels);
BENCHMARK(BM_UnposedFrame)->Apply(overAnimatedModels);
BENCHMARK(BM_ExtentOverAnimation)->Apply(overAnimatedModels);
BENCHMARK(BM_AnimatedStartup)->Apply(overAnimatedModels);
