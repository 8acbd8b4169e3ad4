#include "editor/open_documents.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "document_fixture.h"
#include "editor/preview_copies.h"
#include "shared/page_title.h"
#include "shared/text_files.h"

namespace dravik {
namespace {

using documents_test = testing::document_fixture;

TEST_F(documents_test, start_up_shows_the_blank_page_as_untitled_document_one) {
    start();
    EXPECT_EQ(tabs.captions(), std::vector<std::string>{"Untitiled-1.html"});
    EXPECT_EQ(tabs.selected(), 1);
    EXPECT_EQ(shown.text(), with_crlf_line_ends(testing::fixture_blank_page)) << "held with CR LF line ends";
    EXPECT_EQ(title_box, "Blank");
    EXPECT_EQ(editing_controls, true);
    EXPECT_TRUE(documents->enabled_controls());
    const clscodewindow& first = record(1);
    EXPECT_EQ(first.FILENAME, "Untitiled-1.html");
    EXPECT_TRUE(first.modified_without_save);
    EXPECT_TRUE(first.new_doc);
    EXPECT_EQ(first.tab_index, 1);
    EXPECT_EQ(documents->current_doc_index(), 1);
    EXPECT_EQ(documents->current_doc_slot(), 0);
    EXPECT_EQ(documents->doc_slot_counter(), 1);

    type_over({0, 0}, "x");
    ui.answer_message(message_answer::no);
    EXPECT_TRUE(documents->close_current_document(false));
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Do you want to save the document to a file ? ");
    EXPECT_EQ(ui.asked()[0].buttons, message_buttons::yes_no_cancel);
    EXPECT_EQ(ui.asked()[0].icon, message_icon::question);
    EXPECT_TRUE(saves.empty());
}

TEST_F(documents_test, the_shipped_blank_page_is_a_titled_page) {
    start(DRAVIK_PROGRAM_DATA "/");
    const std::string page = testing::read_file_bytes(DRAVIK_PROGRAM_DATA "/basic/blank.html");
    EXPECT_EQ(shown.text(), with_crlf_line_ends(page));
    EXPECT_NE(shown.text().find("<!DOCTYPE html>"), std::string_view::npos);
    EXPECT_FALSE(get_document_title(shown.text()).empty());
    EXPECT_EQ(title_box, get_document_title(shown.text()));
}

TEST_F(documents_test, a_missing_blank_page_is_reported_and_the_document_starts_empty) {
    std::filesystem::remove(folder.file("basic/blank.html"));
    ui.answer_message(message_answer::ok);
    start();
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_NE(ui.asked()[0].text.find("basic/blank.html"), std::string::npos);
    EXPECT_EQ(shown.text(), "");
    EXPECT_EQ(tabs.captions(), std::vector<std::string>{"Untitiled-1.html"});
}

TEST_F(documents_test, untitled_numbers_are_never_given_twice) {
    start();
    new_document("<p>two</p>");
    new_document("<p>three</p>");
    documents->ebtab_TabClick(2);
    ui.answer_message(message_answer::no);
    documents->close_current_document(false);
    EXPECT_EQ(tabs.captions(), (std::vector<std::string>{"Untitiled-1.html", "Untitiled-3.html"}));

    new_document("<p>four</p>");
    EXPECT_EQ(tabs.captions(), (std::vector<std::string>{"Untitiled-1.html", "Untitiled-3.html", "Untitiled-4.html"}));
    EXPECT_EQ(tabs.selected(), 3);
    EXPECT_EQ(shown.text(), "<p>four</p>");
    EXPECT_EQ(documents->untitled_counter(), 4);
    EXPECT_EQ(documents->doc_slot_counter(), 4);
}

TEST_F(documents_test, new_takes_the_choosers_text_with_cr_lf_line_ends) {
    start();
    new_document("<html>\n<title>Chosen</title>\n</html>");
    EXPECT_EQ(shown.text(), "<html>\r\n<title>Chosen</title>\r\n</html>");
    EXPECT_EQ(title_box, "Chosen");
    EXPECT_TRUE(record(2).modified_without_save);
    EXPECT_TRUE(record(2).new_doc);
    EXPECT_EQ(documents->current_tab_index(), 2);
    EXPECT_EQ(documents->current_doc_slot(), 1);
    EXPECT_EQ(documents->tab_doc_slots(), (std::vector<std::int32_t>{0, 1}));
}

TEST_F(documents_test, a_cancelled_chooser_changes_nothing) {
    start();
    type_over({0, 0}, "typed ");
    const std::string text(shown.text());
    chooser_answers.push_back(std::nullopt);
    documents->mnunew_Click();
    EXPECT_EQ(tabs.captions(), std::vector<std::string>{"Untitiled-1.html"});
    EXPECT_EQ(documents->code_window_col().size(), 1u);
    EXPECT_EQ(documents->untitled_counter(), 1);
    EXPECT_EQ(documents->doc_slot_counter(), 1);
    EXPECT_EQ(shown.text(), text);
    EXPECT_EQ(documents->current_doc_index(), 1);
}

TEST_F(documents_test, switching_away_and_back_restores_text_look_caret_and_top_line) {
    start();
    new_document("a\r\nb\r\nc\r\nd\r\ne\r\nf");  // A, on tab 2
    shown.set_style({0, 1}, text_styles::tag(7));
    shown.set_style({3, 1}, text_styles::attribute_value);
    shown.set_selection({6, 0});
    shown.set_first_visible_line(3);
    const rich_text look_of_a = shown.rich_text_in({0, shown.length()});

    documents->ebtab_TabClick(1);  // B
    EXPECT_EQ(shown.text(), with_crlf_line_ends(testing::fixture_blank_page));
    type_over({0, 0}, "<!-- B -->");
    documents->ebtab_TabClick(2);

    EXPECT_EQ(shown.rich_text_in({0, shown.length()}), look_of_a);
    EXPECT_EQ(shown.selection(), (text_range{6, 0}));
    EXPECT_EQ(shown.first_visible_line(), 3u);
    EXPECT_EQ(documents->current_doc_index(), 2);
    EXPECT_EQ(tabs.selected(), 2);

    documents->ebtab_TabClick(1);
    EXPECT_EQ(shown.text().substr(0, 10), "<!-- B -->") << "B keeps its edits";
}

TEST_F(documents_test, loading_and_switching_leave_the_modified_mark_alone) {
    start();
    new_document("<p>b</p>");
    documents->shown_document()->modified_without_save = false;
    documents->ebtab_TabClick(1);
    documents->shown_document()->modified_without_save = false;
    documents->ebtab_TabClick(2);
    documents->ebtab_TabClick(1);
    EXPECT_FALSE(record(1).modified_without_save);
    EXPECT_FALSE(record(2).modified_without_save);
}

TEST_F(documents_test, any_change_of_the_text_marks_the_shown_document_modified) {
    start();
    new_document("<p>b</p>");
    documents->shown_document()->modified_without_save = false;
    shown.set_selection({3, 1});
    shown.replace_selection("pasted");  // as a paste or a dialog puts its text in place
    EXPECT_TRUE(record(2).modified_without_save);

    ui.answer_message(message_answer::yes);
    EXPECT_FALSE(documents->close_current_document(false)) << "the save failed";
    EXPECT_EQ(saves, std::vector<std::string>{"save as"});
    EXPECT_EQ(tabs.count(), 2);
    EXPECT_EQ(shown.text(), "<p>pasted</p>");
    EXPECT_EQ(documents->current_doc_index(), 2);
}

TEST_F(documents_test, the_tab_already_shown_keeps_what_was_typed) {
    start();
    type_over({0, 0}, "typed");
    documents->ebtab_TabClick(1);
    EXPECT_EQ(shown.text().substr(0, 5), "typed");
    EXPECT_EQ(title_box, "Blank");
}

TEST_F(documents_test, a_tab_that_holds_no_document_changes_nothing) {
    start();
    for (int tab : {0, -1, 2, 99}) {
        documents->ebtab_TabClick(tab);
        EXPECT_EQ(documents->current_doc_index(), 1) << tab;
        EXPECT_EQ(documents->current_tab_index(), 1) << tab;
    }
}

TEST_F(documents_test, closing_the_middle_document_keeps_the_later_ones_with_their_own_files) {
    start();
    new_document("<p>2</p>");
    new_document("<p>3</p>");
    for (int slot = 0; slot < 3; ++slot) {
        documents->set_doc_file_path(slot, "/site/page" + std::to_string(slot + 1) + ".html");
        documents->set_doc_has_file(slot, true);
    }
    documents->ebtab_TabClick(2);
    ui.answer_message(message_answer::no);
    documents->close_current_document(false);

    EXPECT_EQ(file_names(), (std::vector<std::string>{"Untitiled-1.html", "Untitiled-3.html"}));
    EXPECT_EQ(record(2).tab_index, 2);
    EXPECT_EQ(tabs.selected(), 2);
    EXPECT_EQ(documents->current_doc_index(), 2);
    EXPECT_EQ(documents->current_doc_slot(), 1);
    EXPECT_EQ(shown.text(), "<p>3</p>");
    EXPECT_EQ(documents->doc_file_path(1), "/site/page3.html");
    EXPECT_TRUE(documents->doc_has_file(1));
    EXPECT_EQ(documents->doc_file_path(2), "");
    EXPECT_FALSE(documents->doc_has_file(2));
    EXPECT_EQ(documents->tab_doc_slots(), (std::vector<std::int32_t>{0, 1}));
}

TEST_F(documents_test, a_document_keeps_the_number_it_opened_with_and_no_other_document_gets_it) {
    start();
    new_document("<p>2</p>");
    new_document("<p>3</p>");
    documents->ebtab_TabClick(2);
    documents->close_current_document(true);
    new_document("<p>4</p>");
    std::vector<std::int32_t> numbers;
    for (const clscodewindow& document : documents->code_window_col()) numbers.push_back(document.number);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 3, 4}));
    EXPECT_EQ(documents->document_numbered(2), nullptr);
    ASSERT_NE(documents->document_numbered(3), nullptr);
    EXPECT_EQ(documents->document_numbered(3)->rtfText.text, "<p>3</p>");
    EXPECT_EQ(documents->document_numbered(4), documents->shown_document());
}

