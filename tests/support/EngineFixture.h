// EngineFixture.h -- a fresh engine for a test: the test application, no captured
// messages, the render toolkit's state at its start values, and a window component
// (TOmbrix, not yet initialized) on a hidden form of FormWidth x FormHeight; OnInitialize
// counts into InitializeCount. TearDown frees both and resets the toolkit again, so the
// next test starts from the same place.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/Ombrix.h"
#include "platform/sdl/Forms.h"

class EngineTest : public ::testing::Test {
protected:
    explicit EngineTest(int Width = 320, int Height = 240) : FormWidth(Width), FormHeight(Height) {}
    void SetUp() override;
    void TearDown() override;

    const int FormWidth, FormHeight;
    std::unique_ptr<TForm> Form;
    std::unique_ptr<TOmbrix> Ombrix;
    int InitializeCount = 0;
};
