// libFuzzer target: any bytes as a colour map (TGA, or one of stb_image's formats), through
// readTga itself, with stb_image's own decoders compiled in with the sanitizers and coverage. The
// bytes go into one in-memory file, opened by its /proc path like any colour map; the same bytes
// handed over in memory, as a map held inside a model file is, must decode to the same image.
#include "../texture/tga.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/mman.h>
#include <unistd.h>

namespace {

int memoryFile = -1;
std::string memoryPath;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    memoryFile = memfd_create("tga_fuzz", 0);
    memoryPath = "/proc/self/fd/" + std::to_string(memoryFile);
    return memoryFile >= 0 ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (ftruncate(memoryFile, 0) != 0 || pwrite(memoryFile, data, size, 0) != ssize_t(size))
        abort();
    // The flags matter to greyscale images only; the input's last byte picks them.
    const unsigned choices[] = {1u, TEX_ALPHA, TEX_LUMINANCE};
    unsigned flags = size > 0 ? choices[data[size - 1] % 3] : 1u;
    {
        TgaImage image{};
        int result = readTga(memoryPath.c_str(), image, flags);
        if (result == 1 && !image.pixels) abort();
        // A refusal leaves the checkerboard's own pixels, white at the first.
        if (result == 0 && (!image.pixels || image.width != 128 || image.pixels[0] != 255)) abort();
        // The upload reads width x height pixels of the format: all of them must be there.
        if (result == 1) {
            int channels = image.format == PixelFormat::rgba  ? 4
                           : image.format == PixelFormat::rgb ? 3
                                                              : 1;
            if (int64_t(image.width) * image.height * channels > image.imageSize) abort();
            volatile unsigned char last = image.pixels[image.imageSize - 1];
            (void)last;
        }
        TgaImage held{};
        if (decodeImage(data, size, held, flags) != result || held.refusal != image.refusal ||
            held.imageSize != image.imageSize ||
            memcmp(held.pixels, image.pixels, size_t(image.imageSize)) != 0)
            abort();
        releaseImage(held);
        releaseImage(image);
    }
    return 0;
}
