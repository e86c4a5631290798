// The colour maps of the starship and the pillar, drawn by functions of the pixel.
#pragma once

#include <string>

// hull.tga, 24-bit uncompressed, and nacelle.tga, 32-bit run-length encoded, into dir.
void writeStarshipMaps(const std::string& dir);

// The same two pictures at side x side pixels, as hull-SIDE.tga and nacelle-SIDE.tga.
void writeStarshipMapsAt(const std::string& dir, int side, const std::string& sideName);

void writePillarMap(const std::string& dir);
