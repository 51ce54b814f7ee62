// FaceIndex.cpp -- the nearest-face scan and its bounding-volume hierarchy.
//
// Why the pruning is exact. For a face with corners A, B, C, ClosestPointOnTriangle
// returns a corner, a point of an edge, or Q, the query point projected along the
// computed unit normal N onto the plane through A, when Q passes all three edge tests.
// Corners and edge points lie on the triangle up to the rounding of one multiply-add.
// Q passes the edge tests only inside the triangle projected along N onto that plane;
// N is off the true normal by about eps / sin(angle at A), which moves the projected
// corners by as much times the edge length, and the edge normals, their anchors and the
// tests' rounding move the region's sides by about eps * (edge / sine + coordinates) / sine.
// So the result lies in the face's box grown by
//     SlackUlps * eps * (longest edge / sine^2 + largest coordinate / sine),
// sine being the smallest corner sine, and the query point's own rounding adds
// SlackUlps * eps * |P| / sine. SlackUlps carries a factor of eight over those estimates.
// A face whose N came out zero always gives its corner A; a face thinner than
// MinFaceSine (or with coordinates beyond single range) has no such bound and is tested
// on every query.
#include "world/FaceIndex.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "util/Geometry.h"
#include "world/FaceQueries.h"

namespace {

constexpr double Eps = 1.0 / (1 << 24); // unit roundoff of single precision
constexpr double SlackUlps = 64;
// Faces whose smallest corner angle has a smaller sine (about 0.06 degrees) are tested
// on every query: the bound above grows as 1 / sine^2 and rests on the edge normals
// being off by much less than that angle. (The shipped building's long thin pipe
// triangles have sines near 0.009.)
constexpr double MinFaceSine = 1e-3;
// The distance is measured in single precision from a point rounded to single: a face
// is passed over only when its box is farther than the best distance by this part.
constexpr double RelativeMargin = 1e-5;
// File units; covers subnormal coordinates, where rounding is absolute, not relative.
constexpr double AbsoluteMargin = 1e-20;

constexpr int MaxLeafFaces = 4;
constexpr int SahBins = 16;
// Below this depth the split is by surface area; deeper, by the median, which halves
// the faces and so bounds the depth (and the traversal stack) for any 16-bit count.
constexpr int SahDepth = 40;
// A leaf lies at most 15 median splits deeper (65535 faces halve to 4 in 15 steps), and
// the traversal stack holds one entry per level plus the two just pushed.
constexpr int StackSize = SahDepth + 24;
// Relative costs of visiting a node and testing a face, for the surface-area split.
constexpr double NodeCost = 1;
constexpr double FaceCost = 4;

TVector3 VertexOf(const T3DObject& Obj, const TFace& Face, int Corner) {
    const TVertex& V = Obj.FVertices[Face.FVertexIndex[size_t(Corner)]];
    return MakeVector(V.FX, V.FY, V.FZ);
}

bool IsFinite(const TVector3& V) {
    return std::isfinite(V.x) && std::isfinite(V.y) && std::isfinite(V.z);
}

double Component(const TVector3& V, int Axis) {
    return Axis == 0 ? V.x : Axis == 1 ? V.y : V.z;
}

// Single-precision bounds that enclose the double ones.
float RoundDown(double V) {
    if (!(V >= -FLT_MAX)) return -INFINITY;
    if (V > FLT_MAX) return FLT_MAX;
    const float F = float(V);
    return double(F) > V ? std::nextafter(F, -INFINITY) : F;
}

float RoundUp(double V) {
    if (!(V <= FLT_MAX)) return INFINITY;
    if (V < -FLT_MAX) return -FLT_MAX;
    const float F = float(V);
    return double(F) < V ? std::nextafter(F, INFINITY) : F;
}

// What the index knows of one face: whether its scan result is bounded, the box that
// holds the result (double, file units) and the smallest sine of its corner angles.
struct TFaceShape {
    bool Bounded = false;
    double Min[3] = {0, 0, 0}, Max[3] = {0, 0, 0};
    double Sine = 1;
};

TFaceShape ShapeOf(const T3DObject& Obj, const TFace& Face) {
    TFaceShape S;
    const TVector3 A = VertexOf(Obj, Face, 0), B = VertexOf(Obj, Face, 1),
                   C = VertexOf(Obj, Face, 2);
    if (!IsFinite(A) || !IsFinite(B) || !IsFinite(C)) return S;
    // The very normal ClosestPointOnTriangle will compute.
    const TVector3 N = PlaneNormal(A, B, C);
    if (!IsFinite(N)) return S;
    if (N.x == 0 && N.y == 0 && N.z == 0) {
        // No normal: every edge test fails and the answer is always corner A.
        S.Bounded = true;
        for (int I = 0; I < 3; ++I)
            S.Min[I] = S.Max[I] = Component(A, I);
        return S;
    }
    double U[3] = {}, W[3] = {}, V[3] = {};
    double Largest = 0;
    for (int I = 0; I < 3; ++I) {
        U[I] = Component(B, I) - Component(A, I);
        W[I] = Component(C, I) - Component(A, I);
        V[I] = Component(C, I) - Component(B, I);
        S.Min[I] = std::min({Component(A, I), Component(B, I), Component(C, I)});
        S.Max[I] = std::max({Component(A, I), Component(B, I), Component(C, I)});
        Largest = std::max({Largest, std::fabs(S.Min[I]), std::fabs(S.Max[I])});
    }
    const double Cross = VectorLengthD(U[1] * W[2] - U[2] * W[1], U[2] * W[0] - U[0] * W[2],
                                       U[0] * W[1] - U[1] * W[0]);
    const double LU = VectorLengthD(U[0], U[1], U[2]), LW = VectorLengthD(W[0], W[1], W[2]),
                 LV = VectorLengthD(V[0], V[1], V[2]);
    S.Sine = Cross / std::max({LU * LW, LU * LV, LW * LV});
    if (!(S.Sine >= MinFaceSine)) return S;
    const double Edge = std::max({LU, LW, LV});
    const double Slack = SlackUlps * Eps * (Edge / (S.Sine * S.Sine) + Largest / S.Sine);
    if (!std::isfinite(Slack)) return S;
    for (int I = 0; I < 3; ++I) {
        S.Min[I] -= Slack;
        S.Max[I] += Slack;
    }
    S.Bounded = true;
    return S;
}

double BoxDistance2(const float (&Min)[3], const float (&Max)[3], const double (&P)[3]) {
    double D2 = 0;
    for (int I = 0; I < 3; ++I) {
        // A NaN coordinate counts as inside: such a query is never pruned.
        double D = 0;
        if (P[I] < Min[I])
            D = Min[I] - P[I];
        else if (P[I] > Max[I])
            D = P[I] - Max[I];
        D2 += D * D;
    }
    return D2;
}

} // namespace

