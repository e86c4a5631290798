// GL texture objects made from colour-map files: the one place an image meets the GL.
#pragma once

#include <GL/gl.h>

// Cleared when the GL lacks the compressed-texture entry points; never set again.
extern bool compressionAvailable;
void queryCompressionSupport();

// The file read and uploaded to a new texture, which stays bound; a refused file's checkerboard is
// uploaded in its place.
GLuint loadTexture(const char* path, unsigned flags);
struct TgaImage;
void uploadTexture(const TgaImage& image, unsigned flags);
void setTextureParams(GLint minFilter, GLint magFilter, GLenum envMode);
// Whether the texture bound to GL_TEXTURE_2D keeps an alpha channel.
bool boundTextureHasAlpha();
