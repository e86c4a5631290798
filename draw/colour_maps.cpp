// A material's colour map made a GL texture while the model is read, so that the image reader's
// lines stand among the reader's own.
#include "draw.h"

#include "../texture/texture.h"

ColourMap loadColourMapTexture(const ColourMapSource& source, AnimatedMaps* animated,
                               Report& report) {
    const char* path = source.path;
    if (animated && namesAnimatedTexture(path)) return loadAnimatedMap(path, *animated, report);
    GLuint texture = loadTexture(path, 1, report);
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    ColourMap map;
    map.glTexture = texture;
    map.hasAlpha = boundTextureHasAlpha();
    return map;
}
