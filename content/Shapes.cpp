// Shapes.cpp -- boxes, surfaces of revolution, slabs and rods for the generated models.
#include "content/Shapes.h"

#include <cmath>

// Builds simple solids as polygons and hands them to a TMeshBuilder with texture coordinates and a
// direction to face. The frame helpers make the placements; revolved shapes and slabs are laid out
// in local coordinates and put through a TFrame, while boxes and lofts take their positions
// directly. Cylinders, rods and spheres are profiles passed to AddRevolved. Smooth surfaces share
// a group taken from NewGroup, and flat faces use group 0.
TFrame At(const TVec3& Origin) {
    TFrame f;
    f.Origin = Origin;
    return f;
}

// Y keeps the full length from A to B, while X and Z are unit vectors. A and B must differ, or
// there is no direction to build the frame from.
TFrame Along(const TVec3& A, const TVec3& B) {
    TFrame f;
    f.Origin = A;
    f.Y = B - A;
    TVec3 dir = Unit(f.Y);
    // The cross product below shrinks to nothing when dir and helper are parallel, so a nearly
    // vertical direction is crossed with the x axis instead.
    TVec3 helper = std::fabs(dir.y) < 0.9 ? Vec(0, 1, 0) : Vec(1, 0, 0);
    f.X = Unit(Cross(dir, helper));
    f.Z = Cross(f.X, dir); // X, Y, Z right-handed: X x Y = Z
    return f;
}

// Both new axes are computed from F, not from the half-changed copy f. A quarter turn takes X to
// -Z and Z to X.
TFrame TurnedY(const TFrame& F, double A) {
    TFrame f = F;
    f.X = F.X * std::cos(A) - F.Z * std::sin(A);
    f.Z = F.X * std::sin(A) + F.Z * std::cos(A);
    return f;
}

// A quarter turn takes Y to Z and Z to -Y; X and the origin stay.
TFrame TurnedX(const TFrame& F, double A) {
    TFrame f = F;
    f.Y = F.Y * std::cos(A) + F.Z * std::sin(A);
    f.Z = F.Z * std::cos(A) - F.Y * std::sin(A);
    return f;
}

// A quarter turn takes X to Y and Y to -X; Z and the origin stay.
TFrame TurnedZ(const TFrame& F, double A) {
    TFrame f = F;
    f.X = F.X * std::cos(A) + F.Y * std::sin(A);
    f.Y = F.Y * std::cos(A) - F.X * std::sin(A);
    return f;
}

// Stretches the frame along its own axes, so the order matters when it is combined with the turns
// above.
TFrame Scaled(const TFrame& F, const TVec3& S) {
    TFrame f = F;
    f.X = F.X * S.x;
    f.Y = F.Y * S.y;
    f.Z = F.Z * S.z;
    return f;
}

TUV PlanarUV(const TVec3& P, const TVec3& Normal, double TexScale) {
    // Faces that look mostly up or down are projected along y. This also keeps the cross product
    // below away from a normal parallel to the y axis, where it would vanish.
    if (std::fabs(Normal.y) > 0.7) return {P.x / TexScale, P.z / TexScale};
    TVec3 right = Unit(Cross(Vec(0, 1, 0), Normal));
    // The minus sign makes t grow downwards. For a normal of +z, right is +x, so s grows with x.
    return {Dot(P, right) / TexScale, -P.y / TexScale};
}

namespace {

void AddPlanarQuad(TMeshBuilder& B, const std::vector<TVec3>& Corners, const TVec3& Normal,
                   int Material, double TexScale) {
    std::vector<TUV> uv;
    for (const TVec3& p : Corners)
        uv.push_back(PlanarUV(p, Normal, TexScale));
    B.AddPolygon(Material, 0, Corners, uv, Normal);
}

} // namespace

