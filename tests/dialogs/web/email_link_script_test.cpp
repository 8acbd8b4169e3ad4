// The protected e-mail link run in the browser: the script prints a working link, also when the
// fields hold apostrophes, backslashes and "</".
#include "dialogs/email_link_markup.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <chrono>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

// The page holding `markup`, loaded; then what `script` answers in it.
std::string answer_in_page(const std::string& markup, const std::string& script) {
    web_view view;
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&view, &web_view::document_complete, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(dravik::testing::hang_limit, &loop, &QEventLoop::quit);
    view.write_document("<html><body><p>" + markup + "</p></body></html>");
    loop.exec();
    if (!loaded) return "<not loaded>";
    return view.run_script_and_wait(script, dravik::testing::hang_limit).value_or("<no answer>");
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

TEST(protected_email_link, prints_the_text_as_markup_with_backslashes_and_end_tags_kept) {
    const std::optional<std::string> markup =
        build_protected_email_link({.address = "o'neil@x.y", .text = "<b>\\o/</b>", .subject = "a \"b\""});
    ASSERT_TRUE(markup);
    EXPECT_EQ(answer_in_page(*markup, link_seen), "mailto:o'neil@x.y?subject=a \"b\"|\\o/");
    EXPECT_EQ(answer_in_page(*markup, "document.querySelectorAll('p a b').length"), "1");
}

}  // namespace
}  // namespace dravik
