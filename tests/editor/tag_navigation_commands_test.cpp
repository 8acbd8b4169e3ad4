#include "editor/tag_navigation_commands.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/editor_fixtures.h"

namespace dravik {
namespace {

using testing::doc;

TEST(tag_navigation_commands, move_the_caret_from_tag_to_tag_through_the_registry) {
    struct move_case {
        const char* name;
        const char* command;
        std::string marked;
        std::size_t caret_after;
    };
    const move_case cases[] = {
        {"next passes over the tag at the caret, lands after the bracket", "mnueditnexttag_click",
         "|<p>a<b>x</b>", 5},
        {"next from inside a tag", "mnueditnexttag_click", "<|p>a<b>x</b>", 5},
        {"next finds an end tag", "mnueditnexttag_click", "<p>a<b>|x</b>", 9},
        {"previous tag", "mnueditprevioustag_click", "<p>a<b>x|</b>", 5},
        {"previous from the start stays", "mnueditprevioustag_click", "|<p>a", 0},
        {"next with none after stays", "mnueditnexttag_click", "<p>a|bc", 4},
    };
    const std::unique_ptr<tag_dictionary> dictionary = make_builtin_tag_dictionary();
    for (const move_case& c : cases) {
        auto d = doc(c.marked);
        memory_editor ed(d.text);
        ed.set_selection({static_cast<std::size_t>(d.caret), 0});
        command_registry commands;
        register_tag_navigation_commands(commands, ed, *dictionary);
        commands.run(c.command);
        EXPECT_EQ(ed.selection(), (text_range{c.caret_after, 0})) << c.name;
        EXPECT_EQ(ed.text(), d.text) << c.name;
    }
}

}  // namespace
}  // namespace dravik
