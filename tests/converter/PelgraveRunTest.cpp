// The built converter run as a process: standard output, standard error and exit code
// compared byte for byte, and what it leaves in the output file.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include "tests/support/TestFiles.h"

// Handed to posix_spawn so the converter inherits the test's environment.
extern char** environ;
namespace fs = std::filesystem;

namespace {

// code stays -1 when the process could not be started or did not exit normally.
struct RunResult {
    std::string out, err;
    int code = -1;
};

// addressSpace: when not 0, the run's address-space limit in bytes.
RunResult RunPelgrave(const fs::path& cwd, const std::vector<std::string>& args, const fs::path& logs,
                      rlim_t addressSpace = 0) {
    // argv[0] is the built program's path; exec takes non-const pointers but does not write
    // through them.
    std::vector<char*> argv{const_cast<char*>(PELGRAVE_PATH)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    // The logs live outside the working directory, so checks of its files see only what the
    // program wrote.
    const std::string outLog = (logs / "stdout").string(), errLog = (logs / "stderr").string();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    // Runs the program in cwd, so relative arguments and the reported {dir} paths resolve there.
    posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    // Standard input is /dev/null, so a read from it ends at once.
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    // Truncated, so a log holds only this run's bytes.
    posix_spawn_file_actions_addopen(&fa, 1, outLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&fa, 2, errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int rc = 0;
    // A nonzero limit takes the fork path; the file actions built above serve only the spawn path.
    if (addressSpace) {
        // No spawn attribute sets a limit: a child sets its own and starts the program.
        pid = ::fork();
        if (pid == 0) {
            // Soft and hard limit alike, so the program cannot raise its own.
            const rlimit limit{addressSpace, addressSpace};
            const int in = ::open("/dev/null", O_RDONLY);
            const int out = ::open(outLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            const int err = ::open(errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            // Any failed set-up step, or a failed execv, ends the child with 127 via _exit, which
            // skips the parent's copied atexit handlers and stdio buffers.
            if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
                ::dup2(err, 2) < 0 || ::chdir(cwd.c_str()) != 0 || ::setrlimit(RLIMIT_AS, &limit) != 0)
                ::_exit(127);
            ::execv(PELGRAVE_PATH, argv.data());
            ::_exit(127);
        }
        // A failed fork reports its errno the same way a failed spawn reports its result.
        rc = pid < 0 ? errno : 0;
    } else {
        rc = posix_spawn(&pid, PELGRAVE_PATH, &fa, nullptr, argv.data(), environ);
    }
    posix_spawn_file_actions_destroy(&fa);
    RunResult r;
    // Nothing was started: code -1 with empty output and error texts.
    if (rc != 0) return r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A run ended by a signal also reads as -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.out = testfiles::ReadBytes(outLog);
    r.err = testfiles::ReadBytes(errLog);
    return r;
}

// The converter's console lines end in CRLF and are compared byte for byte.
const std::string kHead =
    "Pelgrave - XML to Vorbane level converter\r\nby Quimbel\r\n\r\nPreparing...\r\n";
const std::string kParsing =
    "\r\nPARSING START.\r\nParsing function call successful.\r\nPARSING DONE.\r\n";
const std::string kTail = "\r\nCleaning up memory...\r\nDone.\r\n";

// Loading gives the console up to the load line, Writing adds the parsing block and the writing
// line, and Complete adds the clean-up tail. For example, Complete("in.xml", "out.txt") is the
// head, "Loading file in.xml", the parsing lines, "Writing output to file out.txt" and the tail.
std::string Loading(const std::string& in) { return kHead + "Loading file " + in + "\r\n"; }
std::string Writing(const std::string& in, const std::string& out) {
    return Loading(in) + kParsing + "Writing output to file " + out + "\r\n";
}
std::string Complete(const std::string& in, const std::string& out) {
    return Writing(in, out) + kTail;
}
// The standard-error text of an uncaught error; the message gets ".\r\n" and a blank line after
// it.
std::string Report(const std::string& cls, const std::string& message) {
    return "Exception " + cls + " in module pelgrave at 00408A2C.\r\n" + message + ".\r\n\r\n";
}

// A small level in CRLF lines whose declaration names the windows-1250 encoding and whose name
// attribute holds a byte above 0x7F.
const std::string kLevel =
    "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n"
    "<Level>\r\n  <Info name=\"Pr\xF3""ba\"/>\r\n  <XMLVorbaneLevel size=\"800\"/>\r\n</Level>\r\n";

// One run: its input, arguments and exactly expected output, error text, exit code and output
// file.
struct Case {
    const char* name;
    std::string input;                  // written to the file "in.xml" (and "level.xml")
    std::vector<std::string> args;
    std::string out;
    std::string err;                    // {dir}: the working directory's full path
    int code;
    std::optional<std::string> outFile;  // "out.txt" afterwards; nullopt: absent
    bool outExistsBefore = false;        // "out.txt" holds "old\r\n" before the run
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }


// An outFile of "" means out.txt exists and is empty. Where a failure comes before writing, a
// pre-existing "old\r\n" is expected to stay unchanged. Empty, markup-free and cut-short inputs
// are all expected to complete with exit code 0.
const Case cases[] = {
    {"CompleteRun", kLevel, {"level.xml", "out.txt"}, Complete("level.xml", "out.txt"), "", 0, ""},
    {"NoArguments", kLevel, {}, Loading(""), Report("EFOpenError", "Cannot open file \"\". No such file or directory"), 1, std::nullopt},
    {"OneArgument", kLevel, {"level.xml"}, Writing("level.xml", ""), Report("EFCreateError", "Cannot create file \"\". No such file or directory"), 1, std::nullopt},
    {"InputMissing", kLevel, {"missing.xml", "out.txt"}, Loading("missing.xml"), Report("EFOpenError", "Cannot open file \"{dir}/missing.xml\". No such file or directory"), 1, "old\r\n", true},
    {"InputFolder", kLevel, {"sub", "out.txt"}, Loading("sub"), Report("EFOpenError", "Cannot open file \"{dir}/sub\". Is a directory"), 1, "old\r\n", true},
    {"OutputInMissingFolder", kLevel, {"level.xml", "nodir/out.txt"}, Writing("level.xml", "nodir/out.txt"), Report("EFCreateError", "Cannot create file \"{dir}/nodir/out.txt\". No such file or directory"), 1, std::nullopt},
    {"OutputFolder", kLevel, {"level.xml", "sub"}, Writing("level.xml", "sub"), Report("EFCreateError", "Cannot create file \"{dir}/sub\". Is a directory"), 1, std::nullopt},
    {"TopElementIsTheLevel", "<XMLVorbaneLevel size=\"1\"><Other/></XMLVorbaneLevel>", {"in.xml", "out.txt"}, Complete("in.xml", "out.txt"), "", 0, ""},
    {"LevelNestedDeeper", "<Level><Map><XMLVorbaneLevel/></Map></Level>", {"in.xml", "out.txt"}, Complete("in.xml", "out.txt"), "", 0, ""},
    {"EmptyFile", "", {"in.xml", "out.txt"}, Complete("in.xml", "out.txt"), "", 0, ""},
    {"TextWithoutElements", "no markup here\r\n", {"in.xml", "out.txt"}, Complete("in.xml", "out.txt"), "", 0, ""},
    {"CutShort", "<Level><XMLVorbaneLevel name=\"x", {"in.xml", "out.txt"}, Complete("in.xml", "out.txt"), "", 0, ""},
    {"BrokenDeclaration", "<?xml version=1.0?><Level><XMLVorbaneLevel/></Level>", {"in.xml", "out.txt"}, Loading("in.xml"), Report("Exception", "Cannot read the attributes of the XML declaration"), 1, "old\r\n", true},
    {"ExistingOutputReplaced", kLevel, {"level.xml", "out.txt"}, Complete("level.xml", "out.txt"), "", 0, "", true},
    {"ThirdArgumentIgnored", kLevel, {"level.xml", "out.txt", "extra"}, Complete("level.xml", "out.txt"), "", 0, ""},
};

// Each case gets a fresh temporary tree: work/ with a sub folder, which the folder cases name, and
// logs/ beside it.
class PelgraveRun : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        root = tmp.Path();
        fs::create_directories(root / "work" / "sub");
        fs::create_directories(root / "logs");
        // Made canonical so the {dir} text compared against contains no symlinks or relative
        // parts.
        work = fs::canonical(root / "work");
    }
    testfiles::TempDir tmp;
    fs::path root, work;
};

TEST_P(PelgraveRun, ConsoleExitCodeAndOutputFile) {
    const Case& c = GetParam();
    // Both file names get the input, so a case's arguments may name either.
    for (const char* name : {"level.xml", "in.xml"})
        testfiles::WriteBytes((work / name).string(), c.input);
    // Only the cases that check out.txt is left alone or replaced put an old file there.
    if (c.outExistsBefore) testfiles::WriteBytes((work / "out.txt").string(), "old\r\n");

    RunResult r = RunPelgrave(work, c.args, root / "logs");

    std::string err = c.err;
    // Replaces every {dir} marker with the working directory's path before comparing.
    for (size_t at; (at = err.find("{dir}")) != std::string::npos;) err.replace(at, 5, work.string());
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, err);
    EXPECT_EQ(r.code, c.code);
    // A present outFile requires a regular out.txt with exactly those bytes; nullopt requires that
    // none exists.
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
    // Skipped under AddressSanitizer.
    GTEST_SKIP() << "the sanitizer's shadow memory needs more address space than the limit";
#else
    const testfiles::TempDir tmp;
    const fs::path root = tmp.Path();
    fs::create_directories(root / "logs");
    testfiles::WriteBytes((root / "big.xml").string(), "<Level>");
    // 2 GiB (2 << 30 = 2147483648 bytes) against a 1 GiB limit (1 << 30 = 1073741824), so the
    // whole file cannot be held.
    fs::resize_file(root / "big.xml", uint64_t(2) << 30);  // sparse: no disk is used
    const RunResult r = RunPelgrave(root, {"big.xml", "out.txt"}, root / "logs", rlim_t(1) << 30);
    EXPECT_EQ(r.out, Loading("big.xml"));
    EXPECT_EQ(r.err, Report("EOutOfMemory", "Out of memory"));
    EXPECT_EQ(r.code, 1);
    EXPECT_FALSE(fs::exists(root / "out.txt"));
#endif
}

// Each case's name becomes its test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, PelgraveRun, ::testing::ValuesIn(cases),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
