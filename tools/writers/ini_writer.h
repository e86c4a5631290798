// Animated textures' .ini files, as the rhythm games' skins write them: a [AnimatedTexture]
// section of frames with their delays, per-frame translates and the whole map's offset and
// velocity, each key written only when it is given.
#pragma once

#include <string>
#include <vector>

// A frame's image name and delay, written as they are given (a damaged delay included); an empty
// delay leaves the Delay key out. A translate of 0 is left out.
struct IniFrame {
    std::string image;
    std::string delay = "1";
    float translateX = 0, translateY = 0;
};

struct IniTexture {
    std::vector<IniFrame> frames;
    float offsetX = 0, offsetY = 0;
    float velocityX = 0, velocityY = 0;
    bool section = true; // without it, the keys stand outside any section
};

std::string animatedTextureIni(const IniTexture& texture);
