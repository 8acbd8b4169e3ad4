// The object elements that the applet and component dialogs write, and the param lines of their
// shared parameter list. Every attribute value goes through the attribute quoting, so a double
// quote typed into a field cannot end the value early.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dravik {

// One row of a parameter list: names need not be unique, and nothing is validated.
struct object_parameter {
    std::string name;
    std::string value;
    bool operator==(const object_parameter&) const = default;
};

// One "<param name=\"…\" value=\"…\">" line per row, first to last, each ending in CR LF.
std::string build_parameter_lines(std::span<const object_parameter> rows);

// The applet dialog's fields as typed.
struct applet_fields {
    std::string class_id;  // the class box, written as the classid
    bool sized = false;    // whether width and height are written, empty ones too
    std::string width;
    std::string height;
    std::string codebase;  // written only when not empty
    std::vector<object_parameter> parameters;
};

// The java object element with its spacing as the dialog has always written it: the classid line
// ends in a space, the size follows after two more, and ">" closes that line. No line end after
// "</object>".
std::string build_applet_element(const applet_fields& fields);

// The class ID the component dialog writes for the CLASSID box: a typed "clsid:" and the braces
// of a listed ID taken off, an ID typed without them kept whole; nothing when no ID is left.
std::optional<std::string> component_class_id(std::string_view typed);

// "<object classid=\"clsid:…\">", CR LF, the param lines and "</object>", with no line end after it.
std::string build_component_element(std::string_view class_id, std::span<const object_parameter> parameters);

}  // namespace dravik