TEST_F(documents_test, closing_the_last_tab_shows_its_left_neighbour_without_storing_the_closed_one) {
    start();
    new_document("<p>2</p>");
    type_over({0, 0}, "x");
    ui.answer_message(message_answer::no);
    documents->close_current_document(false);
    EXPECT_EQ(tabs.selected(), 1);
    EXPECT_EQ(documents->current_doc_index(), 1);
    EXPECT_EQ(shown.text(), with_crlf_line_ends(testing::fixture_blank_page));
    EXPECT_EQ(file_names(), std::vector<std::string>{"Untitiled-1.html"});
}

TEST_F(documents_test, closing_deletes_the_preview_copy_and_files_a_saved_document_among_the_recent_files) {
    start();
    std::string no_place;
    const std::string copy = preview_copy_place(folder.path(), no_place) + "copy.html";
    testing::write_file_bytes(copy, "<p>preview</p>");
    clscodewindow& shown_record = *documents->shown_document();
    shown_record.tempFilename = copy;
    shown_record.FILENAME = "/site/index.html";
    shown_record.new_doc = false;
    shown_record.modified_without_save = false;
    new_document("<p>untitled</p>");
    documents->shown_document()->modified_without_save = false;

    EXPECT_TRUE(documents->close_all_documents(false));
    EXPECT_TRUE(ui.asked().empty()) << "nothing was modified";
    EXPECT_FALSE(std::filesystem::exists(copy));
    EXPECT_EQ(recent_files, std::vector<std::string>{"/site/index.html"}) << "a never-saved name is no file";
}

