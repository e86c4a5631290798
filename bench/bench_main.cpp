// The benchmarks run under a real GL context of the window's size, made offscreen as the pictures
// make theirs, so that they need no X server. Its pbuffer is single-buffered: a frame is finished
// with glFinish, where the window swaps.
#include "../output/output.h"
#include "bench.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

// The 4M-triangle starship has a folder of its own, as only the biggest figures read it.
std::string modelFolder(int triangles) {
    std::string size = std::to_string(triangles);
    return std::string(BENCH_DATA) + (triangles >= 4000000 ? "/read-" : "/") + size;
}

const char* enterModelFolder(int triangles) {
    if (chdir(modelFolder(triangles).c_str()) != 0) {
        perror(modelFolder(triangles).c_str());
        exit(1);
    }
    return "enterprise.txt";
}

Model readModelFile(const char* path, const ReadOptions& read) {
    Model model{};
    Report report;
    if (loadModelFile(path, read, model, report) != LoadStatus::loaded) {
        printReport(report, true);
        exit(1);
    }
    return model;
}

double recordBytes(const Model& model) {
    double bytes = 0;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        bytes += mesh.vertexCount * double(2 * sizeof(Vector3) + sizeof(TexCoord));
        bytes += mesh.triangleCount * double(sizeof(Triangle) + sizeof(Vector3));
    }
    return bytes + model.meshCount * sizeof(Mesh) + model.materialCount * sizeof(Material);
}

void overModelSizes(benchmark::internal::Benchmark* b) {
    for (int size : kModelSizes)
        b->Arg(size);
    b->Unit(benchmark::kMillisecond);
}

int main(int argc, char** argv) {
    OffscreenContext context(250, 250);
    if (!context.made()) {
        fputs(context.problem.c_str(), stderr);
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
