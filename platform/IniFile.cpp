// TIniFile: the parsed file stays in memory; every write goes to the file at once, as
// an append when it adds at the end, else by rewriting from the first changed byte.
// A batch (BeginUpdate .. UpdateFile) rewrites from the first changed byte once.
#include "platform/IniFile.h"
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <map>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/CodePage.h"
#include "platform/Convert.h"
#include "platform/Exceptions.h"
#include "platform/FileDescriptor.h"
#include "platform/IniModel.h"
#include "platform/TextFile.h"

namespace vcl {
namespace {

// Writes per file by every TIniFile of this process, so that one object notices another's
// write even when the size stays the same; process-wide, as the objects that share a file
// know nothing of each other.
uint64_t& WriteCount(const struct stat& st) {
    static std::map<std::pair<dev_t, ino_t>, uint64_t> counts;
    return counts[{st.st_dev, st.st_ino}];
}

// A name or value in the file's code page. Nearly all are ASCII, the same bytes in both:
// those are taken as they are.
class CodePageName {
public:
    explicit CodePageName(const std::string& utf8) : view_(utf8) {
        for (const char c : utf8) {
            if (static_cast<unsigned char>(c) >= 0x80) {
                bytes_ = cp1250::FromUtf8(utf8);
                view_ = bytes_;
                break;
            }
        }
    }
    CodePageName(const CodePageName&) = delete;
    CodePageName& operator=(const CodePageName&) = delete;
    operator std::string_view() const { return view_; }

private:
    std::string bytes_;
    std::string_view view_;
};

} // namespace

struct TIniFile::Impl {
    ini::Model model;
    bool loaded = false;
    // What the file looked like when the model last matched it.
    bool exists = false;
    struct stat seen {};
    int fd = -1; // opened on the first write
    struct stat fdStat {};
    bool ownWrite = false;   // the file changed by our own write since `seen`
    uint64_t writeCount = 0; // WriteCount of the file when `seen` was taken
    std::chrono::steady_clock::time_point lastLook{};
    bool batching = false; // writes change the model only, until Commit
    bool reading = false;  // reads take the model as BeginRead found the file

    ~Impl() { CloseFd(); }

    void CloseFd() {
        if (fd >= 0) ::close(fd);
        fd = -1;
    }

    static bool Same(const struct stat& a, const struct stat& b) {
        return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
               a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
    }

    // Reloads when the file changed under us (another writer, or a failed write).
    // While our own write is the last change and the last look is under a millisecond
    // old, the file is taken as we left it (unless another TIniFile of this process
    // wrote): a burst of writes then costs one system call each.
    void Sync(const std::string& name) {
        if (batching) return; // the model holds writes the file has not seen yet
        const auto t = std::chrono::steady_clock::now();
        if (loaded && ownWrite && t - lastLook < std::chrono::milliseconds(1) &&
            WriteCount(fdStat) == writeCount)
            return;
        lastLook = t;
        struct stat st {};
        const bool now = ::stat(name.c_str(), &st) == 0;
        if (loaded && ownWrite && now && st.st_dev == fdStat.st_dev && st.st_ino == fdStat.st_ino &&
            uint64_t(st.st_size) == model.Size() && WriteCount(fdStat) == writeCount) {
            // Our own write: take its time stamp without reading the file back.
            seen = st;
            exists = true;
            ownWrite = false;
            return;
        }
        if (loaded && !ownWrite && now == exists &&
            (!now || (Same(st, seen) && WriteCount(st) == writeCount)))
            return;
        ownWrite = false;
        CloseFd();
        exists = now;
        seen = st;
        writeCount = now ? WriteCount(st) : 0;
        loaded = true;
        std::string bytes;
        if (now && S_ISREG(st.st_mode)) {
            try {
                bytes = ReadFileBytes(name);
            } catch (const Exception&) {
                bytes.clear(); // unreadable reads as empty, like a missing file
            }
        }
        model.Parse(std::move(bytes));
    }

    // What every read does first.
    void SyncForRead(const std::string& name) {
        if (reading && loaded) return;
        Sync(name);
    }

    [[noreturn]] void Fail(const std::string& name) {
        loaded = false; // the file may hold part of the write: read it afresh
        CloseFd();
        throw EIniFileException("Unable to write to " + ExpandFileName(name));
    }

    void Apply(const std::string& name, const ini::Model::Edit& edit, uint64_t oldSize) {
        OpenForWrite(name);
        if (!WriteAll(edit.tail, edit.offset)) {
            // A failed append leaves no half line behind.
            if (edit.offset == oldSize) {
                [[maybe_unused]] const int r = ::ftruncate(fd, off_t(oldSize));
            }
            Fail(name);
        }
        if (model.Size() < oldSize && ::ftruncate(fd, off_t(model.Size())) != 0) Fail(name);
        ownWrite = true;
        writeCount = ++WriteCount(fdStat);
    }

    void OpenForWrite(const std::string& name) {
        if (fd >= 0) return;
        // O_NONBLOCK: a FIFO without a reader fails instead of hanging.
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
        if (fd < 0 || ::fstat(fd, &fdStat) != 0) Fail(name);
    }

    bool WriteAll(std::string_view bytes, uint64_t offset) {
        return vcl::WriteAllAt(fd, bytes.data(), bytes.size(), offset);
    }

