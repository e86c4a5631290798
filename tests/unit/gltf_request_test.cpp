// What the command line may ask of a glTF file, checked before any model is read: each bad
// request is a usage error's one line, and the good ones none.
#include "../../cli/cli.h"

#include <gtest/gtest.h>

namespace {

// The line the request is refused with, "" when it stands; a name ending in '/' is a folder, as
// the program takes it.
std::string refusal(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "brontavel");
    CommandLine line = parseArguments(int(arguments.size()), const_cast<char**>(arguments.data()));
    if (line.request == Request::usageError) return line.usageError;
    const Options& options = line.options;
    RunPlan plan;
    return planRun(options, options.output && std::string(options.output).back() == '/', plan);
}

TEST(GltfRequest, BadRequestsAreUsageErrors) {
    const std::string folder = "--glb makes DIR/NAME.glb of each model: it needs --output DIR/";
    const struct {
        std::vector<const char*> arguments;
        std::string line;
    } cases[] = {
        {{"-o", "m.glb", "a.txt"}, ""},
        {{"-o", "M.GLTF", "a.txt"}, ""},
        {{"-o", "out/", "--glb", "a.txt", "b.txt"}, ""},
        {{"-o", "m.glb", "--glb", "a.txt"}, ""},
        {{"-o", "m.glb", "--no-maps", "a.txt"}, ""},
        {{"--glb", "a.txt"}, folder},
        {{"-o", "p.png", "--glb", "a.txt"}, folder},
        {{"-o", "c.webp", "--glb", "a.txt"}, folder},
        {{"-o", "p-##.png", "--glb", "a.txt"}, folder},
        {{"-o", "m.gltf", "--glb", "a.txt"}, folder},
        {{"-o", "out/", "--glb", "--clip"},
         "--glb and --clip each make one file of a model: give "
         "one of them"},
        {{"-o", "m.glb", "--lossless"},
         "--lossless is for pictures and clips: a glTF file takes none"},
        {{"-o", "m.gltf", "--frames", "1:5"},
         "--frames is for pictures and clips: a glTF file takes "
         "none"},
        {{"-o", "m.glb", "--fit"}, "--fit is for pictures and clips: a glTF file takes none"},
        {{"-o", "m.glb", "--size", "250"},
         "--size is for pictures and clips: a glTF file takes none"},
        {{"-o", "out/", "--glb", "--size", "64"},
         "--size is for pictures and clips: a glTF file "
         "takes none"},
        {{"-o", "m.obj"},
         "--output takes FILE.png, FILE.webp, FILE-###.png, FILE.glb, FILE.gltf, FILE.txt, "
         "FILE.ms3d or a folder DIR/, not 'm.obj'"},
        {{"--glb", "--glb"}, "--glb given twice"},
    };
    for (const auto& c : cases) {
        std::string shown;
        for (const char* argument : c.arguments)
            shown += std::string(argument) + " ";
        EXPECT_EQ(refusal(c.arguments), c.line) << shown;
    }
}

// A name the program writes nothing under is refused, and its plan is not followed.
TEST(GltfRequest, GltfNamesAreOutputKindsOfTheirOwn) {
    const struct {
        const char* output;
        bool written;
        RunKind kind;
    } cases[] = {{"m.glb", true, RunKind::binaryGltf},  {"dir/M.GLB", true, RunKind::binaryGltf},
                 {"m.gltf", true, RunKind::jsonGltf},   {"m-#.glb", true, RunKind::binaryGltf},
                 {"m.glb.png", true, RunKind::picture}, {"m.glbx", false, RunKind::window}};
    for (const auto& c : cases) {
        Options options;
        options.output = c.output;
        RunPlan plan;
        bool written = planRun(options, false, plan).empty();
        EXPECT_EQ(written, c.written) << c.output;
        if (written) {
            EXPECT_EQ(plan.kind, c.kind) << c.output;
        }
    }
}

} // namespace
