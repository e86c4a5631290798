// The outputs' own steps, shared by a run of one model and a batch of many: not part of the
// outputs' interface, which is output.h.
#pragma once

#include "output.h"

// The current frame's pixels, 8-bit RGBA, bottom row first.
void readFramePixels(int width, int height, std::vector<unsigned char>& rgba);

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
// With --output DIR/, the folders above path made where they are missing; false, with "Cannot
// write WHAT: PATH: REASON" said, when they cannot be.
bool makeOutputFolders(const Options& options, const char* path, const char* written,
                       Report& report);
// The path in the --output folder each model of the run (the built-in one without any) is written
// at, with the extension given (".png", ".webp", ".glb").
std::vector<std::string> batchOutputPaths(const Options& options, const char* extension);
// The model's file name less its last extension, as its file in a batch is named ("enterprise" for
// the built-in model, null).
std::string modelName(const char* model);
// A named model that ends early or holds no triangles is drawn, or written, as far as it goes,
// and fails the run; the built-in model never does.
bool drawnWhole(const char* model, const Report& report);
// The model (null for the built-in one) as a glTF file at path, binary or, for a .gltf path,
// JSON; false when it cannot be read or written.
bool convertModel(const Options& options, const char* model, const char* path, Report& report);
// Every model into the --output folder, in the context made for them; the run's status.
int makePictures(const Options& options);
