// BaseArrow.cpp -- the arrow to the base: the building's middle in the eye's axes,
// projected as the play view projects it, then brought to the edge.
#include "game/draw/BaseArrow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double RadiansToDegrees = 180 / 3.14159265358979323846;
// Directions shorter than this (in eye units) count as none: straight behind the eye.
constexpr double NoSide = 1e-9;

double Dot(const TVector3& A, double X, double Y, double Z) {
    return A.x * X + A.y * Y + A.z * Z;
}

} // namespace

TBaseArrow BaseArrowFor(const TCameraPose& Eye, const TVector3& Base, float BaseRadius) {
    TBaseArrow arrow;
    const double dx = double(Base.x) - Eye.Position.x, dy = double(Base.y) - Eye.Position.y,
                 dz = double(Base.z) - Eye.Position.z;
    if (!std::isfinite(dx + dy + dz)) return arrow;
    if (dx * dx + dy * dy + dz * dz <= double(BaseRadius) * BaseRadius) return arrow;
    // The eye's right is forward x up.
    const TVector3 &f = Eye.Forward, &u = Eye.Up;
    const double rx = double(f.y) * u.z - double(f.z) * u.y,
                 ry = double(f.z) * u.x - double(f.x) * u.z,
                 rz = double(f.x) * u.y - double(f.y) * u.x;
    const double across = rx * dx + ry * dy + rz * dz;
    const double up = Dot(u, dx, dy, dz);
    const double ahead = Dot(f, dx, dy, dz);
    const double halfHeight = std::tan(PlayFieldOfView / 2 / RadiansToDegrees);
    const double halfWidth = halfHeight * PlayAspect;

    // The side the building lies on, in the view's -1..1 coordinates: where it projects
    // when it is ahead, else its direction across the view.
    double sx = across / halfWidth, sy = up / halfHeight;
    double reach = 1 + BaseArrowFadeBand; // how far out of view; behind: all the way
    if (ahead > 0) {
        sx /= ahead;
        sy /= ahead;
        reach = std::max(std::fabs(sx), std::fabs(sy));
    } else if (std::fabs(sx) + std::fabs(sy) < NoSide) {
        sx = 0;
        sy = -1;
    }
    arrow.Alpha = float(std::clamp((reach - 1) / BaseArrowFadeBand, 0.0, 1.0));
    arrow.Shown = arrow.Alpha > 0;
    const double largest = std::max(std::fabs(sx), std::fabs(sy));
    arrow.X = float(sx / largest * BaseArrowEdge);
    arrow.Y = float(sy / largest * BaseArrowEdge);
    double angle = std::atan2(sy, sx * PlayAspect) * RadiansToDegrees;
    if (angle < 0) angle += 360;
    arrow.Angle = float(angle);
    return arrow;
}
