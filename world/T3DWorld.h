// T3DWorld.h -- the model world: a w3d file in memory (objects, faces, vertices, normals,
// materials) and its compilation into an OpenGL display list.
//
// Units: coordinates, positions and radii are file units, 1/100 of a world (OpenGL) unit;
// drawing divides by 100. Rotations are degrees. Normals are directions, not divided.
// Every list is a vector whose size always equals its count field (FObjectCount,
// FVertexCount, ...); a face's per-corner vectors all hold FCount entries. Code that
// changes a list directly must keep its count in step.
// Two libraries share these classes. The model data, its reading and its queries are
// GL-free (kelvaro_world: world/*.cpp). The members marked [GL] load textures or draw:
// they need the OpenGL context to be current and are defined in kelvaro_world_gl
// (world/gl/), so a program that calls one without linking that library does not link.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "util/Vectors.h"

class TW3dLines;

// Folder of the texture files named by materials, ending in a path separator; empty
// until the first world is constructed, then the program's folder + "textures/".
extern std::string TextureFolder;
// False (the default): display lists switch blending off for opaque materials (see
// BuildDisplayList). True: every material draws blended, as the fixed state has it;
// development runs set it to show that the two give the same pixels.
extern bool BlendEveryMaterial;

struct TVertex {
    float FX = 0, FY = 0, FZ = 0; // file units
    int32_t FTag = -1;            // read from version 1 files; -1 when absent; unused
    TVertex() = default;
    TVertex(float X, float Y, float Z) : FX(X), FY(Y), FZ(Z) {}
};

struct TNormal {
    float FX = 0, FY = 0, FZ = 0;
    TNormal() = default;
    TNormal(float X, float Y, float Z) : FX(X), FY(Y), FZ(Z) {}
};

// A polygon of FCount corners, listed counter-clockwise as seen from its front.
struct TFace {
    uint8_t FCount = 0;
    uint8_t FMaterial = 0;              // index into the world's FMaterials; may exceed it
    int16_t FSmoothGroup = 0;           // corner normals average only faces of the same group
    std::vector<uint16_t> FVertexIndex; // per corner, into the object's FVertices
    std::vector<uint16_t> FNormalIndex; // per corner, into the object's FNormals
    std::vector<float> FU, FV;          // per corner texture coordinates s, t

    // Sets the corner count and sizes the four per-corner lists to it.
    void SetCount(uint8_t Count);
};

class TMaterial {
public:
    float FAlpha = 1.0f; // opacity 0..1
    float FShininess = 5.0f;
    float FAmbient[3] = {0, 0, 0};
    float FColor[3] = {0.8f, 0.8f, 0.8f}; // diffuse, applied through the current colour
    float FSpecular[3] = {0.3f, 0.3f, 0.3f};
    std::string FName = "New material";
    std::string FTextureFile; // relative to TextureFolder; empty = untextured
    std::string FAlphaFile;   // relative to TextureFolder
    uint32_t FTexture = 0;    // OpenGL texture name filled by the texture loader
    uint8_t FAlphaMode = 0;   // handed to LoadTexture as its AlphaMode

    // Reads one material section; Index is on its first line on entry and on its last
    // line on return. GL-free: the texture is loaded separately (LoadMaterialTexture).
    void LoadFromLines(const TW3dLines& Lines, int& Index);
    // [GL] Loads FTextureFile from Folder (TextureFolder when empty) into FTexture; a
    // missing file leaves the material untextured. Needs a current GL context when the
    // file exists.
    void LoadMaterialTexture(const std::string& Folder);
    // [GL] Sets colour, specular, ambient and bound texture for this material's faces.
    void Apply() const;
    // Whether Apply gives the faces a colour alpha below 1 (FAlpha at most 0.99).
    bool ColourTranslucent() const;
};

class T3DObject {
public:
    std::string FName = "New object";
    uint16_t FFaceCount = 0;
    uint16_t FVertexCount = 0;
    uint16_t FNormalCount = 0;
    float FX = 0, FY = 0, FZ = 0;          // origin, file units
    float FRadius = 0;                     // largest vertex distance from the origin, file units
    float FRotY = 0, FRotX = 0, FRotZ = 0; // degrees; applied z first, then x, then y
    std::vector<TFace> FFaces;
    std::vector<TVertex> FVertices;
    std::vector<TNormal> FNormals;

    // Reads one object section (see TWorld3D::ReadFromLines) of a file of FileVersion
    // (0: the older layout, without normal counts); Index is on the section's name line
    // on entry and on its last line on return.
    void LoadFromLines(const TW3dLines& Lines, int& Index, int32_t FileVersion);
    // Frees faces, vertices and normals and resets the placement; FName and FRadius stay.
    void Clear();

