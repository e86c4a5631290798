// A model read by the reader itself, as the built-in model is or as one handed over is (which may
// be binary).
#pragma once

#include "../../model/load/load.h"
#include "recording_loader.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

// The built-in model's way of reading, or the whole model's, with the recording loader.
inline ReadOptions readingAs(bool whole) {
    return whole ? wholeRead(recordColourMap) : builtInRead(recordColourMap);
}

// The records of `text` (or of a whole model's binary bytes) read as the file `path`, with what
// the reader said, and whether it said the model is damaged; released when it goes.
struct ReadText {
    Model model{};
    std::string console;
    bool damaged = false;
    explicit ReadText(const std::string& text, bool whole = false, const char* path = "test.txt")
        : ReadText(text, readingAs(whole), path) {}
    ReadText(const std::string& text, const ReadOptions& options, const char* path = "test.txt") {
        colourMapCalls.clear();
        FILE* stream = tmpfile();
        fwrite(text.data(), 1, text.size(), stream);
        rewind(stream);
        Report report;
        readModelStream(stream, path, options, model, report);
        console = reportText(report);
        damaged = report.damaged;
        fclose(stream);
    }
    ~ReadText() {
        Report released;
        freeModelData(model, released);
    }
    ReadText(const ReadText&) = delete;
    ReadText& operator=(const ReadText&) = delete;
    const Mesh& mesh(unsigned i = 0) const { return model.meshes[i]; }
};
