// IconDesign.h -- the application icon's design, one description that both the pixel
// painter (IconImage.cpp) and the SVG writer (IconSvg.cpp) draw: a fly caught in a laser
// beam on a round patch of sky, square, with a transparent surround. Lengths are
// fractions of the icon's side; y grows downwards, as in the image and in SVG.
#pragma once
#include "content/ContentMath.h"

#include <vector>

// A shape laid over the sky, clipped to it, with its colour at Opacity.
struct TIconLayer {
    enum class TKind {
        Ellipse, // centre (X0, Y0), radii Rx, Ry, turned by Degrees (clockwise on screen)
        Stroke,  // the segment (X0, Y0)-(X1, Y1) with round ends, Width either side
        Glow     // light falling off as exp(-(d / Width)^2) with distance d to the segment
    };
    TKind Kind;
    double X0, Y0, X1, Y1;
    double Rx, Ry, Degrees;
    double Width;
    TColor Color;
    double Opacity;
};

struct TIconDesign {
    // The badge: a disc with a dark rim, filled inside the rim with a sky whose colour
    // runs from SkyTop at the icon's top edge to SkyBottom at its bottom edge.
    double BadgeRadius;
    double RimWidth;
    TColor Rim, SkyTop, SkyBottom;
    std::vector<TIconLayer> Layers; // bottom first
};

const TIconDesign& IconDesign();
