#pragma once
// Text files as lists of lines, 8-bit code page 1250 on disk, UTF-8 in memory.
#include <string>
#include <vector>

namespace vcl {

// A line ends at CR LF, a lone CR or a lone LF. Raises EFOpenError.
std::vector<std::string> LoadLines(const std::string& fileName);
// Splits text the same way (no file involved).
std::vector<std::string> SplitLines(const std::string& text);

// Writes every line followed by CR LF. Raises EFCreateError / EWriteError.
void SaveLines(const std::string& fileName, const std::vector<std::string>& lines);

// Whole file as raw bytes. Raises EFOpenError.
std::string ReadFileBytes(const std::string& fileName);
// An open file from its position to the end; sizeHint is reserved up front. Raises
// EFOpenError naming fileName when a read fails.
std::string ReadToEnd(int fd, const std::string& fileName, size_t sizeHint);

bool FileExists(const std::string& fileName);
// Absolute form of a path against the working directory (no symlink resolution).
std::string ExpandFileName(const std::string& fileName);

} // namespace vcl
