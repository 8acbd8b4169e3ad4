#include "dialogs/image_markup.h"

#include "dialogs/link_targets.h"
#include "shared/attribute_escape.h"

namespace dravik {

namespace {

void add_attribute(std::string& markup, std::string_view name, std::string_view value) {
    markup += ' ';
    markup += name;
    markup += "=\"";
    markup += escape_attribute_value(value);
    markup += '"';
}

}  // namespace

std::string build_image_markup(const image_fields& fields, const event_scripts& scripts) {
    const bool link = !fields.link_address.empty();
    std::string markup;
    if (link) {
        markup += "<a";
        add_attribute(markup, "href", fields.link_address);
        if (!fields.target.empty()) add_attribute(markup, "target", link_target_value(fields.target));
        markup += " >";
    }
    markup += "<img";
    add_attribute(markup, "src", fields.image_address);
    if (fields.size && !fields.width.empty() && !fields.height.empty()) {
        add_attribute(markup, "height", fields.height);
        add_attribute(markup, "width", fields.width);
    }
    for (std::size_t i = 0; i < image_events.size(); ++i)
        if (!scripts.event_actions[i].empty()) add_attribute(markup, image_events[i], scripts.event_actions[i]);
    markup += '>';
    if (link) markup += "</a>";
    if (!fields.table_border) return markup;
    std::string framed = "<table";
    add_attribute(framed, "border", fields.border_width);
    framed += " cellpadding=\"0\" cellspacing=\"0\"";
    add_attribute(framed, "bordercolor", fields.border_color);
    return framed + "><tr><td>" + markup + "</td></tr></table>";
}

}  // namespace dravik
