// Colour-map images in memory: the reader (TGA, and stb_image's formats), its option flags and the
// checkerboard that replaces a refused file. Decoding knows no GL: an image is bytes and a layout,
// and texture creation hands it to the GL.
#pragma once

#include "../report/report.h"
#include "image_intake.h"

#include <cstdint>

struct ByteCursor;

// A colour map as the product makes it: full colour, mipmapped, as the GL keeps it; none of the
// flags below.
constexpr unsigned TEX_COLOUR_MAP = 0;
constexpr unsigned TEX_ALPHA = 0x100;
constexpr unsigned TEX_LUMINANCE = 0x1000;
constexpr unsigned TEX_NO_MIPMAPS = 0x10000;
constexpr unsigned TEX_4BIT = 0x100000;
constexpr unsigned TEX_COMPRESSED = 0x1000000;

// How an image's pixels are laid out: three bytes red, green, blue; four with alpha; or one byte
// of luminance or of alpha. `none` for an image of a type no format was chosen for.
enum class PixelFormat { none, rgb, rgba, luminance, alpha };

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
    PixelFormat format;
};

// Pixels in GL channel order, rows in file order; owned, released by releaseImage. After a refusal
// they are the checkerboard's: 128 x 128 luminance, and `refusal` holds why (a message that lives
// as long as the program), null for an image read. A file refused for its size keeps the width
// and height its header claims, which its line says; they are 0 otherwise.
struct TgaImage : TgaDescription {
    unsigned char* pixels;
    const char* refusal;
    int64_t claimedWidth;
    int64_t claimedHeight;
};

// The colour map at path read once and decoded; 1 when read, 0 when refused.
int readTga(const char* path, TgaImage& image, unsigned flags);
// The same from a file already read, and from bytes in memory (a map held inside a model file).
int decodeImage(const ImageFile& file, TgaImage& image, unsigned flags);
int decodeImage(const unsigned char* bytes, size_t size, TgaImage& image, unsigned flags);
// Whether the colour map would be found, as readTga looks for it, without reading it; when it
// would not, the report says so as loadTexture's does.
bool colourMapFound(const char* path, Report& report);
// A refused image's line: "MESSAGE - PATH".
void addRefusal(Report& report, const char* message, const char* path);
// Why bytes no decoder takes are refused, by the reader and by what embeds an image's file alike.
constexpr char kUnsupportedImageData[] = "Unsupported image data";
// Why an image was refused, with the size it claims when that was the reason (0 otherwise); no
// message for an image read.
struct ImageRefusal {
    const char* message = nullptr;
    int64_t claimedWidth = 0;
    int64_t claimedHeight = 0;
};
ImageRefusal refusalOf(const TgaImage& image);
// The refusal's line: "MESSAGE - PATH", and " (W x H)" after it for a size refused.
void addRefusal(Report& report, const ImageRefusal& refusal, const char* path);
// Whether any pixel of the image is less than opaque: never for an image without alpha, nor for
// one whose alpha is 255 everywhere.
bool holdsTransparency(const TgaImage& image);
bool sameSize(const TgaImage& a, const TgaImage& b);
// The colour map's alpha made the alpha map's grey (the mean of its red, green and blue), pixel
// for pixel, the colour map made RGBA where it had no alpha; false, the colour map left as it
// was, where either has no pixels or their sizes differ.
bool takeAlphaMap(TgaImage& colour, const TgaImage& alphaMap);
// The same from the alpha map's file, read; why it is not taken (its refusal, a size that is not
// the colour map's) goes into the report, as one line.
bool takeAlphaMapFile(TgaImage& colour, const ImageFile& file, const char* path, Report& report);
void readTgaHeader(ByteCursor& file, TgaImage& image);
bool readTgaPixels(TgaImage& image, ByteCursor& file);
void decodeTgaRle(TgaImage& image, ByteCursor& file);
bool decodeTgaPacket(int32_t& outOffset, TgaImage& image, ByteCursor& file);
void storeTgaPixel(TgaImage& image, const unsigned char* pixel, int32_t& outOffset);
void releaseImage(TgaImage& image);
void reportTgaError(const char* message, TgaImage& image);
void makeCheckerImage(TgaImage& image);
unsigned char* allocZeroed(TgaDescription description);
