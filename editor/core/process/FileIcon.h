#pragma once
// Icons carried inside an ELF file (our shared library): section ".icon<index>" holds
// one picture file. A missing file, a file that is no ELF or a missing icon give a null image.
#include <QImage>
#include <string>

namespace orvan {

QImage ReadFileIcon(const std::string& fileName, int index);

} // namespace orvan
