/*
 * Tests the path from a clicked menu item to what it does. The first tests take the decoder alone,
 * which turns a key and its bar into a command name, a numbered choice, an HTML wrap or nothing.
 * The fixture then clicks items through a complete dispatcher, where commands and wraps leave a
 * line in one event list and messages land in scripted prompts. The bars differ in how they read
 * keys and in how they treat errors, so some keys appear on more than one bar.
 */
#include "shell/menu_dispatch.h"

#include <gtest/gtest.h>

#include "shell/dispatch_parts.h"
#include "shell/menu_table.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using bar = menu_bar_id;

TEST(decode_menu_key, keys_name_commands_or_are_decoded_by_the_rules_of_their_bar) {
    const auto tags = make_builtin_tag_dictionary();
    struct decode_case {
        bar on;
        const char* key;
        menu_action expected;
    };
    // The first bar decodes font names and sizes, but its custom-tag, font-list and tag keys
    // become plain commands with "_click" added. The second and third bars decode those as well. A
    // tag key gives the part after its last underscore, so "mnutags_tables_td" gives "td", with
    // "mnuh3" read as "h3" and "iframes" as "iframe". On the live-area bar font keys are ordinary
    // commands, and a header leads nowhere except "8mnulacustom", which loses its leading 8.
    const decode_case cases[] = {
        {bar::SmartMenuXP1, "mnufontname7", font_list_choice{7}},
        {bar::SmartMenuXP1, "mnufontsize3", font_size_choice{3}},
        {bar::SmartMenuXP1, "mnufontlist_font2", menu_command{"mnufontlist_font2_click"}},
        {bar::SmartMenuXP1, "mnu_custom_2", menu_command{"mnu_custom_2_click"}},
        {bar::SmartMenuXP1, "mnutags_tables_td", menu_command{"mnutags_tables_td_click"}},
        {bar::SmartMenuXP1, "8mnufile", menu_command{"8mnufile_click"}},
        {bar::SmartMenuXP2, "mnufontname12", font_list_choice{12}},
        {bar::SmartMenuXP2, "mnufontsize3", font_size_choice{3}},
        {bar::SmartMenuXP2, "mnufontlist_font10", font_list_choice{10}},
        {bar::SmartMenuXP3, "mnu_custom_12", custom_tag_choice{12}},
        {bar::SmartMenuXP2, "mnutags_tables_td", html_wrap{"Insert td", "<td>", "</td>"}},
        {bar::SmartMenuXP2, "mnutags_frames_INPUT", html_wrap{"Insert INPUT", "<INPUT>", ""}},
        {bar::SmartMenuXP3, "mnutags_forms_TEXTAREA", html_wrap{"Insert TEXTAREA", "<TEXTAREA>", "</TEXTAREA>"}},
        {bar::SmartMenuXP2, "mnutags_mnuh3", html_wrap{"Insert h3", "<h3>", "</h3>"}},
        {bar::SmartMenuXP2, "mnutags_frames_iframes", html_wrap{"Insert iframe", "<iframe>", "</iframe>"}},
        {bar::SmartMenuXP2, "mnuopen", menu_command{"mnuopen_click"}},
        {bar::SmartMenuXP2, "8mnuformat", menu_command{"8mnuformat_click"}},
        {bar::smlivearea, "mnula640min", menu_command{"mnula640min_click"}},
        {bar::smlivearea, "8mnulanetscape", std::monostate{}},
        {bar::smlivearea, "8mnulacustom", menu_command{"mnulacustom_click"}},
        {bar::smlivearea, "mnufontsize3", menu_command{"mnufontsize3_click"}},
    };
    // The bar is printed along with the key because the same key is listed for several bars with
    // different results.
    for (const decode_case& c : cases)
        EXPECT_EQ(decode_menu_key(c.on, c.key, *tags), c.expected) << c.key << " on bar " << static_cast<int>(c.on);
}

