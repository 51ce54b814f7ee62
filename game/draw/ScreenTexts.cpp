// ScreenTexts.cpp -- the menu, intro and high-score texts.
#include "game/draw/ScreenTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "game/rules/ControlsScreen.h"
#include "game/rules/HighScores.h"
#include "game/rules/Settings.h"
#include "game/rules/SettingsPanel.h"
#include "platform/core/Keys.h"
#include "platform/core/Translation.h"

// The menu's lines are drawn from the left, the entries below the header: an entry may be
// about 25 letters wide before it leaves the window on the right (TextFitGLTest measures).
const char* const MenuItems[MenuItemCount] = {
    // TRANSLATORS: Main menu, entry 0: start a game. Leading spaces centre the entries
    // roughly under the header; keep a few to centre yours. An entry may be about 25
    // letters wide with its spaces.
    TrNoop("         Aloita peli"),
    // TRANSLATORS: Main menu, entry 1: inverted vertical mouse steering (the entry tilts
    // back when it is on).
    TrNoop("K\xE4\xE4nteinen hiiriohjaus"),
    // TRANSLATORS: Main menu, entry 2: followed by ": " and the resolution, "1280x1024";
    // at most about 15 letters.
    TrNoop(" Resoluutio"),
    // TRANSLATORS: Main menu, entry 3: the high-score table.
    TrNoop("          Tilastot"),
    // TRANSLATORS: Main menu, entry 4: end the program.
    TrNoop("           Lopeta"),
};
// TRANSLATORS: Main menu header, above the entries; at most about 20 letters.
const char* const MenuHeader = TrNoop("Valikko");
// TRANSLATORS: Menu credit line, bottom right; at most about 20 letters.
const char* const CreditText = TrNoop("Tekij\xE4: Vrandel");
const char* const LogoText = "Ombrix";
// TRANSLATORS: Play screen, top left, before the points; keep the space at the end.
const char* const ScoreLabel = TrNoop("Score: ");
// TRANSLATORS: Play screen, bottom left, the label before the laser's energy bar (shown
// unless the game is classic); at most about 10 letters.
const char* const LaserLabel = TrNoop("Laser");
// TRANSLATORS: Play screen caption (the Captions setting, for players who cannot hear the
// sound cues), centred near the bottom: fire is held but the laser has no energy left; at
// most about 24 letters.
const char* const LaserEmptyCaption = TrNoop("Laser tyhj\xE4");
// TRANSLATORS: Play screen caption: the game's last ten seconds are ticking; at most about
// 24 letters.
const char* const TimeRunningOutCaption = TrNoop("Aika loppumassa");
// TRANSLATORS: Play screen caption: the player's craft hit the building; at most about 24
// letters.
const char* const CraftHitCaption = TrNoop("Alus osui");
// TRANSLATORS: High-score screen, bottom left, while the name of a new entry is typed
// over the default name; at most about 80 letters.
const char* const NameEntryHint = TrNoop("Uusi enn\xE4tys! Pyyhi, kirjoita nimesi, paina Enter");

// TRANSLATORS: Pause screen title, large, centred over the dimmed play frame; at most
// about 16 letters.
const char* const PauseTitle = TrNoop("Tauko");
const char* const PauseItems[PauseItemCount] = {
    // TRANSLATORS: Pause menu entry 0: go on playing; at most about 16 letters.
    TrNoop("Jatka"),
    // TRANSLATORS: Pause menu entry 1: open the controls screen; at most about 16 letters.
    TrNoop("Ohjaimet"),
    // TRANSLATORS: Pause menu entry 2: end the game now, as Escape does; at most about 16
    // letters.
    TrNoop("Lopeta peli"),
};
// TRANSLATORS: Large, centred over the last play frame when the game's two minutes run
// out, the final score under it; at most about 16 letters.
const char* const TimeUpTitle = TrNoop("Aika loppui");
// TRANSLATORS: High-score screen title, top left; at most about 16 letters.
const char* const StatsTitle = TrNoop("Tilastot");
// "\xB7" is the middle dot.
// TRANSLATORS: High-score screen, bottom line, after a game whose score did not enter
// the table: %1 is the player's score, %2 the table's lowest (a score must beat it).
// Keep both markers; at most about 50 letters with the numbers.
const char* const ScoreMissLine = TrNoop("Pisteesi %1 \xB7 taulukkoon p\xE4\xE4see yli %2");

