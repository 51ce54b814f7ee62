// DemoFileTest.cpp -- the demo file: what is written is read back field for field, and
// a file cut off anywhere, with any byte changed, or with a damaged header is an error
// that names the file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/DemoFuzz.h"
#include "game/demo/DemoFile.h"
#include "game/rules/HighScores.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"
#include "platform/core/Keys.h"
#include "support/TempDir.h"

namespace {

const char* const FileName = "demos/game.kdm";

TDemoRecord FrameRecord(uint32_t Tick, float Lag, uint32_t Seed, TDXInputStates States,
                        float LookX = 0, float LookY = 0) {
    TDemoRecord r;
    r.Kind = TDemoRecordKind::Frame;
    r.Tick = Tick;
    r.Frame.Lag = Lag;
    r.Frame.RandSeed = Seed;
    r.Frame.RandSeedAfter = Seed * 3 + 1;
    r.Frame.EndTime = Tick + 120000;
    r.Frame.States = States;
    r.Frame.PadBack = LookX != 0;
    r.Frame.PadA = r.Frame.PadDown = LookX != 0; // a pad record after the frame
    r.Frame.LookX = LookX;
    r.Frame.LookY = LookY;
    return r;
}

TDemoRecord InputRecord(uint32_t Tick, const TInputEvent& Event) {
    TDemoRecord r;
    r.Kind = TDemoRecordKind::Input;
    r.Tick = Tick;
    r.Input = Event;
    return r;
}

TDemoRecord SeedRecord(uint32_t Seed) {
    TDemoRecord r;
    r.Kind = TDemoRecordKind::Seed;
    r.Seed = Seed;
    return r;
}

TDemoRecord NameRecord(const std::string& Name) {
    TDemoRecord r;
    r.Kind = TDemoRecordKind::Name;
    r.Name = Name;
    return r;
}

// A small recording with one record of every kind.
TDemo SampleDemo() {
    TDemo d;
    d.Start.InvMouse = true;
    d.Start.Resolution = 1;
    d.Start.FullScreen = false;
    d.Start.IntroScroll = 1.0f;
    DefaultHighScores(d.Start.HighScores);
    d.Start.IntroLines = {"Kelvaro", "", "P\xe4iv\xe4\xe4"};
    TDXInputStates firing;
    firing.set(isUp);
    firing.set(isButton1 + 31);
    d.Records = {
        SeedRecord(0xC0FFEE01u),
        InputRecord(1001, KeyDownEvent(27, 0)),
        FrameRecord(1016, 16, 0xC0FFEE01u, {}),
        InputRecord(1020, PointerMoveEvent(TPointerSource::View, 17, -3, 422, 348)),
        InputRecord(1021, ButtonEvent(true, TMouseButton::mbRight)),
        FrameRecord(1033, 17, 0x12345678u, firing, -2.5f, 0.25f),
        SeedRecord(0xDEADBEEFu),
        InputRecord(1040, WheelEvent(-120)),
        InputRecord(1041, SuspendEvent()),
        InputRecord(1041, ButtonEvent(false, TMouseButton::mbMiddle)),
        InputRecord(1042, KeyDownEvent(49, ssShift)),
        FrameRecord(0xFFFFFFF0u, 0, 0x9ABCDEF0u, firing),
        NameRecord("Jogador"),
        InputRecord(5, PointerMoveEvent(TPointerSource::Form, 1004, 10, 1024, 768)),
        // The real pointer, not captured: it did not wrap, and a replay must not either.
        InputRecord(6, PointerMoveEvent(TPointerSource::View, 5, 10, 422, 348, false)),
    };
    d.FinalScore = 4321;
    DefaultHighScores(d.FinalHighScores);
    SetName(d.FinalHighScores[0], "Testi!");
    d.FinalHighScores[0].Score = 4321;
    return d;
}

std::vector<uint8_t> SampleBytes() {
    return DemoToBytes(SampleDemo());
}

// The message of the EFileError that reading Bytes raises; "" when it reads.
std::string ReadError(const std::vector<uint8_t>& Bytes) {
    try {
        DemoFromBytes(Bytes, FileName);
    } catch (const EFileError& e) {
        return e.what();
    }
    return "";
}

void PutU32(std::vector<uint8_t>& Bytes, size_t At, uint32_t V) {
    for (int i = 0; i < 4; ++i)
        Bytes[At + size_t(i)] = uint8_t(V >> (8 * i));
}

void PutF32(std::vector<uint8_t>& Bytes, size_t At, float V) {
    uint32_t bits = 0;
    std::memcpy(&bits, &V, 4);
    PutU32(Bytes, At, bits);
}

// Where the header's fields lie: magic 8, version 4, flags 1, resolution 4, intro
// scroll 4, table 240, line count 4.
constexpr size_t VersionAt = 8;
constexpr size_t FlagsAt = 12;
constexpr size_t ResolutionAt = 13;
constexpr size_t LineCountAt = 261;
// After the three sample lines (4 + 7, 4 + 0, 4 + 6): the bindings (the count of actions,
// then 7 bytes each), the settings' count, none in the sample, then the other table; then
// the first record.
constexpr size_t BindingsAt = LineCountAt + 4 + 11 + 4 + 10;
constexpr size_t BindingsSize = 1 + size_t(GameActionCount) * 7;
constexpr size_t SettingsAt = BindingsAt + BindingsSize;
constexpr size_t FirstRecordAt = SettingsAt + 1 + 240;
// After the seed (5 bytes) and the key event (11): the first frame. In a frame record:
// type 1, tick 4, Lag 4, random states 4 + 4, EndTime 4, then the held states, the
// look 4 + 4 and the pad buttons.
constexpr size_t FirstFrameAt = FirstRecordAt + 5 + 11;
constexpr size_t LagInFrame = 5;
constexpr size_t StatesInFrame = 21;
constexpr size_t PadInFrame = 37;

// Version 2 keeps the settings the rules read in play and the other table; a bad one is
// refused naming it. Version 1 reads with both at their defaults and writes back as it was.
TEST(DemoFile, SettingsInForceComeBackAndBadOnesAreRefused) {
    TDemo demo = SampleDemo();
    demo.Start.Settings = {{"MouseSensitivity", "283"}, {"GameSpeed", "50"}, {"FireToggle", "1"}};
    SetName(demo.Start.OtherHighScores[0], "Avustettu");
    const TDemo read = DemoFromBytes(DemoToBytes(demo), FileName);
    EXPECT_EQ(read.Start.Settings, demo.Start.Settings);
    EXPECT_EQ(NameOf(read.Start.OtherHighScores[0]), "Avustettu");
    EXPECT_EQ(DemoToBytes(read), DemoToBytes(demo));

    const std::pair<std::string, std::string> bad[] = {
        {"Volume", "3"},            // not one the demo keeps
        {"Nonsense", "1"},          // no setting at all
        {"MouseSensitivity", "99"}, // not a step of the scale
        {"FireToggle", "2"},
    };
    for (const auto& setting : bad) {
        demo.Start.Settings = {setting};
        const std::string error = ReadError(DemoToBytes(demo));
        EXPECT_EQ(error.rfind(std::string(FileName) + ": bad header: ", 0), 0u) << error;
        EXPECT_NE(error.find(setting.first), std::string::npos) << error;
    }

    TDemo old = SampleDemo();
    old.Start.Version = 1;
    const std::vector<uint8_t> oldBytes = DemoToBytes(old);
    EXPECT_EQ(oldBytes.size() + BindingsSize + 1 + 240, DemoToBytes(SampleDemo()).size());
    const TDemo oldRead = DemoFromBytes(oldBytes, FileName);
    EXPECT_EQ(oldRead.Start.Version, 1u);
    EXPECT_TRUE(oldRead.Start.Settings.empty());
    EXPECT_EQ(DemoToBytes(oldRead), oldBytes);
}

} // namespace

