// The level converter's run on any input file: it ends with "Done." or with an error of
// the class library's kind, and writes its output file only in the first case.
#include <filesystem>
#include <sstream>
#include "converter/core/Pelgrave.h"
#include "platform/Exceptions.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string in = fuzz::ScratchPath("level.xml");
    const std::string out = fuzz::ScratchPath("level.out");
    fuzz::WriteFile(in, std::string_view(reinterpret_cast<const char*>(data), size));
    std::error_code ec;
    std::filesystem::remove(out, ec);
    std::ostringstream console;
    try {
        pelgrave::ProgramMain({"pelgrave", in, out}, console);
        FUZZ_CHECK(console.str().size() >= 7 &&
                       console.str().compare(console.str().size() - 7, 7, "Done.\r\n") == 0,
                   console.str());
        FUZZ_CHECK(std::filesystem::exists(out), console.str());
    } catch (const vcl::Exception&) {}
    return 0;
}
