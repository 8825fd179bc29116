// The real dialogs, answered from a timer so that no test waits for a user.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <functional>
#include "platform/gui/Dialogs.h"

namespace {

// Runs act on the next modal window; gives up (and rejects it) after a few seconds.
void WhenModal(std::function<void(QWidget*)> act) {
    auto* timer = new QTimer;
    QDeadlineTimer deadline(5000);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal && !deadline.hasExpired()) return;
        timer->stop();
        timer->deleteLater();
        if (!modal) return;
        act(modal);
        if (auto* d = qobject_cast<QDialog*>(modal); d && d->isVisible()) d->reject();
    });
    timer->start(10);
}

// Types a name into the name field the way a user does, once the field has the focus.
// selectFile leaves a focused field alone, and when the focus arrives is the window
// system's timing; waiting for it makes every run take the same path.
void TypeFile(QFileDialog* dlg, const std::filesystem::path& file) {
    dlg->setDirectory(QString::fromStdString(file.parent_path().string()));
    auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    QDeadlineTimer deadline(5000);
    while (!edit->hasFocus() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    edit->setText(QString::fromStdString(file.filename().string()));
}

TEST(QtDialogs, MessageBoxShowsCaptionTextIconAndButtons) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasYes = false;
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        hasYes = box->button(QMessageBox::Yes) != nullptr;
        box->button(QMessageBox::No)->click();
    });
    EXPECT_EQ(vcl::QtDialogs().MessageBox(nullptr, "Zapisać?", "Błąd!", vcl::TMsgButtons::YesNo,
                                        vcl::TMsgIcon::Error),
              vcl::TMsgResult::No);
    EXPECT_EQ(title, QString::fromUtf8("Błąd!"));
    EXPECT_EQ(text, QString::fromUtf8("Zapisać?"));
    EXPECT_EQ(icon, QMessageBox::Critical);
    EXPECT_TRUE(hasYes);
}

TEST(QtDialogs, InputQueryStartsWithTheValueAndReturnsTheAnswer) {
    QString prompt, start;
    WhenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        prompt = dlg->labelText();
        start = dlg->textValue();
        dlg->setTextValue("2,5");
        dlg->accept();
    });
    std::string value = "1";
    EXPECT_TRUE(vcl::QtDialogs().InputQuery(nullptr, "Zoom", "Value:", value));
    EXPECT_EQ(value, "2,5");
    EXPECT_EQ(prompt, "Value:");
    EXPECT_EQ(start, "1");

    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    value = "keep";
    EXPECT_FALSE(vcl::QtDialogs().InputQuery(nullptr, "Zoom", "Value:", value));
    EXPECT_EQ(value, "keep");
}

TEST(QtDialogs, SaveFileTakesFilterIndexTitleDirAndDefaultExt) {
    auto dir = std::filesystem::temp_directory_path();
    QString title, shownDir, filter;
    WhenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        title = dlg->windowTitle();
        shownDir = dlg->directory().absolutePath();
        filter = dlg->findChild<QComboBox*>("fileTypeCombo")->currentText();
        TypeFile(dlg, dir / "sheet");
        static_cast<QDialog*>(dlg)->accept();
    });
    vcl::TFileDialogOptions options;
    options.Filter = "Bitmap|*.bmp|Targa|*.tga";
    options.FilterIndex = 2;
    options.DefaultExt = "bmp";
    options.Title = "Zapisz";
    options.InitialDir = dir.string();
    std::string name;
    ASSERT_TRUE(vcl::QtDialogs().SaveFile(nullptr, options, name));
    EXPECT_EQ(name, (dir / "sheet.bmp").string());
    EXPECT_EQ(title, "Zapisz");
    EXPECT_EQ(shownDir.toStdString(), std::filesystem::canonical(dir).string());
    EXPECT_EQ(filter, "Targa");
}

