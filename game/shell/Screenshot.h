// Screenshot.h -- F12's screenshots: the frame just drawn, read back from the GL view and
// saved as a PNG named after the local date and time.
#pragma once
#include <ctime>
#include <string>
#include <vector>

// "kelvaro-2024-06-11_14-03-22.png"; Attempt 2 and up add "-2", "-3", ... before the
// extension (two shots in one second).
std::string ScreenshotFileName(const std::tm& Time, int Attempt = 1);

// The back buffer's Width x Height pixels from the lower left corner, as RGB rows top
// first (GL reads them bottom first). Needs the view's context current, before the
// frame is presented.
std::vector<uint8_t> ReadBackBuffer(int Width, int Height);

// Reads the frame and saves it in Folder (ending in '/') under a name not taken yet.
// Returns the file's path; EFileError naming the file when it cannot be written.
std::string SaveScreenshot(const std::string& Folder, int Width, int Height);