namespace {

constexpr const char* ResolutionSeparator = ": ";
constexpr const char* EditedNameSeparator = "_  "; // the underscore stands for the cursor
constexpr const char* NameSeparator = "   ";
// Name and separator together are a short string of this many characters; a name of
// at most 16 never reaches it.
constexpr size_t NameFieldLength = 19;

// An intro line starts typing when the scroll is this many lines past it; its opacity
// is (Index - IntroScroll + 15) / 10.
constexpr double IntroTypeDelay = 2;
constexpr float IntroFadeLines = 15;
constexpr float IntroFadeSpan = 10;

} // namespace

std::string MenuEntryText(const TGameState& Game, int Index) {
    std::string text = Tr1252(MenuItems[Index]);
    if (Index == miResolution)
        text +=
            std::string(ResolutionSeparator) + ResolutionNames[CheckedResolution(Game.Resolution)];
    return text;
}

std::string TypedIntroLine(const std::string& Line, int Index, float IntroScroll) {
    if (!(Index > double(IntroScroll) - (IntroTypeDelay + 1))) return Line;
    // nearbyint rounds halves to even under the default rounding mode.
    const double k =
        std::nearbyint(double(Line.size()) * (double(IntroScroll) - IntroTypeDelay - Index));
    if (!(k > 0)) return std::string();
    if (k >= double(Line.size())) return Line;
    return Line.substr(0, size_t(k));
}

float IntroLineAlpha(int Index, float IntroScroll) {
    return (float(Index) - IntroScroll + IntroFadeLines) / IntroFadeSpan;
}

TLineRange VisibleIntroLines(float IntroScroll, int Count) {
    const double first = std::max(0.0, std::floor(double(IntroScroll) - IntroFadeLines));
    const double last = std::min(double(Count), std::ceil(double(IntroScroll) - IntroTypeDelay));
    if (!(first < last)) return {};
    return {int(first), int(last)};
}

std::string HighScoreRowText(const TGameState& Game, int Index) {
    const THighScore& entry = Game.HighScores[Index];
    std::string text =
        NameOf(entry) + (Index == Game.EditIndex ? EditedNameSeparator : NameSeparator);
    if (text.size() > NameFieldLength) text.resize(NameFieldLength);
    return text + std::to_string(entry.Score);
}

std::string ScoreText(uint32_t Score) {
    return Tr1252(ScoreLabel) + std::to_string(Score);
}

std::string NameEntryHintText(const TGameState& Game) {
    if (Game.Classic || !Translating() || Game.GameScreen != gsStats || Game.EditIndex < 0)
        return std::string();
    return Tr1252(NameEntryHint);
}

namespace {
constexpr double IntroLinesPerMs = 0.001;
constexpr float IntroEndScroll = 37;
} // namespace

int TypedIntroLetters(const TGameState& Game) {
    int count = 0;
    for (size_t i = 0; i < Game.IntroLines.size(); ++i) {
        if (float(i) + float(IntroTypeDelay) > Game.IntroScroll) break; // not started
        for (char c : TypedIntroLine(Game.IntroLines[i], int(i), Game.IntroScroll))
            count += c != ' ';
    }
    return count;
}

void ScrollIntro(TGameState& Game, float Lag) {
    const int before = TypedIntroLetters(Game);
    Game.IntroScroll = float(double(Game.IntroScroll) + IntroLinesPerMs * double(Lag));
    const int typed = TypedIntroLetters(Game);
    if (typed > before) Game.Events.push_back(PlayEvent(peIntroTyped, typed));
}

void EndIntroAfterText(TGameState& Game) {
    if (Game.IntroScroll > IntroEndScroll && !Game.FadeOut) Game.FadeOut = true;
}

namespace {

// The panel's Windows-1252 source texts ("\xE4" is ä); the catalogues translate them.
// The settings' labels and value names are the settings table's.
// TRANSLATORS: Settings panel title, in the menu header's place; at most about 20 letters.
const char* const SettingsTitle = TrNoop("Asetukset");
// TRANSLATORS: Settings panel, the last row: close the panel.
const char* const BackText = TrNoop("Takaisin");
// TRANSLATORS: Menu hint, bottom left: the key that opens the settings panel; at most
// about 50 letters.
const char* const SettingsHint = TrNoop("Tab: Asetukset");
const char* const LabelSeparator = ": ";

std::string ValueText(const TFlagSetting& Flag, const TGameSettings& Settings) {
    return Tr1252(Flag.Names[Settings.*Flag.Field ? 1 : 0]);
}
std::string ValueText(const TNumberSetting& Number, const TGameSettings& Settings) {
    if (Number.Text != nullptr) return Number.Text(Settings.*Number.Field);
    return std::to_string(Settings.*Number.Field);
}
std::string ValueText(const TChoiceSetting& Choice, const TGameSettings& Settings) {
    const TSettingChoice& shown = ChoiceOf(Choice, Settings.*Choice.Field);
    return shown.Translated ? Tr1252(shown.Name) : std::string(shown.Name);
}

} // namespace