// Sides is a bit mask of the faces to add. The corners of a face run counter-clockwise seen from
// outside, which holds as long as Min is below Max on all three axes.
void AddBox(TMeshBuilder& B, const TVec3& Min, const TVec3& Max, int Material, double TexScale,
            int Sides) {
    const TVec3& a = Min;
    const TVec3& b = Max;
    if (Sides & BoxPosX)
        AddPlanarQuad(
            B, {Vec(b.x, a.y, a.z), Vec(b.x, b.y, a.z), Vec(b.x, b.y, b.z), Vec(b.x, a.y, b.z)},
            Vec(1, 0, 0), Material, TexScale);
    if (Sides & BoxNegX)
        AddPlanarQuad(
            B, {Vec(a.x, a.y, a.z), Vec(a.x, a.y, b.z), Vec(a.x, b.y, b.z), Vec(a.x, b.y, a.z)},
            Vec(-1, 0, 0), Material, TexScale);
    if (Sides & BoxPosY)
        AddPlanarQuad(
            B, {Vec(a.x, b.y, a.z), Vec(a.x, b.y, b.z), Vec(b.x, b.y, b.z), Vec(b.x, b.y, a.z)},
            Vec(0, 1, 0), Material, TexScale);
    if (Sides & BoxNegY)
        AddPlanarQuad(
            B, {Vec(a.x, a.y, a.z), Vec(b.x, a.y, a.z), Vec(b.x, a.y, b.z), Vec(a.x, a.y, b.z)},
            Vec(0, -1, 0), Material, TexScale);
    if (Sides & BoxPosZ)
        AddPlanarQuad(
            B, {Vec(a.x, a.y, b.z), Vec(b.x, a.y, b.z), Vec(b.x, b.y, b.z), Vec(a.x, b.y, b.z)},
            Vec(0, 0, 1), Material, TexScale);
    if (Sides & BoxNegZ)
        AddPlanarQuad(
            B, {Vec(a.x, a.y, a.z), Vec(a.x, b.y, a.z), Vec(b.x, b.y, a.z), Vec(b.x, a.y, a.z)},
            Vec(0, 0, -1), Material, TexScale);
}

void AddBoxTop(TMeshBuilder& B, const TVec3& Min, const TVec3& Max, int Material, int TopMaterial,
               double TexScale) {
    // The two masks do not overlap, so the top is added once, with its own material.
    AddBox(B, Min, Max, Material, TexScale, BoxAll & ~BoxPosY);
    AddBox(B, Min, Max, TopMaterial, TexScale, BoxPosY);
}

