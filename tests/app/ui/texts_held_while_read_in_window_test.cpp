// Every reading of the open pages that lets the window's thread run meanwhile (a search on a thread
// of its own, the tag tree's build, a replacement of listed rows that asks a question) against
// every change that thread may bring while it waits (another program's change asked about on
// activation, the close box, an ending signal, a screen reader's edit, the recovery offer's
// answers, a table import that ends): the change and its questions come after the reading, which
// reads the texts as they were.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/ui/dialog_interface.h"
#include "editor/recovery_copies.h"
#include "editor/ui/recovery_offer.h"
#include "editor/ui/file_commands.h"
#include "editor/ui/unsaved_work_guard.h"
#include "editor/ui/document_area.h"
#include "inspector/ui/tag_inspector.h"
#include "inspector/ui/tag_tree_model.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shared/line_ends.h"
#include "shared/ui/dialog_preview.h"
#include "shell/ui/menu_bar_views.h"
#include "shell/ui/side_panel.h"
#include "support/event_wait.h"
#include "support/modal_steps.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"
#include "tables/ui/tabular_data.h"
#include "tools/ui/find_tools.h"

namespace dravik {
namespace {

constexpr const char* changed_row_question = "Line propably has changed";
// What the replacements put in place of the listed matches.
constexpr std::string_view replacement = "baz";

// Answers from a script, noting each question with whether a reading held the texts when it came,
// and acting once when a given question comes, the window's events running meanwhile as they do
// under a real message box.
class noting_prompts final : public prompts {
public:
    struct noted {
        std::string text;
        bool while_read;
    };

    scripted_prompts script;
    std::vector<noted> asked;
    std::function<bool()> texts_held = [] { return false; };

    void while_asking(std::string question, std::function<void()> act) {
        act_on_ = std::move(question);
        act_ = std::move(act);
    }

