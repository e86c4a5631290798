// readTga on 2048 x 2048 maps beside stb_image decoding the same files.
#include "../texture/tga.h"
#include "bench.h"

#include <benchmark/benchmark.h>
#include <stb/stb_image.h>

namespace {

// The benchmark argument is an index into this array, so the ranges registered at the end must
// stay within it: 0 is the hull map, 1 the nacelle map.
const char* const kFiles[] = {"hull-2048.tga", "nacelle-2048.tga"};

std::string mapPath(int index) {
    return std::string(BENCH_DATA) + "/" + kFiles[index];
}

void BM_ReadTga(benchmark::State& state) {
    std::string path = mapPath(int(state.range(0)));
    state.SetLabel(kFiles[state.range(0)]);
    for (auto _ : state) {
        TgaImage image{};
        if (!readTga(path.c_str(), image, 1)) state.SkipWithError("refused");
        benchmark::DoNotOptimize(image.pixels);
        // Released inside the timed loop, as BM_StbImage does, so both figures cover reading,
        // decoding and freeing.
        releaseImage(image);
    }
}

void BM_StbImage(benchmark::State& state) {
    std::string path = mapPath(int(state.range(0)));
    state.SetLabel(kFiles[state.range(0)]);
    for (auto _ : state) {
        int width, height, channels;
        // The final 0 keeps the file's own channel count, so no conversion is added to the time.
        unsigned char* pixels = stbi_load(path.c_str(), &width, &height, &channels, 0);
        if (!pixels) state.SkipWithError("refused");
        benchmark::DoNotOptimize(pixels);
        stbi_image_free(pixels);
    }
}

} // namespace

// DenseRange includes both ends, giving one run per file.
BENCHMARK(BM_ReadTga)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StbImage)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