// Turns each pair of neighbouring profile points into a band of O.Segments quads around the
// frame's Y axis. Fewer than two points add nothing.
void AddRevolved(TMeshBuilder& B, const TFrame& F, const std::vector<TProfilePoint>& Profile,
                 const TRevolveOptions& O) {
    const bool full = std::fabs(O.SweepAngle - 2 * Pi) < 1e-9;
    auto local = [&](double R, double Y, double A) {
        // Angles run from +x towards -z, the same way TurnedY turns: a quarter turn puts the point
        // at (0, Y, -R).
        return Vec(R * std::cos(A), Y, -R * std::sin(A));
    };
    double arc = 0; // profile length from the top, for t
    int group = O.Group;
    for (size_t j = 0; j + 1 < Profile.size(); ++j) {
        const TProfilePoint& p = Profile[j];
        const TProfilePoint& q = Profile[j + 1];
        // A crease opens a new group, so the bands on either side of it are not smoothed together.
        // Group 0 is flat already and stays 0.
        if (j > 0 && p.Crease && O.Group != 0) group = B.NewGroup();
        double len = std::hypot(q.R - p.R, q.Y - p.Y);
        double t0 = arc / O.TexScale, t1 = (arc + len) / O.TexScale;
        arc += len;
        // A doubled point would divide by zero in the normal below. The skip comes after the
        // crease test, so a crease on such a point still counts.
        if (len <= 0) continue;
        // Outward normal of the band in the (r, y) plane: the profile runs downwards with
        // the outside on its left as seen from outside.
        double nr = -(q.Y - p.Y) / len, ny = (q.R - p.R) / len;
        for (int i = 0; i < O.Segments; ++i) {
            double a0 = O.StartAngle + O.SweepAngle * i / O.Segments;
            double a1 = O.StartAngle + O.SweepAngle * (i + 1) / O.Segments;
            if (full && i + 1 == O.Segments) a1 = O.StartAngle; // close the ring exactly
            double s0 = O.SRepeats * i / O.Segments, s1 = O.SRepeats * (i + 1) / O.Segments;
            std::vector<TVec3> c = {F.Point(local(p.R, p.Y, a0)), F.Point(local(q.R, q.Y, a0)),
                                    F.Point(local(q.R, q.Y, a1)), F.Point(local(p.R, p.Y, a1))};
            std::vector<TUV> uv = {{s0, t0}, {s0, t1}, {s1, t1}, {s1, t0}};
            // The middle is taken from a0 and half a step, not from a0 and a1: on the last segment
            // of a full ring a1 is back at the start angle, and the average would point to the far
            // side.
            double am = (a0 + O.SweepAngle * 0.5 / O.Segments);
            TVec3 facing = F.Direction(Vec(nr * std::cos(am), ny, -nr * std::sin(am)));
            // Hint in local terms is exact only for an unscaled frame; scaled frames keep
            // the sign, which is all the builder needs.
            if (O.Inward) facing = -facing;
            B.AddPolygon(O.Material, group, c, uv, facing);
        }
    }
}

void AddCylinder(TMeshBuilder& B, const TFrame& F, double Radius, double Height, int Segments,
                 int SideMaterial, int CapMaterial, double TexScale, bool Smooth) {
    TRevolveOptions side;
    side.Segments = Segments;
    side.Material = SideMaterial;
    side.Group = Smooth ? B.NewGroup() : 0;
    side.TexScale = TexScale;
    // A whole number of repeats lets the texture meet itself at the seam. Radius 1 with TexScale 2
    // gives 3.14, rounded to 3; thin cylinders get at least one.
    side.SRepeats = std::max(1.0, std::round(2 * Pi * Radius / TexScale));
    AddRevolved(B, F, {{Radius, Height}, {Radius, 0}}, side);
    TRevolveOptions cap = side;
    cap.Material = CapMaterial;
    cap.Group = 0;
    // The direction of the profile decides which way a cap faces. From the axis to the rim ny is
    // 1, up; the bottom cap runs from the rim to the axis and gets -1.
    AddRevolved(B, F, {{0, Height}, {Radius, Height}}, cap);
    AddRevolved(B, F, {{Radius, 0}, {0, 0}}, cap);
}

void AddRod(TMeshBuilder& B, const TVec3& A, const TVec3& C, double Radius, int Segments,
            int Material, bool Smooth) {
    TFrame f = Along(A, C);
    double len = Length(C - A);
    // Along leaves Y as long as the rod, and the height is passed separately, so without this the
    // length would be applied twice.
    f.Y = Unit(f.Y);
    // Using the length as texture scale fits one repeat along the rod.
    AddCylinder(B, f, Radius, len, Segments, Material, Material, std::max(len, 1e-6), Smooth);
}

// The sphere has radius 1 in local terms; its size and any flattening come from F.
void AddSphere(TMeshBuilder& B, const TFrame& F, int Segments, int Rings, int Material,
               double SRepeats) {
    std::vector<TProfilePoint> profile;
    for (int j = 0; j <= Rings; ++j) {
        double polar = Pi * j / Rings;
        profile.push_back({std::sin(polar), std::cos(polar)});
    }
    // sin(Pi) is not exactly 0 in floating point, so the poles are set to 0 to close the surface.
    profile.front().R = 0;
    profile.back().R = 0;
    TRevolveOptions o;
    o.Segments = Segments;
    o.Material = Material;
    o.Group = B.NewGroup();
    o.SRepeats = SRepeats;
    o.TexScale = Pi; // one repeat from pole to pole
    AddRevolved(B, F, profile, o);
}

