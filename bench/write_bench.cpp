// Writing a model back as a file: the text format on the starship at each size, beside the reading
// floor of the same file; and the binary format on the starship at the most triangles a binary
// file holds (its counts are 16-bit, so the larger ships are refused), beside the floor of its text
// twin. The records are read once, whole, as a model named on the command line; each round makes
// the file's bytes and writes them to a file in the model's folder, as a conversion would.
#include "../model/write/write.h"
#include "bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

const char kBinaryFolder[] = BENCH_DATA "/binary-63000";

void saveBytes(const std::string& bytes, const char* path) {
    FILE* file = fopen(path, "wb");
    if (!file) return;
    fwrite(bytes.data(), 1, bytes.size(), file);
    fclose(file);
}

// One round: the bytes made, then written.
template <bool binary> void writeOnce(const Model& model, const char* path) {
    Report report;
    std::string bytes;
    if (binary)
        writeBinaryModel(model, WriteOptions{}, bytes, report);
    else
        bytes = writeTextModel(model, WriteOptions{}, report);
    saveBytes(bytes, path);
}

template <bool binary>
void measureWriting(benchmark::State& state, const char* model, const char* out) {
    Model read = readModelFile(model, wholeRead());
    for (auto _ : state)
        writeOnce<binary>(read, out);
    Report released;
    freeModelData(read, released);
    if (strcmp(out, "/dev/null") != 0) unlink(out);
}

void BM_WriteText(benchmark::State& state) {
    measureWriting<false>(state, enterModelFolder(int(state.range(0))), "written.txt");
}

// The bytes alone, thrown away unwritten.
void BM_MakeText(benchmark::State& state) {
    measureWriting<false>(state, enterModelFolder(int(state.range(0))), "/dev/null");
}

bool enterBinaryFolder(benchmark::State& state) {
    if (chdir(kBinaryFolder) == 0) return true;
    state.SkipWithError(kBinaryFolder);
    return false;
}

void BM_WriteBinary(benchmark::State& state) {
    if (enterBinaryFolder(state)) measureWriting<true>(state, "starship.ms3d", "written.ms3d");
}

void BM_WriteTwinText(benchmark::State& state) {
    if (enterBinaryFolder(state)) measureWriting<false>(state, "starship.ms3d", "written.txt");
}

void BM_TwinReadingFloor(benchmark::State& state) {
    if (!enterBinaryFolder(state)) return;
    for (auto _ : state)
        readingFloor("starship-twin.txt");
}

} // namespace

BENCHMARK(BM_WriteText)->Apply(overModelSizes);
BENCHMARK(BM_MakeText)->Apply(overModelSizes);
BENCHMARK(BM_WriteBinary)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteTwinText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TwinReadingFloor)->Unit(benchmark::kMillisecond);
