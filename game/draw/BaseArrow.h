// BaseArrow.h -- where the arrow that points back to the base building sits on the play
// screen, worked out without GL from the eye and the building's bounding box: while no
// corner of the box shows, the arrow sits near the screen's edge on the side of the
// box's middle and points toward it; it fades out as the first corner comes into view.
#pragma once
#include "game/draw/PlayCamera.h"
#include "util/Vectors.h"

// The play view's projection: 50 degrees high at aspect 1.33, in every display mode.
constexpr float PlayFieldOfView = 50; // degrees
constexpr float PlayAspect = 1.33f;
// The arrow's tip sits this far out on the way from the middle to the edge.
constexpr float BaseArrowEdge = 0.8f;
// Over this much of the half view beyond the edge the arrow fades in: with the nearest
// corner further out than that it is fully opaque.
constexpr float BaseArrowFadeBand = 0.25f;

struct TBaseArrow {
    bool Shown = false; // Alpha above 0
    // The tip in the view's own coordinates: -1 to 1 from the left edge to the right
    // and from the bottom to the top (as the projection maps them).
    float X = 0, Y = 0;
    // Where it points on the screen, degrees anticlockwise from pointing right (the
    // view's width and height counted at the projection's aspect).
    float Angle = 0;
    float Alpha = 0; // 0 (hidden) to 1
};

// The arrow for an eye and a building in the box of middle Centre and half sizes
// HalfSize (world units). Nothing while the eye is inside the box (among the buildings)
// or a corner of it shows, nor for an empty box. A building behind the eye is pointed at
// along the side it lies on (straight behind: down).
TBaseArrow BaseArrowFor(const TCameraPose& Eye, const TVector3& Centre, const TVector3& HalfSize);
