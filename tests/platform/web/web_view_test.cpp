#include "platform/ui/web_view.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

namespace dravik {
namespace {

using namespace std::chrono_literals;

TEST(web_view, loads_blank_page_within_the_limit) {
    web_view view;
    EXPECT_FALSE(view.ready());
    ASSERT_TRUE(view.load_and_wait("about:blank", 10s));
    EXPECT_TRUE(view.ready());
    EXPECT_EQ(view.run_script_and_wait("document.readyState", 10s), "complete");
}

TEST(web_view, script_answers_as_text) {
    web_view view;
    ASSERT_TRUE(view.load_and_wait("about:blank", 10s));
    EXPECT_EQ(view.run_script_and_wait("document.write('<p id=x>hi</p>'); document.getElementById('x').textContent", 10s),
              "hi");
}

TEST(web_view, a_wait_that_runs_out_answers_and_returns) {
    web_view view;
    ASSERT_TRUE(view.load_and_wait("about:blank", 10s));
    QElapsedTimer clock;
    clock.start();
    // A script that keeps the page busy past the limit: the wait gives up instead of hanging,
    // and the late answer lands nowhere.
    EXPECT_EQ(view.run_script_and_wait("var t = Date.now(); while (Date.now() - t < 1500) {} 1", 300ms),
              std::nullopt);
    EXPECT_LT(clock.elapsed(), 5000);
}

}  // namespace
}  // namespace dravik