TVector3 ToFileUnits(const TVector3& P) {
    return MakeVector(P.x * FaceFileUnitsPerWorldUnit, P.y * FaceFileUnitsPerWorldUnit,
                      P.z * FaceFileUnitsPerWorldUnit);
}

float FaceDistance(const T3DObject& Obj, int FaceIndex, const TVector3& P, const TVector3& FileP,
                   TVector3& C) {
    C = ClosestPointOnFace(Obj, FaceIndex, FileP);
    const double Scale = FaceFileUnitsPerWorldUnit;
    return VectorLength(float(C.x / Scale - P.x), float(C.y / Scale - P.y),
                        float(C.z / Scale - P.z));
}

TNearestFace ScanNearestFace(const T3DObject& Obj, const TVector3& P) {
    TNearestFace R;
    const TVector3 FileP = ToFileUnits(P);
    for (int J = 0; J < int(Obj.FFaceCount); ++J) {
        if (size_t(J) >= Obj.FFaces.size() || Obj.FFaces[size_t(J)].FCount < 3) continue;
        TVector3 C;
        const float D = FaceDistance(Obj, J, P, FileP, C);
        if (D < R.Distance) {
            R.Distance = D;
            R.Point = C;
            R.Face = J;
        }
    }
    return R;
}

struct TFaceIndex::TBuildItem {
    TBox Box;
    float Centre[3];
    int32_t Face;
};

