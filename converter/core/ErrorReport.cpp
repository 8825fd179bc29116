#include "converter/core/ErrorReport.h"
#include "converter/core/Pelgrave.h"
#include "platform/Exceptions.h"

namespace pelgrave {

namespace {
// Any fixed code address does; there is no meaningful one to give.
constexpr const char* kCodeAddress = "00408A2C";
} // namespace

std::string UnhandledErrorReport(const std::exception& error, const std::string& module) {
    // The class library raises its own error when memory runs out, not the C++ one.
    static const vcl::EOutOfMemory outOfMemory;
    const std::exception& shown = dynamic_cast<const std::bad_alloc*>(&error) ? outOfMemory : error;
    const auto* own = dynamic_cast<const vcl::Exception*>(&shown);
    std::string message = shown.what();
    if (message.empty() || message.back() != '.') message += '.';
    return std::string("Exception ") + (own ? own->ClassName() : "Exception") + " in module " +
           module + " at " + kCodeAddress + ".\r\n" + message + "\r\n\r\n";
}

int RunProgram(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
               const std::string& module) {
    try {
        ProgramMain(args, out);
        out.flush();
        return 0;
    } catch (const std::exception& e) {
        out.flush();
        err << UnhandledErrorReport(e, module);
        err.flush();
        return 1;
    }
}

} // namespace pelgrave
