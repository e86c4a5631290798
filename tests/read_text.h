// A model read by the reader itself, as the built-in model is or as a named one is (which may be
// binary).
#pragma once

#include "../model/load.h"
#include "recording_loader.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <string>

// The records of `text` (or of a named model's binary bytes) read as the file `path`, with what
// the reader said; released (quietly) when it goes.
struct ReadText {
    Model model{};
    std::string console;
    explicit ReadText(const std::string& text, bool named = false, const char* path = "test.txt") {
        colourMapCalls.clear();
        FILE* stream = tmpfile();
        fwrite(text.data(), 1, text.size(), stream);
        rewind(stream);
        testing::internal::CaptureStdout();
        readModelStream(stream, path, ReadOptions{named, recordColourMap}, model);
        console = testing::internal::GetCapturedStdout();
        fclose(stream);
    }
    ~ReadText() {
        testing::internal::CaptureStdout();
        freeModelData(model);
        testing::internal::GetCapturedStdout();
    }
    ReadText(const ReadText&) = delete;
    ReadText& operator=(const ReadText&) = delete;
    const Mesh& mesh(unsigned i = 0) const { return model.meshes[i]; }
};
