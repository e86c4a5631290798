// The outputs' own steps, shared by a run of one model and a batch of many: not part of the
// outputs' interface, which is output.h.
#pragma once

#include "../gltf/gltf.h"
#include "output.h"

// The current frame's pixels, 8-bit RGBA, bottom row first.
void readFramePixels(int width, int height, std::vector<unsigned char>& rgba);

// The current frame as a PNG of 8-bit RGBA at path, written whole or not at all; a picture with
// nothing drawn in it is still written, and said to be empty.
bool writePicture(const char* path, int width, int height, Report& report);

// The start view the command line asks for: --yaw, --pitch and --frame.
StartView askedView(const Options& options);
// The model (null for the built-in one) shown in the scene as the command line asks for an
// output: the GL state as at start-up, its colour maps or none, the view fitted with --fit (to
// the one picture, or to every picture of the clip `fitSpan` names), and the frame --frame asks
// for checked; false when it cannot be drawn.
bool showForOutput(Scene& scene, const Options& options, const char* model, Report& report,
                   std::string& usage, const FitSpan& fitSpan = FitSpan{});
// The model's picture into path, or its clip (or numbered pictures, as `sink` says) into output,
// each drawn exactly as a run of its own draws it; false when it cannot be drawn or written.
bool drawPicture(Scene& scene, const Options& options, const RunPlan& plan, const char* model,
                 const char* path, Report& report, std::string& usage);
bool drawClip(Scene& scene, const Options& options, const RunPlan& plan, const char* model,
              const char* output, SinkKind sink, Report& report, std::string& usage);
// "Cannot write WHAT: PATH: REASON", REASON the system's for the errno, which the report keeps.
void addCannotWrite(Report& report, const char* written, const char* path, int error);
// In a batch, the folders above path made where they are missing; false, with "Cannot write
// WHAT: PATH: REASON" said, when they cannot be.
bool makeOutputFolders(const RunPlan& plan, const char* path, const char* written, Report& report);
// The file at path opened to be written whole, its folders made first as above; false, with
// "Cannot write WHAT: PATH: REASON" said, when either cannot be.
bool openOutputFile(const RunPlan& plan, const char* path, const char* written, WholeFile& file,
                    Report& report);
// The model (null for the built-in one) as a glTF file of the form given at path; false when it
// cannot be read or written.
bool convertModel(const Options& options, const RunPlan& plan, const char* model, const char* path,
                  GltfForm form, Report& report);
// The model (null for the built-in one) as the modeller's text or binary file, as the plan's kind
// says, at path; false when it cannot be read, held by the format, or written, and when path is
// the model itself. A binary file stores --fps's rate, when given, as its own.
bool writeModelFile(const Options& options, const RunPlan& plan, const char* model,
                    const char* path, Report& report);
// A colour map the model file held inside itself (a glTF file's image), to be written beside the
// output as the file `name`, its bytes as they stand.
struct HeldMap {
    std::string name;
    const unsigned char* bytes;
    size_t size;
};
// Each such map's name beside the output at path, once for the maps of the same bytes; its
// materials renamed to name it from there.
std::vector<HeldMap> nameHeldMaps(Model& records, const char* path);
// Each map written beside the output; false, with "Cannot write colour map: PATH: REASON" said and
// the maps written before it taken away, when one cannot be.
bool writeHeldMaps(const std::vector<HeldMap>& held, const char* path, Report& report);
// Whether outputs of the kind are drawn, in an offscreen context made for the run.
bool drawnOffscreen(RunKind kind);
// Whether a batch's models of this kind may be made on several threads at once.
bool madeApart(RunKind kind);
// The model's output (null for the built-in one) at path, made as the plan's kind says: the one
// place each kind of output is made.
bool makeModelOutput(Scene& scene, const Options& options, const RunPlan& plan, const char* model,
                     const char* path, Report& report, std::string& usage);
// Each model's output as the plan names it, one after the other, in the context made for them
// when they are drawn, which `readyGl` makes ready before the first model needs it and before
// anything is said; the run's status. Without it the run ends before anything is said, with 1.
int makeEachOutput(const Options& options, const RunPlan& plan,
                   const std::function<bool()>& readyGl = {});
