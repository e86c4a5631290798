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
    EXPECT_EQ(list.emptyFolders, std::vector<std::string>{empty});
}

} // namespace
