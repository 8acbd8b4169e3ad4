// The template, site, file-list and project commands, which no menu offers, run by name in the main
// window: over the real template engine, the result log, the editor's undo and the open documents.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QLabel>

#include "commands/project_commands.h"
#include "commands/ui/template_site_commands.h"
#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/ui/code_editor.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

// Runs commands by name and checks what they leave behind: files on disk, the editor's text, the
// undo caption, the log and the messages. A test first writes its templates, pages and site list,
// then queues answers for the questions to come, and runs the command last. update_site() waits
// for the walk, so files and log can be read right after it. instance() builds a page whose outer
// markers name its template and whose one editable region, Main, holds the text that an update has
// to carry over.
struct template_site_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    void open(const std::string& path) {
        prompts.answer_open(path);
        window.commands().run("mnuopen_click");
    }
    // Finds the item by name at the moment of use and triggers its action, so the undo takes the
    // way through the menu.
    void undo() {
        menu_bar_model& bar = window.bars().SmartMenuXP1;
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(bar.position_of("mnuundo1"))->trigger();
    }
    // Null while no log is open, so tests check the pointer before they read its lines.
    frmresultlog* log() { return window.template_site().result_log(); }
    // The walk runs off the interface thread; the log is whole once it has ended.
    void update_site() {
        window.commands().run("mnuupdatetsite_click");
        // If the command declines to start a walk, as for an unsaved page, nothing is running and
        // the wait ends at once.
        EXPECT_TRUE(testing::wait_until([&] { return !window.template_site().site_update_running(); }));
    }
    std::string instance(const std::string& template_path, const std::string& text) {
        return "<!--#instance#begin#" + template_path + "#--><!--#instance#editable#begin#Main#-->" + text +
               "<!--#instance#editable#end#Main#--><!--#instance#end#" + template_path + "#-->";
    }
};

TEST_F(template_site_in_window, site_update_lists_rewritten_pages_and_remarks_in_the_log) {
    const std::string site = folder.file("site/");
    // The first listed folder does not hold the page, so the search has to go on to the second
    // entry.
    program.home.write("sites.xml", "<Sites><Site><Folder>/nowhere/</Folder></Site><Site><Folder>" + site +
                                        "</Folder></Site></Sites>");
    const std::string template_path =
        folder.write("site/t.dvkt", "<b><!--#template#editable#begin#Main#--><!--#template#editable#end#Main#--></b>");
    const std::string page = folder.write("site/a.html", instance(template_path, "mine"));
    // The template named here is never written. The walk has to reach this page in the subfolder,
    // leave it alone and put the reason in the log.
    const std::string orphan = folder.write("site/sub/b.html", instance(folder.file("gone.dvkt"), "x"));
    open(page);

    update_site();

    ASSERT_NE(log(), nullptr);
    EXPECT_TRUE(log()->isVisible());
    EXPECT_EQ(log()->windowTitle(), QStringLiteral("Log"));
    // The caption names the list for the keyboard too (its Alt letter is marked with "&").
    EXPECT_EQ(log()->findChild<QLabel*>(QStringLiteral("lblaction"))->text().remove(QLatin1Char('&')),
              QStringLiteral("Updated the following pages:"));
    const std::vector<std::string> first_walk = {
        page, orphan + " - not updated: template " + folder.file("gone.dvkt") +
                  " could not be read: No such file or directory"};
    EXPECT_EQ(log()->lines(), first_walk);
    // The b tags come from the template and "mine" from the page. The written file also ends with
    // a line break that the page did not have.
    EXPECT_EQ(testing::read_file_bytes(page),
              "<!--#instance#begin#" + template_path + "#--><b><!--#instance#editable#begin#Main#-->mine"
              "<!--#instance#editable#end#Main#--></b><!--#instance#end#" + template_path + "#-->\r\n");

    update_site();
    // The first walk left 2 lines, so 4 means that the second put 2 more below them, although the
    // page already had the template's layout.
    EXPECT_EQ(log()->line_count(), 4) << "a second walk appends while the log is open";
    log()->close();
    // Pending events are run so that the closing is complete before log() is asked again.
    QApplication::processEvents();
    EXPECT_EQ(log(), nullptr);
}

TEST_F(template_site_in_window, site_update_of_a_page_in_no_listed_site_says_none) {
    // This test lists no site at all, so the opened page cannot belong to one. The log still
    // opens, with a single line that says so.
    const std::string page = folder.write("elsewhere/a.html", "<p>x</p>");
    open(page);
    update_site();
    ASSERT_NE(log(), nullptr);
    EXPECT_EQ(log()->lines(), std::vector<std::string>{"None"});
}

