// A glTF file read by the reader as a model handed over is, with a colour-map loader that keeps
// what each map's source brought (its path, and its bytes when the file holds them); released
// when it goes.
#pragma once

#include "../../model/load/load.h"

#include <string>
#include <vector>

struct Handed {
    std::string path;
    std::string bytes;
    bool hadBytes;
};

struct ReadGltf {
    Model model{};
    std::string console;
    bool damaged = false;
    LoadStatus status;
    std::vector<Handed> handed;
    explicit ReadGltf(const std::string& path, ReadOptions options = wholeRead()) {
        options.loadColourMap = [this](const ColourMapSource& source, Report&) {
            handed.push_back(Handed{
                source.path,
                source.bytes ? std::string(reinterpret_cast<const char*>(source.bytes), source.size)
                             : std::string(),
                source.bytes != nullptr});
            return ColourMap{.glTexture = unsigned(handed.size())};
        };
        Report report;
        status = loadModelFile(path.c_str(), options, model, report);
        console = reportText(report);
        for (const ReportLine& line : report.lines)
            if (line.kind != LineKind::progress) console += line.text;
        damaged = report.damaged;
    }
    ~ReadGltf() {
        Report released;
        freeModelData(model, released);
    }
    ReadGltf(const ReadGltf&) = delete;
    ReadGltf& operator=(const ReadGltf&) = delete;
};
