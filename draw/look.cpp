// How each mesh is drawn: its material's colour map, colour, transparency and emission.
// glBlendFuncSeparate is GL 1.4, declared with the extensions.
#define GL_GLEXT_PROTOTYPES
#include "draw.h"

#include <cstdio>

// A mesh without a material is drawn untextured in opaque white.
MeshLook meshLook(const Model& model, unsigned meshIndex, Report& report) {
    if (const Material* m = meshMaterial(model, meshIndex, report))
        return MeshLook{m->glTexture,
                        {m->diffuse[0], m->diffuse[1], m->diffuse[2], m->transparency},
                        {m->emissive[0], m->emissive[1], m->emissive[2], 1.0f},
                        isSeeThrough(*m),
                        m->animatedMap};
    return MeshLook{0, {1, 1, 1, 1}, {0, 0, 0, 1}, false};
}

// The colour's alpha reaches the lit colour through the colour material, as the diffuse alpha. An
// animated map's list binds its frame and loads the texture matrix with its shift.
void applyLook(const MeshLook& look) {
    if (look.mapList != 0)
        glCallList(look.mapList);
    else
        glBindTexture(GL_TEXTURE_2D, look.texture);
    glColor4fv(look.colour);
    glMaterialfv(GL_FRONT, GL_EMISSION, look.emission);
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
