// FrameAids.cpp -- frame count, scripted input, captures, fake clock step, frame limit.
#include "game/shell/FrameAids.h"

#include <cstdio>
#include <exception>

#include "renderkit/FrameCapture.h"

void TFrameAids::FrameBegins(TForm& Form) {
    ++Frames;
    if (Script) Script->BeforeFrame(Frames, Form);
}

void TFrameAids::CaptureFrame() {
    if (!Captures) return;
    const auto range = Captures->equal_range(long(Frames));
    for (auto it = range.first; it != range.second;) {
        // A capture that fails is said at once and ends the run in failure; it was taken
        // all the same (it is no capture that never happened), and the others go on.
        try {
            SaveFramePng(it->second);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "kelvaro: %s\n", e.what());
            CaptureFailed = true;
        }
        it = Captures->erase(it);
    }
}

void TFrameAids::FrameEnds(TForm& Form) {
    if (FakeNow) *FakeNow += uint32_t(ClockStep);
    if (FrameLimit > 0 && long(Frames) == FrameLimit) Form.Close();
}
