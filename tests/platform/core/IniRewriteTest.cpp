// One object rewriting values longer, again and again: the text each leaves behind is
// dropped on the way, and the file and the reads stay right.
#include <gtest/gtest.h>
#include "platform/IniFile.h"
#include "tests/support/TestFiles.h"

namespace {

const std::string kRewrittenMap =
    "; by hand\r\n"
    "[obj0]\r\n"
    "pos=1.00;2.00\r\n"
    "type=tree\r\n"
    "[Obj1]\n"
    "pos=3.00;4.00\n"
    "[obj0]\r\n"
    "late=1\r\n"
    "[obj2]\r\n"
    "pos=5.00;6.00"; // no line end

TEST(IniRewrite, ValuesRewrittenOverAndOver) {
    testfiles::TempDir dir;
    const std::string name = dir.Path("m.vnx");
    testfiles::WriteBytes(name, kRewrittenMap);
    vcl::TIniFile ini(name);
    ini.BeginUpdate();
    std::vector<std::string> last(50);
    std::string pos;
    for (int i = 0; i < 3000; ++i) {
        const std::string v(size_t(i % 2000 + 1), char('a' + i % 26));
        ini.WriteString("obj0", "pos", v);
        ini.WriteString("obj9", "k" + std::to_string(i % 50), v);
        pos = v;
        last[size_t(i % 50)] = v;
        if (i % 500 == 0) {
            EXPECT_EQ(ini.ReadString("OBJ0", "POS", ""), v);
        }
    }
    ini.UpdateFile();
    std::string want = kRewrittenMap;
    want.replace(want.find("pos=1.00;2.00"), 13, "pos=" + pos);
    want += "\r\n[obj9]\r\n";
    for (size_t k = 0; k < last.size(); ++k)
        want += "k" + std::to_string(k) + "=" + last[k] + "\r\n";
    EXPECT_EQ(testfiles::ReadBytes(name), want);
    EXPECT_EQ(ini.ReadString("obj9", "k7", ""), last[7]);
    EXPECT_EQ(ini.ReadSections(),
              (std::vector<std::string>{"obj0", "Obj1", "obj0", "obj2", "obj9"}));
    // And one by one, each write straight to the file.
    for (int i = 0; i < 600; ++i)
        ini.WriteString("obj2", "pos", std::string(size_t(i % 300 + 1) * 10, 'x'));
    EXPECT_EQ(vcl::TIniFile(name).ReadString("obj2", "pos", ""), std::string(3000, 'x'));
    EXPECT_EQ(testfiles::ReadBytes(name).substr(0, want.find("[obj2]")),
              want.substr(0, want.find("[obj2]")));
}

} // namespace
