// PlatformFixture.h -- a live application for the platform's tests: SDL started, the
// loop unpaced, message boxes captured instead of shown.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/MessageBox.h"
#include "platform/sdl/Application.h"
#include "platform/sdl/Forms.h"

class PlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetMessageHandler([this](const std::string& text) { Messages.push_back(text); });
        App = std::make_unique<TApplication>();
        App->Pacer.Enabled = false;
    }
    void TearDown() override {
        App.reset();
        SetMessageHandler(nullptr);
    }

    std::unique_ptr<TApplication> App;
    std::vector<std::string> Messages;
};
