// The form element wizard's markup: each kind's attributes in its order, the common and event
// pieces after them, the text area's content, and a kind that is none of the eleven.
#include "builders/form_element_markup.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// One row of the table: `kind` is the key handed to the builder, and `expected` is the complete
// markup, so a missing, extra or misplaced attribute fails the row.
struct element_case {
    std::string name;
    std::string kind;
    form_element_fields fields;
    common_attribute_values common;
    std::string expected;
};

// Starts from default values and lets `change` set only what a row needs. A plain function pointer
// is enough because the lambdas in the table capture nothing.
common_attribute_values common_with(void (*change)(common_attribute_values&)) {
    common_attribute_values c;
    change(c);
    return c;
}

// The same for the element's own fields. The order of the assignments inside a lambda has no
// effect on the markup, whose order comes from the kind.
form_element_fields fields_with(void (*change)(form_element_fields&)) {
    form_element_fields f;
    change(f);
    return f;
}

class form_element_markup : public ::testing::TestWithParam<element_case> {};

TEST_P(form_element_markup, is_built_in_the_kinds_order) {
    const element_case& c = GetParam();
    // The last argument passes no event scripts; these have a test of their own below. The markup
    // has a blank before the closing bracket even with no attributes, as in "<textarea >".
    EXPECT_EQ(calculate_form_html(c.kind, c.fields, c.common, {}), c.expected);
}

// Fields left empty write no attribute, so an empty radio is just its type. The name comes before
// the type, and the type before the value. An unknown kind gives an empty string, and so does
// "Text", since the kind is compared with its case.
INSTANTIATE_TEST_SUITE_P(
    kinds, form_element_markup,
    ::testing::Values(
        element_case{"text_with_size_length_read_only_class_and_language", "text", fields_with([](form_element_fields& f) {
                         f.name = "q";
                         f.size = "20";
                         f.max_length = "40";
                         // The flag is written as readonly="true", between the size and the
                         // maximum length. The common attributes then follow the element's own.
                         f.read_only = true;
                     }),
                     common_with([](common_attribute_values& c) {
                         c.class_name = "in";
                         c.language = "en";
                     }),
                     "<input name=\"q\" type=\"text\" size=\"20\" readonly=\"true\" maxlength=\"40\" class=\"in\" "
                     "lang=\"en\" >"},
        element_case{"password_every_field", "password", fields_with([](form_element_fields& f) {
                         f.name = "p";
                         f.value = "v";
                         f.size = "8";
                         f.max_length = "9";
                         f.read_only = true;
                         // Disabled is written before read-only, and both stand between size and
                         // maxlength.
                         f.disabled = true;
                     }),
                     {},
                     "<input name=\"p\" type=\"password\" value=\"v\" size=\"8\" disabled=\"true\" readonly=\"true\" "
                     "maxlength=\"9\" >"},
        element_case{"image", "image", fields_with([](form_element_fields& f) {
                         f.name = "go";
                         f.source = "b.gif";
                         f.alt = "Go";
                         f.align = "middle";
                     }),
                     common_with([](common_attribute_values& c) { c.class_name = "btn"; }),
                     "<input name=\"go\" type=\"image\" src=\"b.gif\" alt=\"Go\" align=\"middle\" class=\"btn\" >"},
        element_case{"image_every_field", "image", fields_with([](form_element_fields& f) {
                         f.name = "n";
                         f.value = "v";
                         f.source = "s.png";
                         // The image kind has its own sequence: value, source, disabled, usemap,
                         // alt, align. The type is still written right behind the name.
                         f.usemap = "#m";
                         f.alt = "a";
                         f.align = "top";
                         f.disabled = true;
                     }),
                     {},
                     "<input name=\"n\" type=\"image\" value=\"v\" src=\"s.png\" disabled=\"true\" usemap=\"#m\" "
                     "alt=\"a\" align=\"top\" >"},
        element_case{"file_with_disabled", "file selection entry", fields_with([](form_element_fields& f) {
                         f.name = "f";
                         f.disabled = true;
                     }),
                     {}, "<input name=\"f\" type=\"file\" disabled=\"true\" >"},
        element_case{"submit_with_value_language_and_direction", "submit",
                     fields_with([](form_element_fields& f) { f.value = "Send"; }),
                     common_with([](common_attribute_values& c) {
                         c.language = "fr";
                         // The direction is held as the wording of the choice and turned into the
                         // attribute's short value, here dir="rtl".
                         c.direction = "Right to Left";
                     }),
                     "<input type=\"submit\" value=\"Send\" lang=\"fr\" dir=\"rtl\" >"},
        element_case{"empty_radio", "radio", {}, {}, "<input type=\"radio\" >"},
        element_case{"checkbox_checked_after_disabled_and_no_readonly", "checkbox",
                     fields_with([](form_element_fields& f) {
                         f.value = "y";
                         f.disabled = true;
                         f.checked = true;
                         // Read-only and the maximum length are set here only to show that a
                         // checkbox leaves them out; disabled and checked are written, in that
                         // order.
                         f.read_only = true;
                         f.max_length = "3";
                     }),
                     {}, "<input type=\"checkbox\" value=\"y\" disabled=\"true\" checked=\"true\" >"},
        element_case{"button_never_checked", "button", fields_with([](form_element_fields& f) { f.checked = true; }), {},
                     "<input type=\"button\" >"},
        element_case{"reset_with_size", "reset", fields_with([](form_element_fields& f) { f.size = "80"; }), {},
                     "<input type=\"reset\" size=\"80\" >"},
        element_case{"hidden_writes_no_disabled", "hidden", fields_with([](form_element_fields& f) {
                         // A single blank is not empty, so the name is written with the blank
                         // untrimmed. The disabled flag beside it is dropped for a hidden field.
                         f.name = " ";
                         f.disabled = true;
                     }),
                     {}, "<input name=\" \" type=\"hidden\" >"},
        element_case{"empty_textarea", "textarea", {}, {}, "<textarea ></textarea>"},
        element_case{"textarea_every_field", "textarea", fields_with([](form_element_fields& f) {
                         f.name = "t";
                         f.rows = "4";
                         f.cols = "30";
                         f.disabled = true;
                         f.read_only = true;
                         // The content goes between the tags, so it is escaped: a typed
                         // "</textarea>" becomes "&lt;/textarea&gt;" and cannot close the element
                         // early. An "&amp;" that was typed becomes "&amp;amp;", which a browser
                         // shows as it was typed. The line break is kept as it is.
                         f.content = "line 1\r\n</textarea><b> &amp;";
                     }),
                     {},
                     "<textarea name=\"t\" rows=\"4\" cols=\"30\" disabled=\"true\" readonly=\"true\" >line 1\r\n"
                     "&lt;/textarea&gt;&lt;b&gt; &amp;amp;</textarea>"},
        element_case{"common_fields_in_their_order", "text", {}, common_with([](common_attribute_values& c) {
                         // Filled in the order in which they are written: accesskey, id, class,
                         // tabindex, style, title. Language and direction come last, as other rows
                         // show.
                         c.access_key = "k";
                         c.id = "i";
                         c.class_name = "c";
                         c.tab_index = "1";
                         c.style = "s";
                         c.title = "t";
                     }),
                     "<input type=\"text\" accesskey=\"k\" id=\"i\" class=\"c\" tabindex=\"1\" style=\"s\" "
                     "title=\"t\" >"},
        element_case{"a_quote_in_the_name_is_escaped", "text",
                     fields_with([](form_element_fields& f) { f.name = "a\"b"; }), {},
                     "<input name=\"a&quot;b\" type=\"text\" >"},
        element_case{"unknown_kind", "select", fields_with([](form_element_fields& f) { f.name = "x"; }), {}, ""},
        element_case{"kind_keys_are_lower_case", "Text", {}, {}, ""}),
    testing::case_name{});