TEST(DemoFile, ReadsBackWhatWasWritten) {
    const TDemo written = SampleDemo();
    const std::vector<uint8_t> bytes = DemoToBytes(written);
    const TDemo read = DemoFromBytes(bytes, FileName);

    EXPECT_EQ(DemoToBytes(read), bytes);
    EXPECT_TRUE(read.Start.InvMouse);
    EXPECT_FALSE(read.Start.FullScreen);
    EXPECT_EQ(read.Start.Resolution, 1);
    EXPECT_EQ(read.Start.IntroLines, written.Start.IntroLines);
    EXPECT_EQ(HighScoresToBytes(read.Start.HighScores),
              HighScoresToBytes(written.Start.HighScores));
    ASSERT_EQ(read.Records.size(), written.Records.size());
    for (size_t i = 0; i < read.Records.size(); ++i) {
        const TDemoRecord& a = read.Records[i];
        const TDemoRecord& b = written.Records[i];
        EXPECT_EQ(a.Kind, b.Kind) << "record " << i;
        EXPECT_EQ(a.Tick, b.Tick) << "record " << i;
        EXPECT_EQ(a.Seed, b.Seed) << "record " << i;
        EXPECT_EQ(a.Name, b.Name) << "record " << i;
        EXPECT_EQ(a.Input, b.Input) << "record " << i;
        EXPECT_EQ(a.Frame.Lag, b.Frame.Lag) << "record " << i;
        EXPECT_EQ(a.Frame.RandSeed, b.Frame.RandSeed) << "record " << i;
        EXPECT_EQ(a.Frame.RandSeedAfter, b.Frame.RandSeedAfter) << "record " << i;
        EXPECT_EQ(a.Frame.EndTime, b.Frame.EndTime) << "record " << i;
        EXPECT_EQ(a.Frame.PadStart, b.Frame.PadStart) << "record " << i;
        EXPECT_EQ(a.Frame.PadBack, b.Frame.PadBack) << "record " << i;
        EXPECT_EQ(a.Frame.PadA, b.Frame.PadA) << "record " << i;
        EXPECT_EQ(a.Frame.PadDown, b.Frame.PadDown) << "record " << i;
        EXPECT_EQ(a.Frame.PadB, b.Frame.PadB) << "record " << i;
        EXPECT_EQ(a.Frame.States, b.Frame.States) << "record " << i;
        EXPECT_EQ(a.Frame.LookX, b.Frame.LookX) << "record " << i;
        EXPECT_EQ(a.Frame.LookY, b.Frame.LookY) << "record " << i;
    }
    EXPECT_EQ(read.FrameCount(), 3u);
    EXPECT_EQ(read.FinalScore, 4321u);
    EXPECT_EQ(NameOf(read.FinalHighScores[0]), "Testi!");
}

