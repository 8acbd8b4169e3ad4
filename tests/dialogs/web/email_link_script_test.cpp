// The protected e-mail link run in the browser: the script prints a working link, also when the
// fields hold apostrophes, backslashes and "</".
#include "dialogs/email_link_markup.h"

#include <gtest/gtest.h>

#include "support/written_page.h"

namespace dravik {
namespace {

// The page holding `markup`, loaded; then what `script` answers in it.
std::string answer_in_page(const std::string& markup, const std::string& script) {
    return testing::answers_in_page("<html><body><p>" + markup + "</p></body></html>", {script}).at(0);
}

// The address as a mail program decodes it, and the link text.
const std::string link_seen =
    "(function () { var a = document.querySelector('p a'); return a ? decodeURIComponent(a.getAttribute('href')) + '|' + "
    "a.textContent : 'no link'; })()";

TEST(protected_email_link, prints_the_link_with_an_apostrophe_in_the_subject) {
    const std::optional<std::string> markup = build_protected_email_link(
        {.address = "john.doe@mail.example.com", .text = "Mail me", .subject = "it's"});
    ASSERT_TRUE(markup);
    EXPECT_EQ(answer_in_page(*markup, link_seen), "mailto:john.doe@mail.example.com?subject=it's|Mail me");
}

TEST(protected_email_link, prints_typed_text_as_text_and_selected_markup_as_markup) {
    const std::optional<std::string> typed = build_protected_email_link(
        {.address = "o'neil@x.y", .text = "Jane <jane@x.y> &amp; \\o/ </b>", .subject = "a \"b\""});
    ASSERT_TRUE(typed);
    EXPECT_EQ(answer_in_page(*typed, link_seen), "mailto:o'neil@x.y?subject=a \"b\"|Jane <jane@x.y> &amp; \\o/ </b>");
    const std::optional<std::string> selected = build_protected_email_link(
        {.address = "o'neil@x.y", .text = "\\o/", .subject = "a", .selection = "<b>\\o/</b>"});
    ASSERT_TRUE(selected);
    EXPECT_EQ(answer_in_page(*selected, link_seen), "mailto:o'neil@x.y?subject=a|\\o/");
    EXPECT_EQ(answer_in_page(*selected, "document.querySelectorAll('p a b').length"), "1");
}

}  // namespace
}  // namespace dravik