    message_answer message_box(const std::string& text, message_buttons buttons, message_icon icon,
                               const std::string& title) override {
        asked.push_back({text, texts_held()});
        if (act_ && text.starts_with(act_on_)) std::exchange(act_, nullptr)();
        return script.message_box(text, buttons, icon, title);
    }
    std::optional<std::string> input_box(const std::string& prompt, const std::string& title,
                                         const std::string& default_text) override {
        return script.input_box(prompt, title, default_text);
    }
    std::optional<std::string> open_file(const file_dialog_request& request) override { return script.open_file(request); }
    std::optional<std::string> save_file(const file_dialog_request& request) override { return script.save_file(request); }
    std::optional<std::string> pick_folder(const std::string& title, const std::string& folder) override {
        return script.pick_folder(title, folder);
    }
    std::optional<colour_value> pick_colour(colour_value initial) override { return script.pick_colour(initial); }

private:
    std::string act_on_;
    std::function<void()> act_;
};


// A line of words on which "(\w+\s?){1,8}@" tries, from every word on, each way to split the next
// eight words, never past the engine's limit for one place: a search that reads the line until its
// budget or its Cancel, on any machine.
std::string page_bytes() {
    std::string page = "<html><body>\n<p>";
    for (int i = 0; i < 40'000; ++i) page += "alpha beta gamma ";
    page += "</p>\n<div>";
    for (int i = 0; i < 100'000; ++i) page += "<b>x</b><i>y</i>";
    page += "</div>\n<p>foo one \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7</p>\n<p>two foo</p>\n</body></html>\n";
    return page;
}

struct texts_held_window : ::testing::Test {
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    noting_prompts prompts;
    main_window window{program.folder(), prompts, settings};
    std::string page_path;
    tabular_data* import_window = nullptr;
    std::string opened;  // the shown page's text as it was opened
    std::vector<std::string> changed_while_read;  // the start of each text put in by another
    // The shown page's text as the reading leaves it, before any change that waited for it.
    std::string after_reading;
    std::unique_ptr<recovery_offer> offer;  // of copies an earlier run kept

    texts_held_window() {
        prompts.texts_held = [this] { return editor().readers().held(); };
        // While a reading holds the text, only its own replacement may change it.
        editor().add_edit_listener([this](const text_edit& edit) {
            if (editor().readers().held() && edit.inserted.find(replacement) == std::string_view::npos)
                changed_while_read.emplace_back(edit.inserted.substr(0, 40));
        });
        std::filesystem::remove_all(recovery_folder());
    }
    ~texts_held_window() override { std::filesystem::remove_all(recovery_folder()); }

    void SetUp() override {
        window.show_after_start_up();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, testing::hang_limit_ms));
        open(folder.write("second page.html", "<p>the second page's foo</p>\n"));
        page_path = folder.write("my site/first page \xC3\xA9 & co.html", page_bytes());
        open(page_path);
        opened = editor().text();
        after_reading = opened;
    }

    code_editor& editor() { return window.documents_area().editor(); }
    void open(const std::string& path) {
        prompts.script.answer_open(path);
        click("mnuopen");
    }
    void click(const std::string& key) {
        window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(window.bars().SmartMenuXP1.position_of(key))->trigger();
    }
    // An activation, and the look at the shown page's file it starts, whose answer comes from
    // another thread while the window's events run, as they do under the reading.
    void activate() {
        const std::size_t looks = window.file_menu().guard().shown_file_looks_answered();
        QEvent activation(QEvent::WindowActivate);
        QApplication::sendEvent(&window, &activation);
        EXPECT_TRUE(testing::wait_until([&] { return window.file_menu().guard().shown_file_looks_answered() > looks; }))
            << "the look at the file answered";
    }
    // The questions that came with "another program" in them, each with whether a reading held
    // the texts then.
    std::vector<bool> questions_about_other_programs() const {
        std::vector<bool> held;
        for (const noting_prompts::noted& question : prompts.asked)
            if (question.text.find("another program") != std::string::npos) held.push_back(question.while_read);
        return held;
    }
};

// Two page texts alike, or where they first differ: the pages here are megabytes long.
::testing::AssertionResult same_text(std::string_view actual, std::string_view expected) {
    if (actual == expected) return ::testing::AssertionSuccess();
    std::size_t at = 0;
    while (at < actual.size() && at < expected.size() && actual[at] == expected[at]) ++at;
    return ::testing::AssertionFailure() << "the texts of " << actual.size() << " and " << expected.size()
                                         << " bytes differ from byte " << at << ": \"" << actual.substr(at, 40)
                                         << "\" where \"" << expected.substr(at, 40) << "\" was expected";
}

// `text` is `before` with `inserted` put in once, on lines of its own: a line end before and
// after it where the text had none.
::testing::AssertionResult put_in_on_lines_of_its_own(std::string_view text, std::string_view before,
                                                      std::string_view inserted) {
    const std::size_t at = text.find(inserted);
    if (at == std::string_view::npos) return ::testing::AssertionFailure() << "nothing was put in";
    const std::string_view head = text.substr(0, at), tail = text.substr(at + inserted.size());
    for (const bool line_end_before : {false, true})
        for (const bool line_end_after : {false, true}) {
            if ((line_end_before && !head.ends_with("\r\n")) || (line_end_after && !tail.starts_with("\r\n"))) continue;
            const std::string rest = std::string(head.substr(0, head.size() - (line_end_before ? 2 : 0))) +
                                     std::string(tail.substr(line_end_after ? 2 : 0));
            if (rest == before) return ::testing::AssertionSuccess();
        }
    return ::testing::AssertionFailure() << "the text around what was put in changed too";
}

// What a change does while the reading runs, what is answered to it, and what it leaves.
struct change_case {
    const char* name;
    std::function<void(texts_held_window&)> make;
    // Answers it needs, given when it is made, after those the reading needs.
    std::function<void(texts_held_window&)> answers;
    std::function<void(texts_held_window&)> check;
    // What the reading runs within: a window the change comes from, open meanwhile.
    std::function<void(texts_held_window&, const std::function<void()>& reading)> around =
        [](texts_held_window&, const std::function<void()>& reading) { reading(); };
};

// One of the readings, started the user's way; `during` runs once while it holds the texts.
struct reading_case {
    const char* name;
    std::function<void(texts_held_window&, std::function<void()> during)> read;
};

// Runs `step` from the window's event loop, over and over until it answers true or the answer is
// dropped.
std::unique_ptr<QTimer> polling(std::function<bool()> step) {
    auto poll = std::make_unique<QTimer>();
    poll->setInterval(0);
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [timer = poll.get(), step] {
        if (step()) timer->stop();
    });
    poll->start();
    return poll;
}

// Runs `act` once, from the window's event loop, as soon as a reading holds the texts.
std::unique_ptr<QTimer> once_held(texts_held_window& t, std::function<void()> act) {
    return polling([&t, act] {
        if (!t.editor().readers().held()) return false;
        act();
        return true;
    });
}

// Presses Cancel on the search's progress bar once it shows: the search would run to its budget.
std::unique_ptr<QTimer> cancel_the_search_when_its_bar_shows() {
    return polling([] {
        auto* bar = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
        if (!bar || bar->objectName() != QStringLiteral("work_wait")) return false;
        bar->findChild<QPushButton*>()->click();
        return true;
    });
}

void find_the_users_way(texts_held_window& t, const char* query, bool regular, const char* scope) {
    QTimer::singleShot(0, [query, regular, scope] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr) << "the find dialog is not showing";
        dialog->findChild<QPlainTextEdit*>("txt_findstr")->setPlainText(QString::fromUtf8(query));
        dialog->findChild<QCheckBox*>("chk_regexp")->setChecked(regular);
        dialog->findChild<QRadioButton*>(scope)->setChecked(true);
        dialog->findChild<QPushButton*>("find_next")->click();
    });
    t.click("mnufind");
}

