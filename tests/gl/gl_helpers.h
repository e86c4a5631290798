// Helpers for the tests under a real GL context.
#pragma once

#include "../../window/window.h"
#include "../fixtures.h"

#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <stb_image.h>
#include <string>
#include <vector>

struct Pixel {
    int r, g, b;
};

inline std::ostream& operator<<(std::ostream& out, const Pixel& p) {
    return out << "(" << p.r << ", " << p.g << ", " << p.b << ")";
}

// The window the GL tests drive, drawn into the offscreen context of 250 x 250 made for them; it is
// never shown, and its toolkit is never started.
Window& testWindow();
inline Scene& testScene() {
    return testWindow().scene;
}

// Shows the "enterprise.txt" in dir the built-in way, or the model named as a model handed over,
// as the window does at start-up, with a fresh window; returns what the load said.
std::string showIn(const TempDir& dir, const char* model = nullptr);

// Draws one frame of the test window's scene and reads the whole picture's RGB, bottom row first.
std::vector<unsigned char> drawnFrame();
// Draws one frame and reads the pixel at (x, y), origin bottom left.
Pixel framePixel(int x, int y);
Pixel pixelAt(int x, int y);

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba; // top row first, as the PNG stores it
};

// A picture the viewer wrote, which is always RGBA.
inline Picture readPicture(const std::string& path) {
    Picture picture;
    int channels = 0;
    unsigned char* pixels = stbi_load(path.c_str(), &picture.width, &picture.height, &channels, 0);
    EXPECT_EQ(channels, 4) << "an RGBA picture: " << path;
    if (pixels && channels == 4)
        picture.rgba.assign(pixels, pixels + size_t(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    return picture;
}

// The built viewer run as a user runs it, without a display, writing dir/picture.png; its
// console goes to dir/console.txt.
inline Picture pictureOf(const TempDir& dir, const std::string& arguments) {
    std::string command = "cd '" + dir.path + "' && env -u DISPLAY '" BRONTAVEL_BINARY "' -o " +
                          "picture.png " + arguments + " >console.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << readFile(dir.file("console.txt"));
    return readPicture(dir.file("picture.png"));
}
