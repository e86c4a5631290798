// A colour map read by readTga itself, with the line its refusal gives, as texture creation says
// it; released when it goes.
#pragma once

#include "../../texture/tga.h"

#include <string>

struct Read {
    int result;
    TgaImage image{};
    std::string console;
    explicit Read(const std::string& path, unsigned flags = 1) {
        result = readTga(path.c_str(), image, flags);
        Report report;
        if (image.refusal) addRefusal(report, refusalOf(image), path.c_str());
        console = reportText(report);
    }
    ~Read() { releaseImage(image); }
    Read(const Read&) = delete;
    Read& operator=(const Read&) = delete;
    std::string pixels() const {
        return image.pixels
                   ? std::string(reinterpret_cast<char*>(image.pixels), size_t(image.imageSize))
                   : std::string();
    }
};
