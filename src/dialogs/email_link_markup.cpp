#include "dialogs/email_link_markup.h"

#include "shared/attribute_escape.h"
#include "shared/selection_text.h"
#include "shared/text_files.h"
#include "shared/script_string.h"
#include "shared/url_components.h"

namespace dravik {

namespace {

void add_query_field(std::string& query, std::string_view name, std::string_view value) {
    if (value.empty()) return;
    query += query.empty() ? '?' : '&';
    query += name;
    query += '=';
    query += encode_url_component(value);
}

}  // namespace

std::string email_link_text(const email_fields& fields) {
    return content_from_selection_box(fields.text, fields.selection);
}

std::string build_email_query(const email_fields& fields) {
    std::string query;
    add_query_field(query, "cc", fields.cc);
    add_query_field(query, "bcc", fields.bcc);
    add_query_field(query, "subject", fields.subject);
    // A mail program reads the body's line breaks as CR LF only.
    add_query_field(query, "body", with_crlf_line_ends(fields.body));
    return query;
}

std::string build_plain_email_link(const email_fields& fields) {
    return "<a href=\"mailto:" + escape_attribute_value(fields.address) +
           escape_attribute_value(build_email_query(fields)) + "\">" + email_link_text(fields) + "</a>";
}

std::optional<address_split> split_email_address(std::string_view address) {
    const std::size_t at = address.find('@');
    const std::size_t dot = address.rfind('.');
    if (at == std::string_view::npos || dot == std::string_view::npos || dot < at) return std::nullopt;
    return address_split{address.substr(0, at), address.substr(at + 1, dot - at - 1), address.substr(dot)};
}

std::optional<std::string> build_protected_email_link(const email_fields& fields) {
    const std::optional<address_split> split = split_email_address(fields.address);
    if (!split) return std::nullopt;
    const auto quoted = [](std::string_view value) { return escape_script_string(escape_attribute_value(value), '\''); };
    return "<script type=\"text/javascript\">\r\ndocument.write('<a href=\"mailto:" + quoted(split->user) + "&#64;" +
           quoted(split->host) + quoted(split->suffix) + quoted(build_email_query(fields)) + "\">" +
           escape_script_string(email_link_text(fields), '\'') + "</a> ');\r\n</script>";
}

}  // namespace dravik
