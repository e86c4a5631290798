// The colour maps of a model written as glTF: each read as the viewer reads it, then kept as the
// file's own bytes (PNG, JPEG) or as a PNG of the decoded rows (TGA, BMP, GIF).
#include "gltf_steps.h"

#include "../texture/tga.h"

#include <cstdlib>
#include <cstring>
#include <stb_image_write.h>

namespace {

constexpr char kPng[] = "image/png", kJpeg[] = "image/jpeg";

void appendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(context);
    const unsigned char* start = static_cast<const unsigned char*>(data);
    bytes->insert(bytes->end(), start, start + size);
}

// The rows in the order the viewer's texture holds them, its first row first: the one its texture
// coordinate v = 0 samples, as glTF's first row is.
bool encodePng(const TgaImage& image, std::vector<unsigned char>& bytes) {
    int channels = image.format == PixelFormat::rgba ? 4 : 3;
    stbi_flip_vertically_on_write(0);
    return stbi_write_png_to_func(appendBytes, &bytes, image.width, image.height, channels,
                                  image.pixels, image.width * channels) != 0;
}

// A JPEG goes in as it stands, a PNG with its pixels' chunks as they stand; the decoder has just
// read the same file whole.
bool takeFileBytes(const char* path, EmbeddedImage& embedded) {
    size_t size = 0;
    unsigned char* bytes = readImageBytes(path, size);
    bool taken = false;
    if (bytes && isJpegFile(bytes, size)) {
        embedded.mimeType = kJpeg;
        embedded.bytes.assign(bytes, bytes + size);
        taken = true;
    } else if (bytes && isPngFile(bytes, size)) {
        embedded.mimeType = kPng;
        taken = keepPlainPngChunks(bytes, size, embedded.bytes);
    }
    free(bytes);
    return taken;
}

int findImage(const EmbeddedImages& images, const char* path) {
    for (size_t i = 0; i < images.images.size(); ++i)
        if (images.images[i].path == path) return int(i);
    return -1;
}

} // namespace

// A map named again by another material is the same image; a refused one is read again, and said
// again, as the viewer says it for each material.
ColourMap embedColourMap(const char* path, void* context, Report& report) {
    EmbeddedImages& images = *static_cast<EmbeddedImages*>(context);
    int found = findImage(images, path);
    if (found >= 0) return ColourMap{unsigned(found + 1), images.images[size_t(found)].hasAlpha};
    TgaImage image{};
    if (!readTga(path, image, 0)) {
        if (image.refusal) addRefusal(report, image.refusal, path);
        releaseImage(image);
        return ColourMap{0, false};
    }
    EmbeddedImage embedded;
    embedded.path = path;
    embedded.hasAlpha = image.format == PixelFormat::rgba;
    bool kept = takeFileBytes(path, embedded);
    if (!kept) {
        embedded.mimeType = kPng;
        kept = encodePng(image, embedded.bytes);
    }
    releaseImage(image);
    if (!kept) return ColourMap{0, false};
    images.images.push_back(std::move(embedded));
    return ColourMap{unsigned(images.images.size()), images.images.back().hasAlpha};
}