// Outline lies in the frame's xz plane, with half the thickness on either side; its y values do
// not shape the slab. It should be convex, since the edges are faced away from the average of the
// points.
void AddSlab(TMeshBuilder& B, const TFrame& F, const std::vector<TVec3>& Outline, double Thickness,
             int Material, int EdgeMaterial, double TexScale) {
    double h = Thickness / 2;
    TVec3 centre;
    for (const TVec3& p : Outline)
        centre = centre + p * (1.0 / Outline.size());
    std::vector<TVec3> top, bottom;
    std::vector<TUV> uv;
    for (const TVec3& p : Outline) {
        top.push_back(F.Point(Vec(p.x, h, p.z)));
        bottom.push_back(F.Point(Vec(p.x, -h, p.z)));
        uv.push_back({p.x / TexScale, p.z / TexScale});
    }
    // Top and bottom list their corners in the same order, so the direction passed along is what
    // tells them apart.
    B.AddPolygon(Material, 0, top, uv, F.Direction(Vec(0, 1, 0)));
    B.AddPolygon(Material, 0, bottom, uv, F.Direction(Vec(0, -1, 0)));
    for (size_t i = 0; i < Outline.size(); ++i) {
        const TVec3& p = Outline[i];
        const TVec3& q = Outline[(i + 1) % Outline.size()];
        TVec3 mid = (p + q) * 0.5;
        TVec3 out = Vec(mid.x - centre.x, 0, mid.z - centre.z);
        double len = Length(q - p) / TexScale;
        B.AddPolygon(EdgeMaterial, 0,
                     {F.Point(Vec(p.x, h, p.z)), F.Point(Vec(q.x, h, q.z)),
                      F.Point(Vec(q.x, -h, q.z)), F.Point(Vec(p.x, -h, p.z))},
                     {{0, 0}, {len, 0}, {len, Thickness / TexScale}, {0, Thickness / TexScale}},
                     F.Direction(out));
    }
}

// Joins ellipses that lie parallel to the xy plane into one smooth tube, open at both ends. The
// texture advances by the distance between section centres, not along the sloping surface.
void AddLoft(TMeshBuilder& B, const std::vector<TLoftSection>& Sections, int Segments, int Material,
             double SRepeats, double TexScale) {
    int group = B.NewGroup();
    auto point = [&](const TLoftSection& S, int I) {
        double a = 2 * Pi * I / Segments;
        return S.Centre + Vec(S.RX * std::cos(a), S.RY * std::sin(a), 0);
    };
    double along = 0;
    for (size_t k = 0; k + 1 < Sections.size(); ++k) {
        const TLoftSection& p = Sections[k];
        const TLoftSection& q = Sections[k + 1];
        double len = Length(q.Centre - p.Centre);
        double t0 = along / TexScale, t1 = (along + len) / TexScale;
        along += len;
        for (int i = 0; i < Segments; ++i) {
            double s0 = SRepeats * i / Segments, s1 = SRepeats * (i + 1) / Segments;
            // The radii are swapped below because the normal of an ellipse leans towards its short
            // axis: with RX = 4 and RY = 1 in both sections, the direction at 45 degrees is about
            // (1.4, 5.7).
            double am = 2 * Pi * (i + 0.5) / Segments;
            // Outwards: away from the axis, in the direction of the segment's middle.
            TVec3 facing = Vec(std::cos(am) * (p.RY + q.RY), std::sin(am) * (p.RX + q.RX), 0);
            B.AddPolygon(Material, group,
                         {point(p, i), point(p, i + 1), point(q, i + 1), point(q, i)},
                         {{s0, t0}, {s1, t0}, {s1, t1}, {s0, t1}}, facing);
        }
    }
}
