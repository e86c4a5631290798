// The colour maps of a model written as glTF: each read as the viewer reads it, then kept as the
// file's own bytes (PNG, JPEG) or as a PNG of the decoded rows (TGA, BMP, GIF).
#include "gltf_steps.h"

#include "../texture/animated_texture.h"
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

// The image counted from 1, so that 0 stays "none".
ColourMap imageMap(unsigned imageNumber, bool hasAlpha) {
    ColourMap map;
    map.gltfImage = imageNumber;
    map.hasAlpha = hasAlpha;
    return map;
}

int findImage(const EmbeddedImages& images, const char* path) {
    for (size_t i = 0; i < images.images.size(); ++i)
        if (images.images[i].path == path) return int(i);
    return -1;
}

// The image at path among the images, once; null, or why it cannot be read (a message that lives
// as long as the program).
const char* embedImage(const char* path, EmbeddedImages& images, ColourMap& map) {
    int found = findImage(images, path);
    if (found >= 0) {
        map = imageMap(unsigned(found + 1), images.images[size_t(found)].hasAlpha);
        return nullptr;
    }
    map = ColourMap{};
    TgaImage image{};
    if (!readTga(path, image, 0)) {
        const char* refusal = image.refusal ? image.refusal : kUnsupportedImageData;
        releaseImage(image);
        return refusal;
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
    // An image read whole that still cannot be kept (an encoder that fails) is said as a
    // decoder's is.
    if (!kept) return kUnsupportedImageData;
    images.images.push_back(std::move(embedded));
    map = imageMap(unsigned(images.images.size()), images.images.back().hasAlpha);
    return nullptr;
}

// A later frame of an animated map is read only for its alpha and its line, which is said once
// for the model, as the viewer says it.
const SeenFrame& seeLaterFrame(EmbeddedImages& images, const std::string& path, Report& report) {
    auto found = images.animatedFrames.find(path);
    if (found != images.animatedFrames.end()) return found->second;
    TgaImage image{};
    SeenFrame seen{nullptr, false};
    if (readTga(path.c_str(), image, 0))
        seen.hasAlpha = image.format == PixelFormat::rgba;
    else
        seen.refusal = image.refusal ? image.refusal : kUnsupportedImageData;
    releaseImage(image);
    if (seen.refusal) addRefusal(report, seen.refusal, path.c_str());
    return images.animatedFrames.emplace(path, seen).first->second;
}

// The first frame goes into the file; the .ini's own line speaks for it when it cannot, with why,
// as the viewer's does (a frame looked at before keeps what it was found to be).
const char* embedFirstFrame(EmbeddedImages& images, const std::string& path, ColourMap& map) {
    auto found = images.animatedFrames.find(path);
    if (found != images.animatedFrames.end() && found->second.refusal) return found->second.refusal;
    const char* refusal = embedImage(path.c_str(), images, map);
    images.animatedFrames.emplace(path, SeenFrame{refusal, map.hasAlpha});
    return refusal;
}

// The first frame of an animated map, with the map's shift at time 0, see-through where any of
// its frames has alpha; refused as the viewer refuses it, with the same lines.
ColourMap embedAnimatedMap(const char* path, EmbeddedImages& images, Report& report) {
    AnimatedTexture texture;
    if (const char* problem = readAnimatedTexture(path, texture)) {
        addRefusal(report, problem, path);
        return ColourMap{};
    }
    const std::string& firstPath = texture.frames[0].path;
    ColourMap first;
    if (const char* refusal = embedFirstFrame(images, firstPath, first)) {
        addProblem(report, kFirstFrameNotRead, firstPath.c_str(), refusal, path);
        return ColourMap{};
    }
    bool hasAlpha = first.hasAlpha;
    for (size_t f = 1; f < texture.frames.size(); ++f)
        hasAlpha = seeLaterFrame(images, texture.frames[f].path, report).hasAlpha || hasAlpha;
    AnimatedStep start = animatedStepAt(texture, 0);
    images.animatedShifts.push_back({start.shift[0], start.shift[1]});
    ColourMap map = imageMap(first.gltfImage, hasAlpha);
    map.animatedMap = unsigned(images.animatedShifts.size());
    return map;
}

} // namespace

// A map named again by another material is the same image; a refused one is read again, and said
// again, as the viewer says it for each material.
ColourMap embedColourMap(const ColourMapSource& source, EmbeddedImages& images, Report& report) {
    const char* path = source.path;
    if (namesAnimatedTexture(path)) return embedAnimatedMap(path, images, report);
    ColourMap map;
    if (const char* refusal = embedImage(path, images, map)) addRefusal(report, refusal, path);
    return map;
}
