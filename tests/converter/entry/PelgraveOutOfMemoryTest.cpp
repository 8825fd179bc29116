// The built converter where memory runs out: under address-space limits swept across its
// start, the copying of its command line and the parse, and with each allocation of a run
// made to fail in turn. Every run is complete or ends in the out-of-memory report.
#include <gtest/gtest.h>
#include <filesystem>
#include <map>
#include "tests/converter/entry/PelgraveProcess.h"
#include "tests/support/AddressLimit.h"
#include "tests/support/TestFiles.h"

namespace fs = std::filesystem;

namespace {

using namespace pelgraverun;

constexpr rlim_t kPage = 4096;
constexpr rlim_t kMiB = rlim_t(1) << 20;
const std::string kOld = "old\r\n";

enum class Outcome { NotStarted, Complete, OutOfMemory, NoRoomForReport, Wrong };

class PelgraveOutOfMemory : public ::testing::Test {
protected:
    void SetUp() override {
        if (!addresslimit::kAvailable)
            GTEST_SKIP() << "the sanitizers keep their own allocator and need more address space";
        root = fs::canonical(tmp.Path());
        fs::create_directories(root / "logs");
    }

    // One run on in.xml with "old" in out.txt beforehand, counting the run's allocations.
    Outcome Run(const std::vector<std::string>& extraArgs, RunOptions options,
                const std::string& what) {
        testfiles::WriteBytes((root / "out.txt").string(), kOld);
        fs::remove(root / "count");
        options.env.push_back("LD_PRELOAD=" FAILALLOC_PATH);
        options.env.push_back("FAIL_ALLOC_COUNT=" + (root / "count").string());
        std::vector<std::string> args{"in.xml", "out.txt"};
        args.insert(args.end(), extraArgs.begin(), extraArgs.end());
        last = RunPelgrave(root, args, root / "logs", options);
        const std::string count = testfiles::ReadBytes((root / "count").string());
        return Judge(count.empty() ? -1 : std::stol(count), what);
    }

    // A complete run must have made every allocation the unhindered run made: "Done."
    // after a parse cut short for want of memory makes fewer.
    Outcome Judge(long allocations, const std::string& what) {
        const RunResult& r = last;
        const std::string outFile = testfiles::ReadBytes((root / "out.txt").string());
        const std::string done = Complete("in.xml", "out.txt");
        const bool cutShort = r.out.size() <= Writing("in.xml", "out.txt").size() &&
                              done.compare(0, r.out.size(), r.out) == 0;
        if (r.code == 127 && r.out.empty()) return Outcome::NotStarted; // loader could not map it
        if (r.code == 0 && r.out == done && r.err.empty() && outFile.empty() &&
            (fullAllocations < 0 || allocations == fullAllocations))
            return Outcome::Complete;
        if (r.code == 1 && cutShort && outFile == kOld) {
            if (r.err == Report("EOutOfMemory", "Out of memory")) return Outcome::OutOfMemory;
            if (r.err == "Out of memory.\r\n") return Outcome::NoRoomForReport;
        }
        ADD_FAILURE() << what << ": exit " << r.code << ", signal " << r.signal << ", "
                      << allocations << " of " << fullAllocations << " allocations\nstdout:\n"
                      << r.out << "\nstderr:\n"
                      << r.err << "\nout.txt: " << outFile.size() << " bytes";
        return Outcome::Wrong;
    }

    // The lowest limit, to the page, under which the program is loaded at all; the
    // document plays no part in it.
    rlim_t LowestStart(const std::vector<std::string>& extraArgs) {
        if (auto known = lowestStart.find(extraArgs); known != lowestStart.end())
            return known->second;
        rlim_t low = kMiB, high = rlim_t(1) << 30;
        while (high - low > kPage) {
            const rlim_t mid = (low + (high - low) / 2) & ~(kPage - 1);
            const bool started = Run(extraArgs, LimitedTo(mid), "probe") != Outcome::NotStarted;
            (started ? high : low) = mid;
        }
        return lowestStart[extraArgs] = high;
    }

