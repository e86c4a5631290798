// What a run makes, decided once from its command line: the kind, one file or a batch, and the
// outputs' names; the options that do not go with it refused in the order they are looked at; and
// the one rule for a model that lacks what the command line asks.
#include "../../cli/cli.h"

#include <gtest/gtest.h>

namespace {

struct Planned {
    RunPlan plan;
    Options options;
    std::string refusal;
};

// The command line read and planned; a name ending in '/' is a folder, as the program takes it.
Planned planOf(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "brontavel");
    CommandLine line = parseArguments(int(arguments.size()), const_cast<char**>(arguments.data()));
    Planned planned;
    planned.options = line.options;
    if (line.request == Request::usageError) {
        planned.refusal = line.usageError;
        return planned;
    }
    const char* output = line.options.output;
    planned.refusal =
        planRun(line.options, output && std::string(output).back() == '/', planned.plan);
    return planned;
}

std::string shown(const std::vector<const char*>& arguments) {
    std::string text;
    for (const char* argument : arguments)
        text += std::string(argument) + " ";
    return text;
}

TEST(RunPlan, EachCommandLineMakesOneKindOfRun) {
    const struct {
        std::vector<const char*> arguments;
        RunKind kind;
        bool batch;
        std::vector<std::string> outputs;
    } cases[] = {
        {{}, RunKind::window, false, {}},
        {{"a.txt", "b.txt"}, RunKind::window, false, {}},
        {{"--info", "a.txt"}, RunKind::info, false, {}},
        {{"-o", "p.png", "a.txt"}, RunKind::picture, false, {"p.png"}},
        {{"-o", "dir/P.PNG"}, RunKind::picture, false, {"dir/P.PNG"}},
        {{"-o", "f-###.png", "--frames", "2:5"}, RunKind::numberedPictures, false, {"f-###.png"}},
        {{"-o", "c.webp", "--lossless"}, RunKind::clip, false, {"c.webp"}},
        {{"-o", "c.webp", "--clip"}, RunKind::clip, false, {"c.webp"}},
        {{"-o", "m.glb", "--glb"}, RunKind::binaryGltf, false, {"m.glb"}},
        {{"-o", "m.gltf"}, RunKind::jsonGltf, false, {"m.gltf"}},
        {{"-o", "out/", "a.txt"}, RunKind::picture, true, {}},
        {{"-o", "out/", "--clip", "--frames", "1:3"}, RunKind::clip, true, {}},
        {{"-o", "out/", "--glb", "-r"}, RunKind::binaryGltf, true, {}},
        {{"-o", "m.txt", "a.ms3d"}, RunKind::textModel, false, {"m.txt"}},
        {{"-o", "dir/M.TXT"}, RunKind::textModel, false, {"dir/M.TXT"}},
        {{"-o", "m.ms3d", "--frame", "2"}, RunKind::binaryModel, false, {"m.ms3d"}},
        {{"-o", "M.Ms3D", "--no-maps"}, RunKind::binaryModel, false, {"M.Ms3D"}},
        {{"-o", "m.txt", "--txt"}, RunKind::textModel, false, {"m.txt"}},
        {{"-o", "out/", "--txt", "-r"}, RunKind::textModel, true, {}},
        {{"-o", "out/", "--ms3d"}, RunKind::binaryModel, true, {}},
    };
    for (const auto& c : cases) {
        Planned planned = planOf(c.arguments);
        EXPECT_EQ(planned.refusal, "") << shown(c.arguments);
        EXPECT_EQ(planned.plan.kind, c.kind) << shown(c.arguments);
        EXPECT_EQ(planned.plan.batch, c.batch) << shown(c.arguments);
        EXPECT_EQ(planned.plan.outputs, c.outputs) << shown(c.arguments);
    }
}

// --frames is read with the other options, but a text that is no range is said only once the
// output is known to play frames: what the output does not take is said first.
TEST(RunPlan, FramesAreReadWithTheOptionsAndRefusedInTheirTurn) {
    const std::string range = "--frames takes whole frames A:B, 1 <= A < B, not '2:x'";
    const struct {
        std::vector<const char*> arguments;
        std::string refusal;
        unsigned first, last;
    } cases[] = {
        {{"-o", "c.webp", "--frames", "2:9"}, "", 2, 9},
        {{"-o", "c.webp", "--frames=1:1000000000"}, "", 1, 1000000000},
        {{"-o", "c.webp", "--frames", "2:x"}, range, 0, 0},
        {{"-o", "c.webp", "--frames", "5:2"},
         "--frames takes whole frames A:B, 1 <= A < B, not '5:2'",
         0,
         0},
        {{"-o", "f-#.png", "--frames", "0:2"},
         "--frames takes whole frames A:B, 1 <= A < B, not '0:2'",
         0,
         0},
        {{"--frames", "2:x"},
         "--frames is for clips and numbered pictures: it needs --output FILE.webp, FILE-###.png, "
         "or DIR/ with --clip",
         0,
         0},
        {{"-o", "c.webp", "--frame", "2", "--frames", "2:x"},
         "--frames plays frames, so it takes no --frame",
         0,
         0},
        {{"-o", "m.obj", "--frames", "2:x"},
         "--output takes FILE.png, FILE.webp, FILE-###.png, FILE.glb, FILE.gltf, FILE.txt, "
         "FILE.ms3d or a folder DIR/, not 'm.obj'",
         0,
         0},
        {{"-o", "m.glb", "--frames", "2:x"},
         "--frames is for pictures and clips: a glTF file takes none",
         0,
         0},
        {{"-o", "c.webp", "--size", "8", "--frames", "2:x"},
         "--size takes 16 to 4096, not '8'",
         0,
         0},
    };
    for (const auto& c : cases) {
        Planned planned = planOf(c.arguments);
        EXPECT_EQ(planned.refusal, c.refusal) << shown(c.arguments);
        EXPECT_EQ(planned.options.firstFrame, c.first) << shown(c.arguments);
        EXPECT_EQ(planned.options.lastFrame, c.last) << shown(c.arguments);
    }
}

