// The e-mail link: its query, the plain link, the address split and the script-printed link.
#include "dialogs/email_link_markup.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// Checks the e-mail link from its typed fields to the finished markup. The address and the filled
// fields first become one address with a query, which is then escaped for an attribute in the
// plain form. The protected form also needs the address to split at an at sign and a dot, and
// prints the link from a script, so its text has to survive script quoting too. Link text is
// escaped unless it still matches the selection it came from. The tests share this sample and copy
// it before changing a field.
const email_fields john{.address = "john.doe@mail.example.com", .text = "Mail me", .cc = "a@b.c", .subject = "Hi"};

// Only the at sign of the address becomes a character reference. The one in the copy field is
// already %40, because query values are percent-encoded. The blank after the closing tag belongs
// to the protected form only.
TEST(email_link, protected_form_writes_the_first_at_as_a_reference) {
    EXPECT_EQ(build_protected_email_link(john),
              "<script type=\"text/javascript\">\r\ndocument.write('<a href=\"mailto:john.doe&#64;mail.example.com"
              "?cc=a%40b.c&amp;subject=Hi\">Mail me</a> ');\r\n</script>");
}

TEST(email_link, plain_form_puts_the_body_lines_into_one_value) {
    email_fields fields = john;
    fields.body = "l1\r\nl2";
    EXPECT_EQ(build_plain_email_link(fields),
              "<a href=\"mailto:john.doe@mail.example.com?cc=a%40b.c&amp;subject=Hi&amp;body=l1%0D%0Al2\">Mail me</a>");
}

TEST(email_link, typed_fields_cannot_end_the_address) {
    // Each field is escaped for the place it lands in: query values by percent-encoding, link text
    // by character references. An ampersand reference typed as text is escaped once more, so the
    // reader sees exactly what was typed.
    const email_fields fields{.address = "a@b.org", .text = "Tom &amp; <b>Jerry</b>", .subject = "Q&A #1",
                              .body = "Dear \"you\",\r\nsee </a>"};
    EXPECT_EQ(build_plain_email_link(fields),
              "<a href=\"mailto:a@b.org?subject=Q%26A%20%231&amp;body=Dear%20%22you%22%2C%0D%0Asee%20%3C%2Fa%3E\">"
              "Tom &amp;amp; &lt;b&gt;Jerry&lt;/b&gt;</a>");
    EXPECT_EQ(build_protected_email_link(fields),
              "<script type=\"text/javascript\">\r\ndocument.write('<a href=\"mailto:a&#64;b.org"
              "?subject=Q%26A%20%231&amp;body=Dear%20%22you%22%2C%0D%0Asee%20%3C%2Fa%3E\">Tom &amp;amp; &lt;b&gt;Jerry&lt;/b&gt;</a> ');"
              "\r\n</script>");
}

TEST(email_link, typed_link_text_is_text_and_selected_markup_stays_while_its_text_does) {
    // The selection is compared by its visible text, not its markup. In the third case the bold
    // markup reads as "Jane &", equal to the box, so the markup is kept. In the last case the box
    // holds the tags themselves, which differs from the visible "Jane", so they are escaped as
    // text.
    const std::pair<email_fields, std::string> cases[] = {
        {{.address = "j@e.org", .text = "Jane Doe <jane@example.org>"}, "Jane Doe &lt;jane@example.org&gt;"},
        {{.address = "j@e.org", .text = "&amp;"}, "&amp;amp;"},
        // The box shows the selection as a reader sees it; left so, the selection stays as it is.
        {{.address = "j@e.org", .text = "Jane &", .selection = "<b>Jane</b> &amp;"}, "<b>Jane</b> &amp;"},
        {{.address = "j@e.org", .text = "Jane now", .selection = "<b>Jane</b>"}, "Jane now"},
        {{.address = "j@e.org", .text = "<b>Jane</b>", .selection = "<b>Jane</b>"}, "&lt;b&gt;Jane&lt;/b&gt;"},
    };
    for (const auto& [fields, content] : cases) {
        // The text is checked alone and then inside the link, so a failure shows whether the text
        // or the element around it went wrong.
        EXPECT_EQ(email_link_text(fields), content) << fields.text;
        EXPECT_EQ(build_plain_email_link(fields), "<a href=\"mailto:j@e.org\">" + content + "</a>") << fields.text;
    }
}

struct query_case {
    std::string name;
    email_fields fields;
    std::string query;
};

class email_query : public ::testing::TestWithParam<query_case> {};

// The address at this stage is not yet escaped for an attribute: its fields are joined by bare
// ampersands, which the link builders turn into references later.
TEST_P(email_query, takes_the_filled_fields_in_order) { EXPECT_EQ(email_link_address(GetParam().fields), GetParam().query); }

