/*
 * Builds the generator window and runs one generation per button press. The constructor places the
 * labels, edits, button and memo, sets the tab order, binds the button, and then seeds Random
 * through FormCreate. Button1Click copies every edit into a TPlacementInput and lets
 * WritePlacement fill a MemoSink. It commits the sink to the memo after success and also after a
 * conversion error, so partial output such as the header appears. Running out of memory inside
 * becomes EOutOfMemory.
 */
#include "placement/forms/Unit1.h"
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "placement/core/Placement.h"
#include "placement/forms/MemoSink.h"
#include "platform/Exceptions.h"
#include "platform/gui/Application.h"
#include "platform/gui/FormSetup.h"
#include "platform/gui/Fonts.h"
#include "platform/gui/TabKeys.h"

namespace zetmor {

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    vcl::SetUpForm(this, "Form1", "Scattermun dla Vorbane", 192, 107, 521, 300);

    Label1 = vcl::MakeLabel(this, "Label1", "Kategoria:", 8, 16);
    CatEdt = vcl::MakeEdit(this, "CatEdt", "TitaniumOre", 64, 16, 121);
    Label2 = vcl::MakeLabel(this, "Label2", "X Od:", 8, 56);
    XFromEdt = vcl::MakeEdit(this, "XFromEdt", "-350", 40, 56, 57);
    Label3 = vcl::MakeLabel(this, "Label3", "do:", 104, 56);
    XToEdt = vcl::MakeEdit(this, "XToEdt", "350", 128, 56, 57);
    Label4 = vcl::MakeLabel(this, "Label4", "Y Od:", 8, 88);
    YFromEdt = vcl::MakeEdit(this, "YFromEdt", "-350", 40, 88, 57);
    Label5 = vcl::MakeLabel(this, "Label5", "do:", 104, 88);
    YToEdt = vcl::MakeEdit(this, "YToEdt", "350", 128, 88, 57);

    Button1 = vcl::MakeButton(this, "Button1", "Generuj!", 24, 160, 75);

    Label6 = vcl::MakeLabel(this, "Label6", "Ilosc:", 8, 120);
    CountEdt = vcl::MakeEdit(this, "CountEdt", "20", 48, 120, 81);

    CodeMemo = vcl::Place(new QPlainTextEdit(this), "CodeMemo", 216, 16, 289, 201);
    CodeMemo->setPlainText("CodeMemo");
    CodeMemo->setFont(vcl::DesignFontPixels("Courier New", 11));
    vcl::ScrollBothWays(CodeMemo);
    vcl::TabsMoveFocus(CodeMemo); // Tab goes on to ParamEdt; the lines stay

    Label7 = vcl::MakeLabel(this, "Label7", "Dodatkowe parametry:", 8, 240);
    ParamEdt = vcl::MakeEdit(this, "ParamEdt", "ParamEdt", 128, 240, 345);

    vcl::SetTabOrder(
        {CatEdt, XFromEdt, XToEdt, YFromEdt, YToEdt, Button1, CountEdt, CodeMemo, ParamEdt});

    vcl::BindGuarded(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    // Called last, once every widget exists; the seed taken here serves every press until the
    // program ends.
    FormCreate();
}

void TForm1::FormCreate() { Random.Seed = SeedFromClock(); }

void TForm1::Button1Click() {
    TPlacementInput input;
    input.Category = CatEdt->text().toStdString();
    input.XFrom = XFromEdt->text().toStdString();
    input.XTo = XToEdt->text().toStdString();
    input.YFrom = YFromEdt->text().toStdString();
    input.YTo = YToEdt->text().toStdString();
    input.Count = CountEdt->text().toStdString();
    input.Params = ParamEdt->text().toStdString();
    // The sink lives for this press only, and its lines reach the memo only through Commit.
    MemoSink sink(CodeMemo);
    // A bad_alloc anywhere inside becomes EOutOfMemory. Because that path never reaches Commit,
    // the memo keeps its previous text.
    vcl::OutOfMemoryAsError([&] {
        try {
            WritePlacement(input, Random, sink);
        } catch (const vcl::EConvertError&) {
            sink.Commit(); // a bad count leaves the header
            // Rethrown after the commit, so the conversion error still leaves the click.
            throw;
        }
        sink.Commit();
    });
}

} // namespace zetmor
