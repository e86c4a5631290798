// Which files of a folder are models: the binary id, or a first layout line of the text layout's
// header. Colour maps, notes and anything else are not.
#include "../../model/load/load.h"
#include "../fixtures.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

// The table varies the contents of a regular file; the checks after the loop cover paths that hold
// no regular file, which must give false too.
TEST(ModelKind, OnlyFilesThatOpenAsAModelAreModels) {
    struct Case {
        const char* name;
        // Bytes that hold NULs are built with an explicit length, 14 for the binary id and 21 for
        // the TGA, because a bare literal would stop at its first NUL.
        std::string bytes;
        bool model;
    } cases[] = {
        {"the exporter's header", "// MilkShape 3D ASCII\n\nFrames: 30\nFrame: 1\n", true},
        {"the mesh count first", "Meshes: 1\n\"m\" 0 0\n", true},
        {"after blanks, comments and CR LF", " \t\r\n// a note\r\n\f\r\n  Frames: 0\r\n", true},
        {"the binary id", std::string("MS3D000000\x04\0\0\0", 14), true},
        {"the binary id alone", "MS3D000000", true},
        {"a word before the keyword", "Total Frames: 30\n", false},
        {"a note", "Made for the second level.\nFrames: 30\n", false},
        {"a TGA", std::string("\0\0\2\0\0\0\0\0\0\0\0\0\1\0\1\0\x18\0\1\2\3", 21), false},
        {"a PNG", "\x89PNG\r\n\x1A\n", false},
        {"only comments", "// Frames: 30\n\n", false},
        {"empty", "", false},
        {"the id cut short", "MS3D0000", false},
    };
    TempDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case uses the same name without an extension, so only the bytes can decide the
        // answer.
        EXPECT_EQ(isModelFile(dir.write("file", c.bytes).c_str()), c.model);
    }
    mkdir(dir.file("folder").c_str(), 0755);
    EXPECT_FALSE(isModelFile(dir.file("folder").c_str()));
    // Opening a FIFO to read normally blocks until something opens it to write, and nothing here
    // does, so a plain open would hang the test.
    mkfifo(dir.file("fifo").c_str(), 0644);
    EXPECT_FALSE(isModelFile(dir.file("fifo").c_str())) << "and it does not wait for a writer";
    EXPECT_FALSE(isModelFile(dir.file("missing").c_str()));
}
