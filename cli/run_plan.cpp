// What a run makes, decided once: the window, --info, or the kind of file --output names (told by
// its name, or for a folder by --clip, --glb, --txt and --ms3d), one file or a batch; and the
// options checked against it before any model is read.
#include "cli.h"

#include "../report/report.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <strings.h>

namespace {

constexpr char kHash = '#';
constexpr char kOutputName[] = "--output takes FILE.png, FILE.webp, FILE-###.png, FILE.glb, "
                               "FILE.gltf, FILE.txt, FILE.ms3d or a folder DIR/, not '%s'";
constexpr char kClipNumbered[] = "a clip's name holds no run of #, not '%s'";
constexpr char kOneRun[] = "numbered pictures take one run of # in their name, not '%s'";
constexpr char kClipsFolder[] = "--clip makes a clip of each model: it needs --output DIR/";
constexpr char kLosslessClip[] =
    "--lossless is for clips: it needs --output FILE.webp, or DIR/ with --clip";
constexpr char kFramesMoving[] = "--frames is for clips and numbered pictures: it needs --output "
                                 "FILE.webp, FILE-###.png, or DIR/ with --clip";
constexpr char kFramesHeld[] = "--frames plays frames, so it takes no --frame";
constexpr char kGlbFolder[] = "--glb makes DIR/NAME.glb of each model: it needs --output DIR/";
constexpr char kGlbOrClip[] = "--glb and --clip each make one file of a model: give one of them";
constexpr char kGltfTakesNo[] = "%s is for pictures and clips: a glTF file takes none";
constexpr char kModelFolder[] = "%s makes DIR/NAME%s of each model: it needs --output DIR/";
constexpr char kOneFileKind[] = "%s and %s each make one file of a model: give one of them";
constexpr char kModelTakesNo[] = "%s is for pictures and clips: a model file takes none";
constexpr char kSeveralModels[] = "several models need a folder for --output (DIR/), not '%s'";

bool endsWith(const char* name, const char* extension) {
    size_t length = strlen(name), tail = strlen(extension);
    return length >= tail && strcasecmp(name + length - tail, extension) == 0;
}

// The runs of '#' in the file's own name; the folders above it may hold any.
unsigned numberRuns(const char* name) {
    unsigned runs = 0;
    for (const char* p = name; *p; ++p)
        runs += *p == kHash && (p == name || p[-1] != kHash);
    return runs;
}

// A usage error's line: the format with its one text.
std::string usageLine(const char* format, const char* text = "") {
    return formatted(format, text);
}

// Each kind of file an output makes, and the extension its name ends in: one --output FILE is told
// by it, and a batch names each model's file with it.
const struct {
    RunKind kind;
    const char* extension;
} kFileKinds[] = {{RunKind::picture, ".png"},    {RunKind::clip, ".webp"},
                  {RunKind::binaryGltf, ".glb"}, {RunKind::jsonGltf, ".gltf"},
                  {RunKind::textModel, ".txt"},  {RunKind::binaryModel, ".ms3d"}};

// Numbered pictures are pictures whose name holds one run of '#'; a clip's name holds none.
bool fileKind(const char* name, RunKind& kind) {
    const auto* named =
        std::find_if(std::begin(kFileKinds), std::end(kFileKinds),
                     [name](const auto& file) { return endsWith(name, file.extension); });
    if (named == std::end(kFileKinds)) return false;
    kind = named->kind;
    unsigned runs = numberRuns(name);
    if (kind == RunKind::clip) return runs == 0;
    if (kind == RunKind::picture && runs == 1) kind = RunKind::numberedPictures;
    return kind != RunKind::picture || runs == 0;
}

std::string nameRefusal(const char* output) {
    const char* name = fileName(output);
    return usageLine(endsWith(name, ".webp") ? kClipNumbered
                     : numberRuns(name) > 1  ? kOneRun
                                             : kOutputName,
                     output);
}

// A batch makes pictures, unless --glb, --clip, --txt or --ms3d asks for another file of each
// model.
RunKind batchKind(const Options& options) {
    return options.glb     ? RunKind::binaryGltf
           : options.clips ? RunKind::clip
           : options.txt   ? RunKind::textModel
           : options.ms3d  ? RunKind::binaryModel
                           : RunKind::picture;
}

bool writesGltf(RunKind kind) {
    return kind == RunKind::binaryGltf || kind == RunKind::jsonGltf;
}

bool writesModelFile(RunKind kind) {
    return kind == RunKind::textModel || kind == RunKind::binaryModel;
}

// The first of the options of pictures and clips given, said in the format; "" for none.
std::string pictureOptionRefusal(const Options& options, const char* format) {
    const struct {
        bool given;
        const char* name;
    } pictureOptions[] = {{options.lossless, "--lossless"},
                          {options.framesText != nullptr, "--frames"},
                          {options.fit, "--fit"},
                          {options.sideGiven, "--size"},
                          {options.background, "--background"}};
    for (const auto& option : pictureOptions)
        if (option.given) return usageLine(format, option.name);
    return "";
}

// A glTF file holds the model whole: no view, size or frames of a picture or a clip.
std::string checkGltfRequest(const Options& options, const RunPlan& plan) {
    if (options.glb && plan.kind != RunKind::binaryGltf) return kGlbFolder;
    if (!writesGltf(plan.kind)) return "";
    if (options.clips) return kGlbOrClip;
    return pictureOptionRefusal(options, kGltfTakesNo);
}

// --txt and --ms3d each name a batch's one kind of file, so they take none of the other flags that
// name one; a model file holds the model whole, as a glTF file does.
std::string checkModelFileRequest(const Options& options, const RunPlan& plan) {
    const struct {
        bool given;
        const char* name;
    } kindFlags[] = {{options.glb, "--glb"},
                     {options.clips, "--clip"},
                     {options.txt, "--txt"},
                     {options.ms3d, "--ms3d"}};
    const char* first = nullptr;
    for (const auto& flag : kindFlags) {
        if (!flag.given) continue;
        if (first && (options.txt || options.ms3d))
            return formatted(kOneFileKind, first, flag.name);
        first = first ? first : flag.name;
    }
    if (options.txt && plan.kind != RunKind::textModel)
        return formatted(kModelFolder, "--txt", ".txt");
    if (options.ms3d && plan.kind != RunKind::binaryModel)
        return formatted(kModelFolder, "--ms3d", ".ms3d");
    if (!writesModelFile(plan.kind)) return "";
    if (options.glb) return kGlbFolder;
    if (options.clips) return kClipsFolder;
    return pictureOptionRefusal(options, kModelTakesNo);
}

// --clip makes clips into a folder (with a clip's own name it asks for what the name does
// already); --lossless is the clip's alone, and --frames plays part of an animation, so it needs
// pictures of every frame and cannot hold one pose with --frame.
std::string checkRequest(const Options& options, const RunPlan& plan) {
    std::string modelFile = checkModelFileRequest(options, plan);
    if (!modelFile.empty()) return modelFile;
    std::string gltf = checkGltfRequest(options, plan);
    if (!gltf.empty()) return gltf;
    bool clips = plan.kind == RunKind::clip;
    if (options.clips && !clips) return kClipsFolder;
    bool moving = clips || plan.kind == RunKind::numberedPictures;
    if (options.lossless && !clips) return kLosslessClip;
    if (!options.framesText) return "";
    if (!moving) return kFramesMoving;
    if (options.frameText) return kFramesHeld;
    return options.framesRefusal;
}

} // namespace

