/*
 * Wraps Qt's application paths and QProcess: the host's executable path, making its folder
 * current, and starting it again detached, or through the given starter when there is one.
 */
#include "editor/core/process/HostProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace orvan {

std::string HostExecutable() { return QCoreApplication::applicationFilePath().toStdString(); }

void SetCurrentDirToHost() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

void StartDetached(const std::string& program) {
    QProcess::startDetached(QString::fromStdString(program), {});
}

void StartHostAgain(const TProgramStarter& starter) {
    const std::string program = HostExecutable();
    if (starter)
        starter(program);
    else
        StartDetached(program);
}

} // namespace orvan
