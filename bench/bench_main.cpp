// The benchmarks run under a real GL context: one freeglut window, as the viewer opens.
#include "bench.h"

#include <GL/glut.h>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

std::string modelFolder(int triangles) {
    return std::string(BENCH_DATA) + "/" + std::to_string(triangles);
}

const char* enterModelFolder(int triangles) {
    if (chdir(modelFolder(triangles).c_str()) != 0) {
        perror(modelFolder(triangles).c_str());
        exit(1);
    }
    return "enterprise.txt";
}

Model readModelFile(const char* path) {
    Model model{};
    if (loadModelFile(path, ReadOptions{false, loadColourMapTexture}, model) != LoadStatus::loaded)
        exit(1);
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
    int toolkitArgc = 1;
    glutInit(&toolkitArgc, argv);
    glutInitDisplayMode(GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(250, 250);
    glutCreateWindow("Brontavel");
    // The viewer's console lines are part of its work, but not of what is measured here: its
    // standard output goes to /dev/null, the report to the original one.
    fflush(stdout);
    int report = dup(STDOUT_FILENO), devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    __gnu_cxx::stdio_filebuf<char> reportBuffer(report, std::ios::out);
    std::streambuf* console = std::cout.rdbuf(&reportBuffer);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::cout.flush();
    std::cout.rdbuf(console);
    return 0;
}
