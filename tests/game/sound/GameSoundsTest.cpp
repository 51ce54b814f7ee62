// GameSoundsTest.cpp -- the game's sound cues, heard from the events the rules write and
// played into an audio that records every call: the cue of each event, the music of
// each screen, and through the real rules the screens' blips and ticks, and in play
// the simulation's burns, deaths and bumps into the building, the laser, the engine,
// the buzz of the nearest flies; all without touching the state or the random
// generator.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "game/draw/PlayCamera.h"
#include "game/draw/ScreenTexts.h"
#include "game/rules/Controls.h"
#include "game/rules/HighScores.h"
#include "game/rules/SettingsPanel.h"
#include "game/rules/SettingsTable.h"
#include "game/rules/Simulation.h"
#include "game/shell/Screens.h"
#include "game/sound/GameSounds.h"
#include "support/GameTestSupport.h"
#include "world/T3DWorld.h"

namespace {

// Every sound id is its TGameSound number.
TGameSoundIds IdentityIds() {
    TGameSoundIds ids;
    for (int i = 0; i < GameSoundCount; ++i)
        ids[i] = i;
    return ids;
}

class TRecordingAudio : public TAudio {
public:
    struct TPlayed {
        TSoundId Sound;
        TVoice Voice;
    };
    std::vector<TPlayed> Played;
    std::map<TLoopId, TSoundId> LoopSound;
    std::map<TLoopId, TVoice> LoopVoice;
    TSoundId Music = NoSound;
    float Master = -1, MusicVolume = -1;
    bool Muted = false, Paused = false;
    TVector3 ListenerAt;

    bool Audible() const override { return true; }
    std::vector<TSoundId> LoadSounds(const std::string&, const std::vector<std::string>& N,
                                     bool) override {
        return std::vector<TSoundId>(N.size(), NoSound);
    }
    void PlayOnce(TSoundId Sound, const TVoice& Voice) override {
        Played.push_back({Sound, Voice});
    }
    TLoopId StartLoop(TSoundId Sound, const TVoice& Voice) override {
        TLoopId id = FNext++;
        LoopSound[id] = Sound;
        LoopVoice[id] = Voice;
        return id;
    }
    void MoveLoop(TLoopId Loop, const TVoice& Voice) override {
        if (LoopSound.count(Loop)) LoopVoice[Loop] = Voice;
    }
    void StopLoop(TLoopId Loop) override {
        LoopSound.erase(Loop);
        LoopVoice.erase(Loop);
    }
    void SetListener(const TVector3& P, const TVector3&, const TVector3&,
                     const TVector3&) override {
        ListenerAt = P;
    }
    void SetMasterVolume(float V) override { Master = V; }
    void SetMusicVolume(float V) override { MusicVolume = V; }
    void SetMuted(bool M) override { Muted = M; }
    void PlayMusic(TSoundId M, float) override { Music = M; }
    void PauseAll() override { Paused = true; }
    void ResumeAll() override { Paused = false; }
    void Update(float) override {}

    int Count(TGameSound Sound) const {
        return int(std::count_if(Played.begin(), Played.end(),
                                 [&](const TPlayed& p) { return p.Sound == Sound; }));
    }
    const TPlayed* Last(TGameSound Sound) const {
        for (auto it = Played.rbegin(); it != Played.rend(); ++it)
            if (it->Sound == Sound) return &*it;
        return nullptr;
    }
    // The voices of the loops playing Sound.
    std::vector<TVoice> Loops(TGameSound Sound) const {
        std::vector<TVoice> voices;
        for (const auto& [id, sound] : LoopSound)
            if (sound == Sound) voices.push_back(LoopVoice.at(id));
        return voices;
    }

private:
    TLoopId FNext = 0;
};

class GameSounds : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        DefaultHighScores(Game.HighScores);
    }
    // One frame as the form ends it: the state's work happened, the sound hears its
    // events, the list is cleared.
    void Frame(float Lag = 16) {
        Sounds.Frame(Game, Lag);
        Game.Events.clear();
    }
    void Key(uint16_t K) {
        if (!SettingsPanelKeyDown(Game, K).Taken) FormKeyDown(Game, K, {});
    }
    // Frames of fading until the screen has changed and faded in.
    void FadeFrames() {
        for (int frame = 0; frame < 40; ++frame) {
            FadeStep(Game, Host);
            Frame();
        }
    }
    void OnScreen(TGameScreen Screen) {
        Game.GameScreen = Screen;
        Game.FadeIn = Game.FadeOut = false;
        Frame();
    }
    TFly& PlaceFly(const TVector3& P, float Health = 100) {
        TFly& f = Game.Flies[Game.FlyCount++];
        f = TFly();
        f.Position = f.Target = P;
        f.Health = Health;
        f.WaitTicks = 5;
        return f;
    }
    // A tick of play, the clock moving on by Lag.
    void Tick(const TDXInputStates& States, float Lag = 0) {
        Clock.Now += uint32_t(Lag);
        GameLoop(Game, States, Lag);
    }
    static TDXInputStates Fire() {
        TDXInputStates s;
        s.set(isButton1);
        return s;
    }

    TRecordingAudio Audio;
    TGameSounds Sounds{Audio, IdentityIds(), ScreenMusic};
};

