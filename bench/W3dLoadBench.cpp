// W3dLoadBench.cpp -- reading w3d models against tinyobjloader reading the same mesh as
// Wavefront OBJ. The shipped building is repeated into a model of a few megabytes and
// written both ways into a temporary folder; OBJ numbers are the w3d's own words, so
// both readers convert the same digits.
#include <benchmark/benchmark.h>

#include <exception>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/BenchSupport.h"
#include "support/TempDir.h"
#include "tiny_obj_loader.h"
#include "world/T3DWorld.h"

namespace {

// Copies of the building's mesh in the enlarged model, each an object of its own (an
// object holds at most 65535 faces).
constexpr int Copies = 16;

std::vector<std::string> Lines(const std::string& Text) {
    std::vector<std::string> Result;
    std::string Line;
    std::istringstream In(Text);
    while (std::getline(In, Line)) {
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        Result.push_back(Line);
    }
    return Result;
}

std::vector<std::string> Words(const std::string& Line) {
    std::vector<std::string> Result;
    std::istringstream In(Line);
    std::string Word;
    while (In >> Word)
        Result.push_back(Word);
    return Result;
}

int Int(const std::string& Text) {
    return std::stoi(Text);
}

struct TModelFiles {
    TTempDir Folder;
    std::string W3d, Obj;
    size_t W3dBytes = 0, ObjBytes = 0;
    int Faces = 0;
};

// Writes the enlarged model both ways. Only layout 1 files (with a version line) are
// taken, as the content generator writes them.
std::unique_ptr<TModelFiles> MakeModelFiles() {
    auto F = std::make_unique<TModelFiles>();
    std::ifstream In(ContentFolder() + "objects/kelvaro.w3d", std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    const std::vector<std::string> L = Lines(Text.str());
    if (L.size() < 6 || L[0].rfind("Version:", 0) != 0)
        throw std::runtime_error("the building is not a w3d file of layout 1");
    const int Objects = Int(L[1]);
    // Object 0's section.
    const std::vector<std::string> Counts = Words(L[4]);
    const int V = Int(Counts[0]), Faces = Int(Counts[1]), N = Int(Counts[2]);
    const size_t MeshBegin = 3, VertexAt = 6, NormalAt = VertexAt + V, FaceAt = NormalAt + N,
                 MeshEnd = FaceAt + 3 * size_t(Faces);
    // The other objects' sections (markers), to find the materials after them.
    size_t At = MeshEnd;
    for (int K = 1; K < Objects; ++K) {
        const std::vector<std::string> C = Words(L.at(At + 1));
        At += 3 + Int(C[0]) + Int(C[2]) + 3 * size_t(Int(C[1]));
    }

    std::string W3d = L[0] + "\r\n" + std::to_string(Copies) + "\r\n" + L[2] + "\r\n";
    std::string Obj = "# " + std::to_string(Copies) + " copies of the building\n";
    int TexCoords = 0; // OBJ numbers them through the whole file, one per corner
    for (int K = 0; K < Copies; ++K) {
        for (size_t I = MeshBegin; I < MeshEnd; ++I)
            W3d += L[I] + "\r\n";
        Obj += "o building" + std::to_string(K) + "\n";
        for (int I = 0; I < V; ++I) {
            const std::vector<std::string> W = Words(L[VertexAt + size_t(I)]);
            Obj += "v " + W[0] + " " + W[1] + " " + W[2] + "\n";
        }
        for (int I = 0; I < N; ++I)
            Obj += "vn " + L[NormalAt + size_t(I)] + "\n";
        for (int I = 0; I < Faces; ++I) {
            const std::vector<std::string> H = Words(L[FaceAt + 3 * size_t(I)]);
            const std::vector<std::string> NI = Words(L[FaceAt + 3 * size_t(I) + 1]);
            const std::vector<std::string> T = Words(L[FaceAt + 3 * size_t(I) + 2]);
            const int Corners = Int(H[1]);
            std::string Face = "f";
            for (int C = 0; C < Corners; ++C) {
                Obj += "vt " + T.at(2 * size_t(C)) + " " + T.at(2 * size_t(C) + 1) + "\n";
                Face += " " + std::to_string(K * V + Int(H[3 + size_t(C)]) + 1) + "/" +
                        std::to_string(++TexCoords) + "/" +
                        std::to_string(K * N + Int(NI[size_t(C)]) + 1);
            }
            Obj += Face + "\n";
        }
    }
    for (size_t I = At; I < L.size(); ++I)
        W3d += L[I] + "\r\n";
    F->W3d = F->Folder.WriteFile("building.w3d", W3d);
    F->Obj = F->Folder.WriteFile("building.obj", Obj);
    F->W3dBytes = W3d.size();
    F->ObjBytes = Obj.size();
    F->Faces = Copies * Faces;
    return F;
}

// Made once; the folder goes at exit.
const TModelFiles& ModelFiles() {
    static const std::unique_ptr<TModelFiles> Files = MakeModelFiles();
    return *Files;
}

void BM_Read_W3d(benchmark::State& State) {
    try {
        const TModelFiles& Files = ModelFiles();
        int Faces = 0;
        for (auto _ : State) {
            TWorld3D World;
            World.ReadFromFile(Files.W3d);
            Faces = 0;
            for (const T3DObject& Object : World.FObjects)
                Faces += Object.FFaceCount;
        }
        if (Faces != Files.Faces) throw std::runtime_error("the w3d reader lost faces");
        State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Files.W3dBytes));
        State.counters["faces"] = Faces;
        State.counters["MB"] = double(Files.W3dBytes) / 1e6;
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_Read_W3d)->Unit(benchmark::kMillisecond);

void BM_Read_TinyObj(benchmark::State& State) {
    try {
        const TModelFiles& Files = ModelFiles();
        tinyobj::ObjReaderConfig Config;
        Config.triangulate = false; // the w3d reader keeps polygons as they are, too
        Config.vertex_color = false;
        size_t Faces = 0;
        for (auto _ : State) {
            tinyobj::ObjReader Reader;
            if (!Reader.ParseFromFile(Files.Obj, Config))
                throw std::runtime_error("tinyobjloader: " + Reader.Error());
            Faces = 0;
            for (const tinyobj::shape_t& Shape : Reader.GetShapes())
                Faces += Shape.mesh.num_face_vertices.size();
        }
        if (Faces != size_t(Files.Faces)) throw std::runtime_error("tinyobjloader lost faces");
        State.SetBytesProcessed(int64_t(State.iterations()) * int64_t(Files.ObjBytes));
        State.counters["faces"] = double(Faces);
        State.counters["MB"] = double(Files.ObjBytes) / 1e6;
    } catch (const std::exception& E) {
        State.SkipWithError(E.what());
    }
}
BENCHMARK(BM_Read_TinyObj)->Unit(benchmark::kMillisecond);

const bool Registered = AddRatio("Model reading, the same mesh: tinyobjloader (OBJ) / w3d reader",
                                 "BM_Read_TinyObj", "BM_Read_W3d", 1);

} // namespace
