// libFuzzer target: any bytes as a model file, read as the built-in model and as a named one
// (its joints, normals and transparency, and in the binary format when the bytes begin with its
// id). The colour maps go to the tests' recording loader, so no GL is needed; what the display
// lists would index is checked here instead. The glTF writer has a target of its own, gltf_fuzz.
#include "../animation/animation.h"
#include "../tests/unit/recording_loader.h"
#include "model_checks.h"

#include <cstdint>
#include <cstdlib>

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
