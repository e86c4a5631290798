// A material's colour map made into a GL texture, found beside the model file.
#include "model.h"

#include "../texture/texture.h"

#include <cctype>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// A relative name is found beside the model file, as its author kept them.
std::string besideModel(const char* modelPath, const char* name) {
    const char* slash = strrchr(modelPath, '/');
    return name[0] == '/' || !slash ? name : std::string(modelPath, slash + 1) + name;
}

void loadColourMap(const std::string& path, Material& material, bool named) {
    material.textureId = loadTexture(path.c_str(), 1);
    setTextureParams(GL_LINEAR, GL_LINEAR, GL_MODULATE);
    if (named) material.mapHasAlpha = boundTextureHasAlpha();
}

// A backslash separates folders here, as the texture module takes it.
bool isRegularFile(std::string path) {
    for (char& c : path)
        if (c == '\\') c = '/';
    struct stat status;
    return stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

// What follows the last '/' or '\', and a drive letter's colon ("C:hull.bmp").
const char* fileNameOf(const char* name) {
    for (const char* c = name; *c; ++c)
        if (*c == '/' || *c == '\\') name = c + 1;
    if (isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':') name += 2;
    return name;
}

} // namespace

// A material whose colour-map name is empty has no colour map: it is drawn in its colour alone,
// with texture 0 bound. A named model's map with an alpha channel makes its meshes see-through.
void createTexture(const char* modelPath, Material& material, bool named) {
    const char* name = material.textureName;
    if (!name || name[0] == '\0') return;
    loadColourMap(besideModel(modelPath, name), material, named);
}

// The modeller's binary files name a map as it lay on the author's machine: an absolute Windows
// path, "//textures/x.gif", or a name beside the model. Where the name is not a file beside the
// model, its file name alone is taken there, which the texture module matches ignoring case.
void createStoredTexture(const char* modelPath, Material& material) {
    const char* name = material.textureName;
    if (!name || name[0] == '\0') return;
    std::string stored = besideModel(modelPath, name);
    if (!isRegularFile(stored)) stored = besideModel(modelPath, fileNameOf(name));
    loadColourMap(stored, material, true);
}
