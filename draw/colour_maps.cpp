// A material's colour map made a GL texture while the model is read, so that the image reader's
// lines stand among the reader's own; with its alpha map's grey as its alpha, and a second map
// drawn as a layer made a texture of its own.
#include "draw.h"

#include "../texture/texture.h"
#include "../texture/tga.h"

#include <memory>
#include <string>

namespace {

// Whether the map is see-through is told from its pixels as uploaded: an alpha channel that is
// 255 everywhere leaves its mesh opaque.
GLuint textureOf(const ColourMapSource& source, ReadImageFiles& files, bool& seeThrough,
                 Report& report) {
    ImageRefusal refusal;
    seeThrough = false;
    ShapeImage shape = [&](TgaImage& image) {
        if (source.alphaPath)
            takeAlphaMapFile(image, readImageFileOnce(files, source.alphaPath), source.alphaPath,
                             report);
        seeThrough = holdsTransparency(image);
    };
    GLuint texture =
        source.bytes
            ? loadTexture(source.bytes, source.size, TEX_COLOUR_MAP, refusal, shape)
            : loadTexture(readImageFileOnce(files, source.path), TEX_COLOUR_MAP, refusal, shape);
    if (refusal.message) addRefusal(report, refusal, source.path);
    return texture;
}

// A layer that cannot be read is said, and left out rather than drawn as a checkerboard.
ColourMap loadLayerTexture(const ColourMapSource& source, ReadImageFiles& files, Report& report) {
    ImageRefusal refusal;
    GLuint texture = loadTexture(readImageFileOnce(files, source.path), TEX_COLOUR_MAP, refusal);
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    ColourMap map;
    if (refusal.message) {
        addRefusal(report, refusal, source.path);
        glDeleteTextures(1, &texture);
        return map;
    }
    map.glTexture = texture;
    return map;
}

// A map held inside the model file is decoded from its bytes there, whatever its name says.
ColourMap loadColourMapTexture(const ColourMapSource& source, AnimatedMaps* animated,
                               ReadImageFiles& files, Report& report) {
    if (source.layer) return loadLayerTexture(source, files, report);
    if (animated && !source.bytes && namesAnimatedTexture(source.path))
        return loadAnimatedMap(source.path, *animated, report);
    ColourMap map;
    map.glTexture = textureOf(source, files, map.hasAlpha, report);
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    return map;
}

} // namespace

// The files read live as long as the loader does: the one read of one model. A map several
// materials name is read from disk once, and each material still gets its texture, and its line
// when refused (which the read of a model handed over says once).
ColourMapLoader colourMapTextures(AnimatedMaps* animated) {
    auto files = std::make_shared<ReadImageFiles>();
    return [animated, files](const ColourMapSource& source, Report& report) {
        return loadColourMapTexture(source, animated, *files, report);
    };
}
