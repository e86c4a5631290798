// A picture under the first free name of a numbered series, NAME-1.png, NAME-2.png, ...: the name
// is taken before the picture is written, so no file there is ever written over.
#include "steps.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// A folder holds far fewer files than this: past it the series is given up.
constexpr unsigned kLastNumber = 1000000;

} // namespace

// The picture is written whole over the empty file that holds its name, and the name is given up
// again when it cannot be.
std::string writeNextPicture(const std::string& stem, unsigned& number, int width, int height,
                             Report& report) {
    for (; number <= kLastNumber; ++number) {
        std::string path = stem + "-" + std::to_string(number) + ".png";
        int error = reserveNewFile(path.c_str());
        if (error == EEXIST) continue;
        if (error != 0) {
            addProblem(report, "Cannot write picture: %s: %s\n", path.c_str(), strerror(error));
            return "";
        }
        ++number;
        if (writePicture(path.c_str(), width, height, report)) return path;
        unlink(path.c_str());
        return "";
    }
    addProblem(report, "Cannot write picture: %s-%u.png: %s\n", stem.c_str(), kLastNumber,
               strerror(EEXIST));
    return "";
}
