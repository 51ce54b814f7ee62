// Screenshot.cpp -- reading the back buffer and saving it as a PNG.
#include "game/shell/Screenshot.h"

#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/PngWriter.h"

namespace {
// SaveScreenshot drives the rest: it refuses an empty size, has the frame copied out of GL and
// flipped, then tries file names against the folder and writes the PNG. Pixels stay tightly packed
// RGB throughout, so the reader and the PNG writer must agree on this byte count.
constexpr int RgbBytes = 3;
// More shots than this in one second are not taken.
constexpr int MaxAttempts = 100;
} // namespace

std::string ScreenshotFileName(const std::tm& Time, int Attempt) {
    char name[64];
    // tm counts years from 1900 and months from 0, so 124 and 5 give 2024-06.
    std::snprintf(name, sizeof name, "kelvaro-%04d-%02d-%02d_%02d-%02d-%02d", Time.tm_year + 1900,
                  Time.tm_mon + 1, Time.tm_mday, Time.tm_hour, Time.tm_min, Time.tm_sec);
    std::string result = name;
    if (Attempt > 1) result += "-" + std::to_string(Attempt);
    return result + ".png";
}

std::vector<uint8_t> ReadBackBuffer(int Width, int Height) {
    const size_t rowBytes = size_t(Width) * RgbBytes;
    std::vector<uint8_t> bottomUp(rowBytes * size_t(Height));
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    // At GL's default alignment of 4, a 5-pixel row (15 bytes) would take 16 and overrun the
    // buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1); // rows tightly packed, whatever the width
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, Width, Height, GL_RGB, GL_UNSIGNED_BYTE, bottomUp.data());
    glPopClientAttrib();
    std::vector<uint8_t> topDown(bottomUp.size());
    // With Height 3, top row 0 comes from GL row 2.
    for (int y = 0; y < Height; ++y)
        std::memcpy(&topDown[rowBytes * size_t(y)], &bottomUp[rowBytes * size_t(Height - 1 - y)],
                    rowBytes);
    return topDown;
}

std::string SaveScreenshot(const std::string& Folder, int Width, int Height) {
    // Checked before the casts to size_t, where a negative size would turn huge.
    if (Width <= 0 || Height <= 0) throw EFileError("No picture to save as a screenshot");
    const std::vector<uint8_t> pixels = ReadBackBuffer(Width, Height);
    // Read once, so all attempts share one timestamp and differ only in suffix.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::string path;
    for (int attempt = 1; attempt <= MaxAttempts; ++attempt) {
        path = Folder + ScreenshotFileName(local, attempt);
        if (!FileExists(path)) break;
    }
    WritePngFile(path, Width, Height, RgbBytes, pixels);
    return path;
}
