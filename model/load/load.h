// The load of a model file into the records: the file opened once and read by the reader its
// first bytes call for; what the read met comes back in its report.
#pragma once

#include "../model.h"
#include "../read_options.h"

#include <cstdio>

// Why a model could not be read: it cannot be opened ("File Not Found : PATH"; for the built-in
// model also a FIFO, a device or a socket, which might never end), a model handed over is not a
// regular file ("Not a regular file: PATH"), or does not open as a model does ("Not a model
// file: PATH"). A load into the GL also stops, saying nothing, when there is no GL context to make
// its textures and lists in (`noGl`): whoever was making the context says why.
enum class LoadStatus { loaded, notFound, notRegular, notAModel, noGl };

// The model records, filled as far as the file goes, or why not, said in its line.
LoadStatus loadModelFile(const char* path, const ReadOptions& options, Model& model,
                         Report& report);
// Whether the file would load, said as the load would say it, without reading it.
LoadStatus checkModelFile(const char* path, const ReadOptions& options, Report& report);
// Whether the file at path is a model: a regular file that begins with the binary id, a glTF file
// (binary by its magic and version, or JSON named .gltf), or whose first layout line (after blank
// and comment lines) begins with "Frames:" or "Meshes:". A folder's files are taken by it; a file
// named on its own is read whatever it holds.
bool isModelFile(const char* path);
// The open model file read into the records: with modelFilesOnly a file whose first bytes are the
// binary id by the binary reader, a glTF file by the glTF reader, any other file by the text
// reader.
void readModelStream(FILE* stream, const char* path, const ReadOptions& options, Model& model,
                     Report& report);
