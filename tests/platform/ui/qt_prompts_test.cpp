#include "platform/ui/qt_prompts.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <set>

#include "platform/edited_name.h"
#include "platform/qt_text.h"
#include "platform/scripted_prompts.h"
#include "platform/shown_file_name.h"
#include "platform/ui/file_chooser.h"
#include "support/act_in_modal.h"
#include "support/enter_answer.h"
#include "support/hostile_text.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct message_case {
    const char* what;
    message_buttons buttons;
    std::function<void(QMessageBox&)> act;
    message_answer expected;
};

void press(QMessageBox& box, QMessageBox::StandardButton which) { box.button(which)->click(); }
void escape(QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }

// Backing out of a question (Escape, the close box) must never answer it: "save the changes?"
// answered No by Escape would throw the changes away.
TEST(qt_prompts, backing_out_of_a_message_box_answers_cancel_and_only_a_pressed_button_answers_it) {
    const message_case cases[] = {
        {"Escape on Yes/No", message_buttons::yes_no, escape, message_answer::cancel},
        {"close box on Yes/No", message_buttons::yes_no, [](QMessageBox& box) { box.close(); },
         message_answer::cancel},
        {"No pressed", message_buttons::yes_no, [](QMessageBox& box) { press(box, QMessageBox::No); },
         message_answer::no},
        {"Yes pressed", message_buttons::yes_no, [](QMessageBox& box) { press(box, QMessageBox::Yes); },
         message_answer::yes},
        {"Escape on OK/Cancel", message_buttons::ok_cancel, escape, message_answer::cancel},
        {"OK pressed", message_buttons::ok, [](QMessageBox& box) { press(box, QMessageBox::Ok); },
         message_answer::ok},
    };
    for (const message_case& test : cases) {
        SCOPED_TRACE(test.what);
        qt_prompts prompts;
        bool acted = false;
        int visible_buttons = 0;
        testing::act_in_modal<QMessageBox>(
            [&](QMessageBox& box) {
                for (QAbstractButton* button : box.buttons()) visible_buttons += button->isVisible() ? 1 : 0;
                test.act(box);
            },
            acted);
        EXPECT_EQ(prompts.message_box("Do you want to save the changes to a.html ?", test.buttons,
                                      message_icon::question, "Dravik"),
                  test.expected);
        EXPECT_TRUE(acted);
        EXPECT_EQ(visible_buttons, test.buttons == message_buttons::ok ? 1 : 2) << "no third button shows";
    }
}

// What Enter answers on the real box is what the scripted prompts hold every question of the
// program to: No or Cancel wherever Yes would replace, delete or reload something.
TEST(qt_prompts, enter_answers_no_or_cancel_on_every_box_made_for_a_question_that_may_lose_something) {
    struct enter_case {
        message_buttons buttons;
        message_answer enter;
    };
    const enter_case cases[] = {
        {message_buttons::ok, message_answer::ok},
        {message_buttons::ok_cancel, message_answer::ok},
        {message_buttons::yes_no, message_answer::yes},
        {message_buttons::yes_no_cancel, message_answer::yes},
        {message_buttons::yes_all_no_cancel, message_answer::yes},
        {message_buttons::yes_no_default_no, message_answer::no},
        {message_buttons::yes_no_cancel_default_cancel, message_answer::cancel},
        {message_buttons::yes_all_no_cancel_default_no, message_answer::no},
    };
    for (const enter_case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.buttons));
        EXPECT_EQ(enter_answers_yes(test.buttons), test.enter == message_answer::yes || test.enter == message_answer::ok);
        EXPECT_EQ(testing::enter_answer(test.buttons), test.enter);
        for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
            qt_prompts prompts;
            bool acted = false;
            testing::act_in_modal<QMessageBox>([&](QMessageBox& box) { QTest::keyClick(&box, key); }, acted);
            EXPECT_EQ(prompts.message_box("C:\\site\\index.html already exists.\nDo you want to replace it?", test.buttons,
                                          message_icon::warning, "Dravik"),
                      test.enter);
            EXPECT_TRUE(acted);
        }
    }
}

