// The command line: what it asks for, its usage, and the kinds of output it names. Options in,
// no GL and no files: what needs the file system (whether --output names a folder, the models a
// folder holds) is found by the caller and handed in.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The model the viewer reads when none is named, from the working directory.
constexpr char kBuiltInModel[] = "enterprise.txt";

// What the command line asks for: the models (each folder named replaced by the model files in
// it; none for the built-in "enterprise.txt"), a picture file or folder to draw into instead of
// the window, and the view and pose to start in.
struct Options {
    std::vector<std::string> models;
    // The folder named on the command line each model was found through, "" for one named itself.
    std::vector<std::string> foundThrough;
    bool recursive = false; // -r: a folder stands for the model files in every folder below it too
    const char* output = nullptr;
    bool outputFolder = false; // --output names a folder: a picture per model goes into it
    size_t firstModel = 0;     // the window's first model that is a regular file
    int pictureSide = 250;
    int windowSide = 250; // --size sizes the window too
    bool quiet = false;   // -q: the lines of progress left out, problems on standard error
    bool info = false;    // --info: a line on each model, no window, no picture
    float frame = 0;      // the pose asked for with --frame; 0 when none is
    const char* frameText = nullptr;
    float yawDeg = 0; // --yaw and --pitch: the start view's turn, as a left drag's
    float pitchDeg = 0;
    bool fit = false;       // --fit: the picture framed tightly at its own view
    bool noMaps = false;    // --no-maps: every material in its own colours, no colour map loaded
    bool lossless = false;  // --lossless: a clip's every frame exact
    bool clips = false;     // --clip: a clip of each model into the --output folder, not a picture
    bool glb = false;       // --glb: each model's binary glTF file into the --output folder
    bool sideGiven = false; // --size was given
    const char* framesText = nullptr;
    unsigned firstFrame = 0, lastFrame = 0; // --frames A:B; 0 when not asked for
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
void printUsage();
void printVersion();
// The usage error's line on standard error, then where help is; the run's status is then 2.
void printUsageError(const std::string& line);
// The console is quiet with -q, and for --info, whose lines are its own.
bool quietConsole(const Options& options);

// What --output names: a folder of pictures (a name ending in '/' or an existing folder), one
// picture (FILE.png), a picture of every frame of a clip (a FILE.png whose name holds a run of
// '#', replaced by the frame's number), a clip (FILE.webp), the model as a binary glTF file
// (FILE.glb) or a JSON one (FILE.gltf), or nothing the program writes.
enum class OutputKind { folder, picture, numberedPictures, clip, binaryGltf, jsonGltf, unknown };
OutputKind outputKind(const Options& options);
// Once outputFolder is known: a usage error's line for an output that cannot be written or
// options that do not go with it, "" when there is none; takes --frames into firstFrame and
// lastFrame.
std::string checkOutputRequest(Options& options);
// A usage error's line when several models are named for one output file, "" otherwise.
std::string checkModelCount(const Options& options);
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

// What the command line asks of a model that it may lack, known once the model is read: the line
// that says so, "" when the model holds it. The frame --frame asks for (frame 1 is every
// model's), and the frames --frames plays (a model that `plays`, with `frames` frames).
std::string lackedStartFrame(const Options& options, const char* model, unsigned frames);
std::string lackedClipFrames(const Options& options, const char* model, bool plays,
                             unsigned frames);
// With one model (or the built-in one) a lack is a usage error, and what the model said as it was
// read is not printed; among several it is one line, said after the model's own.
bool lacksAreUsageErrors(const Options& options);