TFaceIndex::TFaceIndex(const T3DObject& Obj) : FObject(&Obj) {
    const int Count = std::min<int>(Obj.FFaceCount, int(Obj.FFaces.size()));
    FFaceBoxes.resize(size_t(Count));
    FBounded.assign(size_t(Count), 0);
    std::vector<TBuildItem> Items;
    for (int J = 0; J < Count; ++J) {
        if (Obj.FFaces[size_t(J)].FCount < 3) continue;
        const TFaceShape S = ShapeOf(Obj, Obj.FFaces[size_t(J)]);
        if (!S.Bounded) {
            FAlwaysTested.push_back(J);
            continue;
        }
        TBuildItem Item;
        bool Finite = true;
        for (int I = 0; I < 3; ++I) {
            Item.Box.Min[I] = RoundDown(S.Min[I]);
            Item.Box.Max[I] = RoundUp(S.Max[I]);
            Item.Centre[I] = float(0.5 * (double(Item.Box.Min[I]) + Item.Box.Max[I]));
            Finite = Finite && std::isfinite(Item.Box.Min[I]) && std::isfinite(Item.Box.Max[I]);
        }
        if (!Finite) { // at the edge of single range: the split arithmetic needs finite boxes
            FAlwaysTested.push_back(J);
            continue;
        }
        Item.Face = J;
        Items.push_back(Item);
        FFaceBoxes[size_t(J)] = Item.Box;
        FBounded[size_t(J)] = 1;
        FMinSine = std::min(FMinSine, S.Sine);
    }
    if (!Items.empty()) {
        FNodes.reserve(2 * Items.size() / MaxLeafFaces + 1);
        Build(Items, 0, Items.size(), 0);
    }
}

namespace {

void Grow(float (&Min)[3], float (&Max)[3], const float (&BMin)[3], const float (&BMax)[3]) {
    for (int I = 0; I < 3; ++I) {
        Min[I] = std::min(Min[I], BMin[I]);
        Max[I] = std::max(Max[I], BMax[I]);
    }
}

double HalfArea(const float (&Min)[3], const float (&Max)[3]) {
    const double X = double(Max[0]) - Min[0], Y = double(Max[1]) - Min[1],
                 Z = double(Max[2]) - Min[2];
    return X * Y + Y * Z + Z * X;
}

} // namespace

uint32_t TFaceIndex::MakeLeaf(std::vector<TBuildItem>& Items, size_t Begin, size_t End,
                              uint32_t Index) {
    std::sort(Items.begin() + long(Begin), Items.begin() + long(End),
              [](const TBuildItem& L, const TBuildItem& R) { return L.Face < R.Face; });
    FNodes[Index].First = uint32_t(FLeafFaces.size());
    FNodes[Index].Count = uint32_t(End - Begin);
    for (size_t K = Begin; K < End; ++K) {
        FLeafFaces.push_back(Items[K].Face);
        FLeafBoxes.push_back(Items[K].Box);
    }
    return Index;
}

