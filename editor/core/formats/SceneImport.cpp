/*
 * Reads a scene file's lines, keeps the parameter text of each CreateObject line, and turns each
 * such text into a new object in the map document. ImportSceneFile loads the lines, resets the
 * working directory, collects the texts, then logs a caption for each text and imports it.
 * ImportSceneParams appends the object, and ScanSceneParams feeds it key/value pairs. After each
 * log call the host's Stopped is checked, and the import returns at once when it is true.
 */
#include "editor/core/formats/SceneImport.h"

#include "editor/core/formats/SceneScanner.h"
#include "platform/TextFile.h"
#include "platform/Utf8.h"

namespace orvan {

namespace {

constexpr std::string_view kCommand = "CreateObject";

} // namespace

std::vector<std::string> CollectSceneParams(const std::vector<std::string>& lines) {
    std::vector<std::string> params;
    for (const std::string& line : lines) {
        // The count is cut to the line's length, so a line shorter than the command compares
        // unequal instead of throwing.
        if (line.compare(0, kCommand.size(), kCommand) != 0) continue;
        // The twelve letters and whatever single character follows them.
        const size_t start = line.size() > kCommand.size()
                                 ? kCommand.size() + vcl::utf8::CharLength(line, kCommand.size())
                                 : line.size();
        // For "CreateObject pos=1;2" start is 13 and the text is "pos=1;2". For a bare
        // "CreateObject" start equals the size and the text is empty.
        params.emplace_back(line, start);
    }
    return params;
}

TCObject& ImportSceneParams(std::string_view params, TMapDocument& document,
                            const TCatsList& cats) {
    TCObject& obj = document.Append(); // in the document before anything can fail
    ScanSceneParams(params, [&](const std::string& key, const std::string& value) {
        // Keys are matched exactly: "Pos" or any other key goes into the property list.
        if (key == "pos")
            obj.Pos = ParsePos(value);
        else if (key == "dir")
            obj.Dir = ParseFloat(value);
        else if (key == "type")
            obj.Cat = cats.FindCat(value);
        else
            obj.Props->SetProp(key, value);
    });
    return obj;
}

void ImportSceneFile(const std::string& fileName, TMapDocument& document, const TCatsList& cats,
                     ISceneImportHost& host) {
    // False when the document went away while the message was logged.
    const auto log = [&host](const std::string& message, bool toLog) {
        host.Log(message, toLog);
        return !host.Stopped();
    };
    if (!log("Przygotowywanie importu pliku: " + fileName, true)) return;
    std::vector<std::string> params;
    {
        // The lines live only in this block and are freed once their texts are collected.
        const std::vector<std::string> lines = vcl::LoadLines(fileName);
        host.ResetWorkingDir();
        if (!log("Segregowanie linii...", true)) return;
        params = CollectSceneParams(lines);
    }
    if (!log("Przetwarzanie linii...", true)) return;
    std::string caption;
    for (const std::string& text : params) {
        caption.assign("Przetwarzanie: `");
        caption += text;
        caption += '`';
        if (!log(caption, false)) return;
        // A conversion error here ends the whole import; the objects made so far stay in the
        // document.
        ImportSceneParams(text, document, cats);
    }
    host.Log("Zakończono przetwarzanie.", true);
}

} // namespace orvan
