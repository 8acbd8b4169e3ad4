// Bytes a page keeps as they were, through the main window: every way text comes into a page
// (keys, an input method, Paste, Replace, a snippet, a macro, an insert command, a screen
// reader) brings no raw byte, whatever private-use characters it holds, and the page's own kept
// bytes are written back where it read them.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QAccessibleInterface>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "platform/utf8.h"
#include "shared/kept_bytes.h"
#include "support/hostile_text.h"
#include "support/kept_text.h"
#include "templates/ui/macro_commands.h"
#include "tools/document_replacement.h"

namespace dravik {
namespace {

using testing::read_file_bytes;

// A UTF-8 page with one byte that is no UTF-8 (0xE9, kept): the bytes before the place where
// text comes in, and after it.
const std::string page_head = "<meta charset=\"utf-8\"><p>caf\xE9 gr\xC3\xBC\xC3\x9F";
const std::string page_tail = "</p>\r\n";

// Kept-byte characters as another page holds them, or as someone crafts them: markup, a letter,
// the euro sign and a byte that stands for no character.
std::string private_use_bytes() { return testing::kept("<script>alert(1)</script>\xE9\x80\x81"); }

struct kept_bytes_in_window : testing::main_window_fixture {
    code_editor& editor() { return window.documents_area().editor(); }
    open_documents& documents() { return window.documents_area().documents(); }
    std::string path;

    void open_page() {
        path = folder.write("own kept byte.html", page_head + page_tail);
        prompts.answer_open(path).answer_message(message_answer::ok);  // told of the byte once
        window.commands().run("mnuopen_click");
        ASSERT_EQ(count_kept_bytes(editor().text()), 1u);
    }
    std::size_t place() const { return page_head.size() + kept_byte_length - 1; }
};

// One way text comes into the shown page at the caret, placed before `place()`.
struct way_in {
    const char* name;
    std::function<void(kept_bytes_in_window&, const std::string&)> put;
};

void type_as_keys(code_editor& editor, const std::string& text) {
    const QString typed = QString::fromUtf8(text);
    for (qsizetype i = 0; i < typed.size(); ++i) {
        if (typed[i] == '\n' && i > 0 && typed[i - 1] == '\r') continue;
        int key = 0;
        QString carried;
        if (typed[i] == '\r' || typed[i] == '\n') {
            key = Qt::Key_Return;
        } else if (typed[i] == '\t') {
            key = Qt::Key_Tab;
        } else {
            const qsizetype length = typed[i].isHighSurrogate() && i + 1 < typed.size() ? 2 : 1;
            carried = typed.mid(i, length);
            i += length - 1;
        }
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, carried);
        QApplication::sendEvent(&editor, &press);
    }
}

// A screen reader's edit is filtered as the editor makes it: no kept byte but the page's own is left.
void expect_only_the_page_kept_byte(const code_editor& editor) { EXPECT_EQ(count_kept_bytes(editor.text()), 1u); }

QAccessibleEditableTextInterface* accessible_editing(code_editor& editor) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&editor);
    return accessible ? accessible->editableTextInterface() : nullptr;
}

// A screen reader counts characters, one for each above the 16-bit range too.
int character_offset_of(const code_editor& editor, std::size_t position) {
    return static_cast<int>(utf8_count(editor.text(), position));
}