TEST_F(documents_test, a_modified_saved_document_is_offered_for_saving_under_its_name) {
    start();
    clscodewindow& document = *documents->shown_document();
    document.FILENAME = "/site/index.html";
    document.new_doc = false;
    save_succeeds = true;
    ui.answer_message(message_answer::yes);
    EXPECT_TRUE(documents->close_current_document(false));
    EXPECT_EQ(ui.asked().at(0).text, "Do you want to save the changes to /site/index.html ?");
    EXPECT_EQ(saves, std::vector<std::string>{"save"});
    EXPECT_EQ(tabs.count(), 0);
}

TEST_F(documents_test, force_closes_without_asking) {
    start();
    new_document("<p>2</p>");
    EXPECT_TRUE(documents->close_all_documents(true));
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_EQ(tabs.count(), 0);
}

TEST_F(documents_test, close_all_asks_from_the_first_tab_on_and_stops_at_a_failed_save) {
    start();
    type_over({0, 0}, "x");
    new_document("<p>2</p>");
    type_over({0, 0}, "x");
    new_document("<p>3</p>");
    type_over({0, 0}, "x");
    ui.answer_message(message_answer::no).answer_message(message_answer::yes);
    EXPECT_FALSE(documents->close_all_documents(false));
    EXPECT_EQ(ui.asked().size(), 2u) << "the third document is not asked about";
    EXPECT_EQ(file_names(), (std::vector<std::string>{"Untitiled-2.html", "Untitiled-3.html"}));
    EXPECT_EQ(documents->current_doc_index(), 1);
    EXPECT_EQ(shown.text(), "x<p>2</p>");
    EXPECT_TRUE(documents->enabled_controls());
}

