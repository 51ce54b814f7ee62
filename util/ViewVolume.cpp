// ViewVolume.cpp -- clip planes from the combined matrix (each plane is row 3 plus or
// minus row 0, 1 or 2), the sphere test and the projected size.
#include "util/ViewVolume.h"

#include <cmath>
#include <limits>

namespace {

// Float matrices and the driver's own float clipping differ from these doubles by far
// less than this share of the radius, or this absolute amount for tiny spheres.
constexpr double RadiusMargin = 1.001;
constexpr double DistanceMargin = 1e-4;

// Element (Row, Column) of an OpenGL matrix array.
double At(const float M[16], int Row, int Column) {
    return double(M[4 * Column + Row]);
}

} // namespace

TViewVolume MakeViewVolume(const float Projection[16], const float ModelView[16],
                           int ViewportHeight) {
    double clip[4][4]; // clip[r][c] = row r, column c of Projection x ModelView
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += At(Projection, r, k) * At(ModelView, k, c);
            clip[r][c] = sum;
        }

    TViewVolume view;
    // Inside is -w <= x, y, z <= w: w + x >= 0 (left), w - x >= 0 (right), and so on.
    for (int axis = 0; axis < 3; ++axis)
        for (int side = 0; side < 2; ++side) {
            double* plane = view.Planes[2 * axis + side];
            const double sign = side == 0 ? 1 : -1;
            for (int c = 0; c < 4; ++c)
                plane[c] = clip[3][c] + sign * clip[axis][c];
            const double length =
                std::sqrt(plane[0] * plane[0] + plane[1] * plane[1] + plane[2] * plane[2]);
            if (length > 0)
                for (int c = 0; c < 4; ++c)
                    plane[c] /= length;
        }
    for (int c = 0; c < 4; ++c)
        view.DepthRow[c] = clip[3][c];
    view.PixelsAtDepthOne = 0.5 * ViewportHeight * At(Projection, 1, 1);
    return view;
}

bool SphereInView(const TViewVolume& View, const TVector3& Centre, float Radius) {
    const double reach = double(Radius) * RadiusMargin + DistanceMargin;
    for (const auto& plane : View.Planes) {
        const double distance =
            plane[0] * Centre.x + plane[1] * Centre.y + plane[2] * Centre.z + plane[3];
        if (distance < -reach) return false;
    }
    return true;
}

double ProjectedRadiusPixels(const TViewVolume& View, const TVector3& Centre, float Radius) {
    const double* w = View.DepthRow;
    const double depth = w[0] * Centre.x + w[1] * Centre.y + w[2] * Centre.z + w[3];
    if (!(depth > 0)) return std::numeric_limits<double>::max();
    return double(Radius) * View.PixelsAtDepthOne / depth;
}
