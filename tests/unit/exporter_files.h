// Whole model files in the exporter's layout: the sample, and files the exporter itself wrote.
#pragma once

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

// The sample model, and the real exporter files where this clone has ../shared beside it.
inline std::vector<std::string> exporterFiles() {
    std::vector<std::string> files = {std::string(BRONTAVEL_SOURCE) + "/assets/enterprise.txt"};
    std::string shared = std::string(BRONTAVEL_FIXTURES) + "/ms3d/";
    for (const char* name : {"scorched-bat/bat.txt", "scorched-eagle2/eagle2.txt",
                             "sm-midi-vivid-3d/_Down Tap Note.txt"})
        if (std::ifstream(shared + name)) files.push_back(shared + name);
    if (files.size() == 1)
        std::cout << "no " << shared << " here: the real exporter files skipped\n";
    return files;
}
