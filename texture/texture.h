// GL texture objects made from TGA files.
#pragma once

#include <GL/gl.h>

GLuint loadTexture(const char* path, unsigned flags);
struct TgaImage;
void uploadTexture(const TgaImage& image, unsigned flags);
void setTextureParams(GLint minFilter, GLint magFilter, GLenum envMode);
// Whether the texture bound to GL_TEXTURE_2D keeps an alpha channel.
bool boundTextureHasAlpha();
