/*
 * Checks the pop-up list of snippet names through its keys and its two signals. Choosing a name
 * sends chosen with that name and then leaves the list hidden with one closed; dismissing it sends
 * closed alone. Every test starts with three names already shown.
 */
#include "assist/ui/snippet_list.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include "support/event_wait.h"

namespace dravik {
namespace {

class snippet_list_keys : public ::testing::Test {
protected:
    void SetUp() override {
        window.resize(600, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, dravik::testing::hang_limit_ms));
        list->show_names({"tbl", "page", "script"}, QPoint(20, 30));
    }
    std::vector<std::string> chosen_names() {
        std::vector<std::string> names;
        for (const QList<QVariant>& call : chosen) names.push_back(call.at(0).value<std::string>());
        return names;
    }

    QWidget window;
    // The window owns the list. The spies below need it to exist when they connect, and they
    // record from before the first show, which must send no closed signal of its own.
    snippet_list* list = new snippet_list(&window);
    QSignalSpy chosen{list, &snippet_list::chosen};
    QSignalSpy closed{list, &snippet_list::closed};
};

TEST_F(snippet_list_keys, shows_the_names_at_the_place_with_the_first_selected) {
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->pos(), QPoint(20, 30));
    EXPECT_EQ(list->count(), 3);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->size(), QSize(369, 160));
}

TEST_F(snippet_list_keys, enter_chooses_the_selected_name_and_hides) {
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_TRUE(list->isVisible());
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(list->isVisible());
    EXPECT_EQ(chosen_names(), std::vector<std::string>{"page"});
    EXPECT_EQ(closed.count(), 1);
}

TEST_F(snippet_list_keys, escape_and_character_keys_hide_without_choosing) {
    for (auto key : {Qt::Key_Escape, Qt::Key_A, Qt::Key_Space, Qt::Key_Backspace}) {
        // Each key hides the list, so it is shown again every round; four keys therefore make four
        // closed signals and no chosen one.
        list->show_names({"tbl"}, QPoint(0, 0));
        QTest::keyClick(list, key);
        EXPECT_FALSE(list->isVisible()) << key;
    }
    EXPECT_TRUE(chosen.isEmpty());
    EXPECT_EQ(closed.count(), 4);
}

TEST_F(snippet_list_keys, stays_inside_its_window) {
    // At 369 by 160, a list placed at (550, 390) would reach x 919 and y 550 in a 600 by 400
    // window. It is moved to (231, 240) instead, so its last pixels are 599 and 399.
    list->show_names({"tbl"}, QPoint(550, 390));
    EXPECT_EQ(list->geometry().right(), window.width() - 1);
    EXPECT_EQ(list->geometry().bottom(), window.height() - 1);
}

}  // namespace
}  // namespace dravik