std::string SettingsTitleText() {
    return Tr1252(SettingsTitle);
}

std::string SettingValueText(const TSettingRow& Row, const TGameSettings& Settings) {
    return std::visit([&](const auto& Kind) { return ValueText(Kind, Settings); }, Row.Kind);
}

std::string SettingsRowText(const TGameState& Game, int Row) {
    if (Row == SettingsBackRow(Game)) return Tr1252(BackText);
    // "< \xC4\xE4ni >": Left and Right turn to the other groups.
    if (Row == SettingsGroupRow)
        return "< " + Tr1252(SettingGroupName(ShownSettingGroup(Game))) + " >";
    const TSettingRow* setting = SettingsRowSetting(Game, Row);
    if (setting == nullptr) return std::string();
    return Tr1252(setting->Label) + LabelSeparator + SettingValueText(*setting, Game);
}

std::string SettingsHintText(const TGameState& Game) {
    // Nothing to say while the panel is open, and its rows reach down to the hint's place.
    if (Game.Classic || Game.SettingsOpen) return std::string();
    return Tr1252(SettingsHint);
}

namespace {

// Text with its first Marker replaced by Value; a translation that lost the marker
// shows without the value rather than wrongly.
std::string Fill(std::string Text, const std::string& Marker, const std::string& Value) {
    const size_t at = Text.find(Marker);
    if (at != std::string::npos) Text.replace(at, Marker.size(), Value);
    return Text;
}

// TRANSLATORS: Controls screen title, and the action that opens it (a row of the same
// screen), and after "F1: " the menu's hint, bottom left beside "Tab: Asetukset"; at
// most about 18 letters.
const char* const ControlsTitle = TrNoop("Ohjaimet");
// TRANSLATORS: Controls screen, the fixed line under the title: the mouse and the pad's
// right stick turn the craft; at most about 40 letters.
const char* const ControlsTurn = TrNoop("K\xE4\xE4nt\xF6: hiiri, oikea tatti");
// TRANSLATORS: Controls screen, the row that binds every action as it first was; at
// most about 24 letters.
const char* const ResetText = TrNoop("Palauta oletukset");
const char* const WaitingNote =
    // TRANSLATORS: Controls screen, the line under the rows while a key is awaited; Esc
    // and Delete are key names; at most about 70 letters.
    TrNoop("Paina n\xE4pp\xE4int\xE4 tai ohjaimen nappia (Esc peruu, Delete tyhjent\xE4\xE4)");
// TRANSLATORS: Controls screen, the line under the rows after a key was taken from
// another action, whose name follows; at most about 30 letters with the space.
const char* const SwappedNote = TrNoop("Vaihdettu toiminnon kanssa: ");
// TRANSLATORS: The first game's strip at the bottom of play: the mouse, followed by ": "
// and what it does; at most about 12 letters.
const char* const StripMouse = TrNoop("Hiiri");
// TRANSLATORS: The first game's strip, with a game pad: its right stick (it turns); at
// most about 14 letters.
const char* const StripRightStick = TrNoop("Oikea tatti");
// TRANSLATORS: The first game's strip, with a game pad: its left stick (it thrusts); at
// most about 14 letters.
const char* const StripLeftStick = TrNoop("Vasen tatti");
// TRANSLATORS: The first game's strip: turning the craft, after "Hiiri: "; at most
// about 12 letters.
const char* const StripTurn = TrNoop("K\xE4\xE4nt\xF6");
const char* const StripGap = "   ";
const char* const EmptySlot = "-";
const char* const AwaitedSlot = "?";
const char* const SlotGap = "  ";
const char* const PadGap = "  |  ";

// Keys whose names are words, in Finnish; the others go by their names in the file.
struct TKeyWord {
    uint16_t Key;
    const char* Name;
};
constexpr TKeyWord KeyWords[] = {
    // TRANSLATORS: Controls screen, a key's name in the rows; at most about 12 letters.
    {VK_SPACE, TrNoop("V\xE4lily\xF6nti")},
    // TRANSLATORS: Controls screen, the arrow key up; at most about 12 letters.
    {VK_UP, TrNoop("Yl\xE4nuoli")},
    // TRANSLATORS: Controls screen, the arrow key down; at most about 12 letters.
    {VK_DOWN, TrNoop("Alanuoli")},
    // TRANSLATORS: Controls screen, the arrow key left; at most about 12 letters.
    {VK_LEFT, TrNoop("Vasen nuoli")},
    // TRANSLATORS: Controls screen, the arrow key right; at most about 12 letters.
    {VK_RIGHT, TrNoop("Oikea nuoli")},
};
// TRANSLATORS: Controls screen, a key of the numeric keypad; its digit follows, so keep
// the space at the end; at most about 10 letters.
const char* const KeypadWord = TrNoop("Numero ");

std::string Cell(const std::string& Name, bool Selected, bool Awaited) {
    const std::string shown =
        Awaited ? std::string(AwaitedSlot) : (Name.empty() ? EmptySlot : Name);
    return Selected ? "[" + shown + "]" : shown;
}

// TRANSLATORS: High-score screen, bottom left, when a row's game was kept as a replay:
// Up and Down choose a row, Enter plays its replay; at most about 50 letters.
const char* const ReplayChoiceHint = TrNoop("Yl\xF6s/Alas: valitse, Enter: katso uusinta");
// TRANSLATORS: Menu hint, bottom left under the settings hint, when a game was kept: the
// R key plays the last game's replay; at most about 40 letters.
const char* const LastGameHint = TrNoop("R: Katso viimeisin peli");
// TRANSLATORS: Replay overlay, top left: the word before the play time, the speed and
// the score of the game being watched; one short word.
const char* const ReplayTitle = TrNoop("Uusinta");
// TRANSLATORS: Replay overlay, top left, after the score while the replay is paused; one
// short word.
const char* const ReplayPaused = TrNoop("Tauko");
const char* const ReplayKeys =
    // TRANSLATORS: Replay overlay, second line: the playback keys (Space pauses, - and +
    // change the speed, the arrow keys seek 10 seconds, "." steps one frame, Esc goes
    // back to the table); at most about 70 letters.
    TrNoop("V\xE4li: tauko  -/+: nopeus  Nuolet: 10 s  .: askel  Esc: takaisin");

constexpr float OverlayShownMs = 3000;
constexpr float OverlayFadeMs = 1000;

std::string MinutesAndSeconds(uint32_t Ms) {
    const uint32_t seconds = Ms / 1000;
    char text[32];
    std::snprintf(text, sizeof text, "%u:%02u", seconds / 60, seconds % 60);
    return text;
}

} // namespace

