// The colour maps of a model written as glTF: each read as the viewer reads it, then kept as the
// file's own bytes (PNG, JPEG) or as a PNG of the decoded rows (TGA, BMP, GIF).
#include "gltf_steps.h"

#include "../texture/animated_texture.h"
#include "../texture/tga.h"

#include <cstring>

namespace {

constexpr char kPng[] = "image/png", kJpeg[] = "image/jpeg";

// The decoded image kept for encodeImages, released with the last of its holders.
std::shared_ptr<TgaImage> waitingRows(TgaImage& image) {
    auto rows = std::shared_ptr<TgaImage>(new TgaImage(image), [](TgaImage* held) {
        releaseImage(*held);
        delete held;
    });
    image = TgaImage{};
    return rows;
}

// A JPEG goes in as it stands, a PNG with its pixels' chunks as they stand: the bytes the decoder
// has just read.
bool takeFileBytes(const unsigned char* bytes, size_t size, EmbeddedImage& embedded) {
    ImageKind kind = imageKindOf(bytes, size);
    if (kind == ImageKind::jpeg) {
        embedded.mimeType = kJpeg;
        embedded.bytes.assign(bytes, bytes + size);
        return true;
    }
    if (kind != ImageKind::png) return false;
    embedded.mimeType = kPng;
    return keepPlainPngChunks(bytes, size, embedded.bytes);
}

// The image counted from 1, so that 0 stays "none".
ColourMap imageMap(unsigned imageNumber, bool hasAlpha) {
    ColourMap map;
    map.gltfImage = imageNumber;
    map.hasAlpha = hasAlpha;
    return map;
}

int findImage(const EmbeddedImages& images, const char* path, const char* alphaPath = nullptr) {
    for (size_t i = 0; i < images.images.size(); ++i)
        if (images.images[i].path == path &&
            images.images[i].alphaPath == (alphaPath ? alphaPath : ""))
            return int(i);
    return -1;
}

// The alpha map's grey taken into the decoded image, what it met kept with the image; whether
// it was taken.
bool bakeAlphaMap(const char* alphaPath, TgaImage& image, EmbeddedImages& images,
                  EmbeddedImage& embedded) {
    if (!alphaPath) return false;
    embedded.alphaPath = alphaPath;
    Report met;
    bool baked =
        takeAlphaMapFile(image, readImageFileOnce(images.alphaMapFiles, alphaPath), alphaPath, met);
    embedded.alphaLines = met.lines;
    return baked;
}

void sayAlphaLines(const EmbeddedImage& embedded, Report& report) {
    report.lines.insert(report.lines.end(), embedded.alphaLines.begin(), embedded.alphaLines.end());
}

// The image just decoded from these bytes kept among the images, and released; null, or why it
// cannot be (a message that lives as long as the program). An image with an alpha map baked in
// is no longer the file's own.
const char* keepDecoded(const char* path, const char* alphaPath, bool read, TgaImage& image,
                        const unsigned char* bytes, size_t size, EmbeddedImages& images,
                        Report& report) {
    if (!read) {
        const char* refusal = image.refusal ? image.refusal : kUnsupportedImageData;
        releaseImage(image);
        return refusal;
    }
    EmbeddedImage embedded;
    embedded.path = path;
    bool baked = bakeAlphaMap(alphaPath, image, images, embedded);
    sayAlphaLines(embedded, report);
    embedded.hasAlpha = holdsTransparency(image);
    if (baked || !takeFileBytes(bytes, size, embedded)) {
        embedded.mimeType = kPng;
        embedded.rows = waitingRows(image);
    }
    releaseImage(image);
    images.images.push_back(std::move(embedded));
    return nullptr;
}

// A file is read once, and a refused one keeps its refusal for the next material that names it.
const char* keepImageFile(const ColourMapSource& source, EmbeddedImages& images, Report& report) {
    const char* path = source.path;
    auto refused = images.refusedFiles.find(path);
    if (refused != images.refusedFiles.end()) return refused->second;
    ImageFile file = readImageFile(path);
    TgaImage image{};
    bool read = decodeImage(file, image, TEX_COLOUR_MAP);
    const char* refusal = keepDecoded(path, source.alphaPath, read, image, file.bytes.data(),
                                      file.bytes.size(), images, report);
    if (refusal) images.refusedFiles.emplace(path, refusal);
    return refusal;
}

const char* keepHeldImage(const ColourMapSource& source, EmbeddedImages& images, Report& report) {
    TgaImage image{};
    bool read = decodeImage(source.bytes, source.size, image, TEX_COLOUR_MAP);
    return keepDecoded(source.path, source.alphaPath, read, image, source.bytes, source.size,
                       images, report);
}

// The image among the images, once; null, or why it cannot be read.
const char* embedImage(const ColourMapSource& source, EmbeddedImages& images, ColourMap& map,
                       Report& report) {
    map = ColourMap{};
    int found = findImage(images, source.path, source.alphaPath);
    const char* refusal = nullptr;
    if (found >= 0) sayAlphaLines(images.images[size_t(found)], report);
    if (found < 0) {
        refusal = source.bytes ? keepHeldImage(source, images, report)
                               : keepImageFile(source, images, report);
        found = int(images.images.size()) - 1;
    }
    if (!refusal) map = imageMap(unsigned(found + 1), images.images[size_t(found)].hasAlpha);
    return refusal;
}

// A frame's file already embedded or refused is not read again.
SeenFrame seeFrame(const EmbeddedImages& images, const std::string& path) {
    int found = findImage(images, path.c_str());
    if (found >= 0) return SeenFrame{nullptr, images.images[size_t(found)].hasAlpha};
    auto refused = images.refusedFiles.find(path);
    if (refused != images.refusedFiles.end()) return SeenFrame{refused->second, false};
    TgaImage image{};
    SeenFrame seen{nullptr, false};
    if (readTga(path.c_str(), image, TEX_COLOUR_MAP))
        seen.hasAlpha = holdsTransparency(image);
    else
        seen.refusal = image.refusal ? image.refusal : kUnsupportedImageData;
    releaseImage(image);
    return seen;
}

// A later frame of an animated map is read only for its alpha and its line, which is said once
// for the model, as the viewer says it.
const SeenFrame& seeLaterFrame(EmbeddedImages& images, const std::string& path, Report& report) {
    auto found = images.animatedFrames.find(path);
    if (found != images.animatedFrames.end()) return found->second;
    SeenFrame seen = seeFrame(images, path);
    if (seen.refusal) addRefusal(report, seen.refusal, path.c_str());
    return images.animatedFrames.emplace(path, seen).first->second;
}

// The first frame goes into the file; the .ini's own line speaks for it when it cannot, with why,
// as the viewer's does (a frame looked at before keeps what it was found to be).
const char* embedFirstFrame(EmbeddedImages& images, const std::string& path, ColourMap& map,
                            Report& report) {
    auto found = images.animatedFrames.find(path);
    if (found != images.animatedFrames.end() && found->second.refusal) return found->second.refusal;
    const char* refusal = embedImage(ColourMapSource{path.c_str()}, images, map, report);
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
    if (const char* refusal = embedFirstFrame(images, firstPath, first, report)) {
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

// A map named again by another material is the same image; a refused one is said again, as the
// viewer says it for each material (the read of a model handed over says it once). A map held
// inside the model file is embedded from its bytes there, whatever its name says.
ColourMap embedColourMap(const ColourMapSource& source, EmbeddedImages& images, Report& report) {
    const char* path = source.path;
    if (source.layer) return ColourMap{};
    if (!source.bytes && namesAnimatedTexture(path)) return embedAnimatedMap(path, images, report);
    ColourMap map;
    if (const char* refusal = embedImage(source, images, map, report))
        addRefusal(report, refusal, path);
    return map;
}
