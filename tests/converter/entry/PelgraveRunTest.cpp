// The built converter run as a process: standard output, standard error and exit code
// compared byte for byte, and what it leaves in the output file.
#include <gtest/gtest.h>
#include <filesystem>
#include <optional>
#include "tests/converter/entry/PelgraveProcess.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using namespace pelgraverun;

// The hex escape is closed after \xF3 because b and a are hex digits and would otherwise join it.
// The text is a windows-1250 byte with CRLF line ends, which the converter must read through.
const std::string kLevel =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
    "<Level>\r\n  <Info name=\"Pr\xF3"
    "ba\"/>\r\n  <XMLVorbaneLevel size=\"800\"/>\r\n</Level>\r\n";

// One run of the converter. The expected stdout, stderr, exit code and output file are all
// compared exactly.
struct Case {
    const char* name;
    std::string input; // written to the file "in.xml" (and "level.xml")
    std::vector<std::string> args;
    std::string out;
    // Each {dir} is replaced before comparing, because error reports name files by their absolute
    // path.
    std::string err; // {dir}: the working directory's full path
    int code;
    std::optional<std::string> outFile; // "out.txt" afterwards; nullopt: absent
    // When false, out.txt does not exist before the run. A nullopt outFile then checks that a
    // failed run creates nothing.
    bool outExistsBefore = false;       // "out.txt" holds "old\r\n" before the run
};
// Lets gtest name a failing parameter by its case name instead of dumping the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Every complete run leaves out.txt empty. Runs that fail while loading keep "old" untouched. A
// failure to create the output ends the run after the "Writing output" line.
const Case cases[] = {
    {"CompleteRun", kLevel, {"level.xml", "out.txt"}, Complete("level.xml", "out.txt"), "", 0, ""},
    {"NoArguments",
     kLevel,
     {},
     Loading(""),
     Report("EFOpenError", "Cannot open file \"\". No such file or directory"),
     1,
     std::nullopt},
    {"OneArgument",
     kLevel,
     {"level.xml"},
     Writing("level.xml", ""),
     Report("EFCreateError", "Cannot create file \"\". No such file or directory"),
     1,
     std::nullopt},
    {"InputMissing",
     kLevel,
     {"missing.xml", "out.txt"},
     Loading("missing.xml"),
     Report("EFOpenError", "Cannot open file \"{dir}/missing.xml\". No such file or directory"),
     1,
     "old\r\n",
     true},
    {"InputFolder",
     kLevel,
     {"sub", "out.txt"},
     Loading("sub"),
     Report("EFOpenError", "Cannot open file \"{dir}/sub\". Is a directory"),
     1,
     "old\r\n",
     true},
    {"OutputInMissingFolder",
     kLevel,
     {"level.xml", "nodir/out.txt"},
     Writing("level.xml", "nodir/out.txt"),
     Report("EFCreateError",
            "Cannot create file \"{dir}/nodir/out.txt\". No such file or directory"),
     1,
     std::nullopt},
    {"OutputFolder",
     kLevel,
     {"level.xml", "sub"},
     Writing("level.xml", "sub"),
     Report("EFCreateError", "Cannot create file \"{dir}/sub\". Is a directory"),
     1,
     std::nullopt},
    {"TopElementIsTheLevel",
     "<XMLVorbaneLevel size=\"1\"><Other/></XMLVorbaneLevel>",
     {"in.xml", "out.txt"},
     Complete("in.xml", "out.txt"),
     "",
     0,
     ""},
    {"LevelNestedDeeper",
     "<Level><Map><XMLVorbaneLevel/></Map></Level>",
     {"in.xml", "out.txt"},
     Complete("in.xml", "out.txt"),
     "",
     0,
     ""},
    {"EmptyFile", "", {"in.xml", "out.txt"}, Complete("in.xml", "out.txt"), "", 0, ""},
    {"TextWithoutElements",
     "no markup here\r\n",
     {"in.xml", "out.txt"},
     Complete("in.xml", "out.txt"),
     "",
     0,
     ""},
    {"CutShort",
     "<Level><XMLVorbaneLevel name=\"x",
     {"in.xml", "out.txt"},
     Complete("in.xml", "out.txt"),
     "",
     0,
     ""},
    {"BrokenDeclaration",
     "<?xml version=1.0?><Level><XMLVorbaneLevel/></Level>",
     {"in.xml", "out.txt"},
     Loading("in.xml"),
     Report("Exception", "Cannot read the attributes of the XML declaration"),
     1,
     "old\r\n",
     true},
    {"ExistingOutputReplaced",
     kLevel,
     {"level.xml", "out.txt"},
     Complete("level.xml", "out.txt"),
     "",
     0,
     "",
     true},
    {"ThirdArgumentIgnored",
     kLevel,
     {"level.xml", "out.txt", "extra"},
     Complete("level.xml", "out.txt"),
     "",
     0,
     ""},
};

