/*
 * Turns an uncaught error into the console's error report and exit code 1. Both RunProgram
 * overloads run ProgramMain inside a guard and hand any caught error to Fail, which writes
 * UnhandledErrorReport's text, or the fixed out-of-memory report when that is the error or when
 * building the text throws. OutOfMemoryEnd is the terminate handler, so an error that escapes even
 * Fail still ends with a message and code 1.
 */
#include "converter/core/ErrorReport.h"
#include <unistd.h>
#include <climits>
#include <new>
#include <sstream>
#include "converter/core/Pelgrave.h"
#include "platform/Exceptions.h"

namespace pelgrave {

namespace {
// Any fixed code address does; there is no meaningful one to give.
constexpr const char* kCodeAddress = "00408A2C";

// The class library raises its own error when memory runs out, not the C++ one.
bool IsOutOfMemory(const std::exception& error) {
    return dynamic_cast<const std::bad_alloc*>(&error) ||
           dynamic_cast<const vcl::EOutOfMemory*>(&error);
}

int Fail(const std::exception& error, std::ostream& out, std::ostream& err,
         std::string_view module) noexcept {
    // Clearing out's error state first lets the flush actually run when the failure was the
    // console write itself.
    out.clear();
    out.flush();
    // Building the full report takes memory, so it is not even tried when memory is what ran out.
    if (!IsOutOfMemory(error)) {
        try {
            err << UnhandledErrorReport(error, module) << std::flush;
            return 1;
        } catch (const std::exception&) {
            // No memory left to build this report: the one that needs none stands in.
        }
    }
    // Since Fail is noexcept, a throw from here calls std::terminate, which main's handler turns
    // into the bare "Out of memory." exit.
    WriteOutOfMemoryReport(err, module);
    return 1;
}

[[noreturn]] void OutOfMemoryEnd() noexcept {
    static const char message[] = "Out of memory.\r\n";
    // A raw write to the descriptor needs no stream buffer and no allocation.
    if (::write(STDERR_FILENO, message, sizeof message - 1) < 0) {
        // Nothing is left to tell it with; the exit code still does.
    }
    ::_exit(1);
}
} // namespace

std::string UnhandledErrorReport(const std::exception& error, std::string_view module) {
    if (IsOutOfMemory(error)) {
        std::ostringstream report;
        WriteOutOfMemoryReport(report, module);
        return report.str();
    }
    // Only the class library's exceptions carry a class name; any other error is reported as plain
    // "Exception".
    const auto* own = dynamic_cast<const vcl::Exception*>(&error);
    std::string message = error.what();
    // Example: what() "Disk full" from EInOutError gives "Exception EInOutError in module pelgrave
    // at " + kCodeAddress + ".\r\nDisk full.\r\n\r\n"; an empty message becomes ".".
    if (message.empty() || message.back() != '.') message += '.';
    return std::string("Exception ") + (own ? own->ClassName() : "Exception") + " in module " +
           std::string(module) + " at " + kCodeAddress + ".\r\n" + message + "\r\n\r\n";
}

void WriteOutOfMemoryReport(std::ostream& err, std::string_view module) {
    err << "Exception EOutOfMemory in module " << module << " at " << kCodeAddress
        << ".\r\nOut of memory.\r\n\r\n"
        << std::flush;
}

int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               std::string_view module) {
    try {
        ProgramMain(args, out);
        return 0;
    } catch (const std::exception& e) {
        return Fail(e, out, err, module);
    }
}

int RunProgram(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    // Set before the guard, so an error inside ModuleName still has a name to report.
    std::string_view module = "pelgrave";
    try {
        module = ModuleName(argc > 0 ? argv[0] : nullptr);
        const std::vector<std::string> args(argv, argv + argc);
        ProgramMain(args, out);
        return 0;
    } catch (const std::exception& e) {
        return Fail(e, out, err, module);
    }
}

std::string_view ModuleName(const char* argv0) {
    // Static, so the returned view stays valid after return and no heap memory is taken.
    static char path[PATH_MAX];
    // readlink does not add a terminating zero; the count n is used as the length.
    const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
    std::string_view full = n > 0 ? std::string_view(path, size_t(n))
                                  : std::string_view(argv0 && *argv0 ? argv0 : "pelgrave");
    const size_t slash = full.rfind('/');
    // Example: "/usr/bin/pelgrave" gives "pelgrave"; a name without a slash is returned whole.
    return slash == std::string_view::npos ? full : full.substr(slash + 1);
}

void EndOnTerminateWithoutReport() { std::set_terminate(OutOfMemoryEnd); }

} // namespace pelgrave