TEST_F(template_site_in_window, site_update_of_site_old_leaves_every_page_of_site_byte_for_byte) {
    const std::string template_path =
        folder.write("t.dvkt", "<i><!--#template#editable#begin#Main#--><!--#template#editable#end#Main#--></i>");
    // All three pages start with the same outdated text, so unchanged bytes show that the walk
    // kept out of a folder.
    const std::string stale = instance(template_path, "mine");
    const std::string site_page = folder.write("site/a.html", stale);
    const std::string site_sub_page = folder.write("site/sub/b.html", stale);
    const std::string old_page = folder.write("site-old/a.html", stale);
    // "site" is listed first and its folder text stands in every path of "site-old".
    program.home.write("sites.xml", "<Sites><Site><Folder>" + folder.file("site") + "</Folder></Site><Site><Folder>" +
                                        folder.file("site-old/") + "</Folder></Site></Sites>");
    open(old_page);

    update_site();

    ASSERT_NE(log(), nullptr);
    // A site has to match up to a folder boundary. Were its text merely compared with the start of
    // the path, "site" would fit "site-old/a.html" as well, and the two pages of the wrong site
    // would be rewritten.
    EXPECT_EQ(log()->lines(), std::vector<std::string>{old_page});
    EXPECT_EQ(testing::read_file_bytes(site_page), stale);
    EXPECT_EQ(testing::read_file_bytes(site_sub_page), stale);
    EXPECT_EQ(testing::read_file_bytes(old_page),
              "<!--#instance#begin#" + template_path + "#--><i><!--#instance#editable#begin#Main#-->mine"
              "<!--#instance#editable#end#Main#--></i><!--#instance#end#" + template_path + "#-->\r\n");
}

TEST_F(template_site_in_window, site_update_refuses_a_site_whose_folder_is_the_root) {
    const std::string page = folder.write("anywhere/a.html", "<p>x</p>");
    // Every absolute path starts with "/", so this entry does hold the page, and a walk from it
    // would go through the whole file system.
    program.home.write("sites.xml", "<Sites><Site><Folder>/</Folder></Site></Sites>");
    open(page);
    prompts.answer_message(message_answer::ok);
    update_site();
    ASSERT_FALSE(prompts.asked().empty());
    EXPECT_EQ(prompts.asked().back().text, "The site folder / is the root of the file system: its pages are not updated.");
    ASSERT_NE(log(), nullptr);
    EXPECT_EQ(log()->lines(), std::vector<std::string>{"None"});
    // Even the line break that an update adds at the end is absent, so the file was not written.
    EXPECT_EQ(testing::read_file_bytes(page), "<p>x</p>");
}

TEST_F(template_site_in_window, site_update_of_an_unsaved_page_asks_to_save_it_first) {
    prompts.answer_message(message_answer::ok);
    // The document has no file yet, so there is no path to look up among the sites. One message is
    // shown, no walk starts and no log opens.
    update_site();
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text,
              "Please Save the page before trying to Update All Page that are in the same site as this page");
    EXPECT_EQ(log(), nullptr);
}

TEST_F(template_site_in_window, expanding_a_file_list_is_one_undo_step) {
    folder.write("list/a.html", "");
    folder.write("list/b.gif", "");
    // Between its "#" signs the begin marker holds the list's name, the pattern *.html and the
    // folder to read. What stands between the begin and end markers is the pattern for an entry,
    // with autofilename as the place of the file's name.
    const std::string before = "<p>keep</p><ul><!--#autofilelist#begin#L#no#*.html#rel#" + folder.file("list/") +
                               "#--><li><!--#autofilename#--></li><!--#autofilelist#end#L#-->\r\n</ul>";
    editor().set_text(before);
    window.commands().run("mnuexautofilelist_click");
    // Only a.html fits the pattern, so one entry is made and b.gif is left out. The markers go,
    // while the text around them and the line break after the end marker stay. For this unsaved
    // text the path is written in full.
    EXPECT_EQ(std::string(editor().text()), "<p>keep</p><ul><li>" + folder.file("list/a.html") + "</li>\r\n</ul>");
    undo();
    EXPECT_EQ(std::string(editor().text()), before);
}

TEST_F(template_site_in_window, a_faulty_file_list_shows_its_message_and_keeps_the_text) {
    // The begin marker breaks off after *.html, and there is no end marker. The command has to
    // give up before it changes anything, the autofilename in front included.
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

TEST_F(template_site_in_window, a_page_is_rebuilt_from_its_changed_template_as_one_undo_step) {
    const std::string template_path = folder.write(
        "t/a.dvkt", "<h1>New</h1>\n<!--#template#editable#begin#Main#--><!--#template#editable#end#Main#-->");
    const std::string page = instance(template_path, "mine");
    editor().set_text(page);
    window.commands().run("mnuupdatetempl_click");
    // The template's bare line feed arrives as CR LF, the page's own "mine" stands in the region
    // again, and unlike a page written to disk the text gets no line break at its end.
    EXPECT_EQ(std::string(editor().text()),
              "<!--#instance#begin#" + template_path + "#--><h1>New</h1>\r\n<!--#instance#editable#begin#Main#-->mine"
              "<!--#instance#editable#end#Main#--><!--#instance#end#" + template_path + "#-->");
    EXPECT_EQ(window.bars().SmartMenuXP1.at(window.bars().SmartMenuXP1.position_of("mnuundo1")).caption, "Before Update Site");
    undo();
    EXPECT_EQ(std::string(editor().text()), page);

    // The undo has put the old page back, so the second update starts from the same text. The
    // template is read again from disk, and as it now has no region Main, going on would lose
    // "mine"; the command refuses instead.
    folder.write("t/a.dvkt", "<h1>No region</h1>");
    prompts.answer_message(message_answer::ok);
    window.commands().run("mnuupdatetempl_click");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "The page was not updated: the template has no place for the text of \"Main\".");
    EXPECT_EQ(std::string(editor().text()), page);
}