// A pad record belongs right after a frame that held none of its buttons yet.
TEST(DemoFile, APadRecordAwayFromItsFrameIsAnError) {
    TDemo demo;
    demo.Records = {FrameRecord(1000, 16, 7, {}, 1.0f)};
    const std::vector<uint8_t> bytes = DemoToBytes(demo);
    // No intro lines, the bindings, no settings, the other table.
    const size_t header = 265 + BindingsSize + 1 + 240;
    ASSERT_EQ(bytes[header], 'F');
    std::vector<uint8_t> early = bytes;
    early.insert(early.begin() + header, {'G', 1});
    EXPECT_NE(ReadError(early).find("bad pad record at byte 584"), std::string::npos)
        << ReadError(early);
    // A second one after the frame's own.
    const size_t padRecord = bytes.size() - 253 - 2; // before the end record
    ASSERT_EQ(bytes[padRecord], 'G');
    std::vector<uint8_t> twice = bytes;
    twice.insert(twice.begin() + long(padRecord), {'G', 4});
    EXPECT_NE(ReadError(twice).find("bad pad record"), std::string::npos) << ReadError(twice);
}

TEST(DemoFile, EveryCutIsAnErrorNamingTheFile) {
    const std::vector<uint8_t> bytes = SampleBytes();
    for (size_t size = 0; size < bytes.size(); ++size) {
        const std::string error =
            ReadError(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(size)));
        ASSERT_EQ(error.rfind(std::string(FileName) + ": ", 0), 0u) << "cut at " << size;
        const bool clear = error.find("truncated") != std::string::npos ||
                           error.find("not a Kelvaro demo") != std::string::npos;
        EXPECT_TRUE(clear) << "cut at " << size << ": " << error;
    }
}