TEST(decode_menu_key, numbers_that_do_not_convert_and_names_that_are_no_tags_are_errors) {
    const auto tags = make_builtin_tag_dictionary();
    // The limits differ by kind: a font size of 99999 would fit 32 bits but is refused, while the
    // custom-tag number here is too large even for 32. The bare "mnutags_" leaves an empty tag
    // name, which is no known tag either.
    const std::pair<bar, const char*> cases[] = {
        {bar::SmartMenuXP2, "8mnufontsize"},          // headers carry the search text but no number
        {bar::SmartMenuXP2, "8mnufontlist"},
        {bar::SmartMenuXP1, "mnufontname"},
        {bar::SmartMenuXP1, "mnufontsize99999"},      // beyond 16 bits
        {bar::SmartMenuXP2, "mnufontlist_font1x"},
        {bar::SmartMenuXP3, "mnu_custom_x"},
        {bar::SmartMenuXP3, "mnu_custom_99999999999"},  // beyond 32 bits
        {bar::SmartMenuXP2, "mnutags_obj_nosuchtag"},
        {bar::SmartMenuXP2, "mnutags_"},
    };
    for (auto [on, key] : cases) EXPECT_THROW(decode_menu_key(on, key, *tags), menu_key_error) << key;
}

// Base classes are built before members, so the bars and the services are ready when the
// dispatcher is constructed. The event list is declared before the dispatcher because the wrap
// callback writes to it.
struct dispatch : ::testing::Test, testing::dispatch_parts {
    testing::temp_folder folder;
    std::vector<std::string> events;
    menu_dispatcher dispatcher{bars, services([this](const html_wrap& wrap) {
                                   events.push_back(wrap.caption + "|" + wrap.opening + "|" + wrap.closing);
                               })};

    void SetUp() override {
        build_menus(bars, folder.path());
        folder.write(custom_tags_file_name,
                     R"(<c><customtag start="a" end="" count="1"/><customtag start="b id='x'" end="b" count="2"/></c>)");
        // The menus must be built first, since this adds the custom items to the third bar.
        custom.load_custom_tags_menu(folder.path(), bars.SmartMenuXP3);
        // The text is captured by copy because the returned function runs long after this call has
        // ended.
        auto log = [this](std::string event) { return [this, event] { events.push_back(event); }; };
        // This command and the next record the choice as they find it while running, so their
        // events show whether the dispatcher stored the number beforehand.
        commands.add("mnufont_click", [this] { events.push_back("mnufont " + std::to_string(font_choice.font_list)); });
        commands.add("mnufontsize_click", [this] { events.push_back("mnufontsize " + std::to_string(font_choice.font_size)); });
        // The key decodes to "mnuopen_click"; the mixed case here relies on the registry ignoring
        // letter case.
        commands.add("mnuOpen_Click", log("mnuopen"));
        commands.add("mnulacustom_click", log("mnulacustom"));
        commands.add("mnuclose_click", [] { throw std::runtime_error("no document"); });
        // Throws an int, not a standard exception, so the bar's error handling has to catch values
        // of any type.
        commands.add("mnumona_click", [] { throw 42; });
        commands.add("mnuindent_click", [] { throw std::runtime_error("no document"); });
        commands.add("mnula640min_click", [] { throw std::runtime_error("no browser"); });
    }
    void click(bar on, const std::string& key) {
        menu_bar_model& model = bars[on];
        // The dispatcher takes item ids, so the key is first turned into a position and then into
        // the id at that position.
        dispatcher.click(on, model.id_at(model.position_of(key)));
    }
};

