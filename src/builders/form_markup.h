// The form wizard's markup: one empty form element from its fields, which can also be a form that
// mails its contents.
#pragma once

#include <string>

#include "builders/attribute_pieces.h"
#include "shared/event_scripts.h"

namespace dravik {

// The "General" page as typed.
struct form_fields {
    std::string name;
    std::string action;
    std::string method{"GET"};
    std::string enctype;
    std::string accept;
    std::string accept_charset;
    std::string target;
    bool email_form = false;
    std::string email_address;
    std::string email_subject;
};

// `<form `, the action (for an e-mail form "mailto:" with the address and any subject, the Action
// URI then left out; the address is written even when empty), the method in lower case (always,
// empty too), enctype, name, accept, accept-charset, target, the common pieces, the events of the
// form's list, and `></form>`. No line break.
std::string calculate_form_html(const form_fields& fields, const common_attribute_values& common,
                                const event_scripts& actions);

}  // namespace dravik
