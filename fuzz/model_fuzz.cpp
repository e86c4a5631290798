// libFuzzer target: any bytes as a model file, read as the built-in model and as a named one
// (its joints, normals and transparency, and in the binary format when the bytes begin with its
// id). The colour maps go to the tests' recording loader, so no GL is needed; what the display
// lists would index is checked here instead. The glTF writer has a target of its own, gltf_fuzz.
#include "../animation/animation.h"
#include "../tests/unit/recording_loader.h"

#include <cstdint>
#include <cstdlib>

namespace {

// What compiling the list relies on: every corner inside its mesh, every normal it names inside
// the mesh's normals, and arrays for every count.
void checkCompilable(const Model& model) {
    if (model.meshCount > 0 && !model.meshes) abort();
    if (model.materialCount > 0 && !model.materials) abort();
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        if (mesh.moves) continue;
        if (mesh.vertexCount > 0 && !(mesh.vertices && mesh.texCoords && mesh.vertexNormals))
            abort();
        if (mesh.triangleCount > 0 && !(mesh.triangles && mesh.faceNormals)) abort();
        for (unsigned t = 0; t < mesh.triangleCount; ++t)
            for (int corner : mesh.triangles[t].corners)
                if (corner < 0 || unsigned(corner) >= mesh.vertexCount) abort();
        if (mesh.normalCount > 0 && !mesh.normals) abort();
        for (unsigned t = 0; mesh.cornerNormals && t < mesh.triangleCount; ++t)
            for (int normal : mesh.cornerNormals[t].normals)
                if (normal < -1 || (normal >= 0 && unsigned(normal) >= mesh.normalCount)) abort();
    }
}

} // namespace

// A pose for every frame the input could name is beyond reach; a few, inside and outside the
// keys' times, take every branch of the interpolation.
void poseAFewFrames(Animation& animation) {
    for (float frame : {-1.0f, 0.0f, 1.0f, 2.5f, 17.25f, 1e6f})
        poseAnimation(animation, frame);
}

// The bytes read as the built-in model is read, and as a named model is; what the reader says is
// kept in its report and never printed.
void readAs(const uint8_t* data, size_t size, bool named) {
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!stream) return;
    colourMapCalls.clear();
    Model model{};
    Report report;
    ReadOptions options = named ? wholeRead(recordColourMap) : builtInRead(recordColourMap);
    readModelStream(stream, "fuzz.txt", options, model, report);
    fclose(stream);
    Animation animation{};
    if (named) takeAnimation(model, animation, report);
    checkCompilable(model);
    poseAFewFrames(animation);
    freeModelData(model, report);
    releaseAnimation(animation);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    readAs(data, size, false);
    readAs(data, size, true);
    return 0;
}
