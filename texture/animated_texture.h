// Animated colour maps: the .ini files that rhythm games' note skins name as a material's colour
// map, read into their frames, delays and shifts; and which frame and shift a time shows. No GL:
// the frames are image files that texture creation reads as any colour map.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A frame: its image file (the name the .ini gives, taken from the .ini's folder), the seconds it
// shows, and its own shift of the texture coordinates.
struct AnimatedFrame {
    std::string path;
    double delay;
    float translate[2];
};

// The frames in order, at most kMostAnimatedFrames, and the shifts of the whole map: `offset`
// always, and `velocity` growing from 0 at the start of a loop to itself at its end.
struct AnimatedTexture {
    std::vector<AnimatedFrame> frames;
    float offset[2] = {0, 0};
    float velocity[2] = {0, 0};
};
constexpr unsigned kMostAnimatedFrames = 1000;

// Whether a colour map's name is an animated texture's: it ends in ".ini", in any case.
bool namesAnimatedTexture(const char* path);

// The .ini at path read into `texture`; null when it holds a first frame, else why not (a message
// that lives as long as the program): the file not found, no [AnimatedTexture] section, no frame.
const char* readAnimatedTexture(const char* path, AnimatedTexture& texture);
// The same from an open file; a frame's name is taken from `folder` ("" or ending in '/').
const char* readAnimatedTexture(FILE* file, const std::string& folder, AnimatedTexture& texture);
// The line for a map whose first frame is refused: the frame, why, and the .ini, said alike where
// the map is drawn and where it is embedded.
constexpr char kFirstFrameNotRead[] = "First frame not read (%s: %s) - %s\n";

// What a time shows: the frame whose delays hold it, modulo the loop (the sum of the delays), and
// the shift of the texture coordinates then.
struct AnimatedStep {
    unsigned frame;
    float shift[2];
};
AnimatedStep animatedStepAt(const AnimatedTexture& texture, double seconds);