TEST_F(GameSounds, EachScreenHasItsMusicChangingAsTheFadeOutBegins) {
    struct TCase {
        TGameScreen Screen;
        bool FadeOut;
        int32_t MenuIndex;
        TSoundId Music;
    };
    const TCase cases[] = {
        {gsIntro, false, 0, NoSound},     {gsIntro, true, 0, snMenuMusic},
        {gsMenu, false, 0, snMenuMusic},  {gsMenu, true, 0, snPlayMusic},
        {gsMenu, true, 3, snMenuMusic},   {gsMenu, true, 4, NoSound},
        {gsPlay, false, 0, snPlayMusic},  {gsPlay, true, 0, snMenuMusic},
        {gsStats, false, 0, snMenuMusic}, {gsStats, true, 0, snMenuMusic},
    };
    for (const TCase& c : cases) {
        Game.GameScreen = c.Screen;
        Game.FadeOut = c.FadeOut;
        Game.MenuIndex = c.MenuIndex;
        Frame();
        EXPECT_EQ(Audio.Music, c.Music) << int(c.Screen) << " " << c.FadeOut << " " << c.MenuIndex;
    }
}

TEST_F(GameSounds, VolumesFollowTheSettingsSquared) {
    Game.Volume = 8;
    Game.Music = 5;
    Frame();
    EXPECT_FLOAT_EQ(Audio.Master, 0.64f);
    EXPECT_FLOAT_EQ(Audio.MusicVolume, 0.25f);
    Game.Volume = 0;
    Frame();
    EXPECT_EQ(Audio.Master, 0.0f);
    Sounds.ToggleMute();
    EXPECT_TRUE(Audio.Muted);
    Sounds.ToggleMute();
    EXPECT_FALSE(Audio.Muted);
    Sounds.Pause();
    EXPECT_TRUE(Audio.Paused);
    Sounds.Resume();
    EXPECT_FALSE(Audio.Paused);
}

// Each event's cue, heard on the screen it happens on.
TEST_F(GameSounds, EachEventHasItsCue) {
    struct TCase {
        TGameScreen Screen;
        TPlayEvent Event;
        TGameSound Sound; // GameSoundCount: none
    };
    TPlayEvent volume = PlayEvent(peSettingChanged, PanelRowOf("Volume"));
    const TCase cases[] = {
        {gsPlay, FlyEvent(peFlyBurnt, 0, {5, 26, -6}), snSizzle},
        {gsPlay, FlyEvent(peFlyDestroyed, 0, {5, 26, -6}, 0), snSplat},
        {gsPlay, BounceEvent({9, 26, -6}, 2, 0.2f), snThud},
        {gsPlay, BounceEvent({9, 26, -6}, 0.1f, 0.01f), GameSoundCount}, // too light
        {gsPlay, PlayEvent(peLastSeconds, 5), snWarningTick},
        {gsPlay, PlayEvent(peTimeUp), snTimeUp},
        {gsPlay, PlayEvent(peScoreEntered, 0), GameSoundCount}, // heard with the table
        {gsMenu, PlayEvent(peMenuMoved, 1), snMenuMove},
        {gsMenu, PlayEvent(peMenuChosen, 1), snMenuChoose},
        {gsMenu, PlayEvent(peSettingsMoved, 1), GameSoundCount},
        {gsMenu, volume, snMenuMove},
        {gsMenu, PlayEvent(peSettingChanged, PanelRowOf("Music")), GameSoundCount},
        {gsStats, PlayEvent(peLetterTyped, 0), snKeyClick},
        {gsStats, PlayEvent(peLetterErased, 0), snKeyClick},
        {gsStats, PlayEvent(peNameDone, 0), snMenuChoose},
        {gsIntro, PlayEvent(peIntroTyped, 3), snTypeTick},
    };
    for (const TCase& c : cases) {
        OnScreen(c.Screen);
        for (int frame = 0; frame < 20; ++frame)
            Frame(); // no thud or sizzle shortly before
        Audio.Played.clear();
        Game.Events.push_back(c.Event);
        Frame();
        SCOPED_TRACE(int(c.Event.Kind));
        if (c.Sound == GameSoundCount) {
            EXPECT_TRUE(Audio.Played.empty());
            continue;
        }
        ASSERT_EQ(Audio.Played.size(), 1u);
        EXPECT_EQ(Audio.Played[0].Sound, TSoundId(c.Sound));
    }
}

