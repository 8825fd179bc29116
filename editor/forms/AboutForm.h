#pragma once
// The about window: the developer's logo.
#include <QWidget>

namespace vcl {
class TPictureBox;
}

namespace orvan {

class TAboutFrm : public QWidget {
    Q_OBJECT
public:
    explicit TAboutFrm(QWidget* parent = nullptr);
    vcl::TPictureBox* Image1 = nullptr;
    // Sizes the window to the picture held by Image1.
    void FitToPicture();
};

} // namespace orvan