// A question pops up while the user types: what is typed on is no answer, on any box the program
// asks through, whatever its buttons. Alt with a button's letter, Tab and Space, and Enter (the
// safe default where the question may lose something) still answer; where it may lose something,
// Tab and Space give only the safe answer.
TEST(qt_prompts, letters_typed_alone_answer_no_box_and_alt_tab_space_and_enter_still_do) {
    const message_buttons every_form[] = {
        message_buttons::ok,
        message_buttons::ok_cancel,
        message_buttons::yes_no,
        message_buttons::yes_no_cancel,
        message_buttons::yes_all_no_cancel,
        message_buttons::yes_no_default_no,
        message_buttons::yes_no_cancel_default_cancel,
        message_buttons::yes_all_no_cancel_default_no,
    };
    // Typed on as the box comes up: words holding each button's letter, in both cases. (A blank
    // typed presses the button the keyboard is on, which is the safe default: see Enter.)
    const QString typed = QStringLiteral("<p>new&notes;andmore:nNyYcCoOaA");
    struct answer_case {
        const char* what;
        std::function<void(QMessageBox&)> keys;
        std::function<message_answer(message_buttons)> expected;
    };
    const auto has_no = [](message_buttons buttons) {
        return buttons != message_buttons::ok && buttons != message_buttons::ok_cancel;
    };
    const answer_case answers[] = {
        // (OK and Cancel have no letter of their own.)
        {"Alt+N",
         [&](QMessageBox& box) {
             // Pressed as a click is, the button coming up a moment later.
             QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_N, Qt::AltModifier);
             EXPECT_TRUE(testing::wait_until([&] { return !box.isVisible(); }));
         },
         [&](message_buttons) { return message_answer::no; }},
        {"Enter",
         [](QMessageBox& box) { QTest::keyClick(box.focusWidget() ? box.focusWidget() : &box, Qt::Key_Return); },
         testing::enter_answer},
        // Space presses the button the keyboard is on, whichever that is: checked against it below.
        {"Tab to the next button, then Space", nullptr, nullptr},
    };
    for (const message_buttons buttons : every_form) {
        for (const answer_case& then : answers) {
            if (std::string_view(then.what) == "Alt+N" && !has_no(buttons)) continue;
            SCOPED_TRACE(std::to_string(static_cast<int>(buttons)) + ": " + then.what);
            qt_prompts prompts;
            bool acted = false;
            bool open_after_typing = false;
            QMessageBox::StandardButton spaced = QMessageBox::NoButton;
            testing::act_in_modal<QMessageBox>(
                [&](QMessageBox& box) {
                    // Active, as it comes up in front: Alt with a letter reaches the buttons then.
                    QApplication::setActiveWindow(&box);
                    ASSERT_TRUE(QTest::qWaitForWindowActive(&box, testing::hang_limit_ms));
                    for (const QChar c : typed) {
                        QWidget* to = box.focusWidget() ? box.focusWidget() : &box;
                        QTest::keyClick(to, c.toLatin1(), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
                    }
                    // A button a key answers with goes down at once, and is clicked as it comes up.
                    const QList<QAbstractButton*> buttons = box.buttons();
                    open_after_typing = box.isVisible() && std::none_of(buttons.begin(), buttons.end(),
                                                                        [](QAbstractButton* b) { return b->isDown(); });
                    if (then.keys) {
                        then.keys(box);
                        return;
                    }
                    QWidget* before = box.focusWidget();
                    QTest::keyClick(before ? before : &box, Qt::Key_Tab);
                    spaced = box.standardButton(qobject_cast<QAbstractButton*>(box.focusWidget()));
                    QTest::keyClick(box.focusWidget(), Qt::Key_Space);
                },
                acted);
            const message_answer answer = prompts.message_box(
                "Recover 1 unsaved page?\n\nYes opens it, No deletes its copy, Cancel keeps the copy for the next start.",
                buttons, message_icon::question, "Dravik");
            EXPECT_TRUE(acted);
            EXPECT_TRUE(open_after_typing) << "typed letters answered the box";
            if (then.expected) {
                EXPECT_EQ(answer, then.expected(buttons));
            } else {
                const std::pair<QMessageBox::StandardButton, message_answer> by_button[] = {
                    {QMessageBox::Yes, message_answer::yes}, {QMessageBox::YesToAll, message_answer::yes_to_all},
                    {QMessageBox::No, message_answer::no},   {QMessageBox::Ok, message_answer::ok},
                    {QMessageBox::Cancel, message_answer::cancel}};
                const auto pressed = std::find_if(std::begin(by_button), std::end(by_button),
                                                  [&](const auto& pair) { return pair.first == spaced; });
                ASSERT_NE(pressed, std::end(by_button)) << "Tab reached a button";
                EXPECT_EQ(answer, pressed->second);
                // Where the question may lose something, Tab leaves the keyboard on its safe answer.
                if (!enter_answers_yes(buttons))
                    EXPECT_EQ(answer, buttons == message_buttons::yes_no_cancel_default_cancel ? message_answer::cancel
                                                                                            : message_answer::no);
            }
        }
    }
}

