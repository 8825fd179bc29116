#pragma once
// The host program of this process: its executable, its folder, starting it again.
#include <functional>
#include <string>

// The executable of this process (the host program, not the library).
std::string HostExecutable();
// Makes the host program's folder the working directory again.
void SetCurrentDirToHost();

// Starts the host executable again without parameters, with no shell in between; the
// result is ignored. Tests replace the starter (nullptr restores the real one).
using TProgramStarter = std::function<void(const std::string& program)>;
void SetProgramStarter(TProgramStarter starter);
void StartHostAgain();
