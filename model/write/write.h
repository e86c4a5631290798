// A model's records written back into the modeller's two file formats: records in, bytes out, and
// what the writing met in the report. No files and no GL; the caller puts the bytes where they go.
#pragma once

#include "../model.h"

#include <string>

// Where the model was read from and where its written file goes, as paths both absolute or both
// relative to the same folder: the maps a model names are found relative to it, so a file written
// to another folder names them relative to itself.
struct WriteOptions {
    std::string modelPath;
    std::string outputPath;
};

// The text format, laid out as the modeller's exporter lays it out: the header, the meshes with
// the normals the viewer draws, the materials whole, the joints with their keys in frames, and
// the empty comment sections. Each number reads back as the same float.
std::string writeTextModel(const Model& model, const WriteOptions& options, Report& report);

// The binary format's counts are 16-bit, and a group names its material and a vertex its joints
// in one signed byte: the line that refuses a model over 65,535 vertices, triangles, groups,
// materials, joints or keys of one joint, or one that names a material or a joint past the 128 a
// byte can ("Too many triangles for a binary model file: 70000 (at most 65535)\n"); an empty
// string when the model fits.
std::string binaryLimitProblem(const Model& model);

// The binary format, version 4, with the comments, vertex extras (up to four joints and their
// weights), joint extras and model extras after the joints; key times in seconds at the model's
// rate. A model over the format's counts is refused with the limit's line and no bytes (false);
// names longer than the format's fields are cut, with one notice.
bool writeBinaryModel(const Model& model, const WriteOptions& options, std::string& bytes,
                      Report& report);

// A map's name as the model names it (relative to the model's folder, '/' or '\' between
// folders), named from the output's folder instead: unchanged when the two folders are one, or
// when the name is empty or absolute.
std::string relativeMapName(const std::string& name, const std::string& modelFolder,
                            const std::string& outputFolder);
// The name a written file gives one of a material's maps: relativeMapName's, except for a colour
// map the model file held itself (a glTF file's image), which the caller has written beside the
// output and named from there.
std::string writtenMapName(const Material& material, const char* map,
                           const std::string& modelFolder, const std::string& outputFolder);
// The folder part of a path ("" for a bare file name).
std::string folderOf(const std::string& path);
