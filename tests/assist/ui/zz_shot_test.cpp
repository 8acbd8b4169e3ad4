/*
 * Puts the coloured editor and its completion list on the screen for ten seconds to be looked at;
 * apart from running through, it checks nothing. It runs only when the environment variable SHOT
 * is set: "attr" shows the attribute list of a td tag, and another non-empty value shows the tag
 * list. Styles must be loaded before the looks and the colouring use them, and the list is filled
 * before it takes the keys.
 */
#include <gtest/gtest.h>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include "../assist_fixtures.h"
#include "assist/ui/code_completion.h"
#include "assist/ui/completion_list.h"
#include "assist/syntax_looks.h"
#include "assist/syntax_colouring.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "shell/ui/menu_icons.h"
#include "shell/syntax_styles.h"
#include "shell/editor_preferences.h"
namespace dravik {
TEST(shot, show) {
    if (qgetenv("SHOT").isEmpty()) GTEST_SKIP();
    auto dictionary = testing::load_shipped_dictionary();
    attribute_classes classes{testing::shipped_program_folder()};
    tag_attribute_lists lists; completion_values values; scripted_prompts prompts; common_file_dialog dlg{prompts};
    editor_switches sw;
    QWidget surface; surface.resize(800, 500);
    // The surface deletes the editor. The completion object further down is declared later and so
    // goes first.
    auto* editor = new code_editor(&surface); editor->setGeometry(10, 10, 780, 480);
    syntax_style_tables styles; bool suppress = false;
    load_syntax_coloring(testing::shipped_program_folder() + "configuration/html_syntax_coloring.xml", *dictionary, styles);
    apply_syntax_looks(*editor, styles);
    editor->set_text("<html>\r\n<head><title>Test</title></head>\r\n<body bgcolor=\"#FFFFFF\">\r\n<table border=1>\r\n<tr><td>cell</td></tr>\r\n</table>\r\n<");
    syntax_colouring colouring(*editor, *dictionary, styles, suppress);
    // The end lies far beyond this short text, so the whole of it is coloured.
    colouring.set_color_syntax_range(0, 10000);
    // Puts the caret behind the lone "<" that ends the text, where a tag name would be typed.
    editor->set_selection({editor->length(), 0});
    code_completion c(*editor, surface, {*dictionary, classes, lists, values, dlg,
        [](const std::string& k) { return menu_icon(testing::shipped_program_folder(), k); }, {}, {}, {}}, sw);
    editor_preferences prefs;
    load_editor_preferences(testing::shipped_program_folder() + "configuration/pref.xml", prefs);
    c.set_colours(prefs.colours());
    surface.show();
    QTest::qWaitForWindowExposed(&surface);
    std::string mode = qgetenv("SHOT").toStdString();
    if (mode == "attr") {
        // Selects that last "<" and replaces it with "<td ", leaving the caret where an attribute
        // would follow.
        editor->set_selection({editor->length() - 1, 1}); editor->replace_selection("<td ");
        c.autoc_list_attributes(dictionary->findtag("td")); c.place_at_caret();
        c.autoc_list_attributes(dictionary->findtag("td"));
        c.focus_list();
        QTest::keyClick(&c.autoclv(), Qt::Key_Down);
        QTest::keyClick(&c.autoclv(), Qt::Key_Down);
    } else {
        c.autoc_show_tags();
        c.focus_list();
        QTest::keyClick(&c.autoclv(), Qt::Key_End);
        QTest::keyClick(&c.autoclv(), Qt::Key_Down);
    }
    // Waits while still handling events, so the window keeps painting and reacting.
    QTest::qWait(10000);
}
}
