// ProgramCopy.h -- a copy of the kelvaro program in a temporary folder, with the content
// the build made (textures, models, sounds, intro text) beside it, for runs that read and write
// the game's files in the program's folder without touching the build tree.
#pragma once
#include <string>

#include "support/TempDir.h"

class TProgramCopy {
public:
    // Copies KELVARO_BIN_DIR/kelvaro and, where the build has them, its "textures",
    // "objects", "sounds" and "locale" folders, "intro.txt" and each "intro.<lang>.txt"; without an
    // intro, a two-line "intro.txt" is written, so start-up never stops at a message box.
    TProgramCopy();

    const TTempDir& Folder() const { return FFolder; }
    // The size of the display runs get, "1024x768" unless set. On it a first windowed
    // start opens at the design size, 422 x 348 (the largest multiple in three quarters
    // of the screen), so whole games draw no more pixels than they need.
    void SetScreen(const std::string& WidthByHeight) { FScreen = WidthByHeight; }
    // Runs the copy with Options on a display of its own, under "timeout", from its
    // folder, with the variables of Environment ("NAME=value ..."): by default OpenAL
    // Soft's null output, so a test run plays its sound to nobody. The language variables
    // are cleared first, so the game shows its original texts whatever the machine's
    // locale unless Environment sets them ("LANGUAGE=en"). Returns the exit code, 124
    // when it had to be stopped, -1 when it did not exit normally.
    int Run(const std::string& Options, int TimeoutSeconds = 60,
            const std::string& Environment = "ALSOFT_DRIVERS=null") const;
    // The same, with the shell command Meanwhile run beside the program from its folder,
    // where $game is the program's process id and $server the X server's (to end the
    // game from outside), and OpenAL Soft's null output. The program's exit code,
    // 128 + N for a death by signal N; one stopped after TimeoutSeconds is killed (137).
    int RunWhile(const std::string& Options, const std::string& Meanwhile,
                 int TimeoutSeconds = 60) const;

private:
    TTempDir FFolder;
    std::string FScreen = "1024x768";
};
