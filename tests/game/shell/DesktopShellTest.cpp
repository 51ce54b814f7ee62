// DesktopShellTest.cpp -- the main form on a real display: Alt+Enter and F11 switch
// between a window and full screen keeping the game in progress, the clock stops while
// the program is inactive, a virtual game pad turns the craft and works the menus, F12
// saves the frame as a PNG of the window's size, F3 draws the frame rate, a resized
// window keeps the 4:3 picture, the pad walks the menu, its settings panel and the name
// entry, and the window opens at the size the player left it.
#include <GL/gl.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <set>

#include "game/draw/ScreenTexts.h"
#include "game/rules/ControlsScreen.h"
#include "game/rules/HighScores.h"
#include "game/rules/Pause.h"
#include "game/rules/ScreenFlow.h"
#include "game/shell/MainForm.h"
#include "game/shell/WindowSize.h"
#include "platform/core/IniFile.h"
#include "platform/core/Translation.h"
#include "platform/sdl/Display.h"
#include "renderkit/ImageDecode.h"
#include "support/GLTestContext.h"
#include "support/GameTestSupport.h"
#include "support/PrivateDisplay.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"
#include "support/VirtualPad.h"

namespace {

class DesktopShell : public ::testing::Test {
protected:
    // These tests need their window to keep the focus.
    static void SetUpTestSuite() { UsePrivateDisplay(); }

    void SetUp() override {
        App = &TestApplication();
        Form = std::make_unique<TMainForm>();
        // The game saves what changes as it goes: into a folder of the test's own, not
        // beside the test program, where a player's copy keeps its files.
        Form->Game.SaveDir = Saves.Path();
        Form->Game.ConfigDir = Saves.Path();
        Form->Game.IniFile = std::make_unique<TIniFile>(Saves.File("peli.ini"));
        Form->Shell->ApplyViewOption(TViewOption::Windowed);
        // The program comes to the front: the view is made and the timer starts.
        App->SetActive(false);
        App->SetActive(true);
        Frame();
        ASSERT_TRUE(Form->Ombrix->Initialized());
    }
    void TearDown() override {
        Form.reset();
        App->ProcessMessages();
    }

    // One pass of the loop: pending messages, then one frame if the timer ticks.
    void Frame(uint32_t Ms = 16) {
        Clock.Now += Ms;
        App->ProcessMessages();
    }

    // A game in progress with a score, the fades over.
    void StartGame() {
        NewGame(Form->Game, *Form);
        Form->Game.FadeIn = false;
        Form->Game.FadeAlpha = 0;
        Form->Game.Score = 1234;
    }

    // The new view has the game's textures, lists and sky again, once each.
    void ExpectViewRebuilt() {
        const TGameState& game = Form->Game;
        const TGameAssets& assets = Form->Assets;
        EXPECT_TRUE(glIsList(assets.QuadList));
        EXPECT_TRUE(glIsList(assets.BaseList));
        EXPECT_TRUE(glIsList(assets.BaseTranslucentList));
        EXPECT_TRUE(glIsList(assets.CraftList));
        for (const uint32_t list : assets.FlyLists)
            EXPECT_TRUE(glIsList(list));
        // Distinct names: an old name handed back could be one the new view gave out.
        const std::set<uint32_t> lists = {
            assets.QuadList,    assets.BaseList,    assets.BaseTranslucentList, assets.CraftList,
            assets.FlyLists[0], assets.FlyLists[1], assets.FlyLists[2]};
        EXPECT_EQ(lists.size(), 7u);
        EXPECT_TRUE(glIsTexture(assets.FontTexture));
        EXPECT_TRUE(glIsTexture(assets.LaserTexture));
        EXPECT_EQ(Form->Ombrix->ObjectCount(), 1);
        EXPECT_GT(game.SpawnPointCount, 0);
    }

    TFakeClock Clock;
    TApplication* App = nullptr;
    TTempDir Saves;
    std::unique_ptr<TMainForm> Form;
};

// What a display switch must not change.
struct TPlaySnapshot {
    TGameScreen Screen;
    uint32_t Score, EndTime;
    int32_t FlyCount;
    TVector3 Craft, FirstFly;
    bool FadeIn, FadeOut;

