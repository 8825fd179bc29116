/*
 * Builds the file error messages from the expanded path and the errno text, and ends messages with
 * a full stop.
 */
#include "platform/Exceptions.h"
#include <cstring>
#include "platform/TextFile.h"

namespace vcl {

EFOpenError FileOpenError(const std::string& fileName, int err) {
    return EFOpenError("Cannot open file \"" + ExpandFileName(fileName) + "\". " +
                       std::strerror(err));
}

EFCreateError FileCreateError(const std::string& fileName, int err) {
    return EFCreateError("Cannot create file \"" + ExpandFileName(fileName) + "\". " +
                         std::strerror(err));
}

std::string WithFullStop(const std::string& message) {
    // Example: "Disk full" ends in 'l', which is above '.', so it gains one; "Done!" keeps its
    // ending because '!' sorts before '.'.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
    return message;
}

} // namespace vcl
