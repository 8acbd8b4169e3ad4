#include "dialogs/object_markup.h"

#include "shared/ascii_case.h"
#include "shared/attribute_escape.h"

namespace dravik {

std::string build_parameter_lines(std::span<const object_parameter> rows) {
    std::string lines;
    for (const object_parameter& row : rows) {
        lines += "<param name=\"";
        lines += escape_attribute_value(row.name);
        lines += "\" value=\"";
        lines += escape_attribute_value(row.value);
        lines += "\">\r\n";
    }
    return lines;
}

std::string build_applet_element(const applet_fields& fields) {
    std::string element = "<object codetype=\"application/java\"\r\n";
    element += "  classid = \"" + escape_attribute_value(fields.class_id) + "\" ";
    if (fields.sized) {
        element += "  width=\"" + escape_attribute_value(fields.width) + "\" height=\"" +
                   escape_attribute_value(fields.height) + '"';
    }
    if (!fields.codebase.empty()) element += " codebase=\"" + escape_attribute_value(fields.codebase) + "\" ";
    element += ">\r\n";
    element += build_parameter_lines(fields.parameters);
    element += "</object>";
    return element;
}

std::optional<std::string> component_class_id(std::string_view typed) {
    // The element writes "clsid:" itself; one typed in front of the ID would be written twice.
    static constexpr std::string_view scheme = "clsid:";
    if (ascii_istarts_at(typed, 0, scheme)) typed.remove_prefix(scheme.size());
    if (typed.size() >= 2 && typed.front() == '{' && typed.back() == '}') typed = typed.substr(1, typed.size() - 2);
    if (typed.empty()) return std::nullopt;
    return std::string(typed);
}

std::string build_component_element(std::string_view class_id, std::span<const object_parameter> parameters) {
    std::string element = "<object classid=\"clsid:" + escape_attribute_value(class_id) + "\">\r\n";
    element += build_parameter_lines(parameters);
    element += "</object>";
    return element;
}

}  // namespace dravik