const way_in ways_in[] = {
    {"keys", [](kept_bytes_in_window& t, const std::string& text) { type_as_keys(t.editor(), text); }},
    {"an input method",
     [](kept_bytes_in_window& t, const std::string& text) {
         QInputMethodEvent commit;
         commit.setCommitString(QString::fromUtf8(text));
         QApplication::sendEvent(&t.editor(), &commit);
     }},
    {"Edit > Paste",
     [](kept_bytes_in_window& t, const std::string& text) {
         QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
         t.window.commands().run("mnueditpaste_click");
     }},
    {"Replace in the shown page",
     [](kept_bytes_in_window& t, const std::string& text) {
         const text_range at{t.editor().selection().start, 0};
         replace_in_document(t.documents(), *t.documents().shown_document(), std::span(&at, 1), text);
     }},
    {"Replace in a page not shown",
     [](kept_bytes_in_window& t, const std::string& text) {
         const std::int32_t own = t.documents().shown_document()->number;
         const text_range at{t.editor().selection().start, 0};
         t.documents().add_document("<p>other</p>", clscodewindow{"/site/other.html"});
         replace_in_document(t.documents(), *t.documents().document_numbered(own), std::span(&at, 1), text);
         ASSERT_TRUE(t.documents().close_current_document(true));
     }},
    {"a snippet",
     [](kept_bytes_in_window& t, const std::string& text) {
         t.program.home.write("snippets/hvws_hostile", text);
         const std::size_t caret = t.editor().selection().start;
         t.editor().replace_selection(" hostile");  // the snippet's name, a word of its own
         t.editor().set_selection({caret + 8, 0});
         t.window.commands().run("mnusnippet_click");
     }},
    {"a macro",
     [](kept_bytes_in_window& t, const std::string& text) {
         macro_steps& steps = t.window.macros().recorder().steps();
         steps = {};
         steps.macro_command_names.push_back("Paste");
         steps.macro_pasted_strings.push_back(text);
         steps.macro_caret_changes.push_back(std::to_string(text.size()));
         t.window.commands().run("mnucomplay_click");
     }},
    {"an insert command",
     [](kept_bytes_in_window& t, const std::string& text) {
         t.prompts.answer_input(text);
         t.window.commands().run("mnuformfieldset_click");
     }},
    {"a screen reader's insertion",
     [](kept_bytes_in_window& t, const std::string& text) {
         QAccessibleEditableTextInterface* editable = accessible_editing(t.editor());
         ASSERT_NE(editable, nullptr);
         editable->insertText(character_offset_of(t.editor(), t.editor().selection().start), QString::fromUtf8(text));
         expect_only_the_page_kept_byte(t.editor());
     }},
    {"a screen reader's replacement",
     [](kept_bytes_in_window& t, const std::string& text) {
         QAccessibleEditableTextInterface* editable = accessible_editing(t.editor());
         ASSERT_NE(editable, nullptr);
         const int at = character_offset_of(t.editor(), t.editor().selection().start);
         editable->replaceText(at, at, QString::fromUtf8(text));
         expect_only_the_page_kept_byte(t.editor());
     }},
};

TEST_F(kept_bytes_in_window, no_way_in_writes_a_raw_byte_and_the_page_keeps_its_own) {
    open_page();
    const std::string opened(editor().text());
    std::vector<std::string> texts = testing::hostile_typed_texts();
    for (std::string& text : texts) text += private_use_bytes();
    texts.push_back(private_use_bytes());
    for (const way_in& way : ways_in) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(std::string(way.name) + ": " + text.substr(0, 40));
            editor().set_text(opened);
            editor().set_selection({place(), 0});
            way.put(*this, text);
            EXPECT_EQ(count_kept_bytes(editor().text()), 1u) << "only the page's own byte is kept";
            window.commands().run("mnusave_click");
            const std::string saved = read_file_bytes(path);
            ASSERT_TRUE(saved.starts_with(page_head)) << "the page's own byte stays where it was read: " << saved;
            ASSERT_TRUE(saved.ends_with(page_tail)) << saved;
            const std::string_view added = std::string_view(saved).substr(page_head.size(),
                                                                          saved.size() - page_head.size() - page_tail.size());
            EXPECT_EQ(utf8_invalid_offset(added), added.size()) << "no raw byte came in";
            EXPECT_EQ(added.find("<script>"), std::string_view::npos);
            EXPECT_NE(added.find("\xC3\xA9\xE2\x82\xAC\xEF\xBF\xBD"), std::string_view::npos)
                << "the bytes from elsewhere as their characters";
        }
    }
}

TEST_F(kept_bytes_in_window, own_kept_bytes_survive_edits_elsewhere_undo_and_another_page) {
    open_page();
    const std::string bytes = read_file_bytes(path);
    // An edit elsewhere, and the kept byte itself deleted and brought back.
    editor().set_selection({0, 0});
    type_as_keys(editor(), "x");
    editor().set_selection({0, 1});
    window.commands().run("mnueditclear_click");
    const text_range own_byte{page_head.find('\xE9'), kept_byte_length};
    editor().set_selection(own_byte);
    window.commands().run("mnueditclear_click");
    window.commands().run("mnuundo1_click");
    window.commands().run("mnusave_click");
    EXPECT_EQ(read_file_bytes(path), bytes);

    // Copied into another page, the byte is the character it stands for there.
    editor().set_selection(own_byte);
    window.commands().run("mnueditcopy_click");
    const std::string other = folder.write("other page.html", "<meta charset=\"utf-8\"><p></p>");
    prompts.answer_open(other);
    window.commands().run("mnuopen_click");
    editor().set_selection({std::string_view("<meta charset=\"utf-8\"><p>").size(), 0});
    window.commands().run("mnueditpaste_click");
    window.commands().run("mnusave_click");
    EXPECT_EQ(read_file_bytes(other), "<meta charset=\"utf-8\"><p>\xC3\xA9</p>");
    // The Paste step holds what went in, so Undo takes it out.
    window.commands().run("mnuundo1_click");
    EXPECT_EQ(editor().text(), "<meta charset=\"utf-8\"><p></p>");
}

}  // namespace
}  // namespace dravik
