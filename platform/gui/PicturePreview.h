#pragma once
// The preview of an open-picture dialog: the picture the user has highlighted, beside the
// file list, scaled down to fit and centred; empty when it is no readable picture.
class QFileDialog;

namespace vcl {

class TPictureBox;

// Adds the preview to a widget-based file dialog and hands it back.
TPictureBox* AddPicturePreview(QFileDialog& dialog);

} // namespace vcl