TEST_F(documents_test, backing_out_of_the_save_question_keeps_the_document_and_stops_close_all) {
    start();
    type_over({0, 0}, "x");
    new_document("<p>2</p>");
    type_over({0, 0}, "x");
    ui.answer_message(message_answer::cancel);
    EXPECT_FALSE(documents->close_current_document(false));
    ui.answer_message(message_answer::no).answer_message(message_answer::cancel);
    EXPECT_FALSE(documents->close_all_documents(false));

    EXPECT_TRUE(saves.empty());
    EXPECT_EQ(file_names(), std::vector<std::string>{"Untitiled-2.html"}) << "the first was answered No";
    EXPECT_EQ(shown.text(), "x<p>2</p>");
    EXPECT_TRUE(documents->enabled_controls());
}

TEST_F(documents_test, closing_the_last_document_enters_the_no_document_state) {
    start();
    documents->close_current_document(false);
    EXPECT_TRUE(ui.asked().empty()) << "the start page as it was made";

    EXPECT_EQ(documents->current_doc_index(), 0);
    EXPECT_EQ(documents->shown_document(), nullptr);
    EXPECT_EQ(editing_controls, false);
    EXPECT_FALSE(documents->enabled_controls());
    EXPECT_EQ(shown.text(), "");
    for (const char* key : {"8mnuedit", "8mnuinsert", "8mnuview"}) EXPECT_FALSE(menu_enabled(bars.SmartMenuXP1, key)) << key;
    for (const char* key : {"8mnuformat", "8mnutableparent", "8mnuformel", "mnuframes", "8mnucss", "8mnudocument", "8mnutags"})
        EXPECT_FALSE(menu_enabled(bars.SmartMenuXP2, key)) << key;
    EXPECT_FALSE(menu_enabled(bars.SmartMenuXP3, "8mnucustomtags"));
    EXPECT_TRUE(menu_enabled(bars.SmartMenuXP3, "8mnuhelp")) << "Help needs no page";
    EXPECT_TRUE(menu_enabled(bars.SmartMenuXP1, "8mnufile"));
    const char* page_commands[] = {"mnuclose", "mnucloseall", "mnusave", "mnusaveas", "mnusaveall",
                                   "mnufile_fileinfo", "mnuprintcode", "mnuexternalpreview"};
    for (const char* key : page_commands) EXPECT_FALSE(menu_enabled(bars.SmartMenuXP1, key)) << key;
    for (const char* key : {"mnunew", "mnuopen", "mnuopeninternet", "mnufileexit"})
        EXPECT_TRUE(menu_enabled(bars.SmartMenuXP1, key)) << key << " needs no page";

    title_box = "stale";
    EXPECT_TRUE(documents->close_current_document(false));
    EXPECT_TRUE(documents->close_all_documents(false));
    EXPECT_EQ(title_box, "") << "Close only empties the title box";
    EXPECT_EQ(tabs.count(), 0);
    EXPECT_TRUE(ui.asked().empty());

    new_document("<p>again</p>");
    EXPECT_EQ(editing_controls, true);
    EXPECT_TRUE(menu_enabled(bars.SmartMenuXP1, "8mnuedit"));
    for (const char* key : page_commands) EXPECT_TRUE(menu_enabled(bars.SmartMenuXP1, key)) << key;
    EXPECT_TRUE(menu_enabled(bars.SmartMenuXP3, "8mnuhelp"));
    EXPECT_EQ(tabs.captions(), std::vector<std::string>{"Untitiled-2.html"});
    EXPECT_EQ(documents->current_doc_index(), 1);
}