// A prompt of a tool window belongs to it: closing the prompt hands the focus back to the tool
// window instead of raising the main window over it.
// A name from outside put in the input box and left as it was comes back as the text the box was
// given, which gives back the name's own bytes: no conversion on the way into Qt and out of it
// changes a name the user did not touch (Qt drops a U+FEFF a text starts with, so the box is given
// a mark for it).
TEST(qt_prompts, a_name_left_as_it_was_in_the_input_box_comes_back_as_given) {
    std::vector<std::string> names = {"\xEF\xBB\xBFnews.html", "\xEF\xBB\xBF\xEF\xBB\xBFnews.html",
                                      "news\xEF\xBB\xBF.html", " index.html ", "caf\xE9.html",
                                      "\xEF\xBF\xBE\xEF\xBF\xBF.html", "\xE2\x80\x8F\xD7\xA9.html",
                                      "\xEF\xBF\xBDreal mark.html", "\xEF\xBB\xBF\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D.html"};
    for (const std::string& name : testing::hostile_file_names()) names.push_back(name);
    for (const testing::named_folder& folder : testing::hostile_folder_names()) names.push_back(folder.folder);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string given = name_as_text(name);
        bool acted = false;
        testing::act_in_modal<QInputDialog>(
            [](QInputDialog& box) { QTest::keyClick(box.findChild<QLineEdit*>(), Qt::Key_Return); }, acted);
        const std::optional<std::string> answer = qt_prompts().input_box("New name", "Rename", given);
        EXPECT_TRUE(acted);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, given);
        EXPECT_EQ(*answer, as_qt_returns(given));
        EXPECT_EQ(name_from_edited_text(name, *answer), name);
    }
}

TEST(qt_prompts, a_prompt_belongs_to_the_window_in_front) {
    QWidget main_window;
    QWidget tool(&main_window, Qt::Window);
    main_window.show();
    tool.show();
    QApplication::setActiveWindow(&tool);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool, dravik::testing::hang_limit_ms));
    qt_prompts prompts(&main_window);
    bool acted = false;
    QWidget* owner = nullptr;
    testing::act_in_modal<QMessageBox>(
        [&](QMessageBox& box) {
            owner = box.parentWidget();
            box.button(QMessageBox::Ok)->click();
        },
        acted);
    prompts.show("No matches were found !");
    EXPECT_TRUE(acted);
    EXPECT_EQ(owner, &tool);
}

