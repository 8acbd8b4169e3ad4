// A page in a legacy encoding through the main window: the desktop clipboard and the keyboard
// carry UTF-8, and the file keeps its own encoding.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>

#include <cstring>

#include "editor/ui/document_area.h"
#include "main_window_fixture.h"
#include "platform/ui/code_editor.h"

namespace dravik {
namespace {

using testing::main_window_fixture;
using testing::read_file_bytes;

// Opens files holding single-byte accented letters, edits them through the clipboard and key
// events, and compares the saved bytes. The editor holds the text as UTF-8, so the conversion
// happens on opening and again on saving. The tests therefore expect UTF-8 from the editor and
// Windows-1252 from the file. The second test adds a page whose declared charset cannot be taken
// at its word.
TEST_F(main_window_fixture, cut_and_paste_in_a_windows_1252_page_saves_the_same_bytes) {
    const std::string bytes = "<p>caf\xE9 cr\xE8me</p>\r\n";
    const std::string path = folder.write("old.html", bytes);
    prompts.answer_open(path);
    window.commands().run("mnuopen_click");
    code_editor& editor = window.documents_area().editor();
    // The same words as in the file, in UTF-8: each accented letter is one byte there and two
    // here.
    const char* words = "caf\xC3\xA9 cr\xC3\xA8me";
    ASSERT_EQ(editor.text(), "<p>" + std::string(words) + "</p>\r\n");

    // Positions in the editor count UTF-8 bytes, so the ten characters of the words make a
    // selection of 12.
    editor.set_selection({3, std::strlen(words)});
    window.commands().run("mnueditcut_click");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8(words));
    EXPECT_EQ(editor.text(), "<p></p>\r\n");
    window.commands().run("mnueditpaste_click");
    // The page came from a file, so this save goes back to the same path without asking for a
    // name.
    window.commands().run("mnusave_click");
    EXPECT_EQ(read_file_bytes(path), bytes);

    // A key typing "ê" writes the page's byte for it.
    editor.set_selection({3, 0});
    // The typed character travels in the event's text; a key code alone would not carry it.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Ecircumflex, Qt::NoModifier, QString::fromUtf8("\xC3\xAA"));
    QApplication::sendEvent(&editor, &press);
    window.commands().run("mnusave_click");
    // The literal is split after \xEA because a hex escape takes in every hex digit that follows,
    // and the "c" and "a" of the next word are hex digits.
    EXPECT_EQ(read_file_bytes(path), "<p>\xEA" "caf\xE9 cr\xE8me</p>\r\n");
    EXPECT_EQ(prompts.asked().size(), 1u) << "only the file dialog of Open was shown";
}

TEST_F(main_window_fixture, a_page_declaring_an_ebcdic_charset_opens_as_windows_1252_and_saves_typing_so) {
    // cp037 is an EBCDIC code page, where letters have other codes than in ASCII. Decoding by the
    // declaration would garble the markup, which is plain ASCII here.
    const std::string bytes = "<html><head><meta charset=\"cp037\"></head><body>caf\xE9</body></html>\r\n";
    const std::string path = folder.write("ebcdic.html", bytes);
    prompts.answer_open(path);
    window.commands().run("mnuopen_click");
    code_editor& editor = window.documents_area().editor();
    ASSERT_EQ(editor.text(), "<html><head><meta charset=\"cp037\"></head><body>caf\xC3\xA9</body></html>\r\n")
        << "the markup reads as it is written";

    // The place is searched in the editor's own text, because the accented letter before it takes
    // two bytes there and one in the file.
    editor.set_selection({editor.text().find("</body>"), 0});
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\xC3\xA9"));
    QApplication::sendEvent(&editor, &press);
    window.commands().run("mnusave_click");
    // Both letters are written as the single byte E9, and the charset declaration stays as it was.
    EXPECT_EQ(read_file_bytes(path), "<html><head><meta charset=\"cp037\"></head><body>caf\xE9\xE9</body></html>\r\n");
}

}  // namespace
}  // namespace dravik
