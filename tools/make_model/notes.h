// Note skins as rhythm games draw them: a square facing the camera whose colour map is an
// animated texture (.ini) with two striped frames, for tests of the frames, their shifts and the
// damaged kinds.
#pragma once

#include <string>

// Into dir: tex/a.tga and tex/b.tga; for each .ini in tex/ a model note-NAME.txt naming it (as
// "tex\NAME.ini"), and for the sound ones twins naming a frame with the texture coordinates
// shifted in the file as the .ini shifts them at a time (see notes.cpp); note-checker.txt names a
// map that is not there.
void writeNoteSkins(const std::string& dir);
