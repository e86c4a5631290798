// Loading: the whole buildModelList beside the reading floor, and its phases one by one.
#include "bench.h"

#include "../model/normals.h"
#include "../model/text/simple_scan.h"

#include <benchmark/benchmark.h>

namespace {

void BM_BuildModelList(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    for (auto _ : state) {
        DrawnModel drawn;
        buildModelList(drawn, path, false);
        state.PauseTiming();
        releaseDrawnModel(drawn);
        state.ResumeTiming();
    }
}

void BM_ReadingFloor(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    for (auto _ : state)
        readingFloor(path);
}

// Reading includes each mesh's normals, as the reader runs them; BM_Normals alone tells them apart.
void BM_ReadModel(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    double bytes = 0;
    for (auto _ : state) {
        Model model = readModelFile(path);
        state.PauseTiming();
        bytes = recordBytes(model);
        freeModelData(model);
        state.ResumeTiming();
    }
    state.counters["records_MB"] = bytes / 1e6;
}

void BM_Normals(benchmark::State& state) {
    Model model = readModelFile(enterModelFolder(int(state.range(0))));
    for (auto _ : state)
        for (unsigned i = 0; i < model.meshCount; ++i) {
            computeFaceNormals(model, i);
            computeVertexNormals(model, i);
        }
    freeModelData(model);
}

// The pass that frames a model named on the command line, beside the load it is added to.
void BM_Extent(benchmark::State& state) {
    Model model = readModelFile(enterModelFolder(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeExtent(model));
    freeModelData(model);
}

void BM_CompileList(benchmark::State& state) {
    Model model = readModelFile(enterModelFolder(int(state.range(0))));
    for (auto _ : state) {
        GLuint list = 0;
        compileModelList(model, list);
        state.PauseTiming();
        glDeleteLists(list, 1);
        state.ResumeTiming();
    }
    freeModelData(model);
}

void BM_Release(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Model model = readModelFile(path);
        state.ResumeTiming();
        freeModelData(model);
    }
}

// The plain reader beside the fast one: the same loads with every number line sent to sscanf.
template <void (*measure)(benchmark::State&)> void withoutFastPath(benchmark::State& state) {
    fastPathEnabled = false;
    measure(state);
    fastPathEnabled = true;
}

} // namespace

BENCHMARK(BM_BuildModelList)->Apply(overModelSizes);
BENCHMARK(BM_ReadingFloor)->Apply(overModelSizes);
BENCHMARK(BM_ReadModel)->Apply(overModelSizes);
BENCHMARK(withoutFastPath<BM_BuildModelList>)
    ->Name("BM_SscanfBuildModelList")
    ->Apply(overModelSizes);
BENCHMARK(withoutFastPath<BM_ReadModel>)->Name("BM_SscanfReadModel")->Apply(overModelSizes);
BENCHMARK(BM_Normals)->Apply(overModelSizes);
BENCHMARK(BM_Extent)->Apply(overModelSizes);
BENCHMARK(BM_CompileList)->Apply(overModelSizes);
// Each run needs a model read afresh, so a few runs are enough.
BENCHMARK(BM_Release)->Apply(overModelSizes)->Iterations(5);
