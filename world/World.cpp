// World.cpp -- construction and list management of the model world: the texture
// folder, clearing, deleting objects and the face order.
#include <utility>

#include "util/FileSearch.h"
#include "world/T3DWorld.h"

std::string TextureFolder;
bool BlendEveryMaterial = false;

namespace {

// Faces are grouped by material, then by corner count, so that a compiled list changes
// material and opens primitives as seldom as possible.
int FaceKey(const TFace& Face) {
    return Face.FMaterial * 128 + Face.FCount;
}

} // namespace

void TFace::SetCount(uint8_t Count) {
    FCount = Count;
    FVertexIndex.assign(Count, 0);
    FNormalIndex.assign(Count, 0);
    FU.assign(Count, 0.0f);
    FV.assign(Count, 0.0f);
}

void T3DObject::Clear() {
    FFaces.clear();
    FFaces.shrink_to_fit();
    FVertices.clear();
    FVertices.shrink_to_fit();
    FNormals.clear();
    FNormals.shrink_to_fit();
    FFaceCount = FVertexCount = FNormalCount = 0;
    FX = FY = FZ = 0;
    FRotY = FRotX = FRotZ = 0;
}

void T3DObject::SortFaces() {
    // An exchange sort, not a stable one: the collision scan visits the faces in exactly
    // this order, and equal keys end up in the order these exchanges leave them.
    for (size_t I = 0; I + 1 < FFaces.size(); ++I)
        for (size_t J = I + 1; J < FFaces.size(); ++J)
            if (FaceKey(FFaces[I]) > FaceKey(FFaces[J])) std::swap(FFaces[I], FFaces[J]);
}

TWorld3D::TWorld3D() {
    FMaterials.emplace_back();
    FMaterials[0].FName = "Default";
    FMaterialCount = 1;
    if (TextureFolder.empty()) TextureFolder = ExeFolder() + NativePath("textures\\");
}

void TWorld3D::Clear() {
    FObjects.clear();
    FObjects.shrink_to_fit();
    FObjectCount = 0;
    FMaterials.clear();
    FMaterials.emplace_back();
    FMaterials.shrink_to_fit();
    FMaterialCount = 1;
}

void TWorld3D::DeleteObject(uint16_t Index) {
    if (Index >= FObjectCount) return;
    // The last object takes the freed slot, so deleting from the end keeps the order.
    if (Index + 1u < FObjects.size()) FObjects[Index] = std::move(FObjects.back());
    FObjects.pop_back();
    FObjectCount = uint16_t(FObjects.size());
}

void TWorld3D::SortFaces() {
    for (T3DObject& Object : FObjects)
        Object.SortFaces();
}
