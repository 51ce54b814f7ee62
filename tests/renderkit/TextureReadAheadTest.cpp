// TextureReadAheadTest.cpp -- images decoded ahead on worker threads are the images the
// loader builds, handed out as often as asked for, with the decoder's errors.
#include <gtest/gtest.h>

#include "renderkit/TextureImage.h"
#include "renderkit/TextureReadAhead.h"
#include "support/ImageWriters.h"
#include "support/TempDir.h"
#include "util/WorkerPool.h"

namespace {

// Values wrap at 256: byte 37 is 259, stored as 3. The count is for a full square, so Gradient(20,
// 4) gives 1600 bytes where the 20 x 12 image needs 960.
TBytes Gradient(int Side, int Channels) {
    TBytes pixels;
    for (int i = 0; i < Side * Side * Channels; ++i)
        pixels.push_back(uint8_t(i * 7));
    return pixels;
}

} // namespace

TEST(TextureReadAhead, HandsOutTheLoadersImageAsOftenAsAskedFor) {
    TTempDir dir;
    const std::string png = dir.File("a.png");
    WritePng(png, 20, 12, 4, Gradient(20, 4));
    const TTextureLoad load = ChooseTextureLoader(png, 1, "");
    TTextureImage direct;
    ASSERT_TRUE(BuildTextureImage(load, direct));

    // Declared before the read-ahead and so destroyed after it.
    TWorkerPool pool(2);
    TTextureReadAhead readAhead;
    // Two equal requests allow two takes: both passes of the loop succeed and the third take
    // returns false.
    readAhead.Request(pool, png, 1, "");
    readAhead.Request(pool, png, 1, "");
    readAhead.Request(pool, png, 0, ""); // another alpha rule: another image
    // A missing file is no error here: its take just returns false, unlike the undecodable file in
    // the next test, which throws.
    readAhead.Request(pool, dir.File("missing.png"), 1, "");
    for (int take = 0; take < 2; ++take) {
        bool built = false;
        TTextureImage image;
        ASSERT_TRUE(readAhead.Take(load, built, image)) << take;
        EXPECT_TRUE(built);
        EXPECT_EQ(image.Width, direct.Width);
        EXPECT_EQ(image.Channels, 4);
        EXPECT_EQ(image.Pixels, direct.Pixels);
    }
    bool built = false;
    TTextureImage image;
    EXPECT_FALSE(readAhead.Take(load, built, image)) << "handed out as often as asked";
    // Still there after both takes with alpha mode 1, so the mode is part of what identifies a
    // request.
    ASSERT_TRUE(readAhead.Take(ChooseTextureLoader(png, 0, ""), built, image));
    EXPECT_EQ(image.Channels, 3);
    EXPECT_FALSE(readAhead.Take(ChooseTextureLoader(dir.File("missing.png"), 1, ""), built, image));
}

TEST(TextureReadAhead, ADecodingErrorIsRaisedWhereTheImageIsTaken) {
    TTempDir dir;
    const std::string bad = dir.WriteFile("bad.jpg", "not a jpeg at all");
    TWorkerPool pool(1);
    TTextureReadAhead readAhead;
    // Stands outside EXPECT_THROW, so the request itself must not throw; the worker's error has to
    // wait for Take.
    readAhead.Request(pool, bad, 0, "");
    bool built = false;
    TTextureImage image;
    EXPECT_THROW(readAhead.Take(ChooseTextureLoader(bad, 0, ""), built, image), std::exception);
}
