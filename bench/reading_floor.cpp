// The reading floor: fgets of 80 and the reader's scan formats over the whole layout, with no
// allocation, no normals, no texture and no GL. The whole load is measured against it.
#include "bench.h"

#include <cctype>

namespace {

constexpr int kLineSize = 80;

// The C library's line read, as a plain reader of this layout would do it.
bool readLine(FILE* file, char (&line)[kLineSize]) {
    return fgets(line, kLineSize, file) != nullptr;
}

const char* skipWord(const char* text) {
    while (isspace((unsigned char)*text))
        ++text;
    while (*text && !isspace((unsigned char)*text))
        ++text;
    return text;
}

int scanCount(const char* line) {
    int count = 0;
    sscanf(line, "%i", &count);
    return count;
}

} // namespace

void readingFloor(const char* path) {
    FILE* file = fopen(path, "r");
    char line[kLineSize];
    for (int i = 0; i < 6; ++i)
        readLine(file, line);
    int meshes = 0, flags = 0, material = 0, bone = 0, corner[3], normal[3], group = 0;
    float x, y, z, u, v;
    sscanf(skipWord(line), "%i", &meshes);
    for (int m = 0; m < meshes; ++m) {
        readLine(file, line);
        sscanf(skipWord(line), "%i %i", &flags, &material);
        readLine(file, line);
        for (int i = scanCount(line); i > 0 && readLine(file, line); --i)
            sscanf(line, "%i %f %f %f %f %f %i", &flags, &x, &y, &z, &u, &v, &bone);
        readLine(file, line);
        for (int i = scanCount(line); i > 0 && readLine(file, line); --i) {
        }
        readLine(file, line);
        for (int i = scanCount(line); i > 0 && readLine(file, line); --i)
            sscanf(line, "%i %i %i %i %i %i %i %i", &flags, &corner[0], &corner[1], &corner[2],
                   &normal[0], &normal[1], &normal[2], &group);
    }
    readLine(file, line);
    readLine(file, line);
    int materials = 0;
    sscanf(skipWord(line), "%i", &materials);
    float colour[3];
    for (int k = 0; k < materials * 9 && readLine(file, line); ++k)
        if (k % 9 == 2 || k % 9 == 4) sscanf(line, "%f %f %f", &colour[0], &colour[1], &colour[2]);
    fclose(file);
}
