// A colour-map loader for reader tests: it records the path of each map the reader hands it, in
// order, and gives the n-th the texture 100 + n, without any GL.
#pragma once

#include "../../model/load/load.h"

#include <string>
#include <vector>

inline std::vector<std::string> colourMapCalls;

inline ColourMap recordColourMap(const ColourMapSource& source, Report&) {
    colourMapCalls.push_back(source.path);
    return ColourMap{unsigned(100 + colourMapCalls.size()), false};
}