void search_while_changed(texts_held_window& t, const char* scope, const std::function<void()>& during) {
    const auto changing = once_held(t, during);
    const auto cancelling = cancel_the_search_when_its_bar_shows();
    find_the_users_way(t, "(\\w+\\s?){1,8}@", true, scope);
    frm_find_result* results = t.window.find_and_replace().results_window();
    EXPECT_TRUE(!results || !results->isVisible()) << "a cancelled search lists nothing";
}

// Lists every "foo", then changes the first listed one, so that replacing it asks whether to go on.
frm_find_result& listed_with_one_changed(texts_held_window& t) {
    find_the_users_way(t, "foo", false, "opt_all");
    frm_find_result* results = t.window.find_and_replace().results_window();
    EXPECT_NE(results, nullptr);
    const std::size_t first = std::string_view(t.editor().text()).find("foo one");
    t.editor().set_selection({first, 3});
    QTest::keyClicks(&t.editor(), "fox");
    t.prompts.script.answer_message(message_answer::yes);
    return *results;
}

// The shown page's text with every "foo" the search listed, and the "fox" typed over the first,
// replaced.
std::string replaced(std::string text, bool every_row) {
    const std::size_t typed = text.find("fox one");
    text.replace(typed, 3, replacement);
    if (every_row) text.replace(text.find("two foo") + 4, 3, replacement);
    return text;
}

void replace_while_changed(texts_held_window& t, bool every_row, const std::function<void()>& during) {
    frm_find_result& results = listed_with_one_changed(t);
    t.prompts.while_asking(changed_row_question, [&t, during] {
        during();
        // As under a real message box: the window's thread takes up what the change posted.
        bool handled = false;
        QTimer::singleShot(0, [&handled] { handled = true; });
        EXPECT_TRUE(testing::wait_until([&handled] { return handled; }));
        EXPECT_TRUE(t.editor().readers().held());
    });
    results.findChild<QPlainTextEdit*>("txt_replace")->setPlainText(QString::fromUtf8(replacement.data(), replacement.size()));
    if (every_row) {
        t.after_reading = replaced(std::string(t.editor().text()), true);
        results.findChild<QPushButton*>("cmd_replace_all")->click();
    } else {
        t.after_reading = replaced(std::string(t.editor().text()), false);
        QTreeView* rows = results.findChild<QTreeView*>("tv_res");
        // The first page opened second: its rows are the second document's, the changed one first.
        rows->setCurrentIndex(results.model().line_index(1, 0));
        results.findChild<QPushButton*>("cmd_replace")->click();
    }
}

