// Other programs, for the tests that need real ones: the game itself, an X server, and a hand on its mouse.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace vellaro {

// Ends with this object at the latest.
class Process {
public:
    explicit Process(const std::vector<std::string>& command);
    Process(const Process&) = delete;
    ~Process();

    // Reads standard output and error together until the text appears at or after that place of the output. False when
    // the program ends or falls silent.
    bool waitFor(const std::string& text, size_t from = 0);
    void signal(int number) const;
    // Waits for the end. The exit status, or -1 when a signal ended it.
    int finish();

    std::string output;

private:
    bool readMore();

    pid_t id_ = 0;
    int pipe_ = -1;
};

// An X server of its own, which DISPLAY names while this lives.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

private:
    Process server_;
};

}  // namespace vellaro
