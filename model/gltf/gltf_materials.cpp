// The materials in the records' terms: the base colour as the diffuse colour and, through its
// alpha, the transparency; the emissive colour; the shininess that gives the file's roughness by
// the writer's rule; and the base colour texture as the colour map, from inside the file or
// beside it. A blended or masked material is see-through, as the viewer blends.
#include "gltf_reading.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr char kTextureNotRead[] = "glTF texture %d cannot be read (%s): %s\n";
// Basis Universal textures are held compressed, which no image reader here decodes.
constexpr char kBasis[] = "KHR_texture_basisu";

// Glossy enough to be told apart from 0 and no glossier than the modeller's highest exponent.
constexpr double kMostShininess = 128;

// The inverse of roughness = (2 / (n + 2))^(1/4): n = 2 / roughness^4 - 2, held to 0-128.
float shininessOf(double roughness) {
    if (!(roughness > 0)) return float(kMostShininess);
    double n = 2 / std::pow(std::min(roughness, 1.0), 4) - 2;
    return float(std::min(kMostShininess, std::max(0.0, n)));
}

char* copyText(const std::string& text) {
    return copyName(text.data(), text.size());
}

// The name an image goes by: its own, or its uri's file name, or "imageN" and its kind's suffix.
std::string imageName(const tinygltf::Image& image, int index) {
    if (!image.uri.empty() && image.uri.compare(0, 5, "data:") != 0) {
        size_t slash = image.uri.find_last_of('/');
        return slash == std::string::npos ? image.uri : image.uri.substr(slash + 1);
    }
    std::string suffix = image.mimeType == "image/jpeg" ? ".jpg" : ".png";
    std::string name = image.name.empty() ? "image" + std::to_string(index) : image.name;
    size_t dot = name.find_last_of('.');
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos) name += suffix;
    return name;
}

// %XX escapes in a uri stand for their bytes.
std::string decodeUri(const std::string& uri) {
    std::string out;
    for (size_t i = 0; i < uri.size(); ++i) {
        if (uri[i] == '%' && i + 2 < uri.size() && isxdigit(uri[i + 1]) && isxdigit(uri[i + 2])) {
            out += char(std::stoi(uri.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += uri[i];
        }
    }
    return out;
}

// The image's bytes kept with the material, so that they outlive the document.
void keepImage(const tinygltf::Image& image, Material& material) {
    if (image.image.empty()) return;
    material.embeddedImage = static_cast<unsigned char*>(malloc(image.image.size()));
    if (!material.embeddedImage) return;
    memcpy(material.embeddedImage, image.image.data(), image.image.size());
    material.embeddedImageSize = image.image.size();
}

void readColourMap(GltfFile& file, int textureIndex, Material& material) {
    const tinygltf::Model& document = file.document;
    if (textureIndex < 0) return;
    if (size_t(textureIndex) >= document.textures.size()) {
        addDamage(file.report, kTextureNotRead, textureIndex, "no such texture", file.path);
        return;
    }
    const tinygltf::Texture& texture = document.textures[size_t(textureIndex)];
    int source = texture.source;
    if (source < 0 && texture.extensions.count(kBasis)) {
        addDamage(file.report, kTextureNotRead, textureIndex, kBasis, file.path);
        return;
    }
    if (source < 0 || size_t(source) >= document.images.size()) {
        addDamage(file.report, kTextureNotRead, textureIndex, "no such image", file.path);
        return;
    }
    const tinygltf::Image& image = document.images[size_t(source)];
    if (!image.image.empty()) {
        std::string name = imageName(image, source);
        material.textureName = copyText(name);
        keepImage(image, material);
        std::string where = besideModel(file.path, name.c_str());
        handColourMap(
            ColourMapSource{where.c_str(), material.embeddedImage, material.embeddedImageSize},
            material, file.options, file.report);
        return;
    }
    std::string uri = decodeUri(image.uri);
    material.textureName = copyText(uri);
    std::string where = besideModel(file.path, uri.c_str());
    handColourMap(ColourMapSource{where.c_str()}, material, file.options, file.report);
}

void readMaterial(GltfFile& file, const tinygltf::Material& source, Material& material) {
    const auto& pbr = source.pbrMetallicRoughness;
    material.name = copyText(source.name);
    for (int c = 0; c < 3; ++c) {
        material.ambient[c] = 0.2f;
        material.diffuse[c] =
            pbr.baseColorFactor.size() == 4 ? float(pbr.baseColorFactor[size_t(c)]) : 1;
        material.emissive[c] =
            source.emissiveFactor.size() == 3 ? float(source.emissiveFactor[size_t(c)]) : 0;
    }
    auto strength = source.extensions.find("KHR_materials_emissive_strength");
    if (strength != source.extensions.end() && strength->second.Has("emissiveStrength"))
        for (float& channel : material.emissive)
            channel *= float(strength->second.Get("emissiveStrength").GetNumberAsDouble());
    material.shininess = shininessOf(pbr.roughnessFactor);
    // An opaque material's alpha is not used, by glTF's rule; a see-through one without alpha
    // below 1 blends by its map's alpha.
    bool seeThrough = source.alphaMode == "BLEND" || source.alphaMode == "MASK";
    float alpha = pbr.baseColorFactor.size() == 4 ? float(pbr.baseColorFactor[3]) : 1;
    material.transparency = file.options.transparency && seeThrough ? clampTransparency(alpha) : 1;
    addProgress(file.report, "\n");
    readColourMap(file, pbr.baseColorTexture.index, material);
    if (file.options.transparency)
        material.mapHasAlpha = seeThrough && (material.mapHasAlpha || material.transparency >= 1);
}

} // namespace

void readMaterials(GltfFile& file, Model& model) {
    model.materialCount = unsigned(file.document.materials.size());
    model.materials = allocArray<Material>(model.materialCount);
    for (unsigned m = 0; m < model.materialCount; ++m)
        readMaterial(file, file.document.materials[m], model.materials[m]);
}
