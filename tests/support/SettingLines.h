// SettingLines.h -- the lines "peli.ini" holds after the original keys and the sound,
// language, window and classic ones: the later settings at their defaults, in the file's
// order. FullScreenSize is "desktop" in a new install, "mode" where a resolution was
// already chosen.
#pragma once
#include <string>

inline std::string LaterSettingLines(const std::string& FullScreenSize = "desktop") {
    return "TextSize=100\r\nHighContrast=0\r\nCaptions=0\r\nControlsLearnt=0\r\n"
           "MouseSensitivity=100\r\nStickSensitivity=100\r\nPadInvert=mouse\r\nFireToggle=0\r\n"
           "FullScreenSize=" +
           FullScreenSize + "\r\nDisplay=0\r\nVSync=1\r\nFrameCap=60\r\nGameSpeed=100\r\n";
}
