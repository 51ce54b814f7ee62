// ContentIconTest.cpp -- the application icon at every size the desktop gets: square RGBA
// images of the badge on a transparent surround, and an SVG of the same design that
// renders (with librsvg, as desktops draw it) to what the painter paints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "content/GeneratedContent.h"
#include "renderkit/ImageDecode.h"
#include "support/TempDir.h"

namespace {

const int IconSides[] = {48, 64, 128, 256};

std::string IconPng(int Side) {
    return GameFolder() + "kelvaro-icon-" + std::to_string(Side) + ".png";
}

int Alpha(const TDecodedImage& Image, uint32_t X, uint32_t Y) {
    return Image.Pixel(X, Y)[3];
}

} // namespace

TEST(Icon, EverySizeIsASquareBadgeOnATransparentSurround) {
    for (const int side : IconSides) {
        SCOPED_TRACE(side);
        const TDecodedImage icon = ReadPngFile(IconPng(side));
        ASSERT_EQ(icon.Width, uint32_t(side));
        ASSERT_EQ(icon.Height, uint32_t(side));
        ASSERT_EQ(icon.Channels, 4);
        const uint32_t last = uint32_t(side - 1), mid = uint32_t(side / 2);
        for (const auto& [x, y] : {std::pair{0u, 0u}, {last, 0u}, {0u, last}, {last, last}})
            EXPECT_EQ(Alpha(icon, x, y), 0) << x << "," << y;
        // The badge fills the middle, and its sky is blue above the fly.
        EXPECT_EQ(Alpha(icon, mid, mid), 255);
        const uint8_t* sky = icon.Pixel(uint32_t(side * 0.3), uint32_t(side * 0.2));
        EXPECT_GT(sky[2], sky[0] + 40);
    }
}

TEST(Icon, SvgDrawsTheSameDesignAsThePixels) {
    TTempDir dir;
    const std::string rendered = dir.File("svg.png");
    const std::string command =
        "rsvg-convert -w 256 -h 256 -o '" + rendered + "' '" + GameFolder() + "kelvaro-icon.svg'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const TDecodedImage svg = ReadPngFile(rendered), png = ReadPngFile(IconPng(256));
    ASSERT_EQ(svg.Width, png.Width);
    ASSERT_EQ(svg.Height, png.Height);
    ASSERT_EQ(svg.Channels, 4);
    // Antialiasing and the blurred glow differ a little at edges; the shapes, colours and
    // layers match everywhere else.
    long total = 0;
    int offEdges = 0;
    for (size_t i = 0; i < png.Pixels.size(); ++i) {
        const int d = std::abs(int(svg.Pixels[i]) - int(png.Pixels[i]));
        total += d;
        offEdges += d > 48;
    }
    EXPECT_LT(double(total) / png.Pixels.size(), 1.0);
    EXPECT_LT(offEdges, 40);
}
