// A mesh's layer: its second map drawn over it a second time, its texels added unlit to what the
// first drawing left, as note skins add their shine.
// glBlendFuncSeparate is GL 1.4, declared with the extensions.
#define GL_GLEXT_PROTOTYPES
#include "draw.h"

namespace {

constexpr GLbitfield kLayerAttributes =
    GL_CURRENT_BIT | GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_TEXTURE_BIT;

} // namespace

// Only the very fragments the first drawing left pass (equal depths, none written), so the
// layer lies on the mesh as it shows. The texture replaces the colour, unlit; black without
// texturing (the window's maps turned off), so that it adds nothing then. Light is added, and
// coverage is not: the picture's alpha stays the mesh's, so a layer never makes the background
// opaque. A mesh of transparency 0 has no layer either.
bool beginLayer(const MeshLook& look) {
    if (look.layer == 0 || look.colour[3] <= 0) return false;
    glPushAttrib(kLayerAttributes);
    glBindTexture(GL_TEXTURE_2D, look.layer);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_REPLACE);
    if (look.sphereLayer) sphereMapCoordinates();
    glDisable(GL_LIGHTING);
    glColor4f(0, 0, 0, 0);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    glDepthFunc(GL_EQUAL);
    glDepthMask(GL_FALSE);
    return true;
}

void endLayer() {
    glPopAttrib();
}
