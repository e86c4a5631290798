// A picture of the model: the window's first frame, drawn offscreen and written as a PNG.
#include "../console/console.h"
#include "viewer.h"

#include <cstdio>
#include <stb_image_write.h>
#include <vector>

namespace {

void appendToFile(void* context, void* data, int size) {
    fwrite(data, 1, size_t(size), static_cast<FILE*>(context));
}

// The GL's rows run bottom to top, a PNG's top to bottom.
bool encodePng(FILE* out, const std::vector<unsigned char>& rgba, int width, int height) {
    stbi_flip_vertically_on_write(1);
    return stbi_write_png_to_func(appendToFile, out, width, height, 4, rgba.data(), width * 4) !=
               0 &&
           !ferror(out);
}

// No pixel drawn: every alpha is 0.
bool isEmpty(const std::vector<unsigned char>& rgba) {
    for (size_t i = 3; i < rgba.size(); i += 4)
        if (rgba[i] != 0) return false;
    return true;
}

} // namespace

// An empty picture is still written, as what was asked for, and said to be empty: a model out of
// view or without triangles, or a view from behind a floor.
bool writePicture(const char* path, int width, int height) {
    std::vector<unsigned char> rgba(size_t(width) * size_t(height) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    WholeFile file;
    bool written = openWholeFile(file, path) &&
                   finishWholeFile(file, encodePng(file.out, rgba, width, height));
    if (!written) sayProblem("Cannot write picture: %s\n", path);
    if (written && isEmpty(rgba))
        fprintf(stderr, "Picture is empty: %s (nothing of the model is in view)\n", path);
    return written;
}

const char* onlyModel(const Options& options) {
    return options.models.empty() ? nullptr : options.models[0].c_str();
}

const char* onlyModelName(const Options& options) {
    return options.models.empty() ? kBuiltInModel : options.models[0].c_str();
}

// A picture's or a clip's start-up, as the window's: an offscreen context of the picture's size,
// the GL state, and the one model shown, its frame checked; false, said, when any of it fails.
bool startOffscreen(const Options& options) {
    int side = options.pictureSide;
    if (!makeOffscreenContext(side, side)) return false;
    if (!initRenderState(onlyModel(options), &options)) {
        releaseOffscreenContext();
        return false;
    }
    holdsStartFrame(options, onlyModelName(options));
    return true;
}

// The window's first frame: the same start-up, the same projection and the same frame, before any
// spin or drag, in the view asked for and the pose of frame 1 or of the frame asked for.
int makePicture(const Options& options) {
    if (outputKind(options) != OutputKind::picture) return makeClip(options);
    int side = options.pictureSide;
    if (!startOffscreen(options)) return 1;
    startView(options);
    onReshape(side, side);
    renderFrame();
    glFinish();
    bool written = writePicture(options.output, side, side);
    releaseOffscreenContext();
    return written ? 0 : 1;
}
