#pragma once
// What the run-time does with an error nobody caught: the report on the error stream.
#include <exception>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace pelgrave {

// "Exception <class> in module <module> at <address>." and the message with a full stop,
// then an empty line; every line ended by CR LF.
std::string UnhandledErrorReport(const std::exception& error, std::string_view module);

// The report of memory that ran out, written from fixed texts: it needs no memory.
void WriteOutOfMemoryReport(std::ostream& err, std::string_view module);

// Runs ProgramMain; on an error flushes out, writes the report to err and gives 1.
int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::string_view module);

// The whole program from its command line: the arguments are copied and the module's
// name is found inside the same guard, so running out of memory there is reported too.
int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

// The program file's name without its folder; found without taking memory.
std::string_view ModuleName(const char* argv0);

// Where not even the report can be made (no memory to raise an error with): writes
// "Out of memory." to the error stream and ends with exit code 1, never an abort.
void EndOnTerminateWithoutReport();

} // namespace pelgrave