TEST_F(dispatch, a_click_runs_what_its_key_names_says_what_is_missing_and_each_bar_treats_errors_its_own_way) {
    struct click_case {
        bar on;
        const char* key;
        std::vector<std::string> events;
        const char* message;  // nullptr: nothing shown
        message_icon icon = message_icon::warning;
    };
    // When a command throws, the first bar and the live-area bar each show their own fixed
    // warning, while the second and third bars stay silent. A key that cannot be decoded, like the
    // header "8mnufontsize", takes the same error path and so shows nothing on the second bar. A
    // command nobody registered is treated alike on all four bars: an information message quotes
    // the item's caption.
    const click_case cases[] = {
        {bar::SmartMenuXP2, "mnufontsize3", {"mnufontsize 3"}, nullptr},
        {bar::SmartMenuXP2, "mnufontlist_font10", {"mnufont 10"}, nullptr},
        {bar::SmartMenuXP3, "mnu_custom_2", {"Insert Tag <b id='x'>|<b id='x'>|</b>"}, nullptr},
        {bar::SmartMenuXP2, "mnutags_tables_td", {"Insert td|<td>|</td>"}, nullptr},
        {bar::SmartMenuXP2, "mnutags_frames_INPUT", {"Insert INPUT|<INPUT>|"}, nullptr},
        {bar::SmartMenuXP2, "mnutags_mnuh1", {"Insert h1|<h1>|</h1>"}, nullptr},
        {bar::SmartMenuXP2, "mnutags_frames_iframes", {"Insert iframe|<iframe>|</iframe>"}, nullptr},
        {bar::SmartMenuXP1, "mnuopen", {"mnuopen"}, nullptr},
        {bar::smlivearea, "8mnulacustom", {"mnulacustom"}, nullptr},
        {bar::smlivearea, "8mnulanetscape", {}, nullptr},
        {bar::SmartMenuXP1, "mnuclose", {}, first_bar_error},
        {bar::SmartMenuXP2, "mnuindent", {}, nullptr},
        {bar::SmartMenuXP2, "8mnufontsize", {}, nullptr},
        {bar::SmartMenuXP3, "mnumona", {}, nullptr},
        {bar::smlivearea, "mnula640min", {}, live_area_bar_error},
        // Nobody registered these: every bar names the item.
        {bar::SmartMenuXP1, "mnunew", {}, "\"New\" is not available yet.", message_icon::information},
        {bar::SmartMenuXP2, "mnualignleft", {}, "\"Left\" is not available yet.", message_icon::information},
        {bar::SmartMenuXP3, "mnu_help_website", {}, "\"Visit Nimbrel Software Website\" is not available yet.",
         message_icon::information},
        {bar::smlivearea, "mnula800min", {}, "\"800x600 Minimum\" is not available yet.", message_icon::information},
    };
    for (const click_case& c : cases) {
        events.clear();
        // Fresh prompts for each row keep the count below to that row alone. An answer is queued
        // only where a message is expected.
        prompts = scripted_prompts();
        if (c.message) prompts.answer_message(message_answer::ok);
        click(c.on, c.key);
        EXPECT_EQ(events, c.events) << c.key;
        // This must stop the test on a mismatch, because the lines below take the first prompt.
        ASSERT_EQ(prompts.asked().size(), c.message ? 1u : 0u) << c.key;
        if (!c.message) continue;
        const asked_prompt& asked = prompts.asked().front();
        EXPECT_EQ(asked.text, c.message);
        EXPECT_EQ(asked.icon, c.icon);
        EXPECT_EQ(asked.buttons, message_buttons::ok);
        EXPECT_EQ(asked.title, program_title);
    }
}

TEST_F(dispatch, the_font_choice_is_written_before_the_command_and_kept_after_it) {
    click(bar::SmartMenuXP2, "mnufontsize7");
    click(bar::SmartMenuXP2, "mnufontlist_font4");
    EXPECT_EQ(events, (std::vector<std::string>{"mnufontsize 7", "mnufont 4"}));
    // List and size are kept apart: choosing list 4 afterwards leaves the size at 7.
    EXPECT_EQ(font_choice.font_size, 7);
    EXPECT_EQ(font_choice.font_list, 4);
}

TEST_F(dispatch, an_id_the_bar_never_gave_takes_the_error_path) {
    prompts.answer_message(message_answer::ok);
    dispatcher.click(bar::SmartMenuXP1, 100000);
    // The second bar swallows its error, so two bad clicks lead to just one message, the one from
    // the first bar.
    dispatcher.click(bar::SmartMenuXP2, -1);
    ASSERT_EQ(prompts.asked().size(), 1u);
    EXPECT_EQ(prompts.asked().front().text, first_bar_error);
    EXPECT_TRUE(events.empty());
}

TEST(menu_key_leads_to_command, headers_lead_nowhere_except_the_custom_live_area) {
    // Keys starting with 8 belong to menu headers. The decoder still makes a command name for
    // "8mnuformat", so this function answers a separate question, and an empty key counts as
    // leading nowhere.
    EXPECT_TRUE(menu_key_leads_to_command("mnualignleft"));
    EXPECT_TRUE(menu_key_leads_to_command("8mnulacustom"));
    EXPECT_FALSE(menu_key_leads_to_command("8mnuformat"));
    EXPECT_FALSE(menu_key_leads_to_command(""));
}

}  // namespace
}  // namespace dravik
