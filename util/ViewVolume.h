// ViewVolume.h -- what a view can see: the six clip planes of a projection and a
// model-view matrix, whether a bounding sphere lies inside them, and how large it
// looks on screen. GL-free; the matrices are OpenGL's own arrays (column by column:
// element [4c + r] is row r, column c), as glGetFloatv returns them.
#pragma once
#include "util/MathUtil.h"

struct TViewVolume {
    // a x + b y + c z + d >= 0 inside, with (a, b, c) of unit length, so the value is a
    // distance in the model-view's units. Left, right, bottom, top, near, far.
    double Planes[6][4] = {};
    // Row 3 of projection x model-view: a point's clip w, its depth in front of the eye
    // under a perspective projection.
    double DepthRow[4] = {};
    // Pixels per unit of size at depth 1: half the viewport's height times the
    // projection's vertical focal factor (1 / tan of half the field of view).
    double PixelsAtDepthOne = 0;
};

TViewVolume MakeViewVolume(const float Projection[16], const float ModelView[16],
                           int ViewportHeight);

// False only when the sphere lies wholly outside one of the planes, so that nothing of
// what it bounds can reach a pixel. Rounding is allowed for: a sphere that only grazes
// a plane counts as inside.
bool SphereInView(const TViewVolume& View, const TVector3& Centre, float Radius);

// The radius in pixels that a sphere of Radius at Centre shows on screen, measured at
// its centre's depth; a centre at or behind the eye gives a huge value (everything there
// is as near as it gets).
double ProjectedRadiusPixels(const TViewVolume& View, const TVector3& Centre, float Radius);
