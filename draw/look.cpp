// How each mesh is drawn: its material's colour map, colour, transparency and emission, and for a
// model read with its materials' look its highlight and sphere-mapped maps.
// glBlendFuncSeparate is GL 1.4, declared with the extensions.
#define GL_GLEXT_PROTOTYPES
#include "draw.h"

#include <algorithm>
#include <cstdio>

namespace {

// The GL takes a specular exponent up to 128.
constexpr float kMostShininess = 128;

// A shininess of 0, or one that is not a number, gives no highlight: fixed-function lighting
// would paint every lit face in its specular colour.
void takeHighlight(const Material& m, MeshLook& look) {
    if (!(m.shininess > 0)) return;
    for (int c = 0; c < 3; ++c)
        look.specular[c] = m.specular[c];
    look.shininess = std::min(m.shininess, kMostShininess);
}

void takeMaterialLook(const Material& m, MeshLook& look) {
    takeHighlight(m, look);
    look.sphereMap = m.glTexture != 0 && namesSphereMap(m.textureName);
    look.layer = m.layerTexture;
    look.sphereLayer = namesSphereMap(m.alphaMapName);
}

} // namespace

// A mesh without a material is drawn untextured in opaque white, without a highlight.
MeshLook meshLook(const Model& model, unsigned meshIndex, Report& report) {
    const Material* m = meshMaterial(model, meshIndex, report);
    if (!m) return MeshLook{0, {1, 1, 1, 1}, {0, 0, 0, 1}, false};
    MeshLook look{m->glTexture,
                  {m->diffuse[0], m->diffuse[1], m->diffuse[2], m->transparency},
                  {m->emissive[0], m->emissive[1], m->emissive[2], 1.0f},
                  isSeeThrough(*m),
                  m->animatedMap};
    if (model.materialLook) takeMaterialLook(*m, look);
    return look;
}

// Sphere mapping changes what the current attributes alone would not keep.
GLbitfield lookAttributes(const MeshLook& look) {
    return GL_CURRENT_BIT | (look.sphereMap ? GL_ENABLE_BIT | GL_TEXTURE_BIT : 0);
}

// The colour's alpha reaches the lit colour through the colour material, as the diffuse alpha. An
// animated map's list binds its frame and loads the texture matrix with its shift. The highlight
// is set for every mesh, none (the GL's own black) where it has none, as what a mesh before it set
// stays; light 0 keeps the GL's own specular.
void applyLook(const MeshLook& look) {
    if (look.mapList != 0)
        glCallList(look.mapList);
    else
        glBindTexture(GL_TEXTURE_2D, look.texture);
    glColor4fv(look.colour);
    glMaterialfv(GL_FRONT, GL_EMISSION, look.emission);
    glMaterialfv(GL_FRONT, GL_SPECULAR, look.specular);
    glMaterialf(GL_FRONT, GL_SHININESS, look.shininess);
    if (look.sphereMap) sphereMapCoordinates();
}

// The texture matrix is not part of the current attributes, so the shift is taken off by hand,
// and the meshes after this one draw their coordinates as the file gives them.
void endLook(const MeshLook& look) {
    if (look.mapList == 0) return;
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

// Blended over what is drawn, the picture's alpha becoming the coverage; depth is tested but not
// written, so see-through meshes hide nothing behind them, in whatever order they come.
void beginSeeThrough() {
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
}

void endSeeThrough() {
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}
