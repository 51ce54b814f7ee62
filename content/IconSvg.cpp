// IconSvg.cpp -- the application icon as SVG, drawn from the same design as the pixels:
// the badge as two circles, every layer as an ellipse or a round-ended line clipped to
// the sky, the glow as a line blurred with a Gaussian filter.
#include "content/Icon.h"
#include "content/IconDesign.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// A length or coordinate with two decimals, trailing zeros dropped; never locale-dependent.
std::string Num(double V) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", V);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

std::string Hex(const TColor& C) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", ToByte(C.r), ToByte(C.g), ToByte(C.b));
    return text;
}

// The inverse of erf on [0, 1), by bisection: plenty fast for a handful of calls.
double InverseErf(double Y) {
    double lo = 0, hi = 6;
    for (int i = 0; i < 60; ++i) {
        const double mid = (lo + hi) / 2;
        (std::erf(mid) < Y ? lo : hi) = mid;
    }
    return lo;
}

std::string Line(const TIconLayer& L, double S, double StrokeWidth, const std::string& Extra) {
    return "    <line x1=\"" + Num(L.X0 * S) + "\" y1=\"" + Num(L.Y0 * S) + "\" x2=\"" +
           Num(L.X1 * S) + "\" y2=\"" + Num(L.Y1 * S) + "\" stroke=\"" + Hex(L.Color) +
           "\" stroke-width=\"" + Num(StrokeWidth) + "\" stroke-linecap=\"round\"" + Extra + "/>\n";
}

std::string Opacity(double O) {
    return O < 1 ? " opacity=\"" + Num(O) + "\"" : "";
}

std::string LayerElement(const TIconLayer& L, double S) {
    switch (L.Kind) {
    case TIconLayer::TKind::Ellipse: {
        std::string turn;
        if (L.Degrees != 0)
            turn = " transform=\"rotate(" + Num(L.Degrees) + " " + Num(L.X0 * S) + " " +
                   Num(L.Y0 * S) + ")\"";
        return "    <ellipse cx=\"" + Num(L.X0 * S) + "\" cy=\"" + Num(L.Y0 * S) + "\" rx=\"" +
               Num(L.Rx * S) + "\" ry=\"" + Num(L.Ry * S) + "\" fill=\"" + Hex(L.Color) + "\"" +
               Opacity(L.Opacity) + turn + "/>\n";
    }
    case TIconLayer::TKind::Stroke:
        return Line(L, S, 2 * L.Width * S, Opacity(L.Opacity));
    case TIconLayer::TKind::Glow:
        // exp(-(d / W)^2) is a Gaussian of deviation W / sqrt(2) across the line. A line of
        // width w blurred by that Gaussian peaks at erf(w / 2W) on its axis, so this width
        // gives the layer's opacity there, and the blur gives the fall-off.
        return Line(L, S, 2 * L.Width * S * InverseErf(L.Opacity), " filter=\"url(#glow)\"");
    }
    return "";
}

std::string GlowFilter(const TIconDesign& D, double S) {
    for (const TIconLayer& L : D.Layers)
        if (L.Kind == TIconLayer::TKind::Glow)
            return "    <filter id=\"glow\" filterUnits=\"userSpaceOnUse\" x=\"0\" y=\"0\" "
                   "width=\"" +
                   Num(S) + "\" height=\"" + Num(S) + "\">\n      <feGaussianBlur stdDeviation=\"" +
                   Num(L.Width * S / std::sqrt(2.0)) + "\"/>\n    </filter>\n";
    return "";
}

} // namespace

std::string IconSvg(int Size) {
    const TIconDesign& d = IconDesign();
    const double s = Size, c = s / 2;
    const std::string size = Num(s);
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      size + "\" height=\"" + size + "\" viewBox=\"0 0 " + size + " " + size +
                      "\">\n  <title>Kelvaro</title>\n  <defs>\n";
    svg += "    <linearGradient id=\"sky\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"0\" "
           "x2=\"0\" y2=\"" +
           size + "\">\n      <stop offset=\"0\" stop-color=\"" + Hex(d.SkyTop) +
           "\"/>\n      <stop offset=\"1\" stop-color=\"" + Hex(d.SkyBottom) +
           "\"/>\n    </linearGradient>\n";
    const std::string sky = "cx=\"" + Num(c) + "\" cy=\"" + Num(c) + "\" r=\"" +
                            Num((d.BadgeRadius - d.RimWidth) * s) + "\"";
    svg += "    <clipPath id=\"badge\">\n      <circle " + sky + "/>\n    </clipPath>\n";
    svg += GlowFilter(d, s);
    svg += "  </defs>\n";
    svg += "  <circle cx=\"" + Num(c) + "\" cy=\"" + Num(c) + "\" r=\"" + Num(d.BadgeRadius * s) +
           "\" fill=\"" + Hex(d.Rim) + "\"/>\n";
    svg += "  <circle " + sky + " fill=\"url(#sky)\"/>\n";
    svg += "  <g clip-path=\"url(#badge)\">\n";
    for (const TIconLayer& layer : d.Layers)
        svg += LayerElement(layer, s);
    svg += "  </g>\n</svg>\n";
    return svg;
}
