// What the e-mail link dialog writes: a mailto link with its optional copy, blind-copy, subject
// and body, either plain or printed by a short script with the address's "@" written as a
// character reference, so that the address does not stand in the page's source as it is.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace dravik {

struct email_fields {
    std::string address;
    std::string text;  // the link text box
    std::string cc;
    std::string bcc;
    std::string subject;
    std::string body;  // CR LF line ends
    std::string selection;  // the page's markup the dialog was opened over
};

// The link's content: the selected markup as it stands while the text box still shows the
// selection's reading text, else the typed text as text ("Jane <jane@example.org>" shows as typed).
std::string email_link_text(const email_fields& fields);

// What follows "mailto:": the typed address by the shared mail-address rule (without a "mailto:"
// of its own), then the filled fields "cc=", "bcc=", "subject=", "body=", each value
// percent-encoded as a URL component, the body's line breaks (CR LF, LF or CR) as "%0D%0A",
// joined to the address's own query with "&", else after "?".
std::string email_link_address(const email_fields& fields);

// The plain link; the address is quoted for the attribute.
std::string build_plain_email_link(const email_fields& fields);

// The address cut at its first "@" and its last "."; nothing when it has no "@", no ".", or its
// last "." comes before its first "@". The protected link asks it of the address without its
// "mailto:" and its query.
struct address_split {
    std::string_view user;
    std::string_view host;
    std::string_view suffix;  // the last "." and what follows it
};
std::optional<address_split> split_email_address(std::string_view address);

// The script that prints the link with "&#64;" for the address's first "@"; nothing when the
// address cannot be split. Inside the script's string every field is kept from ending it or the
// script early.
std::optional<std::string> build_protected_email_link(const email_fields& fields);

}  // namespace dravik