// Each case runs in a fresh work directory. Its sub folder serves the cases that name a directory
// as input or output. The logs stay outside work so the converter's folder holds only the test's
// files.
class PelgraveRun : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        root = tmp.Path();
        fs::create_directories(root / "work" / "sub");
        fs::create_directories(root / "logs");
        // Canonical, so the path put in for {dir} matches the absolute path the converter prints,
        // even if the temporary folder lies behind a symlink.
        work = fs::canonical(root / "work");
    }
    testfiles::TempDir tmp;
    fs::path root, work;
};

TEST_P(PelgraveRun, ConsoleExitCodeAndOutputFile) {
    const Case& c = GetParam();
    // Both names are written because the cases read either level.xml or in.xml.
    for (const char* name : {"level.xml", "in.xml"})
        testfiles::WriteBytes((work / name).string(), c.input);
    if (c.outExistsBefore) testfiles::WriteBytes((work / "out.txt").string(), "old\r\n");

    RunResult r = RunPelgrave(work, c.args, root / "logs");

    std::string err = c.err;
    // Replaces every occurrence, searching again from the start each time. For example,
    // InputMissing becomes "Cannot open file \"/…/work/missing.xml\"".
    for (size_t at; (at = err.find("{dir}")) != std::string::npos;)
        err.replace(at, 5, work.string());
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.code, c.code);
    // A present outFile also requires a regular file, so a folder named out.txt would not pass.
    if (c.outFile) {
        ASSERT_TRUE(fs::is_regular_file(work / "out.txt"));
        EXPECT_EQ(testfiles::ReadBytes((work / "out.txt").string()), *c.outFile);
    } else {
        EXPECT_FALSE(fs::exists(work / "out.txt"));
    }
}

// An input larger than the run may hold: the class library's out-of-memory error, not
// the C++ one, and nothing after the loading line.
TEST(PelgraveLimits, InputBeyondTheAddressSpaceReportsOutOfMemory) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit";
#else
    const testfiles::TempDir tmp;
    const fs::path root = tmp.Path();
    fs::create_directories(root / "logs");
    testfiles::WriteBytes((root / "big.xml").string(), "<Level>");
    // The file takes 2 GiB of address but uses little disk, while the limit below is 1 GiB.
    // Reading it whole cannot fit, so the run stops after the loading line.
    fs::resize_file(root / "big.xml", uint64_t(2) << 30); // sparse: no disk is used
    const RunResult r =
        RunPelgrave(root, {"big.xml", "out.txt"}, root / "logs", LimitedTo(rlim_t(1) << 30));
    EXPECT_EQ(r.out, Loading("big.xml"));
    EXPECT_EQ(r.err, Report("EOutOfMemory", "Out of memory"));
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(fs::exists(root / "out.txt"));
#endif
}

// Test names come from Case::name, so each name must be unique and a valid identifier.
INSTANTIATE_TEST_SUITE_P(Cases, PelgraveRun, ::testing::ValuesIn(cases),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
