// The command line: what it asks for, its usage, and the plan of the run it makes. Options in,
// no GL and no files: what needs the file system (whether --output names a folder, the models a
// folder holds) is found by the caller and handed in.
#pragma once

#include "../report/report.h"

#include <cstddef>
#include <string>
#include <vector>

// The model the viewer reads when none is named, from the working directory.
constexpr char kBuiltInModel[] = "enterprise.txt";

// A colour of 8 bits a channel.
struct Rgb {
    unsigned char red = 0, green = 0, blue = 0;
};

// What the command line asks for: the models (each folder named replaced by the model files in
// it; none for the built-in "enterprise.txt"), a picture file or folder to draw into instead of
// the window, and the view and pose to start in. What the run makes of them is its RunPlan.
struct Options {
    std::vector<std::string> models;
    // The folder named on the command line each model was found through, "" for one named itself.
    std::vector<std::string> foundThrough;
    bool recursive = false; // -r: a folder stands for the model files in every folder below it too
    const char* output = nullptr;
    int side = 250; // --size: the picture's side, and the window's
    bool sideGiven = false;
    bool quiet = false; // -q: the lines of progress left out, problems on standard error
    bool info = false;  // --info: a line on each model, no window, no picture
    float frame = 0;    // the pose asked for with --frame; 0 when none is
    const char* frameText = nullptr;
    float framesPerSecond =
        0;            // --fps: the rate the animation plays and is written at; 0 the file's
    float yawDeg = 0; // --yaw and --pitch: the start view's turn, as a left drag's
    float pitchDeg = 0;
    bool fit = false;      // --fit: the picture framed tightly at its own view
    bool noMaps = false;   // --no-maps: every material in its own colours, no colour map loaded
    bool lossless = false; // --lossless: a clip's every frame exact
    bool clips = false;    // --clip: a clip of each model into the --output folder, not a picture
    bool glb = false;      // --glb: each model's binary glTF file into the --output folder
    bool txt = false;      // --txt: each model's text model file into the --output folder
    bool ms3d = false;     // --ms3d: each model's binary model file into the --output folder
    // --background: the colour the window, a picture and a clip are drawn on, opaque; without it a
    // picture is transparent where nothing is drawn, and the window keeps its own clear colour.
    bool background = false;
    Rgb backgroundColour;
    // --frames A:B, read with the other options: the text given, and the frames (0 when not asked
    // for, or when the text is no range). A text that is no range is refused only once the output
    // is known to play frames, with the line kept here, so that an output that takes none is said
    // first.
    const char* framesText = nullptr;
    unsigned firstFrame = 0, lastFrame = 0;
    std::string framesRefusal;
};

// The command line read: a run with its options and the paths it names, or help, the version, or
// a usage error and the line that says what is wrong.
enum class Request { run, help, version, usageError };
struct CommandLine {
    Request request = Request::run;
    Options options;
    std::vector<const char*> named;
    std::string usageError;
};

CommandLine parseArguments(int argc, char** argv);
// The colour a --background value names: "#rrggbb" in hexadecimal digits of either case, or black,
// white, grey (gray), red, green, blue, yellow, magenta or cyan; false for any other text.
bool readColour(const char* text, Rgb& colour);
void printUsage();
void printVersion();
// The usage error's line on standard error, then where help is; the run's status is then 2.
void printUsageError(const std::string& line);
// The console is quiet with -q, and for --info, whose lines are its own.
bool quietConsole(const Options& options);

// What a run makes, decided once from the command line, and followed by the rooms that make it:
// the window on the models, the --info lines, or what --output names. --output names one file
// (FILE.png a picture, FILE-###.png a picture of every frame of a clip with its run of '#'
// replaced by the frame's number), FILE.webp a clip, FILE.glb or FILE.gltf the model as a binary
// or a JSON glTF file, FILE.txt or FILE.ms3d the model as the modeller's text or binary file), or
// a folder DIR/ (a name ending in '/' or an existing folder) into which a batch writes one file of
// the kind for each model: a picture, with --clip a clip, with --glb a binary glTF file, with
// --txt or --ms3d a text or binary model file.
enum class RunKind {
    window,
    info,
    picture,
    numberedPictures,
    clip,
    binaryGltf,
    jsonGltf,
    textModel,
    binaryModel
};
struct RunPlan {
    RunKind kind = RunKind::window;
    bool batch = false;
    // The path each model's output is written at, in the models' order (one for the built-in
    // model): the one file's from the start, a batch's once its models are known; none for the
    // window and --info.
    std::vector<std::string> outputs;
    size_t firstShown = 0; // the window's first model that would load
};
// The run's plan once whether --output names a folder is known, or a usage error's line for an
// output that cannot be written or options that do not go with it ("" when there is none).
std::string planRun(const Options& options, bool outputFolder, RunPlan& plan);
// A batch's outputs once its models are known: each model at its path below the folder it was
// found through, or under its file name, with the extension of the batch's kind; a name used
// before in the run takes the first of NAME-2, NAME-3, ... not yet used.
void nameOutputs(const Options& options, RunPlan& plan);
// The extension a file of the kind ends in (".png", ".webp", ".glb", ".gltf", ".txt", ".ms3d"); ""
// for a kind that writes no file of its own.
const char* fileExtension(RunKind kind);
// The model's file name less its last extension, as its file in a batch is named ("enterprise" for
// the built-in model, null).
std::string modelName(const char* model);
// A usage error's line when several models are named for one output file, "" otherwise.
std::string checkModelCount(const Options& options, const RunPlan& plan);
// The path with its run of '#' replaced by number, zero-padded to the run's length.
std::string numberedName(const char* path, unsigned number);
// The part of a path after its last slash.
const char* fileName(const char* path);
// The model's path below the folder it was found through ("Bright/Tap Note.txt" for
// "skins/Bright/Tap Note.txt" found through "skins/"), or its file name when it was named itself.
std::string pathBelowFolder(const Options& options, size_t index);
// Whose a model's problem lines are said to be: its path as given when the run holds several
// models, "" when it holds one.
std::string lineOwner(const Options& options, size_t index);

// Whether a model, once read, holds what the command line asks of it: the frame --frame asks for
// (frame 1 is every model's), or the frames --frames plays (for a model that `plays`, with
// `frames` frames). The one rule for a model that lacks it, whoever reads the model: with one
// model (or the built-in one) a usage error, its line in `usage` and what the model said as it
// was read dropped from the report; among several the line, added after the model's own.
bool holdsStartFrame(const Options& options, const char* model, unsigned frames, Report& report,
                     std::string& usage);
bool holdsClipFrames(const Options& options, const char* model, bool plays, unsigned frames,
                     Report& report, std::string& usage);
