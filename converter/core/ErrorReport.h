#pragma once
// What the run-time does with an error nobody caught: the report on the error stream.
#include <exception>
#include <ostream>
#include <string>
#include <vector>

namespace pelgrave {

// "Exception <class> in module <module> at <address>." and the message with a full stop,
// then an empty line; every line ended by CR LF.
std::string UnhandledErrorReport(const std::exception& error, const std::string& module);

// Runs ProgramMain; on an error flushes out, writes the report to err and gives 1.
int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::string& module);

} // namespace pelgrave