// The pause holds every sound; the window coming back to the front does not let a
// paused game's sound go on, nor does the pause's end while the window is away.
TEST_F(GameSounds, ThePauseHoldsTheSoundApartFromTheFocus) {
    StartPlaying();
    Frame();
    uint16_t pause = 'P';
    FormKeyDown(Game, pause, 0);
    Frame();
    EXPECT_TRUE(Audio.Paused);
    Sounds.Pause();
    Sounds.Resume(); // back to the front, still paused
    EXPECT_TRUE(Audio.Paused);
    Sounds.Pause(); // away again; the pause ends meanwhile (a replay's events)
    FormKeyDown(Game, pause, 0);
    Frame();
    EXPECT_TRUE(Audio.Paused);
    Sounds.Resume();
    EXPECT_FALSE(Audio.Paused);
    EXPECT_FALSE(Sounds.Paused());
}

TEST_F(GameSounds, MenuMovesAndChoicesBlip) {
    OnScreen(gsMenu);
    Key(VK_DOWN); // to the inverted mouse
    Frame();
    EXPECT_EQ(Audio.Count(snMenuMove), 1);
    Key(VK_RETURN);
    Frame();
    Key(VK_DOWN);
    Key(VK_LEFT); // the resolution
    Frame();
    EXPECT_EQ(Audio.Count(snMenuChoose), 2);
    EXPECT_EQ(Audio.Count(snMenuMove), 2);
    // The panel's volume is heard at once, at its new level.
    Game.Volume = 5;
    Key(VK_TAB);
    Key(VK_DOWN); // from the Sound group's row to the volume
    Frame();
    const int moves = Audio.Count(snMenuMove);
    Key(VK_RIGHT);
    Frame();
    EXPECT_EQ(Audio.Count(snMenuMove), moves + 1);
    EXPECT_EQ(Audio.Last(snMenuMove)->Voice.Gain, 0.8f);
    EXPECT_FLOAT_EQ(Audio.Master, 0.36f);
}

// The sound a change of a setting with Cue makes on the menu, and how loud.
struct TExpectedCue {
    TSoundId Sound = NoSound; // silent
    float Gain = 0;
};
TExpectedCue ExpectedCue(TSettingCue Cue) {
    switch (Cue) {
    case scNone:
        break;
    case scChoice:
        return {snMenuChoose, 0.6f};
    case scLevel:
        return {snMenuMove, 0.8f}; // heard at the new level
    }
    return {};
}

// A change of each setting on the settings panel makes its row's cue, once.
TEST_F(GameSounds, EachSettingsChangeOnThePanelMakesItsRowsCue) {
    OnScreen(gsMenu);
    Key(VK_TAB);
    ASSERT_TRUE(Game.SettingsOpen);
    for (int index = 0; index < PanelSettingCount(); ++index) {
        const TSettingRow& setting = *PanelSetting(index);
        const TExpectedCue cue = ExpectedCue(setting.Cue);
        ASSERT_TRUE(ShowSettingOnPanel(Game, setting.Key));
        Audio.Played.clear();
        const TSettingValue before = SettingValue(setting, Game);
        Key(VK_RIGHT);
        if (SettingValue(setting, Game) == before) Key(VK_LEFT); // at its upper end
        ASSERT_NE(SettingValue(setting, Game), before) << setting.Key;
        Frame();
        if (cue.Sound == NoSound) {
            EXPECT_TRUE(Audio.Played.empty()) << setting.Key;
            continue;
        }
        ASSERT_EQ(Audio.Played.size(), 1u) << setting.Key;
        EXPECT_EQ(Audio.Played[0].Sound, cue.Sound) << setting.Key;
        EXPECT_FLOAT_EQ(Audio.Played[0].Voice.Gain, cue.Gain) << setting.Key;
        Frame(); // once
        EXPECT_EQ(Audio.Played.size(), 1u) << setting.Key;
    }
}

