// The generator's shapes: meshes of vertices computed in double, and the materials they name.
#pragma once

#include <array>
#include <cmath>
#include <string>
#include <vector>

struct Vec {
    double x, y, z;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec operator*(double s, Vec a) {
    return {s * a.x, s * a.y, s * a.z};
}
inline double dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec cross(Vec a, Vec b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline Vec unit(Vec a) {
    double length = std::sqrt(dot(a, a));
    return length > 0 ? (1 / length) * a : a;
}

struct Vertex {
    Vec position;
    double u, v;
    int joint = -1;
};

struct Mesh {
    std::string name;
    int material;
    std::vector<Vertex> vertices;
    std::vector<std::array<int, 3>> triangles;
};

struct Material {
    std::string name;
    std::array<double, 3> diffuse, emissive;
    std::string colourMap;
};

// Smooth normals for the exporter's normal section (the viewer computes its own).
std::vector<Vec> smoothNormals(const Mesh& mesh);