    explicit TPlaySnapshot(const TGameState& Game)
        : Screen(Game.GameScreen), Score(Game.Score), EndTime(Game.EndTime),
          FlyCount(Game.FlyCount), Craft(Game.Player.Position), FirstFly(Game.Flies[0].Position),
          FadeIn(Game.FadeIn), FadeOut(Game.FadeOut) {}
    bool operator==(const TPlaySnapshot& O) const {
        return Screen == O.Screen && Score == O.Score && EndTime == O.EndTime &&
               FlyCount == O.FlyCount && Craft.x == O.Craft.x && Craft.y == O.Craft.y &&
               Craft.z == O.Craft.z && FirstFly.x == O.FirstFly.x && FadeIn == O.FadeIn &&
               FadeOut == O.FadeOut;
    }
};

} // namespace

TEST_F(DesktopShell, AltEnterAndF11SwitchTheViewKeepingTheGameInProgress) {
    StartGame();
    Frame();
    const TPlaySnapshot before(Form->Game);

    Form->DeliverKeyDown(VK_RETURN, ssAlt);
    EXPECT_TRUE(Form->Ombrix->FullScreen());
    EXPECT_TRUE(Form->Ombrix->Initialized());
    EXPECT_TRUE(DisplayModeChanged());
    EXPECT_TRUE(Form->Game.FullScreen); // the setting written back at exit
    EXPECT_TRUE(before == TPlaySnapshot(Form->Game));
    ExpectViewRebuilt();
    Frame();
    EXPECT_EQ(Form->Game.GameScreen, gsPlay);

    // Held down, the key repeats: nothing more happens.
    Form->DeliverKeyDown(VK_F11, 0, /*repeat*/ true);
    EXPECT_TRUE(Form->Ombrix->FullScreen());

    const TPlaySnapshot inFullScreen(Form->Game);
    Form->DeliverKeyDown(VK_F11, 0);
    EXPECT_FALSE(Form->Ombrix->FullScreen());
    EXPECT_TRUE(Form->Ombrix->Initialized());
    EXPECT_FALSE(DisplayModeChanged());
    EXPECT_FALSE(Form->Game.FullScreen);
    EXPECT_TRUE(inFullScreen == TPlaySnapshot(Form->Game));
    ExpectViewRebuilt();
    // Back in the window, the view fills the form again and its viewport the drawable.
    Frame();
    EXPECT_TRUE(Form->Ombrix->Visible());
    EXPECT_EQ(Form->Ombrix->Width(), Form->Width());
    EXPECT_EQ(Form->Ombrix->Height(), Form->Height());
    const std::array<int, 4> viewport = ReadViewport();
    EXPECT_EQ(viewport[2], Form->DrawableWidth());
    EXPECT_EQ(viewport[3], Form->DrawableHeight());
    EXPECT_EQ(Form->Game.GameScreen, gsPlay);
}

TEST_F(DesktopShell, AResizedWindowKeepsTheFourByThreePictureOnItsDrawable) {
    Form->DeliverResize(800, 450); // the player drags the window wider
    EXPECT_EQ(Form->Ombrix->Width(), 800);
    EXPECT_EQ(Form->Ombrix->Height(), 450);
    const std::array<int, 4> viewport = ReadViewport();
    EXPECT_EQ(viewport[2], Form->DrawableWidth());
    EXPECT_EQ(viewport[3], Form->DrawableHeight());
    EXPECT_TRUE(
        MatricesNear(PerspectiveMatrix(45.0, 1.33, 0.1, 1000.0), ReadMatrix(GL_PROJECTION_MATRIX)));
}

TEST_F(DesktopShell, TheSwitchKeyDoesNothingElse) {
    Form->Game.GameScreen = gsMenu;
    Form->Game.FadeIn = false;
    Form->Game.MenuIndex = miInvertMouse;
    Form->DeliverKeyDown(VK_RETURN, ssAlt); // Enter alone would flip the inverted mouse
    EXPECT_FALSE(Form->Game.InvMouse);
    EXPECT_EQ(Form->Game.MenuIndex, miInvertMouse);
    EXPECT_FALSE(Form->Game.FadeOut);
    // The view's initialization opens the intro; the switch keeps the menu.
    EXPECT_EQ(Form->Game.GameScreen, gsMenu);
    Form->DeliverKeyDown(VK_RETURN, 0);
    EXPECT_TRUE(Form->Game.InvMouse);
}

