#pragma once

#include <string>
#include <vector>

struct TextureCall {
    std::string path;
    unsigned flags;
};

// Every loadTexture call since the list was last cleared; the n-th returns the name 100 + n.
extern std::vector<TextureCall> textureCalls;
