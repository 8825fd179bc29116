#pragma once
// What the properties panel shows of an object and how "Zatwierdź" stores it back.
#include <string>
#include <utility>
#include <vector>
#include "editor/core/model/CTypes.h"
#include "editor/core/model/MapDocument.h"

namespace orvan {

// The heading as the panel shows it: five significant digits, two decimals, in the
// user's number format.
std::string DirText(float dir);
// An optional property as its list item: "<name> = <value>".
std::string OptItemText(const TObjProp& prop);

using TGridRows = std::vector<std::pair<std::string, std::string>>;

// Applies the panel's texts to the document's selected object in order: category,
// position, heading, properties. A malformed position or heading raises the conversion
// error after the steps before it have taken effect.
void ConfirmObject(const TCatsList& cats, TMapDocument& doc, const std::string& catText,
                   const std::string& posText, const std::string& dirText, const TGridRows& rows);

} // namespace orvan
