// A material's colour map made into a GL texture, found beside the model file.
#include "model.h"

#include "../texture/texture.h"

#include <cstring>
#include <string>

// A material whose colour-map name is empty has no colour map: it is drawn in its colour alone,
// with texture 0 bound. A relative name is found beside the model file, as its author kept them.
// A named model's map with an alpha channel makes its meshes see-through.
void createTexture(const char* modelPath, Material& material, bool named) {
    const char* name = material.textureName;
    if (!name || name[0] == '\0') return;
    const char* slash = strrchr(modelPath, '/');
    std::string path = name[0] == '/' || !slash ? name : std::string(modelPath, slash + 1) + name;
    material.textureId = loadTexture(path.c_str(), 1);
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    if (named) material.mapHasAlpha = boundTextureHasAlpha();
}
