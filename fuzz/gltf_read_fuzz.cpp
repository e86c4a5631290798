// libFuzzer target: any bytes as a glTF file handed over, binary or JSON by its name, read whole
// (joints, normals, transparency) with the tests' recording loader, so no GL is needed; what the
// display lists would index and that every coordinate drawn is finite are checked, and a few poses
// made.
#include "../tests/unit/recording_loader.h"
#include "model_checks.h"

#include <cstdint>
#include <cstdio>

namespace {

void readAs(const uint8_t* data, size_t size, const char* path) {
    FILE* stream = fmemopen(const_cast<uint8_t*>(data), size, "r");
    if (!stream) return;
    colourMapCalls.clear();
    Model model{};
    Report report;
    readModelStream(stream, path, wholeRead(recordColourMap), model, report);
    fclose(stream);
    Animation animation{};
    takeAnimation(model, animation, report);
    checkCompilable(model);
    checkFinite(model);
    poseAFewFrames(animation);
    freeModelData(model, report);
    releaseAnimation(animation);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    readAs(data, size, "fuzz.glb");
    readAs(data, size, "fuzz.gltf");
    return 0;
}
