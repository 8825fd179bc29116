#pragma once
// The converter's own property list: a list of pointers with two text fields.
#include <string>
#include <vector>

namespace pelgrave {

class TPropsList {
public:
    std::vector<void*> Items;
    std::string Name;
    std::string Value;
};

} // namespace pelgrave
