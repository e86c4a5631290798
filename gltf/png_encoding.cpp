// The PNGs of a model's decoded maps, made with libpng on a few threads. Zlib's level 3 and the
// one "sub" filter on every row: against stb_image_write's default effort, 2 to 8 times faster on
// the maps measured (bench/README.md), and every file smaller.
#include "gltf.h"

#include "../texture/tga.h"

#include <algorithm>
#include <atomic>
#include <png.h>
#include <thread>

namespace {

constexpr int kZlibLevel = 3;
constexpr unsigned kMostThreads = 4;

void appendBytes(png_structp png, png_bytep data, png_size_t size) {
    auto* bytes = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(png));
    try {
        bytes->insert(bytes->end(), data, data + size);
    } catch (...) {
        png_error(png, "out of memory");
    }
}

void flushNothing(png_structp) {}

// The rows in the order the viewer's texture holds them, its first row first: the one its texture
// coordinate v = 0 samples, as glTF's first row is. libpng's errors come back through its jump.
bool encodePng(const TgaImage& image, std::vector<unsigned char>& bytes) {
    int channels = image.format == PixelFormat::rgba ? 4 : 3;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &bytes, appendBytes, flushNothing);
    png_set_compression_level(png, kZlibLevel);
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
    png_set_IHDR(png, info, png_uint_32(image.width), png_uint_32(image.height), 8,
                 channels == 4 ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
    png_write_info(png, info);
    size_t stride = size_t(image.width) * size_t(channels);
    for (int y = 0; y < int(image.height); ++y)
        png_write_row(png, image.pixels + stride * size_t(y));
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

} // namespace

// Each thread takes the next image still waiting until none is left; the images' order in the
// file is theirs, whichever thread made them.
bool encodeImages(EmbeddedImages& images) {
    std::vector<EmbeddedImage*> waiting;
    for (EmbeddedImage& image : images.images)
        if (image.rows) waiting.push_back(&image);
    std::atomic<size_t> next{0};
    std::atomic<bool> failed{false};
    auto encodeWaiting = [&] {
        for (size_t i; (i = next++) < waiting.size();) {
            EmbeddedImage& image = *waiting[i];
            if (!encodePng(*image.rows, image.bytes)) failed = true;
            image.rows.reset();
        }
    };
    unsigned threads = std::min<unsigned>(
        {std::thread::hardware_concurrency(), kMostThreads, unsigned(waiting.size())});
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t)
        helpers.emplace_back(encodeWaiting);
    encodeWaiting();
    for (std::thread& helper : helpers)
        helper.join();
    return !failed;
}
