// MainFormViewTest.cpp -- the main form runs no screen work while its GL view does not
// exist (its creation failed: the player was told, and the next activation tries again);
// a new view shows its first frame before the play's assets are loaded.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/demo/FrameProbe.h"

#include "game/shell/MainForm.h"
#include "platform/core/IniFile.h"
#include "support/GLTestContext.h"
#include "support/GameTestSupport.h"
#include "support/PrivateDisplay.h"
#include "support/TempDir.h"

namespace {

TEST(MainFormView, NoFrameWorkRunsUntilTheViewExists) {
    UsePrivateDisplay();
    TApplication& app = TestApplication();
    TFakeClock clock;
    TTempDir saves;
    auto form = std::make_unique<TMainForm>();
    form->Game.SaveDir = saves.Path();
    form->Game.ConfigDir = saves.Path();
    form->Game.IniFile = std::make_unique<TIniFile>(saves.File("peli.ini"));
    form->Shell->ApplyViewOption(TViewOption::Windowed);
    // A component on no form has no window to make its context on.
    form->Ombrix->SetParent(nullptr);
    TestMessages().clear();
    app.SetActive(false);
    app.SetActive(true);
    for (int frame = 0; frame < 5; ++frame) {
        clock.Now += 16;
        app.ProcessMessages();
    }
    EXPECT_FALSE(form->Ombrix->Initialized());
    EXPECT_EQ(TestMessages(), std::vector<std::string>{"Error 1 initializing GL window"});
    // Before the view's initialization the game sits on the play screen with nothing
    // loaded: a frame would have pulled the craft down and drawn with no context.
    EXPECT_EQ(form->Game.GameScreen, gsPlay);
    EXPECT_EQ(form->Game.Player.Velocity.y, 0.0f);
    EXPECT_EQ(form->Game.FadeAlpha, 0.0f);

    // The next activation makes the view; from then on the frames run.
    form->Ombrix->SetParent(form.get());
    app.SetActive(false);
    app.SetActive(true);
    const float scroll = form->Game.IntroScroll;
    for (int frame = 0; frame < 3; ++frame) {
        clock.Now += 16;
        app.ProcessMessages();
    }
    ASSERT_TRUE(form->Ombrix->Initialized());
    EXPECT_EQ(form->Game.GameScreen, gsIntro);
    EXPECT_GT(form->Game.IntroScroll, scroll);
    form.reset();
    app.ProcessMessages();
}

// Notes what each frame had loaded, and makes the loading between frames take
// LoadingTicks on the fake clock.
class TLoadingProbe : public TFrameProbe {
public:
    explicit TLoadingProbe(TFakeClock& Clock) : FClock(Clock) {}
    bool FrameBegins(float& Lag) override {
        Lags.push_back(Lag);
        return true;
    }
    void FrameEnds() override {
        FontAfterFrame.push_back(Assets->FontTexture != 0);
        BuildingAfterFrame.push_back(Assets->BaseList != 0);
    }
    void LoadingBegins() override {
        LoadingAfterFrame.push_back(int(Lags.size()));
        FClock.Now += LoadingTicks;
    }
    static constexpr uint32_t LoadingTicks = 700;
    const TGameAssets* Assets = nullptr;
    std::vector<float> Lags;
    std::vector<bool> FontAfterFrame, BuildingAfterFrame;
    std::vector<int> LoadingAfterFrame;

private:
    TFakeClock& FClock;
};

TEST(MainFormView, TheFirstFrameIsShownBeforeThePlayAssetsLoad) {
    UsePrivateDisplay();
    TApplication& app = TestApplication();
    TFakeClock clock;
    TTempDir saves;
    TLoadingProbe probe(clock);
    auto form = std::make_unique<TMainForm>(nullptr, &probe);
    probe.Assets = &form->Assets;
    form->Game.SaveDir = saves.Path();
    form->Game.ConfigDir = saves.Path();
    form->Game.IniFile = std::make_unique<TIniFile>(saves.File("peli.ini"));
    form->Shell->ApplyViewOption(TViewOption::Windowed);
    app.SetActive(false);
    app.SetActive(true);
    for (int frame = 0; frame < 3; ++frame) {
        clock.Now += 16;
        app.ProcessMessages();
    }
    ASSERT_TRUE(form->Ombrix->Initialized());
    ASSERT_EQ(probe.Lags.size(), 3u);
    // The intro's first frame had its font but no building yet; the loading ran once,
    // right after that frame, and took none of the next frame's Lag.
    EXPECT_EQ(probe.FontAfterFrame, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(probe.BuildingAfterFrame, (std::vector<bool>{false, true, true}));
    EXPECT_EQ(probe.LoadingAfterFrame, std::vector<int>{1});
    EXPECT_EQ(probe.Lags[1], 16.0f);
    EXPECT_EQ(probe.Lags[2], 16.0f);
    form.reset();
    app.ProcessMessages();
}

} // namespace
