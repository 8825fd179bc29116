#pragma once
// Drives the real Qt dialogs from a timer, as a user would answer them, so that no test
// waits for a user.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>
#include <filesystem>
#include <functional>

namespace realdialogs {

// Runs act on the next modal window; gives up (and rejects it) after a few seconds.
inline void WhenModal(std::function<void(QWidget*)> act) {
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
inline void TypeFile(QFileDialog* dlg, const std::filesystem::path& file) {
    ASSERT_NE(dlg, nullptr);
    dlg->setDirectory(QString::fromStdString(file.parent_path().string()));
    auto* edit = dlg->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(edit, nullptr);
    QDeadlineTimer deadline(5000);
    while (!edit->hasFocus() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    edit->setText(QString::fromStdString(file.filename().string()));
}

// The next modal window is a file dialog: the name typed and confirmed, or (an empty
// name) the dialog cancelled.
inline void AnswerFileDialog(const std::filesystem::path& file) {
    WhenModal([file](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dlg, nullptr);
        if (file.empty()) {
            dlg->reject();
            return;
        }
        TypeFile(dlg, file);
        static_cast<QDialog*>(dlg)->accept();
    });
}

} // namespace realdialogs
