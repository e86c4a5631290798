// A colour-map loader for reader tests: it records the path of each map the reader hands it, in
// order, and gives the n-th the GL texture 100 + n and the glTF image 200 + n, without any GL, so
// that a test sees each field handed over to its own.
#pragma once

#include "../../model/load/load.h"

#include <string>
#include <vector>

inline std::vector<std::string> colourMapCalls;

inline ColourMap recordColourMap(const ColourMapSource& source, Report&) {
    colourMapCalls.push_back(source.path);
    ColourMap map;
    map.glTexture = unsigned(100 + colourMapCalls.size());
    map.gltfImage = unsigned(200 + colourMapCalls.size());
    return map;
}
