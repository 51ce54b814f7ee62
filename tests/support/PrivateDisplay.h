// PrivateDisplay.h -- an X server of the test process's own. Tests that depend on which
// window has the focus (a program without the focus pauses) cannot share a display with
// tests running beside them: their windows would take the focus from each other.
#pragma once

// Starts a private Xvfb and points DISPLAY at it, unless SDL's video is already up in
// this process (then its display stays: the tests of one process run one at a time
// anyway). The server lives until the process ends. Throws std::runtime_error when
// Xvfb cannot be started.
void UsePrivateDisplay();
