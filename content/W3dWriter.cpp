// W3dWriter.cpp -- w3d text for generated models, both layouts.
#include "content/W3dWriter.h"

#include "content/OutputFiles.h"

#include <cstdio>
#include <map>
#include <stdexcept>
#include <tuple>

namespace {

// A model becomes w3d text in memory, line by line, and goes to disk only when the text is
// complete. FormatW3d checks the limits first, then writes the counts, the objects and finally the
// materials; the version picks the object layout. Lines carry no labels for their values, so their
// order and the words in them are the format. Numbers with decimals go through FormatReal, which
// keeps them short and gives equal values equal text.
constexpr int PositionDecimals = 3;
constexpr int NormalDecimals = 5;
constexpr int UVDecimals = 4;
constexpr int ColorDecimals = 3;
constexpr size_t MaxCount = 65535;   // counts and indices are 16-bit
constexpr size_t MaxMaterials = 256; // a face's material number is 8-bit
constexpr size_t MaxCorners = 64;    // a texture-coordinate line holds 128 words
constexpr const char* LineEnd = "\r\n";

class TLines {
public:
    // Every line gets its ending here, the last one included, so callers pass text without one.
    void Add(const std::string& Line) { FText += Line + LineEnd; }
    std::string& Text() { return FText; }

private:
    std::string FText;
};

std::string Triple(double X, double Y, double Z, int Decimals) {
    return FormatReal(X, Decimals) + " " + FormatReal(Y, Decimals) + " " + FormatReal(Z, Decimals);
}

std::string ColorLine(const TColor& C) {
    return Triple(C.r, C.g, C.b, ColorDecimals);
}

// Runs before any text is made and throws at the first breach. At least one material is required,
// since each face must name an existing one.
void CheckLimits(const TW3dModel& Model) {
    if (Model.Objects.size() > MaxCount) throw std::runtime_error("too many objects");
    if (Model.Materials.empty() || Model.Materials.size() > MaxMaterials)
        throw std::runtime_error("material count out of range");
    for (const TW3dObject& o : Model.Objects) {
        size_t corners = 0;
        for (const TMeshFace& f : o.Mesh.Faces) {
            if (f.Vertices.size() > MaxCorners) throw std::runtime_error(o.Name + ": face too big");
            if (f.Material < 0 || size_t(f.Material) >= Model.Materials.size())
                throw std::runtime_error(o.Name + ": face material out of range");
            // Counts every corner, which bounds the normal list of layout 1 because sharing can
            // only shorten it. 22000 triangles have 66000 corners and are refused even if few
            // normals differ.
            corners += f.Vertices.size();
        }
        if (o.Mesh.Vertices.size() > MaxCount || o.Mesh.Faces.size() > MaxCount ||
            corners > MaxCount)
            throw std::runtime_error(o.Name + ": more than 65535 vertices, faces or normals");
    }
}

std::string UVLine(const TMeshFace& F) {
    std::string line;
    for (const TUV& uv : F.UV) {
        if (!line.empty()) line += ' ';
        line += FormatReal(uv.s, UVDecimals) + " " + FormatReal(uv.t, UVDecimals);
    }
    return line;
}

// Each index brings its own leading space, so the result can follow other numbers directly: {3, 7}
// gives " 3 7", and an empty list gives nothing.
std::string IndexList(const std::vector<int>& Indices) {
    std::string line;
    for (int i : Indices)
        line += " " + std::to_string(i);
    return line;
}

// Layout 0: a vertex line and a normal line per vertex; the reader recomputes normals.
std::string PlacementLine(const TW3dObject& O) {
    // The rotations are written in the order Y, X, Z, unlike the position before them.
    return Triple(O.Position.x, O.Position.y, O.Position.z, PositionDecimals) + " " +
           Triple(O.RotY, O.RotX, O.RotZ, PositionDecimals);
}

void WriteObjectV0(TLines& L, const TW3dObject& O) {
    const TMesh& m = O.Mesh;
    // Layout 0 has room for one normal per vertex. Where faces meet at a vertex with different
    // normals, the last face in the list decides.
    std::vector<TVec3> vertexNormal(m.Vertices.size());
    std::vector<std::vector<TVec3>> corner = CornerNormals(m);
    for (size_t f = 0; f < m.Faces.size(); ++f)
        for (size_t c = 0; c < m.Faces[f].Vertices.size(); ++c)
            vertexNormal[m.Faces[f].Vertices[c]] = corner[f][c];
    L.Add(std::to_string(m.Vertices.size()) + " " + std::to_string(m.Faces.size()));
    L.Add(PlacementLine(O));
    for (size_t i = 0; i < m.Vertices.size(); ++i) {
        const TVec3& v = m.Vertices[i];
        L.Add(Triple(v.x, v.y, v.z, PositionDecimals));
        L.Add(Triple(vertexNormal[i].x, vertexNormal[i].y, vertexNormal[i].z, NormalDecimals));
    }
    for (const TMeshFace& f : m.Faces) {
        // A triangle of material 0 on vertices 4, 5 and 6 gives "0 3 4 5 6", followed by its
        // texture coordinates on a line of their own.
        L.Add(std::to_string(f.Material) + " " + std::to_string(f.Vertices.size()) +
              IndexList(f.Vertices));
        L.Add(UVLine(f));
    }
}

// Layout 1: vertices with tag -1, a shared list of distinct normals, faces with their
// smoothing group, normal indices and texture coordinates.
void WriteObjectV1(TLines& L, const TW3dObject& O) {
    const TMesh& m = O.Mesh;
    std::vector<std::vector<TVec3>> corner = CornerNormals(m);
    std::vector<std::string> normalLines;
    // Normals are compared as formatted text, not as doubles, so those that agree after rounding
    // share an entry: 0.7071068 and 0.7071071 both become 0.70711.
    std::map<std::string, int> normalIndex;
    std::vector<std::vector<int>> faceNormals;
    for (const auto& face : corner) {
        std::vector<int> indices;
        for (const TVec3& n : face) {
            std::string line = Triple(n.x, n.y, n.z, NormalDecimals);
            auto it = normalIndex.find(line);
            if (it == normalIndex.end()) {
                // The index is the list's size before the push, so the first normal gets 0 and the
                // map stays in step with normalLines.
                it = normalIndex.emplace(line, static_cast<int>(normalLines.size())).first;
                normalLines.push_back(line);
            }
            indices.push_back(it->second);
        }
        faceNormals.push_back(std::move(indices));
    }
    // The number of distinct normals belongs in the object's first line, which is why all faces
    // were gone through before anything was added.
    L.Add(std::to_string(m.Vertices.size()) + " " + std::to_string(m.Faces.size()) + " " +
          std::to_string(normalLines.size()));
    L.Add(PlacementLine(O));
    for (const TVec3& v : m.Vertices)
        L.Add(Triple(v.x, v.y, v.z, PositionDecimals) + " -1");
    for (const std::string& n : normalLines)
        L.Add(n);
    for (size_t i = 0; i < m.Faces.size(); ++i) {
        const TMeshFace& f = m.Faces[i];
        // The smoothing group stands between the corner count and the vertex indices, a word that
        // layout 0 does not have.
        L.Add(std::to_string(f.Material) + " " + std::to_string(f.Vertices.size()) + " " +
              std::to_string(f.SmoothGroup) + IndexList(f.Vertices));
        std::string normals = IndexList(faceNormals[i]);
        // Drops the leading space from IndexList. The test for empty matters, as substr(1) throws
        // on an empty string.
        L.Add(normals.empty() ? normals : normals.substr(1));
        L.Add(UVLine(f));
    }
}

void WriteMaterial(TLines& L, const TW3dMaterial& M) {
    L.Add(M.Name);
    L.Add(M.TextureFile);
    std::string line = FormatReal(M.Alpha, 3) + " " + FormatReal(M.Shininess, 3);
    // A third word announces the alpha-image line and gives the mode.
    bool alphaLine = M.AlphaMode != 0 || !M.AlphaFile.empty();
    // One flag controls both the third word and the extra line, so they appear together or not at
    // all. An alpha file with mode 0 still writes the 0, and a mode without a file writes an empty
    // line.
    if (alphaLine) line += " " + std::to_string(M.AlphaMode);
    L.Add(line);
    if (alphaLine) L.Add(M.AlphaFile);
    L.Add(ColorLine(M.Ambient));
    L.Add(ColorLine(M.Color));
    L.Add(ColorLine(M.Specular));
}

} // namespace

