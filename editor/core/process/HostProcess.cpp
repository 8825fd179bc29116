#include "editor/core/process/HostProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>

namespace {
TProgramStarter& Starter() {
    static TProgramStarter starter;
    return starter;
}
} // namespace

std::string HostExecutable() { return QCoreApplication::applicationFilePath().toStdString(); }

void SetCurrentDirToHost() { QDir::setCurrent(QCoreApplication::applicationDirPath()); }

void SetProgramStarter(TProgramStarter starter) { Starter() = std::move(starter); }

void StartHostAgain() {
    const std::string program = HostExecutable();
    if (Starter()) {
        Starter()(program);
        return;
    }
    QProcess::startDetached(QString::fromStdString(program), {});
}
