#pragma once
// Cuts the parameter text of a CreateObject line into key/value pairs.
#include <functional>
#include <string>
#include <string_view>

namespace orvan {

// Called with each value as soon as it ends; may throw to stop the scan.
using TSceneStoreFn = std::function<void(const std::string& key, const std::string& value)>;

// Every text starts with an empty key and buffer and both flags clear, so nothing of one
// line reaches the next (a value still open at the end of a text is dropped).
void ScanSceneParams(std::string_view text, const TSceneStoreFn& store);

} // namespace orvan
