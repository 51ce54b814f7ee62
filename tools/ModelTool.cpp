// ModelTool.cpp -- kelvaro-model: looks at game content the way the game's loaders do,
// without a window. `kelvaro-model <command> [arguments]`; the commands register
// themselves (TextureCommand.cpp, ...).
#include "tools/ModelTool.h"

#include <algorithm>
#include <exception>
#include <iostream>

#include "platform/core/MessageBox.h"

namespace {

std::vector<TModelCommand>& Commands() {
    static std::vector<TModelCommand> commands; // filled during static initialisation
    return commands;
}

const TModelCommand* FindCommand(const std::string& name) {
    for (const TModelCommand& c : Commands())
        if (c.Name == name) return &c;
    return nullptr;
}

void PrintUsage() {
    std::vector<TModelCommand> sorted = Commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const TModelCommand& a, const TModelCommand& b) { return a.Name < b.Name; });
    std::cerr << "usage:\n";
    for (const TModelCommand& c : sorted)
        std::cerr << "  kelvaro-model " << c.Name << " " << c.Usage << "\n";
}

} // namespace

TModelCommandRegistration::TModelCommandRegistration(TModelCommand command) {
    Commands().push_back(std::move(command));
}

int UsageError(const std::string& command, const std::string& message) {
    std::cerr << "kelvaro-model: " << command << ": " << message << "\n";
    if (const TModelCommand* c = FindCommand(command))
        std::cerr << "usage: kelvaro-model " << c->Name << " " << c->Usage << "\n";
    return ExitUsage;
}

int main(int argc, char** argv) {
    // The loaders' message boxes become lines on stderr: this tool has no window.
    SetMessageHandler([](const std::string& text) { std::cerr << text << "\n"; });
    if (argc < 2) {
        PrintUsage();
        return ExitUsage;
    }
    const TModelCommand* command = FindCommand(argv[1]);
    if (!command) {
        std::cerr << "kelvaro-model: unknown command '" << argv[1] << "'\n";
        PrintUsage();
        return ExitUsage;
    }
    try {
        return command->Run(std::vector<std::string>(argv + 2, argv + argc));
    } catch (const std::exception& e) {
        std::cerr << "kelvaro-model: " << e.what() << "\n";
        return ExitRefused;
    }
}
