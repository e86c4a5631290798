// Writes a model file as OBJ with its materials, so that f3d shows the same meshes and colour maps
// as the viewer in bench/first_frame:
//   model_obj MODEL OUT.obj        writes OUT.obj and OUT.mtl; the colour maps stay where they are
// The model is read by the viewer's own reader, without loading its colour maps, so no GL is
// needed; the normals written are the viewer's.
#include "../files/files.h"
#include "../model/load/load.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

FILE* create(const std::string& path) {
    FILE* out = fopen(path.c_str(), "w");
    if (!out) {
        perror(path.c_str());
        exit(1);
    }
    return out;
}

// A colour map named as the model names it, relative to the model's folder, with slashes.
std::string mapPath(const std::string& folder, const char* name) {
    std::string path = localPath(name);
    return path[0] == '/' ? path : folder + path;
}

void writeMaterials(const std::string& path, const std::string& folder, const Model& model) {
    FILE* out = create(path);
    for (unsigned i = 0; i < model.materialCount; ++i) {
        const Material& m = model.materials[i];
        fprintf(out, "newmtl m%u\nKd %.6f %.6f %.6f\n", i, m.diffuse[0], m.diffuse[1],
                m.diffuse[2]);
        if (m.textureName && m.textureName[0])
            fprintf(out, "map_Kd %s\n", mapPath(folder, m.textureName).c_str());
    }
    fclose(out);
}

void writeMeshes(FILE* out, const Model& model) {
    size_t base = 1;
    for (unsigned i = 0; i < model.meshCount; ++i) {
        const Mesh& mesh = model.meshes[i];
        fprintf(out, "o mesh%u\n", i);
        if (mesh.materialIndex >= 0 && unsigned(mesh.materialIndex) < model.materialCount)
            fprintf(out, "usemtl m%d\n", mesh.materialIndex);
        for (unsigned k = 0; k < mesh.vertexCount; ++k) {
            const Vector3 &v = mesh.vertices[k], &n = mesh.vertexNormals[k];
            fprintf(out, "v %.6f %.6f %.6f\nvt %.6f %.6f\nvn %.6f %.6f %.6f\n", v.x, v.y, v.z,
                    mesh.texCoords[k].u, mesh.texCoords[k].v, n.x, n.y, n.z);
        }
        for (unsigned t = 0; t < mesh.triangleCount; ++t) {
            const int* c = mesh.triangles[t].corners;
            size_t a = base + c[0], b = base + c[1], d = base + c[2];
            fprintf(out, "f %zu/%zu/%zu %zu/%zu/%zu %zu/%zu/%zu\n", a, a, a, b, b, b, d, d, d);
        }
        base += mesh.vertexCount;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fprintf(stderr, "usage: model_obj MODEL OUT.obj\n");
        return 2;
    }
    std::string model = argv[1], obj = argv[2];
    Model records{};
    Report report;
    if (loadModelFile(model.c_str(), builtInRead(), records, report) != LoadStatus::loaded) {
        printReport(report, true);
        fprintf(stderr, "%s: cannot be read\n", model.c_str());
        return 1;
    }
    std::string folder = model.substr(0, model.rfind('/') + 1);
    std::string mtl = obj.substr(0, obj.rfind('.')) + ".mtl";
    FILE* out = create(obj);
    fprintf(out, "mtllib %s\n", mtl.substr(mtl.rfind('/') + 1).c_str());
    writeMeshes(out, records);
    fclose(out);
    writeMaterials(mtl, folder, records);
    freeModelData(records, report);
    return 0;
}
