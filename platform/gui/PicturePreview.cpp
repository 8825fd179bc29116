#include "platform/gui/PicturePreview.h"
#include <QAbstractItemView>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QItemSelectionModel>
#include "platform/Picture.h"
#include "platform/gui/PictureBox.h"

namespace vcl {

namespace {

constexpr int PreviewSide = 160;

void ShowFile(TPictureBox* preview, const QString& path) {
    QImage picture;
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        // Any file can be highlighted: what cannot be read shows nothing.
        try {
            picture = LoadPicture(path.toStdString());
        } catch (const std::exception&) {
            picture = QImage();
        }
    }
    if (picture.isNull())
        preview->Clear();
    else
        preview->SetPicture(picture);
}

} // namespace

TPictureBox* AddPicturePreview(QFileDialog& dialog) {
    auto* preview = new TPictureBox(&dialog);
    preview->setObjectName("PicturePreview");
    preview->Center = true;
    preview->Proportional = true;
    preview->setMinimumSize(PreviewSide, PreviewSide);
    // The file list fills row 1 of the dialog's grid; the preview stands to its right.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
        grid->addWidget(preview, 1, grid->columnCount());
    // The highlighted file: a click or a key in the list, or a typed name that the
    // dialog finds and selects.
    auto follow = [&dialog, preview] {
        const QStringList files = dialog.selectedFiles();
        ShowFile(preview, files.isEmpty() ? QString() : files.first());
    };
    QObject::connect(&dialog, &QFileDialog::currentChanged, preview, follow);
    // The list and the detail view share one selection.
    auto* list = dialog.findChild<QAbstractItemView*>("listView");
    if (list && list->selectionModel())
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, preview,
                         follow);
    return preview;
}

} // namespace vcl
