// libFuzzer target: any bytes as a model file. Texture creation is the tests' stand-in, so no GL
// is needed; what the display list would index is checked here instead.
#include "../model/model.h"
#include "../tests/texture_standin.h"

#include <cstdint>
#include <cstdlib>

namespace {

// What compiling the list relies on: every corner inside its mesh, and arrays for every count.
void checkCompilable(const Model& model) {
    if (model.meshCount > 0 && !model.meshes) abort();
    if (model.materialCount > 0 && !model.materials) abort();
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        if (mesh.vertexCount > 0 && !(mesh.vertices && mesh.texCoords && mesh.vertexNormals))
            abort();
        if (mesh.triangleCount > 0 && !(mesh.triangles && mesh.faceNormals)) abort();
        for (unsigned t = 0; t < mesh.triangleCount; ++t)
            for (int corner : mesh.triangles[t].corners)
                if (corner < 0 || unsigned(corner) >= mesh.vertexCount) abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader's console lines would only slow the search down.
    return freopen("/dev/null", "w", stdout) ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!stream) return 0;
    textureCalls.clear();
    ModelFile file = openModelStream(stream, "fuzz.txt");
    Model model{};
    readModel(file, model);
    fclose(stream);
    checkCompilable(model);
    freeModelData(model);
    return 0;
}
