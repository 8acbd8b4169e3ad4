// A large page opened in the main window is coloured as it is seen: every way a user brings
// another part of it into view (Ctrl+End, Page Down, Page Up, the scroll bar, Go to Line, a
// bookmark, Find, a click in the tag tree) shows it in the colours the whole page has.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTreeView>

#include <functional>
#include <string>
#include <vector>

#include "assist/syntax_colouring.h"
#include "editor/ui/document_area.h"
#include "inspector/ui/tag_tree_model.h"
#include "platform/twips.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/side_panel.h"
#include "support/event_wait.h"
#include "support/named_case.h"

namespace dravik {
namespace {

constexpr int page_lines = 20000;

// Markup on every line, and now and then a tag whose attributes go on over the next line.
std::string large_page() {
    std::string page = "<html><head><title>Large</title></head><body>\r\n";
    for (int n = 1; n <= page_lines; ++n) {
        const std::string number = std::to_string(n);
        if (n % 97 == 0) {
            page += "<img src=\"p" + number + ".gif\"\r\n alt='picture " + number + "' width=5>\r\n";
            ++n;
        }
        page += "<p class=\"c" + number + "\">line " + number + " <b>bold</b> <a href='x.html'>go</a></p>\r\n";
    }
    return page + "</body></html>\r\n";
}

struct drawn_part {
    text_range range;
    std::vector<style_number> styles;  // as Scintilla held them when it drew them
};

struct colouring_as_shown : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }

    void SetUp() override {
        window.show_after_start_up();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, dravik::testing::hang_limit_ms));
        const std::string page = large_page();
        prompts.answer_open(folder.write("large page.html", page));
        window.commands().run("mnuopen_click");
        ASSERT_EQ(editor().length(), page.size());
        editor().setFocus();
    }

    // Draws the editor as the screen shows it now and notes the styles of what it drew, read
    // from the control itself (reading them through the editor interface would colour them).
    void look() {
        editor().viewport()->repaint();
        const std::size_t top = editor().first_visible_line();
        const std::size_t shown = static_cast<std::size_t>(editor().viewport()->height() / editor().line_height());
        const std::size_t bottom = std::min(top + shown, editor().line_count() - 1);
        const std::size_t start = editor().line_start(top);
        const std::size_t end = editor().line_end(bottom);
        drawn_part part{{start, end - start}, {}};
        std::vector<char> cells(2 * part.range.length + 2);
        editor().SendScintilla(QsciScintillaBase::SCI_GETSTYLEDTEXT, static_cast<long>(start), static_cast<long>(end),
                               cells.data());
        for (std::size_t i = 0; i < part.range.length; ++i) part.styles.push_back(static_cast<style_number>(cells[2 * i + 1]));
        drawn.push_back(std::move(part));
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(&editor(), key, modifiers);
        look();
    }

    // Edit > Find lists the matches; Find Next (F3) goes to the first.
    void find(const char* query) {
        QTimer::singleShot(0, [query] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr) << "the find dialog is not showing";
            dialog->findChild<QPlainTextEdit*>("txt_findstr")->setPlainText(QString::fromUtf8(query));
            dialog->findChild<QPushButton*>("find_next")->click();
            QTimer::singleShot(0, dialog, &QWidget::hide);
        });
        click("mnufind");
        editor().setFocus();
        press(Qt::Key_F3);
    }

    // Refresh, then a click on the node `fraction` of the way down the tree.
    void click_tag_tree_node(double fraction) {
        QTest::mouseClick(&window.side_panel_tabs().refresh_button(), Qt::LeftButton);
        QTreeView& view = window.side_panel_tabs().tag_tree();
        const tag_tree_model& model = window.side_panel_handling().tags->model();
        view.expandAll();
        const auto n = static_cast<tag_tree::node>(static_cast<double>(model.tree()->size()) * fraction);
        const QModelIndex index = model.index_of(n);
        view.scrollTo(index);
        const QRect item = view.visualRect(index);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {},
                          QPoint(item.left() + view.fontMetrics().horizontalAdvance(index.data().toString()) / 2,
                                 item.center().y()));
        look();
    }

    std::vector<drawn_part> drawn;
};

struct view_change {
    std::string name;
    std::function<void(colouring_as_shown&)> bring_into_view;
};

std::ostream& operator<<(std::ostream& out, const view_change& c) { return out << c.name; }

class colouring_as_shown_cases : public colouring_as_shown, public ::testing::WithParamInterface<view_change> {};

TEST_P(colouring_as_shown_cases, every_part_brought_into_view_shows_in_the_colours_of_the_whole_page) {
    look();
    ASSERT_TRUE(editor().has_deferred_styles()) << "the page is longer than what is coloured as it opens";
    // What opening colours: the lines the control's height in twips holds line heights in pixels.
    const auto coloured_at_open = static_cast<std::size_t>(
        static_cast<int>(pixels_to_twips(static_cast<float>(editor().view_height()))) / editor().line_height());

    GetParam().bring_into_view(*this);
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_GT(editor().line_from_position(drawn.back().range.start), coloured_at_open)
        << "the view moved below what was coloured as the page opened";

    // The whole page coloured at once: what each view showed must have been the same.
    window.colouring().set_color_syntax_range(0, static_cast<std::ptrdiff_t>(editor().length()));
    for (const drawn_part& part : drawn) {
        const std::vector<style_number> whole = editor().styles_in(part.range);
        EXPECT_TRUE(part.styles == whole) << "lines " << editor().line_from_position(part.range.start) + 1 << " to "
                                          << editor().line_from_position(part.range.end()) + 1;
        EXPECT_NE(std::count(whole.begin(), whole.end(), text_styles::attribute_value), 0) << "a view of markup";
    }
}

INSTANTIATE_TEST_SUITE_P(
    window, colouring_as_shown_cases,
    ::testing::Values(
        view_change{"ctrl_end", [](colouring_as_shown& f) { f.press(Qt::Key_End, Qt::ControlModifier); }},
        view_change{"page_down",
                    [](colouring_as_shown& f) {
                        for (int n = 0; n < 80; ++n) f.press(Qt::Key_PageDown);
                    }},
        view_change{"page_up_from_the_end",
                    [](colouring_as_shown& f) {
                        f.press(Qt::Key_End, Qt::ControlModifier);
                        for (int n = 0; n < 30; ++n) f.press(Qt::Key_PageUp);
                    }},
        view_change{"scroll_bar_to_the_middle",
                    [](colouring_as_shown& f) {
                        QScrollBar& bar = *f.editor().verticalScrollBar();
                        for (int step = 1; step <= 4; ++step) {
                            bar.setValue(bar.maximum() * step / 8);
                            f.look();
                        }
                    }},
        view_change{"go_to_line",
                    [](colouring_as_shown& f) {
                        f.prompts.answer_input("15000");
                        f.click("mnugo_to_linenumber");
                        f.look();
                    }},
        view_change{"next_bookmark",
                    [](colouring_as_shown& f) {
                        f.editor().set_selection({f.editor().line_start(12000), 0});
                        f.click("mnuaddbook");
                        f.press(Qt::Key_Home, Qt::ControlModifier);
                        f.click("mnunextbook");
                        f.look();
                    }},
        view_change{"find", [](colouring_as_shown& f) { f.find("line 17500 "); }},
        view_change{"tag_tree_click",
                    [](colouring_as_shown& f) {
                        f.click_tag_tree_node(0.75);
                    }}),
    testing::case_name{});

}  // namespace
}  // namespace dravik
