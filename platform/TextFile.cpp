/*
 * Reads and writes text files as lists of lines, holding code page 1250 on disk and UTF-8 in
 * memory. Loading reads the raw bytes through a descriptor, converts them, and then splits them
 * into lines. Saving converts each line back, ends it with CR LF, and writes everything in one go.
 * The file also checks for a regular file and builds absolute paths by text alone.
 */
#include "platform/TextFile.h"
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include "platform/CodePage.h"
#include "platform/Exceptions.h"
#include "platform/FileDescriptor.h"

namespace vcl {

std::string ReadToEnd(int fd, const std::string& fileName, size_t sizeHint) {
    std::string data;
    data.reserve(sizeHint);
    char buf[65536];
    for (;;) {
        const ssize_t n = RetryOnInterrupt([&] { return ::read(fd, buf, sizeof buf); });
        if (n < 0) throw FileOpenError(fileName, errno);
        // A read of zero bytes means end of file, so an empty file yields an empty string.
        if (n == 0) return data;
        data.append(buf, size_t(n));
    }
}

std::string ReadFileBytes(const std::string& fileName) {
    // Non-blocking open: a FIFO without a writer must not hang the program.
    const TFileDescriptor fd(::open(fileName.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!fd.Valid()) throw FileOpenError(fileName, errno);
    struct stat st {};
    // When fstat fails, st stays zeroed, so S_ISDIR is false and errno from fstat is reported.
    if (::fstat(fd.Get(), &st) != 0 || S_ISDIR(st.st_mode))
        throw FileOpenError(fileName, S_ISDIR(st.st_mode) ? EISDIR : errno);
    ::fcntl(fd.Get(), F_SETFL, ::fcntl(fd.Get(), F_GETFL) & ~O_NONBLOCK);
    // Pipes and other special files report size 0, so nothing is reserved up front for them.
    return ReadToEnd(fd.Get(), fileName, st.st_size > 0 ? size_t(st.st_size) : 0);
}

std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    const size_t n = text.size();
    for (size_t i = 0; i < n; ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.emplace_back(text, start, i - start);
        // A CR directly followed by LF is one break, for example "a\r\r\n" gives "a" and "".
        if (text[i] == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A final terminator adds no empty line: "a\nb\n" gives two lines, and "" gives none.
    if (start < n) lines.emplace_back(text, start, n - start);
    return lines;
}

std::vector<std::string> LoadLines(const std::string& fileName) {
    return SplitLines(cp1250::ToUtf8(ReadFileBytes(fileName)));
}

void SaveLines(const std::string& fileName, const std::vector<std::string>& lines) {
    std::string data;
    for (const auto& line : lines) {
        data += cp1250::FromUtf8(line);
        data += "\r\n";
    }
    TFileDescriptor fd(::open(fileName.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    if (!fd.Valid()) throw FileCreateError(fileName, errno);
    // The result of close is checked too, so a failure reported only on closing still raises.
    if (!WriteAll(fd.Get(), data.data(), data.size()) || fd.Close() != 0)
        throw EWriteError("Stream write error");
}

bool FileExists(const std::string& fileName) {
    struct stat st {};
    // Only regular files count, so a directory yields false, and an empty name never reaches stat.
    return !fileName.empty() && ::stat(fileName.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string ExpandFileName(const std::string& fileName) {
    if (fileName.empty()) return fileName;
    std::string path = fileName;
    if (path[0] != '/') {
        std::string cwd(4096, '\0');
        // The buffer doubles while getcwd reports ERANGE; any other failure returns the name
        // unchanged.
        while (::getcwd(cwd.data(), cwd.size()) == nullptr) {
            if (errno != ERANGE) return fileName;
            cwd.resize(cwd.size() * 2);
        }
        cwd.resize(cwd.find('\0'));
        path = cwd + "/" + path;
    }
    // Lexical clean-up only: "." and ".." parts, repeated slashes; symlinks stay.
    std::vector<std::string> parts;
    size_t i = 0;
    // Using <= lets the part after the last slash be handled; "/a/./b/../c" becomes "/a/c".
    while (i <= path.size()) {
        const size_t j = std::min(path.find('/', i), path.size());
        const std::string part = path.substr(i, j - i);
        if (part == "..") {
            // A ".." already at the root is dropped, so "/.." stays "/".
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        i = j + 1;
    }
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    if (out.empty()) return "/";
    // A trailing slash in the input is kept on the output.
    if (fileName.back() == '/') out += '/';
    return out;
}

} // namespace vcl
