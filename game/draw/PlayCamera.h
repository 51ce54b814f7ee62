// PlayCamera.h -- where the play screen's eye is: just behind and above the craft,
// looking along its nose, the view tilted by the turn rates. MultPlayCameraView puts
// it on the GL matrix for DrawScene; PlayCameraPose gives the same eye as vectors (for
// the listener) without GL.
#pragma once
#include "game/rules/GameState.h"

// How far each turn rate tilts the view, degrees per radian of turn per tick.
constexpr float YawTilt = 50;
constexpr float PitchTilt = 50;
constexpr float RollTilt = 100;
// The eye: 0.032 above and 0.2 behind the craft's origin, in the craft's own axes.
constexpr float EyeHeight = 0.032f;
constexpr float EyeDistance = 0.2f;

struct TCameraPose {
    TVector3 Position;
    TVector3 Forward; // unit, where the eye looks
    TVector3 Up;      // unit, the top of the view
};

// Multiplies the view onto the current GL matrix (the model-view, at identity at the
// start of DrawScene). Needs the view's GL context current.
void MultPlayCameraView(const TPlayer& Player);

// The eye of that view in world coordinates: the inverse of its model-view
// rotations applied to the eye's own forward (0, 0, -1) and up (0, 1, 0).
TCameraPose PlayCameraPose(const TPlayer& Player);
