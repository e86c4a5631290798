// The moving meshes drawn from vertex arrays of their posed vertices and turned normals, in the
// same material and colour-map state as the list draws its meshes.
#include "draw.h"

bool holdsSeeThrough(const DrawnModel& drawn) {
    for (const MeshLook& look : drawn.movingLooks)
        if (look.seeThrough) return true;
    return false;
}

// A mesh of transparency 0 would change no pixel, so it is not drawn at all. A layer draws the
// same arrays again.
void drawAnimation(const DrawnModel& drawn, bool seeThrough) {
    const Animation& animation = drawn.animation;
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_NORMAL_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    for (unsigned i = 0; i < animation.meshCount; ++i) {
        const SkinnedMesh& mesh = animation.meshes[i];
        const MeshLook& look = drawn.movingLooks[i];
        if (look.seeThrough != seeThrough || look.colour[3] <= 0) continue;
        glPushAttrib(lookAttributes(look));
        applyLook(look);
        glVertexPointer(3, GL_FLOAT, 0, mesh.vertices);
        glNormalPointer(GL_FLOAT, 0, mesh.normals);
        glTexCoordPointer(2, GL_FLOAT, 0, mesh.texCoords);
        glDrawElements(GL_TRIANGLES, GLsizei(mesh.indexCount), GL_UNSIGNED_INT, mesh.indices);
        glPopAttrib();
        endLook(look);
        if (!beginLayer(look)) continue;
        glDrawElements(GL_TRIANGLES, GLsizei(mesh.indexCount), GL_UNSIGNED_INT, mesh.indices);
        endLayer();
    }
    glPopClientAttrib();
}
