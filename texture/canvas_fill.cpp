// Canvases a file cannot fill. A header claims its size in a few bytes, and the decoders make the
// whole canvas before they read a pixel, which the upload then copies: a small file that claims a
// large canvas costs a thumbnailer seconds and a gigabyte for a picture that is almost all zeros.
// So a file that claims over a million pixels and holds a small part of them is refused from its
// header, before any allocation. Smaller images cut short still read, their missing pixels zero.
#include "image_steps.h"

namespace {

constexpr char kImageDataMissing[] = "Image data missing";
constexpr int64_t kMostPixelsUnheld = 1000000, kLeastPartHeld = 16, kLeastPartCovered = 64;

bool large(int64_t width, int64_t height) {
    return width * height > kMostPixelsUnheld;
}

} // namespace

// Uncompressed rows: the bytes after the header and what precedes the pixels, against the rows'.
// A header may claim rows of more bytes than the rows' product could count, so the rows the held
// part covers are counted instead.
bool holdsEnoughPixels(int64_t width, int64_t height, int64_t rowBytes, int64_t heldBytes) {
    if (!large(width, height) || rowBytes <= 0) return true;
    return height <= heldBytes * kLeastPartHeld / rowBytes;
}

// A GIF's first image against the screen the decoder makes for it.
bool coversEnoughCanvas(int64_t width, int64_t height, int64_t imagePixels) {
    return !large(width, height) || imagePixels * kLeastPartCovered >= width * height;
}

const char* refuseUnfilledCanvas(int64_t width, int64_t height, TgaImage& image) {
    image.claimedWidth = width;
    image.claimedHeight = height;
    return kImageDataMissing;
}
