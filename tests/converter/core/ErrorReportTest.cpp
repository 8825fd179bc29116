// The report of an uncaught error: class, module, fixed address, message with one full stop.
#include <gtest/gtest.h>
#include <new>
#include <sstream>
#include <stdexcept>
#include "converter/core/ErrorReport.h"
#include "platform/Exceptions.h"

namespace {

// A message gets a full stop only when it does not already end in one: "Ends already." stays,
// "Shouts!" becomes "Shouts!.", and an empty one becomes ".". Standard exceptions report the class
// Exception, keeping their text; bad_alloc and bad_array_new_length report EOutOfMemory with its
// fixed text.
TEST(ErrorReport, ClassNameAndFullStop) {
    const struct {
        std::string report;
        std::string expected;
    } cases[] = {
        {pelgrave::UnhandledErrorReport(
             vcl::EFCreateError("Cannot create file \"\". Is a directory"), "pelgrave"),
         "Exception EFCreateError in module pelgrave at 00408A2C.\r\nCannot create file \"\". Is a "
         "directory.\r\n\r\n"},
        {pelgrave::UnhandledErrorReport(vcl::Exception("Ends already."), "p"),
         "Exception Exception in module p at 00408A2C.\r\nEnds already.\r\n\r\n"},
        {pelgrave::UnhandledErrorReport(vcl::Exception("Shouts!"), "p"),
         "Exception Exception in module p at 00408A2C.\r\nShouts!.\r\n\r\n"},
        {pelgrave::UnhandledErrorReport(std::runtime_error(""), "p"),
         "Exception Exception in module p at 00408A2C.\r\n.\r\n\r\n"},
        // Not ours: its class is not known, its text stands.
        {pelgrave::UnhandledErrorReport(std::out_of_range("vector index"), "p"),
         "Exception Exception in module p at 00408A2C.\r\nvector index.\r\n\r\n"},
        // Memory that ran out reads as the class library reports it.
        {pelgrave::UnhandledErrorReport(std::bad_alloc(), "pelgrave"),
         "Exception EOutOfMemory in module pelgrave at 00408A2C.\r\nOut of memory.\r\n\r\n"},
        {pelgrave::UnhandledErrorReport(std::bad_array_new_length(), "p"),
         "Exception EOutOfMemory in module p at 00408A2C.\r\nOut of memory.\r\n\r\n"},
        {pelgrave::UnhandledErrorReport(vcl::EOutOfMemory(), "p"),
         "Exception EOutOfMemory in module p at 00408A2C.\r\nOut of memory.\r\n\r\n"},
    };
    // The reports are built while the array is initialised; the loop only compares them.
    for (const auto& c : cases) EXPECT_EQ(c.report, c.expected);
}

TEST(ErrorReport, RunProgramFlushesOutputBeforeTheReport) {
    std::ostringstream out, err;
    // argv[0] plus one missing input file: the run fails at opening and returns 1.
    EXPECT_EQ(pelgrave::RunProgram({"pelgrave", "/nonexistent/in.xml"}, out, err, "pelgrave"), 1);
    // The 34 characters are "Loading file " (13), the path (19) and CRLF (2), so the output ends
    // with the loading line.
    EXPECT_EQ(out.str().substr(out.str().size() - 34), "Loading file /nonexistent/in.xml\r\n");
    // The error stream holds the report alone, with the full path and a single full stop.
    EXPECT_EQ(err.str(),
              "Exception EFOpenError in module pelgrave at 00408A2C.\r\n"
              "Cannot open file \"/nonexistent/in.xml\". No such file or directory.\r\n\r\n");
}

} // namespace
