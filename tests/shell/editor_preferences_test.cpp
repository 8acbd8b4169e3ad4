/*
 * Tests how the editor's colours are loaded from an XML file into a preferences object that
 * signals when they change. Most tests write a small file, load it, and compare the colours, the
 * returned report and the number of signals. A file that cannot be used changes nothing, while a
 * single bad colour costs only itself and leaves the others to load. The last test reads the two
 * shipped files and fixes the order of their attributes.
 */
#include "shell/editor_preferences.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "support/temp_folder.h"

namespace dravik {
namespace {

std::string pref_file(const std::string& attributes) { return "<EDITOR_PREF " + attributes + " />"; }

// Besides the five colours this holds a font name, which must not disturb the load or the report.
const std::string all_five =
    R"(EDITBOX_BACKCOLOR="255" EDITFORM_BACKCOLOR="65280" EDITBOX_FONT_NAME="Mono" )"
    R"(EDITBOX_AUTOCOMPLETE_BACKCOLOR="16711680" EDITBOX_GUTTER_BACKCOLOR="8421504" )"
    R"(EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR="16777215")";

TEST(editor_preferences, reads_the_five_colours_and_tells_the_watchers) {
    testing::temp_folder dir;
    editor_preferences prefs;
    int told = 0;
    // The counter is connected before the load, so a signal sent while loading is counted.
    QObject::connect(&prefs, &editor_preferences::colours_changed, [&] { ++told; });
    const load_report report = load_editor_preferences(dir.write("pref.xml", pref_file(all_five)), prefs);
    EXPECT_TRUE(report.ok) << report.message;
    // The fields do not follow the order of the attributes: the gutter colour 8421504 stands
    // third, ahead of the autocomplete colour 16711680.
    EXPECT_EQ(prefs.colours(), (editor_colours{255, 65280, 8421504, 16711680, 16777215}));
    EXPECT_EQ(prefs.dialog_back_color(), 65280u);
    // Five new colours give one signal, not five.
    EXPECT_EQ(told, 1);
}

TEST(editor_preferences, the_first_element_anywhere_in_the_document_counts) {
    testing::temp_folder dir;
    editor_preferences prefs;
    // The nested element comes first in document order, so its 1 wins over the 2 that stands at a
    // higher level. The report is not checked because the other colours are absent, and an absent
    // colour is itself reported.
    const std::string text = "<prefs><other/><group><EDITOR_PREF EDITBOX_BACKCOLOR=\"1\"/></group>"
                             "<EDITOR_PREF EDITBOX_BACKCOLOR=\"2\"/></prefs>";
    load_editor_preferences(dir.write("pref.xml", text), prefs);
    EXPECT_EQ(prefs.colours().editbox_back, 1u);
}

TEST(editor_preferences, a_file_that_cannot_be_read_changes_nothing_and_says_so) {
    testing::temp_folder dir;
    // The malformed text never closes its tag. The last case puts a valid colour on an element
    // with another name, where it must not be picked up.
    const struct {
        const char* name;
        std::string text;  // "" = no file at all
    } cases[] = {
        {"missing file", ""},
        {"malformed", "<EDITOR_PREF EDITBOX_BACKCOLOR=\"1\""},
        {"no element", "<PREFS EDITBOX_BACKCOLOR=\"1\"/>"},
    };
    for (const auto& c : cases) {
        editor_preferences prefs;
        const editor_colours before = prefs.colours();
        int told = 0;
        QObject::connect(&prefs, &editor_preferences::colours_changed, [&] { ++told; });
        // For the empty text only a path is formed and nothing is written, so the loader meets a
        // file that does not exist.
        const std::string path = c.text.empty() ? dir.file("absent.xml") : dir.write(std::string(c.name) + ".xml", c.text);
        const load_report report = load_editor_preferences(path, prefs);
        EXPECT_FALSE(report.ok) << c.name;
        EXPECT_NE(report.message.find(path), std::string::npos) << c.name << ": " << report.message;
        EXPECT_EQ(prefs.colours(), before) << c.name;
        EXPECT_EQ(told, 0) << c.name;
    }
}

TEST(editor_preferences, a_colour_that_is_no_colour_number_keeps_its_old_value) {
    testing::temp_folder dir;
    editor_preferences prefs;
    const editor_colours before = prefs.colours();
    // The first three values fail in different ways: a trailing letter, a negative number, and
    // 16777216, which is one above the largest 24-bit colour. The value 42 is good, and the
    // explanation colour is left out altogether.
    const std::string text = pref_file(R"(EDITBOX_BACKCOLOR="12x" EDITFORM_BACKCOLOR="-5" )"
                                       R"(EDITBOX_GUTTER_BACKCOLOR="16777216" EDITBOX_AUTOCOMPLETE_BACKCOLOR="42")");
    const load_report report = load_editor_preferences(dir.write("pref.xml", text), prefs);
    EXPECT_FALSE(report.ok);
    // These are the three bad values and the missing one; the report has to name them all, not
    // just the first.
    for (const char* named : {"EDITBOX_BACKCOLOR", "EDITFORM_BACKCOLOR", "EDITBOX_GUTTER_BACKCOLOR",
                              "EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR"})
        EXPECT_NE(report.message.find(named), std::string::npos) << named;
    editor_colours expected = before;
    // The good colour is taken over even though the report as a whole is not ok.
    expected.autocomplete_back = 42;
    EXPECT_EQ(prefs.colours(), expected);
}

TEST(editor_preferences, shipped_files_carry_the_twelve_attributes_in_order_and_load) {
    const std::vector<std::string> order = {
        "EDITBOX_BACKCOLOR", "EDITFORM_BACKCOLOR", "EDITBOX_FONT_NAME", "EDITBOX_FONT_SIZE",
        "EDITBOX_BACKGROUND_PICTURE", "EDITBOX_AUTOCOMPLETE_SHOW", "EDITBOX_AUTOCOMPLETE_EXPLANATION_SHOW",
        "EDITBOX_AUTOCOMPLETE_BACKCOLOR", "EDITBOX_GUTTER_BACKCOLOR", "EDITBOX_AUTOCOMPLETE_EXPLANATION_BACKCOLOR",
        "EDITBOX_AUTOINDENT", "EDITBOX_LINE_NUMBERS"};
    for (const char* file : {"configuration/pref.xml", "configuration/defaults/pref.xml"}) {
        const std::string path = std::string(DRAVIK_PROGRAM_DATA) + "/" + file;
        const std::string bytes = testing::read_file_bytes(path);
        ASSERT_EQ(bytes.rfind("<EDITOR_PREF", 0), 0u) << file << " must begin with its root element";
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(path.c_str())) << file;
        std::vector<std::string> names;
        // Attributes are visited in document order, so comparing the two lists checks the names,
        // their number and their order at once.
        for (pugi::xml_attribute a : doc.first_child().attributes()) names.emplace_back(a.name());
        EXPECT_EQ(names, order) << file;

        editor_preferences prefs;
        const load_report report = load_editor_preferences(path, prefs);
        EXPECT_TRUE(report.ok) << report.message;
        // The window colour is the main window's designed background.
        EXPECT_EQ(prefs.colours().editform_back, 16375236u) << file;
    }
}

}  // namespace
}  // namespace dravik
