#pragma once
// The editor's own map file: INI text, one section per placed object.
#include <QImage>
#include <string>
#include "editor/core/model/EditorState.h"

namespace orvan {

// The relief used when a map file names none.
extern const char* const kDefaultReliefPath;

// Writes sections obj0, obj1, ... over whatever the file holds (nothing is cleared).
// An empty document writes nothing. The file is written once, at the end: a failed
// write raises EIniFileException and leaves the file as it was.
void SaveMapFile(const std::string& fileName, const TMapDocument& document);

// Sets the document's relief path and reads its relief from it (the relief stays as it
// was when that fails, and then no object is read), then appends one object per section
// other than "info". A bad pos raises EConvertError with that section's object appended.
void OpenMapFile(const std::string& fileName, TMapDocument& document, const TCatsList& cats);

} // namespace orvan
