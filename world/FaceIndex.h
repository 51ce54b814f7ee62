// FaceIndex.h -- the face of a model object nearest to a point, as the game's collision
// scan asks for it: every face visited in list order (ScanNearestFace, the reference), or
// a bounding-volume hierarchy built once over the faces (TFaceIndex) that gives the same
// answer bit for bit while visiting only the faces that could win.
//
// Units: the query point and the distance are world units; faces, boxes and the nearest
// point are the object's own file units, 100 per world unit. The object's placement is
// not applied (the collision geometry is queried in its own frame).
#pragma once
#include <cstdint>
#include <vector>

#include "util/Vectors.h"
#include "world/T3DWorld.h"

// File units per world unit: the query point is scaled up by this, the point found is
// divided by it before measuring.
constexpr float FaceFileUnitsPerWorldUnit = 100;
// World units: a face is found only when it is nearer than this.
constexpr float NearestFaceReach = 100;

struct TNearestFace {
    float Distance = NearestFaceReach; // world units
    TVector3 Point;                    // file units; only meaningful when Found()
    int32_t Face = -1;                 // index of the winning face; -1 when none is nearer
    bool Found() const { return Face >= 0; }
};

// The query point in file units, rounded to single as the scan rounds it.
TVector3 ToFileUnits(const TVector3& P);

// One face's step of the scan: C := ClosestPointOnFace(Obj, FaceIndex, FileP) and the
// distance in world units from P to C / 100, each component rounded to single before
// the length is taken. FileP must be ToFileUnits(P). The face must have three corners.
float FaceDistance(const T3DObject& Obj, int FaceIndex, const TVector3& P, const TVector3& FileP,
                   TVector3& C);

// The scan itself: every face with three or more corners, in list order; a face replaces
// the best so far only when strictly nearer, so the first face wins a tie, and nothing
// is found unless some face is nearer than NearestFaceReach.
TNearestFace ScanNearestFace(const T3DObject& Obj, const TVector3& P);

// A bounding-volume hierarchy over an object's faces, answering ScanNearestFace's query
// with identical bits. It keeps a pointer to the object and reads its faces and
// vertices at every query: build it after the faces are scaled and sorted, and build it
// again (or drop it) if they change. The object must outlive it.
//
// Why it is exact: the nearest point a face gives lies inside the face's box, grown by a
// margin that covers the rounding of the triangle query (see FaceIndex.cpp), so a box
// farther than the best distance so far, with a further safety margin, cannot hold a
// face that would replace it or tie with it. Faces too thin for that bound to hold are
// tested on every query.
class TFaceIndex {
public:
    explicit TFaceIndex(const T3DObject& Obj);

    TNearestFace Nearest(const TVector3& P) const;
    // The object the index was built over.
    const T3DObject& Object() const { return *FObject; }

    // For tests and benchmarks: the lower bound the index takes for face FaceIndex's
    // distance from P (world units), or -infinity for a face it tests on every query or
    // leaves out (fewer than three corners).
    double FaceBound(int FaceIndex, const TVector3& P) const;
    int NodeCount() const { return int(FNodes.size()); }
    int AlwaysTestedCount() const { return int(FAlwaysTested.size()); }

private:
    // Boxes are in file units, rounded outwards to single.
    struct TBox {
        float Min[3], Max[3];
    };
    // Internal nodes keep their first child right after them and the second at Second;
    // leaves have Count > 0 faces from FLeafFaces[First].
    struct TNode {
        TBox Box;
        uint32_t First = 0; // leaf: first entry in FLeafFaces; internal: second child
        uint32_t Count = 0; // faces in a leaf; 0 for an internal node
    };
    struct TBuildItem;
    // A split of a node's items: on Axis (-1: none found), left of bin boundary Bin, at
    // the summed surface-area cost Cost.
    struct TSplit {
        int Axis = -1;
        int Bin = 0;
        double Cost = 0;
    };

    // Node for Items[Begin, End) and, below it, its subtree; returns its index.
    uint32_t Build(std::vector<TBuildItem>& Items, size_t Begin, size_t End, int Depth);
    // Node Index as a leaf of Items[Begin, End) (taken in face order).
    uint32_t MakeLeaf(std::vector<TBuildItem>& Items, size_t Begin, size_t End, uint32_t Index);
    // The cheapest surface-area split over binned centres, on every axis where the
    // centres (CMin..CMax) have some extent.
    static TSplit FindSahSplit(const std::vector<TBuildItem>& Items, size_t Begin, size_t End,
                               const float (&CMin)[3], const float (&CMax)[3]);
    // Where Items[Begin, End) divide: Begin or End when no split is worth it (the
    // caller then splits at the median, or makes a leaf when Leaf is set).
    static size_t SahPartition(std::vector<TBuildItem>& Items, size_t Begin, size_t End,
                               const TBox& Box, const float (&CMin)[3], const float (&CMax)[3],
                               bool& Leaf);
    // The query's safety margin in file units, for the query point FileP.
    double QueryMargin(const TVector3& FileP) const;

    const T3DObject* FObject;
    std::vector<TNode> FNodes;
    std::vector<int32_t> FLeafFaces; // face indices, leaf by leaf
    std::vector<TBox> FLeafBoxes;    // each leaf face's grown box, in FLeafFaces order
    std::vector<int32_t> FAlwaysTested;
    std::vector<TBox> FFaceBoxes;  // by face index, for FaceBound
    std::vector<uint8_t> FBounded; // by face index: 1 when the face is in the hierarchy
    double FMinSine = 1;           // smallest corner sine of the faces in the hierarchy
};
