// Qt's own texts in the real dialogs (the file dialogs, the message boxes) follow the
// user's language: Polish under pl_PL, Qt's own English otherwise.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include "platform/gui/Dialogs.h"
#include "platform/gui/QtTranslation.h"

namespace {

struct TShownTexts {
    QStringList Labels;
    QStringList Buttons;
};

// Collects the texts of the next modal dialog once it is up, then closes it;
// gives up after a few seconds.
void ReadNextModal(TShownTexts& texts) {
    auto* timer = new QTimer;
    QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, [=, &texts] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (!modal) return;
        for (const QLabel* l : modal->findChildren<QLabel*>())
            if (l->isVisible()) texts.Labels << l->text();
        for (const QPushButton* b : modal->findChildren<QPushButton*>())
            if (b->isVisible()) texts.Buttons << b->text();
        if (auto* d = qobject_cast<QDialog*>(modal)) d->reject();
    });
    timer->start(10);
}

TShownTexts MessageBoxTexts() {
    TShownTexts texts;
    ReadNextModal(texts);
    vcl::QtDialogs().MessageBox(nullptr, "Zapisać?", "", vcl::TMsgButtons::YesNoCancel,
                                vcl::TMsgIcon::Question);
    return texts;
}

TShownTexts FileDialogTexts(bool open) {
    TShownTexts texts;
    ReadNextModal(texts);
    vcl::TFileDialogOptions options;
    options.Filter = "Pliki tekstowe (*.txt)|*.txt";
    std::string name;
    if (open)
        vcl::QtDialogs().OpenFile(nullptr, options, name);
    else
        vcl::QtDialogs().SaveFile(nullptr, options, name);
    return texts;
}

class QtTranslation : public ::testing::Test {
protected:
    // The C locale has no translation: Qt's own texts again for the other tests.
    void TearDown() override { vcl::LoadQtTranslation(QLocale::c()); }
};

TEST_F(QtTranslation, PolishLocaleGivesPolishDialogTexts) {
    ASSERT_TRUE(vcl::LoadQtTranslation(QLocale(QLocale::Polish, QLocale::Poland)));
    const TShownTexts box = MessageBoxTexts();
    EXPECT_TRUE(box.Buttons.contains("&Tak")) << box.Buttons.join('|').toStdString();
    EXPECT_TRUE(box.Buttons.contains("&Nie")) << box.Buttons.join('|').toStdString();
    EXPECT_TRUE(box.Buttons.contains("Anuluj")) << box.Buttons.join('|').toStdString();

    const TShownTexts open = FileDialogTexts(true);
    for (const char* label : {"Szukaj w:", "Nazwa &pliku:", "Pliki rodzaju:"})
        EXPECT_TRUE(open.Labels.contains(label)) << open.Labels.join('|').toStdString();
    for (const char* button : {"&Otwórz", "Anuluj"})
        EXPECT_TRUE(open.Buttons.contains(QString::fromUtf8(button)))
            << open.Buttons.join('|').toStdString();
    const TShownTexts save = FileDialogTexts(false);
    EXPECT_TRUE(save.Buttons.contains("&Zachowaj")) << save.Buttons.join('|').toStdString();
}

TEST_F(QtTranslation, AnotherLanguageReplacesThePolishTexts) {
    ASSERT_TRUE(vcl::LoadQtTranslation(QLocale(QLocale::Polish, QLocale::Poland)));
    vcl::LoadQtTranslation(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(MessageBoxTexts().Buttons.contains("Cancel"));
    EXPECT_TRUE(FileDialogTexts(true).Labels.contains("Look in:"));
    EXPECT_FALSE(vcl::LoadQtTranslation(QLocale::c()));
    EXPECT_TRUE(MessageBoxTexts().Buttons.contains("Cancel"));
}

// As the programs start: the language from the system locale. CTest runs this case
// once more with LC_ALL=pl_PL.UTF-8.
TEST_F(QtTranslation, FollowsTheSystemLocale) {
    const bool polish = QLocale::system().language() == QLocale::Polish;
    const bool loaded = vcl::LoadQtTranslation();
    const TShownTexts box = MessageBoxTexts();
    if (polish) {
        EXPECT_TRUE(loaded);
        EXPECT_TRUE(box.Buttons.contains("Anuluj")) << box.Buttons.join('|').toStdString();
        EXPECT_TRUE(FileDialogTexts(true).Labels.contains("Szukaj w:"));
    } else {
        EXPECT_FALSE(box.Buttons.contains("Anuluj")) << box.Buttons.join('|').toStdString();
    }
}

} // namespace
