// ProgramCopy.cpp -- the program copied into a temporary folder for end-to-end runs.
#include "ProgramCopy.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

TProgramCopy::TProgramCopy() {
    const fs::path bin = KELVARO_BIN_DIR;
    const fs::path here = FFolder.Path();
    fs::copy_file(bin / "kelvaro", here / "kelvaro");
    for (const char* folder : {"textures", "objects", "sounds", "locale"})
        if (fs::is_directory(bin / folder))
            fs::copy(bin / folder, here / folder, fs::copy_options::recursive);
    for (const auto& entry : fs::directory_iterator(bin)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("intro.", 0) == 0 && name != "intro.txt" && entry.is_regular_file())
            fs::copy_file(entry.path(), here / name);
    }
    if (fs::is_regular_file(bin / "intro.txt"))
        fs::copy_file(bin / "intro.txt", here / "intro.txt");
    else
        FFolder.WriteFile("intro.txt", "Kelvaro\r\n\r\n");
}

int TProgramCopy::Run(const std::string& Options, int TimeoutSeconds,
                      const std::string& Environment) const {
    // A private X server per run: other tests share the suite's display in parallel, and
    // a window of theirs taking the focus (or a full-screen mode change) would pause this
    // program's frames and input. -displayfd picks a free display number without races
    // and reports it once the server is ready.
    const std::string command =
        "cd '" + FFolder.Path() + "' && { Xvfb -displayfd 3 -screen 0 " + FScreen +
        "x24 -nolisten tcp 3>display.txt "
        "2>/dev/null & server=$!; "
        "for i in $(seq 200); do [ -s display.txt ] && break; sleep 0.05; done; "
        "DISPLAY=:$(head -n 1 display.txt) timeout " +
        std::to_string(TimeoutSeconds) + " env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=C " +
        Environment + " ./kelvaro " + Options +
        "; status=$?; kill $server; wait $server 2>/dev/null; exit $status; }";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int TProgramCopy::RunWhile(const std::string& Options, const std::string& Meanwhile,
                           int TimeoutSeconds) const {
    // The program runs without "timeout" in front, so that $game is its own process id
    // and a signal sent to it reaches it alone; a watchdog stands in for the timeout.
    const std::string command =
        "cd '" + FFolder.Path() + "' && { Xvfb -displayfd 3 -screen 0 " + FScreen +
        "x24 -nolisten tcp 3>display.txt "
        "2>/dev/null & server=$!; "
        "for i in $(seq 200); do [ -s display.txt ] && break; sleep 0.05; done; "
        "DISPLAY=:$(head -n 1 display.txt) ALSOFT_DRIVERS=null LANG=C "
        "LANGUAGE= LC_ALL= LC_MESSAGES= ./kelvaro " +
        Options +
        " & game=$!; "
        "( exec >/dev/null 2>&1; sleep " +
        std::to_string(TimeoutSeconds) +
        "; kill -9 $game ) & watchdog=$!; "
        "( " +
        Meanwhile +
        " ) & helper=$!; "
        "wait $game; status=$?; kill $watchdog $helper 2>/dev/null; kill $server 2>/dev/null; "
        "wait $server 2>/dev/null; exit $status; }";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
