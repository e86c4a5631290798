// The models a command line names, folders walked with -r: depth first in natural order, a
// folder's files before its folders, hidden folders passed by, each folder walked once however
// many links lead to it.
#include "../../listing/listing.h"
#include "../fixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

constexpr char kModel[] = "Meshes: 0\n";

// root/ holds a model and a note, folders three deep, a hidden folder, a link to a folder
// walked already and a link back up.
struct Collection {
    TempDir dir;
    std::string root = dir.file("skins");
    Collection() {
        for (const char* folder : {"skins", "skins/b2", "skins/b2/deep", "skins/b2/deep/er",
                                   "skins/b10", "skins/.hidden", "skins/empty"})
            mkdir(dir.file(folder).c_str(), 0755);
        for (const char* model :
             {"skins/a.txt", "skins/b2/y.txt", "skins/b2/deep/z.txt", "skins/b2/deep/er/w.txt",
              "skins/b10/x.txt", "skins/.hidden/h.txt", "skins/b2/.dotted.txt"})
            dir.write(model, kModel);
        dir.write("skins/notes.txt", "not a model\n");
        EXPECT_EQ(symlink("b2", dir.file("skins/link").c_str()), 0);
        EXPECT_EQ(symlink("..", dir.file("skins/b10/up").c_str()), 0);
    }
};

TEST(FolderWalk, DepthFirstInNaturalOrderEachFolderOnce) {
    Collection collection;
    const std::string& root = collection.root;
    EXPECT_EQ(walkFolder(root),
              (std::vector<std::string>{root + "/a.txt", root + "/b2/.dotted.txt",
                                        root + "/b2/y.txt", root + "/b2/deep/z.txt",
                                        root + "/b2/deep/er/w.txt", root + "/b10/x.txt"}));
}

TEST(FolderWalk, ListsEachModelWithTheFolderItWasFoundThrough) {
    Collection collection;
    std::string root = collection.root + "/", single = collection.dir.file("skins/b10/x.txt");
    struct Case {
        bool recursive;
        std::vector<std::string> models;
    } cases[] = {
        {false, {root + "a.txt", single}},
        {true,
         {root + "a.txt", root + "b2/.dotted.txt", root + "b2/y.txt", root + "b2/deep/z.txt",
          root + "b2/deep/er/w.txt", root + "b10/x.txt", single}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recursive ? "-r" : "one folder");
        ModelList list = listModels({root.c_str(), single.c_str()}, c.recursive);
        EXPECT_EQ(list.models, c.models);
        std::vector<std::string> through(c.models.size() - 1, root);
        through.push_back("");
        EXPECT_EQ(list.foundThrough, through);
        EXPECT_TRUE(list.emptyFolders.empty());
    }
}

TEST(FolderWalk, AFolderWithNoModelBelowItIsSaid) {
    Collection collection;
    std::string empty = collection.dir.file("skins/empty"), hidden = collection.root + "/.hidden";
    ModelList list = listModels({empty.c_str(), hidden.c_str()}, true);
    EXPECT_EQ(list.models, std::vector<std::string>{hidden + "/h.txt"});
    ASSERT_EQ(list.emptyFolders.size(), 1u);
    EXPECT_EQ(list.emptyFolders[0].path, empty);
    EXPECT_FALSE(list.emptyFolders[0].modelsBelow);
}

// Without -r, a folder of no models of its own says whether folders below it hold some (hidden
// ones apart), in the order the folders were named; with -r its models are found instead.
TEST(FolderWalk, AFolderWhoseModelsAreBelowItSaysSo) {
    Collection collection;
    const TempDir& dir = collection.dir;
    for (const char* folder :
         {"skins/shelf", "skins/shelf/one", "skins/shelf/one/two", "skins/bare", "skins/bare/none"})
        mkdir(dir.file(folder).c_str(), 0755);
    dir.write("skins/shelf/one/two/m.txt", kModel);
    struct Case {
        const char* folder;
        bool modelsBelow;
    } cases[] = {
        {"skins/shelf", true},  // two folders down
        {"skins/bare", false},  // only an empty folder below
        {"skins/empty", false}, // nothing at all
    };
    std::vector<std::string> paths;
    for (const Case& c : cases)
        paths.push_back(dir.file(c.folder));
    ModelList list = listModels({paths[0].c_str(), paths[1].c_str(), paths[2].c_str()}, false);
    EXPECT_TRUE(list.models.empty());
    ASSERT_EQ(list.emptyFolders.size(), 3u);
    for (size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(list.emptyFolders[i].path, paths[i]);
        EXPECT_EQ(list.emptyFolders[i].modelsBelow, cases[i].modelsBelow) << paths[i];
    }
    ModelList walked = listModels({paths[0].c_str()}, true);
    EXPECT_EQ(walked.models, std::vector<std::string>{paths[0] + "/one/two/m.txt"});
    EXPECT_TRUE(walked.emptyFolders.empty());
}

// A folder whose only models are in a hidden folder below it has none below it to hint at.
TEST(FolderWalk, HiddenFoldersHoldNoModelsToHintAt) {
    TempDir dir;
    mkdir(dir.file("top").c_str(), 0755);
    mkdir(dir.file("top/.cache").c_str(), 0755);
    dir.write("top/.cache/m.txt", kModel);
    std::string top = dir.file("top");
    ModelList list = listModels({top.c_str()}, false);
    ASSERT_EQ(list.emptyFolders.size(), 1u);
    EXPECT_FALSE(list.emptyFolders[0].modelsBelow);
}

} // namespace
