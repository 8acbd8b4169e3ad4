// The object elements of the applet and component dialogs and the param lines of their parameter
// lists: the spacing the applet element has always had, what is written only when asked for, the
// class ID's braces, and quoting of every attribute value.
#include "dialogs/object_markup.h"

#include <gtest/gtest.h>

#include "support/named_case.h"

namespace dravik {
namespace {

// Checks the object elements written for applets and components, and the parameter lines they both
// contain. The applet element is compared down to its uneven blanks, which depend on the options
// that are filled. For a component, the typed class is first stripped of its scheme and braces,
// and the element builder then adds the scheme itself. Attribute values have their double quotes
// escaped throughout.
struct object_applet_case {
    std::string name;
    applet_fields fields;
    std::string expected;
};

class applet_element : public ::testing::TestWithParam<object_applet_case> {};

TEST_P(applet_element, is_written_line_by_line) {
    EXPECT_EQ(build_applet_element(GetParam().fields), GetParam().expected);
}

// The opening line is the same in every applet case, so only what follows it differs between them.
const std::string java_line = "<object codetype=\"application/java\"\r\n";

// The class is followed by one blank. A ticked size adds two more and its attributes, and a
// codebase adds a blank before and after itself. That is why a size without a codebase is the one
// form with no blank before the bracket. A ticked size is written even when both boxes are empty.
// Parameters keep their order and repeated names: both "speed" rows appear.
INSTANTIATE_TEST_SUITE_P(
    fields, applet_element,
    ::testing::Values(
        object_applet_case{"class_alone", {"Clock.class"}, java_line + "  classid = \"Clock.class\" >\r\n</object>"},
        object_applet_case{"size_and_codebase",
                    {"Clock.class", true, "100", "50", "applets/", {}},
                    java_line +
                        "  classid = \"Clock.class\"   width=\"100\" height=\"50\" codebase=\"applets/\" >\r\n"
                        "</object>"},
        object_applet_case{"size_unticked_writes_none",
                    {"Clock.class", false, "100", "50", "", {}},
                    java_line + "  classid = \"Clock.class\" >\r\n</object>"},
        object_applet_case{"ticked_size_with_empty_boxes",
                    {"Clock.class", true, "", "", "", {}},
                    java_line + "  classid = \"Clock.class\"   width=\"\" height=\"\">\r\n</object>"},
        object_applet_case{"parameters_in_order",
                    {"Clock.class", false, "", "", "./classes/", {{"speed", "5"}, {"speed", "6"}}},
                    java_line +
                        "  classid = \"Clock.class\"  codebase=\"./classes/\" >\r\n"
                        "<param name=\"speed\" value=\"5\">\r\n<param name=\"speed\" value=\"6\">\r\n</object>"},
        object_applet_case{"every_value_quoted",
                    {"a\"b", true, "1\"", "2\"", "c\"d", {{"n\"", "v\" onload=\"x"}}},
                    java_line +
                        "  classid = \"a&quot;b\"   width=\"1&quot;\" height=\"2&quot;\" codebase=\"c&quot;d\" >\r\n"
                        "<param name=\"n&quot;\" value=\"v&quot; onload=&quot;x\">\r\n</object>"}),
    testing::case_name{});

// Each line brings its own line break, so the closing tag can follow directly, and an empty list
// adds nothing at all.
TEST(parameter_lines, one_line_per_row_each_ending_in_cr_lf) {
    EXPECT_EQ(build_parameter_lines(std::vector<object_parameter>{{"src", "a.swf"}}),
              "<param name=\"src\" value=\"a.swf\">\r\n");
    EXPECT_EQ(build_parameter_lines({}), "");
}

struct class_id_case {
    std::string name;
    std::string typed;
    // Nothing means that no class is left once the scheme and braces are gone, as with "clsid:" or
    // "{}".
    std::optional<std::string> class_id;
};

class component_class : public ::testing::TestWithParam<class_id_case> {};

TEST_P(component_class, loses_a_typed_scheme_and_its_braces_only) {
    EXPECT_EQ(component_class_id(GetParam().typed), GetParam().class_id);
}

// The scheme goes first, in any letter case, and then the braces, so "clsid:{0123}" becomes
// "0123". Braces are removed only as a pair: "{0123" keeps its single one. What remains is not
// checked for the form of a class ID, so "x" is accepted.
INSTANTIATE_TEST_SUITE_P(
    typed, component_class,
    ::testing::Values(class_id_case{"listed_in_braces", "{01234567-89AB-CDEF-0123-456789ABCDEF}",
                                    "01234567-89AB-CDEF-0123-456789ABCDEF"},
                      class_id_case{"typed_without_braces", "01234567-89AB-CDEF-0123-456789ABCDEF",
                                    "01234567-89AB-CDEF-0123-456789ABCDEF"},
                      class_id_case{"typed_with_the_scheme", "CLSID:01234567-89AB-CDEF-0123-456789ABCDEF",
                                    "01234567-89AB-CDEF-0123-456789ABCDEF"},
                      class_id_case{"scheme_and_braces", "clsid:{0123}", "0123"},
                      class_id_case{"scheme_alone", "clsid:", std::nullopt},
                      class_id_case{"one_brace_is_kept", "{0123", "{0123"},
                      class_id_case{"single_character", "x", "x"},
                      class_id_case{"empty", "", std::nullopt},
                      class_id_case{"only_braces", "{}", std::nullopt}),
    testing::case_name{});

// The builder writes "clsid:" itself, so it must be given the stripped ID; one that still had its
// scheme would get it twice.
TEST(component_element, holds_the_class_and_the_parameters) {
    EXPECT_EQ(build_component_element("01234567-89AB-CDEF-0123-456789ABCDEF", {}),
              "<object classid=\"clsid:01234567-89AB-CDEF-0123-456789ABCDEF\">\r\n</object>");
    // A quote in the ID is escaped like any other value, and the parameter lines stand between the
    // start and end tags.
    EXPECT_EQ(build_component_element("a\"b", std::vector<object_parameter>{{"src", "a.swf"}}),
              "<object classid=\"clsid:a&quot;b\">\r\n<param name=\"src\" value=\"a.swf\">\r\n</object>");
}

}  // namespace
}  // namespace dravik
