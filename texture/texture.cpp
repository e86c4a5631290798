// Texture creation: a colour-map file becomes a GL texture object, mipmapped unless asked
// otherwise.
#include "texture.h"

#include "tga.h"

#include <GL/glu.h>
#include <GL/glx.h>
#include <cstdio>
#include <cstring>

bool compressionAvailable = true;

namespace {

GLenum glFormat(PixelFormat format) {
    switch (format) {
    case PixelFormat::rgb:
        return GL_RGB;
    case PixelFormat::rgba:
        return GL_RGBA;
    case PixelFormat::luminance:
        return GL_LUMINANCE;
    case PixelFormat::alpha:
        return GL_ALPHA;
    default:
        return 0;
    }
}

// Rows are packed in the file: the GL's default unpack alignment of 4 would read past the buffer.
void uploadCheckerImage(const TgaImage& image) {
    if (!image.pixels) return;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_LUMINANCE4, image.width, image.height, 0, GL_LUMINANCE,
                 GL_UNSIGNED_BYTE, image.pixels);
}

bool contextOffersCompression() {
    int major = 0, minor = 0;
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    if (version && sscanf(version, "%d.%d", &major, &minor) == 2 &&
        (major > 1 || (major == 1 && minor >= 3)))
        return true;
    const char* extensions = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    constexpr char kExtension[] = "GL_ARB_texture_compression";
    for (const char* at = extensions; at && (at = strstr(at, kExtension));
         at += sizeof kExtension - 1) {
        char after = at[sizeof kExtension - 1];
        if ((at == extensions || at[-1] == ' ') && (after == ' ' || after == '\0')) return true;
    }
    return false;
}

// GLX answers a non-null address for any name at all, so an entry point counts as present only
// when the context also offers the GL version or extension that brings it.
bool glEntryPointExists(const char* name) {
    return glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)) != nullptr &&
           contextOffersCompression();
}

GLenum fourBitFormat(GLenum format) {
    switch (format) {
    case GL_ALPHA:
        return GL_ALPHA4;
    case GL_RGB:
        return GL_RGB4;
    case GL_RGBA:
        return GL_RGBA4;
    case GL_LUMINANCE:
        return GL_LUMINANCE4;
    default:
        return format;
    }
}

GLenum compressedFormat(GLenum format) {
    switch (format) {
    case GL_ALPHA:
        return GL_COMPRESSED_ALPHA_ARB;
    case GL_RGB:
        return GL_COMPRESSED_RGB_ARB;
    case GL_RGBA:
        return GL_COMPRESSED_RGBA_ARB;
    case GL_LUMINANCE:
        return GL_COMPRESSED_LUMINANCE_ARB;
    default:
        return format;
    }
}

// The texture is made before the image is decoded, as the GL's state has always been set in that
// order; a refused image's checkerboard is uploaded in its place.
template <typename Decode>
GLuint uploadDecoded(unsigned flags, ImageRefusal& refusal, Decode decode,
                     const ShapeImage& shape = nullptr) {
    queryCompressionSupport();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    TgaImage image{};
    if (decode(image)) {
        if (shape) shape(image);
        uploadTexture(image, flags);
    } else
        uploadCheckerImage(image);
    refusal = refusalOf(image);
    releaseImage(image);
    return name;
}

} // namespace

void queryCompressionSupport() {
    bool upload = glEntryPointExists("glCompressedTexImage2DARB");
    bool readBack = glEntryPointExists("glGetCompressedTexImageARB");
    if (!upload || !readBack) compressionAvailable = false;
}

// A refused file's checkerboard lands in this material's own new texture, uploaded as the
// fallback it is rather than as the image asked for.
GLuint loadTexture(const char* path, unsigned flags, Report& report) {
    ImageRefusal refusal;
    GLuint name = loadTexture(path, flags, refusal);
    if (refusal.message) addRefusal(report, refusal, path);
    return name;
}

GLuint loadTexture(const char* path, unsigned flags, ImageRefusal& refusal) {
    return loadTexture(readImageFile(path), flags, refusal);
}

GLuint loadTexture(const ImageFile& file, unsigned flags, ImageRefusal& refusal) {
    return uploadDecoded(flags, refusal,
                         [&](TgaImage& image) { return decodeImage(file, image, flags); });
}

GLuint loadTexture(const unsigned char* bytes, size_t size, unsigned flags, ImageRefusal& refusal) {
    return uploadDecoded(flags, refusal,
                         [&](TgaImage& image) { return decodeImage(bytes, size, image, flags); });
}

GLuint loadTexture(const ImageFile& file, unsigned flags, ImageRefusal& refusal,
                   const ShapeImage& shape) {
    return uploadDecoded(
        flags, refusal, [&](TgaImage& image) { return decodeImage(file, image, flags); }, shape);
}

GLuint loadTexture(const unsigned char* bytes, size_t size, unsigned flags, ImageRefusal& refusal,
                   const ShapeImage& shape) {
    return uploadDecoded(
        flags, refusal, [&](TgaImage& image) { return decodeImage(bytes, size, image, flags); },
        shape);
}

GLuint makeCheckerTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    TgaImage image{};
    makeCheckerImage(image);
    uploadCheckerImage(image);
    releaseImage(image);
    return name;
}

void uploadTexture(const TgaImage& image, unsigned flags) {
    GLenum format = glFormat(image.format);
    if (format == 0 || !image.pixels) return;
    GLenum internal = format;
    if (flags & TEX_4BIT) internal = fourBitFormat(format);
    if ((flags & TEX_COMPRESSED) && compressionAvailable) internal = compressedFormat(format);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (flags & TEX_NO_MIPMAPS)
        glTexImage2D(GL_TEXTURE_2D, 0, GLint(internal), image.width, image.height, 0, format,
                     GL_UNSIGNED_BYTE, image.pixels);
    else
        gluBuild2DMipmaps(GL_TEXTURE_2D, GLint(internal), image.width, image.height, format,
                          GL_UNSIGNED_BYTE, image.pixels);
}

void setTextureParams(GLint minFilter, GLint magFilter, GLenum envMode) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minFilter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magFilter);
    glTexEnvf(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GLfloat(envMode));
}
