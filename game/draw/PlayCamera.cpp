// PlayCamera.cpp -- the play screen's eye as vectors.
#include "game/draw/PlayCamera.h"

#include <cmath>

namespace {

constexpr double DegreesToRadians = 3.14159265358979323846 / 180;

struct TVec {
    double x, y, z;
};

// Rotations by Degrees about one axis, as glRotatef turns a vector.
TVec AboutX(TVec V, double Degrees) {
    double c = std::cos(Degrees * DegreesToRadians), s = std::sin(Degrees * DegreesToRadians);
    return {V.x, c * V.y - s * V.z, s * V.y + c * V.z};
}
TVec AboutY(TVec V, double Degrees) {
    double c = std::cos(Degrees * DegreesToRadians), s = std::sin(Degrees * DegreesToRadians);
    return {c * V.x + s * V.z, V.y, -s * V.x + c * V.z};
}
TVec AboutZ(TVec V, double Degrees) {
    double c = std::cos(Degrees * DegreesToRadians), s = std::sin(Degrees * DegreesToRadians);
    return {c * V.x - s * V.y, s * V.x + c * V.y, V.z};
}

// A direction in the craft's own axes (rows 0, 1, 2 of its orientation) to the world.
TVector3 CraftToWorld(const TMatrix4& O, TVec V) {
    auto row = [&](int r, int c) { return double(O.m[4 * r + c]); };
    return {float(V.x * row(0, 0) + V.y * row(1, 0) + V.z * row(2, 0)),
            float(V.x * row(0, 1) + V.y * row(1, 1) + V.z * row(2, 1)),
            float(V.x * row(0, 2) + V.y * row(1, 2) + V.z * row(2, 2))};
}

// An eye-space direction to the world. The view is tilts * half turn * inverse
// orientation, the yaw tilt outermost; undoing it takes the yaw tilt back first, then
// the pitch and roll tilts, the half turn about y, and the craft's orientation.
TVector3 EyeToWorld(const TPlayer& P, TVec V) {
    V = AboutY(V, P.YawRate * YawTilt);
    V = AboutX(V, -P.PitchRate * PitchTilt);
    V = AboutZ(V, P.RollRate * RollTilt);
    V = {-V.x, V.y, -V.z}; // the half turn about y
    return CraftToWorld(P.Orientation, V);
}

} // namespace

TCameraPose PlayCameraPose(const TPlayer& Player) {
    TCameraPose pose;
    const TVector3 offset = CraftToWorld(Player.Orientation, {0, EyeHeight, -EyeDistance});
    pose.Position = {Player.Position.x + offset.x, Player.Position.y + offset.y,
                     Player.Position.z + offset.z};
    pose.Forward = EyeToWorld(Player, {0, 0, -1});
    pose.Up = EyeToWorld(Player, {0, 1, 0});
    return pose;
}
