// The real dialogs, answered from a timer so that no test waits for a user.
#include <gtest/gtest.h>
#include <QApplication>
#include <QComboBox>
#include <QDir>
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
#include "platform/gui/PictureBox.h"
#include "tests/support/RealDialogs.h"
#include "tests/support/TestFiles.h"

namespace {

using realdialogs::TypeFile;
using realdialogs::WhenModal;

// The real message box is closed by clicking its No button, so the result MessageBox returns has
// to come from the pressed button; the handler only records what the box showed, and the checks
// run after the call returns.
TEST(QtDialogs, MessageBoxShowsCaptionTextIconAndButtons) {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool hasYes = false;
    // The handler is set up before the call because MessageBox does not return until the dialog is
    // closed; the captured values are read only after that.
    WhenModal([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        hasYes = box->button(QMessageBox::Yes) != nullptr;
        box->button(QMessageBox::No)->click();
    });
    // The text is the second argument and the caption the third; the strings are compared through
    // fromUtf8, so the std::string arguments are expected to reach Qt as UTF-8, and
    // TMsgIcon::Error must become QMessageBox::Critical.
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
        // The handler replaces the starting text "1" with "2,5" and accepts, and the answer comes
        // back exactly as typed, comma included.
        dlg->setTextValue("2,5");
        dlg->accept();
    });
    std::string value = "1";
    EXPECT_TRUE(vcl::QtDialogs().InputQuery(nullptr, "Zoom", "Value:", value));
    EXPECT_EQ(value, "2,5");
    EXPECT_EQ(prompt, "Value:");
    EXPECT_EQ(start, "1");

    // The second round rejects: InputQuery must return false and leave the caller's string
    // ("keep") as it was.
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
        // The filter combo is found by its object name fileTypeCombo inside Qt's widget dialog;
        // its current text shows which entry FilterIndex chose.
        filter = dlg->findChild<QComboBox*>("fileTypeCombo")->currentText();
        // TypeFile enters the name "sheet", with no extension, before the dialog is accepted.
        TypeFile(dlg, dir / "sheet");
        static_cast<QDialog*>(dlg)->accept();
    });
    vcl::TFileDialogOptions options;
    options.Filter = "Bitmap|*.bmp|Targa|*.tga";
    // FilterIndex counts from 1 over description and pattern pairs: in "Bitmap|*.bmp|Targa|*.tga"
    // Bitmap is 1 and Targa is 2, hence the expected "Targa".
    options.FilterIndex = 2;
    options.DefaultExt = "bmp";
    options.Title = "Zapisz";
    options.InitialDir = dir.string();
    std::string name;
    ASSERT_TRUE(vcl::QtDialogs().SaveFile(nullptr, options, name));
    // DefaultExt is added to the extensionless "sheet" even though the selected filter is Targa,
    // so the result is sheet.bmp, not sheet.tga.
    EXPECT_EQ(name, (dir / "sheet.bmp").string());
    EXPECT_EQ(title, "Zapisz");
    // Compared in canonical form, so a temporary folder reached through a symbolic link still
    // matches the absolute path the dialog reports.
    EXPECT_EQ(shownDir.toStdString(), std::filesystem::canonical(dir).string());
    EXPECT_EQ(filter, "Targa");
}

