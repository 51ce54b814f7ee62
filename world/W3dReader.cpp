// W3dReader.cpp -- reading w3d model files into a world. Every value sits on a line of
// its own position (no keywords but "Version:"), so the reader walks a running line
// index through the header, the object sections and the material sections.
#include <algorithm>
#include <string>

#include "platform/core/Files.h"
#include "world/T3DWorld.h"
#include "world/W3dLines.h"
#include "world/WorldReadAhead.h"

namespace {

constexpr char VersionMarker[] = "Version:";
// The layout this reader knows best; also what a world not read from a file reports.
constexpr int32_t CurrentFileVersion = 1;
// The version number is read from the 9th to 12th characters of the version line: the
// four after the marker when it starts the line. Longer numbers lose their tail.
constexpr size_t VersionStart = 8;
constexpr size_t VersionLength = 4;

// Reserving a list by a count taken from the file: no more than the file has lines for,
// so that a garbled count cannot make a short file allocate much.
size_t ReserveFor(uint16_t Count, const TW3dLines& Lines) {
    return std::min<size_t>(Count, size_t(Lines.Count()));
}

// Real models are a few hundred kilobytes (the building the largest); a file beyond
// this is no model the game could draw, and is not read.
constexpr uint64_t MaxW3dFileBytes = uint64_t(64) << 20;

int32_t VersionNumber(std::string_view Line) {
    int32_t Version = 0;
    const std::string_view Digits =
        Line.size() > VersionStart ? Line.substr(VersionStart, VersionLength) : "";
    return TryReadW3dInt(Digits, Version) ? Version : 0;
}

void ReadColour(const TW3dWords& Words, float (&Colour)[3], const char* What) {
    for (int I = 0; I < 3; ++I)
        Colour[I] = Words.Real(I, What);
}

} // namespace

int32_t TWorld3D::ReadFromFile(const std::string& FileName) {
    if (!EntryExists(FileName)) return CurrentFileVersion;
    int32_t Version = 0;
    if (TakeReadAhead(FileName, *this, Version)) return Version; // read on a worker thread
    Clear();
    return ReadFromLines(TW3dLines(ReadFileBytes(FileName, MaxW3dFileBytes), FileName));
}

int32_t TWorld3D::ReadFromText(const std::string& Text, const std::string& FileName) {
    Clear();
    return ReadFromLines(TW3dLines(std::vector<uint8_t>(Text.begin(), Text.end()), FileName));
}

int32_t TWorld3D::ReadFromLines(const TW3dLines& Lines) {
    int32_t FileVersion = CurrentFileVersion;
    try {
        const std::string_view First = Lines.Line(0, "a version line or the object count");
        int32_t ObjectCount = 0;
        int32_t MaterialCount = 0;
        int Index = 0;
        if (First.find(VersionMarker) != std::string::npos) {
            FileVersion = VersionNumber(First);
            // Only 0 and "above 0" are layouts; a negative version names neither.
            if (FileVersion < 0)
                Lines.Fail(0, "expected a version number of 0 or more, got " +
                                  std::to_string(FileVersion));
            ObjectCount = Lines.LineInt(1, "an integer object count");
            MaterialCount = Lines.LineInt(2, "an integer material count");
            Index = 2;
        } else {
            FileVersion = 0;
            ObjectCount = Lines.LineInt(0, "an integer object count");
            MaterialCount = Lines.LineInt(1, "an integer material count");
            Index = 1;
        }
        // Counts are 16-bit fields: the value is cut to its low bits. A material count of
        // 0 or less means one material; one that is cut to 0 (a multiple of 65536) also
        // keeps one, so that material 0 always exists.
        const uint16_t Objects = uint16_t(ObjectCount);
        const uint16_t Materials =
            std::max<uint16_t>(1, uint16_t(std::max<int32_t>(1, MaterialCount)));

        FObjects.reserve(ReserveFor(Objects, Lines));
        for (int K = 0; K < Objects; ++K) {
            T3DObject Object;
            Object.LoadFromLines(Lines, ++Index, FileVersion);
            FObjects.push_back(std::move(Object));
            FObjectCount = uint16_t(FObjects.size());
        }
        FMaterials.reserve(ReserveFor(Materials, Lines));
        for (int K = 0; K < Materials; ++K) {
            // Material 0 is the fresh one Clear left; the others are new defaults.
            if (K > 0) FMaterials.emplace_back();
            FMaterialCount = uint16_t(FMaterials.size());
            FMaterials.back().LoadFromLines(Lines, ++Index);
        }
    } catch (...) {
        // A partly read world is not worth keeping: leave it empty but whole.
        Clear();
        throw;
    }
    return FileVersion;
}

