// A model written by the writers draws as the model it was written from: the same picture, byte
// for byte, from the written text and binary files, as a model handed over and as the built-in
// model, from a folder of their own whose map names lead back to the source's maps.
#include "../../model/load/load.h"
#include "../../model/write/write.h"
#include "gl_helpers.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// The model at `path` read whole, without its maps, and written as `out` in the format its name
// says.
void writeModelAs(const std::string& path, const std::string& out) {
    Model model{};
    Report report;
    ASSERT_EQ(loadModelFile(path.c_str(), wholeRead(), model, report), LoadStatus::loaded);
    WriteOptions options{path, out};
    std::string bytes;
    if (out.size() > 5 && out.compare(out.size() - 5, 5, ".ms3d") == 0)
        ASSERT_TRUE(writeBinaryModel(model, options, bytes, report)) << reportText(report);
    else
        bytes = writeTextModel(model, options, report);
    writeFile(out, bytes);
    freeModelData(model, report);
}

struct Source {
    const char* name;
    std::string make; // make_model's arguments, DIR standing for the test's folder
    std::string file;
};

std::string madeModel(const TempDir& dir, const Source& source) {
    std::string arguments = source.make;
    arguments.replace(arguments.find("DIR"), 3, "'" + dir.path + "'");
    std::string command = "'" BRONTAVEL_MAKE_MODEL "' " + arguments + " > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return dir.file(source.file);
}

} // namespace

TEST(WrittenModel, DrawsTheSamePictureAsTheModelItWasWrittenFrom) {
    const Source sources[] = {{"the starship", "starship DIR 3000", "enterprise.txt"},
                              {"the bar on its joint", "bar DIR", "bar.txt"},
                              {"the binary starship", "binary starship DIR 3000", "starship.ms3d"},
                              {"the binary bar", "binary bar DIR", "bar.ms3d"}};
    for (const Source& source : sources) {
        SCOPED_TRACE(source.name);
        TempDir dir;
        std::string model = madeModel(dir, source);
        ASSERT_EQ(mkdir(dir.file("out").c_str(), 0755), 0);
        std::string console = showIn(dir, model.c_str());
        std::vector<unsigned char> expected = drawnFrame();
        for (const char* written : {"out/written.txt", "out/written.ms3d"}) {
            SCOPED_TRACE(written);
            writeModelAs(model, dir.file(written));
            std::string said = showIn(dir, dir.file(written).c_str());
            std::vector<unsigned char> frame = drawnFrame();
            size_t differing = 0;
            int most = 0;
            for (size_t i = 0; i < frame.size(); ++i)
                if (frame[i] != expected[i]) {
                    ++differing;
                    most = std::max(most, std::abs(int(frame[i]) - int(expected[i])));
                }
            EXPECT_EQ(differing, 0u) << "most " << most << "\n" << said << "\n----\n" << console;
        }
    }
}

// The built-in model's strict read of a written text file draws what it draws of its source.
TEST(WrittenModel, AWrittenTextFileDrawsAsTheBuiltInModel) {
    std::vector<std::string> models;
    TempDir made;
    std::string starship = madeModel(made, {"", "starship DIR 3000", "enterprise.txt"});
    models.push_back(starship);
    std::string shared = std::string(BRONTAVEL_FIXTURES) + "/ms3d/";
    for (const char* name : {"scorched-bat/bat.txt", "sm-midi-vivid-3d/_Down Tap Note.txt"})
        if (std::ifstream(shared + name)) models.push_back(shared + name);
    if (models.size() == 1) std::cout << "no " << shared << " here: the exporter's files skipped\n";
    for (const std::string& model : models) {
        SCOPED_TRACE(model);
        TempDir source, written;
        std::string folder = model.substr(0, model.rfind('/'));
        std::string copy = "cp -R '" + folder + "/.' '" + source.path + "' && cp '" + model +
                           "' '" + source.file("enterprise.txt") + "'";
        ASSERT_EQ(std::system(copy.c_str()), 0);
        showIn(source);
        std::vector<unsigned char> expected = drawnFrame();
        writeModelAs(source.file("enterprise.txt"), written.file("enterprise.txt"));
        showIn(written);
        EXPECT_TRUE(drawnFrame() == expected);
    }
}