std::string planRun(const Options& options, bool outputFolder, RunPlan& plan) {
    plan = RunPlan{};
    plan.batch = options.output && outputFolder;
    if (plan.batch)
        plan.kind = batchKind(options);
    else if (options.output && !fileKind(fileName(options.output), plan.kind))
        return nameRefusal(options.output);
    else if (options.output)
        plan.outputs.push_back(options.output);
    else if (options.info)
        plan.kind = RunKind::info;
    return checkRequest(options, plan);
}

std::string checkModelCount(const Options& options, const RunPlan& plan) {
    if (!plan.batch && !plan.outputs.empty() && options.models.size() > 1)
        return usageLine(kSeveralModels, plan.outputs[0].c_str());
    return "";
}

const char* fileExtension(RunKind kind) {
    for (const auto& file : kFileKinds)
        if (file.kind == kind) return file.extension;
    return "";
}

const char* fileName(const char* path) {
    const char* slash = strrchr(path, '/');
    return slash ? slash + 1 : path;
}

std::string numberedName(const char* path, unsigned number) {
    const char* name = fileName(path);
    const char* run = strchr(name, kHash);
    size_t length = strspn(run, "#");
    std::string digits = std::to_string(number);
    if (digits.size() < length) digits.insert(0, length - digits.size(), '0');
    return std::string(path, size_t(run - path)) + digits + (run + length);
}
