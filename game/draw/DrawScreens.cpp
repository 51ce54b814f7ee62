// DrawScreens.cpp -- the screens other than play: the menu over the turning building,
// the intro text rising up a tilted plane and typing itself out, and the high-score
// table over the turning building under a circling light; and the fade overlay over all.
//
// Each runs once a frame between ClearScreen and SwapScreen with the model-view matrix
// at identity. Their animations follow the tick counter (t, milliseconds), not Lag,
// except the intro's scroll. Angles are degrees.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "game/draw/DrawScreens.h"
#include "game/draw/GameText.h"
#include "game/draw/ScreenTexts.h"
#include "game/draw/TextBands.h"
#include "game/rules/ControlsScreen.h"
#include "game/rules/SettingsPanel.h"
#include "platform/core/Clock.h"
#include "platform/core/Translation.h"

namespace {

constexpr double Pi = 3.14159265358979323846;

// The building behind the menu and the high-score table: 40 units away, 8 below the
// eye, turning 10 degrees a second.
constexpr float BackdropDepth = 40;
constexpr float BackdropDrop = 8;
constexpr double BackdropMsPerDegree = 100;

// Menu.
constexpr GLfloat MenuHeaderPosition[3] = {-1.3f, 3.5f, -12};
constexpr float MenuEntryIndent = -3; // entry i sits i + 2 lines below the header
constexpr GLfloat MenuEntryColour[3] = {0.9f, 1, 1};
constexpr GLfloat SelectedEntryColour[3] = {0.5f, 1, 0.7f};
constexpr double SelectedPulseBase = 0.6, SelectedPulseSwing = 0.4;
constexpr double SelectedPulseHalfPeriodMs = 360; // a pulse every 720 ms
constexpr float InvertedEntryTilt = -45;          // the only sign that inversion is on
constexpr GLfloat CreditPosition[3] = {10, -12, -33};
constexpr GLfloat CreditColour[4] = {0.3f, 0.7f, 1, 0.6f};
constexpr GLfloat LogoPosition[3] = {13, 12, -33};
constexpr GLfloat LogoColour[4] = {0, 1, 0, 0.4f};
constexpr double LogoMsPerDegree = 5; // 200 degrees a second about its x axis
// The settings panel's room below the header's line, in lines: from the header down to
// a little above the bottom of the view, 12 deep (5.6 units below its middle). Its rows
// start two lines below the header; the last one needs its band's overhang below it.
constexpr float PanelRoom = 3.5f + 5.45f;
constexpr float PanelLinesBelowLast = 1 + 0.7f; // and the band below it
// Hints ("Tab: Asetukset", the name entry's) in the credit's colour and depth, at the
// bottom left of the view.
constexpr GLfloat HintPosition[3] = {-17.5f, -12, -33};
// Room for a hint from there to near the right edge of the view at that depth, units.
constexpr float HintRoom = 37;
constexpr float HintLineHeight = 1.2f; // a second hint sits this far below the first
// The replay overlay's two lines at the top left, under the score: pale yellow over the
// sky and the building alike, the keys' line paler.
constexpr GLfloat ReplayOverlayPosition[3] = {-17.5f, 12, -33};
constexpr GLfloat ReplayStatusColour[3] = {1, 1, 0.6f};
constexpr GLfloat ReplayKeysColour[3] = {0.9f, 1, 1};
constexpr float ReplayKeysOpacity = 0.8f;
// The chosen row of the table: a marker left of it.
constexpr float ChosenRowMarkerIndent = -1.2f;

// Intro.
constexpr float IntroDepth = 18;
constexpr float IntroLean = -30; // the text plane leans back
constexpr float IntroStartDrop = 7;
constexpr GLfloat IntroColour[3] = {0.5f, 1, 0.5f};
// A line of w pixels in the form's font is moved w / 65 units left: roughly centred.
constexpr float IntroPixelsPerUnit = 65;

// High-score table.
constexpr double StatsLightRadius = 40;
constexpr GLfloat StatsLightHeight = 10;
constexpr double StatsLightMsPerDegree = -10; // 100 degrees a second against the building
constexpr GLfloat StatsPosition[3] = {-1.3f, 6.5f, -13};
constexpr float StatsRowIndent = -0.6f;
constexpr GLfloat FirstRowColour[3] = {1, 1, 0.5f};        // pale yellow
constexpr GLfloat SecondRowColour[3] = {0.9f, 0.9f, 0.9f}; // light grey
constexpr GLfloat ThirdRowColour[3] = {0.8f, 0.6f, 0.4f};  // bronze
constexpr GLfloat OtherRowGrey = 0.6f;
constexpr GLfloat EditedRowColour[3] = {0, 1, 0};
constexpr double EditedPulseBase = 0.7, EditedPulseSwing = 0.3;
constexpr double EditedPulseHalfPeriodMs = 180; // a pulse every 360 ms

// The pause: the frame dimmed, and the title and entries centred above the middle.
constexpr GLfloat PauseDim = 0.6f;
constexpr float PauseDepth = 12;
constexpr float PauseTitleY = 3.7f, PauseFirstEntryY = 2.0f, PauseEntryStep = 1.2f;
constexpr GLfloat PauseTitleColour[3] = {1, 1, 1};
constexpr GLfloat PauseMarkWidth = 0.15f; // the bar left of the selected entry

// The ending over the last play frame: "Aika loppui" large, the score under it.
constexpr float TimeUpDepth = 12;
constexpr float TimeUpTitleY = 1.2f, TimeUpTitleScale = 1.6f, TimeUpScoreY = -0.6f;
constexpr GLfloat TimeUpColour[3] = {1, 0.9f, 0.5f};

// The table's title at the top left and the score line at the bottom, clear of the rows.
constexpr GLfloat StatsTitlePosition[3] = {-9, 6.3f, -17};
constexpr GLfloat ScoreMissY = -16, ScoreMissDepth = 40;
constexpr GLfloat StatsTitleColour[3] = {1, 1, 0.5f};
constexpr GLfloat ScoreMissColour[3] = {0.9f, 1, 1};

// Classic off: the band behind a list reaches this far past its texts, and from half a
// line above its first line to half a line below its last, a little more.
constexpr float BandMargin = 0.5f, BandOverhang = 0.7f;
// Room left of a list's rows for the selection's mark.
constexpr float MarkRoom = 1.0f;

double Ticks() {
    return double(GetTickCount());
}

void Translate(const GLfloat (&Position)[3]) {
    glTranslatef(Position[0], Position[1], Position[2]);
}

// The building turning in front of the eye; the caller calls its list.
void PlaceBackdrop(double t) {
    glTranslatef(0, 0, -BackdropDepth);
    glRotatef(float(t / BackdropMsPerDegree), 0, 1, 0);
    glTranslatef(0, -BackdropDrop, 0);
}

void StatsRowColour(int Row) {
    if (Row == 0)
        glColor3fv(FirstRowColour);
    else if (Row == 1)
        glColor3fv(SecondRowColour);
    else if (Row == 2)
        glColor3fv(ThirdRowColour);
    else // fading from 0.83 at row 3 to 0.42 at row 9
        glColor4f(OtherRowGrey, OtherRowGrey, OtherRowGrey, float(1 / ((Row - 2) / 5.0 + 1)));
}

// Classic off, the lower rows of the table stay opaque on their band; with high contrast
// every row is white.
void ReadableRowColour(const TGameState& Game, int Row) {
    if (Row <= 2)
        StatsRowColour(Row);
    else
        glColor3f(0.8f, 0.8f, 0.8f);
    if (Game.HighContrast) glColor3f(1, 1, 1);
}

// The selected row pulses (a period of 720 ms); the others are pale cyan. Classic off
// the selected row is solid (its bar marks it).
void RowColour(const TGameState& Game, bool Selected, double t) {
    if (Game.Classic) {
        if (Selected)
            glColor4f(SelectedEntryColour[0], SelectedEntryColour[1], SelectedEntryColour[2],
                      float(SelectedPulseBase +
                            SelectedPulseSwing * std::sin(t * Pi / SelectedPulseHalfPeriodMs)));
        else
            glColor3fv(MenuEntryColour);
        return;
    }
    if (Selected)
        TextColour(Game, 1, 1, 1);
    else
        TextColour(Game, MenuEntryColour[0], MenuEntryColour[1], MenuEntryColour[2]);
}

// Classic off, from a list's place (its header, if any, on line 0): a band behind the
// header's and the rows' texts, row i on line -(i + FirstLine) at x = Indent, and the
// selected row's bar (none for Selected -1). Binds FontTexture again after.
void DrawListBand(const TGameState& Game, const TGameAssets& Assets, const std::string& Header,
                  const std::vector<std::string>& Rows, float Indent, int FirstLine, int Selected) {
    if (Game.Classic) return;
    float right = Header.empty() ? Indent : GameTextWidth(Header);
    for (const std::string& row : Rows)
        right = std::max(right, Indent + GameTextWidth(row));
    right += BandMargin;
    const float left = Indent - MarkRoom;
    const float top = Header.empty() ? float(-FirstLine) + BandOverhang : BandOverhang;
    const float bottom = float(-(int(Rows.size()) - 1 + FirstLine)) - BandOverhang;
    DrawTextBand(Game, left, bottom, right, top);
    if (Selected >= 0 && Selected < int(Rows.size())) {
        glPushMatrix();
        glTranslatef(0, float(-(Selected + FirstLine)), 0);
        DrawSelectionBar(Game, left + MarkRoom - BandMargin / 2, right - BandMargin / 2);
        glPopMatrix();
    }
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
}

// From the header's place: "Valikko" and the five entries.
void DrawMenuEntries(const TGameState& Game, const TGameAssets& Assets, double t) {
    if (!Game.Classic) {
        std::vector<std::string> rows;
        for (int i = 0; i < MenuItemCount; ++i)
            rows.push_back(MenuEntryText(Game, i));
        DrawListBand(Game, Assets, Tr1252(MenuHeader), rows, MenuEntryIndent, 2, Game.MenuIndex);
        TextColour(Game, 1, 1, 1);
    }
    DrawGameText(Tr1252(MenuHeader));
    for (int i = 0; i < MenuItemCount; ++i) {
        glPushMatrix();
        RowColour(Game, i == Game.MenuIndex, t);
        glTranslatef(MenuEntryIndent, float(-i - 2), 0);
        if (i == miInvertMouse && Game.InvMouse) glRotatef(InvertedEntryTilt, 1, 0, 0);
        DrawGameText(MenuEntryText(Game, i));
        glPopMatrix();
    }
}

// In the entries' place: "Asetukset" and the panel's rows, drawn as the entries are.
void DrawSettingsPanel(const TGameState& Game, const TGameAssets& Assets, double t) {
    // More rows than the menu's entries: the panel is made smaller, as far as needed for
    // its last row to stay above the bottom of the view.
    const int rowCount = SettingsRowCount(Game);
    const float lines = float(rowCount) + PanelLinesBelowLast;
    if (lines > PanelRoom) glScalef(PanelRoom / lines, PanelRoom / lines, 1);
    if (!Game.Classic) {
        std::vector<std::string> rows;
        for (int i = 0; i < rowCount; ++i)
            rows.push_back(SettingsRowText(Game, i));
        DrawListBand(Game, Assets, SettingsTitleText(), rows, MenuEntryIndent, 2,
                     Game.SettingsIndex);
        TextColour(Game, 1, 1, 1);
    }
    DrawGameText(SettingsTitleText());
    for (int i = 0; i < rowCount; ++i) {
        glPushMatrix();
        RowColour(Game, i == Game.SettingsIndex, t);
        glTranslatef(MenuEntryIndent, float(-i - 2), 0);
        DrawGameText(SettingsRowText(Game, i));
        glPopMatrix();
    }
}

// The controls screen: smaller than the entries, so that every action fits, from a
// little above the header's place.
constexpr GLfloat ControlsPosition[3] = {-6.2f, 4.4f, -12};
constexpr float ControlsScale = 0.45f;
constexpr GLfloat ControlsTurnColour[3] = {0.6f, 0.8f, 0.8f};
constexpr GLfloat ControlsNoteColour[3] = {1, 0.85f, 0.4f};
constexpr float ControlsGap = 0.5f; // lines between the title and the rows

// A dark band behind the rows, so that they read over the building or the play: from
// just left of the text to beyond the view's right edge, in the rows' scaled units.
constexpr GLfloat ControlsBandColour[4] = {0, 0, 0, 0.6f};
constexpr float ControlsBandLeft = -1, ControlsBandRight = 40;
constexpr float ControlsBandTop = 1.2f, ControlsBandLines = ControlsRowCount + 5.5f;

void DrawControlsBand(GLuint Font) {
    glBindTexture(GL_TEXTURE_2D, 0);
    glColor4fv(ControlsBandColour);
    glBegin(GL_QUADS);
    glVertex2f(ControlsBandLeft, ControlsBandTop);
    glVertex2f(ControlsBandLeft, ControlsBandTop - ControlsBandLines);
    glVertex2f(ControlsBandRight, ControlsBandTop - ControlsBandLines);
    glVertex2f(ControlsBandRight, ControlsBandTop);
    glEnd();
    glBindTexture(GL_TEXTURE_2D, Font);
}

// From the current matrix: the band, "Ohjaimet", the turning line, the rows, the note.
void DrawControlsRows(const TGameState& Game, double t, GLuint Font) {
    glScalef(ControlsScale, ControlsScale, 1);
    DrawControlsBand(Font);
    glColor3f(1, 1, 1);
    DrawGameText(ControlsTitleText());
    float y = -1 - ControlsGap;
    glPushMatrix();
    glTranslatef(0, y, 0);
    glColor3fv(ControlsTurnColour);
    DrawGameText(ControlsTurnText());
    glPopMatrix();
    for (int i = 0; i < ControlsRowCount; ++i) {
        y -= 1;
        if (i == ControlsResetRow) y -= ControlsGap;
        glPushMatrix();
        RowColour(Game, i == Game.ControlsIndex, t);
        glTranslatef(0, y, 0);
        DrawGameText(ControlsRowText(Game, i));
        glPopMatrix();
    }
    const std::string note = ControlsNoteText(Game);
    if (note.empty()) return;
    glTranslatef(0, y - 1 - ControlsGap, 0);
    glColor3fv(ControlsNoteColour);
    DrawGameText(note);
}

// A hint in the credit's style at the bottom left (Line 1: under the first); nothing for
// an empty one. Classic off (the only way a hint shows) at the player's text size on a
// band.
void DrawHint(const TGameState& Game, const TGameAssets& Assets, const std::string& Text,
              int Line = 0) {
    if (Text.empty()) return;
    glLoadIdentity();
    Translate(HintPosition);
    glTranslatef(0, -HintLineHeight * TextScale(Game) * float(Line), 0);
    // Larger by the player's text size, as far as the line still fits across the view.
    const float width = GameTextWidth(Text);
    const float scale = std::min(TextScale(Game), HintRoom / std::max(width, 1.0f));
    glScalef(scale, scale, 1);
    DrawTextBand(Game, -BandMargin, -BandOverhang, width + BandMargin, BandOverhang);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    TextColour(Game, CreditColour[0], CreditColour[1], CreditColour[2], 1);
    DrawGameText(Text);
}

// Text centred on x = 0 at (0, Y, -Depth), in the current colour and the bound font.
void DrawCentred(const std::string& Text, float Y, float Depth, float Scale = 1) {
    glLoadIdentity();
    glTranslatef(0, Y, -Depth);
    glScalef(Scale, Scale, 1);
    glTranslatef(-GameTextWidth(Text) / 2, 0, 0);
    DrawGameText(Text);
}

// The selected entry's mark: a bar left of its text.
void DrawEntryMark(const std::string& Text, float Y, const TGameAssets& Assets) {
    glLoadIdentity();
    glTranslatef(-GameTextWidth(Text) / 2 - 0.5f, Y, -PauseDepth);
    glScalef(PauseMarkWidth, 0.4f, 1);
    glBindTexture(GL_TEXTURE_2D, 0);
    glCallList(Assets.QuadList);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
}

// The table's title, and how the last game's score stood to the table (none of them in
// the classic game).
void DrawStatsEnding(const TGameState& Game) {
    const std::string title = StatsTitleText(Game);
    if (!title.empty()) {
        glLoadIdentity();
        Translate(StatsTitlePosition);
        glColor3fv(StatsTitleColour);
        DrawGameText(title);
    }
    const std::string miss = ScoreMissText(Game);
    if (!miss.empty()) {
        glColor3fv(ScoreMissColour);
        DrawCentred(miss, ScoreMissY, ScoreMissDepth);
    }
}

} // namespace

