#pragma once
// Every modal question the tools ask goes through an IDialogs that the forms are given,
// so tests hand them one that answers from a script (tests/support/ScriptedDialogs.h).
#include <string>

class QWidget;

namespace vcl {

struct TFileDialogOptions {
    std::string Filter;     // class-library form: "Text|*.txt|All|*.*"
    int FilterIndex = 1;    // 1-based
    std::string DefaultExt; // without the dot; added when the chosen name has none
    std::string Title;
    std::string InitialDir;
    std::string FileName;
    bool MustExist = true;        // open: only an existing file can be chosen
    bool ConfirmOverwrite = true; // save: asks before an existing file is replaced
    bool PicturePreview = false;  // open: shows the highlighted picture beside the list
};

enum class TMsgIcon { None, Information, Warning, Error, Question };
enum class TMsgButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class TMsgResult { Ok, Cancel, Yes, No };

class IDialogs {
public:
    virtual ~IDialogs() = default;
    // True when confirmed; fileName then holds the chosen full name, and the working
    // directory is the folder it lies in (FollowChosenFile).
    virtual bool OpenFile(QWidget* parent, const TFileDialogOptions& options,
                          std::string& fileName) = 0;
    virtual bool SaveFile(QWidget* parent, const TFileDialogOptions& options,
                          std::string& fileName) = 0;
    virtual TMsgResult MessageBox(QWidget* parent, const std::string& text,
                                  const std::string& caption, TMsgButtons buttons,
                                  TMsgIcon icon) = 0;
    // True when confirmed; value holds the start text on entry, the answer on return.
    virtual bool InputQuery(QWidget* parent, const std::string& caption, const std::string& prompt,
                            std::string& value) = 0;
};

// The real Qt dialogs.
IDialogs& QtDialogs();

// Splits a class-library filter into Qt's form ("Text (*.txt);;All (*.*)").
std::string QtFilterFromVcl(const std::string& vclFilter);
// Makes the folder of a chosen file the working directory, as a confirmed file dialog
// of the class library's platform does; a folder that does not exist changes nothing.
void FollowChosenFile(const std::string& fileName);

// Adds ".<ext>" when the name has no extension and ext is not empty.
std::string ApplyDefaultExt(const std::string& fileName, const std::string& ext);

} // namespace vcl