std::string PauseTitleText() {
    return Tr1252(PauseTitle);
}

std::string PauseEntryText(int Index) {
    if (Index < 0 || Index >= PauseItemCount) return std::string();
    return Tr1252(PauseItems[Index]);
}

std::string TimeUpText(const TGameState& Game) {
    if (Game.Classic || Game.GameScreen != gsPlay || !Game.GameEnded || Game.EndedEarly)
        return std::string();
    return Tr1252(TimeUpTitle);
}

std::string StatsTitleText(const TGameState& Game) {
    if (Game.Classic) return std::string();
    return Tr1252(StatsTitle);
}

std::string ScoreMissText(const TGameState& Game) {
    if (Game.Classic || Game.GameScreen != gsStats || !Game.GameEnded || Game.ScoreEntered)
        return std::string();
    const std::string lowest = std::to_string(Game.HighScores[HighScoreCount - 1].Score);
    // Both values go in after the translation: the catalogue holds the markers.
    return Fill(Fill(Tr1252(ScoreMissLine), "%1", std::to_string(Game.Score)), "%2", lowest);
}

std::string KeyDisplayName(uint16_t Key) {
    for (const TKeyWord& word : KeyWords)
        if (word.Key == Key) return Tr1252(word.Name);
    if (Key >= VK_NUMPAD0 && Key <= VK_NUMPAD0 + 9)
        return Tr1252(KeypadWord) + std::to_string(Key - VK_NUMPAD0);
    return KeyName(Key);
}

std::string PadButtonDisplayName(int Button) {
    const std::string name = PadButtonName(Button);
    return name.empty() ? name : name.substr(4); // without "Pad "
}

std::string ControlsTitleText() {
    return Tr1252(ControlsTitle);
}

