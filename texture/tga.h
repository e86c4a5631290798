// TGA images in memory: the reader, its option flags and the checkerboard that replaces a refused
// file.
#pragma once

#include <GL/gl.h>
#include <cstdint>
#include <cstdio>

constexpr unsigned TEX_ALPHA = 0x100;
constexpr unsigned TEX_LUMINANCE = 0x1000;
constexpr unsigned TEX_NO_MIPMAPS = 0x10000;
constexpr unsigned TEX_4BIT = 0x100000;
constexpr unsigned TEX_COMPRESSED = 0x1000000;

// Cleared when the GL lacks the compressed-texture entry points; never set again.
extern bool compressionAvailable;

// Everything about an image but its pixels: the 18-byte header and what follows from it.
struct TgaDescription {
    uint8_t idLength;
    uint8_t colourMapType;
    uint8_t imageType;
    uint16_t colourMapStart;
    uint16_t colourMapLength;
    uint8_t colourMapDepth;
    uint16_t xOrigin;
    uint16_t yOrigin;
    int16_t width;
    int16_t height;
    uint8_t bitsPerPixel;
    uint8_t descriptor;
    int32_t bytesPerPixel;
    int32_t imageSize;
    GLenum format;
};

// Pixels in GL channel order, rows in file order; owned, released by releaseImage.
struct TgaImage : TgaDescription {
    unsigned char* pixels;
};

int readTga(const char* path, TgaImage& image, unsigned flags);
void readTgaHeader(FILE* file, TgaImage& image);
bool readTgaPixels(TgaImage& image, FILE* file);
void decodeTgaRle(TgaImage& image, FILE* file);
bool decodeTgaPacket(int32_t& outOffset, TgaImage& image, FILE* file);
void storeTgaPixel(TgaImage& image, const unsigned char* pixel, int32_t& outOffset);
void releaseImage(TgaImage& image);
void reportTgaError(const char* message, const char* path, FILE* file, TgaImage& image);
void makeCheckerImage(TgaImage& image);
unsigned char* allocZeroed(TgaDescription description);

// The reader's two calls into the GL, made by texture creation.
void queryCompressionSupport();
void uploadCheckerImage(const TgaImage& image, const unsigned char* luminance);
