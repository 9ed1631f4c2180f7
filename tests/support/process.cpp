/*
 * Runs a child program with its output and errors joined in one pipe, which the parent gathers in
 * `output`. Waiting for a text and waiting for the end both read through readMore, so whatever
 * passes by is kept. A child that stays silent for the whole patience is killed, so no wait hangs
 * on it.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>
#include <utility>

namespace vellaro {
namespace {

constexpr int patienceInMilliseconds = 60000;

}  // namespace

Process::Process(const std::vector<std::string>& command) {
    std::vector<char*> arguments;
    for (const std::string& word : command) arguments.push_back(const_cast<char*>(word.c_str()));
    arguments.push_back(nullptr);
    int ends[2];
    // Close-on-exec keeps the pipe's own descriptors out of this and other children; the copies
    // that dup2 makes stay open.
    if (pipe2(ends, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("Cannot start " + command[0]);
    if (id_ == 0) {
        // A test that crashes must leave nothing running.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        dup2(ends[1], STDOUT_FILENO);
        dup2(ends[1], STDERR_FILENO);
        execvp(arguments[0], arguments.data());
        // Reached only when execvp fails. Leaves without running the exit handlers copied from the
        // test program.
        _exit(127);
    }
    // While the parent held a writing end, read would never report the end of the output.
    close(ends[1]);
    pipe_ = ends[0];
}

Process::~Process() {
    signal(SIGTERM);
    if (id_ != 0) finish();
    close(pipe_);
}

bool Process::readMore() {
    pollfd waiting{pipe_, POLLIN, 0};
    if (poll(&waiting, 1, patienceInMilliseconds) == 0) {
        signal(SIGKILL);
        return false;
    }
    char piece[1024];
    const ssize_t length = read(pipe_, piece, sizeof piece);
    if (length > 0) output.append(piece, static_cast<size_t>(length));
    return length > 0;
}

bool Process::waitFor(const std::string& text, size_t from) {
    // The search covers output read earlier, and finds a text that arrived in two pieces.
    while (output.find(text, from) == output.npos) {
        if (!readMore()) return false;
    }
    return true;
}

void Process::signal(int number) const {
    // An id of 0 would make kill signal the test's own process group.
    if (id_ != 0) kill(id_, number);
}

int Process::finish() {
    while (readMore()) continue;
    int status = 0;
    // Clearing the id keeps the destructor from signalling or awaiting a child that is already
    // gone.
    waitpid(std::exchange(id_, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// The server picks a free number, and writes it when it is ready. Its complaints would be mistaken for that.
VirtualDisplay::VirtualDisplay()
    : server_({"sh", "-c", "exec Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp -noreset 2>/dev/null"}) {
    // The newline shows that the number is complete: "99" and a newline become the display ":99".
    if (!server_.waitFor("\n")) throw std::runtime_error("Xvfb does not start");
    setenv("DISPLAY", (':' + std::to_string(std::stoi(server_.output))).c_str(), true);
    unsetenv("WAYLAND_DISPLAY");
    unsetenv("SDL_VIDEODRIVER");
}

VirtualDisplay::~VirtualDisplay() { unsetenv("DISPLAY"); }

}  // namespace vellaro
