// Animated colour maps in the GL: an .ini's frames made textures, each image once for the whole
// model, and the list that shows the frame and shift of a time.
//
// A display list keeps the texture binding it was compiled with, and the meshes' lists are
// compiled once. So each animated map has a list of its own, which the meshes' lists (and the
// moving meshes) call by its name in place of a binding: recompiling that short list for the time
// drawn changes what every mesh of the map shows, while the meshes stay in their lists, drawn in
// file order as before.
#include "draw.h"

#include "../texture/texture.h"
#include "../texture/tga.h"

namespace {

// A frame is see-through where its pixels are less than opaque. A refused frame's checkerboard is
// its texture; its line is said once, as the model's other
// maps say theirs, but for the first frame, which the .ini's own line speaks for.
const FrameTexture& frameTexture(AnimatedMaps& animated, const std::string& path, bool first,
                                 Report& report) {
    auto found = animated.frames.find(path);
    if (found != animated.frames.end()) return found->second;
    ImageRefusal refusal;
    bool seeThrough = false;
    GLuint texture =
        loadTexture(readImageFile(path.c_str()), TEX_COLOUR_MAP, refusal,
                    [&seeThrough](TgaImage& image) { seeThrough = holdsTransparency(image); });
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    if (refusal.message && !first) addRefusal(report, refusal, path.c_str());
    FrameTexture made{texture, seeThrough, refusal};
    return animated.frames.emplace(path, made).first->second;
}

// The map falls back to the checkerboard, a texture of its own as a refused image's is.
ColourMap checkerboardMap() {
    GLuint texture = makeCheckerTexture();
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    ColourMap map;
    map.glTexture = texture;
    return map;
}

void compileMapList(const AnimatedMap& map, double seconds) {
    AnimatedStep step = animatedStepAt(map.texture, seconds);
    glNewList(map.list, GL_COMPILE);
    glBindTexture(GL_TEXTURE_2D, map.frameTextures[step.frame]);
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glTranslatef(step.shift[0], step.shift[1], 0);
    glMatrixMode(GL_MODELVIEW);
    glEndList();
}

} // namespace

// The map is see-through where any of its frames is; its texture is its first frame's, and its
// list shows the start of its animation until a time is set.
ColourMap loadAnimatedMap(const char* path, AnimatedMaps& animated, Report& report) {
    AnimatedMap map;
    if (const char* problem = readAnimatedTexture(path, map.texture)) {
        addRefusal(report, problem, path);
        return checkerboardMap();
    }
    const std::string& firstPath = map.texture.frames[0].path;
    const FrameTexture& first = frameTexture(animated, firstPath, true, report);
    if (first.refusal.message) {
        addProblem(report, kFirstFrameNotRead, firstPath.c_str(), first.refusal.message, path);
        return checkerboardMap();
    }
    bool hasAlpha = false;
    for (const AnimatedFrame& frame : map.texture.frames) {
        const FrameTexture& made = frameTexture(animated, frame.path, false, report);
        map.frameTextures.push_back(made.texture);
        hasAlpha = hasAlpha || made.hasAlpha;
    }
    map.list = glGenLists(1);
    compileMapList(map, 0);
    animated.maps.push_back(map);
    ColourMap made;
    made.glTexture = map.frameTextures[0];
    made.hasAlpha = hasAlpha;
    made.animatedMap = map.list;
    return made;
}

void showMapsAt(const AnimatedMaps& animated, double seconds) {
    for (const AnimatedMap& map : animated.maps)
        compileMapList(map, seconds);
}

void releaseAnimatedMaps(AnimatedMaps& animated) {
    for (const AnimatedMap& map : animated.maps)
        glDeleteLists(map.list, 1);
    for (const auto& [path, frame] : animated.frames)
        glDeleteTextures(1, &frame.texture);
    animated = AnimatedMaps{};
}
