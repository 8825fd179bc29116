#pragma once
// INI files with Windows profile-string semantics, code page 1250 on disk.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace vcl {

// Created on a file name; reads nothing until asked. Section and key names compare
// without regard to case; a value's surrounding blanks and one pair of enclosing
// quotes (double or single) are not part of it. Each write reaches the file before it
// returns: an existing key's value is replaced in place, a new key goes to the end of
// its section, a new section to the end of the file; every other line stays as it was.
// A failed write raises EIniFileException naming the file.
//
// Between BeginUpdate and UpdateFile the writes change only the object's own copy
// (its reads see them, other objects and the file do not); UpdateFile then writes the
// file from its first changed byte on, in one go. Saving many keys over an existing file
// thus costs one rewrite, not one per key. When UpdateFile fails, the file is left as it
// was before BeginUpdate: growth is reserved on the device before a byte is overwritten,
// and a file that did not exist is removed again. A batch that is never updated is lost.
//
// Every read looks at the file's state first, so that a change by another writer is seen.
// Between BeginRead and EndRead the reads look once, at BeginRead, and then read the
// object's copy: reading a whole file costs one look, not one per value. A change made
// by another writer meanwhile is seen by the first read after EndRead.
class TIniFile {
public:
    explicit TIniFile(std::string fileName);
    ~TIniFile();
    TIniFile(const TIniFile&) = delete;
    TIniFile& operator=(const TIniFile&) = delete;

    const std::string& FileName() const { return fileName_; }

    std::vector<std::string> ReadSections();
    std::vector<std::string> ReadSection(const std::string& section); // key names
    // Every key of the section in file order with the value ReadString gives for it (a
    // repeated name: the first key's value), in one look-up of the section.
    std::vector<std::pair<std::string, std::string>> ReadSectionValues(const std::string& section);

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& defaultValue);
    int32_t ReadInteger(const std::string& section, const std::string& key, int32_t defaultValue);
    // In the user's number format; missing, empty or malformed gives the default.
    double ReadFloat(const std::string& section, const std::string& key, double defaultValue);

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    // General form, 15 significant digits, the user's number format.
    void WriteFloat(const std::string& section, const std::string& key, double value);

    void BeginUpdate();
    // A hint before a large batch: room for that many new sections, keys and bytes.
    void Reserve(size_t sections, size_t keys, size_t bytes);
    void UpdateFile();

    void BeginRead();
    void EndRead();

private:
    struct Impl;
    std::string fileName_;
    std::unique_ptr<Impl> impl_;
};

// A read batch for the lifetime of the object.
class TIniReadBatch {
public:
    explicit TIniReadBatch(TIniFile& ini) : ini_(ini) { ini_.BeginRead(); }
    ~TIniReadBatch() { ini_.EndRead(); }
    TIniReadBatch(const TIniReadBatch&) = delete;
    TIniReadBatch& operator=(const TIniReadBatch&) = delete;

private:
    TIniFile& ini_;
};

} // namespace vcl
