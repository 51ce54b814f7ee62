// FrameCapture.h -- the drawn frame read back from OpenGL and saved as a PNG image, for
// frame captures in tests and screenshots.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The current viewport of the back buffer, as 8-bit RGB rows top first. Call after
// drawing and before the swap, with the view's context current. A full-screen frame
// drawn off screen is first put on the window as the swap would (ShowFullScreenPicture):
// the whole window is read.
struct TFramePixels {
    int Width = 0;
    int Height = 0;
    std::vector<uint8_t> Pixels;
};
TFramePixels ReadFramePixels();

// ReadFramePixels written to FileName, an output the player or a test names, as a PNG
// (WriteOutputFile: a device or FIFO takes it too); EFileError naming the file on failure.
void SaveFramePng(const std::string& FileName);
