// Two models' records compared field by field, bit for bit: what two files that should read alike
// (a twin in another layout, header or format) must give.
#pragma once

#include "../../model/model.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

// Arrays compared byte for byte; both null when the reader kept none.
template <typename T> void expectSameArray(const T* a, const T* b, unsigned count) {
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (a && count > 0) {
        EXPECT_EQ(0, memcmp(a, b, count * sizeof(T)));
    }
}

inline void expectSameMesh(const Mesh& x, const Mesh& y) {
    ASSERT_EQ(x.vertexCount, y.vertexCount);
    ASSERT_EQ(x.triangleCount, y.triangleCount);
    ASSERT_EQ(x.normalCount, y.normalCount);
    EXPECT_EQ(x.materialIndex, y.materialIndex);
    expectSameArray(x.vertices, y.vertices, x.vertexCount);
    expectSameArray(x.texCoords, y.texCoords, x.vertexCount);
    expectSameArray(x.vertexNormals, y.vertexNormals, x.vertexCount);
    expectSameArray(x.vertexJoints, y.vertexJoints, x.vertexCount);
    expectSameArray(x.triangles, y.triangles, x.triangleCount);
    expectSameArray(x.faceNormals, y.faceNormals, x.triangleCount);
    expectSameArray(x.cornerNormals, y.cornerNormals, x.triangleCount);
    expectSameArray(x.normals, y.normals, x.normalCount);
}

inline void expectSameJoint(const Joint& x, const Joint& y) {
    EXPECT_EQ(x.parent, y.parent);
    EXPECT_EQ(0, memcmp(&x.position, &y.position, sizeof x.position));
    EXPECT_EQ(0, memcmp(&x.angles, &y.angles, sizeof x.angles));
    ASSERT_EQ(x.positionKeyCount, y.positionKeyCount);
    ASSERT_EQ(x.rotationKeyCount, y.rotationKeyCount);
    expectSameArray(x.positionKeys, y.positionKeys, x.positionKeyCount);
    expectSameArray(x.rotationKeys, y.rotationKeys, x.rotationKeyCount);
}

inline void expectSameMaterial(const Material& x, const Material& y) {
    EXPECT_EQ(0, memcmp(x.diffuse, y.diffuse, sizeof x.diffuse));
    EXPECT_EQ(0, memcmp(x.emissive, y.emissive, sizeof x.emissive));
    EXPECT_EQ(x.transparency, y.transparency);
    EXPECT_STREQ(x.textureName, y.textureName);
    EXPECT_EQ(x.glTexture, y.glTexture);
    EXPECT_EQ(x.gltfImage, y.gltfImage);
}

// Every record but the frames and their rate, which the callers compare as their files differ.
inline void expectSameModel(const Model& a, const Model& b) {
    ASSERT_EQ(a.meshCount, b.meshCount);
    ASSERT_EQ(a.materialCount, b.materialCount);
    ASSERT_EQ(a.jointCount, b.jointCount);
    for (unsigned i = 0; i < a.meshCount; ++i) {
        SCOPED_TRACE("mesh " + std::to_string(i));
        expectSameMesh(a.meshes[i], b.meshes[i]);
    }
    for (unsigned i = 0; i < a.materialCount; ++i)
        expectSameMaterial(a.materials[i], b.materials[i]);
    for (unsigned j = 0; j < a.jointCount; ++j) {
        SCOPED_TRACE("joint " + std::to_string(j));
        expectSameJoint(a.joints[j], b.joints[j]);
    }
}
