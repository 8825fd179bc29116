#pragma once
// The main window: two grounds, a mask, the tile side and the run.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include "platform/gui/Dialogs.h"
#include "platform/gui/PictureBox.h"

namespace fesk {

class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // The dialogs answer the load buttons.
    explicit TForm1(vcl::IDialogs& dialogs, QWidget* parent = nullptr);

    TForm2* Form2 = nullptr; // the output window, made after this one

    vcl::TPictureBox* Source1;
    QPushButton* Button1;
    vcl::TPictureBox* Source2;
    QPushButton* Button2;
    vcl::TPictureBox* EffectImg;
    QPushButton* Button3;
    QProgressBar* ProgressBar;
    QLabel* RemainingTimeLbl;
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* SourceSize;
    QPushButton* Button4;
    QPushButton* Button5;
    vcl::TFileDialogOptions Image1Open, Image2Open, EffectOpen;

    bool Running() const { return running_; }

public slots:
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void CopyF(const QImage& src, QImage& dst);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadInto(vcl::TPictureBox* image, const vcl::TFileDialogOptions& dialog);
    void ShowOutput();

    vcl::IDialogs& dialogs_;
    bool running_ = false;
    bool stop_ = false; // the window is closing: end the run at the next update
    bool closeAfterRun_ = false;
};

} // namespace fesk
