// The built form and controls parsed by the real browser: the attribute values and the text
// area's content come back exactly as typed, quotes and "<" included, so no typed text can break
// the markup.
#include "builders/form_element_markup.h"
#include "builders/form_markup.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>

#include <chrono>

#include "platform/ui/web_view.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;

// What each of `scripts` answers in the page whose body is `markup`.
std::vector<std::string> answers_in_page(const std::string& markup, const std::vector<std::string>& scripts) {
    // The load signal and the timer both end the same event loop, so whichever comes first lets
    // the function go on. When the timer wins, or the load reports failure, `loaded` stays false
    // and each script answers "<not loaded>" instead of the test hanging.
    web_view view;
    QEventLoop loop;
    bool loaded = false;
    QObject::connect(&view, &web_view::document_complete, [&](bool ok) {
        loaded = ok;
        loop.quit();
    });
    QTimer::singleShot(dravik::testing::hang_limit, &loop, &QEventLoop::quit);
    // The closing paragraph lies after the markup, so a script can ask whether the rest of the
    // page is still outside the control under test.
    view.write_document("<html><body>" + markup + "<p id=\"after\">after</p></body></html>");
    loop.exec();
    std::vector<std::string> answers;
    // Answers keep the order of the scripts and there is one for each, so a test can compare the
    // whole vector at once.
    for (const std::string& script : scripts)
        answers.push_back(loaded ? view.run_script_and_wait(script, dravik::testing::hang_limit).value_or("<no answer>") : "<not loaded>");
    return answers;
}

TEST(form_markup_in_browser, an_action_with_quotes_and_a_less_than_comes_back_as_typed) {
    const std::string typed = "alert(\"hi\") && x<1";
    event_scripts actions;
    actions.event_actions[4] = typed;  // onclick
    common_attribute_values common;
    common.title = "say \"a\" & <b>";
    const std::string markup = calculate_form_html("text", {.name = "q\"x"}, common, actions);
    // Reading the attributes through the DOM gives the text after the browser has decoded it. The
    // count of one input shows that the "<" and the quotes started no second control.
    EXPECT_EQ(answers_in_page(markup, {"document.querySelector('input').getAttribute('onclick')",
                                       "document.querySelector('input').getAttribute('title')",
                                       "document.querySelector('input').getAttribute('name')",
                                       "document.querySelectorAll('input').length"}),
              (std::vector<std::string>{typed, "say \"a\" & <b>", "q\"x", "1"}));
}

TEST(form_markup_in_browser, text_area_content_that_would_end_it_comes_back_as_typed) {
    // Written raw, this text would close the area and leave a real bold element behind. Zero `b`
    // elements and a present "after" paragraph show that it stayed content.
    const std::string typed = "</textarea><b>bold?</b>";
    const std::string markup = calculate_form_html("textarea", {.name = "t", .content = typed}, {}, {});
    EXPECT_EQ(answers_in_page(markup, {"document.querySelector('textarea').value",
                                       "document.querySelectorAll('b').length",
                                       "document.getElementById('after') !== null"}),
              (std::vector<std::string>{typed, "0", "true"}));
}

TEST(form_markup_in_browser, an_email_form_subject_stays_one_value_inside_the_action) {
    form_fields fields;
    fields.email_form = true;
    fields.email_address = "a@b.c";
    // In a raw address "&" would begin another parameter and "#" a fragment, cutting the subject
    // short. The first script reads the encoded form, where "&" is %26 and "#" is %23; the second
    // decodes it back to the typed subject.
    fields.email_subject = "Re: \"plans\" & Q#1";
    const std::string markup = calculate_form_html(fields, {}, {});
    EXPECT_EQ(answers_in_page(markup, {"document.querySelector('form').getAttribute('action')",
                                       "new URL(document.querySelector('form').action).searchParams.get('subject')",
                                       "document.querySelector('form').getAttribute('method')"}),
              (std::vector<std::string>{"mailto:a@b.c?subject=Re%3A%20%22plans%22%20%26%20Q%231",
                                        "Re: \"plans\" & Q#1", "get"}));
}

}  // namespace
}  // namespace dravik