TEST_F(documents_test, the_preview_views_follow_every_way_another_document_is_shown) {
    // The text the editor held when each preview view was asked to show its document.
    std::vector<std::string> previews;
    std::vector<std::string> splits;
    int mode = 0;
    hooks.view_mode = [&mode] { return mode; };
    hooks.switch_to_preview_view = [&] { previews.emplace_back(shown.text()); };
    hooks.switch_to_split_view = [&] { splits.emplace_back(shown.text()); };
    start();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"a tab clicked", [&] { documents->ebtab_TabClick(1); }},
        {"a new document from the chooser", [&] { new_document("<p>chosen</p>"); }},
        {"a new untitled document", [&] { documents->new_untitled_document(); }},
        {"a document added (opened, fetched, recovered)", [&] { documents->add_document("<p>added</p>", clscodewindow{}); }},
    };
    for (const auto& [way, show] : ways) {
        for (int view_mode : {0, 1, 2, 3}) {
            SCOPED_TRACE(std::string(way) + " in view " + std::to_string(view_mode));
            mode = view_mode;
            previews.clear();
            splits.clear();
            show();
            EXPECT_EQ(previews, view_mode == 3 ? std::vector<std::string>{std::string(shown.text())} : std::vector<std::string>{});
            EXPECT_EQ(splits, view_mode == 2 ? std::vector<std::string>{std::string(shown.text())} : std::vector<std::string>{});
        }
    }
}

TEST_F(documents_test, the_slot_tables_end_at_slot_two_hundred) {
    start();
    for (int n = 2; n <= 203; ++n) new_document("<p>" + std::to_string(n) + "</p>");
    EXPECT_EQ(documents->current_doc_slot(), 202);
    documents->set_doc_file_path(202, "/beyond.html");
    documents->set_doc_has_file(202, true);
    EXPECT_EQ(documents->doc_file_path(202), "");
    EXPECT_FALSE(documents->doc_has_file(202));
    documents->set_doc_file_path(200, "/last.html");
    EXPECT_EQ(documents->doc_file_path(200), "/last.html");

    documents->ebtab_TabClick(1);
    documents->close_all_documents(true);
    EXPECT_EQ(documents->doc_file_path(200), "");
    EXPECT_EQ(documents->doc_file_path(0), "");
}

}  // namespace
}  // namespace dravik
