// A picture of the frame drawn: read from the GL and written as a PNG by stb_image_write.
#include "steps.h"

#include <stb_image_write.h>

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
bool writePicture(const char* path, int width, int height, Report& report) {
    std::vector<unsigned char> rgba;
    readFramePixels(width, height, rgba);
    WholeFile file;
    bool written = openWholeFile(file, path) &&
                   finishWholeFile(file, encodePng(file.out, rgba, width, height));
    if (!written) addCannotWrite(report, "picture", path, file.error);
    if (written && isEmpty(rgba))
        addNotice(report, "Picture is empty: %s (nothing of the model is in view)\n", path);
    return written;
}