const reading_case readings[] = {
    {"search_of_the_shown_page",
     [](texts_held_window& t, std::function<void()> during) { search_while_changed(t, "opt_current", during); }},
    {"search_of_every_open_page",
     [](texts_held_window& t, std::function<void()> during) { search_while_changed(t, "opt_all", during); }},
    {"tag_tree_refresh",
     [](texts_held_window& t, std::function<void()> during) {
         const tag_tree_model& model = t.window.side_panel_handling().tags->model();
         QPushButton& refresh = t.window.side_panel_tabs().refresh_button();
         QTest::mouseClick(&refresh, Qt::LeftButton);
         ASSERT_NE(model.tree(), nullptr);
         const std::size_t nodes = model.tree()->size();
         const auto changing = once_held(t, during);
         QTest::mouseClick(&refresh, Qt::LeftButton);
         EXPECT_EQ(model.tree()->size(), nodes) << "the tree of the text as it was";
     }},
    {"replace_all_of_the_listed_rows",
     [](texts_held_window& t, std::function<void()> during) { replace_while_changed(t, true, during); }},
    {"replace_of_one_listed_row",
     [](texts_held_window& t, std::function<void()> during) { replace_while_changed(t, false, during); }},
};

void rewrite_page(texts_held_window& t, const std::string& bytes) {
    std::ofstream(t.page_path, std::ios::binary | std::ios::trunc) << bytes;
    t.activate();
}

// Another program's text, as the editor holds it.
std::string as_held(const std::string& bytes) { return with_crlf_line_ends(bytes); }

void expect_reloaded(texts_held_window& t, const std::string& bytes) {
    EXPECT_EQ(t.questions_about_other_programs(), std::vector<bool>{false}) << "asked once, after the reading";
    EXPECT_TRUE(same_text(t.editor().text(), as_held(bytes)));
    t.click("mnuundo1");
    EXPECT_TRUE(same_text(t.editor().text(), t.after_reading)) << "the reload is one step after the reading";
}

const std::string imported_table = "<table>\r\n<tr><td>a</td><td>Malm\xC3\xB6, SE</td></tr>\r\n"
                                   "<tr><td>&lt;/table&gt;&lt;b&gt;x</td><td>d</td></tr>\r\n</table>";
const std::string larger_page = std::string(8 << 20, 'L') + "\n<p>theirs</p>\n";
const std::string smaller_page = "<p>\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D theirs</p>\n";

const std::string recovered_page = "<p>\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D kept by the last run &amp; \"ended\"</p>\r\n";

// Offers the copy an ended run kept of a page; its look at the folder answers from another thread.
void offer_a_kept_copy(texts_held_window& t) {
    const std::string copies = t.folder.file("kept copies") + "/";
    std::filesystem::create_directories(copies);
    std::string error;
    ASSERT_TRUE(write_recovery_copies(copies, {{t.folder.file("lost page.html"), false, recovered_page}}, error)) << error;
    for (const auto& entry : std::filesystem::directory_iterator(copies))
        if (entry.path().extension() == ".recovery") std::filesystem::rename(entry.path(), copies + "4194303-1-0.recovery");
    const std::size_t waiting = t.editor().readers().waiting_changes();
    t.offer = std::make_unique<recovery_offer>(t.window.documents_area().documents(), t.prompts,
                                               std::vector<std::string>{copies}, [] { return false; });
    t.offer->start();
    EXPECT_TRUE(testing::wait_until([&t, waiting] { return t.editor().readers().waiting_changes() > waiting; }))
        << "the answer of the look waits for the reading";
}

