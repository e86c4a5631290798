// libFuzzer target: the command line. The fuzzer's bytes become an argument vector, one argument a
// line, and the program runs on it as from its entry: the parsing, the models named, --info, the
// pictures and the clips, in a temporary folder of small models and colour maps, with no display.
// What asks for the window gets the status the toolkit ends a run without a display with.
#include "../app/app.h"
#include "../output/output.h"
#include "../tools/writers/file_bytes.h"
#include "../tools/writers/gif_writer.h"
#include "../tools/writers/model_binary.h"
#include "../tools/writers/model_text.h"
#include "../tools/writers/tga_writer.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <ftw.h>
#include <link.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr size_t kMostArguments = 16, kLongestArgument = 64, kLongestNumber = 2;

// The fixtures' folder and their paths in it; anything else found there after a run is its output
// and goes. Process-wide, as libFuzzer hands each input to a plain function. The run alone works
// in the folder: libFuzzer reads its corpus and writes its findings where it was started.
std::string* folder = nullptr;
std::set<std::string>* fixtures = nullptr;

void writeFixture(const std::string& path, const std::string& bytes) {
    if (!writeFile(path, bytes)) abort();
    fixtures->insert(path);
}

void makeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0755) != 0) abort();
    fixtures->insert(path);
}

// A textured model as the built-in view reads it, an animated binary one, and a folder of both.
void writeFixtures() {
    FixtureMaterial gif = hullMaterial();
    gif.colourMap = "map.gif";
    std::string text =
        modelText({triangleMesh(0), squareMesh(1, 0, 0, 2, 1)}, {hullMaterial(), gif});
    FixtureMesh jointed = squareMesh(0, 0, 0, 2, 0);
    jointed.joints = {0, 0, 1, 1};
    std::vector<FixtureJoint> joints = {
        {"root", "", {0, 0, 0}, {0, 0, 0}, {{1, 0, 0, 0}, {4, 0, 1, 0}}, {}},
        {"arm", "root", {1, 0, 0}, {0, 0, 0}, {}, {{1, 0, 0, 0}, {4, 0, 0, 1}}}};
    BinaryFixture walk = binaryOf({jointed}, {hullMaterial()}, joints);
    walk.frames = 4;
    writeFixture("enterprise.txt", text);
    writeFixture("hull.tga", solidTga(4, 4, 200, 100, 50));
    writeFixture("map.gif",
                 makeGif(2, 2, bytesOf({0, 0, 0, 255, 255, 255}), bytesOf({0, 1, 1, 0})));
    writeFixture("walk.ms3d", binaryFile(walk));
    makeFolder("models");
    writeFixture("models/ship.txt", text);
    writeFixture("models/walk.ms3d", binaryFile(walk));
    writeFixture("models/hull.tga", solidTga(4, 4, 200, 100, 50));
    makeFolder("empty");
}

int removeOutput(const char* path, const struct stat*, int, struct FTW*) {
    std::string name = path;
    if (name != "." && !fixtures->count(name.substr(2))) remove(path); // after "./"
    return 0;
}

// Paths stay inside the folder: no slash to begin an argument or the value after an option's
// '=', no step up. Numbers stay short, so that a picture or a clip is drawn in well under a
// second.
std::string confined(std::string argument) {
    argument.erase(0, argument.find_first_not_of('/'));
    for (size_t at; (at = argument.find("=/")) != std::string::npos;)
        argument.erase(at + 1, 1);
    for (size_t at; (at = argument.find("..")) != std::string::npos;)
        argument[at + 1] = '_';
    size_t digits = 0;
    std::string kept;
    for (char c : argument) {
        digits = (c >= '0' && c <= '9') ? digits + 1 : 0;
        if (digits <= kLongestNumber) kept += c;
    }
    return kept.substr(0, kLongestArgument);
}

std::vector<std::string> argumentsOf(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments = {"brontavel"};
    std::string bytes(reinterpret_cast<const char*>(data), size);
    for (size_t start = 0; start <= bytes.size() && arguments.size() <= kMostArguments;) {
        size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        arguments.push_back(confined(bytes.substr(start, end - start)));
        start = end + 1;
    }
    return arguments;
}

int removeAll(const char* path, const struct stat*, int, struct FTW*) {
    return remove(path);
}

void removeFolder() {
    nftw(folder->c_str(), removeAll, 16, FTW_DEPTH | FTW_PHYS);
}

int noDisplay(char*, const Options&, const RunPlan&) {
    return 1;
}

int pinDriver(struct dl_phdr_info* info, size_t, void*) {
    if (strstr(info->dlpi_name, "/dri/"))
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

// Mesa unloads its driver when a picture's display is terminated, and the next picture loads and
// relocates it again, which cost two thirds of a run; held loaded here, every picture still makes
// and ends its own display and context as the program does. The rasterizer's threads are woken
// for each triangle of a 250-pixel picture, so it draws in the calling thread, as it would on one
// core.
void keepGlDriverLoaded() {
    setenv("LP_NUM_THREADS", "0", 0);
    OffscreenContext context(1, 1);
    dl_iterate_phdr(pinDriver, nullptr);
}

} // namespace

// The GL driver keeps its context's memory to the end, and is unloaded by then, so that its
// allocations cannot be told from ours by name: leaks are the whole-program tests' to find.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    unsetenv("DISPLAY");
    char pattern[] = "/tmp/cli-fuzz-XXXXXX";
    int started = open(".", O_RDONLY | O_DIRECTORY);
    if (started < 0 || !mkdtemp(pattern) || chdir(pattern) != 0) abort();
    folder = new std::string(pattern);
    fixtures = new std::set<std::string>;
    writeFixtures();
    keepGlDriverLoaded();
    atexit(removeFolder);
    if (fchdir(started) != 0) abort();
    close(started);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::vector<std::string> arguments = argumentsOf(data, size);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    int started = open(".", O_RDONLY | O_DIRECTORY);
    if (started < 0 || chdir(folder->c_str()) != 0) abort();
    int status = runBrontavel(int(arguments.size()), argv.data(), noDisplay);
    if (status < 0 || status > 2) abort();
    fflush(stdout);
    nftw(".", removeOutput, 16, FTW_DEPTH | FTW_PHYS);
    if (fchdir(started) != 0) abort();
    close(started);
    return 0;
}