TFaceIndex::TSplit TFaceIndex::FindSahSplit(const std::vector<TBuildItem>& Items, size_t Begin,
                                            size_t End, const float (&CMin)[3],
                                            const float (&CMax)[3]) {
    TSplit Best;
    Best.Cost = INFINITY;
    for (int Axis = 0; Axis < 3; ++Axis) {
        const double Extent = double(CMax[Axis]) - CMin[Axis];
        if (!(Extent > 0)) continue;
        struct TBin {
            TBox Box;
            size_t Count = 0;
        } Bins[SahBins];
        const double Scale = SahBins / Extent;
        for (size_t K = Begin; K < End; ++K) {
            const int B = std::min(SahBins - 1, int((Items[K].Centre[Axis] - CMin[Axis]) * Scale));
            if (Bins[B].Count++ == 0)
                Bins[B].Box = Items[K].Box;
            else
                Grow(Bins[B].Box.Min, Bins[B].Box.Max, Items[K].Box.Min, Items[K].Box.Max);
        }
        // Costs of the left side for each boundary, then sweep from the right.
        double LeftArea[SahBins];
        size_t LeftCount[SahBins];
        TBox Acc{};
        size_t N = 0;
        for (int B = 0; B < SahBins - 1; ++B) {
            if (Bins[B].Count) {
                if (N == 0)
                    Acc = Bins[B].Box;
                else
                    Grow(Acc.Min, Acc.Max, Bins[B].Box.Min, Bins[B].Box.Max);
                N += Bins[B].Count;
            }
            LeftArea[B] = N ? HalfArea(Acc.Min, Acc.Max) : 0;
            LeftCount[B] = N;
        }
        N = 0;
        for (int B = SahBins - 1; B > 0; --B) {
            if (Bins[B].Count) {
                if (N == 0)
                    Acc = Bins[B].Box;
                else
                    Grow(Acc.Min, Acc.Max, Bins[B].Box.Min, Bins[B].Box.Max);
                N += Bins[B].Count;
            }
            const size_t L = LeftCount[B - 1];
            if (L == 0 || N == 0) continue;
            const double Cost =
                LeftArea[B - 1] * double(L) + HalfArea(Acc.Min, Acc.Max) * double(N);
            if (Cost < Best.Cost) {
                Best.Cost = Cost;
                Best.Axis = Axis;
                Best.Bin = B;
            }
        }
    }
    return Best;
}

size_t TFaceIndex::SahPartition(std::vector<TBuildItem>& Items, size_t Begin, size_t End,
                                const TBox& Box, const float (&CMin)[3], const float (&CMax)[3],
                                bool& Leaf) {
    const TSplit Split = FindSahSplit(Items, Begin, End, CMin, CMax);
    if (Split.Axis < 0) return Begin;
    const double Area = HalfArea(Box.Min, Box.Max);
    const double SplitCost = NodeCost + FaceCost * Split.Cost / (Area > 0 ? Area : 1);
    const double LeafCost = FaceCost * double(End - Begin);
    if (Area > 0 && !(SplitCost < LeafCost) && End - Begin <= size_t(2 * MaxLeafFaces)) {
        Leaf = true;
        return Begin;
    }
    const double Extent = double(CMax[Split.Axis]) - CMin[Split.Axis];
    const double Scale = SahBins / Extent;
    const float Lo = CMin[Split.Axis];
    auto IsLeft = [&](const TBuildItem& It) {
        return std::min(SahBins - 1, int((It.Centre[Split.Axis] - Lo) * Scale)) < Split.Bin;
    };
    return size_t(std::partition(Items.begin() + long(Begin), Items.begin() + long(End), IsLeft) -
                  Items.begin());
}

uint32_t TFaceIndex::Build(std::vector<TBuildItem>& Items, size_t Begin, size_t End, int Depth) {
    const uint32_t Index = uint32_t(FNodes.size());
    FNodes.emplace_back();
    TBox Box = Items[Begin].Box;
    float CMin[3], CMax[3];
    for (int I = 0; I < 3; ++I)
        CMin[I] = CMax[I] = Items[Begin].Centre[I];
    for (size_t K = Begin + 1; K < End; ++K) {
        Grow(Box.Min, Box.Max, Items[K].Box.Min, Items[K].Box.Max);
        Grow(CMin, CMax, Items[K].Centre, Items[K].Centre);
    }
    FNodes[Index].Box = Box;

    const size_t Count = End - Begin;
    if (Count <= size_t(MaxLeafFaces)) return MakeLeaf(Items, Begin, End, Index);

    size_t Mid = Begin;
    if (Depth < SahDepth) {
        bool Leaf = false;
        Mid = SahPartition(Items, Begin, End, Box, CMin, CMax, Leaf);
        if (Leaf) return MakeLeaf(Items, Begin, End, Index);
    }
    if (Mid == Begin || Mid == End) {
        // Median split along the widest spread of centres (by face when all coincide).
        int Axis = 0;
        for (int I = 1; I < 3; ++I)
            if (double(CMax[I]) - CMin[I] > double(CMax[Axis]) - CMin[Axis]) Axis = I;
        Mid = Begin + Count / 2;
        std::nth_element(Items.begin() + long(Begin), Items.begin() + long(Mid),
                         Items.begin() + long(End),
                         [Axis](const TBuildItem& L, const TBuildItem& R) {
                             return L.Centre[Axis] < R.Centre[Axis] ||
                                    (L.Centre[Axis] == R.Centre[Axis] && L.Face < R.Face);
                         });
    }
    Build(Items, Begin, Mid, Depth + 1); // the first child follows its parent
    const uint32_t Second = Build(Items, Mid, End, Depth + 1);
    FNodes[Index].First = Second;
    return Index;
}