// A page just made from a template holds each repeated region's row once, without entry markers:
// the update keeps that row, in the template's new layout, with the text typed into it.
TEST_F(template_site_in_window, a_new_pages_repeated_row_and_its_text_outlive_an_update) {
    const std::string row = "<tr><td><!--#template#editable#begin#cell#-->x<!--#template#editable#end#cell#--></td></tr>";
    const std::string template_path = folder.write(
        "t/rows.dvkt", "<table class=\"t\"><!--#template#repeated#begin#rows#-->" + row + "<!--#template#repeated#end#rows#--></table>");
    // Builds the page around a given table tag, the only part in which the text before the update
    // and the expected text differ. The typed cell holds a two-byte character, a bare "&" and an
    // unclosed tag, which have to come through unchanged, neither escaped nor completed.
    const auto page = [&template_path](const std::string& table) {
        return "<!--#instance#begin#" + template_path + "#-->" + table +
               "<!--#instance#repeated#begin#rows#--><tr><td><!--#instance#editable#begin#cell#-->caf\xC3\xA9 & <b>"
               "<!--#instance#editable#end#cell#--></td></tr><!--#instance#repeated#end#rows#--></table>"
               "<!--#instance#end#" + template_path + "#-->";
    };
    editor().set_text(page("<table>"));
    window.commands().run("mnuupdatetempl_click");
    EXPECT_TRUE(prompts.asked().empty());
    // The template's own cell text is "x". It must not replace what was typed, so the new class on
    // the table is the whole difference.
    EXPECT_EQ(std::string(editor().text()), page("<table class=\"t\">"));
}

TEST_F(template_site_in_window, the_attached_template_opens_beside_the_page) {
    const std::string template_path = folder.write("t/a.dvkt", "<p>template</p>");
    open(folder.write("a.html", instance(template_path, "mine")));
    window.commands().run("mnutopenattached_click");
    const auto& open_documents = window.documents_area().documents().code_window_col();
    // The document the window started with comes first, then the page, then its template, which is
    // also the one now shown.
    ASSERT_EQ(open_documents.size(), 3u);
    EXPECT_EQ(open_documents[1].FILENAME, folder.file("a.html"));
    EXPECT_EQ(open_documents[2].FILENAME, template_path);
    EXPECT_EQ(std::string(editor().text()), "<p>template</p>");
}

TEST_F(template_site_in_window, a_saved_project_opens_its_pages_again_in_tabs_of_their_own) {
    const std::string a = folder.write("p/a.html", "<p>a</p>");
    const std::string b = folder.write("p/b.html", "<p>b</p>");
    prompts.answer_input("http://example.test/");
    window.commands().run("mnuprojnew_click");
    open(a);
    // The command adds the document shown at that moment, so each page is opened just before its
    // own call.
    window.commands().run("mnuaddproj_click");
    open(b);
    window.commands().run("mnuaddproj_click");
    const std::string project = folder.file("site.prj");
    prompts.answer_save(project);
    window.commands().run("mnuprojsave_click");
    // Each path is followed by a semicolon, the last one too.
    EXPECT_EQ(testing::read_file_bytes(project), "base=http://example.test/\r\nfiles=" + a + ";" + b + ";\r\n");
    EXPECT_EQ(window.editdialog().filter, "Project Files(*.prj)|*.prj");

    // With all documents closed, the two pages found at the end can only have been opened from the
    // project file.
    window.documents_area().documents().close_all_documents(true);
    prompts.answer_input(std::nullopt);
    // nullopt answers the question for the base address without giving one.
    window.commands().run("mnuprojnew_click");
    prompts.answer_open(project);
    window.commands().run("mnuopenproj_click");
    const auto& open_documents = window.documents_area().documents().code_window_col();
    // Exactly 2 documents: the pages take the first two places in the order of the file, with no
    // blank document before them, and the last one opened is shown.
    ASSERT_EQ(open_documents.size(), 2u);
    EXPECT_EQ(open_documents[0].FILENAME, a);
    EXPECT_EQ(open_documents[1].FILENAME, b);
    EXPECT_EQ(std::string(editor().text()), "<p>b</p>");
    EXPECT_EQ(window.projects().project().project_base_address, "http://example.test/");
}

TEST_F(template_site_in_window, the_project_map_says_it_is_not_available_yet) {
    // The answer is queued first because the command shows a message. Exactly one is expected, and
    // its text names the command.
    prompts.answer_message(message_answer::ok);
    window.commands().run("mnuprojmap_click");
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked()[0].text, "\"Project Map\" is not available yet.");
}

}  // namespace
}  // namespace dravik
