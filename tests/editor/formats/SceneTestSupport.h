#pragma once
// Shared bits of the scene and map file tests: a scratch working directory with a
// default relief, fixture copies, a small catalogue and object builders.
#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>
#include "editor/core/model/EditorState.h"
#include "platform/Picture.h"
#include "tests/support/PictureBytes.h"
#include "tests/support/TestFiles.h"

namespace orvan {

namespace scenetest {

inline std::string Fixture(const std::string& name) {
    return std::string(VORBANE_SOURCE_DIR) + "/tests/editor/fixtures/scene/" + name;
}

using testfiles::ReadBytes;
using testfiles::WriteBytes;

inline QImage SolidImage(int w, int h, QRgb colour) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(colour);
    return img;
}

// Runs each test inside a fresh directory holding ./data/defmap.bmp (4x4) and
// ./relief.bmp (2x2).
class ScratchDir : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tmp_.IsValid());
        saved_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(tmp_.Path()));
        QDir().mkpath("data");
        WriteBytes("data/defmap.bmp", picturebytes::EncodeBmp24(SolidImage(4, 4, qRgb(1, 2, 3))));
        WriteBytes("relief.bmp", picturebytes::EncodeBmp24(SolidImage(2, 2, qRgb(9, 9, 9))));
    }
    void TearDown() override { QDir::setCurrent(saved_); }

    std::string Path(const std::string& name) const { return tmp_.Path(name); }
    // A copy of a fixture in the scratch directory (tests may write to it).
    std::string CopyFixture(const std::string& name) {
        const std::string to = Path(name);
        QFile::remove(QString::fromStdString(to));
        EXPECT_TRUE(QFile::copy(QString::fromStdString(Fixture(name)), QString::fromStdString(to)));
        QFile::setPermissions(QString::fromStdString(to), QFile::ReadOwner | QFile::WriteOwner);
        return to;
    }

private:
    testfiles::TempDir tmp_;
    QString saved_;
};

inline std::unique_ptr<TCatsList> MakeCats(const std::vector<std::string>& names) {
    auto cats = std::make_unique<TCatsList>();
    for (const std::string& n : names) {
        auto cat = std::make_unique<TCCat>();
        cat->Name = n;
        cats->Add(std::move(cat));
    }
    return cats;
}

using Props = std::vector<std::pair<std::string, std::string>>;

inline std::unique_ptr<TCObject> MakeObject(TCCat* cat, float x, float y, float dir,
                                            const Props& props = {}) {
    auto obj = std::make_unique<TCObject>();
    obj->Cat = cat;
    obj->Pos = {x, y};
    obj->Dir = dir;
    obj->Props = std::make_unique<TPropsList>();
    for (const auto& [k, v] : props) obj->Props->SetProp(k, v);
    return obj;
}

// The same object appended to doc.
inline TCObject& Put(TMapDocument& doc, TCCat* cat, float x, float y, float dir,
                     const Props& props = {}) {
    TCObject& obj = doc.Append();
    obj.Cat = cat;
    obj.Pos = {x, y};
    obj.Dir = dir;
    for (const auto& [k, v] : props) obj.Props->SetProp(k, v);
    return obj;
}

inline Props PropsOf(const TCObject& obj) {
    Props out;
    for (int i = 0; i < obj.Props->Count(); ++i)
        out.emplace_back(obj.Props->Items(i).Name, obj.Props->Items(i).Value);
    return out;
}

inline std::string CatName(const TCObject& obj) { return obj.Cat ? obj.Cat->Name : "<none>"; }

} // namespace scenetest

} // namespace orvan