TEST_F(GameSounds, TheIntroTicksAsItTypes) {
    Game.IntroLines = {"Ab cd", "efg"};
    Game.IntroScroll = 1;
    OnScreen(gsIntro);
    for (int frame = 0; frame < 20; ++frame) {
        ScrollIntro(Game, 50);
        Frame();
    }
    EXPECT_EQ(Audio.Count(snTypeTick), 0); // nothing typed before the scroll reaches 2
    for (int frame = 0; frame < 50; ++frame) {
        ScrollIntro(Game, 50);
        Frame();
    }
    // One tick a frame that showed a new letter: 4 letters in line 0, 3 in line 1.
    EXPECT_EQ(Audio.Count(snTypeTick), 7);
}

TEST_F(GameSounds, ANewHighScoreGetsAFanfareAsTheTableShowsThenNameEntryClicks) {
    StartPlaying();
    Frame();
    Game.Score = 99999;
    Game.EndTime = Clock.Now;
    Tick(NoInput);
    Frame();
    EXPECT_EQ(Audio.Count(snTimeUp), 1);
    EXPECT_EQ(Audio.Count(snFanfare), 0); // not before the table shows
    FadeFrames();
    ASSERT_EQ(Game.GameScreen, gsStats);
    EXPECT_EQ(Audio.Count(snFanfare), 1);
    Key('K');
    Frame();
    Key(VK_BACK);
    Frame();
    Frame(); // nothing typed
    EXPECT_EQ(Audio.Count(snKeyClick), 2);
    Key(VK_RETURN);
    Frame();
    EXPECT_EQ(Audio.Count(snMenuChoose), 1);
    // Back to the menu and to the table again: no new score, no fanfare.
    Key(VK_RETURN);
    FadeFrames();
    Game.MenuIndex = miHighScores;
    Key(VK_RETURN);
    FadeFrames();
    ASSERT_EQ(Game.GameScreen, gsStats);
    EXPECT_EQ(Audio.Count(snFanfare), 1);
}

TEST_F(GameSounds, NoFanfareWhenTheScoreStaysOut) {
    StartPlaying();
    Game.EndTime = Clock.Now;
    Tick(NoInput);
    Frame();
    FadeFrames();
    ASSERT_EQ(Game.GameScreen, gsStats);
    EXPECT_EQ(Audio.Count(snFanfare), 0);
}

TEST_F(GameSounds, TheLastTenSecondsTickOnceEach) {
    StartPlaying();
    Game.EndTime = Clock.Now + 12500;
    for (int frame = 0; frame < 12500 / 100; ++frame) {
        Tick(NoInput, 100);
        Frame(100);
    }
    EXPECT_EQ(Audio.Count(snWarningTick), 10);
    EXPECT_GT(Audio.Last(snWarningTick)->Voice.Pitch, 1.0f); // the last three are higher
}

TEST_F(GameSounds, TheBeamSizzlesAFlyAndItsDeathSplatsWhereItWas) {
    StartPlaying();
    const TVector3 where = {5, 26, -6}; // on the beam
    PlaceFly(where, 80);
    Frame();
    for (int tick = 1; tick <= 5; ++tick) {
        Tick(Fire());
        Frame(100);
    }
    EXPECT_EQ(Audio.Count(snSizzle), 5);
    EXPECT_TRUE(Audio.Last(snSizzle)->Voice.Positional);
    EXPECT_EQ(Audio.Count(snSplat), 0);
    Tick(Fire());
    ASSERT_EQ(Game.FlyCount, 0);
    Frame(100);
    ASSERT_EQ(Audio.Count(snSplat), 1);
    const TVoice& splat = Audio.Last(snSplat)->Voice;
    EXPECT_TRUE(splat.Positional);
    EXPECT_EQ(splat.Position.x, where.x);
    EXPECT_EQ(splat.Position.y, where.y);
}