INSTANTIATE_TEST_SUITE_P(
    fields, email_query,
    ::testing::Values(query_case{"none_gives_no_question_mark", {.address = "a@b.c", .text = "t"}, "a@b.c"},
                      query_case{"a_typed_scheme_is_dropped", {.address = " MailTo:a@b.c ", .cc = "c"}, "a@b.c?cc=c"},
                      query_case{"the_address_query_goes_on_with_and", {.address = "a@b.c?cc=d@e.f", .subject = "s"},
                                 "a@b.c?cc=d@e.f&subject=s"},
                      query_case{"an_address_ending_its_query_with_and", {.address = "a@b.c?x=1&", .body = "b"},
                                 "a@b.c?x=1&body=b"},
                      query_case{"an_address_ending_in_a_question_mark", {.address = "a@b.c?", .bcc = "b"}, "a@b.c?bcc=b"},
                      query_case{"body_alone", {.body = "x y"}, "?body=x%20y"},
                      query_case{"every_line_break_as_cr_lf", {.body = "a\nb\rc\r\n\r\nd"},
                                 "?body=a%0D%0Ab%0D%0Ac%0D%0A%0D%0Ad"},
                      query_case{"all_special", {.subject = "&=?#%+ "}, "?subject=%26%3D%3F%23%25%2B%20"},
                      query_case{"non_ascii_byte_by_byte", {.cc = "J\xC3\xBCrgen"}, "?cc=J%C3%BCrgen"},
                      query_case{"copy_and_subject_skip_the_blind_copy", {.cc = "c", .subject = "s"}, "?cc=c&subject=s"},
                      query_case{"all_four_in_order", {.cc = "c", .bcc = "b", .subject = "s", .body = "1\r\n2\r\n"},
                                 "?cc=c&bcc=b&subject=s&body=1%0D%0A2%0D%0A"}),
    testing::case_name{});

struct split_case {
    std::string name;
    std::string address;
    // Where this is false, the three parts below stay empty and are not compared.
    bool splits;
    std::string user, host, suffix;
};

class address_split_at : public ::testing::TestWithParam<split_case> {};

TEST_P(address_split_at, the_first_at_and_the_last_dot) {
    const std::optional<address_split> split = split_email_address(GetParam().address);
    // This has to stop the test on a mismatch, since the lines below read through the optional.
    ASSERT_EQ(split.has_value(), GetParam().splits);
    if (!split) return;
    EXPECT_EQ(split->user, GetParam().user);
    EXPECT_EQ(split->host, GetParam().host);
    EXPECT_EQ(split->suffix, GetParam().suffix);
}

INSTANTIATE_TEST_SUITE_P(
    addresses, address_split_at,
    ::testing::Values(split_case{"dots_on_both_sides", "j.d@a.b.org", true, "j.d", "a.b", ".org"},
                      split_case{"host_may_be_empty", "j@.org", true, "j", "", ".org"},
                      split_case{"second_at_stays_in_the_host", "a@b@c.d", true, "a", "b@c", ".d"},
                      split_case{"no_at", "nobody", false},
                      split_case{"no_dot", "a@b", false},
                      split_case{"last_dot_before_the_at", "a.b@c", false},
                      split_case{"empty", "", false}),
    testing::case_name{});

TEST(email_link, a_typed_scheme_and_query_make_one_address_in_both_forms) {
    const email_fields fields{.address = "mailto:a@b.c?subject=x&body=y", .text = "t", .cc = "d@e.f"};
    EXPECT_EQ(build_plain_email_link(fields), "<a href=\"mailto:a@b.c?subject=x&amp;body=y&amp;cc=d%40e.f\">t</a>");
    EXPECT_EQ(build_protected_email_link(fields),
              "<script type=\"text/javascript\">\r\ndocument.write('<a href=\"mailto:a&#64;b.c?subject=x&amp;body=y&amp;"
              "cc=d%40e.f\">t</a> ');\r\n</script>");
    // The query is set aside before splitting, which leaves "a@b" without a dot and so without a
    // protected form.
    EXPECT_EQ(build_protected_email_link({.address = "a@b?cc=c.d"}), std::nullopt)
        << "the dot of the query is no dot of the address";
}

TEST(email_link, an_address_that_cannot_be_split_has_no_protected_form) {
    email_fields fields = john;
    fields.address = "nobody";
    // A caller must be ready for an empty result here; the plain form below is written even for an
    // empty address.
    EXPECT_EQ(build_protected_email_link(fields), std::nullopt);
    EXPECT_EQ(build_plain_email_link({.address = "", .text = "x"}), "<a href=\"mailto:\">x</a>");
}

// The protected form quotes twice. References keep typed tags out of the link, and a backslash
// goes before each apostrophe and backslash so that the single-quoted script string does not end
// early. In the subject the apostrophe is %27 and the double quote %22, so neither needs more
// quoting. The plain form leaves the apostrophe alone, because its attribute stands in double
// quotes.
TEST(email_link, fields_cannot_end_the_script_string_or_the_attribute) {
    email_fields fields{.address = "o'neil@x.y", .text = "it's <b>me</b> \\o/", .subject = "it's \"ok\""};
    EXPECT_EQ(build_protected_email_link(fields),
              "<script type=\"text/javascript\">\r\ndocument.write('<a href=\"mailto:o\\'neil&#64;x.y"
              "?subject=it%27s%20%22ok%22\">it\\'s &lt;b&gt;me&lt;/b&gt; \\\\o/</a> ');\r\n</script>");
    EXPECT_EQ(build_plain_email_link(fields),
              "<a href=\"mailto:o'neil@x.y?subject=it%27s%20%22ok%22\">it's &lt;b&gt;me&lt;/b&gt; \\o/</a>");
}

}  // namespace
}  // namespace dravik
