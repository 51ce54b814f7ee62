// FrameAids.cpp -- frame count, scripted input, captures, fake clock step, frame limit.
#include "game/shell/FrameAids.h"

#include "renderkit/FrameCapture.h"

void TFrameAids::FrameBegins(TForm& Form) {
    ++Frames;
    if (Script) Script->BeforeFrame(Frames, Form);
}

void TFrameAids::CaptureFrame() {
    if (!Captures) return;
    const auto range = Captures->equal_range(long(Frames));
    for (auto it = range.first; it != range.second;) {
        SaveFramePng(it->second);
        it = Captures->erase(it);
    }
}

void TFrameAids::FrameEnds(TForm& Form) {
    if (FakeNow) *FakeNow += uint32_t(ClockStep);
    if (FrameLimit > 0 && long(Frames) == FrameLimit) Form.Close();
}
