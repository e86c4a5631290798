// Where a model is said to be: its path below the folder it was found through, and whose its
// problem lines are.
#include "../../cli/cli.h"

#include <gtest/gtest.h>

TEST(ModelPath, BelowTheFolderItWasFoundThrough) {
    struct Case {
        const char* model;
        const char* folder;
        const char* below;
    } cases[] = {
        {"skins/Bright/Tap Note.txt", "skins/", "Bright/Tap Note.txt"},
        {"skins/Bright/Tap Note.txt", "skins", "Bright/Tap Note.txt"},
        {"skins//Bright/a.txt", "skins/", "Bright/a.txt"},
        {"./a.txt", ".", "a.txt"},
        {"models/car2.txt", "models", "car2.txt"},
        {"games/skins/b.ms3d", "", "b.ms3d"},
        {"b.ms3d", "", "b.ms3d"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Options options;
        options.models = {c.model};
        options.foundThrough = {c.folder};
        EXPECT_EQ(pathBelowFolder(options, 0), c.below);
    }
}

TEST(ModelPath, ProblemLinesAreAModelsOwnAmongSeveral) {
    Options options;
    options.models = {"a/x.txt"};
    EXPECT_EQ(lineOwner(options, 0), "");
    options.models.push_back("b/x.txt");
    EXPECT_EQ(lineOwner(options, 0), "a/x.txt");
    EXPECT_EQ(lineOwner(options, 1), "b/x.txt");
}
