// libFuzzer target: any bytes as an animated texture's .ini, read from memory, and the frame and
// shift of a few times, the input's first bytes among them.
#include "../texture/animated_texture.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FILE* file = fmemopen(const_cast<uint8_t*>(data), size, "rb");
    if (!file) return 0;
    AnimatedTexture texture;
    const char* problem = readAnimatedTexture(file, "tex/", texture);
    fclose(file);
    if ((problem == nullptr) == texture.frames.empty()) abort();
    if (texture.frames.size() > kMostAnimatedFrames) abort();
    double given = 0;
    if (size >= sizeof given) memcpy(&given, data, sizeof given);
    for (double seconds : {0.0, 0.5, 1e9, -3.25, given}) {
        AnimatedStep step = animatedStepAt(texture, seconds);
        if (!texture.frames.empty() && step.frame >= texture.frames.size()) abort();
        if (texture.frames.empty() && step.frame != 0) abort();
    }
    return 0;
}