TEST_F(DesktopShell, TheClockStopsWhileTheProgramIsInactive) {
    Form->Game.Classic = true; // the original's way: the play goes on when it comes back
    StartGame();
    Frame();
    const uint32_t endTime = Form->Game.EndTime;
    const uint32_t remaining = endTime - Clock.Now;

    App->SetActive(false);
    Frame();
    EXPECT_TRUE(Form->GLTimer->Suspended());
    EXPECT_FALSE(Form->MouseCaptured());
    Frame(60000); // a minute away, no frames
    Frame(60000);
    EXPECT_EQ(Form->Game.GameScreen, gsPlay);

    App->SetActive(true);
    Frame();
    EXPECT_EQ(Form->Game.EndTime, endTime + 120000 + 16);
    EXPECT_EQ(Form->Game.EndTime - Clock.Now, remaining - 16); // one frame of play since
    EXPECT_FALSE(Form->Game.FadeOut);

    // The game ends when the time left at the deactivation has been played.
    Frame(remaining - 100);
    EXPECT_FALSE(Form->Game.FadeOut);
    Frame(200);
    EXPECT_TRUE(Form->Game.FadeOut);
}

// With later additions the game comes back paused, in the pause menu, and its clock
// moves on by the whole pause once the player resumes.
TEST_F(DesktopShell, LeavingTheWindowPausesThePlay) {
    StartGame();
    Frame();
    const uint32_t endTime = Form->Game.EndTime;
    App->SetActive(false);
    Frame();
    EXPECT_TRUE(Form->Game.Paused);
    Frame(60000);
    App->SetActive(true);
    Frame();
    Frame(5000);
    EXPECT_TRUE(Form->Game.Paused);
    EXPECT_EQ(Form->Game.PauseIndex, piResume);
    EXPECT_EQ(Form->Game.EndTime, endTime) << "not moved twice: the pause moves it";
    const uint32_t pausedFor = Clock.Now - Form->Game.PausedAt;
    uint16_t enter = VK_RETURN;
    Form->FormKeyDown(Form.get(), enter, 0);
    EXPECT_FALSE(Form->Game.Paused);
    EXPECT_EQ(Form->Game.EndTime, endTime + pausedFor);
}

// The pad: Start pauses, the d-pad and A walk the pause menu, Start resumes; a pad
// unplugged in play pauses it (with later additions only).
TEST_F(DesktopShell, VirtualPadPausesAndUnpluggingItPauses) {
    auto pad = std::make_unique<TVirtualPad>();
    Frame();
    StartGame();
    Frame();
    const auto press = [&](TVirtualPad::TButton Button) {
        pad->SetButton(Button, true);
        Frame();
        pad->SetButton(Button, false);
        Frame();
    };
    press(TVirtualPad::Start);
    EXPECT_TRUE(Form->Game.Paused);
    press(TVirtualPad::DPadDown);
    EXPECT_EQ(Form->Game.PauseIndex, piControls);
    press(TVirtualPad::A);
    EXPECT_TRUE(Form->Game.ControlsOpen);
    press(TVirtualPad::B);
    EXPECT_FALSE(Form->Game.ControlsOpen);
    press(TVirtualPad::B); // never ends the game from the pad
    EXPECT_TRUE(Form->Game.Paused);
    EXPECT_EQ(Form->Game.GameScreen, gsPlay);
    press(TVirtualPad::Start);
    EXPECT_FALSE(Form->Game.Paused);

    // Unplugged in the classic game: the play goes on.
    Form->Game.Classic = true;
    pad.reset();
    Frame();
    Frame();
    EXPECT_FALSE(Form->Game.Paused);
    // With later additions it pauses.
    Form->Game.Classic = false;
    pad = std::make_unique<TVirtualPad>();
    Frame();
    Frame();
    pad.reset();
    Frame();
    Frame();
    EXPECT_TRUE(Form->Game.Paused);
}

