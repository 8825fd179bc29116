// The built converter's console: output that cannot be written is an error, and each
// progress line reaches a pipe at its stage, not when the program ends.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/stat.h>
#include <filesystem>
#include "tests/converter/entry/PelgraveProcess.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using namespace pelgraverun;

const std::string kDocument = "<Level><XMLVorbaneLevel size=\"800\"/></Level>";

TEST(PelgraveConsole, StandardOutputThatCannotBeWrittenEndsTheRun) {
    const testfiles::TempDir tmp;
    const fs::path root = tmp.Path();
    fs::create_directories(root / "logs");
    testfiles::WriteBytes((root / "in.xml").string(), kDocument);
    testfiles::WriteBytes((root / "out.txt").string(), "old\r\n");
    const RunResult r =
        RunPelgrave(root, {"in.xml", "out.txt"}, root / "logs", StdoutTo("/dev/full"));
    EXPECT_EQ(r.code, 1);
    EXPECT_EQ(r.err, Report("EInOutError", "No space left on device"));
    // The very first line fails: the run never reaches the output file.
    EXPECT_EQ(testfiles::ReadBytes((root / "out.txt").string()), "old\r\n");
}

// Reads from fd until `want` has arrived, the pipe is closed or `ms` pass.
std::string ReadUntil(int fd, const std::string& want, int ms) {
    std::string got;
    char buf[4096];
    while (got.find(want) == std::string::npos) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, ms) <= 0) break;
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        got.append(buf, size_t(n));
    }
    return got;
}

// The input is a FIFO held open by the test, so the run waits in its loading stage until
// the test writes the document: by then "Loading file" must have come through the pipe.
TEST(PelgraveConsole, ProgressLineReachesAPipeWhileTheRunGoesOn) {
    const testfiles::TempDir tmp;
    const fs::path root = tmp.Path();
    ASSERT_EQ(::mkfifo((root / "in.xml").c_str(), 0600), 0);
    const int feed = ::open((root / "in.xml").c_str(), O_RDWR | O_CLOEXEC);
    int pipeFds[2];
    ASSERT_GE(feed, 0);
    ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
    const std::string errLog = root / "stderr";
    char* argv[] = {const_cast<char*>(PELGRAVE_PATH), const_cast<char*>("in.xml"),
                    const_cast<char*>("out.txt"), nullptr};
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        ::alarm(60);
        const int err = ::open(errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (err < 0 || ::dup2(pipeFds[1], 1) < 0 || ::dup2(err, 2) < 0 ||
            ::chdir(root.c_str()) != 0)
            ::_exit(126);
        ::execv(PELGRAVE_PATH, argv);
        ::_exit(127);
    }
    ::close(pipeFds[1]);

    const std::string early = ReadUntil(pipeFds[0], Loading("in.xml"), 20000);
    int status = 0;
    EXPECT_EQ(::waitpid(pid, &status, WNOHANG), 0) << "the run ended before its document came";
    EXPECT_EQ(early, Loading("in.xml"));

    EXPECT_EQ(::write(feed, kDocument.data(), kDocument.size()), ssize_t(kDocument.size()));
    ::close(feed);
    const std::string rest = ReadUntil(pipeFds[0], "Done.\r\n", 20000);
    ::close(pipeFds[0]);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(early + rest, Complete("in.xml", "out.txt"));
    EXPECT_EQ(testfiles::ReadBytes(errLog), "");
}

} // namespace
