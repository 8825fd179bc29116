/*
 * Makes a uniquely named folder under the system temporary directory with mkdtemp, which fills in
 * the XXXXXX. The destructor removes it with everything inside.
 */
#pragma once
// A fresh folder for one test, removed afterwards.
#include <filesystem>
#include <string>
#include <cstdlib>

namespace test {

class TempDir {
public:
    TempDir() {
        std::string templ = (std::filesystem::temp_directory_path() / "plat-core-XXXXXX").string();
        if (::mkdtemp(templ.data())) path_ = templ;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::string Path() const { return path_; }
    std::string Path(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace test
