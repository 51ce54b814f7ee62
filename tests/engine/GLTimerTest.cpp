// GLTimerTest.cpp -- TGLTimer on a hand-driven clock: lag (also across the counter's
// wrap), starting and suspension, the per-second count, the idle handler's ownership,
// and the activation order with the window component.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/GLTimer.h"
#include "engine/Ombrix.h"
#include "platform/core/Clock.h"
#include "renderkit/GLContext.h"
#include "support/GLTestContext.h"

namespace {

class GLTimerTest : public ::testing::Test {
protected:
    void SetUp() override {
        TestApplication().OnIdle = nullptr;
        SetTickCountSource([this] { return Now; });
        Timer = std::make_unique<TGLTimer>(nullptr);
    }
    void TearDown() override {
        Timer.reset();
        SetTickCountSource({});
        TestApplication().OnIdle = nullptr;
    }

    // Enabled before OnTimer, as the form's stored settings apply them, then activation.
    void StartRecording() {
        Timer->SetEnabled(true);
        Timer->OnTimer = [this](TObject* Sender, float Lag) {
            EXPECT_EQ(Sender, Timer.get());
            Lags.push_back(Lag);
        };
        Activate();
    }
    void Activate() {
        TMessage message{AppActivateMessage};
        EXPECT_FALSE(Timer->AppMessageHook(message));
    }
    void Deactivate() {
        TMessage message{AppDeactivateMessage};
        EXPECT_FALSE(Timer->AppMessageHook(message));
    }
    // One idle pass of the application at the given clock value; returns Done.
    bool TickAt(uint32_t Time) {
        Now = Time;
        return TestApplication().HandleIdle();
    }

    uint32_t Now = 1000;
    std::unique_ptr<TGLTimer> Timer;
    std::vector<float> Lags;
};

} // namespace

TEST_F(GLTimerTest, CreationDoesNotStartTicking) {
    EXPECT_TRUE(Timer->Enabled());
    EXPECT_EQ(Timer->FramesPerSecond(), 0);
    EXPECT_FALSE(TestApplication().OnIdle) << "no idle handler before Start";
}

TEST_F(GLTimerTest, LagIsTheTimeSinceTheLastTickAcrossTheWrap) {
    Now = 0xFFFFFFFFu - 5; // 2^32 - 6
    StartRecording();
    EXPECT_FALSE(TickAt(5));
    EXPECT_FALSE(TickAt(5));
    EXPECT_FALSE(TickAt(25));
    EXPECT_EQ(Lags, (std::vector<float>{11, 0, 20}));
}

TEST_F(GLTimerTest, EnabledBeforeOnTimerStaysSuspendedUntilStartedAgain) {
    Timer->SetEnabled(true);
    EXPECT_TRUE(Timer->Suspended());
    EXPECT_FALSE(TestApplication().OnIdle);

    Timer->OnTimer = [this](TObject*, float Lag) { Lags.push_back(Lag); };
    EXPECT_TRUE(Timer->Suspended()) << "assigning OnTimer does not start it";

    Timer->SetEnabled(true);
    EXPECT_FALSE(Timer->Suspended());
    EXPECT_FALSE(TickAt(1010));
    EXPECT_EQ(Lags, std::vector<float>{10});
}

TEST_F(GLTimerTest, DisabledTimerStopsTickingButKeepsTheLoopSpinning) {
    StartRecording();
    Timer->SetEnabled(false);
    EXPECT_FALSE(TickAt(1100)) << "Done stays false while suspended";
    EXPECT_TRUE(Lags.empty());
    EXPECT_TRUE(TestApplication().OnIdle) << "the idle handler stays installed";

    TMessage activate{AppActivateMessage};
    Timer->AppMessageHook(activate);
    EXPECT_TRUE(Timer->Suspended()) << "a disabled timer does not start on activation";
}

TEST_F(GLTimerTest, ReactivationMeasuresFromTheReactivation) {
    StartRecording();
    TickAt(1016);
    Deactivate();
    TickAt(2000);
    TickAt(90000);
    EXPECT_EQ(Lags, std::vector<float>{16}) << "no ticks while inactive";

    Now = 100000;
    Activate();
    TickAt(100017);
    EXPECT_EQ(Lags, (std::vector<float>{16, 17}));
}