TEST_F(DesktopShell, VirtualPadTurnsTheCraftAndWorksTheMenus) {
    TVirtualPad pad;
    Frame(); // plugged in mid-game: the device-added event opens it

    StartGame();
    Form->Game.InvMouse = true;
    pad.SetAxis(TVirtualPad::RightX, 1.0);
    pad.SetAxis(TVirtualPad::RightY, 1.0); // down
    Frame();
    Frame();
    EXPECT_GT(Form->Game.Player.YawRate, 0);
    EXPECT_GT(Form->Game.Player.PitchRate, 0); // inverted: down raises the nose
    pad.SetAxis(TVirtualPad::RightX, 0);
    pad.SetAxis(TVirtualPad::RightY, 0);

    // The left stick and A fly and fire as the keys do.
    pad.SetAxis(TVirtualPad::LeftY, -1.0);
    pad.SetButton(TVirtualPad::A, true);
    Frame();
    EXPECT_TRUE(Form->DXInput->States.test(isUp));
    EXPECT_TRUE(Form->DXInput->States.test(isButton1));
    pad.SetAxis(TVirtualPad::LeftY, 0);
    pad.SetButton(TVirtualPad::A, false);

    // Back in play does not end the game.
    const uint32_t endTime = Form->Game.EndTime;
    pad.SetButton(TVirtualPad::Back, true);
    Frame();
    EXPECT_EQ(Form->Game.EndTime, endTime);
    EXPECT_EQ(Form->Game.GameScreen, gsPlay);
    pad.SetButton(TVirtualPad::Back, false);

    // On the menu, Start is Enter: "Aloita peli" starts fading out.
    Form->Game.GameScreen = gsMenu;
    Form->Game.MenuIndex = miStartGame;
    pad.SetButton(TVirtualPad::Start, true);
    Frame();
    EXPECT_TRUE(Form->Game.FadeOut);
    // B is Escape: on the menu it selects "Lopeta".
    Form->Game.FadeOut = false;
    pad.SetButton(TVirtualPad::Start, false);
    pad.SetButton(TVirtualPad::B, true);
    Frame();
    EXPECT_EQ(Form->Game.MenuIndex, miQuit);
    pad.SetButton(TVirtualPad::B, false);
    Frame();
    // Back, the controls action's button, opens the controls screen there, and nothing
    // else; B closes it again.
    pad.SetButton(TVirtualPad::Back, true);
    Frame();
    EXPECT_TRUE(Form->Game.ControlsOpen);
    EXPECT_EQ(Form->Game.MenuIndex, miQuit);
    pad.SetButton(TVirtualPad::Back, false);
    Frame();
    pad.SetButton(TVirtualPad::B, true);
    Frame();
    EXPECT_FALSE(Form->Game.ControlsOpen);
    pad.SetButton(TVirtualPad::B, false);
    Frame();

    // The controls screen waits for a pad button: Y becomes fire's, and A fires no more.
    Form->Game.GameScreen = gsMenu;
    OpenControls(Form->Game);
    Form->Game.ControlsIndex = gaFire;
    Form->Game.ControlsColumn = ControlsPadColumn;
    pad.SetButton(TVirtualPad::A, true); // Enter: waits; A still held is no choice
    Frame();
    EXPECT_TRUE(Form->Game.ControlsWaiting);
    Frame();
    EXPECT_TRUE(Form->Game.ControlsWaiting);
    pad.SetButton(TVirtualPad::A, false);
    Frame();
    pad.SetButton(TVirtualPad::Y, true);
    Frame();
    EXPECT_FALSE(Form->Game.ControlsWaiting);
    EXPECT_EQ(Form->Game.Bindings.Actions[gaFire].PadButton, padY);
    pad.SetButton(TVirtualPad::Y, false);
    Frame();
    Form->Game.ControlsOpen = false;
    Form->Game.GameScreen = gsPlay;
    pad.SetButton(TVirtualPad::A, true);
    Frame();
    EXPECT_FALSE(Form->DXInput->States.test(isButton1));
    pad.SetButton(TVirtualPad::A, false);
    pad.SetButton(TVirtualPad::Y, true);
    Frame();
    EXPECT_TRUE(Form->DXInput->States.test(isButton1));
}

