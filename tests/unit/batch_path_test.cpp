// Where a batch writes each model: at its path below the folder it was found through, or under
// its file name, a name used twice taking -2, -3, ...; and the folders made as they are needed.
#include "../../output/steps.h"
#include "../fixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// `folder` is the folder the model was found through, or empty for a model named by itself.
struct Listed {
    const char* model;
    const char* folder;
};

// Names the outputs without touching the disk. `models` and `foundThrough` run in parallel, one
// entry each per model, so both are pushed together. The kind decides the ending of each path.
std::vector<std::string> pathsOf(const char* output, const std::vector<Listed>& listed,
                                 RunKind kind) {
    Options options;
    options.output = output;
    for (const Listed& model : listed) {
        options.models.push_back(model.model);
        options.foundThrough.push_back(model.folder);
    }
    RunPlan plan;
    plan.kind = kind;
    plan.batch = true;
    nameOutputs(options, plan);
    return plan.outputs;
}

// A made-up name can collide with a real one: b/car.txt takes car-2, so car-2.ms3d has to become
// car-2-2. Only an ending of the file name is dropped, so the dot in Dark.v2 and the leading dot
// of .hidden stay. The folder counts the same with or without its last slash.
TEST(BatchPath, ModelsKeepTheirPlaceBelowTheFolderNamed) {
    struct Case {
        const char* name;
        const char* output;
        std::vector<Listed> listed;
        RunKind kind;
        std::vector<std::string> paths;
    } cases[] = {
        {"the built-in model", "out", {}, RunKind::picture, {"out/enterprise.png"}},
        {"named ones",
         "out/",
         {{"a/car.txt", ""}, {"b/car.txt", ""}, {"car-2.ms3d", ""}, {".hidden", ""}},
         RunKind::picture,
         {"out/car.png", "out/car-2.png", "out/car-2-2.png", "out/.hidden.png"}},
        {"a collection",
         "out/",
         {{"skins/Bright/Tap Note.txt", "skins/"},
          {"skins/Bright/Tap Note.ms3d", "skins/"},
          {"skins/Dark.v2/enterprise", "skins"},
          {"skins/top.txt", "skins/"},
          {"elsewhere/top.txt", ""}},
         RunKind::clip,
         {"out/Bright/Tap Note.webp", "out/Bright/Tap Note-2.webp", "out/Dark.v2/enterprise.webp",
          "out/top.webp", "out/top-2.webp"}},
        {"two folders of one layout",
         "out",
         {{"a/x/m.txt", "a"}, {"b/x/m.txt", "b"}},
         RunKind::binaryGltf,
         {"out/x/m.glb", "out/x/m-2.glb"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pathsOf(c.output, c.listed, c.kind), c.paths);
    }
}

TEST(BatchPath, FoldersAreMadeAsNeededOrSayWhyNot) {
    TempDir dir;
    // An ordinary file where a folder is needed, so that making one below it must fail.
    dir.write("file", "");
    RunPlan plan;
    plan.batch = true;
    struct Case {
        std::string path;
        bool made;
        const char* console;
    } cases[] = {
        {dir.file("out/a/b/c.png"), true, ""},
        {dir.file("out/a/d.png"), true, ""},
        {dir.file("file/e.png"), false, "Cannot write picture: %s: Not a directory\n"},
    };
    // The cases share one folder and run in order: the second finds out/a already there from the
    // first, which must not count as a failure.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Report report;
        EXPECT_EQ(makeOutputFolders(plan, c.path.c_str(), "picture", report), c.made);
        // The first snprintf only measures the text, and the second writes it with room for the
        // closing null. For the cases that succeed the format is empty, so the expected console is
        // empty too.
        std::string console(snprintf(nullptr, 0, c.console, c.path.c_str()), '\0');
        snprintf(&console[0], console.size() + 1, c.console, c.path.c_str());
        EXPECT_EQ(reportText(report), console);
    }
    // A result of true isn't proof enough, so the deepest folder is looked up on the disk.
    struct stat status;
    EXPECT_EQ(stat(dir.file("out/a/b").c_str(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
}

} // namespace
