/*
 * Real Qt implementations of IDialogs. Open and save share one file-dialog routine that maps the
 * options onto a QFileDialog. The message box turns the button set and icon into Qt's standard
 * buttons and reports the answer as a TMsgResult. Each dialog runs modally through exec, parented
 * to the given widget or else the active window. QtDialogs hands out a single instance.
 */
#include "platform/gui/Dialogs.h"
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include "platform/gui/PicturePreview.h"
#include "platform/gui/QtText.h"

namespace vcl {

namespace {

// Qt shows the program's name for an empty window title; a blank shows nothing.
QString Caption(const std::string& caption) {
    return caption.empty() ? QStringLiteral(" ") : Q(caption);
}

// With a null parent, the active window is used so the dialog still stays over the program.
QWidget* ParentOr(QWidget* parent) { return parent ? parent : QApplication::activeWindow(); }

bool RunFileDialog(QWidget* parent, const TFileDialogOptions& options, std::string& fileName,
                   QFileDialog::AcceptMode mode) {
    QFileDialog dlg(ParentOr(parent), Q(options.Title), Q(options.InitialDir));
    dlg.setAcceptMode(mode);
    const bool open = mode == QFileDialog::AcceptOpen;
    // The preview is a widget of the dialog's own: only Qt's widget dialog has room, and
    // it is chosen before anything else is set.
    const bool preview = open && options.PicturePreview;
    // Non-native mode has to be set before the other settings are applied, or the native dialog
    // would leave no room for the preview.
    if (preview) dlg.setOption(QFileDialog::DontUseNativeDialog);
    // An open dialog for a name that need not exist still reads "Open".
    dlg.setFileMode(open && options.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The option is the inverse of ConfirmOverwrite, so true means Qt asks before replacing a
    // file.
    if (!open) dlg.setOption(QFileDialog::DontConfirmOverwrite, !options.ConfirmOverwrite);
    QString filter = Q(QtFilterFromVcl(options.Filter));
    if (!filter.isEmpty()) {
        // Each entry shows its own description only: the pattern list that Qt adds
        // would repeat the one that most descriptions already name.
        dlg.setOption(QFileDialog::HideNameFilterDetails);
        QStringList filters = filter.split(QStringLiteral(";;"));
        dlg.setNameFilters(filters);
        // FilterIndex is 1-based: 2 selects filters[1], and an index out of range keeps Qt's
        // default.
        if (options.FilterIndex >= 1 && options.FilterIndex <= filters.size())
            dlg.selectNameFilter(filters[options.FilterIndex - 1]);
    }
    if (preview) AddPicturePreview(dlg);
    if (!options.FileName.empty()) dlg.selectFile(Q(options.FileName));
    // On cancel or an empty selection, false is returned and fileName is left untouched.
    if (dlg.exec() != QDialog::Accepted || dlg.selectedFiles().isEmpty()) return false;
    // The default extension is added before the folder is followed, so the stored name is the
    // final one.
    fileName = ApplyDefaultExt(dlg.selectedFiles().first().toStdString(), options.DefaultExt);
    FollowChosenFile(fileName);
    return true;
}

class RealDialogs : public IDialogs {
public:
    bool OpenFile(QWidget* parent, const TFileDialogOptions& options,
                  std::string& fileName) override {
        return RunFileDialog(parent, options, fileName, QFileDialog::AcceptOpen);
    }
    bool SaveFile(QWidget* parent, const TFileDialogOptions& options,
                  std::string& fileName) override {
        return RunFileDialog(parent, options, fileName, QFileDialog::AcceptSave);
    }

    TMsgResult MessageBox(QWidget* parent, const std::string& text, const std::string& caption,
                          TMsgButtons buttons, TMsgIcon icon) override {
        // The order matches the TMsgIcon enumerators, so the enum value indexes the array
        // directly.
        static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Information,
                                                  QMessageBox::Warning, QMessageBox::Critical,
                                                  QMessageBox::Question};
        QMessageBox::StandardButtons set = QMessageBox::Ok;
        // The escape button answers Esc or closing the box; with Ok alone, that counts as Ok.
        QMessageBox::StandardButton escape = QMessageBox::Ok;
        switch (buttons) {
        case TMsgButtons::Ok: break;
        case TMsgButtons::OkCancel:
            set = QMessageBox::Ok | QMessageBox::Cancel;
            escape = QMessageBox::Cancel;
            break;
        case TMsgButtons::YesNo:
            set = QMessageBox::Yes | QMessageBox::No;
            escape = QMessageBox::No;
            break;
        case TMsgButtons::YesNoCancel:
            set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
            escape = QMessageBox::Cancel;
            break;
        }
        QMessageBox box(icons[static_cast<int>(icon)], Caption(caption), Q(text), set,
                        ParentOr(parent));
        box.setEscapeButton(escape);
        switch (box.exec()) {
        case QMessageBox::Ok: return TMsgResult::Ok;
        case QMessageBox::Yes: return TMsgResult::Yes;
        case QMessageBox::No: return TMsgResult::No;
        // Cancel, or any result not listed, becomes No for a Yes/No box and Cancel otherwise.
        default: return buttons == TMsgButtons::YesNo ? TMsgResult::No : TMsgResult::Cancel;
        }
    }

    bool InputQuery(QWidget* parent, const std::string& caption, const std::string& prompt,
                    std::string& value) override {
        QInputDialog dlg(ParentOr(parent));
        dlg.setInputMode(QInputDialog::TextInput);
        dlg.setWindowTitle(Q(caption));
        dlg.setLabelText(Q(prompt));
        dlg.setTextValue(Q(value));
        if (dlg.exec() != QDialog::Accepted) return false;
        // The value changes only on confirmation, so a cancelled query keeps the start text.
        value = dlg.textValue().toStdString();
        return true;
    }
};

} // namespace

IDialogs& QtDialogs() {
    // A function-local static is built on the first call and shared by every later one.
    static RealDialogs real;
    return real;
}

} // namespace vcl
