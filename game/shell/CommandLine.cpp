// CommandLine.cpp -- the option table behind parsing and --help.
#include "game/shell/CommandLine.h"

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string_view>

#include "KelvaroVersion.h"

namespace {

// Reads an option's value into the options; returns an error text, or "" when it fits.
using TValueReader = std::function<std::string(const std::string& Value, TOptions& Options)>;

// One row serves both parsing and help: ParseCommandLine finds it by Name and calls Read, and
// UsageText prints the texts. Value does double duty, since a null there also means that the next
// argument is not consumed.
struct TOptionEntry {
    const char* Name;
    const char* Value; // what --help calls the value; null for an option without one
    const char* Help;
    bool Development; // listed under "For development"
    TValueReader Read;
};

// Count is overwritten even when the text is refused, so a caller must look at the returned error
// before using it. "12x" is refused because strtol stops at the x, and an empty value because it
// reads no digits at all.
std::string ReadCount(const std::string& Value, long& Count) {
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an ERANGE left by an
    // earlier call would refuse a good number.
    errno = 0;
    Count = std::strtol(Value.c_str(), &end, 10);
    if (end == Value.c_str() || *end != '\0' || Count <= 0 || errno == ERANGE)
        return "'" + Value + "' is not a whole number above 0";
    return "";
}

// The member pointer lets one reader serve each plain number option. ReadCount refuses 0, so a 0
// in such a field after a successful parse means the option was not given, which ReplayConflict
// relies on. Given twice, the later value wins.
TValueReader CountInto(long TOptions::*Field) {
    return [Field](const std::string& Value, TOptions& Options) {
        return ReadCount(Value, Options.*Field);
    };
}

// An empty file name names no file: an error, not an option silently left out.
const char* const EmptyFileName = "the file name is empty";

// Refusing "" keeps an empty field meaning "not given", as ReplayConflict reads ScriptFile.
TValueReader FileInto(std::string TOptions::*Field) {
    return [Field](const std::string& Value, TOptions& Options) {
        if (Value.empty()) return std::string(EmptyFileName);
        Options.*Field = Value;
        return std::string();
    };
}

// Both view options write the same field, so the last one wins: "--windowed --fullscreen" opens
// full screen.
TValueReader View(TViewOption Option) {
    return [Option](const std::string&, TOptions& Options) {
        Options.View = Option;
        return std::string();
    };
}

TValueReader Demo(TDemoMode Mode) {
    return [Mode](const std::string& File, TOptions& Options) {
        // The three demo options share one mode and one file, so a second one is an error, even
        // the same option repeated, instead of replacing the first.
        if (Options.Demo) return std::string("one of --record, --play and --timedemo a run");
        if (File.empty()) return std::string(EmptyFileName);
        Options.Demo = true;
        Options.DemoMode = Mode;
        Options.DemoFile = File;
        return std::string();
    };
}

std::string ReadCapture(const std::string& Value, TOptions& Options) {
    // The first colon splits the value, so the file name may hold more of them: "120:a:b.png" is
    // frame 120 and the file "a:b.png".
    const size_t colon = Value.find(':');
    long frame = 0;
    // Frames are counted in 32 bits: a later one never comes.
    if (colon == std::string::npos || colon + 1 == Value.size() ||
        !ReadCount(Value.substr(0, colon), frame).empty() || frame > long(UINT32_MAX))
        return "'" + Value + "' is not N:FILE.png with N from 1 to " + std::to_string(UINT32_MAX);
    // The multimap keeps several files for one frame, so repeating a frame number adds a capture
    // and replaces none.
    Options.Captures.emplace(frame, Value.substr(colon + 1));
    return "";
}

// Rows are listed by --help in this order within their group. A row whose reader uses its value
// must have a non-null Value, or the reader is handed an empty string.
const TOptionEntry OptionTable[] = {
    {"--windowed", nullptr, "open in a window for this run, whatever peli.ini says", false,
     View(TViewOption::Windowed)},
    {"--fullscreen", nullptr, "open full screen for this run", false,
     View(TViewOption::FullScreen)},
    {"--no-sound", nullptr, "play silently, without opening an audio device", false,
     [](const std::string&, TOptions& Options) {
         Options.Sound = false;
         return std::string();
     }},
    {"--record", "FILE", "play, and record the game into FILE", false, Demo(TDemoMode::Record)},
    {"--play", "FILE", "replay the demo FILE at its recorded pace", false, Demo(TDemoMode::Play)},
    {"--timedemo", "FILE", "replay FILE as fast as it draws, silently; print JSON", false,
     Demo(TDemoMode::Timedemo)},
    {"--frames", "N", "close the main window after N frames", true,
     CountInto(&TOptions::FrameLimit)},
    {"--script", "FILE", "deliver the scripted input of FILE", true,
     FileInto(&TOptions::ScriptFile)},
    {"--clock-step", "MS", "fake clock: MS milliseconds a frame, no pacing", true,
     CountInto(&TOptions::ClockStep)},
    {"--capture-at", "N:FILE", "save frame N as the PNG image FILE (repeatable)", true,
     ReadCapture},
    {"--seed", "N", "seed the random generator with N, not the clock", true,
     CountInto(&TOptions::Seed)},
    {"--messages-to-stderr", nullptr, "print message boxes on stderr instead", true,
     [](const std::string&, TOptions& Options) {
         Options.MessagesToStderr = true;
         return std::string();
     }},
    {"--dump-scores", "FILE", "at the end, write the high scores to FILE", true,
     FileInto(&TOptions::DumpScores)},
    // These turn a drawing saving off, to show it changes no pixel.
    {"--no-culling", nullptr, "draw the flies and smoke puffs outside the view too", true,
     [](const std::string&, TOptions& Options) {
         Options.Drawing.CullUnseen = false;
         return std::string();
     }},
    {"--full-detail", nullptr, "draw every fly from its full model, however small", true,
     [](const std::string&, TOptions& Options) {
         Options.Drawing.FlyDetailLevels = false;
         return std::string();
     }},
    {"--sky-first", nullptr, "draw the sky first, then the building as sorted", true,
     [](const std::string&, TOptions& Options) {
         Options.Drawing.SkyAfterOpaque = false;
         return std::string();
     }},
    {"--full-smoke", nullptr, "draw every smoke puff at full resolution", true,
     [](const std::string&, TOptions& Options) {
         Options.Drawing.SmokeLayer = false;
         return std::string();
     }},
    {"--blend-everything", nullptr, "draw opaque materials blended too", true,
     [](const std::string&, TOptions& Options) {
         Options.BlendEverything = true;
         return std::string();
     }},
};

// These two choose a command and set no option, so they stay out of the table; UsageText adds
// their lines itself.
const char* const HelpOption = "--help";
const char* const VersionOption = "--version";

// The short forms players type from habit; only these two have one.
bool IsHelp(const char* Argument) {
    return std::strcmp(Argument, HelpOption) == 0 || std::strcmp(Argument, "-h") == 0;
}
bool IsVersion(const char* Argument) {
    return std::strcmp(Argument, VersionOption) == 0 || std::strcmp(Argument, "-V") == 0;
}

// Only the whole name matches: "--frames=10" and "--frame" are both unknown. The pointer leads
// into the static table, so it stays valid after the call.
const TOptionEntry* FindOption(const char* Name) {
    for (const TOptionEntry& option : OptionTable)
        if (std::strcmp(option.Name, Name) == 0) return &option;
    return nullptr;
}

// A replay brings its own input, clock and seeds, and ends where its recording ended. A
// paced replay's frame count is not the timer's, which captures count by.
std::string ReplayConflict(const TOptions& Options) {
    if (!Options.Demo || Options.DemoMode == TDemoMode::Record) return "";
    const char* mode = Options.DemoMode == TDemoMode::Play ? "--play" : "--timedemo";
    // The first conflict in this order is named, wherever it stood on the command line: "--play d
    // --seed 3 --frames 10" gives "--play takes no --frames". Captures are refused for --play
    // alone.
    const char* other = !Options.ScriptFile.empty() ? "--script"
                        : Options.ClockStep > 0     ? "--clock-step"
                        : Options.FrameLimit > 0    ? "--frames"
                        : Options.Seed > 0          ? "--seed"
                        : Options.DemoMode == TDemoMode::Play && !Options.Captures.empty()
                            ? "--capture-at"
                            : nullptr;
    return other ? std::string(mode) + " takes no " + other : "";
}

// "  --capture-at N:FILE     after drawing ...": names padded to one column.
std::string OptionLine(const std::string& Name, const char* Value, const char* Help) {
    constexpr size_t HelpColumn = 26;
    std::string line = "  " + Name + (Value ? std::string(" ") + Value : "");
    // At least two spaces always part name and help. "  --capture-at N:FILE" is 21 characters and
    // gets 5 spaces; from 25 characters on, the help text starts past the column.
    line += line.size() + 1 < HelpColumn ? std::string(HelpColumn - line.size(), ' ') : "  ";
    return line + Help + "\n";
}

} // namespace