std::string ControlsTurnText() {
    return Tr1252(ControlsTurn);
}

std::string ControlsRowText(const TGameState& Game, int Row) {
    if (Row == ControlsResetRow) return Tr1252(ResetText);
    if (Row == ControlsBackRow) return Tr1252(BackText);
    if (Row < 0 || Row >= GameActionCount) return std::string();
    const TActionBinding& b = Game.Bindings.Actions[Row];
    const bool selectedRow = Row == Game.ControlsIndex;
    std::string text = Tr1252(ActionLabel(TGameAction(Row))) + LabelSeparator;
    for (int slot = 0; slot < MaxActionKeys; ++slot) {
        const bool selected = selectedRow && Game.ControlsColumn == slot;
        if (slot > 0) text += SlotGap;
        text += Cell(KeyDisplayName(b.Keys[slot]), selected, selected && Game.ControlsWaiting);
    }
    const bool pad = selectedRow && Game.ControlsColumn == ControlsPadColumn;
    text += PadGap;
    text += Cell(PadButtonDisplayName(b.PadButton), pad, pad && Game.ControlsWaiting);
    return text;
}

std::string ControlsNoteText(const TGameState& Game) {
    if (Game.ControlsWaiting) return Tr1252(WaitingNote);
    if (Game.ControlsConflict != gaNone)
        return Tr1252(SwappedNote) + Tr1252(ActionLabel(Game.ControlsConflict));
    return std::string();
}

std::string ControlsHintText(const TGameState& Game) {
    if (Game.Classic) return std::string();
    for (const uint16_t key : Game.Bindings.Actions[gaControls].Keys)
        if (key != 0) return KeyDisplayName(key) + LabelSeparator + Tr1252(ControlsTitle);
    return std::string();
}

std::string MenuHintText(const TGameState& Game) {
    const std::string settings = SettingsHintText(Game), controls = ControlsHintText(Game);
    if (settings.empty() || controls.empty()) return settings + controls;
    return settings + "    " + controls;
}

std::string StripText(const TGameState& Game) {
    const bool pad = Game.PadLastUsed;
    std::string text =
        Tr1252(pad ? StripRightStick : StripMouse) + LabelSeparator + Tr1252(StripTurn);
    const auto add = [&](TGameAction Action, const std::string& Name) {
        if (Name.empty()) return;
        text += StripGap + Name + LabelSeparator + Tr1252(ActionLabel(Action));
    };
    const auto firstKey = [&](TGameAction Action) {
        for (const uint16_t key : Game.Bindings.Actions[Action].Keys)
            if (key != 0) return KeyDisplayName(key);
        return std::string();
    };
    const auto button = [&](TGameAction Action) {
        return PadButtonDisplayName(Game.Bindings.Actions[Action].PadButton);
    };
    add(gaThrust, pad ? Tr1252(StripLeftStick) : firstKey(gaThrust));
    add(gaFire, pad ? button(gaFire) : firstKey(gaFire));
    add(gaPause, pad ? button(gaPause) : firstKey(gaPause));
    return text;
}

std::string ReplayChoiceHintText(const TGameState& Game) {
    if (Game.Classic || Game.GameScreen != gsStats || Game.EditIndex >= 0) return std::string();
    for (const bool has : Game.Replays.RowHasReplay)
        if (has) return Tr1252(ReplayChoiceHint);
    return std::string();
}

std::string LastGameHintText(const TGameState& Game) {
    if (Game.Classic || !Game.Replays.LastGame) return std::string();
    return Tr1252(LastGameHint);
}

std::string ReplayStatusText(uint32_t ElapsedMs, uint32_t LengthMs, float Speed, bool Paused,
                             uint32_t Score) {
    char speed[16];
    std::snprintf(speed, sizeof speed, "%gx", double(Speed));
    std::string text = Tr1252(ReplayTitle) + "  " + MinutesAndSeconds(ElapsedMs) + " / " +
                       MinutesAndSeconds(LengthMs) + "  " + speed + "  " + ScoreText(Score);
    if (Paused) text += "  " + Tr1252(ReplayPaused);
    return text;
}

std::string ReplayKeysText() {
    return Tr1252(ReplayKeys);
}

float ReplayOverlayAlpha(float IdleMs) {
    if (IdleMs <= OverlayShownMs) return 1;
    return std::max(0.0f, 1 - (IdleMs - OverlayShownMs) / OverlayFadeMs);
}
