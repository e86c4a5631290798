// Helpers for the tests under a real GL context.
#pragma once

#include "fixtures.h"

#include <ostream>
#include <string>

struct Pixel {
    int r, g, b;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// Starts the viewer's render state on the "enterprise.txt" in dir, or on the model named, as the
// program does at start-up, with a fresh view; returns what it wrote to the console.
std::string showModel(const TempDir& dir, const char* model = nullptr);

// Draws one frame with drawFrame and reads the pixel at (x, y), origin bottom left.
Pixel framePixel(int x, int y);
Pixel pixelAt(int x, int y);
