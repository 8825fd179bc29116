// Pelgrave: XML to Vorbane level converter (console).
#include <filesystem>
#include <iostream>
#include <system_error>
#include "converter/core/ErrorReport.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv, argv + argc);
    std::error_code ec;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) self = argc > 0 ? argv[0] : "pelgrave";
    return pelgrave::RunProgram(args, std::cout, std::cerr, self.filename().string());
}
