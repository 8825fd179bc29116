#pragma once
// The built converter run as a process, and the console text its runs print.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>
#include "tests/support/TestFiles.h"

extern char** environ;

namespace pelgraverun {

namespace fs = std::filesystem;

struct RunResult {
    std::string out, err;
    int code = -1;  // the exit code; -1 when the run did not exit
    int signal = 0; // the signal that ended the run, or 0
};

struct RunOptions {
    rlim_t addressSpace = 0;      // when not 0, the run's address-space limit in bytes
    std::vector<std::string> env; // "NAME=value", added to the environment
    std::string stdoutPath;       // where standard output goes; empty: logs/stdout
};
inline RunOptions LimitedTo(rlim_t bytes) {
    RunOptions o;
    o.addressSpace = bytes;
    return o;
}
inline RunOptions WithEnv(std::vector<std::string> env) {
    RunOptions o;
    o.env = std::move(env);
    return o;
}
inline RunOptions StdoutTo(std::string path) {
    RunOptions o;
    o.stdoutPath = std::move(path);
    return o;
}

// Runs the converter in `cwd` with standard input on /dev/null and its output in `logs`.
// A run that hangs is ended after a minute. Exit code 127: the program never started.
inline RunResult RunPelgrave(const fs::path& cwd, const std::vector<std::string>& args,
                             const fs::path& logs, const RunOptions& options = {}) {
    std::vector<char*> argv{const_cast<char*>(PELGRAVE_PATH)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e; ++e) envp.push_back(*e);
    for (const auto& e : options.env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    const std::string outLog =
        options.stdoutPath.empty() ? (logs / "stdout").string() : options.stdoutPath;
    const std::string errLog = (logs / "stderr").string();
    const rlimit limit{options.addressSpace, options.addressSpace};

    RunResult r;
    const pid_t pid = ::fork();
    if (pid < 0) return r;
    if (pid == 0) {
        ::alarm(60); // kept across exec
        const int in = ::open("/dev/null", O_RDONLY);
        const int out = ::open(outLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = ::open(errLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, 0) < 0 || ::dup2(out, 1) < 0 ||
            ::dup2(err, 2) < 0 || ::chdir(cwd.c_str()) != 0 ||
            (options.addressSpace && ::setrlimit(RLIMIT_AS, &limit) != 0))
            ::_exit(126);
        ::execve(PELGRAVE_PATH, argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    r.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    if (options.stdoutPath.empty()) r.out = testfiles::ReadBytes(outLog);
    r.err = testfiles::ReadBytes(errLog);
    return r;
}

inline const std::string kHead =
    "Pelgrave - XML to Vorbane level converter\r\nby Quimbel\r\n\r\nPreparing...\r\n";
inline const std::string kParsing =
    "\r\nPARSING START.\r\nParsing function call successful.\r\nPARSING DONE.\r\n";
inline const std::string kTail = "\r\nCleaning up memory...\r\nDone.\r\n";

inline std::string Loading(const std::string& in) { return kHead + "Loading file " + in + "\r\n"; }
inline std::string Writing(const std::string& in, const std::string& out) {
    return Loading(in) + kParsing + "Writing output to file " + out + "\r\n";
}
inline std::string Complete(const std::string& in, const std::string& out) {
    return Writing(in, out) + kTail;
}
inline std::string Report(const std::string& cls, const std::string& message) {
    return "Exception " + cls + " in module pelgrave at 00408A2C.\r\n" + message + ".\r\n\r\n";
}

} // namespace pelgraverun
