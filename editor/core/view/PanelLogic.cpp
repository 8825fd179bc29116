#include "editor/core/view/PanelLogic.h"
#include "editor/core/model/EditorState.h"
#include "platform/Convert.h"
#include "platform/FormatSettings.h"

std::string DirText(float dir) {
    return vcl::FloatToStrFixed(dir, 5, 2, vcl::FormatSettings().DecimalSeparator);
}

std::string OptItemText(const TObjProp& prop) { return prop.Name + " = " + prop.Value; }

void ConfirmObject(const TCatsList& cats, TCObject& obj, const std::string& catText, const std::string& posText,
                   const std::string& dirText, const TGridRows& rows) {
    obj.Cat = cats.FindCat(catText);
    obj.Pos = ParsePos(posText);
    // Beyond the 32-bit range the heading could be neither drawn nor saved and read back.
    obj.Dir = StrToSingle(dirText);
    if (!obj.Props) obj.Props = std::make_unique<TPropsList>();
    obj.Props->Clear();
    for (const auto& [name, value] : rows) obj.Props->SetProp(name, value);
}
