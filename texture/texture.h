// GL texture objects made from colour-map files: the one place an image meets the GL.
#pragma once

#include "../report/report.h"

#include <GL/gl.h>
#include <cstddef>
#include <functional>

// Cleared when the GL lacks the compressed-texture entry points; never set again. Process-wide,
// as it tells what the GL library the process runs on offers, whichever context is current: the
// probe before every load only ever takes it away.
extern bool compressionAvailable;
void queryCompressionSupport();

// The file read and uploaded to a new texture, which stays bound; a refused file's checkerboard is
// uploaded in its place, and the refusal's line goes into the report.
GLuint loadTexture(const char* path, unsigned flags, Report& report);
// The same, the refusal (no message for a file read) left to the caller to say or not.
struct ImageRefusal;
GLuint loadTexture(const char* path, unsigned flags, ImageRefusal& refusal);
// The same from a file already read, and from bytes in memory (a map held inside a model file).
struct ImageFile;
GLuint loadTexture(const ImageFile& file, unsigned flags, ImageRefusal& refusal);
GLuint loadTexture(const unsigned char* bytes, size_t size, unsigned flags, ImageRefusal& refusal);
// The same, the image read handed to `shape` before it is uploaded (it may take another image's
// alpha, and look at what it holds); a refused image's checkerboard is not.
struct TgaImage;
using ShapeImage = std::function<void(TgaImage& image)>;
GLuint loadTexture(const ImageFile& file, unsigned flags, ImageRefusal& refusal,
                   const ShapeImage& shape);
GLuint loadTexture(const unsigned char* bytes, size_t size, unsigned flags, ImageRefusal& refusal,
                   const ShapeImage& shape);
// A new texture of the checkerboard alone, bound.
GLuint makeCheckerTexture();
void uploadTexture(const TgaImage& image, unsigned flags);
void setTextureParams(GLint minFilter, GLint magFilter, GLenum envMode);
