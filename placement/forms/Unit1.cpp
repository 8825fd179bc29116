#include "placement/forms/Unit1.h"
#include <iterator>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include "placement/Placement.h"
#include "platform/gui/Application.h"

namespace zetmor {

namespace {

// Outer size minus a classic window frame (4 px borders, 19 px caption).
constexpr int FrameWidth = 8;
constexpr int FrameHeight = 27;

QLabel* MakeLabel(QWidget* parent, const char* name, const char* text, int left, int top) {
    auto* label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(name);
    label->move(left, top);
    label->adjustSize();
    return label;
}

QLineEdit* MakeEdit(QWidget* parent, const char* name, const char* text, int left, int top,
                    int width, int height) {
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setObjectName(name);
    edit->setGeometry(left, top, width, height);
    return edit;
}

class MemoSink : public ILineSink {
public:
    explicit MemoSink(QPlainTextEdit* memo) : memo_(memo) {}
    void Clear() override { memo_->clear(); }
    void Add(const std::string& line) override {
        memo_->appendPlainText(QString::fromStdString(line));
    }
private:
    QPlainTextEdit* memo_;
};

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    setObjectName("Form1");
    setWindowTitle("Scattermun dla Vorbane");
    resize(521 - FrameWidth, 300 - FrameHeight);
    move(192, 107);
    QFont uiFont = font();  // the default UI face at the designed 8 pt
    uiFont.setPointSize(8);
    setFont(uiFont);

    Label1 = MakeLabel(this, "Label1", "Kategoria:", 8, 16);
    CatEdt = MakeEdit(this, "CatEdt", "TitaniumOre", 64, 16, 121, 21);
    Label2 = MakeLabel(this, "Label2", "X Od:", 8, 56);
    XFromEdt = MakeEdit(this, "XFromEdt", "-350", 40, 56, 57, 21);
    Label3 = MakeLabel(this, "Label3", "do:", 104, 56);
    XToEdt = MakeEdit(this, "XToEdt", "350", 128, 56, 57, 21);
    Label4 = MakeLabel(this, "Label4", "Y Od:", 8, 88);
    YFromEdt = MakeEdit(this, "YFromEdt", "-350", 40, 88, 57, 21);
    Label5 = MakeLabel(this, "Label5", "do:", 104, 88);
    YToEdt = MakeEdit(this, "YToEdt", "350", 128, 88, 57, 21);

    Button1 = new QPushButton("Generuj!", this);
    Button1->setObjectName("Button1");
    Button1->setGeometry(24, 160, 75, 25);

    Label6 = MakeLabel(this, "Label6", "Ilosc:", 8, 120);
    CountEdt = MakeEdit(this, "CountEdt", "20", 48, 120, 81, 21);

    CodeMemo = new QPlainTextEdit(this);
    CodeMemo->setObjectName("CodeMemo");
    CodeMemo->setGeometry(216, 16, 289, 201);
    CodeMemo->setPlainText("CodeMemo");
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPixelSize(11);
    CodeMemo->setFont(fixed);
    CodeMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    CodeMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    CodeMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    Label7 = MakeLabel(this, "Label7", "Dodatkowe parametry:", 8, 240);
    ParamEdt = MakeEdit(this, "ParamEdt", "ParamEdt", 128, 240, 345, 21);

    QWidget* order[] = {CatEdt, XFromEdt, XToEdt, YFromEdt, YToEdt,
                        Button1, CountEdt, CodeMemo, ParamEdt};
    for (size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);

    // Caught inside the slot: an exception unwinding through Qt's frames (built
    // without cleanups) would leave the click's event and state behind.
    connect(Button1, &QPushButton::clicked, this,
            [this] { vcl::Guarded([this] { Button1Click(); }); });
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
    MemoSink sink(CodeMemo);
    WritePlacement(input, Random, sink);
}

} // namespace zetmor
