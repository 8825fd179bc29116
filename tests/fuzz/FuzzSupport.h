#pragma once
// Shared bits of the fuzz targets: a scratch folder per process, file writing, a check
// that stops the run with a message, and a reader of bytes from the input.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace fuzz {

// Made on first use, removed at exit; one per fuzzing process. Held by a pointer that
// is never freed, so the exit handler still finds it after statics are destroyed.
inline const std::string& ScratchDir() {
    static const std::string* dir = [] {
        // FUZZ_SCRATCH from the runner, which also clears what a crashed run leaves; else
        // memory-backed when there is such a folder, as the targets rewrite files each run.
        std::error_code ec;
        const char* given = std::getenv("FUZZ_SCRATCH");
        const bool shm =
            std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0;
        const std::filesystem::path base = given && *given ? std::filesystem::path(given)
                                           : shm           ? std::filesystem::path("/dev/shm")
                                                           : std::filesystem::temp_directory_path();
        std::string templ = (base / "vorbane-fuzz-XXXXXX").string();
        if (!::mkdtemp(templ.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(ScratchDir(), ec);
        });
        return new std::string(templ);
    }();
    return *dir;
}

inline std::string ScratchPath(const std::string& name) { return ScratchDir() + "/" + name; }

// Rewritten in place: the same file (and inode) every run.
inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
}

[[noreturn]] inline void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "FUZZ CHECK FAILED: %s\n%s\n", what, detail.c_str());
    std::fflush(stderr);
    std::abort();
}

#define FUZZ_CHECK(cond, detail)                    \
    do {                                            \
        if (!(cond)) ::fuzz::Fail(#cond, (detail)); \
    } while (0)

// Takes bytes from the front of the input; past the end everything reads as zero.
class Input {
public:
    Input(const uint8_t* data, size_t size) : rest_(reinterpret_cast<const char*>(data), size) {}
    bool Empty() const { return rest_.empty(); }
    uint8_t Byte() {
        if (rest_.empty()) return 0;
        const uint8_t b = uint8_t(rest_.front());
        rest_.remove_prefix(1);
        return b;
    }
    uint64_t U64() {
        uint64_t v = 0;
        for (int i = 0; i < 8; ++i) v |= uint64_t(Byte()) << (8 * i);
        return v;
    }
    // A piece of text: its length byte first, cut short by the end of the input.
    std::string_view Text() {
        const size_t n = std::min<size_t>(Byte(), rest_.size());
        const std::string_view t = rest_.substr(0, n);
        rest_.remove_prefix(n);
        return t;
    }
    std::string_view Rest() {
        const std::string_view t = rest_;
        rest_ = {};
        return t;
    }

private:
    std::string_view rest_;
};

} // namespace fuzz