namespace {

// One face: its header (material, corner count, smoothing group in the versioned
// layout, vertex indices), its normal indices (versioned) and its texture coordinates.
// Index is on the line before the face on entry and on its last line on return. Every
// index is checked against the object's lists, which drawing and collisions index.
TFace ReadFace(const TW3dLines& Lines, int& Index, bool Versioned, uint16_t VertexCount,
               uint16_t NormalCount, TW3dWords& W) {
    const int Words = TW3dLines::ObjectWords;
    TFace Face;
    Lines.Split(++Index, Words, "a face header line", W);
    Face.FMaterial = uint8_t(W.Int(0, "an integer material index"));
    Face.SetCount(uint8_t(W.Int(1, "an integer corner count")));
    if (Versioned) Face.FSmoothGroup = int16_t(W.Int(2, "an integer smoothing group"));
    const int FirstIndex = Versioned ? 3 : 2;
    for (int C = 0; C < Face.FCount; ++C) {
        const uint16_t Vertex = uint16_t(W.Int(FirstIndex + C, "an integer vertex index"));
        // Drawing and the normal and collision code index the vertex list with it.
        if (Vertex >= VertexCount)
            Lines.Fail(Index, "expected a vertex index below " + std::to_string(VertexCount) +
                                  " for corner " + std::to_string(C + 1) + ", got " +
                                  std::to_string(Vertex));
        Face.FVertexIndex[C] = Vertex;
    }
    if (Versioned) {
        Lines.Split(++Index, Words, "a normal-index line", W);
        for (int C = 0; C < Face.FCount; ++C) {
            const uint16_t Normal = uint16_t(W.Int(C, "an integer normal index"));
            if (Normal >= NormalCount)
                Lines.Fail(Index, "expected a normal index below " + std::to_string(NormalCount) +
                                      " for corner " + std::to_string(C + 1) + ", got " +
                                      std::to_string(Normal));
            Face.FNormalIndex[C] = Normal;
        }
    } else {
        for (int C = 0; C < Face.FCount; ++C)
            Face.FNormalIndex[C] = uint16_t(C);
    }
    Lines.Split(++Index, Words, "a texture-coordinate line", W);
    for (int C = 0; C < Face.FCount; ++C) {
        Face.FU[C] = W.Real(2 * C, "a real texture coordinate");
        Face.FV[C] = W.Real(2 * C + 1, "a real texture coordinate");
    }
    return Face;
}

} // namespace

void T3DObject::LoadFromLines(const TW3dLines& Lines, int& Index, int32_t FileVersion) {
    Clear();
    const bool Versioned = FileVersion > 0;
    const int Words = TW3dLines::ObjectWords;
    TW3dWords W;

    FName = std::string(Lines.Line(Index, "an object name"));
    Lines.Split(++Index, Words, "the counts line of an object", W);
    const uint16_t VertexCount = uint16_t(W.Int(0, "an integer vertex count"));
    const uint16_t FaceCount = uint16_t(W.Int(1, "an integer face count"));
    const uint16_t NormalCount =
        Versioned ? uint16_t(W.Int(2, "an integer normal count")) : VertexCount;

    Lines.Split(++Index, Words, "the placement line of an object", W);
    FX = W.Real(0, "a real x position");
    FY = W.Real(1, "a real y position");
    FZ = W.Real(2, "a real z position");
    FRotY = W.Real(3, "a real rotation about y");
    FRotX = W.Real(4, "a real rotation about x");
    FRotZ = W.Real(5, "a real rotation about z");

    FVertices.reserve(ReserveFor(VertexCount, Lines));
    FNormals.reserve(ReserveFor(NormalCount, Lines));
    for (int V = 0; V < VertexCount; ++V) {
        Lines.Split(++Index, Words, "a vertex line", W);
        TVertex Vertex(W.Real(0, "a real vertex x"), W.Real(1, "a real vertex y"),
                       W.Real(2, "a real vertex z"));
        if (Versioned) {
            Vertex.FTag = W.IntOr(3, -1);
        } else {
            // The older layout stores a normal per vertex; RecalcNormals replaces them.
            Lines.Split(++Index, Words, "a vertex normal line", W);
            FNormals.emplace_back(W.Real(0, "a real normal x"), W.Real(1, "a real normal y"),
                                  W.Real(2, "a real normal z"));
        }
        FVertices.push_back(Vertex);
    }
    if (Versioned) {
        for (int N = 0; N < NormalCount; ++N) {
            Lines.Split(++Index, Words, "a normal line", W);
            FNormals.emplace_back(W.Real(0, "a real normal x"), W.Real(1, "a real normal y"),
                                  W.Real(2, "a real normal z"));
        }
    }
    FVertexCount = VertexCount;
    FNormalCount = NormalCount;

    FFaces.reserve(ReserveFor(FaceCount, Lines));
    for (int F = 0; F < FaceCount; ++F) {
        FFaces.push_back(ReadFace(Lines, Index, Versioned, VertexCount, NormalCount, W));
        FFaceCount = uint16_t(FFaces.size());
    }

    if (!Versioned) RecalcNormals();
    CalcRadius();
}

void TMaterial::LoadFromLines(const TW3dLines& Lines, int& Index) {
    const int Words = TW3dLines::MaterialWords;
    TW3dWords W;

    FName = std::string(Lines.Line(Index, "a material name"));
    FTextureFile = std::string(Lines.Line(++Index, "a texture file name line"));
    Lines.Split(++Index, Words, "the alpha and shininess line of a material", W);
    FAlpha = W.Real(0, "a real alpha");
    FShininess = W.Real(1, "a real shininess");
    if (!W.Empty(2)) {
        // A third word announces the alpha-image line; the mode is the last word given.
        FAlphaMode = uint8_t(W.Int(W.Empty(3) ? 2 : 3, "an integer alpha mode"));
        FAlphaFile = std::string(Lines.Line(++Index, "an alpha image file name line"));
    } else {
        FAlphaMode = 0;
    }
    Lines.Split(++Index, Words, "an ambient colour line", W);
    ReadColour(W, FAmbient, "a real ambient colour component");
    Lines.Split(++Index, Words, "a diffuse colour line", W);
    ReadColour(W, FColor, "a real diffuse colour component");
    Lines.Split(++Index, Words, "a specular colour line", W);
    ReadColour(W, FSpecular, "a real specular colour component");
}
