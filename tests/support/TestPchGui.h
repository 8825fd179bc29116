#pragma once
// The same for the widget tests. No <QTest>: it reads a macro that differs per folder,
// which would make the shared header unusable.
#include "tests/support/TestPchCore.h"
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <QWidget>
