#pragma once
// Reading the CreateObject lines of a game scene file into the map document.
#include <string>
#include <string_view>
#include <vector>
#include "editor/core/model/EditorState.h"

namespace orvan {

// What the import needs from the editor around it.
class ISceneImportHost {
public:
    virtual ~ISceneImportHost() = default;
    // A log line (toLog) or only the progress caption.
    virtual void Log(const std::string& message, bool toLog) = 0;
    // The working directory back to the host program's folder.
    virtual void ResetWorkingDir() = 0;
    // True once the document being filled is gone: a log call processes pending
    // messages, and the user may have closed the editor meanwhile.
    virtual bool Stopped() const { return false; }
};

// The parameter text of every line that begins with "CreateObject": the line without
// its first 13 characters.
std::vector<std::string> CollectSceneParams(const std::vector<std::string>& lines);

// Appends a new object for the text, then stores each scanned value into it. A bad pos
// or dir raises EConvertError; the object stays with what was stored so far.
TCObject& ImportSceneParams(std::string_view params, TMapDocument& document, const TCatsList& cats);

// Everything after the file dialog, up to (not including) the redraw. Errors propagate:
// a file that cannot be read, or a conversion error that stops the import. Ends early,
// without touching the document again, once the host says it has stopped.
void ImportSceneFile(const std::string& fileName, TMapDocument& document, const TCatsList& cats,
                     ISceneImportHost& host);

} // namespace orvan