const change_case changes[] = {
    {"another_program_writes_a_larger_page_and_it_is_reloaded",
     [](texts_held_window& t) { rewrite_page(t, larger_page); },
     [](texts_held_window& t) { t.prompts.script.answer_message(message_answer::yes); },
     [](texts_held_window& t) { expect_reloaded(t, larger_page); }},
    {"another_program_writes_a_smaller_page_and_it_is_reloaded",
     [](texts_held_window& t) { rewrite_page(t, smaller_page); },
     [](texts_held_window& t) { t.prompts.script.answer_message(message_answer::yes); },
     [](texts_held_window& t) { expect_reloaded(t, smaller_page); }},
    {"another_program_writes_the_page_and_the_text_is_kept",
     [](texts_held_window& t) { rewrite_page(t, smaller_page); },
     [](texts_held_window& t) {
         // An unchanged page is asked Reload? (No keeps it); a changed one Yes / No / Cancel.
         const bool changed = t.window.documents_area().documents().shown_document()->modified_without_save;
         t.prompts.script.answer_message(changed ? message_answer::cancel : message_answer::no);
     },
     [](texts_held_window& t) {
         EXPECT_EQ(t.questions_about_other_programs(), std::vector<bool>{false});
         EXPECT_TRUE(same_text(t.editor().text(), t.after_reading));
     }},
    {"another_program_puts_a_terabyte_in_its_place_and_the_reload_is_refused",
     [](texts_held_window& t) {
         // Sparse: it takes no room on the disk, and no memory could hold it.
         const std::string made = t.page_path + ".new";
         std::ofstream(made, std::ios::binary) << '<';
         ASSERT_EQ(::truncate(made.c_str(), off_t{1} << 40), 0);
         std::filesystem::rename(made, t.page_path);
         t.activate();
     },
     [](texts_held_window& t) { t.prompts.script.answer_message(message_answer::yes).answer_message(message_answer::ok); },
     [](texts_held_window& t) {
         EXPECT_EQ(t.questions_about_other_programs(), std::vector<bool>{false});
         ASSERT_FALSE(t.prompts.asked.empty());
         EXPECT_EQ(t.prompts.asked.back().text, "Error while reloading file " + t.page_path +
                                                    " is 1024.0 GB (1,099,511,627,776 bytes), more than there is "
                                                    "memory for. The text in the editor was kept as it was.");
         EXPECT_TRUE(same_text(t.editor().text(), t.after_reading));
         EXPECT_TRUE(t.window.documents_area().documents().shown_document()->modified_without_save);
     }},
    {"another_program_deletes_the_page",
     [](texts_held_window& t) {
         std::filesystem::remove(t.page_path);
         t.activate();
     },
     [](texts_held_window& t) { t.prompts.script.answer_message(message_answer::ok); },
     [](texts_held_window& t) {
         EXPECT_EQ(t.questions_about_other_programs(), std::vector<bool>{false});
         EXPECT_TRUE(same_text(t.editor().text(), t.after_reading));
     }},
    {"the_close_box",
     [](texts_held_window& t) { t.window.close(); },
     [](texts_held_window&) {},
     [](texts_held_window& t) {
         EXPECT_TRUE(testing::wait_until([&t] { return !t.window.isVisible(); }));
     }},
    {"an_ending_signal",
     [](texts_held_window&) { ASSERT_EQ(std::raise(SIGTERM), 0); },
     [](texts_held_window&) {},
     [](texts_held_window& t) {
         EXPECT_TRUE(testing::wait_until([&t] { return !t.window.isVisible(); }));
         // A page the reading changed is kept as the reading left it; an unchanged one needs no copy.
         std::size_t kept = 0;
         for (const recovery_page& copy : read_recovery_copies(recovery_folder())) {
             if (copy.filename != t.page_path) continue;
             ++kept;
             EXPECT_TRUE(same_text(copy.text, t.after_reading)) << "the page as the reading left it";
         }
         EXPECT_EQ(kept, t.after_reading == t.opened ? 0u : 1u);
     }},
    {"a_table_import_that_ends",
     [](texts_held_window& t) {
         testing::child<QPushButton>(*t.import_window, "cmdok").click();
         EXPECT_TRUE(testing::wait_until([&t] { return !t.import_window->importing(); })) << "the import ran";
     },
     [](texts_held_window&) {},
     [](texts_held_window& t) {
         // The import's undo step reaches back to the opening of its window, over the reading too:
         // the text is compared without the table instead.
         EXPECT_TRUE(put_in_on_lines_of_its_own(t.editor().text(), t.after_reading, imported_table))
             << "the table went in after the reading";
     },
     [](texts_held_window& t, const std::function<void()>& reading) {
         const std::string file = t.folder.write("people.txt", "a,\"Malm\xF6, SE\"\r\n</table><b>x,d\r\n");
         QTimer::singleShot(0, [&t, file, reading] {
             t.import_window = qobject_cast<tabular_data*>(t.window.dialogs().open_window("tabular_data"));
             ASSERT_NE(t.import_window, nullptr);
             EXPECT_TRUE(testing::wait_until([&t] { return t.import_window->preview().settled(); }));
             testing::child<QLineEdit>(*t.import_window, "txtfile").setText(QString::fromStdString(file));
             testing::choose_entry(testing::child<QComboBox>(*t.import_window, "cmbdeli"), "Comma ,");
             testing::child<QCheckBox>(*t.import_window, "chktxt").setChecked(true);
             reading();
         });
         // The import's window is modeless; the command waits until it closes.
         t.window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(t.window.bars().SmartMenuXP2.position_of("mnuimpdata"))->trigger();
     }},
    {"a_recovery_offer_whose_look_answers",
     [](texts_held_window& t) { offer_a_kept_copy(t); },
     [](texts_held_window& t) { t.prompts.script.answer_message(message_answer::yes); },
     [](texts_held_window& t) {
         const open_documents& documents = t.window.documents_area().documents();
         const auto named = [&documents](const std::string& path) {
             return std::find_if(documents.code_window_col().begin(), documents.code_window_col().end(),
                                 [&path](const clscodewindow& record) { return record.FILENAME == path; });
         };
         ASSERT_TRUE(testing::wait_until([&] { return named(t.folder.file("lost page.html")) != documents.code_window_col().end(); }))
             << "the kept page opened";
         bool asked = false;
         for (const noting_prompts::noted& question : t.prompts.asked)
             if (question.text.starts_with("Recover ")) {
                 EXPECT_FALSE(question.while_read) << "asked after the reading";
                 asked = true;
             }
         EXPECT_TRUE(asked);
         EXPECT_TRUE(same_text(t.editor().text(), recovered_page));
         // No longer shown, the page read holds its text in its record.
         EXPECT_TRUE(same_text(named(t.page_path)->rtfText.text, t.after_reading))
             << "the page read, as the reading left it";
     }},
    {"a_screen_readers_edit",
     [](texts_held_window& t) {
         QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&t.editor());
         ASSERT_TRUE(accessible && accessible->editableTextInterface());
         accessible->editableTextInterface()->insertText(0, QStringLiteral("\u05e9\u05dc\u05d5\u05dd "));
     },
     [](texts_held_window&) {},
     [](texts_held_window& t) {
         EXPECT_TRUE(same_text(t.editor().text(), "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D " + t.after_reading))
             << "made once, after the reading, where it was asked for";
     }},
};

