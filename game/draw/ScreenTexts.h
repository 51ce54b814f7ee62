// ScreenTexts.h -- the texts the menu, intro and high-score screens show, worked out
// from the game's state without GL, so the drawing code only places and colours them.
// Every string is single-byte Windows-1252 ("\xE4" is ä). The constants are the original
// Finnish texts; what the functions give is in the language in force (Tr1252).
#pragma once
#include <string>

#include "game/rules/GameState.h"
#include "game/rules/Pause.h"
#include "game/rules/ScreenFlow.h"
#include "game/rules/SettingsTable.h"

// The menu entries by MenuIndex; their leading spaces centre them roughly under the
// header, since the text itself is drawn from its left end.
extern const char* const MenuItems[MenuItemCount];
extern const char* const MenuHeader; // "Valikko"
extern const char* const CreditText; // "Tekijä: Vrandel"
extern const char* const LogoText;   // "Ombrix": a name, never translated
extern const char* const ScoreLabel; // "Score: "
// The play screen's additions (Classic off): the energy bar's label and the captions of
// the sound cues.
extern const char* const LaserLabel;            // "Laser"
extern const char* const LaserEmptyCaption;     // "Laser tyhj\xE4"
extern const char* const TimeRunningOutCaption; // "Aika loppumassa"
extern const char* const CraftHitCaption;       // "Alus osui"

// Entry Index of the menu; the resolution entry carries ": " and the selected mode's
// name (a value outside 0 to 3 from the settings file reads as the largest mode).
std::string MenuEntryText(const TGameState& Game, int Index);

// Line Index of the intro as it shows at IntroScroll: empty until the scroll reaches
// Index + 2, then typing itself out over one line's time, whole from Index + 3 on.
// The cut rounds halves to the even count, as the rest of the program's rounding does.
std::string TypedIntroLine(const std::string& Line, int Index, float IntroScroll);

// Opacity of intro line Index: 1 or more (fully opaque) until IntroScroll = Index + 5,
// falling to 0 at Index + 15.
float IntroLineAlpha(int Index, float IntroScroll);

// The intro lines that can show anything at IntroScroll, [First, Last) of Count: those
// not yet faded out (above IntroScroll - 15) that have begun typing (below
// IntroScroll - 2). The others are not drawn, however long the intro is.
struct TLineRange {
    int First = 0;
    int Last = 0;
};
TLineRange VisibleIntroLines(float IntroScroll, int Count);

// Row Index of the high-score table: the name, "_  " after the name being typed or
// "   " after any other, then the score in decimal.
std::string HighScoreRowText(const TGameState& Game, int Index);

// The play screen's score line, "Score: " and the points.
std::string ScoreText(uint32_t Score);

// While a new high score's name is typed, in a translated language only and not in the
// classic game (the original screen has no such line): what to do, "New high score! Erase, type
// your name, press Enter" (the new row starts with the default name). Empty otherwise.
std::string NameEntryHintText(const TGameState& Game);

// Letters the intro shows at its scroll now (spaces type silently, so they are not
// counted).
int TypedIntroLetters(const TGameState& Game);

// The intro scrolls one line a second (Lag in milliseconds); when that shows more
// letters, the intro typed (peIntroTyped).
void ScrollIntro(TGameState& Game, float Lag);
// Once the scroll has passed the end of the text (37 lines, about 36 seconds after
// the start), the intro fades out to the menu: on the first frame above 37, once.
void EndIntroAfterText(TGameState& Game);

// The settings panel's texts: the title "Asetukset", row Row (a setting's label, ": "
// and its value: "Äänenvoimakkuus: 8", "Musiikki: 6", "Kieli: järjestelmä" / "suomi" /
// "English"; the last row "Takaisin"; "" past it), and the menu's hint for it,
// "Tab: Asetukset" (none while the panel is open, nor in the classic game: Tab still
// opens the panel there).
std::string SettingsTitleText();
std::string SettingsRowText(const TGameState& Game, int Row);
std::string SettingsHintText(const TGameState& Game);
// A setting's value as the panel shows it: a number in decimal, a choice or a flag by
// its name (translated unless the table says it is a name of its own).
std::string SettingValueText(const TSettingRow& Row, const TGameSettings& Settings);

// The pause: its title "Tauko" and its entries by PauseIndex ("Jatka", "Ohjaimet",
// "Lopeta peli"). The pause is a state of its own, shown in the classic game too.
extern const char* const PauseTitle;
extern const char* const PauseItems[PauseItemCount];
std::string PauseTitleText();
std::string PauseEntryText(int Index);

// The ending, in the game with later additions only (empty in the classic game and
// wherever it does not apply). On the play screen while the game whose time ran out
// fades to the table: "Aika loppui" (not when Escape or the pause menu ended it).
std::string TimeUpText(const TGameState& Game);
// On the table's screen: its title "Tilastot".
std::string StatsTitleText(const TGameState& Game);
// On the table's screen after a game whose score did not enter it: "Pisteesi N ·
// taulukkoon pääsee yli M", M the table's lowest score (a score must beat it).
std::string ScoreMissText(const TGameState& Game);

// The controls screen's texts (game/rules/ControlsScreen.h): the title "Ohjaimet", the
// fixed line of turning "K\xE4\xE4nt\xF6: hiiri, oikea tatti", row Row (an action's name, ": ",
// its keys, "-" for an empty slot, and after " | " its pad button; the selected slot in
// brackets, "?" there while a key is awaited; then "Palauta oletukset" and "Takaisin";
// "" past them), and the line under the rows: the action a swap took the key from, or
// what to press while waiting. And the menu's hint for it, "F1: Ohjaimet" by the key
// bound (none in the classic game, nor when no key is bound).
std::string ControlsTitleText();
std::string ControlsTurnText();
std::string ControlsRowText(const TGameState& Game, int Row);
std::string ControlsNoteText(const TGameState& Game);
std::string ControlsHintText(const TGameState& Game);
// The first game's strip of the essentials (ControlsStrip.h), from the bindings:
// "Hiiri: K\xE4\xE4nt\xF6   W: Ty\xF6nt\xF6   E: Ammu   P: Tauko"; with the pad last used, the
// sticks and the pad's buttons instead. An action with nothing bound is left out.
std::string StripText(const TGameState& Game);
// The menu's hints on one line, bottom left: the settings', then the controls'.
std::string MenuHintText(const TGameState& Game);
// A key's name as the player reads it: letters and digits as they are, the others in the
// language in force ("V\xE4lily\xF6nti" / "Space"); "" for none.
std::string KeyDisplayName(uint16_t Key);
// A pad button's name as the pads print it ("A", "Start"); "" for none.
std::string PadButtonDisplayName(int Button);
// Watching a kept game (none of it in the classic game). The table's hint while a row
// with a replay can be chosen, "Ylös/Alas: valitse, Enter: katso uusinta"; the menu's,
// "R: Katso viimeisin peli", while there is a last game. Empty otherwise.
std::string ReplayChoiceHintText(const TGameState& Game);
std::string LastGameHintText(const TGameState& Game);
// The playback overlay: "Uusinta  1:05 / 2:00  2x  Score: 1234" (and "  Tauko" while
// paused), and the keys' line.
std::string ReplayStatusText(uint32_t ElapsedMs, uint32_t LengthMs, float Speed, bool Paused,
                             uint32_t Score);
std::string ReplayKeysText();
// The overlay's opacity IdleMs after the viewer last pressed a key: whole for three
// seconds, then fading out over one.
float ReplayOverlayAlpha(float IdleMs);
