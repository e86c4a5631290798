#include "maps.h"

#include "../writers/tga_writer.h"
#include "save.h"

namespace {

// Light grey plating with darker panel seams and two bands of lit windows.
TgaPixel hullPicture(int x, int y) {
    bool seam = x % 16 == 0 || y % 16 == 0;
    bool window = (y % 32 == 8 || y % 32 == 9) && x % 4 < 2;
    if (window) return {255, 236, 170, 255};
    if (seam) return {120, 124, 132, 255};
    unsigned char shade = (unsigned char)(196 + ((x / 16 + y / 16) % 2) * 14);
    return {shade, shade, (unsigned char)(shade + 6), 255};
}

// Glowing bands across the length and seams along it: long runs of equal pixels between short
// stretches of changing ones, so the run-length file holds both kinds of packet.
TgaPixel nacellePicture(int x, int y) {
    if (y % 16 < 3) return {140, 200, 255, 255};
    if (y % 16 == 8 || x % 32 == 0) return {60, 70, 90, 255};
    unsigned char shade = (unsigned char)(150 + (x * 7 + y * 3) % 5 * (x % 32 < 6));
    return {shade, (unsigned char)(shade + 6), (unsigned char)(shade + 20), 255};
}

// Red in the upper half of the side, green in the lower (v runs down the pillar); bands across the
// axis, so the spin leaves the picture as it is.
TgaPixel pillarPicture(int, int y) {
    return y < 32 ? TgaPixel{230, 30, 30, 255} : TgaPixel{30, 200, 40, 255};
}

std::string hullTga(int side) {
    return pictureTga(side, side, 24, false, hullPicture);
}

std::string nacelleTga(int side) {
    return pictureTga(side, side, 32, true, nacellePicture);
}

} // namespace

void writeStarshipMaps(const std::string& dir) {
    save(dir + "hull.tga", hullTga(128));
    save(dir + "nacelle.tga", nacelleTga(64));
}

void writeStarshipMapsAt(const std::string& dir, int side, const std::string& sideName) {
    save(dir + "hull-" + sideName + ".tga", hullTga(side));
    save(dir + "nacelle-" + sideName + ".tga", nacelleTga(side));
}

void writePillarMap(const std::string& dir) {
    save(dir + "pillar.tga", pictureTga(16, 64, 24, false, pillarPicture));
}
