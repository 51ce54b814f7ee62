// ProgramCopy.cpp -- the program copied into a temporary folder for end-to-end runs.
#include "ProgramCopy.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;

std::string OnOwnDisplay() {
    const fs::path script =
        fs::path(KELVARO_TEST_DATA) / ".." / ".." / "scripts" / "with-display.sh";
    return "env -u DISPLAY bash '" + script.lexically_normal().string() + "'";
}

TProgramCopy::TProgramCopy() {
    const fs::path bin = KELVARO_BIN_DIR;
    const fs::path here = FFolder.Path();
    fs::copy_file(bin / "kelvaro", here / "kelvaro");
    for (const char* folder : {"textures", "objects"})
        if (fs::is_directory(bin / folder))
            fs::copy(bin / folder, here / folder, fs::copy_options::recursive);
    if (fs::is_regular_file(bin / "intro.txt"))
        fs::copy_file(bin / "intro.txt", here / "intro.txt");
    else
        FFolder.WriteFile("intro.txt", "Kelvaro\r\n\r\n");
}

int TProgramCopy::Run(const std::string& Options, int TimeoutSeconds) const {
    const std::string command = "cd '" + FFolder.Path() + "' && timeout " +
                                std::to_string(TimeoutSeconds) + " " + OnOwnDisplay() +
                                " ./kelvaro " + Options;
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
