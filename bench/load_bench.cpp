// Loading: the whole buildModelList beside the reading floor, and its phases one by one. Each load
// and release is given a report of its own, dropped unread: what it says is made as part of the
// work, as the viewer makes it, but printing it is not.
#include "bench.h"

#include "../model/normals.h"

#include <benchmark/benchmark.h>

namespace {

// The built-in model's read, with or without the fast scan of number lines: without it, every
// number line goes to sscanf, as the plain reader does.
ReadOptions builtInScan(bool fastScan) {
    ReadOptions read = builtInRead(textureLoader());
    read.fastScan = fastScan;
    return read;
}

template <bool fastScan> void BM_BuildModelList(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    ModelLoad load = builtInLoad();
    load.read.fastScan = fastScan;
    for (auto _ : state) {
        DrawnModel drawn;
        Report report;
        buildModelList(drawn, path, load, report);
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
template <bool fastScan> void BM_ReadModel(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    ReadOptions read = builtInScan(fastScan);
    double bytes = 0;
    for (auto _ : state) {
        Model model = readModelFile(path, read);
        state.PauseTiming();
        bytes = recordBytes(model);
        Report report;
        freeModelData(model, report);
        state.ResumeTiming();
    }
    state.counters["records_MB"] = bytes / 1e6;
}

void releaseModel(Model& model) {
    Report report;
    freeModelData(model, report);
}

void BM_Normals(benchmark::State& state) {
    Model model = readModelFile(enterModelFolder(int(state.range(0))));
    for (auto _ : state)
        for (unsigned i = 0; i < model.meshCount; ++i) {
            computeFaceNormals(model, i);
            computeVertexNormals(model, i);
        }
    releaseModel(model);
}

// The pass that frames a model named on the command line, beside the load it is added to.
void BM_Extent(benchmark::State& state) {
    Model model = readModelFile(enterModelFolder(int(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(computeExtent(model));
    releaseModel(model);
}

void BM_CompileList(benchmark::State& state) {
    Model model = readModelFile(enterModelFolder(int(state.range(0))));
    for (auto _ : state) {
        DrawnModel drawn;
        Report report;
        compileModelList(model, drawn, false, report);
        state.PauseTiming();
        glDeleteLists(drawn.list, 1);
        state.ResumeTiming();
    }
    releaseModel(model);
}

void BM_Release(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Model model = readModelFile(path);
        Report report;
        state.ResumeTiming();
        freeModelData(model, report);
    }
}

} // namespace

BENCHMARK(BM_BuildModelList<true>)->Name("BM_BuildModelList")->Apply(overModelSizes);
BENCHMARK(BM_ReadingFloor)->Apply(overModelSizes);
BENCHMARK(BM_ReadModel<true>)->Name("BM_ReadModel")->Apply(overModelSizes);
// The plain reader beside the fast one: the same loads with every number line sent to sscanf.
BENCHMARK(BM_BuildModelList<false>)->Name("BM_SscanfBuildModelList")->Apply(overModelSizes);
BENCHMARK(BM_ReadModel<false>)->Name("BM_SscanfReadModel")->Apply(overModelSizes);
BENCHMARK(BM_Normals)->Apply(overModelSizes);
BENCHMARK(BM_Extent)->Apply(overModelSizes);
BENCHMARK(BM_CompileList)->Apply(overModelSizes);
// Each run needs a model read afresh, so a few runs are enough.
BENCHMARK(BM_Release)->Apply(overModelSizes)->Iterations(5);
