// TextFitGLTest.cpp -- every line of the menu, the settings panel and the high-score
// screen stays whole inside the smallest window the game opens (422 x 348), in each
// language the game speaks: the screens drawn by the game's own code, with its own
// projection and glyph widths, and read back through GL feedback, where a glyph that
// leaves the view is clipped.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/draw/DrawScreens.h"
#include "game/draw/ScreenTexts.h"
#include "game/draw/TextBands.h"
#include "game/rules/ControlsScreen.h"
#include "game/rules/HighScores.h"
#include "game/rules/SettingsPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/Translation.h"
#include "support/EngineFixture.h"
#include "support/GLFeedback.h"

namespace {

constexpr int SmallestWidth = 422, SmallestHeight = 348;

// A screen of the game in one state, and the lines it draws (each byte one glyph quad).
struct TScreenCase {
    const char* Name;
    void (*Prepare)(TGameState& Game);
    bool Stats; // the high-score screen, else the menu
};

std::vector<std::string> MenuLines(const TGameState& Game) {
    std::vector<std::string> lines;
    if (Game.ControlsOpen) {
        lines.push_back(ControlsTitleText());
        lines.push_back(ControlsTurnText());
        for (int i = 0; i < ControlsRowCount; ++i)
            lines.push_back(ControlsRowText(Game, i));
        lines.push_back(ControlsNoteText(Game));
    } else if (Game.SettingsOpen) {
        lines.push_back(SettingsTitleText());
        for (int i = 0; i < SettingsRowCount(Game); ++i)
            lines.push_back(SettingsRowText(Game, i));
    } else {
        lines.push_back(Tr1252(MenuHeader));
        for (int i = 0; i < MenuItemCount; ++i)
            lines.push_back(MenuEntryText(Game, i));
    }
    lines.push_back(Tr1252(CreditText));
    lines.push_back(MenuHintText(Game));
    lines.push_back(LogoText);
    return lines;
}

std::vector<std::string> StatsLines(const TGameState& Game) {
    std::vector<std::string> lines;
    for (int i = 0; i < HighScoreCount; ++i)
        lines.push_back(HighScoreRowText(Game, i));
    lines.push_back(NameEntryHintText(Game));
    lines.push_back(StatsTitleText(Game));
    lines.push_back(ScoreMissText(Game));
    return lines;
}

const TScreenCase ScreenCases[] = {
    // The widest mode's name after the resolution entry.
    {"Menu", [](TGameState& Game) { Game.Resolution = 3; }, false},
    // The longest language name on the Language row, two-digit volumes.
    {"PanelLanguageNamed",
     [](TGameState& Game) {
         Game.SettingsOpen = true;
         Game.SettingsGroup = sgLanguage;
         Game.Language = "pt_BR";
         Game.Volume = Game.Music = 10;
     },
     false},
    // "Follows the system" on the Language row, Classic on (the hint goes).
    // Every group with its longest values: the sound's two-digit volumes, the controls'
    // longest scale step and stick value, the display's longest choices and a long name.
    {"PanelSound",
     [](TGameState& Game) {
         Game.SettingsOpen = true;
         Game.SettingsGroup = sgSound;
         Game.Volume = Game.Music = 10;
     },
     false},
    {"PanelControls",
     [](TGameState& Game) {
         Game.SettingsOpen = true;
         Game.SettingsGroup = sgControls;
         Game.MouseSensitivity = Game.StickSensitivity = "283";
         Game.PadInvert = "mouse";
     },
     false},
    {"PanelControlsToggle",
     [](TGameState& Game) {
         Game.SettingsOpen = true;
         Game.SettingsGroup = sgControls;
         Game.FireToggle = true;
     },
     false},
    {"PanelDisplay",
     [](TGameState& Game) {
         Game.SettingsOpen = true;
         Game.SettingsGroup = sgDisplay;
         Game.FrameCap = "display";
         Game.FullScreenSize = "desktop";
         SetDisplayNames({"A display named at length by its maker"});
     },
     false},
    {"PanelDisplayMode",
     [](TGameState& Game) {
         Game.SettingsOpen = true;
         Game.SettingsGroup = sgDisplay;
         Game.FrameCap = "none";
         Game.FullScreenSize = "mode";
         Game.Display = 9; // not connected: named by its number
     },
     false},
    {"PanelAccessibility",
     [](TGameState& Game) {
         Game.SettingsOpen = true;
         Game.SettingsGroup = sgAccessibility;
         Game.GameSpeed = "100";
     },
     false},
    {"PanelSystemClassic",
     [](TGameState& Game) {
         Game.SettingsOpen = true;
         Game.SettingsGroup = sgLanguage;
         Game.Language = "";
         Game.Classic = true;
     },
     false},
    // The controls screen waiting for a key on the longest row, the note under the rows.
    {"ControlsWaiting",
     [](TGameState& Game) {
         OpenControls(Game);
         Game.ControlsIndex = gaRollLeft;
         Game.ControlsColumn = 1;
         Game.ControlsWaiting = true;
     },
     false},
    // A key swapped from another action: its name in the note.
    {"ControlsSwapped",
     [](TGameState& Game) {
         OpenControls(Game);
         Game.ControlsIndex = gaRollRight;
         Game.ControlsColumn = ControlsPadColumn;
         Game.ControlsConflict = gaFullScreen;
     },
     false},
    // A new entry's name being typed: the default name and the hint.
    {"NameEntry",
     [](TGameState& Game) {
         Game.Score = 0;
         DefaultHighScores(Game.HighScores);
         EnterScore(Game, 3700);
     },
     true},
    // After a game whose score stayed out of a table of large scores: the longest score
    // line.
    {"ScoreMissed",
     [](TGameState& Game) {
         DefaultHighScores(Game.HighScores);
         for (THighScore& entry : Game.HighScores)
             entry.Score = 4000000000u;
         Game.Score = 3999999999u;
         Game.GameEnded = true;
         Game.GameScreen = gsStats;
     },
     true},
};

const char* const Languages[] = {"fi", "en", "sv", "de", "fr", "es", "pt_BR"};

class TextFit : public EngineTest {
protected:
    TextFit() : EngineTest(SmallestWidth, SmallestHeight) {}
    void SetUp() override {
        EngineTest::SetUp();
        SetTickCountSource([] { return 0u; }); // the logo faces the viewer
        // Filling the window, as the game's view does.
        Ombrix->Align = TAlign::alClient;
        Ombrix->SetBounds(0, 0, SmallestWidth, SmallestHeight);
        ASSERT_TRUE(Ombrix->Initialize());
        UseTextCatalogues(std::string(KELVARO_BIN_DIR) + "/locale/");
    }
    void TearDown() override {
        SetTextLanguage("");
        SetDisplayNames({});
        SetTickCountSource(nullptr);
        EngineTest::TearDown();
    }
};

TEST_F(TextFit, EveryLineStaysInsideTheSmallestWindowInEveryLanguage) {
    ASSERT_EQ(Ombrix->Width(), SmallestWidth);
    ASSERT_EQ(Ombrix->Height(), SmallestHeight);
    const TGameAssets assets; // no building, no font texture: only the quads' places count
    for (const char* language : Languages) {
        SetTextLanguage(language);
        ASSERT_EQ(TextLanguage(), language) << "no catalogue for " << language;
        for (const TScreenCase& screen : ScreenCases) {
            SCOPED_TRACE(std::string(language) + ", " + screen.Name);
            TGameState game;
            screen.Prepare(game);
            size_t glyphs = 0;
            std::string shown;
            for (const std::string& line : screen.Stats ? StatsLines(game) : MenuLines(game)) {
                glyphs += line.size();
                shown += line + "\n";
            }
            const TFeedback feedback = RecordFeedback([&] {
                glMatrixMode(GL_MODELVIEW);
                glLoadIdentity();
                if (screen.Stats)
                    DrawStats(game, assets);
                else
                    DrawMenu(game, assets);
            });
            // A glyph wholly outside is gone; one cut by the view's edge has corners on it.
            // GL may hand a quad back whole or as two triangles. The bands behind the
            // texts and the selection's bar and mark (not in the classic game) are no
            // glyphs, but must stay inside as well. The controls screen's band is black, as
            // no glyph is; it runs past the view's edge on purpose, and is left out.
            const auto isBand = [](const std::vector<TFeedbackVertex>& Polygon) {
                return !Polygon.empty() && Polygon[0].R + Polygon[0].G + Polygon[0].B == 0;
            };
            size_t polygons = 0;
            for (const auto& polygon : feedback.Polygons)
                polygons +=
                    !isBand(polygon) && !DecorationColour(polygon[0].R, polygon[0].G, polygon[0].B);
            EXPECT_TRUE(polygons == glyphs || polygons == 2 * glyphs)
                << polygons << " polygons for " << glyphs << " glyphs:\n"
                << shown;
            float left = SmallestWidth, right = 0, bottom = SmallestHeight, top = 0;
            for (const auto& polygon : feedback.Polygons)
                if (!isBand(polygon))
                    for (const TFeedbackVertex& v : polygon) {
                        left = std::min(left, v.X);
                        right = std::max(right, v.X);
                        bottom = std::min(bottom, v.Y);
                        top = std::max(top, v.Y);
                    }
            EXPECT_GT(left, 0.5f) << shown;
            EXPECT_LT(right, SmallestWidth - 0.5f) << shown;
            EXPECT_GT(bottom, 0.5f) << shown;
            EXPECT_LT(top, SmallestHeight - 0.5f) << shown;
        }
    }
}

} // namespace