    testfiles::TempDir tmp;
    fs::path root;
    RunResult last;
    long fullAllocations = -1;
    std::map<std::vector<std::string>, rlim_t> lowestStart;
};

struct LimitSweep {
    const char* name;
    std::string document;
    std::vector<std::string> extraArgs; // ignored by the converter, copied all the same
    rlim_t span, step;                  // limits from the lowest the program starts under
    std::string failedAfter;            // what some failed run printed before the report
    bool reportNeeded;                  // false: "Out of memory." alone will do there
};

std::string Elements(int n) {
    std::string s = "<Level>";
    for (int i = 0; i < n; ++i) s += "<e a=\"1\"/>";
    return s + "<XMLVorbaneLevel/></Level>";
}

const std::string kSmall = "<Level><Info name=\"x\"/><XMLVorbaneLevel size=\"800\"/></Level>";

const LimitSweep kSweeps[] = {
    // Just above what loading the program takes: even the run-time's reserve for raising
    // an error may be missing.
    {"StartUp", kSmall, {}, 256 * 1024, kPage, "", false},
    {"ArgumentCopy", kSmall, std::vector<std::string>(14, std::string(130000, 'x')), 3 * kMiB,
     48 * 1024, "", true},
    // Between one and two copies of the text: read whole, then parsed.
    {"ParseOfALongComment",
     "<r><!--" + std::string(4 << 20, ' ') + "--><XMLVorbaneLevel/></r>",
     {},
     13 * kMiB,
     256 * 1024,
     Loading("in.xml"),
     true},
    {"ParseOfManyElements", Elements(20000), {}, 10 * kMiB, 160 * 1024, Loading("in.xml"), true},
};

TEST_F(PelgraveOutOfMemory, AddressSpaceLimitsSweptAcrossEachAllocation) {
    for (const LimitSweep& s : kSweeps) {
        SCOPED_TRACE(s.name);
        testfiles::WriteBytes((root / "in.xml").string(), s.document);
        fullAllocations = -1;
        ASSERT_EQ(Run(s.extraArgs, {}, "unlimited"), Outcome::Complete);
        fullAllocations = std::stol(testfiles::ReadBytes((root / "count").string()));
        const rlim_t lowest = LowestStart(s.extraArgs);
        std::map<Outcome, int> seen;
        bool failedThere = false;
        for (rlim_t limit = lowest; limit <= lowest + s.span; limit += s.step) {
            const Outcome o = Run(s.extraArgs, LimitedTo(limit), "limit " + std::to_string(limit));
            ++seen[o];
            failedThere |=
                (o == Outcome::OutOfMemory || (o == Outcome::NoRoomForReport && !s.reportNeeded)) &&
                last.out == s.failedAfter;
        }
        EXPECT_EQ(seen[Outcome::Wrong], 0);
        EXPECT_GT(seen[Outcome::Complete], 0) << "the sweep does not reach a complete run";
        EXPECT_TRUE(failedThere) << "no run failed after printing:\n" << s.failedAfter;
    }
}

// Every allocation of a small run, from the run-time's first to the last, fails in turn.
TEST_F(PelgraveOutOfMemory, EachAllocationFailingInTurn) {
    testfiles::WriteBytes((root / "in.xml").string(), kSmall);
    const std::vector<std::string> extra{"a third argument, long enough to be copied"};
    ASSERT_EQ(Run(extra, {}, "unhindered"), Outcome::Complete);
    fullAllocations = std::stol(testfiles::ReadBytes((root / "count").string()));
    ASSERT_GT(fullAllocations, 10);
    ASSERT_LT(fullAllocations, 2000) << "too many to sweep in a unit test";
    std::map<Outcome, int> seen;
    int inParse = 0;
    for (long n = 1; n <= fullAllocations + 1; ++n) {
        const Outcome o = Run(extra, WithEnv({"FAIL_ALLOC_AT=" + std::to_string(n)}),
                              "allocation " + std::to_string(n) + " failed");
        ++seen[o];
        inParse += o == Outcome::OutOfMemory && last.out == Loading("in.xml");
    }
    EXPECT_EQ(seen[Outcome::Wrong], 0);
    EXPECT_EQ(seen[Outcome::NotStarted], 0);
    EXPECT_GT(seen[Outcome::OutOfMemory], 0);
    EXPECT_GT(inParse, 0) << "no failure met the loading and parsing";
}

} // namespace