TEST(DemoFile, CutsSayWhere) {
    const std::vector<uint8_t> bytes = SampleBytes();
    auto cut = [&](size_t Size) {
        return ReadError(std::vector<uint8_t>(bytes.begin(), bytes.begin() + std::ptrdiff_t(Size)));
    };
    EXPECT_EQ(cut(4), std::string(FileName) + ": not a Kelvaro demo");
    EXPECT_EQ(cut(FlagsAt), std::string(FileName) + ": truncated in the header");
    // Inside the first frame's record.
    EXPECT_EQ(cut(FirstFrameAt + 3), std::string(FileName) + ": truncated at frame 1 (byte " +
                                         std::to_string(FirstFrameAt + 3) + ")");
    // The whole recording but its end record.
    const size_t endRecord = bytes.size() - (1 + 4 + 4 + 240 + 4);
    EXPECT_EQ(cut(endRecord),
              std::string(FileName) + ": truncated after frame 3 (the end record is missing)");
}

TEST(DemoFile, EveryChangedByteIsAnError) {
    const std::vector<uint8_t> bytes = SampleBytes();
    for (const uint8_t mask : {uint8_t(0x01), uint8_t(0x80), uint8_t(0xFF)}) {
        for (size_t i = 0; i < bytes.size(); ++i) {
            std::vector<uint8_t> damaged = bytes;
            damaged[i] ^= mask;
            const std::string error = ReadError(damaged);
            EXPECT_EQ(error.rfind(std::string(FileName) + ": ", 0), 0u)
                << "byte " << i << " ^ " << int(mask) << ": " << error;
        }
    }
}

struct THeaderFault {
    const char* Name;
    void (*Damage)(std::vector<uint8_t>&);
    const char* Message; // after "file: "
};

const THeaderFault HeaderFaults[] = {
    {"OtherFile", [](std::vector<uint8_t>& B) { B[0] = 'X'; }, "not a Kelvaro demo"},
    {"NewerVersion", [](std::vector<uint8_t>& B) { PutU32(B, VersionAt, 4); },
     "demo version 4; this program plays versions 1 to 3"},
    {"NoVersion", [](std::vector<uint8_t>& B) { PutU32(B, VersionAt, 0); },
     "demo version 0; this program plays versions 1 to 3"},
    {"UnknownFlag", [](std::vector<uint8_t>& B) { B[FlagsAt] |= 0x80; },
     "bad header: unknown flags"},
    {"Resolution", [](std::vector<uint8_t>& B) { PutU32(B, ResolutionAt, 9); },
     "bad header: resolution 9"},
    // A count no file of this size can hold must not make the reader reserve for it.
    {"HugeLineCount", [](std::vector<uint8_t>& B) { PutU32(B, LineCountAt, 0xFFFFFFFFu); },
     "truncated in the header"},
    {"HugeLineLength", [](std::vector<uint8_t>& B) { PutU32(B, LineCountAt + 4, 0x7FFFFFFFu); },
     "truncated in the header"},
    {"UnknownRecord", [](std::vector<uint8_t>& B) { B[FirstRecordAt] = 'X'; },
     "bad record type 0x58 at byte 609 (frame 1)"},
    {"StateBeyondTheLast",
     [](std::vector<uint8_t>& B) { B[FirstFrameAt + StatesInFrame + 4] |= 0x10; },
     "bad frame record at byte 625 (frame 1)"},
    {"UnknownPadButton", [](std::vector<uint8_t>& B) { B[FirstFrameAt + PadInFrame] |= 0x04; },
     "bad frame record at byte 625 (frame 1)"},
    {"TrailingBytes", [](std::vector<uint8_t>& B) { B.push_back(0); },
     "1 byte after the end record"},
    // Frame times the timer never gives: a paced replay would wait on them.
    {"LagBeyondTheTimer",
     [](std::vector<uint8_t>& B) { PutF32(B, FirstFrameAt + LagInFrame, 3.4e38f); },
     "bad frame time (Lag 3.4e+38 ms, where the timer gives whole milliseconds from 0 to "
     "4294967295) at byte 625 (frame 1)"},
    {"NegativeLag", [](std::vector<uint8_t>& B) { PutF32(B, FirstFrameAt + LagInFrame, -16); },
     "bad frame time (Lag -16 ms, where the timer gives whole milliseconds from 0 to "
     "4294967295) at byte 625 (frame 1)"},
    {"FractionalLag", [](std::vector<uint8_t>& B) { PutF32(B, FirstFrameAt + LagInFrame, 16.5f); },
     "bad frame time (Lag 16.5 ms, where the timer gives whole milliseconds from 0 to "
     "4294967295) at byte 625 (frame 1)"},
    {"LagNotANumber", [](std::vector<uint8_t>& B) { PutF32(B, FirstFrameAt + LagInFrame, NAN); },
     "bad frame time (Lag nan ms, where the timer gives whole milliseconds from 0 to "
     "4294967295) at byte 625 (frame 1)"},
};