    // Writes the model over the file from the first byte that differs. The growth is
    // reserved first, so a full device fails before anything is overwritten; a later
    // failure puts the old bytes back. A file this call created is removed on failure.
    void Commit(const std::string& name) {
        const std::string after = model.Bytes();
        struct stat named {};
        const bool existed = ::stat(name.c_str(), &named) == 0;
        std::string old;
        bool known = false; // `old` holds the file's bytes
        if (existed && S_ISREG(named.st_mode)) {
            try {
                old = ReadFileBytes(name);
                known = true;
            } catch (const Exception&) {}
        }
        if (known ? old == after : !existed && after.empty()) return;
        OpenForWrite(name);
        struct stat st {};
        if (::fstat(fd, &st) != 0) Fail(name);
        const bool regular = S_ISREG(st.st_mode);
        if (st.st_dev != named.st_dev || st.st_ino != named.st_ino ||
            uint64_t(st.st_size) != old.size())
            known = false;
        const uint64_t oldSize = regular ? uint64_t(st.st_size) : 0;
        size_t common = 0;
        if (known)
            while (common < old.size() && common < after.size() && old[common] == after[common])
                ++common;
        const auto undo = [&](bool restore) {
            if (restore && known) WriteAll(std::string_view(old).substr(common), common);
            if (regular) {
                [[maybe_unused]] const int r = ::ftruncate(fd, off_t(oldSize));
            }
            if (!existed) ::unlink(name.c_str());
            Fail(name);
        };
        if (regular && after.size() > oldSize) {
            const int r = RetryOnInterruptCode([&] {
                return ::posix_fallocate(fd, off_t(oldSize), off_t(after.size() - oldSize));
            });
            if (r != 0) undo(false);
        }
        if (!WriteAll(std::string_view(after).substr(common), common)) undo(true);
        if (after.size() < oldSize && ::ftruncate(fd, off_t(after.size())) != 0) undo(true);
        ownWrite = true;
        writeCount = ++WriteCount(fdStat);
    }
};

TIniFile::TIniFile(std::string fileName)
    : fileName_(std::move(fileName)), impl_(std::make_unique<Impl>()) {}

TIniFile::~TIniFile() = default;

std::vector<std::string> TIniFile::ReadSections() {
    impl_->SyncForRead(fileName_);
    const ini::Model& m = impl_->model;
    std::vector<std::string> names;
    names.reserve(m.SectionCount());
    for (uint32_t s = 0; s < m.SectionCount(); ++s)
        names.push_back(cp1250::ToUtf8(m.SectionName(s)));
    return names;
}

std::vector<std::string> TIniFile::ReadSection(const std::string& section) {
    impl_->SyncForRead(fileName_);
    const ini::Model& m = impl_->model;
    std::vector<std::string> keys;
    const uint32_t s = m.FindSection(CodePageName(section));
    if (s == ini::Model::kEnd) return keys;
    keys.reserve(m.KeyCount(s));
    for (uint32_t k = m.FirstKey(s); k != ini::Model::kEnd; k = m.NextKey(k))
        keys.push_back(cp1250::ToUtf8(m.KeyName(k)));
    return keys;
}

std::vector<std::pair<std::string, std::string>> TIniFile::ReadSectionValues(
    const std::string& section) {
    impl_->SyncForRead(fileName_);
    const ini::Model& m = impl_->model;
    std::vector<std::pair<std::string, std::string>> values;
    const uint32_t s = m.FindSection(CodePageName(section));
    if (s == ini::Model::kEnd) return values;
    values.reserve(m.KeyCount(s));
    for (uint32_t k = m.FirstKey(s); k != ini::Model::kEnd; k = m.NextKey(k))
        values.emplace_back(cp1250::ToUtf8(m.KeyName(k)),
                            cp1250::ToUtf8(ini::CleanValue(m.RawValueOfName(s, k))));
    return values;
}

std::string TIniFile::ReadString(const std::string& section, const std::string& key,
                                 const std::string& defaultValue) {
    impl_->SyncForRead(fileName_);
    std::string_view raw;
    if (!impl_->model.FindValue(CodePageName(section), CodePageName(key), raw)) return defaultValue;
    return cp1250::ToUtf8(ini::CleanValue(raw));
}

int32_t TIniFile::ReadInteger(const std::string& section, const std::string& key,
                              int32_t defaultValue) {
    return StrToIntDef(ReadString(section, key, ""), defaultValue);
}

double TIniFile::ReadFloat(const std::string& section, const std::string& key,
                           double defaultValue) {
    double v = 0;
    const std::string text = ReadString(section, key, "");
    return TryStrToFloat(text, v, FormatSettings().DecimalSeparator) ? v : defaultValue;
}

void TIniFile::WriteString(const std::string& section, const std::string& key,
                           const std::string& value) {
    if (impl_->batching) {
        impl_->model.Set(CodePageName(section), CodePageName(key), CodePageName(value), false);
        return;
    }
    impl_->Sync(fileName_);
    const uint64_t oldSize = impl_->model.Size();
    const auto edit =
        impl_->model.Set(CodePageName(section), CodePageName(key), CodePageName(value));
    if (edit.changed) impl_->Apply(fileName_, edit, oldSize);
}

void TIniFile::WriteFloat(const std::string& section, const std::string& key, double value) {
    WriteString(section, key, FloatToStrGeneral(value, 15, FormatSettings().DecimalSeparator));
}

void TIniFile::BeginUpdate() {
    impl_->Sync(fileName_);
    impl_->batching = true;
}

void TIniFile::Reserve(size_t sections, size_t keys, size_t bytes) {
    impl_->model.Reserve(sections, keys, bytes);
}

void TIniFile::BeginRead() {
    impl_->Sync(fileName_);
    impl_->reading = true;
}

void TIniFile::EndRead() { impl_->reading = false; }

void TIniFile::UpdateFile() {
    if (!impl_->batching) return;
    impl_->batching = false;
    impl_->Commit(fileName_);
}

} // namespace vcl