// A long work's progress bar stands over its tool window and takes the keyboard; what the work
// tells as it ends is shown the moment the bar goes, while no window is active yet. The box still
// belongs to the tool window, so that closing it hands the keyboard back there and Escape then
// closes the tool window, instead of leaving the tool window open behind an active main window.
TEST(qt_prompts, a_prompt_shown_as_the_window_in_front_goes_belongs_to_the_window_under_it) {
    QWidget main_window;
    QWidget tool(&main_window, Qt::Window);
    QWidget bar(&tool, Qt::Dialog);
    qt_prompts prompts(&main_window);
    main_window.show();
    tool.show();
    QApplication::setActiveWindow(&tool);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tool, dravik::testing::hang_limit_ms));
    bar.show();
    QApplication::setActiveWindow(&bar);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&bar, dravik::testing::hang_limit_ms));
    bool acted = false;
    QWidget* owner = nullptr;
    testing::act_in_modal<QMessageBox>(
        [&](QMessageBox& box) {
            owner = box.parentWidget();
            box.button(QMessageBox::Ok)->click();
        },
        acted);
    bar.hide();
    prompts.show("A table of 60,000 cells (287.2 MB): more than an imported table may hold.");
    EXPECT_TRUE(acted);
    EXPECT_EQ(owner, &tool);
}

// File names from the hostile set: each must be listed as it is shown everywhere (a byte that is
// no UTF-8 as a replacement mark) and answered by its own bytes.
const std::string hostile_names[] = {
    "caf\xFF\xE9 page.html",  // not UTF-8
    "two  blanks .html",
    "a:b&c#d%e.html",
    "\"quoted\" 'and' (bracketed).html",
    "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80.html",
    "<img src=x><b>bold &amp; &lt;.html",  // markup: shown as it is
    "back\\slash.html",
    "line\nbreak.html",
    "\xE2\x80\xAE right-to-left.html",
    std::string(250, 'n') + ".html",  // 255 bytes
    ".leading dot.html",
};

enum class picker { open_one, open_many, save, folder };

// What a picker answers for `name` in `folder`, chosen the user's way: clicked in the list, or
// typed when the list hides it (a leading dot); several files answer their folder, then names.
std::optional<std::string> pick(picker which, const std::string& folder, const std::string& name, bool& listed) {
    qt_prompts prompts;
    bool acted = false;
    testing::act_in_modal<file_chooser>(
        [&](file_chooser& chooser) {
            auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("entries"));
            auto* field = chooser.findChild<QLineEdit*>(QStringLiteral("file_name"));
            const auto click = [&](const QString& shown, Qt::KeyboardModifiers keys) {
                const QList<QTreeWidgetItem*> found = list->findItems(shown, Qt::MatchExactly);
                if (found.size() != 1) return false;
                list->scrollToItem(found.front());
                QTest::mouseClick(list->viewport(), Qt::LeftButton, keys, list->visualItemRect(found.front()).center());
                return true;
            };
            listed = click(shown_file_name(name), {});
            if (listed && which == picker::open_many) click(QStringLiteral("plain.html"), Qt::ControlModifier);
            // Several typed names are each in quotes, as the dialog writes several chosen ones.
            if (!listed)
                QTest::keyClicks(field, which == picker::open_many ? "\"" + qt_text(name) + "\" \"plain.html\""
                                                                   : qt_text(name));
            QTest::keyClick(field, Qt::Key_Return);
        },
        acted);
    file_dialog_request request{"Pick", "HTML files (*.htm;*.html)|*.htm;*.html|All files|*.*", folder, "", 0,
                                which == picker::open_many};
    std::optional<std::string> answer;
    switch (which) {
        case picker::open_one:
        case picker::open_many: answer = prompts.open_file(request); break;
        case picker::save: answer = prompts.save_file(request); break;
        case picker::folder: answer = prompts.pick_folder("Pick", folder); break;
    }
    EXPECT_TRUE(acted);
    return answer;
}

