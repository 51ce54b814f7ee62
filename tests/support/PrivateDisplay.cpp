// PrivateDisplay.cpp -- a private Xvfb: it picks a free display number itself and
// reports it on a pipe (-displayfd), so any number of test processes start at once.
#include "support/PrivateDisplay.h"

#include <SDL.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

class TXvfb {
public:
    TXvfb() {
        int fds[2];
        if (pipe(fds) != 0) throw std::runtime_error("no pipe for Xvfb");
        FPid = fork();
        if (FPid < 0) throw std::runtime_error("cannot start Xvfb");
        if (FPid == 0) {
            // The server goes when the test process goes, however it ends.
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            close(fds[0]);
            const int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) throw std::runtime_error("Xvfb gave no display number");
        setenv("DISPLAY", (":" + number).c_str(), 1);
    }
    ~TXvfb() {
        kill(FPid, SIGTERM);
        waitpid(FPid, nullptr, 0);
    }
    TXvfb(const TXvfb&) = delete;
    TXvfb& operator=(const TXvfb&) = delete;

private:
    pid_t FPid = -1;
};

} // namespace

void UsePrivateDisplay() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return;
    static TXvfb server;
}
