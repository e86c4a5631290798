// Sphere mapping: a map drawn as a reflection, its texture coordinates generated from the normals
// as they face the eye, as the engines that load the modeller's files draw a map named "sphere".
#include "draw.h"

// Moving meshes are drawn through the same state, so their coordinates follow their posed normals.
void sphereMapCoordinates() {
    glTexGeni(GL_S, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glTexGeni(GL_T, GL_TEXTURE_GEN_MODE, GL_SPHERE_MAP);
    glEnable(GL_TEXTURE_GEN_S);
    glEnable(GL_TEXTURE_GEN_T);
}