// What a name that does not exist gets: an open dialog refuses it unless the options lets
// it through (it still is an open dialog); a save dialog asks before replacing a file
// unless told not to.
TEST(QtDialogs, FileDialogsTakeTheExistenceAndOverwriteFlags) {
    const auto dir = std::filesystem::temp_directory_path();
    const struct {
        bool save;
        bool mustExist;
        bool confirmOverwrite;
        QFileDialog::FileMode mode;
        bool dontConfirm;
    } cases[] = {
        {false, true, true, QFileDialog::ExistingFile, false},
        {false, false, true, QFileDialog::AnyFile, false},
        {true, true, true, QFileDialog::AnyFile, false},
        {true, true, false, QFileDialog::AnyFile, true},
    };
    for (const auto& c : cases) {
        QFileDialog::FileMode mode = QFileDialog::Directory;
        QFileDialog::AcceptMode accept = QFileDialog::AcceptSave;
        bool dontConfirm = !c.dontConfirm;
        WhenModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            mode = dlg->fileMode();
            accept = dlg->acceptMode();
            dontConfirm = dlg->testOption(QFileDialog::DontConfirmOverwrite);
            static_cast<QDialog*>(dlg)->reject();
        });
        vcl::TFileDialogOptions options;
        options.InitialDir = dir.string();
        options.MustExist = c.mustExist;
        options.ConfirmOverwrite = c.confirmOverwrite;
        std::string name;
        if (c.save)
            EXPECT_FALSE(vcl::QtDialogs().SaveFile(nullptr, options, name));
        else
            EXPECT_FALSE(vcl::QtDialogs().OpenFile(nullptr, options, name));
        const int i = int(&c - cases);
        EXPECT_EQ(mode, c.mode) << i;
        EXPECT_EQ(accept, c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen) << i;
        EXPECT_EQ(dontConfirm, c.dontConfirm) << i;
    }

    const auto missing = dir / "vorbane_no_such_map.vnx";
    std::filesystem::remove(missing);
    WhenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        TypeFile(dlg, missing);
        static_cast<QDialog*>(dlg)->accept();
    });
    vcl::TFileDialogOptions options;
    options.MustExist = false;
    std::string name;
    ASSERT_TRUE(vcl::QtDialogs().OpenFile(nullptr, options, name));
    EXPECT_EQ(name, missing.string());
}

// Every filter entry reads exactly as its description is written, whether or not the
// description names its patterns; the tools' own filters.
TEST(QtDialogs, FilterEntriesShowTheirDescriptionsOnly) {
    const struct {
        bool save;
        const char* filter;
        QStringList shown;
        QStringList lastPatterns;  // what the last entry lists the folder with
    } cases[] = {
        {false,
         "Pliki tekstowe (*.txt)|*.txt|Pliki własnych poziomów (sceneXX.txt)|scene??.txt|"
         "Pliki wbudowanych poziomów (sceneXXX.txt)|scene???.txt",
         {"Pliki tekstowe (*.txt)", "Pliki własnych poziomów (sceneXX.txt)",
          "Pliki wbudowanych poziomów (sceneXXX.txt)"},
         {"scene???.txt"}},
        {true, "Pliki Vorbane Vire Editor (*.vnx)|*.vnx|Wszystkie pliki|*.*",
         {"Pliki Vorbane Vire Editor (*.vnx)", "Wszystkie pliki"},
         {"*"}},
        {false,
         "Pliki Drumsel Vire Editor (*.vnx)|*.vnx|Pliki konfiguracyjne INI|*.ini|"
         "Wszystkie pliki (*.*)|*.*",
         {"Pliki Drumsel Vire Editor (*.vnx)", "Pliki konfiguracyjne INI",
          "Wszystkie pliki (*.*)"},
         {"*"}},
        {false, "Pliki rzeźby terenu (bmp)|*.bmp", {"Pliki rzeźby terenu (bmp)"}, {"*.bmp"}},
        {false, "Obsługiwane (BMP, TGA, JPG, PNG)|*.bmp;*.tga;*.jpg;*.png|Wszystkie pliki|*.*",
         {"Obsługiwane (BMP, TGA, JPG, PNG)", "Wszystkie pliki"},
         {"*"}},
        {true, "TGA (coś cię wtedy wali)|*.tga|BMP|*.bmp|Wszystkie pliki|*.*",
         {"TGA (coś cię wtedy wali)", "BMP", "Wszystkie pliki"},
         {"*"}},
    };
    for (const auto& c : cases) {
        QStringList shown;
        QString current;
        QStringList patterns;
        WhenModal([&](QWidget* w) {
            auto* combo = w->findChild<QComboBox*>("fileTypeCombo");
            ASSERT_NE(combo, nullptr);
            for (int i = 0; i < combo->count(); ++i) shown << combo->itemText(i);
            current = combo->currentText();
            patterns = w->findChild<QFileSystemModel*>()->nameFilters();
        });
        vcl::TFileDialogOptions options;
        options.Filter = c.filter;
        options.FilterIndex = int(c.shown.size());
        options.InitialDir = std::filesystem::temp_directory_path().string();
        std::string name;
        if (c.save)
            EXPECT_FALSE(vcl::QtDialogs().SaveFile(nullptr, options, name));
        else
            EXPECT_FALSE(vcl::QtDialogs().OpenFile(nullptr, options, name));
        EXPECT_EQ(shown, c.shown) << c.filter;
        EXPECT_EQ(current, c.shown.last()) << c.filter;
        EXPECT_EQ(patterns, c.lastPatterns) << c.filter;
    }
}

} // namespace