// What a name that does not exist gets: an open dialog refuses it unless the options lets
// it through (it still is an open dialog); a save dialog asks before replacing a file
// unless told not to.
TEST(QtDialogs, FileDialogsTakeTheExistenceAndOverwriteFlags) {
    const auto dir = std::filesystem::temp_directory_path();
    // Each case gives the options and what the dialog must show: MustExist picks ExistingFile only
    // for an open dialog, a save dialog stays AnyFile, and only ConfirmOverwrite false sets
    // DontConfirmOverwrite.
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
        // The start values of mode and dontConfirm differ from what each case expects, so a
        // handler that never ran fails those checks instead of passing by chance.
        QFileDialog::FileMode mode = QFileDialog::Directory;
        QFileDialog::AcceptMode accept = QFileDialog::AcceptSave;
        bool dontConfirm = !c.dontConfirm;
        WhenModal([&](QWidget* w) {
            auto* dlg = qobject_cast<QFileDialog*>(w);
            ASSERT_NE(dlg, nullptr);
            mode = dlg->fileMode();
            accept = dlg->acceptMode();
            dontConfirm = dlg->testOption(QFileDialog::DontConfirmOverwrite);
            // Rejecting makes both OpenFile and SaveFile return false, which the EXPECT_FALSE
            // below relies on.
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
        // The case's index, taken from its address in the array, is streamed into each failure
        // message to tell the cases apart.
        const int i = int(&c - cases);
        EXPECT_EQ(mode, c.mode) << i;
        EXPECT_EQ(accept, c.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen) << i;
        EXPECT_EQ(dontConfirm, c.dontConfirm) << i;
    }

    // Removing the file first makes sure the name does not exist; on a missing path remove just
    // returns false.
    const auto missing = dir / "vorbane_no_such_map.vnx";
    std::filesystem::remove(missing);
    WhenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        TypeFile(dlg, missing);
        static_cast<QDialog*>(dlg)->accept();
    });
    vcl::TFileDialogOptions options;
    // With MustExist false the open dialog accepts a name that does not exist and returns it as
    // typed.
    options.MustExist = false;
    std::string name;
    ASSERT_TRUE(vcl::QtDialogs().OpenFile(nullptr, options, name));
    EXPECT_EQ(name, missing.string());
}

// Every filter entry reads exactly as its description is written, whether or not the
// description names its patterns; the tools' own filters.
TEST(QtDialogs, FilterEntriesShowTheirDescriptionsOnly) {
    // Each case holds a filter string, the entries the combo must show for it, and the name
    // filters the file model must use for the last entry.
    const struct {
        bool save;
        const char* filter;
        QStringList shown;
        QStringList lastPatterns; // what the last entry lists the folder with
    } cases[] = {
        {false,
         "Pliki tekstowe (*.txt)|*.txt|Pliki własnych poziomów (sceneXX.txt)|scene??.txt|"
         "Pliki wbudowanych poziomów (sceneXXX.txt)|scene???.txt",
         {"Pliki tekstowe (*.txt)", "Pliki własnych poziomów (sceneXX.txt)",
          "Pliki wbudowanych poziomów (sceneXXX.txt)"},
         {"scene???.txt"}},
        {true,
         "Pliki Vorbane Vire Editor (*.vnx)|*.vnx|Wszystkie pliki|*.*",
         {"Pliki Vorbane Vire Editor (*.vnx)", "Wszystkie pliki"},
         {"*"}},
        {false,
         "Pliki Drumsel Vire Editor (*.vnx)|*.vnx|Pliki konfiguracyjne INI|*.ini|"
         "Wszystkie pliki (*.*)|*.*",
         {"Pliki Drumsel Vire Editor (*.vnx)", "Pliki konfiguracyjne INI", "Wszystkie pliki (*.*)"},
         {"*"}},
        {false, "Pliki rzeźby terenu (bmp)|*.bmp", {"Pliki rzeźby terenu (bmp)"}, {"*.bmp"}},
        {false,
         "Obsługiwane (BMP, TGA, JPG, PNG)|*.bmp;*.tga;*.jpg;*.png|Wszystkie pliki|*.*",
         {"Obsługiwane (BMP, TGA, JPG, PNG)", "Wszystkie pliki"},
         {"*"}},
        {true,
         "TGA (coś cię wtedy wali)|*.tga|BMP|*.bmp|Wszystkie pliki|*.*",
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
        // FilterIndex is set to the number of entries, so the last one is selected; in the first
        // case that is 3, the sceneXXX.txt entry.
        options.FilterIndex = int(c.shown.size());
        options.InitialDir = std::filesystem::temp_directory_path().string();
        std::string name;
        if (c.save)
            EXPECT_FALSE(vcl::QtDialogs().SaveFile(nullptr, options, name));
        else
            EXPECT_FALSE(vcl::QtDialogs().OpenFile(nullptr, options, name));
        // Descriptions must appear exactly as given, so an entry without patterns in its
        // description, such as "Wszystkie pliki", must not gain any.
        EXPECT_EQ(shown, c.shown) << c.filter;
        EXPECT_EQ(current, c.shown.last()) << c.filter;
        EXPECT_EQ(patterns, c.lastPatterns) << c.filter;
    }
}

} // namespace