TEST(form_element_events, follow_the_common_pieces_in_list_order) {
    event_scripts actions;
    actions.event_actions[0] = "f()";                   // onfocus
    // Inside an attribute, quotes and ampersands are escaped but "<" stays: x<1 comes out
    // unchanged. The text area's content above has its "<" and ">" escaped too.
    actions.event_actions[4] = "alert(\"hi\") && x<1";  // onclick
    common_attribute_values common;
    common.class_name = "c";
    EXPECT_EQ(calculate_form_html("text", {}, common, actions),
              "<input type=\"text\" class=\"c\" onfocus=\"f()\" onclick=\"alert(&quot;hi&quot;) &amp;&amp; x<1\" >");
}

TEST(form_element_languages, start_with_default_then_the_codes_sorted) {
    const std::vector<std::string> languages = form_element_languages();
    // Checked with ASSERT because the next step reads the first four entries. The 59 are the
    // default and 58 codes.
    ASSERT_EQ(languages.size(), 59U);
    EXPECT_EQ(std::vector<std::string>(languages.begin(), languages.begin() + 4),
              (std::vector<std::string>{" Default", "af", "ar", "be"}));
    EXPECT_EQ(languages.back(), "zu");
    // The default's leading blank sorts before the letters, so the whole list, default included,
    // is in order.
    EXPECT_TRUE(std::is_sorted(languages.begin(), languages.end()));
}

}  // namespace
}  // namespace dravik