// When a fly dies the last fly takes its slot: the voice that buzzed for the last fly
// goes on with it, and only the dead fly's voice fades (where the fly was).
TEST_F(GameSounds, ABuzzFollowsItsFlyIntoADeadOnesSlot) {
    StartPlaying();
    PlaceFly({5, 26, -6}, 10);  // on the beam: dies on the first tick
    PlaceFly({-3, 30, 4}, 100); // off it
    PlaceFly({-3, 31, 4}, 100); // the last: moves into slot 0
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    const std::vector<TVoice> before = Audio.Loops(snFlyBuzz);
    Tick(Fire());
    ASSERT_EQ(Game.FlyCount, 2);
    Frame();
    EXPECT_EQ(Audio.Count(snSplat), 1);
    const std::vector<TVoice> after = Audio.Loops(snFlyBuzz);
    ASSERT_EQ(after.size(), before.size());
    int fading = 0;
    for (size_t v = 0; v < after.size(); ++v) {
        if (after[v].Gain < before[v].Gain) {
            ++fading;
            EXPECT_EQ(after[v].Position.x, 5.0f) << "the dead fly's voice";
        } else if (before[v].Gain > 0) {
            EXPECT_EQ(after[v].Position.x, before[v].Position.x);
            EXPECT_EQ(after[v].Position.y, before[v].Position.y) << "follows its own fly";
        }
    }
    EXPECT_EQ(fading, 1);
}

TEST_F(GameSounds, TheLaserHumsWhileFiringAndSinksWithTheEnergy) {
    StartPlaying();
    Frame();
    ASSERT_EQ(Audio.Loops(snLaserHum).size(), 1u);
    EXPECT_EQ(Audio.Loops(snLaserHum)[0].Gain, 0.0f);
    Tick(Fire());
    Frame();
    const float fullPitch = Audio.Loops(snLaserHum)[0].Pitch;
    EXPECT_GT(Audio.Loops(snLaserHum)[0].Gain, 0.3f);
    for (int tick = 0; tick < 100; ++tick)
        Tick(Fire());
    Frame();
    EXPECT_LT(Audio.Loops(snLaserHum)[0].Pitch, fullPitch - 0.2f);
    Tick({});
    Frame();
    EXPECT_EQ(Audio.Loops(snLaserHum)[0].Gain, 0.0f);
    // Leaving play stops the play loops.
    OnScreen(gsStats);
    EXPECT_TRUE(Audio.Loops(snLaserHum).empty());
    EXPECT_TRUE(Audio.Loops(snFlyBuzz).empty());
}

TEST_F(GameSounds, TheEngineRisesWithThrustAndSpeed) {
    StartPlaying();
    for (int tick = 0; tick < 30; ++tick) {
        Tick({}, 16);
        Frame();
    }
    ASSERT_EQ(Audio.Loops(snEngine).size(), 1u);
    const TVoice idle = Audio.Loops(snEngine)[0];
    TDXInputStates up;
    up.set(isUp);
    for (int tick = 0; tick < 60; ++tick) {
        Tick(up, 16);
        Frame();
    }
    const TVoice pushing = Audio.Loops(snEngine)[0];
    EXPECT_GT(pushing.Pitch, idle.Pitch + 0.2f);
    EXPECT_GT(pushing.Gain, idle.Gain);
}

// A wall of the building across the craft's nose: the plane x = 9 world units, in
// model units (100 per world unit), as two triangles.
std::unique_ptr<TWorld3D> MakeWall() {
    auto world = std::make_unique<TWorld3D>();
    T3DObject wall;
    wall.FVertices = {TVertex(900, 2000, -1200), TVertex(900, 3200, -1200), TVertex(900, 3200, 0),
                      TVertex(900, 2000, 0)};
    wall.FVertexCount = 4;
    const uint16_t corners[2][3] = {{0, 1, 2}, {0, 2, 3}};
    for (const auto& triangle : corners) {
        TFace face;
        face.SetCount(3);
        for (int c = 0; c < 3; ++c)
            face.FVertexIndex[size_t(c)] = triangle[c];
        wall.FFaces.push_back(face);
    }
    wall.FFaceCount = 2;
    world->FObjects.push_back(wall);
    world->FObjectCount = 1;
    return world;
}