namespace {

// Confirming a file dialog leaves the working directory in the chosen file's folder;
// cancelling one leaves it where it was.
TEST(QtDialogs, ConfirmedFileDialogsLeaveTheWorkingDirectoryInTheFilesFolder) {
    testfiles::TempDir tmp;
    const std::filesystem::path maps = tmp.Path("maps");
    std::filesystem::create_directory(maps);
    // A real file in maps gives the open case an existing name to confirm.
    testfiles::WriteBytes((maps / "level.vnx").string(), "[obj0]\n");
    // The working directory is saved and restored at the end because every case changes it and
    // later tests run in the same process.
    const QString saved = QDir::currentPath();
    const struct {
        bool save;
        bool confirm;
    } cases[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const auto& c : cases) {
        const int i = int(&c - cases);
        // Every case starts from tmp, so a cancelled dialog must leave the directory at tmp, not
        // at maps from an earlier confirmed case.
        ASSERT_TRUE(QDir::setCurrent(QString::fromStdString(tmp.Path())));
        // An empty path gets the dialog cancelled; otherwise the open case picks the existing
        // level.vnx and the save case the new name new.vnx, both in maps.
        realdialogs::AnswerFileDialog(c.confirm ? maps / (c.save ? "new.vnx" : "level.vnx")
                                                : std::filesystem::path());
        vcl::TFileDialogOptions options;
        options.MustExist = false;
        options.Filter = "Mapy|*.vnx";
        std::string name;
        const bool confirmed = c.save ? vcl::QtDialogs().SaveFile(nullptr, options, name)
                                      : vcl::QtDialogs().OpenFile(nullptr, options, name);
        EXPECT_EQ(confirmed, c.confirm) << i;
        const std::filesystem::path expected = c.confirm ? maps : std::filesystem::path(tmp.Path());
        // Both sides are in canonical form, so a temporary folder reached through a link still
        // matches.
        EXPECT_EQ(QDir::currentPath().toStdString(), std::filesystem::canonical(expected).string())
            << i;
    }
    QDir::setCurrent(saved);
}

// Waits until the preview holds a picture (or none), as the dialog's list follows the name.
bool PreviewSettles(const vcl::TPictureBox* preview, bool picture) {
    // Polls for at most five seconds, handling events in slices of up to 10 ms so the dialog can
    // react to the typed name and load or clear the picture.
    QDeadlineTimer deadline(5000);
    while (preview->HasPicture() != picture && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    // The state is checked once more after the loop, so running out of time gives false.
    return preview->HasPicture() == picture;
}

// The open-picture dialog is Qt's own widget dialog with a preview right of the file
// list: the highlighted picture scaled down to fit and centred, a small one at its own
// size, nothing for a file that is no readable picture or a folder.
TEST(QtDialogs, PicturePreviewShowsTheHighlightedPicture) {
    testfiles::TempDir tmp;
    const std::filesystem::path dir = tmp.Path();
    // big is 400 by 200, twice as wide as it is high, so a fitted copy must keep a 2:1 rectangle;
    // small is 20 by 10 and is expected at its own size.
    QImage big(400, 200, QImage::Format_RGB32);
    big.fill(qRgb(10, 200, 30));
    ASSERT_TRUE(big.save(QString::fromStdString((dir / "big.bmp").string()), "BMP"));
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(qRgb(200, 10, 30));
    ASSERT_TRUE(small.save(QString::fromStdString((dir / "small.bmp").string()), "BMP"));
    // bad.bmp has a picture extension but holds no picture, so the preview must clear.
    testfiles::WriteBytes((dir / "bad.bmp").string(), "no picture at all");
    std::filesystem::create_directory(dir / "sub");

    // native starts true and beside false, so these checks fail if the handler never runs.
    bool native = true, beside = false, shownBig = false, shownSmall = false;
    bool clearedBad = false, clearedFolder = false;
    QSize bigPicture, bigDrawn, smallDrawn;
    QRect box, bigRect, smallRect;
    WhenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        // A native dialog has no Qt child widgets to hold the preview, so DontUseNativeDialog must
        // be set and native must come out false.
        native = !dlg->testOption(QFileDialog::DontUseNativeDialog);
        auto* preview = dlg->findChild<vcl::TPictureBox*>("PicturePreview");
        auto* list = dlg->findChild<QWidget*>("splitter"); // the places and the file list
        ASSERT_NE(preview, nullptr);
        ASSERT_NE(list, nullptr);
        EXPECT_FALSE(preview->HasPicture());
        // box is the preview's own rectangle, read before any picture is shown; the drawn
        // rectangles are compared against it.
        box = preview->rect();

        TypeFile(dlg, dir / "big.bmp");
        shownBig = PreviewSettles(preview, true);
        // The preview counts as beside the list when both are visible and its left edge, mapped
        // into dialog coordinates, is at or right of the list's right edge.
        beside =
            list->isVisible() && preview->isVisible() &&
            preview->mapTo(dlg, QPoint(0, 0)).x() >= list->mapTo(dlg, QPoint(list->width(), 0)).x();
        bigPicture = preview->Picture().size();
        bigRect = preview->TargetRect();

        TypeFile(dlg, dir / "bad.bmp");
        clearedBad = PreviewSettles(preview, false);

        TypeFile(dlg, dir / "small.bmp");
        shownSmall = PreviewSettles(preview, true);
        smallRect = preview->TargetRect();

        // Typing a folder name must clear the preview as well.
        TypeFile(dlg, dir / "sub");
        clearedFolder = PreviewSettles(preview, false);
        dlg->reject();
    });
    vcl::TFileDialogOptions options;
    options.Filter = "Pliki rzeźby terenu (bmp)|*.bmp";
    options.MustExist = false;
    options.PicturePreview = true;
    std::string name;
    EXPECT_FALSE(vcl::QtDialogs().OpenFile(nullptr, options, name));
    EXPECT_FALSE(native);
    EXPECT_TRUE(beside);
    EXPECT_TRUE(shownBig);
    EXPECT_EQ(bigPicture, QSize(400, 200));
    // As large as fits, proportions kept, centred.
    EXPECT_TRUE(box.contains(bigRect))
        << bigRect.x() << "," << bigRect.y() << " " << bigRect.width() << "x" << bigRect.height();
    // Fitting keeps the 2:1 proportion: the width fills the box and the height is half of it, e.g.
    // a 200-pixel-wide box gives 200 by 100, centred vertically; the tolerance of 1 allows for
    // rounding.
    EXPECT_EQ(bigRect.width(), box.width());
    EXPECT_NEAR(bigRect.height(), box.width() / 2, 1);
    EXPECT_NEAR(bigRect.center().y(), box.center().y(), 1);
    EXPECT_TRUE(clearedBad);
    EXPECT_TRUE(shownSmall);
    // The 20 by 10 picture is not scaled up, only centred in both directions.
    EXPECT_EQ(smallRect.size(), QSize(20, 10));
    EXPECT_NEAR(smallRect.center().x(), box.center().x(), 1);
    EXPECT_NEAR(smallRect.center().y(), box.center().y(), 1);
    EXPECT_TRUE(clearedFolder);

    // Another open dialog has no preview.
    bool plainHasPreview = true;
    WhenModal([&](QWidget* w) {
        plainHasPreview = w->findChild<vcl::TPictureBox*>("PicturePreview") != nullptr;
    });
    // With PicturePreview false the same options must give a dialog with no child named
    // PicturePreview.
    options.PicturePreview = false;
    EXPECT_FALSE(vcl::QtDialogs().OpenFile(nullptr, options, name));
    EXPECT_FALSE(plainHasPreview);
}

} // namespace
