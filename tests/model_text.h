// Model files in the exporter's layout, written by the tests.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <vector>

struct FixtureMesh {
    std::string name = "\"mesh\"";
    int materialIndex = 0;
    std::vector<std::array<float, 5>> vertices; // x, y, z, u, v
    std::vector<std::array<int, 3>> triangles;
};

struct FixtureMaterial {
    std::array<float, 3> diffuse{0.8f, 0.8f, 0.8f};
    std::array<float, 3> emissive{0, 0, 0};
    std::string colourMap;
};

inline std::string modelText(const std::vector<FixtureMesh>& meshes,
                             const std::vector<FixtureMaterial>& materials) {
    std::string text = "// MilkShape 3D ASCII\n\nFrames: 30\nFrame: 1\n\n";
    char line[128];
    text += "Meshes: " + std::to_string(meshes.size()) + "\n";
    for (const FixtureMesh& mesh : meshes) {
        text += mesh.name + " 0 " + std::to_string(mesh.materialIndex) + "\n";
        text += std::to_string(mesh.vertices.size()) + "\n";
        for (const auto& v : mesh.vertices) {
            snprintf(line, sizeof line, "0 %.6f %.6f %.6f %.6f %.6f -1\n", v[0], v[1], v[2], v[3],
                     v[4]);
            text += line;
        }
        text += "1\n0.000000 0.000000 1.000000\n";
        text += std::to_string(mesh.triangles.size()) + "\n";
        for (const auto& t : mesh.triangles) {
            snprintf(line, sizeof line, "0 %d %d %d 0 0 0 1\n", t[0], t[1], t[2]);
            text += line;
        }
    }
    text += "\nMaterials: " + std::to_string(materials.size()) + "\n";
    for (const FixtureMaterial& m : materials) {
        text += "\"material\"\n0.200000 0.200000 0.200000 1.000000\n";
        snprintf(line, sizeof line, "%.6f %.6f %.6f 1.000000\n", m.diffuse[0], m.diffuse[1],
                 m.diffuse[2]);
        text += line;
        text += "0.000000 0.000000 0.000000 1.000000\n";
        snprintf(line, sizeof line, "%.6f %.6f %.6f 1.000000\n", m.emissive[0], m.emissive[1],
                 m.emissive[2]);
        text += line;
        text += "0.000000\n1.000000\n\"" + m.colourMap + "\"\n\"\"\n";
    }
    return text + "\nBones: 0\n";
}

// A square of two triangles facing +z, side `size`, centred at (x, y, z).
inline FixtureMesh squareMesh(float x, float y, float z, float size, int materialIndex) {
    float h = size / 2;
    FixtureMesh mesh;
    mesh.materialIndex = materialIndex;
    mesh.vertices = {{x - h, y - h, z, 0, 0},
                     {x + h, y - h, z, 1, 0},
                     {x + h, y + h, z, 1, 1},
                     {x - h, y + h, z, 0, 1}};
    mesh.triangles = {{0, 1, 2}, {0, 2, 3}};
    return mesh;
}