double TFaceIndex::QueryMargin(const TVector3& FileP) const {
    const double Largest = std::max(
        {std::fabs(double(FileP.x)), std::fabs(double(FileP.y)), std::fabs(double(FileP.z))});
    return SlackUlps * Eps * Largest * (1 / FMinSine + 2) + AbsoluteMargin;
}

double TFaceIndex::FaceBound(int FaceIndex, const TVector3& P) const {
    if (FaceIndex < 0 || size_t(FaceIndex) >= FBounded.size() || !FBounded[size_t(FaceIndex)])
        return -INFINITY;
    const TVector3 FileP = ToFileUnits(P);
    const double Q[3] = {FileP.x, FileP.y, FileP.z};
    const TBox& Box = FFaceBoxes[size_t(FaceIndex)];
    const double D = std::sqrt(BoxDistance2(Box.Min, Box.Max, Q));
    return (D - QueryMargin(FileP)) / FaceFileUnitsPerWorldUnit / (1 + RelativeMargin);
}

TNearestFace TFaceIndex::Nearest(const TVector3& P) const {
    TNearestFace R;
    const TVector3 FileP = ToFileUnits(P);
    const double Q[3] = {FileP.x, FileP.y, FileP.z};
    const double Margin = QueryMargin(FileP);
    // A box farther than Limit (file units) holds no face that could beat or tie R.
    double Limit2 = 0;
    auto Tighten = [&] {
        const double Limit =
            double(R.Distance) * (1 + RelativeMargin) * FaceFileUnitsPerWorldUnit + Margin;
        Limit2 = Limit * Limit;
    };
    auto Consider = [&](int32_t Face) {
        TVector3 C;
        const float D = FaceDistance(*FObject, Face, P, FileP, C);
        // The scan keeps the first of equal distances: the lowest face index.
        if (D < R.Distance || (D == R.Distance && R.Found() && Face < R.Face)) {
            R.Distance = D;
            R.Point = C;
            R.Face = Face;
            Tighten();
        }
    };
    Tighten();
    for (const int32_t Face : FAlwaysTested)
        Consider(Face);
    if (FNodes.empty()) return R;

    // Nearest box first; a box is opened only while it may still hold a winner.
    struct TEntry {
        uint32_t Node;
        double Distance2;
    } Stack[StackSize];
    int Top = 0;
    Stack[Top++] = {0, BoxDistance2(FNodes[0].Box.Min, FNodes[0].Box.Max, Q)};
    while (Top > 0) {
        const TEntry E = Stack[--Top];
        if (E.Distance2 > Limit2) continue;
        const TNode& Node = FNodes[E.Node];
        if (Node.Count > 0) {
            for (uint32_t K = Node.First; K < Node.First + Node.Count; ++K) {
                const TBox& Box = FLeafBoxes[K];
                if (BoxDistance2(Box.Min, Box.Max, Q) > Limit2) continue;
                Consider(FLeafFaces[K]);
            }
            continue;
        }
        const uint32_t A = E.Node + 1, B = Node.First;
        const double DA = BoxDistance2(FNodes[A].Box.Min, FNodes[A].Box.Max, Q);
        const double DB = BoxDistance2(FNodes[B].Box.Min, FNodes[B].Box.Max, Q);
        // Pushed far one first, so the near one is opened next.
        if (DA <= DB) {
            Stack[Top++] = {B, DB};
            Stack[Top++] = {A, DA};
        } else {
            Stack[Top++] = {A, DA};
            Stack[Top++] = {B, DB};
        }
    }
    return R;
}
