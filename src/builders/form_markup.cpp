#include "builders/form_markup.h"

#include "builders/builder_events.h"
#include "shared/ascii_case.h"
#include "shared/attribute_escape.h"
#include "shared/url_components.h"

namespace dravik {

namespace {

// A piece written whatever the value, an empty one included.
std::string always_written(std::string_view name, std::string_view value) {
    std::string piece(name);
    piece += "=\"";
    piece += escape_attribute_value(value);
    piece += "\" ";
    return piece;
}

std::string action_piece(const form_fields& fields) {
    if (!fields.email_form) return value_piece("action", fields.action);
    // A "&", "#" or "?" typed in the subject would cut it short or start another query field.
    return always_written("action", "mailto:" + mail_address(fields.email_address, {{"subject", fields.email_subject}}));
}

}  // namespace

std::string calculate_form_html(const form_fields& fields, const common_attribute_values& common,
                                const event_scripts& actions) {
    std::string html = "<form ";
    html += action_piece(fields);
    html += always_written("method", to_ascii_lower(fields.method));
    html += value_piece("enctype", fields.enctype);
    html += value_piece("name", fields.name);
    html += value_piece("accept", fields.accept);
    html += value_piece("accept-charset", fields.accept_charset);
    html += value_piece("target", fields.target);
    html += common_attribute_pieces(common);
    html += event_pieces(form_events, actions);
    html += "></form>";
    return html;
}

}  // namespace dravik
