/*
 * Runs the converter's console stages: WriteMsg prints each stage line and raises EInOutError when
 * the console write fails. ProgramMain loads the input XML, finds the level element, lets
 * ConvertLevel fill the output list and saves it, printing a line before each step. Any failure
 * propagates as an exception to the caller.
 */
#include "converter/core/Pelgrave.h"
#include <cerrno>
#include <cstring>
#include "platform/TextFile.h"

namespace pelgrave {

// Takes a view so that the fixed lines need no memory: nothing after the output file
// is written can run out of it.
void WriteMsg(std::ostream& out, std::string_view msg) {
    // Cleared so that an errno value left over from earlier calls is not reported as the cause.
    errno = 0;
    out << msg << "\r\n" << std::flush;
    // When the stream failed without setting errno, EIO stands in as the description.
    if (!out) throw EInOutError(std::strerror(errno ? errno : EIO));
}

void NewPropsList(std::unique_ptr<TPropsList>& list) { list = std::make_unique<TPropsList>(); }

void ConvertLevel(std::ostream& out, const vcl::TXmlElement* /*levelRoot*/,
                  std::vector<std::string>& /*output*/) {
    WriteMsg(out, "Parsing function call successful.");
    // Eight empty property lists are created and released again when the function returns.
    std::unique_ptr<TPropsList> lists[8];
    for (auto& list : lists) NewPropsList(list);
}

void ProgramMain(const std::vector<std::string>& args, std::ostream& out) {
    WriteMsg(out, "Pelgrave - XML to Vorbane level converter");
    WriteMsg(out, "by Quimbel");
    WriteMsg(out, "");
    WriteMsg(out, "Preparing...");
    // A missing argument gives an empty name, which the load or the save below then fails on.
    const std::string InName = args.size() > 1 ? args[1] : std::string();
    const std::string OutName = args.size() > 2 ? args[2] : std::string();
    auto xml = std::make_unique<vcl::TXmlDocument>();
    auto output = std::make_unique<std::vector<std::string>>();
    WriteMsg(out, "Loading file " + InName);
    xml->LoadFromFile(InName);
    // Null when the document has no root or the root has no XMLVorbaneLevel child; ConvertLevel
    // ignores this pointer.
    const vcl::TXmlElement* LevelRoot =
        xml->Root() ? xml->Root()->ChildNamed("XMLVorbaneLevel") : nullptr;
    WriteMsg(out, "");
    WriteMsg(out, "PARSING START.");
    ConvertLevel(out, LevelRoot, *output);
    WriteMsg(out, "PARSING DONE.");
    WriteMsg(out, "Writing output to file " + OutName);
    vcl::SaveLines(OutName, *output);
    WriteMsg(out, "");
    WriteMsg(out, "Cleaning up memory...");
    // The output list is released before the document, in the order the "Cleaning up memory..."
    // stage runs.
    output.reset();
    xml.reset();
    WriteMsg(out, "Done.");
}

} // namespace pelgrave
