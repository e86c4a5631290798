// The text reader's long blocks read on several threads beside the one-thread reading of the same
// files, read as a model named on the command line is (normals and joints too), without colour
// maps, so that the figures are the reading's alone.
#include "bench.h"

#include <benchmark/benchmark.h>
#include <string>

namespace {

template <bool parallel> void BM_WholeRead(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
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
