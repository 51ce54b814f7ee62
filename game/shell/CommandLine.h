// CommandLine.h -- the program's command line: the options, "--help" (usage on stdout,
// one line per option, the test and replay options under their own heading),
// "--version", and messages that name a wrong option and point to --help.
#pragma once
#include <map>
#include <string>

#include "game/demo/DemoSession.h"
#include "game/draw/DrawOptions.h"
#include "game/shell/DesktopShell.h"

struct TOptions {
    TViewOption View = TViewOption::FromSettings;
    bool Sound = true; // false: play silently, opening no audio device
    long FrameLimit = 0;
    std::string ScriptFile;
    long ClockStep = 0;
    std::multimap<long, std::string> Captures; // frame -> PNG file
    bool MessagesToStderr = false;
    long Seed = 0; // 0: seeds from the clock
    std::string DumpScores;
    TDrawOptions Drawing;         // --no-culling and --full-detail turn its savings off
    bool BlendEverything = false; // opaque materials blended too
    bool Demo = false;
    TDemoMode DemoMode = TDemoMode::Record;
    std::string DemoFile;
};

enum class TCommand {
    Run,     // play with Options
    Help,    // print UsageText on stdout, exit 0
    Version, // print VersionText on stdout, exit 0
    Error,   // print the error and a pointer to --help on stderr, exit 2
};

struct TParsedCommandLine {
    TCommand Command = TCommand::Run;
    TOptions Options;
    std::string Error; // for TCommand::Error: what was wrong, naming the option
};

// Reads Arguments (argv without the program name). "--help" or "--version" anywhere
// wins over everything else; the first wrong option is the error.
TParsedCommandLine ParseCommandLine(int Count, const char* const* Arguments);

// What --help prints for Program (the name the program was started by).
std::string UsageText(const std::string& Program);
// The version alone ("1.2.0"), as replays carry it.
std::string ProgramVersion();
// "kelvaro X.Y.Z".
std::string VersionText();
// The error line and the pointer to --help, for stderr.
std::string ErrorText(const std::string& Program, const std::string& Error);
