// BaseArrow.cpp -- the arrow to the base: the building's box in the eye's axes,
// projected as the play view projects it, then the arrow brought to the edge.
#include "game/draw/BaseArrow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double RadiansToDegrees = 180 / 3.14159265358979323846;
// Directions shorter than this (in view units) count as none: straight behind the eye.
constexpr double NoSide = 1e-9;

struct TEyeAxes {
    TVector3 Position, Right, Up, Forward;
    double HalfWidth, HalfHeight; // of the view one unit ahead
};

struct TSeen {
    double X, Y; // in the view's -1..1, or a direction across it when behind
    bool Ahead;
};

TSeen See(const TEyeAxes& E, double X, double Y, double Z) {
    X -= E.Position.x;
    Y -= E.Position.y;
    Z -= E.Position.z;
    auto dot = [&](const TVector3& A) { return A.x * X + A.y * Y + A.z * Z; };
    TSeen seen{dot(E.Right) / E.HalfWidth, dot(E.Up) / E.HalfHeight, false};
    const double ahead = dot(E.Forward);
    if (ahead > 0) {
        seen.X /= ahead;
        seen.Y /= ahead;
        seen.Ahead = true;
    }
    return seen;
}

// How far out of the view a point lies: 1 on the edge; past the fade band when behind.
double Reach(const TSeen& Seen) {
    return Seen.Ahead ? std::max(std::fabs(Seen.X), std::fabs(Seen.Y)) : 1 + BaseArrowFadeBand;
}

} // namespace

TBaseArrow BaseArrowFor(const TCameraPose& Eye, const TVector3& Centre, const TVector3& HalfSize) {
    TBaseArrow arrow;
    const double c[3] = {Centre.x, Centre.y, Centre.z};
    const double h[3] = {std::fabs(HalfSize.x), std::fabs(HalfSize.y), std::fabs(HalfSize.z)};
    const double e[3] = {Eye.Position.x, Eye.Position.y, Eye.Position.z};
    for (int i = 0; i < 3; ++i)
        if (!std::isfinite(c[i]) || !std::isfinite(h[i]) || !std::isfinite(e[i])) return arrow;
    if (h[0] + h[1] + h[2] == 0) return arrow;
    if (std::fabs(e[0] - c[0]) <= h[0] && std::fabs(e[1] - c[1]) <= h[1] &&
        std::fabs(e[2] - c[2]) <= h[2])
        return arrow;

    const TVector3 &f = Eye.Forward, &u = Eye.Up;
    TEyeAxes axes{Eye.Position,
                  {f.y * u.z - f.z * u.y, f.z * u.x - f.x * u.z, f.x * u.y - f.y * u.x},
                  u,
                  f,
                  0,
                  0};
    axes.HalfHeight = std::tan(PlayFieldOfView / 2 / RadiansToDegrees);
    axes.HalfWidth = axes.HalfHeight * PlayAspect;

    // The nearest corner to the view decides how far out of it the building is.
    double reach = Reach(See(axes, c[0], c[1], c[2]));
    for (int corner = 0; corner < 8; ++corner) {
        const TSeen seen =
            See(axes, c[0] + (corner & 1 ? h[0] : -h[0]), c[1] + (corner & 2 ? h[1] : -h[1]),
                c[2] + (corner & 4 ? h[2] : -h[2]));
        reach = std::min(reach, Reach(seen));
    }
    arrow.Alpha = float(std::clamp((reach - 1) / BaseArrowFadeBand, 0.0, 1.0));
    arrow.Shown = arrow.Alpha > 0;

    // The middle's side of the view: where it projects when it is ahead, else its
    // direction across the view.
    TSeen middle = See(axes, c[0], c[1], c[2]);
    if (!middle.Ahead && std::fabs(middle.X) + std::fabs(middle.Y) < NoSide) middle.Y = -1;
    const double largest = std::max(std::fabs(middle.X), std::fabs(middle.Y));
    if (largest < NoSide) { // straight ahead, yet no corner in view: cannot be
        arrow.Shown = false;
        arrow.Alpha = 0;
        return arrow;
    }
    arrow.X = float(middle.X / largest * BaseArrowEdge);
    arrow.Y = float(middle.Y / largest * BaseArrowEdge);
    double angle = std::atan2(middle.Y, middle.X * PlayAspect) * RadiansToDegrees;
    if (angle < 0) angle += 360;
    arrow.Angle = float(angle);
    return arrow;
}