TEST_F(DesktopShell, F12SavesTheFrameAsAPngOfTheWindowsSize) {
    TTempDir pictures;
    TScopedEnv folder("XDG_PICTURES_DIR", pictures.Path());
    Form->DeliverKeyDown(VK_F12, 0);
    Form->DeliverKeyDown(VK_F12, 0, /*repeat*/ true);
    EXPECT_TRUE(Form->Shell->ScreenshotPending());
    Frame();
    EXPECT_FALSE(Form->Shell->ScreenshotPending());

    const std::string path = Form->Shell->LastScreenshot();
    ASSERT_EQ(path.rfind(pictures.Path(), 0), 0u) << path;
    EXPECT_EQ(std::filesystem::path(path).filename().string().rfind("kelvaro-", 0), 0u);
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(pictures.Path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 1);
    const TDecodedImage image = ReadPngFile(path);
    EXPECT_EQ(int(image.Width), Form->DrawableWidth());
    EXPECT_EQ(int(image.Height), Form->DrawableHeight());
}

// The read-out's drawing itself: ScreenshotTest.cpp.
TEST_F(DesktopShell, F3ShowsTheFrameRate) {
    EXPECT_FALSE(Form->Shell->ShowFramesPerSecond);
    Form->DeliverKeyDown(VK_F3, 0);
    EXPECT_TRUE(Form->Shell->ShowFramesPerSecond);
    Form->DeliverKeyDown(VK_F3, 0, /*repeat*/ true);
    EXPECT_TRUE(Form->Shell->ShowFramesPerSecond);
    Frame();
    Form->DeliverKeyDown(VK_F3, 0);
    EXPECT_FALSE(Form->Shell->ShowFramesPerSecond);
}

namespace {

// A pad button held for one frame, then let go for one.
void Tap(TVirtualPad& Pad, TVirtualPad::TButton Button, const std::function<void()>& Frame) {
    Pad.SetButton(Button, true);
    Frame();
    Pad.SetButton(Button, false);
    Frame();
}

} // namespace

TEST_F(DesktopShell, VirtualPadWalksTheMenuAndItsSettingsPanel) {
    TVirtualPad pad;
    const auto frame = [this] { Frame(); };
    frame();
    TTempDir saves; // the panel saves at once: here, not in the build's folder
    Form->Game.SaveDir = saves.Path();
    Form->Game.ConfigDir = saves.Path();
    Form->Game.IniFile.reset();
    Form->Game.GameScreen = gsMenu;
    Form->Game.FadeIn = false;
    Form->Game.MenuIndex = miStartGame;

    Tap(pad, TVirtualPad::DPadDown, frame);
    EXPECT_EQ(Form->Game.MenuIndex, miInvertMouse);
    pad.SetAxis(TVirtualPad::LeftY, 1.0); // the stick pushed down walks as the d-pad does
    frame();
    pad.SetAxis(TVirtualPad::LeftY, 0.2); // a stick resting a little off centre does not
    frame();
    frame();
    EXPECT_EQ(Form->Game.MenuIndex, miResolution);
    pad.SetAxis(TVirtualPad::LeftY, 0);
    Tap(pad, TVirtualPad::DPadUp, frame);
    EXPECT_EQ(Form->Game.MenuIndex, miInvertMouse);
    Tap(pad, TVirtualPad::A, frame); // A chooses: the inversion flips
    EXPECT_TRUE(Form->Game.InvMouse);

    // Y opens the settings panel on the Sound group; down to the volume, right turns it
    // up, saved at once.
    Tap(pad, TVirtualPad::Y, frame);
    ASSERT_TRUE(Form->Game.SettingsOpen);
    Tap(pad, TVirtualPad::DPadDown, frame);
    Tap(pad, TVirtualPad::DPadRight, frame);
    EXPECT_EQ(Form->Game.Volume, 9);
    EXPECT_NE(saves.ReadFile("peli.ini").find("Volume=9\r\n"), std::string::npos)
        << saves.ReadFile("peli.ini");
    // Up to the group's row, right past Controls, Display and Accessibility to Language;
    // its row, twice right: English, shown and saved at once.
    Tap(pad, TVirtualPad::DPadUp, frame);
    for (int i = 0; i < 4; ++i)
        Tap(pad, TVirtualPad::DPadRight, frame);
    EXPECT_EQ(ShownSettingGroup(Form->Game), sgLanguage);
    Tap(pad, TVirtualPad::DPadDown, frame);
    Tap(pad, TVirtualPad::DPadRight, frame);
    Tap(pad, TVirtualPad::DPadRight, frame);
    EXPECT_EQ(Form->Game.Language, "en");
    EXPECT_EQ(Tr1252(MenuHeader), "Menu");
    EXPECT_NE(saves.ReadFile("peli.ini").find("Language=en\r\n"), std::string::npos);
    // B closes the panel, and the menu is as it was.
    Tap(pad, TVirtualPad::B, frame);
    EXPECT_FALSE(Form->Game.SettingsOpen);
    EXPECT_EQ(Form->Game.MenuIndex, miInvertMouse);
    // Then B is the menu's Escape: "Lopeta" is selected.
    Tap(pad, TVirtualPad::B, frame);
    EXPECT_EQ(Form->Game.MenuIndex, miQuit);
    EXPECT_FALSE(Form->Game.FadeOut);
    SetTextLanguage("");
}

