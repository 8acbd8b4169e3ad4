// Frames > Frame Helper in the main window: the real wizard over the shown document, a frame's
// source taken from the real link picker, the frameset coloured alone and undone in one step.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "support/modal_steps.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;
using testing::modal_step;

// Walks the frame wizard from its first window to the page of frame details and on into the link
// picker, then checks what reaches the document. One test finishes the wizard and undoes the
// result, the other goes back and cancels. The steps follow the order in which windows open, and a
// Browse click on the details page runs the next picker step before it returns. The small helpers
// below work on the first frame's controls and build the picker's answers.
struct frame_wizard_in_window : testing::colour_noting_window_fixture {
    // Opens Frames > Frame Helper and runs `steps` in the windows it opens.
    void frame_helper(std::vector<modal_step> steps) {
        // Read before the steps are moved into the driver, then compared with the number that ran,
        // so a window that never opened fails the test.
        const std::size_t count = steps.size();
        testing::modal_steps driver(std::move(steps));
        menu_bar_model& model = window.bars().SmartMenuXP2;
        window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(model.position_of("mnufrwiz"))->trigger();
        EXPECT_EQ(driver.acted(), count);
    }
};

// The index 0 belongs to the first frame; the frameset expected below has its source in the first
// frame tag and leaves the second one empty.
QLineEdit& source(QDialog& page) { return child<QLineEdit>(page, "txtsrc_0"); }
void browse(QDialog& page) { child<QPushButton>(page, "cmdbrowse_0").click(); }

// The link picker answers an address and a description.
modal_step pick(const char* address, const char* description) {
    // The lambda keeps the bare pointers and runs later, when the picker opens, so the strings
    // must outlive the wizard run. String literals do.
    return {"linkins", [address, description](QDialog& picker) {
                child<QLineEdit>(picker, "txt_url").setText(QString::fromUtf8(address));
                child<QLineEdit>(picker, "txtlinktxt").setText(QString::fromUtf8(description));
                child<QPushButton>(picker, "cmdok").click();
            }};
}
modal_step cancel_pick() {
    return {"linkins", [](QDialog& picker) { child<QPushButton>(picker, "cmdcancel").click(); }};
}

TEST_F(frame_wizard_in_window, a_source_browsed_from_the_link_picker_goes_into_the_frameset_and_one_undo_takes_it_back) {
    code_editor& editor = window.documents_area().editor();
    const std::string page = "<html>\r\n<head>\r\n<title>x</title>\r\n</head>\r\n<body></body>\r\n</html>";
    editor.set_text(page);
    editor.set_selection({0, 0});
    // Drops ranges noted while the page was being set up, so the later comparison sees the
    // wizard's colouring alone.
    coloured.clear();
    // Four windows in opening order: the start window, the details page, then one picker for each
    // Browse click. The details step spans both picker steps and reads the source field between
    // them.
    frame_helper({{"frmwiz", [](QDialog& d) { child<QPushButton>(d, "cmdnext").click(); }},
                  {"frmsdetail",
                   [](QDialog& p) {
                       browse(p);
                       EXPECT_EQ(source(p).text(), QStringLiteral("a.html"));
                       browse(p);
                       EXPECT_EQ(source(p).text(), QStringLiteral("a.html")) << "a cancelled Browse leaves it";
                       child<QPushButton>(p, "cmdfinish").click();
                   }},
                  pick("a.html", "Home"),
                  cancel_pick()});
    const std::string head = "<html>\r\n<head>\r\n<title>x</title>\r\n</head>";
    const std::string frameset =
        "<frameset cols=\"10%,*\">\r\n"
        "<frame src=\"a.html\" name=\"\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
        "<frame src=\"\" name=\"\" scrolling=\"auto\" noresize frameborder=\"1\">\r\n"
        "</frameset>\r\n"
        "<noframes></noframes>";
    // The caret was at 0, yet the frameset stands directly after "</head>": its place comes from
    // the page's structure, not from the selection. The line break that followed the head now
    // follows "</noframes>".
    EXPECT_EQ(std::string(editor.text()), head + frameset + "\r\n<body></body>\r\n</html>");
    // The head is 41 characters long, so the coloured range starts at 41 and ends with
    // "</noframes>", leaving out the line break after it.
    EXPECT_EQ(coloured, (std::vector<text_range>{{head.size(), frameset.size()}}));
    EXPECT_EQ(newest_undo(), "Before Frame Wizard");
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(std::string(editor.text()), page);
}

TEST_F(frame_wizard_in_window, cancel_after_a_browse_and_back_inserts_nothing_and_records_nothing) {
    code_editor& editor = window.documents_area().editor();
    // Text and newest undo entry are copied before the wizard runs, since the test sets no page of
    // its own and can only compare with what was there.
    const std::string page(editor.text());
    const std::string undo = newest_undo();
    // Back brings the start window up again, which needs a second "frmwiz" step. The address
    // picked in between must be dropped with the wizard when that window is cancelled.
    frame_helper({{"frmwiz", [](QDialog& d) { child<QPushButton>(d, "cmdnext").click(); }},
                  {"frmsdetail",
                   [](QDialog& p) {
                       browse(p);
                       child<QPushButton>(p, "cmdback").click();
                   }},
                  pick("b.html", ""),
                  {"frmwiz", [](QDialog& d) { child<QPushButton>(d, "cmdcancel").click(); }}});
    EXPECT_EQ(std::string(editor.text()), page);
    // An entry recorded on opening the wizard or on Browse would show here even though the text is
    // unchanged.
    EXPECT_EQ(newest_undo(), undo);
    EXPECT_TRUE(prompts.asked().empty());
}

}  // namespace
}  // namespace dravik
