// Converting to glTF beside reading: the model read as --output FILE.glb reads it (named, whole,
// its colour maps decoded in memory), then its file made in memory, against the read alone.
#include "bench.h"

#include "../gltf/gltf.h"

#include <benchmark/benchmark.h>

namespace {

// The read of a named model with the glTF writer's colour-map loader; what it says is dropped.
Model readForGltf(const char* path, EmbeddedImages& images) {
    Model model{};
    Report report;
    loadModelFile(path, wholeRead([&images](const ColourMapSource& source, Report& report) {
                      return embedColourMap(source, images, report);
                  }),
                  model, report);
    return model;
}

void BM_GltfRead(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    for (auto _ : state) {
        EmbeddedImages images;
        Model model = readForGltf(path, images);
        Report report;
        freeModelData(model, report);
    }
}

void BM_GltfConvert(benchmark::State& state) {
    const char* path = enterModelFolder(int(state.range(0)));
    double bytes = 0;
    for (auto _ : state) {
        EmbeddedImages images;
        Model model = readForGltf(path, images);
        Report report;
        std::vector<unsigned char> file;
        writeGltf(model, images, "enterprise", GltfForm::binary, file, report);
        freeModelData(model, report);
        bytes = double(file.size());
    }
    state.counters["file_MB"] = bytes / 1e6;
}

} // namespace

BENCHMARK(BM_GltfRead)->Apply(overModelSizes);
BENCHMARK(BM_GltfConvert)->Apply(overModelSizes);
