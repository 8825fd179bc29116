#pragma once
// The XML level converter's run, from the command line to "Done.".
#include <memory>
#include <ostream>
#include <string>
#include <vector>
#include "converter/core/PropsList.h"
#include "platform/XmlReader.h"

namespace pelgrave {

// One line on the console, ended by CR LF.
void WriteMsg(std::ostream& out, const std::string& msg);

void NewPropsList(std::unique_ptr<TPropsList>& list);

// The conversion step; it adds nothing to the output list yet.
void ConvertLevel(std::ostream& out, const vcl::TXmlElement* levelRoot,
                  std::vector<std::string>& output);

// The main block. args[0] is the program; a missing argument is an empty name. Catches
// nothing: whatever fails ends the run by an exception.
void ProgramMain(const std::vector<std::string>& args, std::ostream& out);

} // namespace pelgrave