// Works in two passes: the first looks only for help and version, the second reads the options in
// order and stops at the first error. With no arguments the result is Run with the default
// options.
TParsedCommandLine ParseCommandLine(int Count, const char* const* Arguments) {
    TParsedCommandLine parsed;
    for (int i = 0; i < Count; ++i) {
        // Help returns at once while version is only noted, so "--version --help" prints the help.
        // Option values are looked at too: "--script -h" is a request for help.
        if (IsHelp(Arguments[i])) {
            parsed.Command = TCommand::Help;
            return parsed;
        }
        if (IsVersion(Arguments[i])) parsed.Command = TCommand::Version;
    }
    if (parsed.Command == TCommand::Version) return parsed;

    // The options read before the error stay in the result, so a caller must check Command before
    // using them.
    const auto fail = [&parsed](const std::string& Error) {
        parsed.Command = TCommand::Error;
        parsed.Error = Error;
        return parsed;
    };
    for (int i = 0; i < Count; ++i) {
        const TOptionEntry* option = FindOption(Arguments[i]);
        if (!option) return fail("unknown option '" + std::string(Arguments[i]) + "'");
        std::string value;
        if (option->Value) {
            if (i + 1 >= Count)
                return fail("option '" + std::string(option->Name) + "' needs a value (" +
                            option->Value + ")");
            // The next argument is taken as the value whatever it looks like: "--script
            // --no-sound" names a file "--no-sound". The extra step keeps the loop from reading it
            // as an option.
            value = Arguments[++i];
        }
        const std::string error = option->Read(value, parsed.Options);
        if (!error.empty()) return fail(std::string(option->Name) + ": " + error);
    }
    // Checked only after the loop, because the options may come in any order.
    const std::string conflict = ReplayConflict(parsed.Options);
    if (!conflict.empty()) return fail(conflict);
    return parsed;
}