std::string FormatReal(double V, int Decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", Decimals, V);
    std::string s = buffer;
    // Zeros are cut only behind a decimal point, otherwise 100 with no decimals would shrink to 1.
    // The point also stops the loop: 2.500 becomes 2.5, and 3.000 becomes "3." and then 3.
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A small negative such as -0.0004 at three decimals ends up as "-0". Making it "0" also lets
    // normals that differ only in the sign of a zero share one entry.
    if (s == "-0") s = "0";
    return s;
}

std::string FormatW3d(const TW3dModel& Model, int Version) {
    CheckLimits(Model);
    TLines L;
    // Layout 0 starts directly with the object count. Any version above 0 is announced here and
    // written in layout 1.
    if (Version > 0) L.Add("Version:" + std::to_string(Version));
    L.Add(std::to_string(Model.Objects.size()));
    L.Add(std::to_string(Model.Materials.size()));
    for (const TW3dObject& o : Model.Objects) {
        L.Add(o.Name);
        if (Version > 0)
            WriteObjectV1(L, o);
        else
            WriteObjectV0(L, o);
    }
    for (const TW3dMaterial& m : Model.Materials)
        WriteMaterial(L, m);
    return L.Text();
}

// Formatting errors get the path put in front, as in "path: too many objects". They are thrown
// before the file is written; errors from the writing itself pass through unchanged.
void WriteW3d(const std::string& Path, const TW3dModel& Model, int Version) {
    std::string text;
    try {
        text = FormatW3d(Model, Version);
    } catch (const std::exception& e) {
        throw std::runtime_error(Path + ": " + e.what());
    }
    WriteFileBytes(Path, text);
}
