// FrameCapture.cpp -- glReadPixels of the viewport, rows turned top first.
#include "renderkit/FrameCapture.h"

#include <GL/gl.h>

#include <algorithm>

#include "platform/core/Files.h"
#include "platform/core/PngWriter.h"
#include "renderkit/GLContext.h"

TFramePixels ReadFramePixels() {
    // What the screen will show, when the frame was drawn off screen.
    ShowFullScreenPicture();
    GLint viewport[4] = {};
    glGetIntegerv(GL_VIEWPORT, viewport);
    TFramePixels frame;
    frame.Width = std::max(0, int(viewport[2]));
    frame.Height = std::max(0, int(viewport[3]));
    const size_t stride = size_t(frame.Width) * 3;
    std::vector<uint8_t> bottomUp(stride * size_t(frame.Height));
    if (bottomUp.empty()) return frame;
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(viewport[0], viewport[1], frame.Width, frame.Height, GL_RGB, GL_UNSIGNED_BYTE,
                 bottomUp.data());
    // OpenGL's rows start at the bottom of the view.
    frame.Pixels.resize(bottomUp.size());
    for (int y = 0; y < frame.Height; ++y)
        std::copy_n(bottomUp.begin() + std::ptrdiff_t(size_t(frame.Height - 1 - y) * stride),
                    stride, frame.Pixels.begin() + std::ptrdiff_t(size_t(y) * stride));
    return frame;
}

void SaveFramePng(const std::string& FileName) {
    const TFramePixels frame = ReadFramePixels();
    WriteOutputFile(FileName, PngFileBytes(FileName, frame.Width, frame.Height, 3, frame.Pixels));
}
