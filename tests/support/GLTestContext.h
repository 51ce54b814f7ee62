// GLTestContext.h -- GL tests on a real context: the process-wide test application and a
// hidden form with a render-toolkit slot made current on it. When no context can be
// made the test fails; GL tests never skip.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"

// The application every test of the process shares, created on first use, with frame
// pacing off and message boxes captured in TestMessages() instead of shown.
TApplication& TestApplication();
std::vector<std::string>& TestMessages();

// A hidden form of Width x Height client pixels with slot 1 current on it (created by
// CreateGLWindow, so the fixed GL state is set). The toolkit's slot table is reset
// first; destruction releases every slot and resets it again. Throws std::runtime_error
// when no context can be made.
class TGLTestContext {
public:
    explicit TGLTestContext(int Width = 64, int Height = 64);
    ~TGLTestContext();
    TGLTestContext(const TGLTestContext&) = delete;
    TGLTestContext& operator=(const TGLTestContext&) = delete;

    TForm& Form() { return *FForm; }
    uint8_t Slot() const { return FSlot; }

private:
    std::unique_ptr<TForm> FForm;
    uint8_t FSlot = 0;
};

// A fresh context for each test; SetUp fails the test when there is none.
class GLTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TGLTestContext> GL;
};

// RGBA of the pixel at (X, Y) of the current read buffer, counted from the bottom left.
struct TPixel {
    uint8_t R, G, B, A;
};
TPixel ReadPixel(int X, int Y);

// GL state read back: a matrix (GL_PROJECTION_MATRIX, GL_MODELVIEW_MATRIX) column-major
// as GL stores it, and the viewport as x, y, width, height.
std::array<float, 16> ReadMatrix(unsigned Which);
std::array<int, 4> ReadViewport();
// What gluPerspective multiplies onto an identity matrix, column-major.
std::array<float, 16> PerspectiveMatrix(double FovY, double Aspect, double ZNear, double ZFar);
// Every element within Tolerance of the expected one.
::testing::AssertionResult MatricesNear(const std::array<float, 16>& Expected,
                                        const std::array<float, 16>& Actual,
                                        float Tolerance = 1e-5f);
