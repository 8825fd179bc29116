// Every writer of the platform against a file that cannot take the write: a missing
// folder, a folder in the file's place, a full device, a read-only file and a folder
// that fills up part-way. Each must raise, never report success, and leave a
// read-only file as it was.
#include <QImage>
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "platform/Exceptions.h"
#include "platform/IniFile.h"
#include "platform/Picture.h"
#include "platform/TextFile.h"
#include "tests/platform/core/PictureTestSupport.h"
#include "tests/support/FaultFs.h"
#include "tests/support/TestFiles.h"

namespace {

using testfiles::ReadBytes;
using testfiles::WriteBytes;

// Noise, so that no encoder makes it small.
QImage Picture(int side) {
    QImage img(side, side, QImage::Format_RGB32);
    uint32_t v = 1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) img.setPixel(x, y, (v = v * 1103515245u + 12345u) >> 8);
    return img;
}

struct Writer {
    const char* name;
    const char* ext;
    std::function<void(const std::string&)> write; // a sizeable write
    bool namesTheFile;                             // its failure message holds the full file name
};

const Writer kWriters[] = {
    {"ini", "vnx",
     [](const std::string& f) {
         vcl::TIniFile ini(f);
         for (int i = 0; i < 400; ++i)
             ini.WriteString("obj" + std::to_string(i), "pos", "12.50;-3.00");
     },
     true},
    {"ini_batch", "vnx",
     [](const std::string& f) {
         vcl::TIniFile ini(f);
         ini.BeginUpdate();
         for (int i = 0; i < 400; ++i)
             ini.WriteString("obj" + std::to_string(i), "pos", "12.50;-3.00");
         ini.UpdateFile();
     },
     true},
    {"lines", "txt",
     [](const std::string& f) {
         vcl::SaveLines(f, std::vector<std::string>(2000, "CreateObject x"));
     },
     false},
    {"bmp", "bmp", [](const std::string& f) { vcl::SavePicture(Picture(120), f); }, false},
    {"tga", "tga", [](const std::string& f) { vcl::SavePicture(Picture(120), f); }, false},
    {"png", "png", [](const std::string& f) { vcl::SavePicture(Picture(120), f); }, false},
};

class WriteFaults : public ::testing::TestWithParam<Writer> {
protected:
    std::string File(const std::string& stem) const {
        return dir.Path(stem + "." + GetParam().ext);
    }
    // Runs the write, which must fail with a stream or INI error; returns its message.
    std::string Failure(const std::string& file) {
        try {
            GetParam().write(file);
        } catch (const vcl::EIniFileException& e) {
            return e.Message();
        } catch (const vcl::EStreamError& e) {
            return e.Message();
        }
        ADD_FAILURE() << GetParam().name << " reported success on " << file;
        return {};
    }
    void ExpectNamed(const std::string& message, const std::string& file) {
        if (GetParam().namesTheFile) {
            EXPECT_NE(message.find(file), std::string::npos) << message;
        }
    }
    testfiles::TempDir dir;
};

TEST_P(WriteFaults, MissingFolderAndFolderInThePlace) {
    for (const std::string& file :
         {dir.Path("no/such/folder/m." + std::string(GetParam().ext)), File("folder")}) {
        if (file == File("folder")) {
            ASSERT_TRUE(std::filesystem::create_directory(file));
        }
        const std::string message = Failure(file);
        // A create error names the file whatever the writer.
        EXPECT_NE(message.find(file), std::string::npos) << message;
    }
}

// Writes to /dev/full fail with ENOSPC, as on a full disk.
TEST_P(WriteFaults, FullDevice) {
    const std::string file = File("full");
    if (::symlink("/dev/full", file.c_str()) != 0) GTEST_SKIP() << "no /dev/full link";
    ExpectNamed(Failure(file), file);
}

TEST_P(WriteFaults, ReadOnlyFileStaysAsItWas) {
    const std::string file = File("ro");
    const std::string before = "[obj0]\r\npos=1;1\r\n";
    WriteBytes(file, before);
    if (!faultfs::MakeReadOnly(file)) GTEST_SKIP() << "cannot make a read-only file here";
    const std::string message = Failure(file);
    faultfs::Release(file);
    ExpectNamed(message, file);
    EXPECT_EQ(ReadBytes(file), before);
}

TEST_P(WriteFaults, FolderFillingUpPartWay) {
    const std::string small = dir.Path("small");
    ASSERT_TRUE(std::filesystem::create_directory(small));
    if (!faultfs::MountSmallFolder(small, 4096)) GTEST_SKIP() << "cannot mount a small folder here";
    const std::string file = small + "/m." + GetParam().ext;
    const std::string message = Failure(file);
    const std::string left = ReadBytes(file);
    faultfs::Release(small);
    ExpectNamed(message, file);
    if (std::string(GetParam().name) == "ini") {
        // Whole lines only, ending where the last write that fitted ended.
        EXPECT_GT(left.size(), 100u);
        EXPECT_TRUE(left.ends_with("\r\n"));
    }
    if (std::string(GetParam().name) == "ini_batch") {
        EXPECT_FALSE(std::filesystem::exists(file)); // as it was: not there
    }
}

// A batch saved over an existing file in a folder that fills up: the file keeps every
// byte it had, whether the save grows it from the start or only near its end, and the
// writer reads it as it is afterwards.
TEST(BatchFaults, FolderFillingUpLeavesTheFileAsItWas) {
    testfiles::TempDir dir;
    const std::string small = dir.Path("small");
    ASSERT_TRUE(std::filesystem::create_directory(small));
    if (!faultfs::MountSmallFolder(small, 4096)) GTEST_SKIP() << "cannot mount a small folder here";
    const std::string file = small + "/m.vnx";
    std::string before;
    for (int i = 0; i < 100; ++i) before += "[obj" + std::to_string(i) + "]\r\npos=1;1\r\n";
    WriteBytes(file, before);
    struct Save {
        const char* name;
        int first; // the first object whose position grows
    };
    for (const Save& save : {Save{"from the start", 0}, Save{"near the end", 97}}) {
        vcl::TIniFile ini(file);
        ini.BeginUpdate();
        for (int i = 0; i < 100; ++i)
            ini.WriteString("obj" + std::to_string(i), "pos",
                            i < save.first ? "1;1" : "1234.5;-1234.5" + std::string(40, ' ') + "x");
        for (int i = 0; i < 60; ++i)
            ini.WriteString("obj99", "k" + std::to_string(i), std::string(40, 'v'));
        try {
            ini.UpdateFile();
            ADD_FAILURE() << save.name << ": reported success";
        } catch (const vcl::EIniFileException& e) {
            EXPECT_NE(e.Message().find(file), std::string::npos) << e.Message();
        }
        EXPECT_EQ(ReadBytes(file), before) << save.name;
        EXPECT_EQ(ini.ReadString("obj0", "pos", ""), "1;1") << save.name;
        EXPECT_EQ(ini.ReadString("obj99", "k0", "<none>"), "<none>") << save.name;
    }
    // What fits is written.
    vcl::TIniFile ini(file);
    ini.BeginUpdate();
    ini.WriteString("obj0", "pos", "2;2");
    ini.UpdateFile();
    faultfs::Release(small);
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteFaults, ::testing::ValuesIn(kWriters),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
