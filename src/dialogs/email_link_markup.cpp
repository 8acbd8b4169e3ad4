#include "dialogs/email_link_markup.h"

#include "shared/attribute_escape.h"
#include "shared/selection_text.h"
#include "shared/text_files.h"
#include "shared/script_string.h"
#include "shared/url_components.h"

namespace dravik {

std::string email_link_text(const email_fields& fields) {
    return content_from_selection_box(fields.text, fields.selection);
}

std::string email_link_address(const email_fields& fields) {
    // A mail program reads the body's line breaks as CR LF only.
    const std::string body = with_crlf_line_ends(fields.body);
    return mail_address(fields.address, {{"cc", fields.cc}, {"bcc", fields.bcc}, {"subject", fields.subject}, {"body", body}});
}

std::string build_plain_email_link(const email_fields& fields) {
    return "<a href=\"mailto:" + escape_attribute_value(email_link_address(fields)) + "\">" + email_link_text(fields) + "</a>";
}

std::optional<address_split> split_email_address(std::string_view address) {
    const std::size_t at = address.find('@');
    const std::size_t dot = address.rfind('.');
    if (at == std::string_view::npos || dot == std::string_view::npos || dot < at) return std::nullopt;
    return address_split{address.substr(0, at), address.substr(at + 1, dot - at - 1), address.substr(dot)};
}

std::optional<std::string> build_protected_email_link(const email_fields& fields) {
    const std::string address = email_link_address(fields);
    if (!split_email_address(std::string_view(address).substr(0, address.find('?')))) return std::nullopt;
    const std::size_t at = address.find('@');
    const auto quoted = [](std::string_view value) { return escape_script_string(escape_attribute_value(value), '\''); };
    return "<script type=\"text/javascript\">\r\ndocument.write('<a href=\"mailto:" + quoted(address.substr(0, at)) +
           "&#64;" + quoted(address.substr(at + 1)) + "\">" + escape_script_string(email_link_text(fields), '\'') +
           "</a> ');\r\n</script>";
}

}  // namespace dravik
