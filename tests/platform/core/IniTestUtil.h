#pragma once
// Whole files as bytes, for the tests' fixtures.
#include <fstream>
#include <iterator>
#include <string>

namespace test {

inline void WriteBytes(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
}

inline std::string ReadBytes(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace test
