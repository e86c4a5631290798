// The text reader's long blocks read on several threads beside the one-thread reading of the same
// files, read as a model named on the command line is (normals and joints too), without colour
// maps, so that the figures are the reading's alone. The 4M-triangle starship has a folder of its
// own, as only this benchmark reads it.
#include "bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

const char* enterReadFolder(int triangles) {
    if (triangles < 4000000) return enterModelFolder(triangles);
    std::string folder = std::string(BENCH_DATA) + "/read-" + std::to_string(triangles);
    if (chdir(folder.c_str()) != 0) {
        perror(folder.c_str());
        exit(1);
    }
    return "enterprise.txt";
}

template <bool parallel> void BM_WholeRead(benchmark::State& state) {
    const char* path = enterReadFolder(int(state.range(0)));
    ReadOptions read = wholeRead();
    if (!parallel) read.parallelLines = 0;
    for (auto _ : state) {
        Model model = readModelFile(path, read);
        state.PauseTiming();
        Report report;
        freeModelData(model, report);
        state.ResumeTiming();
    }
}

void overReadSizes(benchmark::internal::Benchmark* b) {
    for (int size : {100000, 1000000, 4000000})
        b->Arg(size);
    b->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_WholeRead<true>)->Name("BM_ParallelWholeRead")->Apply(overReadSizes);
BENCHMARK(BM_WholeRead<false>)->Name("BM_OneThreadWholeRead")->Apply(overReadSizes);
