/*
 * Reads one picture stored in a 64-bit ELF file. It checks the header, loads every section header
 * and the section-name table, then decodes the first section named .icon<index> with
 * QImage::fromData. Any failed check or short read gives a null image.
 */
#include "editor/core/process/FileIcon.h"

#include <elf.h>
#include <cstring>
#include <fstream>
#include <vector>

namespace orvan {

namespace {

// True only when all size bytes came in; a read past the end of the file comes back short and
// fails.
bool ReadAt(std::ifstream& in, uint64_t offset, void* out, size_t size) {
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<size_t>(in.gcount()) == size;
}

} // namespace

QImage ReadFileIcon(const std::string& fileName, int index) {
    std::ifstream in(fileName, std::ios::binary);
    if (!in) return {};
    // The file size bounds every later offset and size, so a corrupt header cannot ask for a huge
    // buffer.
    in.seekg(0, std::ios::end);
    const uint64_t fileSize = static_cast<uint64_t>(in.tellg());
    Elf64_Ehdr eh;
    if (!ReadAt(in, 0, &eh, sizeof eh) || std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 ||
        eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_shentsize != sizeof(Elf64_Shdr) ||
        eh.e_shstrndx >= eh.e_shnum)
        return {};
    std::vector<Elf64_Shdr> sections(eh.e_shnum);
    if (!ReadAt(in, eh.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) return {};
    const Elf64_Shdr& names = sections[eh.e_shstrndx];
    // Compared as size against the room left after the offset, so offset plus size cannot
    // overflow.
    if (names.sh_offset > fileSize || names.sh_size > fileSize - names.sh_offset) return {};
    // One extra zero byte ends a name that runs up to the table's end.
    std::vector<char> table(names.sh_size + 1, '\0');
    if (!ReadAt(in, names.sh_offset, table.data(), names.sh_size)) return {};
    const std::string wanted = ".icon" + std::to_string(index);
    for (const Elf64_Shdr& s : sections) {
        if (s.sh_name >= names.sh_size || wanted != &table[s.sh_name]) continue;
        // A matching section that holds no bytes or lies past the end stops the search with a null
        // image.
        if (s.sh_type == SHT_NOBITS || s.sh_offset > fileSize || s.sh_size > fileSize - s.sh_offset)
            return {};
        std::vector<char> bytes(s.sh_size);
        if (!ReadAt(in, s.sh_offset, bytes.data(), bytes.size())) return {};
        return QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                static_cast<int>(bytes.size()));
    }
    return {};
}

} // namespace orvan