TEST_F(DesktopShell, VirtualPadTypesAWholeHighScoreName) {
    TVirtualPad pad;
    const auto frame = [this] { Frame(); };
    frame();
    TGameState& game = Form->Game;
    game.GameScreen = gsStats;
    game.FadeIn = false;
    game.FadeAlpha = 0;
    DefaultHighScores(game.HighScores);
    EnterScore(game, 3700);
    ASSERT_EQ(game.EditIndex, 1);
    const auto name = [&game] { return NameOf(game.HighScores[1]); };

    // Left rubs "Pelaaja" out, letter by letter.
    for (int i = 0; i < 7; ++i)
        Tap(pad, TVirtualPad::DPadLeft, frame);
    EXPECT_EQ(name(), "");
    // Up gives "A", again "B"; right adds a new "A".
    Tap(pad, TVirtualPad::DPadUp, frame);
    Tap(pad, TVirtualPad::DPadUp, frame);
    Tap(pad, TVirtualPad::DPadRight, frame);
    EXPECT_EQ(name(), "BA");
    // The stick held up steps on by itself, as a held key repeats, to a small "o".
    pad.SetAxis(TVirtualPad::LeftY, -1.0);
    for (int i = 0; i < 100 && name() != "Bo"; ++i)
        Frame(50);
    pad.SetAxis(TVirtualPad::LeftY, 0);
    frame();
    EXPECT_EQ(name(), "Bo");
    // A ends the entry; the table keeps the name; a second A leaves for the menu.
    Tap(pad, TVirtualPad::A, frame);
    EXPECT_EQ(game.EditIndex, -1);
    EXPECT_EQ(NameOf(game.HighScores[1]), "Bo");
    EXPECT_FALSE(game.FadeOut);
    Tap(pad, TVirtualPad::A, frame);
    EXPECT_TRUE(game.FadeOut);
    EXPECT_EQ(game.GameScreen, gsStats);
}

TEST_F(DesktopShell, WindowOpensAtTheRememberedSizeAndFollowsThePlayer) {
    Form->Game.WindowWidth = 600;
    Form->Game.WindowHeight = 450;
    Form->Shell->PlaceWindow();
    EXPECT_EQ(Form->Width(), 600);
    EXPECT_EQ(Form->Height(), 450);
    Frame();                       // the window system's word on the new size
    Form->DeliverResize(700, 500); // the player drags it bigger
    Form->Shell->TrackWindow();
    EXPECT_EQ(Form->Game.WindowWidth, 700);
    EXPECT_EQ(Form->Game.WindowHeight, 500);
    EXPECT_FALSE(Form->Game.WindowMaximized);
    // None remembered: the first start's size for the screen.
    Form->Game.WindowWidth = Form->Game.WindowHeight = 0;
    Form->Shell->PlaceWindow();
    int desktopWidth = 0, desktopHeight = 0;
    ASSERT_TRUE(DesktopSize(desktopWidth, desktopHeight));
    const TWindowSize first = FirstWindowSize(desktopWidth, desktopHeight);
    EXPECT_EQ(Form->Width(), first.Width);
    EXPECT_EQ(Form->Height(), first.Height);
    EXPECT_EQ(Form->Game.WindowWidth, first.Width);
}
