#include "editor/core/view/PanelLogic.h"
#include "editor/core/model/EditorState.h"
#include "platform/Convert.h"
#include "platform/FormatSettings.h"

namespace orvan {

std::string DirText(float dir) {
    return vcl::FloatToStrFixed(dir, 5, 2, vcl::FormatSettings().DecimalSeparator);
}

std::string OptItemText(const TObjProp& prop) { return prop.Name + " = " + prop.Value; }

void ConfirmObject(const TCatsList& cats, TMapDocument& doc, const std::string& catText,
                   const std::string& posText, const std::string& dirText, const TGridRows& rows) {
    doc.SetSelectedCategory(cats.FindCat(catText));
    doc.MoveSelected(ParsePos(posText));
    // Beyond the 32-bit range the heading could be neither drawn nor saved and read back.
    doc.TurnSelected(StrToSingle(dirText));
    TPropsList props;
    for (const auto& [name, value] : rows) props.SetProp(name, value);
    doc.SetSelectedProps(std::move(props));
}

} // namespace orvan
