#pragma once
// Both windows made as the program makes them, with scripted dialogs.
#include <gtest/gtest.h>
#include <QtTest/QTest>
#include <memory>
#include "platform/Picture.h"
#include "platform/gui/Dialogs.h"
#include "transitions/forms/Unit1.h"
#include "transitions/forms/Unit2.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestFiles.h"

class FeskForms : public ::testing::Test {
protected:
    vcl::ScriptedDialogs dialogs;
    testfiles::TempDir dir;
    std::unique_ptr<fesk::TForm1> form1 = std::make_unique<fesk::TForm1>(dialogs);
    fesk::TForm2* form2 = nullptr;

    void SetUp() override {
        form2 = new fesk::TForm2(dialogs, form1.get());
        form1->Form2 = form2;
        form1->show();
    }

    std::string Path(const std::string& name) { return dir.Path(name); }

    // Writes the picture (Qt's writer keeps an 8-bit picture at 8 bits) and loads it
    // through the button's dialog.
    void Load(QPushButton* button, const QImage& picture, const std::string& name) {
        ASSERT_TRUE(picture.save(QString::fromStdString(Path(name)),
                                 name.substr(name.size() - 3).c_str()) ||
                    vcl::SavePicture(picture, Path(name)));
        dialogs.FileAnswers.push_back({true, Path(name)});
        QTest::mouseClick(button, Qt::LeftButton);
    }
};
