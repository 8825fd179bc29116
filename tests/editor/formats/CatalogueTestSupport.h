#pragma once
// A fake window for the catalogue loading, a throw-away data folder and the editor the
// loading fills.
#include <QDir>
#include <QImage>
#include <deque>
#include <fstream>
#include <string>
#include <vector>
#include <gtest/gtest.h>
#include "editor/core/model/CTypes.h"
#include "editor/core/formats/CatalogueLoader.h"
#include "editor/core/formats/EditorStart.h"
#include "editor/core/model/EditorState.h"
#include "platform/CodePage.h"
#include "tests/support/TestFiles.h"

namespace orvan {

namespace cataloguetest {

struct FakeNode {
    FakeNode* Parent = nullptr;
    std::string Text;
    TCCat* Data = nullptr;
};

class FakeHost : public TCatalogueHost {
public:
    std::vector<std::string> Lines;    // log lines
    std::vector<std::string> Captions; // captions only
    std::vector<std::string> Messages; // plain boxes
    std::vector<std::string> Reports;  // "event|action|message"
    std::deque<FakeNode> Nodes;        // in order of adding
    std::string Header0, Header1;
    int Hidden = 0;

    void LogMsg(const std::string& m, bool toLog) override {
        (toLog ? Lines : Captions).push_back(m);
    }
    void HideLoading() override { ++Hidden; }
    void ShowMessage(const std::string& text) override { Messages.push_back(text); }
    void ReportError(const std::exception& e, const std::string& event,
                     const std::string& action) override {
        Reports.push_back(event + "|" + action + "|" + e.what());
    }
    TNode AddTreeNode(TNode parent, const std::string& text, TCCat* data) override {
        Nodes.push_back({static_cast<FakeNode*>(parent), text, data});
        return &Nodes.back();
    }
    void SetGridHeader(const std::string& c0, const std::string& c1) override {
        Header0 = c0;
        Header1 = c1;
    }
    // "text" of each node, indented by two blanks per level, in order of adding.
    std::vector<std::string> Outline() const {
        std::vector<std::string> out;
        for (const FakeNode& n : Nodes) {
            std::string pad;
            for (FakeNode* p = n.Parent; p; p = p->Parent) pad += "  ";
            out.push_back(pad + n.Text + (n.Data ? " [" + n.Data->Name + "]" : ""));
        }
        return out;
    }
};

// A data folder with readable placeholders and relief; items.xml is written by Write.
class DataDir {
public:
    // sub: a folder inside the temporary one that holds the data ("" = itself).
    explicit DataDir(const std::string& sub = "") : sub_(sub.empty() ? "" : sub + "/") {
        QDir d(QString::fromStdString(Dir()));
        d.mkpath(".");
        d.mkpath("special_img");
        d.mkpath("items_img");
        Picture("special_img/nothing.png", Qt::gray);
        Picture("special_img/noimg.png", Qt::red);
        QImage relief(161, 161, QImage::Format_RGB888);
        relief.fill(Qt::darkGreen);
        relief.save(QString::fromStdString(Path("defmap.bmp")), "BMP");
    }
    // The folder as the loader takes it, with its trailing '/'.
    std::string Dir() const { return Root() + "/" + sub_; }
    std::string Root() const { return tmp_.Path(); }
    std::string Path(const std::string& rel) const { return Dir() + rel; }
    void Picture(const std::string& rel, Qt::GlobalColor colour) const {
        QImage img(8, 8, QImage::Format_RGB888);
        img.fill(colour);
        img.save(QString::fromStdString(Path(rel)), "PNG");
    }
    // UTF-8 in, code page 1250 on disk.
    void Bytes(const std::string& rel, const std::string& bytes) const {
        testfiles::WriteBytes(Path(rel), bytes);
    }
    void Write(const std::string& utf8Xml) const { Bytes("items.xml", cp1250::FromUtf8(utf8Xml)); }
    void Remove(const std::string& rel) const { QFile::remove(QString::fromStdString(Path(rel))); }

private:
    testfiles::TempDir tmp_;
    std::string sub_;
};

// A catalogue with the four parts; any part may be replaced.
inline std::string Catalogue(const std::string& sets, const std::string& cats,
                             const std::string& menu = "",
                             const std::string& info = "<PhotoFormat extension=\".png\"/>") {
    return "<?xml version=\"1.0\" encoding=\"windows-1250\"?>\n<Top>\n<info>" + info +
           "</info>\n<Props_inc>" + sets + "</Props_inc>\n<Categories>" + cats +
           "</Categories>\n<Categories_menu>" + menu + "</Categories_menu>\n</Top>\n";
}

class CatalogueTest : public ::testing::Test {
protected:
    // Loads and swallows an ending error; returns its message (empty when none).
    std::string Load(const std::string& xml) {
        data.Write(xml);
        return LoadAgain();
    }
    std::string LoadAgain() {
        try {
            StartEditor(editor, host, data.Dir());
        } catch (const std::exception& e) {
            return std::string("ERR:") + e.what();
        }
        return "";
    }
    // "name=value" pairs of a list, in order.
    static std::string Props(const TPropsList& l) {
        std::string s;
        for (int i = 0; i < l.Count(); ++i)
            s += (i ? " " : "") + l.Items(i).Name + "=" + l.Items(i).Value;
        return s;
    }
    TCCat* Cat(const std::string& name) { return catalogue.CatsList->FindCat(name); }

    TEditor editor;
    TCatalogue& catalogue = editor.Catalogue;
    DataDir data;
    FakeHost host;
};

} // namespace cataloguetest

} // namespace orvan
