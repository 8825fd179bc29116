#pragma once
// The XML level converter's run, from the command line to "Done.".
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>
#include "converter/core/PropsList.h"
#include "platform/Exceptions.h"
#include "platform/XmlReader.h"

namespace pelgrave {

// A console line that could not be written; the message is the system's description.
class EInOutError : public vcl::Exception {
public:
    using vcl::Exception::Exception;
    const char* ClassName() const override { return "EInOutError"; }
};

// One line on the console, ended by CR LF and passed on at once, so a pipe or a log
// shows the stage the run is in. Raises EInOutError when it cannot be written.
void WriteMsg(std::ostream& out, std::string_view msg);

void NewPropsList(std::unique_ptr<TPropsList>& list);

// The conversion step; it adds nothing to the output list yet.
void ConvertLevel(std::ostream& out, const vcl::TXmlElement* levelRoot,
                  std::vector<std::string>& output);

// The main block. args[0] is the program; a missing argument is an empty name. Catches
// nothing: whatever fails ends the run by an exception.
void ProgramMain(const std::vector<std::string>& args, std::ostream& out);

} // namespace pelgrave