    // Appends a normal and returns its index; a full list (65535) adds nothing, gives 0.
    uint16_t AddNormal(float X, float Y, float Z);
    // Unit normal of a face from its corners 0, m and 2m (m = (n - 2) div 3 + 1); the
    // output is left unchanged for a face with fewer than 3 corners (or no such face).
    void FaceNormal(uint16_t FaceIndex, TVector3& Normal) const;
    // Gives every corner of the face a new normal: the normalized sum of the normals of
    // all faces in its smoothing group that share the corner's vertex.
    void CalcCornerNormals(uint16_t FaceIndex);
    // Discards all normals and recomputes every corner's with CalcCornerNormals.
    void RecalcNormals();

    void CalcRadius();
    // Multiplies vertex coordinates (not normals, position or rotation), then CalcRadius.
    void Scale(float SX, float SY, float SZ);
    // Scales uniformly so that the largest side of the bounding box becomes Size.
    void FitToSize(float Size);
    // The factor FitToSize(Size) scales by, 0 when it leaves the object alone; another
    // copy of the model can then be scaled exactly alike.
    float FitScale(float Size) const;
    // Orders faces by material, then corner count, by the exchange sort that the
    // collision scan's face order depends on.
    void SortFaces();
};

class TWorld3D {
public:
    uint16_t FObjectCount = 0;
    uint16_t FMaterialCount = 0; // at least 1 once constructed
    std::vector<T3DObject> FObjects;
    std::vector<TMaterial> FMaterials;

    // An empty world with one material named "Default"; sets TextureFolder if empty.
    TWorld3D();
    // [GL] Constructs, then LoadFromFile; a missing file gives the same world as
    // TWorld3D().
    explicit TWorld3D(const std::string& FileName);
    static std::unique_ptr<TWorld3D> CreateFromFile(const std::string& FileName);

    // [GL] Reads a w3d file and loads its materials' textures (GL context current when a
    // texture file exists). A missing file changes nothing. Errors are exceptions naming
    // the file and line; after one the world is empty (as after Clear). A path that holds
    // no regular file (a folder, a FIFO), or a file over 64 MiB, is an EFileError naming
    // it, and is never read.
    void LoadFromFile(const std::string& FileName);
    // The GL-free part of LoadFromFile: the file's values exactly as stored, no textures.
    // Returns the file's version (0 = the older layout without a version line; a
    // missing file reads nothing and gives 1, the current layout).
    int32_t ReadFromFile(const std::string& FileName);
    // Reads w3d text already in memory; FileName only names it in error messages.
    // Returns the text's version, as ReadFromFile.
    int32_t ReadFromText(const std::string& Text, const std::string& FileName);
    // [GL] LoadMaterialTexture of every material, with TextureFolder.
    void LoadMaterialTextures();

    // Frees all objects and materials; material 0 becomes a fresh "New material".
    void Clear();
    // Frees object Index and moves the last object into its slot; ignores Index out of range.
    void DeleteObject(uint16_t Index);
    void SortFaces();
    // Radius of a sphere about the drawing origin that holds every vertex Draw issues,
    // in world units (object placements and FRadius, which must be current).
    float DrawnRadius() const;

    // [GL] Issues the OpenGL commands of all objects (normally only inside BuildDisplayList).
    void Draw() const;
    // [GL] Compiles the world into display list ListName (a new name when it is 0), after
    // sorting every object's faces when Sort. The caller owns the list.
    //
    // Only translucent materials draw blended in it: those whose alpha is at most 0.99,
    // and those whose texture has an alpha channel. Every other material's fragments
    // have alpha 1, which the normal blend (source alpha, one minus source alpha) turns
    // into the source colour exactly, so the list draws them with blending off and the
    // rasteriser skips reading the colour buffer; the switch happens only where the
    // sorted faces go from one kind to the other, and blending is on again when the list
    // ends. A list that may be drawn with another blend function (additively) must blend
    // everything: BlendAll, or BlendEveryMaterial. Reads the textures' formats from GL
    // before compiling.
    void BuildDisplayList(uint32_t& ListName, bool Sort);
    void BuildDisplayList(uint32_t& ListName, bool Sort, bool BlendAll);
    // [GL] Compiles the faces, as they are ordered, into two lists made as BuildDisplayList
    // makes one (new names where 0): OpaqueList the opaque materials' faces, the large
    // ones last (SplitForDrawing, WorldParts.h), TranslucentList the translucent ones'.
    // Drawn one after the other they give the one list's picture but where faces meet
    // at the same depth; what must show through the translucent faces (a sky) can be
    // drawn between the two, after the opaque faces have hidden most of it.
    void BuildSplitDisplayLists(uint32_t& OpaqueList, uint32_t& TranslucentList);
    // [GL] Whether some material would draw with blending off in a list BuildDisplayList
    // makes (so a list that blends everything differs from it). Reads GL like it.
    bool HasOpaqueMaterial() const;

private:
    int32_t ReadFromLines(const TW3dLines& Lines); // the version
};
