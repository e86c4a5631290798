// GIFs of a few dozen to a few hundred bytes that claim a canvas of 160 million pixels
// (15619 x 10248), in the three shapes fuzzing the image decoders found: decoded as they claim,
// each costs seconds and gigabytes.
#pragma once

#include <string>

enum class HugeCanvas {
    onePixelDrawn,   // the screen, and a first image of one pixel on it
    rasterCutShort,  // an image covering the screen, its pixels cut off after a few codes
    interlacedLocal, // the same, interlaced, with its own colour table and a transparent colour
};
constexpr HugeCanvas kHugeCanvases[] = {HugeCanvas::onePixelDrawn, HugeCanvas::rasterCutShort,
                                        HugeCanvas::interlacedLocal};
constexpr int kHugeCanvasWidth = 15619, kHugeCanvasHeight = 10248;

const char* hugeCanvasName(HugeCanvas shape);
std::string hugeCanvasGif(HugeCanvas shape);

// A screen and a first image of width x height whose pixels are a few codes, padded so that
// rasterBytes bytes (at least 6) follow the image's descriptor.
std::string paddedGif(int width, int height, long rasterBytes);