TEST_F(GLTimerTest, OneTickASecondCountsOne) {
    StartRecording();
    for (uint32_t t = 1000; t <= 6000; t += 1000)
        TickAt(t);
    EXPECT_EQ(Timer->FramesPerSecond(), 1);
}

TEST_F(GLTimerTest, AfterAStallTheCountIsTakenOnEachTickUntilCaughtUp) {
    Now = 0;
    StartRecording();
    for (uint32_t t = 0; t <= 1000; t += 10)
        TickAt(t); // the count at 0, then 100 ticks
    EXPECT_EQ(Timer->FramesPerSecond(), 100);

    // Three seconds without a tick, then fast ticks: the counts due at 2000, 3000 and
    // 4000 are taken on the next three ticks, one tick each.
    std::vector<int32_t> counts;
    for (uint32_t t = 4500; t <= 4530; t += 10) {
        TickAt(t);
        counts.push_back(Timer->FramesPerSecond());
    }
    EXPECT_EQ(counts, (std::vector<int32_t>{1, 1, 1, 1}));
    for (uint32_t t = 4540; t <= 5000; t += 10)
        TickAt(t);
    EXPECT_EQ(Timer->FramesPerSecond(), 48) << "ticks from 4530 to 5000";
}

TEST_F(GLTimerTest, FirstTickAfterStartTakesACountAtOnce) {
    StartRecording();
    for (uint32_t t = 1100; t <= 1500; t += 100)
        TickAt(t); // 5 ticks, no count due
    Deactivate();
    Now = 9000;
    Activate();
    TickAt(9001);
    EXPECT_EQ(Timer->FramesPerSecond(), 5) << "the ticks left over plus this one";
}

TEST_F(GLTimerTest, DestructionLeavesNoIdleHandler) {
    StartRecording();
    bool otherCalled = false;
    TestApplication().OnIdle = [&](bool&) { otherCalled = true; }; // installed by someone else
    Timer.reset();
    EXPECT_FALSE(TestApplication().OnIdle);

    TMessage activate{AppActivateMessage};
    TestApplication().PostMessage(activate.Msg);
    TestApplication().ProcessMessages(); // the hook is gone too
    EXPECT_FALSE(TestApplication().OnIdle);
    EXPECT_FALSE(otherCalled);
}

TEST_F(GLTimerTest, ActivationThroughTheApplicationStartsTicking) {
    Timer->SetEnabled(true);
    Timer->OnTimer = [this](TObject*, float Lag) { Lags.push_back(Lag); };
    TestApplication().PostMessage(AppActivateMessage);
    TestApplication().ProcessMessages();
    EXPECT_FALSE(Timer->Suspended());
    TickAt(Now + 5);
    EXPECT_FALSE(Lags.empty());
}

// The window component's hook comes first, so the loading in OnInitialize is over
// before the timer starts and the first lag leaves it out.
TEST(GLTimerOrderTest, FirstLagExcludesTheLoadingInOnInitialize) {
    TestApplication();
    ResetGLSlotsForTests();
    uint32_t now = 500;
    SetTickCountSource([&] { return now; });

    TForm form;
    form.SetClientSize(64, 64);
    auto ombrix = std::make_unique<TOmbrix>(&form);
    ombrix->SetParent(&form);
    auto timer = std::make_unique<TGLTimer>(&form);
    timer->SetEnabled(true);
    std::vector<float> lags;
    timer->OnTimer = [&](TObject*, float Lag) { lags.push_back(Lag); };
    ombrix->OnInitialize = [&](TObject*) {
        EXPECT_TRUE(timer->Suspended());
        now += 5000; // loading textures and models
    };

    TestApplication().PostMessage(AppActivateMessage);
    TestApplication().ProcessMessages();
    ASSERT_TRUE(ombrix->Initialized());
    now += 12;
    TestApplication().HandleIdle();
    ASSERT_FALSE(lags.empty());
    EXPECT_EQ(lags.back(), 12);
    for (float lag : lags)
        EXPECT_LE(lag, 12) << "the loading time is not a lag";

    timer.reset();
    ombrix.reset();
    SetTickCountSource({});
    ResetGLSlotsForTests();
}
