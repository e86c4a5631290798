// The most pixels a colour map may have. A viewer is handed files from anywhere, and a thumbnailer
// runs on every file a user browses: a header that claims a huge canvas costs the decoder and the
// upload seconds and gigabytes before anything is known to be wrong, so the size is refused from
// the header alone, before any decoding.
#include "image_steps.h"

namespace {

constexpr char kImageTooLarge[] = "Image too large";
constexpr int64_t kMostOnASide = 8192, kMostPixels = 64000000;

} // namespace

const char* checkPixelBudget(int64_t width, int64_t height, TgaImage& image) {
    if (width <= kMostOnASide && height <= kMostOnASide && width * height <= kMostPixels)
        return nullptr;
    image.claimedWidth = width;
    image.claimedHeight = height;
    return kImageTooLarge;
}
