// FrameDiff.cpp -- kelvaro-framediff: how two renderings of the same frames differ, for
// a drawing change meant to keep the picture (scripts/compare-frames.sh). For each pair
// of PNG images of the same size: the pixels that differ at all, those off by more than
// a few levels, how many of them stand alone (no differing neighbour), the largest
// difference in a channel and the box that holds them all.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "renderkit/ImageDecode.h"

namespace {

// A difference up to this many levels in every channel cannot be seen.
constexpr int VisibleLevels = 8;

struct TDiff {
    long Pixels = 0;
    long Visible = 0;
    long Alone = 0;
    int Largest = 0;
    int X0 = 0, Y0 = 0, X1 = -1, Y1 = -1;
};

int Difference(const TDecodedImage& A, const TDecodedImage& B, uint32_t X, uint32_t Y) {
    const uint8_t* p = A.Pixel(X, Y);
    const uint8_t* q = B.Pixel(X, Y);
    int d = 0;
    for (int c = 0; c < 3; ++c)
        d = std::max(d, std::abs(int(p[c]) - int(q[c])));
    return d;
}

TDiff Compare(const TDecodedImage& A, const TDecodedImage& B) {
    TDiff diff;
    for (uint32_t y = 0; y < A.Height; ++y)
        for (uint32_t x = 0; x < A.Width; ++x) {
            const int d = Difference(A, B, x, y);
            if (d == 0) continue;
            if (diff.Pixels++ == 0) {
                diff.X0 = diff.X1 = int(x);
                diff.Y0 = diff.Y1 = int(y);
            }
            diff.X0 = std::min(diff.X0, int(x));
            diff.X1 = std::max(diff.X1, int(x));
            diff.Y0 = std::min(diff.Y0, int(y));
            diff.Y1 = std::max(diff.Y1, int(y));
            diff.Largest = std::max(diff.Largest, d);
            if (d > VisibleLevels) ++diff.Visible;
            bool neighbour = false;
            for (int dy = -1; dy <= 1 && !neighbour; ++dy)
                for (int dx = -1; dx <= 1 && !neighbour; ++dx) {
                    const long nx = long(x) + dx, ny = long(y) + dy;
                    if ((dx || dy) && nx >= 0 && ny >= 0 && nx < long(A.Width) &&
                        ny < long(A.Height))
                        neighbour = Difference(A, B, uint32_t(nx), uint32_t(ny)) != 0;
                }
            if (!neighbour) ++diff.Alone;
        }
    return diff;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc % 2 == 0) {
        std::fprintf(stderr, "usage: kelvaro-framediff A.png B.png [A2.png B2.png ...]\n");
        return 2;
    }
    std::printf("%-40s %9s %9s %7s %7s %s\n", "frame", "pixels", "over 8", "alone", "max",
                "box x0,y0-x1,y1");
    TDiff total;
    try {
        for (int i = 1; i + 1 < argc; i += 2) {
            const TDecodedImage a = ReadPngFile(argv[i]);
            const TDecodedImage b = ReadPngFile(argv[i + 1]);
            if (a.Width != b.Width || a.Height != b.Height) {
                std::fprintf(stderr, "%s and %s differ in size\n", argv[i], argv[i + 1]);
                return 1;
            }
            const TDiff d = Compare(a, b);
            std::printf("%-40s %9ld %9ld %7ld %7d %d,%d-%d,%d\n", argv[i], d.Pixels, d.Visible,
                        d.Alone, d.Largest, d.X0, d.Y0, d.X1, d.Y1);
            total.Pixels += d.Pixels;
            total.Visible += d.Visible;
            total.Alone += d.Alone;
            total.Largest = std::max(total.Largest, d.Largest);
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kelvaro-framediff: %s\n", e.what());
        return 1;
    }
    std::printf("%-40s %9ld %9ld %7ld %7d\n", "all", total.Pixels, total.Visible, total.Alone,
                total.Largest);
    return 0;
}
