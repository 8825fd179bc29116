#pragma once
// The output window: the sheet in a scroll box; a double click saves it.
#include <QScrollArea>
#include <QWidget>
#include "platform/gui/Dialogs.h"
#include "platform/gui/PictureBox.h"

namespace fesk {

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // The dialogs ask where the sheet goes.
    explicit TForm2(vcl::IDialogs& dialogs, QWidget* owner = nullptr);

    QScrollArea* ScrollBox1;
    vcl::TPictureBox* DestImg;
    vcl::TFileDialogOptions ImgSave;
    bool RunInProgress = false; // set by the main window; no save meanwhile

public slots:
    void DestImgDblClick();

private:
    vcl::IDialogs& dialogs_;
};

} // namespace fesk