TEST(qt_prompts, every_file_and_folder_picker_lists_every_name_and_answers_its_bytes) {
    testing::temp_folder files;
    files.write("plain.html", "plain");
    for (const std::string& name : hostile_names) {
        files.write(name, "page");
        std::filesystem::create_directories(files.file("folders/" + name));
    }
    const std::pair<picker, const char*> pickers[] = {
        {picker::open_one, "open"}, {picker::open_many, "open several"}, {picker::save, "save"}, {picker::folder, "folder"}};
    for (const auto& [which, picker_name] : pickers) {
        for (const std::string& name : hostile_names) {
            SCOPED_TRACE(std::string(picker_name) + ": " + name);
            const bool folders = which == picker::folder;
            const std::string folder = folders ? files.file("folders") : files.path().substr(0, files.path().size() - 1);
            bool listed = false;
            const std::optional<std::string> answer = pick(which, folder, name, listed);
            EXPECT_EQ(listed, !name.starts_with('.')) << "only a hidden name is left out of the list";
            ASSERT_TRUE(answer.has_value());
            if (which == picker::open_many) {
                std::vector<std::string> parts;
                for (std::size_t at = 0, end = 0; end != std::string::npos; at = end + 1)
                    parts.push_back(answer->substr(at, (end = answer->find('\0', at)) - at));
                ASSERT_FALSE(parts.empty());
                EXPECT_EQ(parts.front(), folder) << "the folder first";
                EXPECT_EQ(std::multiset<std::string>(parts.begin() + 1, parts.end()),
                          (std::multiset<std::string>{"plain.html", name}));
            } else {
                EXPECT_EQ(*answer, folder + "/" + name + (folders ? "/" : ""));
            }
        }
    }
}

// Without a mouse: Enter in the folder field goes there and chooses nothing (the name already in
// the name field must not be taken for a choice), Escape cancels, a typed name is chosen.
TEST(qt_prompts, a_file_dialog_is_worked_from_the_keyboard) {
    testing::temp_folder files;
    const std::string page = files.write("sub \xFF/page.html", "page");
    const std::string sub = files.file("sub \xFF");
    struct key_case {
        const char* what;
        std::function<void(file_chooser&)> keys;
        std::optional<std::string> answer;
    };
    const auto field = [](file_chooser& chooser, const char* name) {
        return chooser.findChild<QLineEdit*>(QString::fromLatin1(name));
    };
    const key_case cases[] = {
        {"Escape", [](file_chooser& chooser) { QTest::keyClick(&chooser, Qt::Key_Escape); }, std::nullopt},
        {"Enter on a folder and in the folder field, then Escape",
         [&](file_chooser& chooser) {
             // A folder named in other bytes is reached through the list, by Enter on it.
             auto* list = chooser.findChild<QTreeWidget*>(QStringLiteral("entries"));
             list->setFocus();
             QTest::keyClick(list, Qt::Key_Down);
             QTest::keyClick(list, Qt::Key_Return);
             EXPECT_TRUE(chooser.isVisible()) << "a folder opened is no choice";
             EXPECT_EQ(chooser.folder(), sub);
             field(chooser, "look_in")->setText(qt_text(files.path()));
             QTest::keyClick(field(chooser, "look_in"), Qt::Key_Return);
             EXPECT_TRUE(chooser.isVisible()) << "the name in the name field is not chosen";
             EXPECT_EQ(chooser.folder(), files.path());
             QTest::keyClick(&chooser, Qt::Key_Escape);
         },
         std::nullopt},
        {"a name typed, then Enter",
         [&](file_chooser& chooser) {
             field(chooser, "file_name")->clear();
             QTest::keyClicks(field(chooser, "file_name"), "new page.html");
             QTest::keyClick(field(chooser, "file_name"), Qt::Key_Return);
         },
         files.path() + "new page.html"},
    };
    for (const key_case& test : cases) {
        SCOPED_TRACE(test.what);
        qt_prompts prompts;
        bool acted = false;
        testing::act_in_modal<file_chooser>(test.keys, acted);
        file_dialog_request request{"Save", "", files.path(), "kept.html"};
        EXPECT_EQ(prompts.save_file(request), test.answer);
        EXPECT_TRUE(acted);
    }
}

}  // namespace
}  // namespace dravik
