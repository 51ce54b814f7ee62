// Shapes.h -- the solids the models are assembled from, on top of TMeshBuilder: boxes,
// surfaces of revolution (cylinders, cones, domes, spheres, dishes), extruded outlines and
// rods. Sizes are in the caller's design units; texture scales say how many design units
// one repeat of the image covers.
#pragma once
#include "content/MeshBuilder.h"

#include <vector>

// A placement: local point p goes to Origin + X p.x + Y p.y + Z p.z. The axes must form a
// right-handed set (they may be scaled), or polygons would be turned inside out.
struct TFrame {
    TVec3 Origin;
    TVec3 X{1, 0, 0}, Y{0, 1, 0}, Z{0, 0, 1};
    TVec3 Point(const TVec3& P) const { return Origin + X * P.x + Y * P.y + Z * P.z; }
    TVec3 Direction(const TVec3& D) const { return X * D.x + Y * D.y + Z * D.z; }
};

TFrame At(const TVec3& Origin);
// A frame whose Y axis runs from A to B (length |B - A|, so local y 0..1 spans the rod);
// X and Z are unit vectors across it.
TFrame Along(const TVec3& A, const TVec3& B);
// The frame turned by Radians about its own axis.
TFrame TurnedY(const TFrame& F, double Radians);
TFrame TurnedX(const TFrame& F, double Radians);
TFrame TurnedZ(const TFrame& F, double Radians);
TFrame Scaled(const TFrame& F, const TVec3& S);

// Planar texture coordinates for a face with the given outward normal: walls get s to the
// right as seen from outside and t downwards, floors and roofs s along x and t along z.
TUV PlanarUV(const TVec3& P, const TVec3& Normal, double TexScale);

enum EBoxSide {
    BoxPosX = 1,
    BoxNegX = 2,
    BoxPosY = 4,
    BoxNegY = 8,
    BoxPosZ = 16,
    BoxNegZ = 32,
    BoxAll = 63
};

// An axis-aligned box between Min and Max, flat faces, planar texture coordinates.
void AddBox(TMeshBuilder& B, const TVec3& Min, const TVec3& Max, int Material, double TexScale,
            int Sides = BoxAll);
// The same with another material on the top face.
void AddBoxTop(TMeshBuilder& B, const TVec3& Min, const TVec3& Max, int Material, int TopMaterial,
               double TexScale);

// One point of a profile: radius from the axis and height along it.
struct TProfilePoint {
    double R = 0, Y = 0;
    // Starts a new crease here: the band below this point gets its own smoothing group
    // (and the point is repeated for the band above).
    bool Crease = false;
};

struct TRevolveOptions {
    int Segments = 16;
    int Material = 0;
    // 0: every band flat-shaded; otherwise the smooth surface starts in this group (each
    // crease opens a fresh one from the builder).
    int Group = 0;
    bool Inward = false;   // faces seen from inside (the sky, the inside of a dish)
    double SRepeats = 1;   // image repeats around the full turn
    double TexScale = 1;   // design units of profile length per image repeat in t
    double StartAngle = 0; // radians; where s = 0 lies
    double SweepAngle = 2 * Pi;
};

// Turns a profile (listed from the top downwards; points on the axis close it) about the
// frame's Y axis. Angle a puts a point at (R cos a, Y, -R sin a), so s grows to the right
// as seen from outside.
void AddRevolved(TMeshBuilder& B, const TFrame& F, const std::vector<TProfilePoint>& Profile,
                 const TRevolveOptions& O);

// A closed cylinder from local y = 0 to Height with flat caps.
void AddCylinder(TMeshBuilder& B, const TFrame& F, double Radius, double Height, int Segments,
                 int SideMaterial, int CapMaterial, double TexScale, bool Smooth);
// A thin closed rod from A to B (antennas, struts, legs).
void AddRod(TMeshBuilder& B, const TVec3& A, const TVec3& C, double Radius, int Segments,
            int Material, bool Smooth);
// A sphere of radius 1 in frame F (scale the frame for an ellipsoid), smooth.
void AddSphere(TMeshBuilder& B, const TFrame& F, int Segments, int Rings, int Material,
               double SRepeats = 1);

// A convex outline in the frame's x-z plane extruded from y = -Thickness/2 to +Thickness/2:
// top, bottom and flat sides. Texture coordinates come from x and z / TexScale.
void AddSlab(TMeshBuilder& B, const TFrame& F, const std::vector<TVec3>& Outline, double Thickness,
             int Material, int EdgeMaterial, double TexScale);

// One cross-section of a loft: an ellipse of half-widths RX (along x) and RY (along y)
// around Centre, in the plane z = Centre.z.
struct TLoftSection {
    TVec3 Centre;
    double RX = 0, RY = 0;
};

// A smooth skin through the sections (listed along the length; a section of zero size
// closes the end to a point). s turns once around per SRepeats, t follows the length.
void AddLoft(TMeshBuilder& B, const std::vector<TLoftSection>& Sections, int Segments, int Material,
             double SRepeats, double TexScale);
