// ApplicationTest.cpp -- the loop: hooks in order, activation messages, idle calls and
// waiting, closing, and the rule that a handler's exception is shown and the loop goes on.
#include <SDL.h>

#include <stdexcept>

#include "PlatformFixture.h"

namespace {
void PushWindowEvent(TForm& form, uint8_t windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(form.Handle());
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
}
} // namespace

TEST_F(PlatformTest, HooksRunInRegistrationOrderUntilOneHandlesTheMessage) {
    std::vector<int> calls;
    App->HookMainWindow([&](TMessage& m) {
        calls.push_back(1);
        return m.Msg == 0x400;
    });
    const int second = App->HookMainWindow([&](TMessage&) {
        calls.push_back(2);
        return false;
    });
    App->HookMainWindow([&](TMessage& m) {
        calls.push_back(3);
        EXPECT_EQ(m.WParam, 7);
        EXPECT_EQ(m.LParam, -9);
        return false;
    });
    App->PostMessage(0x401, 7, -9);
    App->PostMessage(0x400, 7, -9); // the first hook stops this one
    App->ProcessMessages();
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 3, 1}));

    calls.clear();
    App->UnhookMainWindow(second);
    App->PostMessage(0x401, 7, -9);
    App->ProcessMessages();
    EXPECT_EQ(calls, (std::vector<int>{1, 3}));
}

TEST_F(PlatformTest, RunPostsActivationAtItsStart) {
    TForm form;
    std::vector<uint32_t> seen;
    App->HookMainWindow([&](TMessage& m) {
        seen.push_back(m.Msg);
        App->Terminate();
        return false;
    });
    App->Run();
    EXPECT_EQ(seen, (std::vector<uint32_t>{AppActivateMessage}));
    EXPECT_TRUE(App->Active());
    EXPECT_TRUE(form.Visible());
}

TEST_F(PlatformTest, FocusChangesPostActivationMessages) {
    TForm form; // hidden: the display's own focus changes cannot reach it
    std::vector<uint32_t> seen;
    App->HookMainWindow([&](TMessage& m) {
        seen.push_back(m.Msg);
        return false;
    });
    PushWindowEvent(form, SDL_WINDOWEVENT_FOCUS_GAINED);
    App->ProcessMessages();
    EXPECT_TRUE(App->Active());
    // No window of ours has the keyboard afterwards (there is no window manager here
    // to give it one), so the loss deactivates the program.
    PushWindowEvent(form, SDL_WINDOWEVENT_FOCUS_LOST);
    App->ProcessMessages();
    EXPECT_FALSE(App->Active());
    EXPECT_EQ(seen, (std::vector<uint32_t>{AppActivateMessage, AppDeactivateMessage}));
}

// The idle tests run without a window, so no event of the display wakes the loop.
TEST_F(PlatformTest, IdleLeavingDoneFalseIsCalledAgainWithoutEvents) {
    int calls = 0;
    App->OnIdle = [&](bool& done) {
        done = false;
        if (++calls == 3) App->Terminate();
    };
    App->Run();
    EXPECT_EQ(calls, 3);
}

namespace {
uint32_t PostFromTimer(uint32_t, void* app) {
    static_cast<TApplication*>(app)->PostMessage(0x401);
    return 0; // once
}
} // namespace

TEST_F(PlatformTest, IdleLeavingDoneTrueWaitsForTheNextEvent) {
    int calls = 0;
    int callsWhenMessageCame = -1;
    App->OnIdle = [&](bool& done) {
        EXPECT_TRUE(done) << "Done enters true";
        if (++calls == 1) SDL_AddTimer(30, PostFromTimer, App.get());
    };
    App->HookMainWindow([&](TMessage& m) {
        if (m.Msg == 0x401) {
            callsWhenMessageCame = calls;
            App->Terminate();
        }
        return false;
    });
    App->Run();
    EXPECT_EQ(callsWhenMessageCame, 1);
}

TEST_F(PlatformTest, ExceptionsFromHandlersAreShownAndTheLoopGoesOn) {
    TForm form;
    int idleCalls = 0;
    App->OnIdle = [&](bool& done) {
        done = false; // set before the throw, so the loop asks again
        if (++idleCalls == 1) throw std::runtime_error("peli.ini: line 3: number expected");
        if (idleCalls == 3) App->Terminate();
    };
    App->HookMainWindow([&](TMessage& m) {
        if (m.Msg == 0x401) throw std::runtime_error("hook failed");
        return false;
    });
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) {
        if (++closes == 1) throw std::runtime_error("close failed");
    };
    App->PostMessage(0x401);
    App->PostMessage(0x402);
    PushWindowEvent(form, SDL_WINDOWEVENT_CLOSE);
    App->Run();
    EXPECT_EQ(idleCalls, 3);
    EXPECT_EQ(Messages, (std::vector<std::string>{"hook failed", "close failed",
                                                  "peli.ini: line 3: number expected"}));
    EXPECT_FALSE(form.Closed());
}

TEST_F(PlatformTest, TheCloseButtonClosesTheMainFormAndEndsRun) {
    TForm form;
    TForm other;
    EXPECT_EQ(App->MainForm(), &form);
    int closes = 0;
    form.OnClose = [&](TObject* sender, TCloseAction& action) {
        EXPECT_EQ(sender, &form);
        EXPECT_EQ(action, TCloseAction::caHide);
        ++closes;
    };
    App->OnIdle = [&](bool& done) {
        done = false;
        PushWindowEvent(form, SDL_WINDOWEVENT_CLOSE);
    };
    App->Run();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(form.Closed());
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(App->Terminated());
}

TEST_F(PlatformTest, ExeNameIsTheAbsoluteProgramFile) {
    const std::string name = App->ExeName();
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(name.front(), '/');
    EXPECT_NE(name.find("test_platform"), std::string::npos);
}