class DemoFileHeaderFault : public ::testing::TestWithParam<THeaderFault> {};

TEST_P(DemoFileHeaderFault, IsNamed) {
    std::vector<uint8_t> bytes = SampleBytes();
    GetParam().Damage(bytes);
    EXPECT_EQ(ReadError(bytes), std::string(FileName) + ": " + GetParam().Message);
}

INSTANTIATE_TEST_SUITE_P(Faults, DemoFileHeaderFault, ::testing::ValuesIn(HeaderFaults),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DemoFile, TheLongestFrameTheTimerGivesReads) {
    TDemo demo = SampleDemo();
    demo.Records[2].Frame.Lag = float(UINT32_MAX); // the counter's whole range
    const TDemo read = DemoFromBytes(DemoToBytes(demo), FileName);
    EXPECT_EQ(read.Records[2].Frame.Lag, 4294967296.0f);
}

// A file is read whole only when its size fits a recording of its frame count: what is
// not a demo is refused after its header, what is far too large before it is read.
struct TOversizeCase {
    const char* Name;
    void (*Make)(const std::string& Path);
    const char* Message; // after "file: "
};

const TOversizeCase OversizeCases[] = {
    {"OtherKindOfFile",
     [](const std::string& Path) {
         ASSERT_EQ(truncate(Path.c_str(), off_t(2) << 30), 0); // 2 GiB of nothing
     },
     "not a Kelvaro demo"},
    {"FarTooLargeAfterAGoodHeader",
     [](const std::string& Path) {
         std::vector<uint8_t> bytes = SampleBytes();
         bytes.resize(FirstRecordAt);
         SaveFileAtomic(Path, bytes);
         ASSERT_EQ(truncate(Path.c_str(), off_t(300) << 20), 0);
     },
     "314572800 bytes, more than a demo can hold (268435456)"},
    {"LargerThanItsFramesCanBe",
     [](const std::string& Path) {
         std::vector<uint8_t> bytes = SampleBytes();
         const size_t endRecord = bytes.size() - (1 + 4 + 4 + 240 + 4);
         bytes.insert(bytes.begin() + std::ptrdiff_t(endRecord), size_t(4) << 20, uint8_t(0));
         SaveFileAtomic(Path, bytes);
     },
     // 1 MiB for the start, 64 KiB a frame for 3 frames, the end record.
     "4195417 bytes, more than the frames its end record counts can hold (1245437)"},
};

class DemoFileOversize : public ::testing::TestWithParam<TOversizeCase> {};