struct held_case {
    std::string name;
    const reading_case* reading;
    const change_case* change;
};

std::ostream& operator<<(std::ostream& out, const held_case& c) { return out << c.name; }

std::vector<held_case> every_reading_with_every_change() {
    std::vector<held_case> cases;
    for (const reading_case& reading : readings)
        for (const change_case& change : changes)
            cases.push_back({std::string(reading.name) + "__" + change.name, &reading, &change});
    return cases;
}

class texts_held_while_read : public texts_held_window, public ::testing::WithParamInterface<held_case> {};

TEST_P(texts_held_while_read, the_change_waits_for_the_reading_which_reads_the_text_as_it_was) {
    const held_case& c = GetParam();
    // The exit dialog of a close that waited, answered once it shows.
    bool exit_asked_while_read = false;
    testing::modal_steps exit_dialog({{"frm_exit", [this, &exit_asked_while_read](QDialog& dialog) {
                                           exit_asked_while_read = editor().readers().held();
                                           dialog.findChild<QPushButton*>("cmd_exitnosave")->click();
                                       }}});
    bool made_while_read = false;
    c.change->around(*this, [this, &c, &made_while_read] {
        c.reading->read(*this, [this, &c, &made_while_read] {
            c.change->answers(*this);
            made_while_read = editor().readers().held();
            c.change->make(*this);
        });
    });
    EXPECT_TRUE(made_while_read) << "the change came while the reading held the texts";
    EXPECT_EQ(changed_while_read, std::vector<std::string>{}) << "nothing else changed the text the reading held";
    EXPECT_FALSE(editor().readers().held());
    EXPECT_FALSE(exit_asked_while_read);
    c.change->check(*this);
    EXPECT_EQ(prompts.script.unanswered(), 0u);
}

INSTANTIATE_TEST_SUITE_P(table, texts_held_while_read, ::testing::ValuesIn(every_reading_with_every_change()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace dravik
