// A window with a known caption, for the self-test of tools/xvfb-screenshot.sh.
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include "platform/gui/Application.h"
#include "platform/gui/Dialogs.h"

int main(int argc, char** argv) {
    vcl::TApplication app(argc, argv, vcl::QtDialogs());
    QWidget w;
    w.setWindowTitle(QString::fromUtf8("Próbnik okna"));
    auto* layout = new QVBoxLayout(&w);
    layout->addWidget(new QLabel(QStringLiteral("smoke probe"), &w));
    w.resize(320, 120);
    w.show();
    return app.exec();
}
