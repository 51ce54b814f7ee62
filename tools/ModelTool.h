// ModelTool.h -- the commands of kelvaro-model. Each command lives in its own file and
// registers itself with a static TModelCommandRegistration, so adding one touches no
// other file.
#pragma once
#include <string>
#include <vector>

// Exit statuses shared by all commands.
constexpr int ExitOk = 0;
constexpr int ExitRefused = 1; // the input could not be used
constexpr int ExitUsage = 2;   // the command line was wrong

struct TModelCommand {
    std::string Name;
    std::string Usage; // arguments after the command name, for the usage text
    // Runs with the arguments after the command name; returns the exit status.
    int (*Run)(const std::vector<std::string>& args);
};

struct TModelCommandRegistration {
    explicit TModelCommandRegistration(TModelCommand command);
};

// Prints "kelvaro-model: <command>: <message>" and the command's usage on stderr;
// returns ExitUsage.
int UsageError(const std::string& command, const std::string& message);
