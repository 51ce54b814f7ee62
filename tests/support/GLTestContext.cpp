// GLTestContext.cpp -- the shared test application and the hidden-form GL context.
#include "support/GLTestContext.h"

#include <GL/gl.h>
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "platform/core/MessageBox.h"
#include "renderkit/GLContext.h"

namespace {

// The suites run on the X display they are given. Left to choose, SDL takes its
// off-screen driver when that display cannot be opened: the test then passes on another
// driver, which leaves its allocations to the leak checker from a module unloaded by
// then. So the X driver is required, and a display that cannot be opened is tried again
// a few times before the test fails with SDL's reason.
TApplication* StartTestApplication() {
    if (std::getenv("DISPLAY")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    constexpr int Attempts = 10;
    for (int attempt = 1;; ++attempt) {
        try {
            return new TApplication;
        } catch (const std::exception& e) {
            if (attempt == Attempts) throw;
            std::fprintf(stderr, "test application, attempt %d: %s\n", attempt, e.what());
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
}

} // namespace

TApplication& TestApplication() {
    // Never destroyed: ending SDL at exit unloads the GL driver before the leak checker
    // runs, and the driver's own allocations then show from an unknown module, where the
    // suppressions for the driver cannot name them.
    static TApplication& application = *StartTestApplication();
    static bool configured = false;
    if (!configured) {
        configured = true;
        application.Pacer.Enabled = false;
        // A modal box would wait forever for a click that never comes.
        SetMessageHandler([](const std::string& text) { TestMessages().push_back(text); });
    }
    return application;
}

std::vector<std::string>& TestMessages() {
    static std::vector<std::string> messages;
    return messages;
}

TGLTestContext::TGLTestContext(int Width, int Height) {
    TestApplication();
    ResetGLSlotsForTests();
    FForm = std::make_unique<TForm>();
    FForm->SetClientSize(Width, Height);
    FSlot = CreateGLWindow(FForm->Handle());
    if (FSlot == 0) throw std::runtime_error("no GL context could be made on a test window");
    glViewport(0, 0, FForm->DrawableWidth(), FForm->DrawableHeight());
}

TGLTestContext::~TGLTestContext() {
    ReleaseAllGLContexts();
    ResetGLSlotsForTests();
}

void GLTest::SetUp() {
    TestMessages().clear();
    try {
        GL = std::make_unique<TGLTestContext>();
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
}

void GLTest::TearDown() {
    GL.reset();
}

TPixel ReadPixel(int X, int Y) {
    TPixel pixel{};
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(X, Y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    return pixel;
}

std::array<float, 16> ReadMatrix(unsigned Which) {
    std::array<float, 16> m{};
    glGetFloatv(GLenum(Which), m.data());
    return m;
}

std::array<int, 4> ReadViewport() {
    std::array<int, 4> v{};
    glGetIntegerv(GL_VIEWPORT, v.data());
    return v;
}

std::array<float, 16> PerspectiveMatrix(double FovY, double Aspect, double ZNear, double ZFar) {
    const double pi = std::acos(-1.0);
    const double f = 1.0 / std::tan(FovY * pi / 360.0);
    std::array<float, 16> m{};
    m[0] = float(f / Aspect);
    m[5] = float(f);
    m[10] = float((ZFar + ZNear) / (ZNear - ZFar));
    m[11] = -1;
    m[14] = float(2 * ZFar * ZNear / (ZNear - ZFar));
    return m;
}

::testing::AssertionResult MatricesNear(const std::array<float, 16>& Expected,
                                        const std::array<float, 16>& Actual, float Tolerance) {
    for (size_t i = 0; i < 16; i++) {
        if (std::fabs(Expected[i] - Actual[i]) > Tolerance * std::max(1.0f, std::fabs(Expected[i])))
            return ::testing::AssertionFailure()
                   << "element " << i << ": expected " << Expected[i] << ", got " << Actual[i];
    }
    return ::testing::AssertionSuccess();
}