void DrawControlsOverlay(const TGameState& Game, const TGameAssets& Assets) {
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    Translate(ControlsPosition);
    DrawControlsRows(Game, Ticks(), Assets.FontTexture);
    glPopMatrix();
    glPopAttrib();
}

void DrawMenu(const TGameState& Game, const TGameAssets& Assets) {
    const double t = Ticks();
    PlaceBackdrop(t);
    CallBaseLists(Assets); // lit by the light as last positioned

    glLoadIdentity();
    Translate(MenuHeaderPosition);
    glColor3f(1, 1, 1);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    if (Game.ControlsOpen) {
        glLoadIdentity();
        Translate(ControlsPosition);
        DrawControlsRows(Game, t, Assets.FontTexture);
    } else if (Game.SettingsOpen) {
        DrawSettingsPanel(Game, Assets, t);
    } else {
        DrawMenuEntries(Game, Assets, t);
    }

    glLoadIdentity();
    Translate(CreditPosition);
    glColor4fv(CreditColour);
    DrawGameText(Tr1252(CreditText));
    DrawHint(Game, Assets, MenuHintText(Game));
    DrawHint(Game, Assets, LastGameHintText(Game), 1);

    glDisable(GL_CULL_FACE); // the spinning logo shows both sides
    glLoadIdentity();
    Translate(LogoPosition);
    glColor4fv(LogoColour);
    glRotatef(float(t / LogoMsPerDegree), 1, 0, 0);
    DrawGameText(LogoText);

    glEnable(GL_CULL_FACE);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

void DrawIntro(TGameState& Game, const TGameAssets& Assets, float Lag, const TCanvas& FormCanvas) {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glLoadIdentity();
    ScrollIntro(Game, Lag);

    glTranslatef(0, 0, -IntroDepth);
    glRotatef(IntroLean, 1, 0, 0);
    glTranslatef(0, Game.IntroScroll - IntroStartDrop, 0);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    // Only the lines that can show: measuring and drawing every line of a long text in
    // every frame would stall the intro.
    const TLineRange visible = VisibleIntroLines(Game.IntroScroll, int(Game.IntroLines.size()));
    for (int i = visible.First; i < visible.Last; ++i) {
        // Opacities above 1 act as 1.
        glColor4f(IntroColour[0], IntroColour[1], IntroColour[2],
                  IntroLineAlpha(i, Game.IntroScroll));
        glPushMatrix();
        const std::string text = TypedIntroLine(Game.IntroLines[size_t(i)], i, Game.IntroScroll);
        // Measured in the form's font (Arial, 27 pixels), not the font texture's.
        const int w = FormCanvas.TextWidth(text);
        glTranslatef(float(-w) / IntroPixelsPerUnit, float(-i - 2), 0);
        DrawGameText(text);
        glPopMatrix();
    }
    EndIntroAfterText(Game);

    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

void DrawStats(const TGameState& Game, const TGameAssets& Assets) {
    const double t = Ticks();
    PlaceBackdrop(t);
    const double a = t / StatsLightMsPerDegree * Pi / 180; // radians
    const GLfloat light[4] = {GLfloat(StatsLightRadius * std::cos(a)), StatsLightHeight,
                              GLfloat(StatsLightRadius * std::sin(a)), 1};
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    CallBaseLists(Assets);

    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glLoadIdentity();
    Translate(StatsPosition);
    glColor3f(1, 1, 1);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    if (!Game.Classic) {
        std::vector<std::string> rows;
        for (int i = 0; i < HighScoreCount; ++i)
            rows.push_back(HighScoreRowText(Game, i));
        DrawListBand(Game, Assets, std::string(), rows, StatsRowIndent, 2, Game.EditIndex);
    }
    for (int i = 0; i < HighScoreCount; ++i) {
        glPushMatrix();
        StatsRowColour(i);
        if (!Game.Classic) ReadableRowColour(Game, i);
        glTranslatef(StatsRowIndent, float(-i - 2), 0);
        // The row being named, and the row chosen to watch its game, drawn solid.
        const bool chosen = !Game.Classic && i == Game.Replays.Row && Game.EditIndex < 0;
        if ((i == Game.EditIndex || chosen) && !Game.Classic)
            TextColour(Game, 1, 1, 1);
        else if (i == Game.EditIndex)
            glColor4f(EditedRowColour[0], EditedRowColour[1], EditedRowColour[2],
                      float(EditedPulseBase +
                            EditedPulseSwing * std::sin(t * Pi / EditedPulseHalfPeriodMs)));
        DrawGameText(HighScoreRowText(Game, i));
        if (chosen) {
            glPopMatrix();
            glPushMatrix();
            glTranslatef(StatsRowIndent + ChosenRowMarkerIndent, float(-i - 2), 0);
            DrawGameText(">");
        }
        glPopMatrix();
    }
    DrawHint(Game, Assets, NameEntryHintText(Game));
    DrawStatsEnding(Game);
    DrawHint(Game, Assets, ReplayChoiceHintText(Game));

    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

void DrawReplayOverlay(const TReplayOverlay& Overlay, const TGameAssets& Assets) {
    if (!(Overlay.Alpha > 0)) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_LIGHTING);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    glLoadIdentity();
    Translate(ReplayOverlayPosition);
    glColor4f(ReplayStatusColour[0], ReplayStatusColour[1], ReplayStatusColour[2], Overlay.Alpha);
    glPushMatrix();
    DrawGameText(Overlay.Status);
    glPopMatrix();
    glTranslatef(0, -HintLineHeight, 0);
    glColor4f(ReplayKeysColour[0], ReplayKeysColour[1], ReplayKeysColour[2],
              Overlay.Alpha * ReplayKeysOpacity);
    DrawGameText(Overlay.Keys);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

// A black quad over the whole view, FadeAlpha opaque.
void DrawFadeOverlay(const TGameState& Game, const TGameAssets& Assets) {
    DrawDimmed(Assets, Game.FadeAlpha);
}

void DrawDimmed(const TGameAssets& Assets, float Alpha) {
    glLoadIdentity();
    glTranslatef(0, 0, -1);
    glColor4f(0, 0, 0, Alpha);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glCallList(Assets.QuadList); // spans -1 to 1 in x and y: covers the view at z = -1
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHTING);
}

void DrawPause(const TGameState& Game, const TGameAssets& Assets) {
    DrawDimmed(Assets, PauseDim);
    // The controls screen over the dimmed frame, in place of the pause menu.
    if (Game.ControlsOpen) {
        DrawControlsOverlay(Game, Assets);
        return;
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    glColor3fv(PauseTitleColour);
    DrawCentred(PauseTitleText(), PauseTitleY, PauseDepth, 1.3f);
    for (int i = 0; i < PauseItemCount; ++i) {
        const std::string text = PauseEntryText(i);
        const float y = PauseFirstEntryY - float(i) * PauseEntryStep;
        const bool selected = i == Game.PauseIndex;
        // Solid and marked, not only coloured: the frame behind it is busy.
        glColor3fv(selected ? SelectedEntryColour : MenuEntryColour);
        if (selected) DrawEntryMark(text, y, Assets);
        DrawCentred(text, y, PauseDepth);
    }
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}

void DrawTimeUp(const TGameState& Game, const TGameAssets& Assets) {
    const std::string title = TimeUpText(Game);
    if (title.empty()) return;
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glBindTexture(GL_TEXTURE_2D, Assets.FontTexture);
    glColor3fv(TimeUpColour);
    DrawCentred(title, TimeUpTitleY, TimeUpDepth, TimeUpTitleScale);
    glColor3f(1, 1, 1);
    DrawCentred(ScoreText(Game.Score), TimeUpScoreY, TimeUpDepth);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
}
