// The materials as the viewer draws them, in glTF's metallic-roughness terms, with the images of
// their colour maps and one texture for each image.
#include "gltf_steps.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string base64(const std::vector<unsigned char>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t left = bytes.size() - i;
        unsigned group = unsigned(bytes[i]) << 16 | (left > 1 ? unsigned(bytes[i + 1]) << 8 : 0) |
                         (left > 2 ? unsigned(bytes[i + 2]) : 0);
        for (size_t k = 0; k < 4; ++k)
            text += k <= left ? kBase64[(group >> (18 - 6 * k)) & 63] : '=';
    }
    return text;
}

// glTF takes colours within [0, 1]; what is not a number counts as 0.
double unitRange(float value) {
    return std::isnan(value) ? 0.0 : std::min(1.0, std::max(0.0, double(value)));
}

// The viewer filters its textures linearly, without mipmaps, and repeats them.
int addSampler(tinygltf::Model& document) {
    tinygltf::Sampler sampler;
    sampler.magFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
    sampler.minFilter = TINYGLTF_TEXTURE_FILTER_LINEAR;
    sampler.wrapS = sampler.wrapT = TINYGLTF_TEXTURE_WRAP_REPEAT;
    document.samplers.push_back(sampler);
    return int(document.samplers.size() - 1);
}

void addImage(tinygltf::Model& document, const EmbeddedImage& embedded, bool asDataUri) {
    tinygltf::Image image;
    image.mimeType = embedded.mimeType;
    if (asDataUri)
        image.uri = "data:" + embedded.mimeType + ";base64," + base64(embedded.bytes);
    else
        image.bufferView = addBufferView(document, embedded.bytes.data(), embedded.bytes.size(), 0);
    document.images.push_back(image);
}

// A texture for each image, all with the one sampler.
void addTextures(tinygltf::Model& document, const EmbeddedImages& images, bool asDataUris) {
    if (images.images.empty()) return;
    int sampler = addSampler(document);
    for (const EmbeddedImage& embedded : images.images) {
        addImage(document, embedded, asDataUris);
        tinygltf::Texture texture;
        texture.sampler = sampler;
        texture.source = int(document.images.size() - 1);
        document.textures.push_back(texture);
    }
}

constexpr char kTextureTransform[] = "KHR_texture_transform";

// An animated map's first frame lies on the model shifted as a picture at time 0 shifts it; the
// viewer moves the texture coordinates by the shift, as the extension's offset does.
void shiftTexture(tinygltf::Model& document, tinygltf::TextureInfo& texture,
                  const std::array<float, 2>& shift) {
    if (shift[0] == 0 && shift[1] == 0) return;
    tinygltf::Value::Array offset{tinygltf::Value(double(shift[0])),
                                  tinygltf::Value(double(shift[1]))};
    tinygltf::Value::Object transform{{"offset", tinygltf::Value(offset)}};
    texture.extensions[kTextureTransform] = tinygltf::Value(transform);
    auto& used = document.extensionsUsed;
    if (std::find(used.begin(), used.end(), kTextureTransform) == used.end())
        used.push_back(kTextureTransform);
}

// The diffuse colour with the transparency as its alpha; blended exactly where the viewer blends.
tinygltf::Material gltfMaterial(const Material& m, size_t imageCount) {
    tinygltf::Material material;
    if (m.name) material.name = m.name;
    tinygltf::PbrMetallicRoughness& pbr = material.pbrMetallicRoughness;
    pbr.baseColorFactor = {unitRange(m.diffuse[0]), unitRange(m.diffuse[1]),
                           unitRange(m.diffuse[2]), unitRange(m.transparency)};
    pbr.metallicFactor = 0;
    pbr.roughnessFactor = roughnessOf(m.shininess);
    if (m.gltfImage > 0 && m.gltfImage <= imageCount)
        pbr.baseColorTexture.index = int(m.gltfImage - 1);
    material.emissiveFactor = {unitRange(m.emissive[0]), unitRange(m.emissive[1]),
                               unitRange(m.emissive[2])};
    material.alphaMode = isSeeThrough(m) ? "BLEND" : "OPAQUE";
    material.doubleSided = false;
    return material;
}

