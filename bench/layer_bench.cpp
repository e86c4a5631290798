// The first frame of a named model whose every mesh has an additive layer, beside the same model
// without: the load (its maps and the layers' made textures, each mesh recorded twice) and the
// frame that draws it, as the window's start-up makes them.
#include "../scene/scene.h"
#include "bench.h"

#include <benchmark/benchmark.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr char kLayered[] = "layered.txt", kLayerMap[] = "hull add.tga";

// The starship's text with every material's second map (the last line of its block of nine) named
// after a copy of its hull map, written beside it; the copy is what the layer draws.
void writeLayeredModel() {
    std::ifstream hull("hull.tga", std::ios::binary);
    std::ofstream(kLayerMap, std::ios::binary) << hull.rdbuf();
    std::ifstream in("enterprise.txt");
    std::ostringstream out;
    std::string line;
    int inBlock = -1;
    while (std::getline(in, line)) {
        if (line.rfind("Materials:", 0) == 0)
            inBlock = 0;
        else if (inBlock >= 0 && !line.empty() && ++inBlock == 9) {
            line = std::string("\"") + kLayerMap + "\"";
            inBlock = 0;
        }
        out << line << "\n";
    }
    std::ofstream(kLayered) << out.str();
}

// range(1) is 1 for the model with its layers.
void BM_FirstFrameLayers(benchmark::State& state) {
    enterModelFolder(int(state.range(0)));
    writeLayeredModel();
    const char* path = state.range(1) ? kLayered : "enterprise.txt";
    for (auto _ : state) {
        Scene scene;
        initGlState();
        Report report;
        if (showModel(scene, ShowRequest{.path = path}, report) != LoadStatus::loaded) {
            state.SkipWithError(reportText(report).c_str());
            return;
        }
        setProjection(scene, 250, 250);
        renderFrame(scene);
        glFinish();
        state.PauseTiming();
        releaseShownModel(scene);
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_FirstFrameLayers)
    ->ArgsProduct({{10000, 100000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
