/*
 * Builds the generator window: edits for the file name, ids, ground ids and three hardness values,
 * a generate button, a read-only monospace memo and a copy button. Generating copies the edit
 * texts unchanged into TMaterialTexts, takes the sixteen lines from TerrainMaterialLines and
 * refills the memo. Copying takes the memo's raw text, converts it to CR LF line ends and passes
 * it to PutOnClipboard, which the constructor sets to PutClipboardText.
 */
#include "materials/forms/Unit1.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>
#include "materials/core/Generation.h"
#include "materials/forms/Clipboard.h"
#include "platform/gui/Application.h"
#include "platform/gui/FormSetup.h"
#include "platform/gui/Fonts.h"

namespace sarnoth {

namespace {

std::string Text(const QLineEdit* edit) { return edit->text().toStdString(); }

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), PutOnClipboard(PutClipboardText) {
    vcl::SetUpForm(this, "Form1", "Talmerin dla Vorbane", 200, 107, 465, 480);

    FileNameEdt = vcl::MakeEdit(this, "FileNameEdt", "%user%\\...", 40, 16, 137);
    Id1Edt = vcl::MakeEdit(this, "Id1Edt", "1", 64, 48, 49);
    Id2Edt = vcl::MakeEdit(this, "Id2Edt", "2", 136, 48, 49);
    Hard1Edt = vcl::MakeEdit(this, "Hard1Edt", "0.5", 64, 120, 49);
    Hard2Edt = vcl::MakeEdit(this, "Hard2Edt", "0.3", 136, 120, 49);
    Real1Edt = vcl::MakeEdit(this, "Real1Edt", "1", 64, 80, 49);
    Real2Edt = vcl::MakeEdit(this, "Real2Edt", "2", 136, 80, 49);
    Button1 = vcl::MakeButton(this, "Button1", "Wygeneruj kod", 8, 208, 177);

    CodeMemo = vcl::Place(new QPlainTextEdit(this), "CodeMemo", 8, 240, 441, 209);
    CodeMemo->setReadOnly(true);
    // Read-only still lets the user select and copy with the keyboard.
    CodeMemo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    CodeMemo->setFont(vcl::DesignFont("Courier New", 8));
    vcl::ScrollBothWays(CodeMemo);

    Hard3Edt = vcl::MakeEdit(this, "Hard3Edt", "0.4", 96, 152, 49);
    Button2 = vcl::MakeButton(this, "Button2", "Kopiuj do schowka", 200, 208, 121);

    Label1 = vcl::MakeLabel(this, "Label1", "Plik:", 8, 16);
    Label2 = vcl::MakeLabel(this, "Label2", "ID:", 40, 48);
    Label3 = vcl::MakeLabel(this, "Label3", "Real ID:", 16, 80);
    Label4 = vcl::MakeLabel(this, "Label4", "Twardosc:", 8, 120);
    Label5 = vcl::MakeLabel(this, "Label5", "Przejsciowa:", 32, 152);

    // Hard3Edt and Button2 come after the memo in the tab order, even though both sit above it on
    // the form.
    vcl::SetTabOrder({FileNameEdt, Id1Edt, Id2Edt, Hard1Edt, Hard2Edt, Real1Edt, Real2Edt, Button1,
                      CodeMemo, Hard3Edt, Button2});

    vcl::BindGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    vcl::BindGuarded(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
}

void TForm1::Button1Click() {
    TMaterialTexts texts;
    texts.FileName = Text(FileNameEdt);
    texts.Id1 = Text(Id1Edt);
    texts.Id2 = Text(Id2Edt);
    texts.Real1 = Text(Real1Edt);
    texts.Real2 = Text(Real2Edt);
    texts.Hard1 = Text(Hard1Edt);
    texts.Hard2 = Text(Hard2Edt);
    texts.Hard3 = Text(Hard3Edt);
    const std::vector<std::string> lines = TerrainMaterialLines(texts);

    CodeMemo->clear();
    // With updates off while the lines are appended, the memo repaints once after all of them.
    CodeMemo->setUpdatesEnabled(false);
    for (const std::string& line : lines) CodeMemo->appendPlainText(QString::fromStdString(line));
    CodeMemo->setUpdatesEnabled(true);
    // Selected and focused, so the lines are ready to copy with the keyboard.
    CodeMemo->selectAll();
    CodeMemo->setFocus();
}

void TForm1::Button2Click() {
    // The raw text: toPlainText would turn non-breaking spaces and line separators
    // inside a line into blanks and line breaks.
    QString memoText = CodeMemo->document()->toRawText();
    // toRawText keeps paragraph breaks as U+2029; turning them into '\n' lets WithLineEnds split
    // the lines.
    memoText.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const std::string text = WithLineEnds(memoText.toStdString());
    PutOnClipboard(QString::fromStdString(text));
}

} // namespace sarnoth