TEST_P(DemoFileOversize, IsRefusedBeforeItIsRead) {
    TTempDir dir;
    const std::string path = dir.WriteFile("game.kdm", "");
    GetParam().Make(path);
    try {
        LoadDemo(path);
        FAIL() << "read";
    } catch (const EFileError& e) {
        EXPECT_EQ(e.what(), path + ": " + GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, DemoFileOversize, ::testing::ValuesIn(OversizeCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST(DemoFile, ARecordingLoadsFromItsFile) {
    TTempDir dir;
    const std::string path = dir.File("game.kdm");
    SaveDemo(path, SampleDemo());
    EXPECT_EQ(DemoToBytes(LoadDemo(path)), SampleBytes());
}

TEST(DemoFile, TheFuzzSeedsReadAndWriteBackTheSameBytes) {
    // A short game recorded by the program, and the same with a new high score's name
    // noted: the fuzz target starts from them.
    const std::string folder = std::string(KELVARO_TEST_DATA) + "/../../fuzz/corpus/fuzz_demo/";
    for (const char* file : {"short_game.kdm", "named_entry.kdm"}) {
        SCOPED_TRACE(file);
        const std::vector<uint8_t> bytes = ReadFileBytes(folder + file);
        const TDemo demo = DemoFromBytes(bytes, folder + file);
        EXPECT_GT(demo.FrameCount(), 0u);
        EXPECT_EQ(DemoToBytes(demo), bytes);
    }
}

TEST(DemoFile, EveryFuzzSeedReadsBackOrFailsCleanly) {
    // The seeds include a frame whose Lag is the float maximum: refused, as a frame time
    // the timer never gives.
    const std::string folder = std::string(KELVARO_TEST_DATA) + "/../../fuzz/corpus/fuzz_demo/";
    int files = 0;
    for (const TDirEntry& entry : ListDirectory(folder, "*.kdm")) {
        SCOPED_TRACE(entry.Name);
        const std::vector<uint8_t> bytes = ReadFileBytes(folder + entry.Name);
        FuzzDemoInput(bytes.data(), bytes.size());
        ++files;
    }
    EXPECT_GE(files, 2);
}

// Version 2 keeps the bindings the game was played with; a version 1 demo has none and
// is played with the keys of its time (no pause, no controls screen).
TEST(DemoFile, TheBindingsReadBackAndADamagedBlockIsNamed) {
    TDemo demo = SampleDemo();
    TBindings bindings = DefaultBindings();
    ASSERT_TRUE(BindKey(bindings, gaFire, 0, 'K'));
    ASSERT_TRUE(BindPadButton(bindings, gaThrust, padRightShoulder));
    demo.Start.Bindings = bindings;
    std::vector<uint8_t> bytes = DemoToBytes(demo);
    EXPECT_EQ(bytes[VersionAt], 2);
    const TDemo read = DemoFromBytes(bytes, FileName);
    ASSERT_TRUE(read.Start.Bindings.has_value());
    EXPECT_TRUE(*read.Start.Bindings == bindings);
    EXPECT_EQ(DemoToBytes(read), bytes);

    const size_t block = BindingsAt; // the block stands where version 1's records begin
    const struct {
        size_t At;
        uint8_t Value;
    } damages[] = {
        {block, 12},                          // another number of actions
        {block + 2, 1},                       // a key code above 255
        {block + 7, uint8_t(PadButtonCount)}, // a pad button no pad has
    };
    for (const auto& d : damages) {
        std::vector<uint8_t> damaged = bytes;
        damaged[d.At] = d.Value;
        EXPECT_EQ(ReadError(damaged), std::string(FileName) + ": bad header: bindings") << d.At;
    }

    TDemo versionOne = SampleDemo();
    versionOne.Start.Version = 1;
    const TDemo old = DemoFromBytes(DemoToBytes(versionOne), FileName);
    EXPECT_FALSE(old.Start.Bindings.has_value());
    const TBindings before = VersionOneBindings();
    EXPECT_EQ(ActionOfKey(before, 'P'), gaPause); // the pause came before the bindings
    EXPECT_EQ(ActionOfKey(before, VK_F1), gaNone);
    EXPECT_EQ(ActionOfPadButton(before, padBack), gaNone);
    EXPECT_EQ(ActionOfKey(before, VK_SPACE), gaFire);
}
