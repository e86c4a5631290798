// The outputs' own steps, shared by a run of one model and a batch of many: not part of the
// outputs' interface, which is output.h.
#pragma once

#include "output.h"

// The current frame as a PNG of 8-bit RGBA at path, written whole or not at all; a picture with
// nothing drawn in it is still written, and said to be empty.
bool writePicture(const char* path, int width, int height, Report& report);

// Whether the model holds what the command line asks of it (`lack` is "" when it does). When it
// does not: with one model a usage error, its line in `usage` and what the model said dropped;
// among several the line, after the model's own.
bool holdsAsk(const Options& options, const std::string& lack, Report& report, std::string& usage);

// The model (null for the built-in one) shown in the scene as the command line asks for an
// output: the GL state as at start-up, its colour maps or none, the view fitted with --fit (to
// the one picture, or to every picture of the clip `fitSpan` names), and the frame --frame asks
// for checked; false when it cannot be drawn.
bool showForOutput(Scene& scene, const Options& options, const char* model, Report& report,
                   std::string& usage, const FitSpan& fitSpan = FitSpan{});
// The model's picture into path, or its clip (or numbered pictures) into output, each drawn
// exactly as a run of its own draws it; false when it cannot be drawn or written.
bool drawPicture(Scene& scene, const Options& options, const char* model, const char* path,
                 Report& report, std::string& usage);
bool drawClip(Scene& scene, const Options& options, const char* model, const char* output,
              Report& report, std::string& usage);
// Every model into the --output folder, in the context made for them; the run's status.
int makePictures(const Options& options);