std::string UsageText(const std::string& Program) {
    std::string text = "Usage: " + Program + " [OPTION]...\n";
    text += "Kelvaro, a small 3D arcade game: fly round the base and burn the flies.\n\nOptions:\n";
    // Two walks over the same table, here and below, put each row under one heading.
    for (const TOptionEntry& option : OptionTable)
        if (!option.Development) text += OptionLine(option.Name, option.Value, option.Help);
    text += OptionLine(std::string("-h, ") + HelpOption, nullptr, "print this help and exit");
    text += OptionLine(std::string("-V, ") + VersionOption, nullptr, "print the version and exit");
    text += "\nFor development (a replay takes none of --script, --clock-step, --frames,\n"
            "--seed, nor --capture-at with --play):\n";
    for (const TOptionEntry& option : OptionTable)
        if (option.Development) text += OptionLine(option.Name, option.Value, option.Help);
    text += "\nThe texts follow LANGUAGE, LC_ALL, LC_MESSAGES or LANG: Finnish, C, POSIX or\n"
            "none gives the original Finnish, a language without a catalogue English; the\n"
            "Language key of \"peli.ini\" and the menu's settings panel (Tab) override them.\n";
    return text;
}

std::string ProgramVersion() {
    return KELVARO_VERSION;
}

std::string VersionText() {
    return std::string("kelvaro ") + KELVARO_VERSION + "\n";
}

// Error comes without a line end; both lines get theirs here.
std::string ErrorText(const std::string& Program, const std::string& Error) {
    return Program + ": " + Error + "\nTry '" + Program + " --help' for more information.\n";
}
