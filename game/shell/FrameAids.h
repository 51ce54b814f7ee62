// FrameAids.h -- the development aids around each frame, set from the command line: the
// frame count, scripted input (--script), frame captures (--capture), the fake clock's
// step (--clock-step) and the frame limit (--frames). Normal play sets none of them.
#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "game/shell/ScriptedInput.h"
#include "platform/sdl/Forms.h"

struct TFrameAids {
    // Not owned; each outlives the message loop.
    TScriptPlayer* Script = nullptr;
    // Frame -> PNG file, the captures not yet taken: each is removed once saved.
    std::multimap<long, std::string>* Captures = nullptr;
    uint32_t* FakeNow = nullptr; // the fake clock's time, moved on after each frame
    long ClockStep = 0;
    long FrameLimit = 0; // the form closes after this frame; 0: no limit
    // Ticks of the frame timer so far, counting the one running (a replay holding a
    // frame back counts too: the limit and the captures go by ticks).
    uint32_t Frames = 0;

    // Before the frame: counts it and delivers its scripted input to Form.
    void FrameBegins(TForm& Form);
    // A capture could not be written: said on stderr at once, the run ends with status 1.
    bool CaptureFailed = false;

    // After the drawing, before the swap, with the view's context current: this frame's
    // captures. One that cannot be written is named on stderr and sets CaptureFailed; the
    // others go on.
    void CaptureFrame();
    // After the frame: the fake clock moves on, and the frame limit closes Form.
    void FrameEnds(TForm& Form);
};