// A model file holds the model whole, as a glTF file does, and --txt and --ms3d name a batch's one
// kind of file: the options of pictures and clips, and the other kinds' flags, are refused.
TEST(RunPlan, AModelFileTakesNoOptionsOfPicturesOrOtherKinds) {
    const struct {
        std::vector<const char*> arguments;
        std::string refusal;
    } cases[] = {
        {{"--txt"}, "--txt makes DIR/NAME.txt of each model: it needs --output DIR/"},
        {{"-o", "p.png", "--ms3d"},
         "--ms3d makes DIR/NAME.ms3d of each model: it needs --output DIR/"},
        {{"-o", "m.ms3d", "--txt"},
         "--txt makes DIR/NAME.txt of each model: it needs --output DIR/"},
        {{"-o", "out/", "--txt", "--ms3d"},
         "--txt and --ms3d each make one file of a model: give one of them"},
        {{"-o", "out/", "--glb", "--txt"},
         "--glb and --txt each make one file of a model: give one of them"},
        {{"-o", "out/", "--ms3d", "--clip"},
         "--clip and --ms3d each make one file of a model: give one of them"},
        {{"-o", "m.txt", "--glb"},
         "--glb makes DIR/NAME.glb of each model: it needs --output DIR/"},
        {{"-o", "m.ms3d", "--clip"}, "--clip makes a clip of each model: it needs --output DIR/"},
        {{"-o", "m.txt", "--lossless"},
         "--lossless is for pictures and clips: a model file takes none"},
        {{"-o", "m.ms3d", "--frames", "1:5"},
         "--frames is for pictures and clips: a model file takes none"},
        {{"-o", "m.txt", "--frames", "2:x"},
         "--frames is for pictures and clips: a model file takes none"},
        {{"-o", "m.txt", "--fit"}, "--fit is for pictures and clips: a model file takes none"},
        {{"-o", "out/", "--ms3d", "--size", "64"},
         "--size is for pictures and clips: a model file takes none"},
        {{"--txt", "--txt"}, "--txt given twice"},
        {{"-o", "m.txt", "--info"}, "--info makes no picture, so it takes no --output"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(planOf(c.arguments).refusal, c.refusal) << shown(c.arguments);
}

// A batch names each model's file with its kind's extension.
TEST(RunPlan, ABatchOfModelFilesNamesThemAsPictures) {
    const struct {
        const char* flag;
        std::vector<std::string> outputs;
    } cases[] = {
        {"--txt", {"out/a.txt", "out/b.txt", "out/a-2.txt"}},
        {"--ms3d", {"out/a.ms3d", "out/b.ms3d", "out/a-2.ms3d"}},
    };
    for (const auto& c : cases) {
        Planned planned = planOf({"-o", "out/", c.flag});
        planned.options.models = {"a.txt", "b.ms3d", "x/a.ms3d"};
        planned.options.foundThrough = {"", "", ""};
        nameOutputs(planned.options, planned.plan);
        EXPECT_EQ(planned.plan.outputs, c.outputs) << c.flag;
    }
}

TEST(RunPlan, SeveralModelsNeedABatch) {
    const struct {
        std::vector<const char*> arguments;
        size_t models;
        std::string refusal;
    } cases[] = {
        {{"-o", "p.png"}, 1, ""},
        {{"-o", "p.png"}, 2, "several models need a folder for --output (DIR/), not 'p.png'"},
        {{"-o", "m.gltf"}, 3, "several models need a folder for --output (DIR/), not 'm.gltf'"},
        {{"-o", "m.txt"}, 2, "several models need a folder for --output (DIR/), not 'm.txt'"},
        {{"-o", "out/"}, 3, ""},
        {{"--info"}, 3, ""},
        {{}, 3, ""},
    };
    for (const auto& c : cases) {
        Planned planned = planOf(c.arguments);
        planned.options.models.assign(c.models, "m.txt");
        EXPECT_EQ(checkModelCount(planned.options, planned.plan), c.refusal) << shown(c.arguments);
    }
}

// With one model a lack is a usage error and what the model said is dropped; among several it is
// a line after the model's own. The window and the outputs alike hold a model to this rule.
TEST(RunPlan, AModelThatLacksWhatIsAskedMeetsOneRule) {
    const struct {
        size_t models;
        const char* frame;
        unsigned frames;
        bool holds;
        std::string usage;
        std::string console;
    } cases[] = {
        {1, nullptr, 0, true, "", "read\n"},
        {1, "3", 3, true, "", "read\n"},
        {0, "1", 0, true, "", "read\n"},
        {1, "3.5", 3, false, "--frame 3.5: m.txt has 3 frames", ""},
        {0, "2", 1, false, "--frame 2: m.txt has 1 frame", ""},
        {2, "9", 3, false, "", "read\n--frame 9: m.txt has 3 frames\n"},
    };
    for (const auto& c : cases) {
        Options options;
        options.models.assign(c.models, "m.txt");
        options.frameText = c.frame;
        options.frame = c.frame ? std::stof(c.frame) : 0;
        Report report;
        addProblem(report, "read\n");
        std::string usage;
        SCOPED_TRACE(c.frame ? c.frame : "no --frame");
        EXPECT_EQ(holdsStartFrame(options, "m.txt", c.frames, report, usage), c.holds);
        EXPECT_EQ(usage, c.usage);
        EXPECT_EQ(reportText(report), c.console);
    }
}

} // namespace