// The viewer's emission is lit through the colour map, as the map modulates the whole lit colour;
// glTF adds its emission unlit, so the map goes with it as its emissive texture, shifted alike.
void emitMap(tinygltf::Material& material) {
    const tinygltf::TextureInfo& map = material.pbrMetallicRoughness.baseColorTexture;
    const std::vector<double>& emissive = material.emissiveFactor;
    bool emits = emissive[0] > 0 || emissive[1] > 0 || emissive[2] > 0;
    if (map.index < 0 || !emits) return;
    material.emissiveTexture.index = map.index;
    material.emissiveTexture.texCoord = map.texCoord;
    material.emissiveTexture.extensions = map.extensions;
}

unsigned countMaterials(const Model& model, bool (*holds)(const Material&)) {
    unsigned count = 0;
    for (unsigned m = 0; m < model.materialCount; ++m)
        count += holds(model.materials[m]);
    return count;
}

bool holdsSphereMap(const Material& m) {
    return m.gltfImage > 0 && namesSphereMap(m.textureName);
}

bool holdsLayer(const Material& m) {
    return namesAdditiveLayer(m.alphaMapName);
}

} // namespace

// glTF 2.0 has no texture coordinates made from the normals and no second drawing of a mesh.
void sayWhatGltfLeavesOut(const Model& model, Report& report) {
    constexpr char kLeftOut[] =
        "Not in glTF 2.0: %u sphere-mapped maps written as plain maps, %u additive layers left "
        "out\n";
    if (!model.materialLook) return;
    unsigned sphereMaps = countMaterials(model, holdsSphereMap);
    unsigned layers = countMaterials(model, holdsLayer);
    if (sphereMaps > 0 || layers > 0) addNotice(report, kLeftOut, sphereMaps, layers);
}

// Blinn-Phong's exponent n matches a microfacet lobe of alpha = sqrt(2 / (n + 2)), and glTF's
// roughness is the square root of alpha: (2 / (n + 2))^(1/4). The modeller's shininess runs from
// 0 (roughness 1) to 128 (about 0.35); what lies outside is held to that range.
float roughnessOf(float shininess) {
    double n = std::isnan(shininess) ? 0.0 : std::min(128.0, std::max(0.0, double(shininess)));
    return float(std::pow(2.0 / (n + 2.0), 0.25));
}

GltfMaterials addMaterials(tinygltf::Model& document, const Model& model,
                           const EmbeddedImages& images, bool asDataUris) {
    addTextures(document, images, asDataUris);
    GltfMaterials materials;
    for (unsigned m = 0; m < model.materialCount; ++m) {
        const Material& material = model.materials[m];
        document.materials.push_back(gltfMaterial(material, images.images.size()));
        tinygltf::TextureInfo& texture =
            document.materials.back().pbrMetallicRoughness.baseColorTexture;
        unsigned animated = material.animatedMap;
        if (texture.index >= 0 && animated > 0 && animated <= images.animatedShifts.size())
            shiftTexture(document, texture, images.animatedShifts[animated - 1]);
        if (model.materialLook) emitMap(document.materials.back());
        materials.ofModel.push_back(int(document.materials.size() - 1));
    }
    return materials;
}

// Without a material the viewer draws a mesh untextured in opaque white, unlit by any emission.
int meshMaterialIndex(tinygltf::Model& document, GltfMaterials& materials, const Model& model,
                      unsigned meshIndex, Report& report) {
    const Material* material = meshMaterial(model, meshIndex, report);
    if (material) return materials.ofModel[size_t(material - model.materials)];
    if (materials.untextured < 0) {
        Material white{};
        white.diffuse[0] = white.diffuse[1] = white.diffuse[2] = 1;
        white.transparency = 1;
        document.materials.push_back(gltfMaterial(white, 0));
        materials.untextured = int(document.materials.size() - 1);
    }
    return materials.untextured;
}
