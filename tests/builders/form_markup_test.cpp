// The form wizard's markup: defaults, the e-mail form and what it leaves out, the method's case,
// the common and event pieces in their places.
#include "builders/form_markup.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// No common values or scripts are in the row; the table covers the general fields only.
struct form_case {
    std::string name;
    form_fields fields;
    std::string expected;
};

// Sets the method in capitals, so each e-mail row also checks that it is written as "post".
// Action, name and target stay empty unless a row adds them through with().
form_fields email(std::string address, std::string subject) {
    form_fields f;
    f.email_form = true;
    f.method = "POST";
    f.enctype = "text/plain";
    f.email_address = std::move(address);
    f.email_subject = std::move(subject);
    return f;
}

// Takes the form by value and gives the changed copy back, so it can wrap either the default form
// or the result of email().
form_fields with(form_fields f, void (*change)(form_fields&)) {
    change(f);
    return f;
}

class form_markup : public ::testing::TestWithParam<form_case> {};

TEST_P(form_markup, is_built_from_the_general_page) {
    EXPECT_EQ(calculate_form_html(GetParam().fields, {}, {}), GetParam().expected);
}

// The e-mail rows follow how the action is put together. A scheme typed as "MAILTO:" is not
// doubled but replaced by "mailto:". The subject joins with "?", or with an escaped "&" when the
// address has a query already. In the subject "Q&A #1?" the reserved characters become %26, %23
// and %3F and a blank becomes %20; the accented letter is two bytes in UTF-8, so it gives %C3%A9.
INSTANTIATE_TEST_SUITE_P(
    forms, form_markup,
    ::testing::Values(
        form_case{"defaults", {}, "<form method=\"get\" ></form>"},
        form_case{"email_with_subject_name_and_target",
                  with(email("a@b.c", "Hi there"),
                       [](form_fields& f) {
                           f.name = "f1";
                           // The target is written last, behind the name, and the name comes after
                           // the encoding.
                           f.target = "_blank";
                       }),
                  "<form action=\"mailto:a@b.c?subject=Hi%20there\" method=\"post\" enctype=\"text/plain\" name=\"f1\" "
                  "target=\"_blank\" ></form>"},
        form_case{"email_leaves_the_typed_action_out",
                  with(email("a@b.c", ""), [](form_fields& f) { f.action = "go.cgi"; }),
                  "<form action=\"mailto:a@b.c\" method=\"post\" enctype=\"text/plain\" ></form>"},
        form_case{"email_address_typed_with_its_scheme", email("MAILTO:a@b.c", "s"),
                  "<form action=\"mailto:a@b.c?subject=s\" method=\"post\" enctype=\"text/plain\" ></form>"},
        form_case{"email_address_with_a_query_of_its_own", email("a@b.c?cc=d@e.f", "s"),
                  "<form action=\"mailto:a@b.c?cc=d@e.f&amp;subject=s\" method=\"post\" enctype=\"text/plain\" ></form>"},
        form_case{"email_writes_an_empty_address", email("", ""),
                  "<form action=\"mailto:\" method=\"post\" enctype=\"text/plain\" ></form>"},
        form_case{"action_and_method_in_lower_case",
                  with({}, [](form_fields& f) {
                      f.action = "go.cgi?a=1&b=2";
                      // Mixed case is lowered to "post", while the action keeps its own case and
                      // only has its "&" escaped for the attribute.
                      f.method = "PoSt";
                  }),
                  "<form action=\"go.cgi?a=1&amp;b=2\" method=\"post\" ></form>"},
        form_case{"emptied_method_is_still_written", with({}, [](form_fields& f) { f.method = ""; }),
                  "<form method=\"\" ></form>"},
        form_case{"every_general_field_in_order",
                  with({}, [](form_fields& f) {
                      // The name is set first but written third, after the method and the
                      // encoding, and the method comes from the default.
                      f.name = "n";
                      f.enctype = "multipart/form-data";
                      f.accept = "image/*";
                      f.accept_charset = "utf-8";
                      f.target = "_top";
                  }),
                  "<form method=\"get\" enctype=\"multipart/form-data\" name=\"n\" accept=\"image/*\" "
                  "accept-charset=\"utf-8\" target=\"_top\" ></form>"},
        form_case{"a_quote_in_the_subject_cannot_end_the_action",
                  email("a@b.c", "say \"hi\""),
                  "<form action=\"mailto:a@b.c?subject=say%20%22hi%22\" method=\"post\" enctype=\"text/plain\" "
                  "></form>"},
        form_case{"a_subject_is_one_query_value",
                  email("a@b.c", "Q&A #1? <caf\xC3\xA9>"),
                  "<form action=\"mailto:a@b.c?subject=Q%26A%20%231%3F%20%3Ccaf%C3%A9%3E\" method=\"post\" "
                  "enctype=\"text/plain\" ></form>"}),
    testing::case_name{});

// The common fields are written in the order id, class, style, title, language, direction, then
// the scripts, all before the closing bracket.
TEST(form_markup_pieces, common_fields_then_form_events_in_list_order) {
    common_attribute_values common;
    common.id = "f";
    common.class_name = "c";
    common.style = "s";
    common.title = "t";
    common.language = "en";
    common.direction = "Right to Left";
    event_scripts actions;
    // Position 2 is filled before position 0, yet onsubmit comes out first: the scripts are
    // written by their position in the list, not in the order of setting. The positions differ
    // from the element wizard's list, where onclick is 4.
    actions.event_actions[2] = "clicked()";   // onclick
    actions.event_actions[0] = "return v()";  // onsubmit
    EXPECT_EQ(calculate_form_html({}, common, actions),
              "<form method=\"get\" id=\"f\" class=\"c\" style=\"s\" title=\"t\" lang=\"en\" dir=\"rtl\" "
              "onsubmit=\"return v()\" onclick=\"clicked()\" ></form>");
}

}  // namespace
}  // namespace dravik
