#pragma once
// The host program of this process: its executable, its folder, starting it again.
#include <functional>
#include <string>

namespace orvan {

// The executable of this process (the host program, not the library).
std::string HostExecutable();
// Makes the host program's folder the working directory again.
void SetCurrentDirToHost();

// Makes the host program's folder the working directory when the command that holds it
// ends, also when an error ends it: every later ./data read depends on that folder.
class THostDirOnExit {
public:
    THostDirOnExit() = default;
    THostDirOnExit(const THostDirOnExit&) = delete;
    THostDirOnExit& operator=(const THostDirOnExit&) = delete;
    ~THostDirOnExit() { SetCurrentDirToHost(); }
};

// What starts a program: the real one starts it detached, without parameters and with
// no shell in between; the result is ignored.
using TProgramStarter = std::function<void(const std::string& program)>;
void StartDetached(const std::string& program);
// Starts the host executable again through starter (the real one when it is empty).
void StartHostAgain(const TProgramStarter& starter);

} // namespace orvan
