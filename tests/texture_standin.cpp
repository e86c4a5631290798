// Texture creation replaced for parser tests: each call hands out the next name and is recorded.
#include "texture_standin.h"

#include "../texture/texture.h"

std::vector<TextureCall> textureCalls;

GLuint loadTexture(const char* path, unsigned flags) {
    textureCalls.push_back({path, flags});
    return GLuint(100 + textureCalls.size());
}

void setTextureParams(GLint, GLint, GLenum) {}

bool boundTextureHasAlpha() {
    return false;
}
