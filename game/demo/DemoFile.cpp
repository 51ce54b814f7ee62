// DemoFile.cpp -- writing and reading demo files: little-endian fields, one type byte
// before each record, a CRC-32 over everything before it at the end.
#include "game/demo/DemoFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <sstream>

#include "game/rules/HighScores.h"
#include "game/rules/SettingsTable.h"
#include "platform/core/Errors.h"
#include "platform/core/Files.h"

namespace {

const char DemoMagic[8] = {'K', 'E', 'L', 'V', 'D', 'E', 'M', 'O'};

// Record type bytes.
enum : uint8_t {
    rtFrame = 'F',
    rtKeyDown = 'K',
    rtPointerMove = 'P',
    rtButton = 'B',
    rtWheel = 'W',
    rtSuspend = 'L', // the play suspended: the window lost the focus, or the pad went away
    rtPadMenu = 'G', // the frame before it: the pad's menu buttons and directions held
    rtSeed = 'S',
    rtName = 'N',
    rtEnd = 'E',
};

// Frame record: the game pad's menu buttons.
enum : uint8_t {
    pbStart = 1 << 0,
    pbBack = 1 << 1,
    pbKnown = pbStart | pbBack,
};

// Pad record: its byte's bits. Written only after a frame with any of them held, so
// recordings without such frames read as before.
enum : uint8_t {
    pmA = 1 << 0,
    pmB = 1 << 1,
    pmY = 1 << 2,
    pmUp = 1 << 3,
    pmDown = 1 << 4,
    pmLeft = 1 << 5,
    pmRight = 1 << 6,
    pmKnown = pmA | pmB | pmY | pmUp | pmDown | pmLeft | pmRight,
};

uint8_t PadMenuBits(const TDemoFrame& F) {
    return uint8_t((F.PadA ? pmA : 0) | (F.PadB ? pmB : 0) | (F.PadY ? pmY : 0) |
                   (F.PadUp ? pmUp : 0) | (F.PadDown ? pmDown : 0) | (F.PadLeft ? pmLeft : 0) |
                   (F.PadRight ? pmRight : 0));
}

void SetPadMenuBits(TDemoFrame& F, uint8_t Bits) {
    F.PadA = Bits & pmA;
    F.PadB = Bits & pmB;
    F.PadY = Bits & pmY;
    F.PadUp = Bits & pmUp;
    F.PadDown = Bits & pmDown;
    F.PadLeft = Bits & pmLeft;
    F.PadRight = Bits & pmRight;
}

// Pointer record: the handler byte's bit above the handler number says the pointer was
// not captured (and so did not wrap). Recordings without such moves read as before.
constexpr uint8_t UncapturedPointer = 1 << 1;

// Header flags.
enum : uint8_t {
    hfInvMouse = 1 << 0,
    hfFullScreen = 1 << 1,
    hfKnown = hfInvMouse | hfFullScreen,
};

// Pointer positions and view sizes beyond this are not from a screen; refusing them
// keeps the mouse rule's arithmetic far from overflow.
constexpr int32_t MaxPointerCoordinate = 1 << 20;

// The frame timer hands out the whole milliseconds between two readings of a 32-bit
// tick counter (stopped while the game is in the background): a Lag that is no such
// number (negative, not a number, a fraction, beyond the counter's range) was never
// recorded. A long one can be (the process stopped and continued, a debugger), and a
// paced replay waits at most MaxReplayWait for it.
constexpr float MaxTimerLag = float(UINT32_MAX);

bool RecordableLag(float Lag) {
    return Lag >= 0 && Lag <= MaxTimerLag && std::floor(Lag) == Lag; // false for NaN
}

// Reading a demo file: the header is read first, so that another kind of file is
// refused after a dozen bytes; the whole file only when its size fits. A recording holds
// its start state (the intro lines: a few kilobytes) and per frame a record of 38 bytes
// with the input that came since the frame before: a few pointer moves. The bounds
// leave room for hours of play with a fast mouse, and for no more.
constexpr size_t DemoHeadBytes = sizeof DemoMagic + 4; // magic and version
constexpr uint64_t MaxDemoFileBytes = uint64_t(256) << 20;
constexpr uint64_t StartStateAllowance = uint64_t(1) << 20;
constexpr uint64_t MaxBytesPerFrame = uint64_t(64) << 10;
// The end record: its type byte, the frame count, the score, the table, the checksum.
constexpr size_t EndRecordBytes = 1 + 4 + 4 + HighScoreFileSize + 4;

uint32_t Crc32(const uint8_t* Data, size_t Size) {
    // The common reflected CRC-32 (polynomial 0xEDB88320), as zip and PNG use it.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t n = 0; n < 256; ++n) {
            uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < Size; ++i)
        crc = table[(crc ^ Data[i]) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

class TByteWriter {
public:
    std::vector<uint8_t> Bytes;
    void U8(uint8_t V) { Bytes.push_back(V); }
    void U16(uint16_t V) { Unsigned(V, 2); }
    void U32(uint32_t V) { Unsigned(V, 4); }
    void U64(uint64_t V) { Unsigned(V, 8); }
    void I32(int32_t V) { U32(uint32_t(V)); }
    void F32(float V) {
        uint32_t bits = 0;
        std::memcpy(&bits, &V, 4);
        U32(bits);
    }
    void Raw(const void* Data, size_t Size) {
        const auto* p = static_cast<const uint8_t*>(Data);
        Bytes.insert(Bytes.end(), p, p + Size);
    }

private:
    void Unsigned(uint64_t V, int Size) {
        for (int i = 0; i < Size; ++i)
            Bytes.push_back(uint8_t(V >> (8 * i)));
    }
};

// Reads fields off the file image; every read checks the bytes left. Errors name the
// file and where the reading was: in the header, or at which frame.
class TByteReader {
public:
    TByteReader(const std::vector<uint8_t>& Bytes, const std::string& FileName)
        : FBytes(Bytes), FFileName(FileName) {}

    size_t Position() const { return FPosition; }
    size_t Left() const { return FBytes.size() - FPosition; }
    bool AtEnd() const { return FPosition == FBytes.size(); }
    // Frames read so far; 0 while in the header.
    uint32_t Frames = 0;
    bool InHeader = true;

    [[noreturn]] void Fail(const std::string& What) const {
        throw EFileError(FFileName + ": " + What);
    }
    [[noreturn]] void Bad(const std::string& What, size_t At) const {
        if (InHeader) Fail("bad header: " + What);
        Fail("bad " + What + " at byte " + std::to_string(At) + " (frame " +
             std::to_string(Frames + 1) + ")");
    }

    void Need(size_t Size) const {
        if (Size <= Left()) return;
        if (InHeader) Fail("truncated in the header");
        Fail("truncated at frame " + std::to_string(Frames + 1) + " (byte " +
             std::to_string(FBytes.size()) + ")");
    }
    uint8_t U8() {
        Need(1);
        return FBytes[FPosition++];
    }
    uint16_t U16() { return uint16_t(Unsigned(2)); }
    uint32_t U32() { return uint32_t(Unsigned(4)); }
    uint64_t U64() { return Unsigned(8); }
    int32_t I32() { return int32_t(U32()); }
    float F32() {
        const uint32_t bits = U32();
        float v = 0;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    void Raw(void* Data, size_t Size) {
        Need(Size);
        std::memcpy(Data, FBytes.data() + FPosition, Size);
        FPosition += Size;
    }
    std::vector<uint8_t> Slice(size_t Size) {
        Need(Size);
        std::vector<uint8_t> out(FBytes.begin() + std::ptrdiff_t(FPosition),
                                 FBytes.begin() + std::ptrdiff_t(FPosition + Size));
        FPosition += Size;
        return out;
    }

private:
    uint64_t Unsigned(int Size) {
        Need(size_t(Size));
        uint64_t v = 0;
        for (int i = 0; i < Size; ++i)
            v |= uint64_t(FBytes[FPosition++]) << (8 * i);
        return v;
    }

    const std::vector<uint8_t>& FBytes;
    const std::string& FFileName;
    size_t FPosition = 0;
};

void WriteTable(TByteWriter& W, const THighScore (&Table)[HighScoreCount]) {
    const std::vector<uint8_t> image = HighScoresToBytes(Table);
    W.Raw(image.data(), image.size());
}

void ReadTable(TByteReader& R, THighScore (&Table)[HighScoreCount]) {
    HighScoresFromBytes(R.Slice(size_t(HighScoreFileSize)), Table);
}

// The bindings block of version 2: the number of actions, then each action's key slots
// (u16 each, 0 empty) and its pad button (u8, NoPadByte for none).
constexpr uint8_t NoPadByte = 0xFF;
constexpr uint16_t LargestKeyCode = 0xFF;

void WriteBindingsBlock(TByteWriter& W, const TBindings& B) {
    W.U8(uint8_t(GameActionCount));
    for (const TActionBinding& a : B.Actions) {
        for (const uint16_t key : a.Keys)
            W.U16(key);
        W.U8(a.PadButton == NoPadButton ? NoPadByte : uint8_t(a.PadButton));
    }
}

TBindings ReadBindingsBlock(TByteReader& R) {
    TBindings b;
    if (R.U8() != GameActionCount) R.Bad("bindings", 0);
    for (TActionBinding& a : b.Actions) {
        for (uint16_t& key : a.Keys) {
            key = R.U16();
            if (key > LargestKeyCode) R.Bad("bindings", 0);
        }
        const uint8_t pad = R.U8();
        if (pad != NoPadByte && pad >= PadButtonCount) R.Bad("bindings", 0);
        a.PadButton = pad == NoPadByte ? NoPadButton : int8_t(pad);
    }
    return b;
}

bool IsDemoSetting(const std::string& Key) {
    for (const char* known : DemoSettingKeys)
        if (Key == known) return true;
    return false;
}

// A short text: its length byte, then its bytes.
void WriteShortText(TByteWriter& W, const std::string& Text) {
    W.U8(uint8_t(Text.size()));
    W.Raw(Text.data(), Text.size());
}
std::string ReadShortText(TByteReader& R) {
    const uint8_t length = R.U8();
    const std::vector<uint8_t> text = R.Slice(length);
    return std::string(text.begin(), text.end());
}

void WriteVector(TByteWriter& W, const TVector3& V) {
    W.F32(V.x);
    W.F32(V.y);
    W.F32(V.z);
}

TVector3 ReadVector(TByteReader& R) {
    TVector3 v;
    v.x = R.F32();
    v.y = R.F32();
    v.z = R.F32();
    return v;
}

bool ReadBool(TByteReader& R) {
    const uint8_t b = R.U8();
    if (b > 1) R.Bad("game start", 0);
    return b == 1;
}

void WritePlayState(TByteWriter& W, const TDemoPlayState& P) {
    W.U8(uint8_t(P.GameScreen));
    W.U8(P.FadeIn ? 1 : 0);
    W.U8(P.FadeOut ? 1 : 0);
    W.F32(P.FadeAlpha);
    W.I32(P.MenuIndex);
    const TPlayer& p = P.Player;
    WriteVector(W, p.Position);
    WriteVector(W, p.Velocity);
    WriteVector(W, p.PrevPosition);
    W.F32(p.YawRate);
    W.F32(p.PitchRate);
    W.F32(p.RollRate);
    W.F32(p.Energy);
    for (int i = 0; i < 16; ++i)
        W.F32(p.Orientation[i]);
    W.U8(p.Firing ? 1 : 0);
    W.U8(P.MouseFire ? 1 : 0);
    W.I32(P.FlyCount);
    for (const TFly& f : P.Flies) {
        WriteVector(W, f.Position);
        WriteVector(W, f.Velocity);
        WriteVector(W, f.PrevPosition);
        W.F32(f.Health);
        WriteVector(W, f.Target);
        W.F32(f.Heading);
        W.U32(f.WaitTicks);
        W.U8(f.Frame);
        W.U8(f.Moving ? 1 : 0);
    }
    W.I32(P.SmokeCount);
    for (const TSmoke& s : P.Smokes) {
        WriteVector(W, s.Position);
        W.F32(s.RiseSpeed);
        W.F32(s.Alpha);
    }
    WriteVector(W, P.NearestPoint);
    W.U32(P.Score);
    W.U32(P.EndTime);
    W.I32(P.SecondsLeft);
    W.I32(P.LastMouseX);
    W.I32(P.LastMouseY);
}

TDemoPlayState ReadPlayState(TByteReader& R) {
    TDemoPlayState P;
    const uint8_t screen = R.U8();
    // A game's replay starts on the menu as its fade-out ends in a new game.
    if (screen != gsMenu) R.Bad("game start", 0);
    P.GameScreen = TGameScreen(screen);
    P.FadeIn = ReadBool(R);
    P.FadeOut = ReadBool(R);
    P.FadeAlpha = R.F32();
    P.MenuIndex = R.I32();
    if (!P.FadeOut || !(P.FadeAlpha >= 0 && P.FadeAlpha <= 1) || P.MenuIndex != 0)
        R.Bad("game start", 0);
    TPlayer& p = P.Player;
    p.Position = ReadVector(R);
    p.Velocity = ReadVector(R);
    p.PrevPosition = ReadVector(R);
    p.YawRate = R.F32();
    p.PitchRate = R.F32();
    p.RollRate = R.F32();
    p.Energy = R.F32();
    for (int i = 0; i < 16; ++i)
        p.Orientation[i] = R.F32();
    p.Firing = ReadBool(R);
    P.MouseFire = ReadBool(R);
    P.FlyCount = R.I32();
    if (P.FlyCount < 0 || P.FlyCount > MaxFlies) R.Bad("game start", 0);
    for (TFly& f : P.Flies) {
        f.Position = ReadVector(R);
        f.Velocity = ReadVector(R);
        f.PrevPosition = ReadVector(R);
        f.Health = R.F32();
        f.Target = ReadVector(R);
        f.Heading = R.F32();
        f.WaitTicks = R.U32();
        f.Frame = R.U8();
        f.Moving = ReadBool(R);
    }
    P.SmokeCount = R.I32();
    if (P.SmokeCount < 0 || P.SmokeCount > SmokeSlots) R.Bad("game start", 0);
    for (TSmoke& s : P.Smokes) {
        s.Position = ReadVector(R);
        s.RiseSpeed = R.F32();
        s.Alpha = R.F32();
    }
    P.NearestPoint = ReadVector(R);
    P.Score = R.U32();
    P.EndTime = R.U32();
    P.SecondsLeft = R.I32();
    P.LastMouseX = R.I32();
    P.LastMouseY = R.I32();
    return P;
}

void WriteStart(TByteWriter& W, const TDemoStart& S) {
    W.Raw(DemoMagic, sizeof DemoMagic);
    W.U32(S.AtGame ? GameReplayVersion : S.Version);
    W.U8(uint8_t((S.InvMouse ? hfInvMouse : 0) | (S.FullScreen ? hfFullScreen : 0)));
    W.I32(S.Resolution);
    W.F32(S.IntroScroll);
    WriteTable(W, S.HighScores);
    W.U32(uint32_t(S.IntroLines.size()));
    for (const std::string& line : S.IntroLines) {
        W.U32(uint32_t(line.size()));
        W.Raw(line.data(), line.size());
    }
    if (S.Version < 2 && !S.AtGame) return;
    WriteBindingsBlock(W, S.Bindings ? *S.Bindings : DefaultBindings());
    W.U8(uint8_t(S.Settings.size()));
    for (const auto& setting : S.Settings) {
        WriteShortText(W, setting.first);
        WriteShortText(W, setting.second);
    }
    WriteTable(W, S.OtherHighScores);
    if (!S.AtGame) return;
    const std::string version = S.ProgramVersion.substr(0, MaxProgramVersionLength);
    W.U8(uint8_t(version.size()));
    W.Raw(version.data(), version.size());
    WritePlayState(W, S.Play);
}

uint32_t ReadMagicAndVersion(TByteReader& R) {
    char magic[sizeof DemoMagic] = {};
    if (R.Left() < sizeof magic) R.Fail("not a Kelvaro demo");
    R.Raw(magic, sizeof magic);
    if (std::memcmp(magic, DemoMagic, sizeof magic) != 0) R.Fail("not a Kelvaro demo");
    const uint32_t version = R.U32();
    if (version < OldestDemoVersion || version > GameReplayVersion)
        R.Fail("demo version " + std::to_string(version) + "; this program plays versions " +
               std::to_string(OldestDemoVersion) + " to " + std::to_string(GameReplayVersion));
    return version;
}

TDemoStart ReadStart(TByteReader& R) {
    const uint32_t version = ReadMagicAndVersion(R);
    TDemoStart s;
    // A game's replay holds version 2's header and more (AtGame).
    s.Version = version == GameReplayVersion ? DemoVersion : version;
    const uint8_t flags = R.U8();
    if (flags & ~hfKnown) R.Bad("unknown flags", 0);
    s.InvMouse = flags & hfInvMouse;
    s.FullScreen = flags & hfFullScreen;
    s.Resolution = R.I32();
    if (s.Resolution < 0 || s.Resolution > 3)
        R.Bad("resolution " + std::to_string(s.Resolution), 0);
    s.IntroScroll = R.F32();
    if (!std::isfinite(s.IntroScroll)) R.Bad("intro scroll", 0);
    ReadTable(R, s.HighScores);
    const uint32_t lines = R.U32();
    // Each line takes at least its 4-byte length: a count beyond that is damage, and
    // must not make us reserve memory for it.
    if (lines > R.Left() / 4) R.Need(size_t(lines) * 4);
    s.IntroLines.reserve(lines);
    for (uint32_t i = 0; i < lines; ++i) {
        const uint32_t length = R.U32();
        const std::vector<uint8_t> text = R.Slice(length);
        s.IntroLines.emplace_back(text.begin(), text.end());
    }
    if (version < 2) return s;
    s.Bindings = ReadBindingsBlock(R);
    const uint8_t settings = R.U8();
    TGameSettings check;
    for (uint8_t i = 0; i < settings; ++i) {
        std::string key = ReadShortText(R);
        std::string value = ReadShortText(R);
        const TSettingRow* row = IsDemoSetting(key) ? FindSetting(key) : nullptr;
        if (row == nullptr) R.Bad("setting \"" + key + "\"", 0);
        if (!SetSettingText(*row, check, value))
            R.Bad("value \"" + value + "\" of setting " + key, 0);
        s.Settings.emplace_back(std::move(key), std::move(value));
    }
    ReadTable(R, s.OtherHighScores);
    if (version == GameReplayVersion) {
        s.AtGame = true;
        const uint8_t length = R.U8();
        if (length > MaxProgramVersionLength) R.Bad("program version", 0);
        const std::vector<uint8_t> text = R.Slice(length);
        for (const uint8_t c : text)
            if (c < 0x20 || c > 0x7E) R.Bad("program version", 0);
        s.ProgramVersion.assign(text.begin(), text.end());
        s.Play = ReadPlayState(R);
    }
    return s;
}

} // namespace

const char* const DemoSettingKeys[5] = {"MouseSensitivity", "StickSensitivity", "PadInvert",
                                        "FireToggle", "GameSpeed"};

TDemoStart::TDemoStart() {
    DefaultHighScores(OtherHighScores); // as no "score-assist.dat" gives
}

namespace {

void WriteRecord(TByteWriter& W, const TDemoRecord& Record) {
    switch (Record.Kind) {
    case TDemoRecordKind::Frame: {
        const TDemoFrame& f = Record.Frame;
        W.U8(rtFrame);
        W.U32(Record.Tick);
        W.F32(f.Lag);
        W.U32(f.RandSeed);
        W.U32(f.RandSeedAfter);
        W.U32(f.EndTime);
        W.U64(f.States.to_ullong());
        W.F32(f.LookX);
        W.F32(f.LookY);
        W.U8(uint8_t((f.PadStart ? pbStart : 0) | (f.PadBack ? pbBack : 0)));
        if (const uint8_t pad = PadMenuBits(f)) {
            W.U8(rtPadMenu);
            W.U8(pad);
        }
        break;
    }
    case TDemoRecordKind::Seed:
        W.U8(rtSeed);
        W.U32(Record.Seed);
        break;
    case TDemoRecordKind::Name:
        W.U8(rtName);
        W.U8(uint8_t(std::min(Record.Name.size(), size_t(MaxNameLength))));
        W.Raw(Record.Name.data(), std::min(Record.Name.size(), size_t(MaxNameLength)));
        break;
    case TDemoRecordKind::Input: {
        const TInputEvent& e = Record.Input;
        switch (e.Kind) {
        case TInputKind::KeyDown:
            W.U8(rtKeyDown);
            W.U32(Record.Tick);
            W.U16(e.Key);
            W.U32(e.Shift);
            break;
        case TInputKind::PointerMove:
            W.U8(rtPointerMove);
            W.U32(Record.Tick);
            W.U8(uint8_t(uint8_t(e.Source) | (e.Captured ? 0 : UncapturedPointer)));
            W.I32(e.X);
            W.I32(e.Y);
            W.I32(e.Width);
            W.I32(e.Height);
            break;
        case TInputKind::ButtonDown:
        case TInputKind::ButtonUp:
            W.U8(rtButton);
            W.U32(Record.Tick);
            W.U8(e.Kind == TInputKind::ButtonDown ? 1 : 0);
            W.U8(uint8_t(e.Button));
            break;
        case TInputKind::Wheel:
            W.U8(rtWheel);
            W.U32(Record.Tick);
            W.I32(e.WheelDelta);
            break;
        case TInputKind::Suspend:
            W.U8(rtSuspend);
            W.U32(Record.Tick);
            break;
        }
        break;
    }
    }
}

bool PointerInRange(const TInputEvent& E) {
    auto in = [](int32_t V, int32_t Low) { return V >= Low && V <= MaxPointerCoordinate; };
    return in(E.X, -MaxPointerCoordinate) && in(E.Y, -MaxPointerCoordinate) && in(E.Width, 0) &&
           in(E.Height, 0);
}

// Reads the rest of a record whose type byte Type (at byte At) has been read; every
// type but the end record's.
TDemoRecord ReadRecord(TByteReader& R, uint8_t Type, size_t At) {
    TDemoRecord r;
    switch (Type) {
    case rtFrame: {
        r.Kind = TDemoRecordKind::Frame;
        r.Tick = R.U32();
        r.Frame.Lag = R.F32();
        r.Frame.RandSeed = R.U32();
        r.Frame.RandSeedAfter = R.U32();
        r.Frame.EndTime = R.U32();
        const uint64_t states = R.U64();
        r.Frame.LookX = R.F32();
        r.Frame.LookY = R.F32();
        const uint8_t pad = R.U8();
        if (!RecordableLag(r.Frame.Lag)) {
            std::ostringstream lag;
            lag << r.Frame.Lag;
            R.Bad("frame time (Lag " + lag.str() +
                      " ms, where the timer gives whole "
                      "milliseconds from 0 to 4294967295)",
                  At);
        }
        if (!std::isfinite(r.Frame.LookX) || !std::isfinite(r.Frame.LookY) ||
            (states >> isStateCount) != 0 || (pad & ~pbKnown))
            R.Bad("frame record", At);
        r.Frame.States = TDXInputStates(states);
        r.Frame.PadStart = pad & pbStart;
        r.Frame.PadBack = pad & pbBack;
        return r;
    }
    case rtSeed:
        r.Kind = TDemoRecordKind::Seed;
        r.Seed = R.U32();
        return r;
    case rtName: {
        r.Kind = TDemoRecordKind::Name;
        const uint8_t length = R.U8();
        if (length > MaxNameLength) R.Bad("name record", At);
        const std::vector<uint8_t> name = R.Slice(length);
        r.Name.assign(name.begin(), name.end());
        return r;
    }
    case rtKeyDown:
        r.Kind = TDemoRecordKind::Input;
        r.Tick = R.U32();
        r.Input.Kind = TInputKind::KeyDown;
        r.Input.Key = R.U16();
        r.Input.Shift = R.U32();
        return r;
    case rtPointerMove: {
        r.Kind = TDemoRecordKind::Input;
        r.Tick = R.U32();
        const uint8_t source = R.U8();
        // One read a statement: the order of a call's arguments is not defined.
        const int32_t x = R.I32();
        const int32_t y = R.I32();
        const int32_t width = R.I32();
        const int32_t height = R.I32();
        r.Input = PointerMoveEvent(TPointerSource(source & uint8_t(~UncapturedPointer)), x, y,
                                   width, height, (source & UncapturedPointer) == 0);
        if ((source & uint8_t(~UncapturedPointer)) > uint8_t(TPointerSource::View) ||
            !PointerInRange(r.Input))
            R.Bad("pointer record", At);
        return r;
    }
    case rtButton: {
        r.Kind = TDemoRecordKind::Input;
        r.Tick = R.U32();
        const uint8_t down = R.U8();
        const uint8_t button = R.U8();
        if (down > 1 || button > uint8_t(TMouseButton::mbMiddle)) R.Bad("button record", At);
        r.Input = ButtonEvent(down == 1, TMouseButton(button));
        return r;
    }
    case rtWheel:
        r.Kind = TDemoRecordKind::Input;
        r.Tick = R.U32();
        r.Input = WheelEvent(R.I32());
        return r;
    case rtSuspend:
        r.Kind = TDemoRecordKind::Input;
        r.Tick = R.U32();
        r.Input = SuspendEvent();
        return r;
    default: {
        static const char hex[] = "0123456789abcdef";
        R.Bad(std::string("record type 0x") + hex[Type >> 4] + hex[Type & 15], At);
    }
    }
}

} // namespace

TDemoPlayState PlayStateOf(const TGameState& Game) {
    TDemoPlayState p;
    p.GameScreen = Game.GameScreen;
    p.FadeIn = Game.FadeIn;
    p.FadeOut = Game.FadeOut;
    p.FadeAlpha = Game.FadeAlpha;
    p.MenuIndex = Game.MenuIndex;
    p.Player = Game.Player;
    p.MouseFire = Game.MouseFire;
    std::copy(std::begin(Game.Flies), std::end(Game.Flies), std::begin(p.Flies));
    p.FlyCount = Game.FlyCount;
    std::copy(std::begin(Game.Smokes), std::end(Game.Smokes), std::begin(p.Smokes));
    p.SmokeCount = Game.SmokeCount;
    p.NearestPoint = Game.NearestPoint;
    p.Score = Game.Score;
    p.EndTime = Game.EndTime;
    p.SecondsLeft = Game.SecondsLeft;
    p.LastMouseX = Game.LastMouseX;
    p.LastMouseY = Game.LastMouseY;
    return p;
}

void ApplyPlayState(const TDemoPlayState& Play, TGameState& Game) {
    Game.GameScreen = Play.GameScreen;
    Game.FadeIn = Play.FadeIn;
    Game.FadeOut = Play.FadeOut;
    Game.FadeAlpha = Play.FadeAlpha;
    Game.MenuIndex = Play.MenuIndex;
    Game.SettingsOpen = false;
    Game.EditIndex = -1;
    Game.Player = Play.Player;
    Game.MouseFire = Play.MouseFire;
    std::copy(std::begin(Play.Flies), std::end(Play.Flies), std::begin(Game.Flies));
    Game.FlyCount = Play.FlyCount;
    std::copy(std::begin(Play.Smokes), std::end(Play.Smokes), std::begin(Game.Smokes));
    Game.SmokeCount = Play.SmokeCount;
    Game.NearestPoint = Play.NearestPoint;
    Game.Score = Play.Score;
    Game.EndTime = Play.EndTime;
    Game.SecondsLeft = Play.SecondsLeft;
    Game.LastMouseX = Play.LastMouseX;
    Game.LastMouseY = Play.LastMouseY;
    // The game starts in the display mode the view has: no switch in its first frame.
    Game.AppliedResolution = Game.Resolution;
}

uint32_t TDemo::FrameCount() const {
    uint32_t n = 0;
    for (const TDemoRecord& r : Records)
        if (r.Kind == TDemoRecordKind::Frame) ++n;
    return n;
}

std::vector<uint8_t> DemoToBytes(const TDemo& Demo) {
    TByteWriter w;
    WriteStart(w, Demo.Start);
    for (const TDemoRecord& r : Demo.Records)
        WriteRecord(w, r);
    w.U8(rtEnd);
    w.U32(Demo.FrameCount());
    w.U32(Demo.FinalScore);
    WriteTable(w, Demo.FinalHighScores);
    w.U32(Crc32(w.Bytes.data(), w.Bytes.size()));
    return std::move(w.Bytes);
}

TDemo DemoFromBytes(const std::vector<uint8_t>& Bytes, const std::string& FileName) {
    TByteReader r(Bytes, FileName);
    TDemo demo;
    demo.Start = ReadStart(r);
    r.InHeader = false;
    for (;;) {
        if (r.AtEnd())
            r.Fail("truncated after frame " + std::to_string(r.Frames) +
                   " (the end record is missing)");
        const size_t at = r.Position();
        const uint8_t type = r.U8();
        if (type == rtEnd) break;
        if (type == rtPadMenu) {
            // It belongs to the frame record right before it, which held no such bits.
            const uint8_t pad = r.U8();
            if (demo.Records.empty() || demo.Records.back().Kind != TDemoRecordKind::Frame ||
                PadMenuBits(demo.Records.back().Frame) != 0 || pad == 0 || (pad & ~pmKnown))
                r.Bad("pad record", at);
            SetPadMenuBits(demo.Records.back().Frame, pad);
            continue;
        }
        demo.Records.push_back(ReadRecord(r, type, at));
        if (demo.Records.back().Kind == TDemoRecordKind::Frame) ++r.Frames;
    }
    const uint32_t frames = r.U32();
    demo.FinalScore = r.U32();
    ReadTable(r, demo.FinalHighScores);
    const size_t checked = r.Position();
    const uint32_t crc = r.U32();
    if (!r.AtEnd())
        r.Fail(std::to_string(r.Left()) + (r.Left() == 1 ? " byte" : " bytes") +
               " after the end record");
    if (crc != Crc32(Bytes.data(), checked)) r.Fail("damaged (checksum mismatch)");
    if (frames != r.Frames)
        r.Fail("the end record counts " + std::to_string(frames) + " frames, the file holds " +
               std::to_string(r.Frames));
    return demo;
}

TBindings VersionOneBindings() {
    TBindings b = DefaultBindings();
    ClearBinding(b, gaControls);
    return b;
}

void SaveDemo(const std::string& FileName, const TDemo& Demo) {
    WriteOutputFile(FileName, DemoToBytes(Demo));
}

uint64_t DemoSizeLimit(const std::vector<uint8_t>& Tail) {
    // Without an end record where it belongs the reading below says what is wrong.
    if (Tail.size() != EndRecordBytes || Tail[0] != rtEnd) return MaxDemoFileBytes;
    uint64_t frames = 0;
    for (int i = 0; i < 4; ++i)
        frames |= uint64_t(Tail[size_t(1 + i)]) << (8 * i);
    return std::min(MaxDemoFileBytes,
                    StartStateAllowance + frames * MaxBytesPerFrame + EndRecordBytes);
}

TDemo LoadDemo(const std::string& FileName) {
    {
        const std::vector<uint8_t> head = ReadFileHead(FileName, DemoHeadBytes, nullptr);
        TByteReader r(head, FileName);
        ReadMagicAndVersion(r);
    }
    uint64_t size = 0;
    const uint64_t limit = DemoSizeLimit(ReadFileTail(FileName, EndRecordBytes, size));
    if (size > MaxDemoFileBytes)
        throw EFileError(FileName + ": " + std::to_string(size) +
                         " bytes, more than a demo can hold (" + std::to_string(MaxDemoFileBytes) +
                         ")");
    if (size > limit)
        throw EFileError(FileName + ": " + std::to_string(size) +
                         " bytes, more than the frames its end record counts can hold (" +
                         std::to_string(limit) + ")");
    // The file may have grown since: no further than the limit is read.
    return DemoFromBytes(ReadFileBytes(FileName, limit), FileName);
}