TEST_F(GameSounds, FlyingIntoTheWallHarderThudsLouderWhereItHit) {
    StartPlaying();
    Game.BaseWorld = MakeWall();
    float gains[2];
    for (int hard = 0; hard < 2; ++hard) {
        SCOPED_TRACE(hard ? "hard" : "soft");
        // A metre off the wall, flying at it.
        Game.Player.Position = {10, 26, -6};
        Game.Player.Velocity = {hard ? -5.0f : -1.0f, 0, 0};
        for (int frame = 0; frame < 30; ++frame)
            Frame(); // the last thud long past
        for (int tick = 0; tick < 200 && Audio.Count(snThud) == hard; ++tick) {
            Tick(NoInput, 16);
            Frame();
        }
        ASSERT_EQ(Audio.Count(snThud), hard + 1);
        EXPECT_GT(Game.Player.Velocity.x, 0.0f); // turned back from the wall
        const TVoice& thud = Audio.Last(snThud)->Voice;
        EXPECT_TRUE(thud.Positional);
        EXPECT_EQ(thud.Position.x, 9.0f); // on the wall, in front of the craft
        EXPECT_NEAR(thud.Position.y, Game.Player.Position.y, 0.01f);
        EXPECT_NEAR(thud.Position.z, -6.0f, 1e-4f);
        gains[hard] = thud.Gain;
    }
    EXPECT_GT(gains[1], gains[0] * 1.5f);
}

TEST_F(GameSounds, TheNearestTwelveFliesBuzzLouderWhenChasing) {
    StartPlaying();
    for (int i = 0; i < 20; ++i) {
        TFly& fly = PlaceFly({10.0f - 0.5f * i, 26, -4}, 100);
        fly.Moving = i < 3;
        fly.Target = i == 0 ? Game.Player.Position : TVector3{-50, 0, 0};
    }
    for (int frame = 0; frame < 30; ++frame)
        Frame();
    std::vector<TVoice> buzz = Audio.Loops(snFlyBuzz);
    ASSERT_EQ(buzz.size(), size_t(BuzzVoices));
    int audible = 0;
    float chase = 0, wander = 0, rest = 0;
    for (const TVoice& v : buzz) {
        ASSERT_TRUE(v.Positional);
        if (v.Gain > 0) ++audible;
        const float x = v.Position.x;
        EXPECT_GT(x, 10.0f - 0.5f * 12) << "only the twelve nearest";
        if (x == 10.0f) chase = v.Gain;
        if (x == 9.5f) wander = v.Gain;
        if (x == 8.0f) rest = v.Gain;
    }
    EXPECT_EQ(audible, BuzzVoices);
    EXPECT_GT(chase, wander);
    EXPECT_GT(wander, rest);
}

TEST_F(GameSounds, TheListenerRidesTheCamera) {
    StartPlaying();
    Frame();
    const TCameraPose eye = PlayCameraPose(Game.Player);
    EXPECT_EQ(Audio.ListenerAt.x, eye.Position.x);
    EXPECT_EQ(Audio.ListenerAt.z, eye.Position.z);
    // The craft looks along -x at the start: the eye sits behind it (+x), a little above.
    EXPECT_NEAR(eye.Position.x, Game.Player.Position.x + EyeDistance, 1e-5);
    EXPECT_NEAR(eye.Position.y, Game.Player.Position.y + EyeHeight, 1e-5);
    EXPECT_NEAR(eye.Forward.x, -1, 1e-5);
    EXPECT_NEAR(eye.Up.y, 1, 1e-5);
    // A yaw tilt turns the view's forward sideways, not up or down.
    Game.Player.YawRate = 0.2f; // 10 degrees of tilt
    const TCameraPose turned = PlayCameraPose(Game.Player);
    EXPECT_GT(std::fabs(turned.Forward.z), 0.1f);
    EXPECT_NEAR(turned.Forward.y, 0, 1e-5);
}

TEST_F(GameSounds, NeverTouchTheRandomGenerator) {
    StartPlaying();
    for (int i = 0; i < 30; ++i)
        PlaceFly({10.0f - 0.3f * i, 26, -4}, 100).Moving = true;
    const uint32_t seed = RandSeed();
    for (int frame = 0; frame < 50; ++frame)
        Frame();
    EXPECT_EQ(RandSeed(), seed);
}

} // namespace
