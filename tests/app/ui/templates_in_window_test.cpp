// The template and file-list commands as the main window runs them: the site-wide update with its
// log, and the expansion of automatic file lists with its undo step.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "editor/ui/editbox_handling.h"
#include "shared/text_highlight.h"
#include "templates/ui/templ_ins_editable.h"
#include "templates/ui/template_commands.h"

namespace dravik {
namespace {

struct templates_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    void open(const std::string& path) {
        prompts.answer_open(path);
        window.commands().run("mnuopen_click");
    }
    void undo() {
        menu_bar_model& bar = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(bar.position_of("mnuundo1"))->trigger();
    }
    frmresultlog* log() { return window.template_menu().result_log(); }
    std::string instance(const std::string& template_path, const std::string& text) {
        return "<!--#instance#begin#" + template_path + "#--><!--#instance#editable#begin#Main#-->" + text +
               "<!--#instance#editable#end#Main#--><!--#instance#end#" + template_path + "#-->";
    }
};

TEST_F(templates_in_window, site_update_lists_rewritten_pages_and_remarks_in_the_log) {
    const std::string site = folder.file("site/");
    program.home.write("sites.xml", "<Sites><Site><Folder>/nowhere/</Folder></Site><Site><Folder>" + site +
                                        "</Folder></Site></Sites>");
    const std::string template_path =
        folder.write("site/t.dvkt", "<b><!--#template#editable#begin#Main#--><!--#template#editable#end#Main#--></b>");
    const std::string page = folder.write("site/a.html", instance(template_path, "mine"));
    const std::string orphan = folder.write("site/sub/b.html", instance(folder.file("gone.dvkt"), "x"));
    open(page);

    window.commands().run("mnuupdatetsite_click");

    ASSERT_NE(log(), nullptr);
    EXPECT_TRUE(log()->isVisible());
    EXPECT_EQ(log()->windowTitle(), QStringLiteral("Log"));
    EXPECT_EQ(log()->findChild<QLabel*>(QStringLiteral("lblaction"))->text(),
              QStringLiteral("Updated the following pages:"));
    const std::vector<std::string> first_walk = {
        page, orphan + " - not updated: template " + folder.file("gone.dvkt") +
                  " could not be read: No such file or directory"};
    EXPECT_EQ(log()->lines(), first_walk);
    EXPECT_EQ(testing::read_file_bytes(page),
              "<!--#instance#begin#" + template_path + "#--><b><!--#instance#editable#begin#Main#-->mine"
              "<!--#instance#editable#end#Main#--></b><!--#instance#end#" + template_path + "#-->\r\n");

    window.commands().run("mnuupdatetsite_click");
    EXPECT_EQ(log()->line_count(), 4) << "a second walk appends while the log is open";
    log()->close();
    QApplication::processEvents();
    EXPECT_EQ(log(), nullptr);
}

TEST_F(templates_in_window, site_update_of_a_page_in_no_listed_site_says_none) {
    const std::string page = folder.write("elsewhere/a.html", "<p>x</p>");
    open(page);
    window.commands().run("mnuupdatetsite_click");
    ASSERT_NE(log(), nullptr);
    EXPECT_EQ(log()->lines(), std::vector<std::string>{"None"});
}

TEST_F(templates_in_window, site_update_of_an_unsaved_page_asks_to_save_it_first) {
    prompts.answer_message(message_answer::ok);
    window.commands().run("mnuupdatetsite_click");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "Please Save the page before trying to Update All Page that are in the same site as this page");
    EXPECT_EQ(log(), nullptr);
}

TEST_F(templates_in_window, expanding_a_file_list_is_one_undo_step) {
    folder.write("list/a.html", "");
    folder.write("list/b.gif", "");
    const std::string before = "<p>keep</p><ul><!--#autofilelist#begin#L#no#*.html#rel#" + folder.file("list/") +
                               "#--><li><!--#autofilename#--></li><!--#autofilelist#end#L#-->\r\n</ul>";
    editor().set_text(before);
    window.commands().run("mnuexautofilelist_click");
    EXPECT_EQ(std::string(editor().text()), "<p>keep</p><ul><li>" + folder.file("list/a.html") + "</li>\r\n</ul>");
    undo();
    EXPECT_EQ(std::string(editor().text()), before);
}

TEST_F(templates_in_window, a_faulty_file_list_shows_its_message_and_keeps_the_text) {
    const std::string before = "<!--#autofilename#--><!--#autofilelist#begin#L#no#*.html";
    editor().set_text(before);
    prompts.answer_message(message_answer::ok);
    window.commands().run("mnuexautofilelist_click");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "Error . Please insert the wildcards of files that will be included in the Auto Filelist.");
    EXPECT_EQ(prompts.asked()[0].icon, message_icon::warning);
    EXPECT_EQ(std::string(editor().text()), before);
}

TEST_F(templates_in_window, an_editable_region_named_in_the_prompt_wraps_the_selection) {
    window.show_after_start_up();
    QApplication::processEvents();
    ASSERT_TRUE(window.code_editing().switches().editor_has_focus) << "the code editor took the focus";
    editor().set_text("<p>Hello</p>");
    editor().set_selection({3, 5});
    bool prompt_centred = false;
    QTimer::singleShot(0, [&] {
        auto* prompt = window.findChild<templ_ins_editable*>();
        ASSERT_NE(prompt, nullptr);
        const QRect screen = prompt->screen()->geometry();
        // Centred as the frame was placed: within the window frame's thickness.
        const QPoint offset = prompt->frameGeometry().center() - screen.center();
        prompt_centred = std::abs(offset.x()) <= 12 && std::abs(offset.y()) <= 40;
        prompt->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("Main"));
        prompt->findChild<QPushButton*>(QStringLiteral("cmdok"))->click();
    });
    window.commands().run("mnuedittempl_click");
    EXPECT_TRUE(prompt_centred);
    EXPECT_EQ(std::string(editor().text()),
              "<p><!--#template#editable#begin#Main#-->Hello<!--#template#editable#end#Main#--></p>");
    EXPECT_FALSE(window.redraw_lock().locked());
    undo();
    EXPECT_EQ(std::string(editor().text()), "<p>Hello</p>");
}

TEST_F(templates_in_window, the_syntax_checker_highlights_a_faulty_marker) {
    editor().set_text("<p><!--#instance#editable#begin#A#-->x</p>");
    prompts.answer_message(message_answer::ok);
    window.commands().run("mnuchecktemplsyntax_Click");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "Syntax Error. Instance region tags must be inside the instance begin tag");
    EXPECT_EQ(editor().range_background_at(3), highlight_back_colour);
    EXPECT_EQ(editor().range_background_at(2), std::nullopt);
    EXPECT_FALSE(window.redraw_lock().locked());
}

}  // namespace
}  // namespace dravik
