/*
 * Makes the folder holding a chosen file the working directory; an empty name changes nothing.
 */
#include <QDir>
#include <QFileInfo>
#include "platform/gui/Dialogs.h"

namespace vcl {

void FollowChosenFile(const std::string& fileName) {
    if (fileName.empty()) return;
    QDir::setCurrent(QFileInfo(QString::fromStdString(fileName)).absolutePath());
}

} // namespace vcl
