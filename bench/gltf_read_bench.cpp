// A glTF file read as a model beside the modeller's binary file of the same records: the
// starship at the most triangles a binary file holds, written as .glb by the viewer's own writer,
// and the 1M starship's .glb, which no binary file can hold, beside it per triangle. Both are
// read as a named model is (joints, normals, transparency), their colour maps not looked for, so
// that the figure is the reading alone.
#include "../gltf/gltf.h"
#include "bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <string>
#include <sys/stat.h>

namespace {

const std::string kBinaryFolder = BENCH_DATA "/binary-63000";

// The model's .glb beside it, written once by the writer, its maps embedded as --output writes
// them.
std::string glbOf(const std::string& folder, const std::string& model) {
    std::string glb = folder + "/" + model + ".glb";
    struct stat status;
    if (stat(glb.c_str(), &status) == 0) return glb;
    EmbeddedImages images;
    Model read{};
    Report report;
    loadModelFile((folder + "/" + model).c_str(),
                  wholeRead([&images](const ColourMapSource& source, Report& report) {
                      return embedColourMap(source, images, report);
                  }),
                  read, report);
    std::vector<unsigned char> file;
    writeGltf(read, images, "starship", GltfForm::binary, file, report);
    freeModelData(read, report);
    FILE* out = fopen(glb.c_str(), "wb");
    if (!out || fwrite(file.data(), 1, file.size(), out) != file.size()) perror(glb.c_str());
    if (out) fclose(out);
    return glb;
}

unsigned readTriangles(const std::string& path) {
    Model model{};
    Report report;
    loadModelFile(path.c_str(), wholeRead(), model, report);
    unsigned triangles = 0;
    for (unsigned i = 0; i < model.meshCount; ++i)
        triangles += model.meshes[i].triangleCount;
    freeModelData(model, report);
    return triangles;
}

void measure(benchmark::State& state, const std::string& path) {
    unsigned triangles = 0;
    for (auto _ : state)
        triangles = readTriangles(path);
    state.counters["triangles"] = triangles;
    state.counters["ns_per_triangle"] =
        benchmark::Counter(double(triangles) * double(state.iterations()) * 1e-9,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_Ms3dReadBeside(benchmark::State& state) {
    measure(state, kBinaryFolder + "/starship.ms3d");
}

void BM_GlbReadBeside(benchmark::State& state) {
    measure(state, glbOf(kBinaryFolder, "starship.ms3d"));
}

void BM_GlbRead1M(benchmark::State& state) {
    measure(state, glbOf(modelFolder(1000000), "enterprise.txt"));
}

} // namespace

BENCHMARK(BM_Ms3dReadBeside)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlbReadBeside)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlbRead1M)->Unit(benchmark::kMillisecond);
