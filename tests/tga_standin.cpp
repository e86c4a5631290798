// The reader's GL calls replaced for reader tests: the checkerboard upload is kept for a look.
#include "tga_standin.h"

#include "../texture/tga.h"

std::vector<unsigned char> uploadedChecker;

void queryCompressionSupport() {}

void uploadCheckerImage(const TgaImage& image, const unsigned char* luminance) {
    uploadedChecker.assign(luminance, luminance + image.width * image.height);
}
