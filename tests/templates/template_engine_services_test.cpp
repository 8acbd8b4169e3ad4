// The template engine as the commands reach it: each service answers what the engine's routine
// answers for the same arguments.
#include "templates/template_engine_services.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "templates/template_fixtures.h"

namespace dravik::testing {
namespace {

// Builds the service table once with template_engine_services and calls its members with arguments
// whose effect shows in the answer. Marker texts serve the name, rebuild and file list services,
// while the list expansion and the folder update also use real files in a temporary folder.
TEST(template_engine_services, each_service_reaches_its_routine_with_the_arguments_in_their_places) {
    const template_services engine = template_engine_services();
    const std::string source = "<b>" + editable("Main", "", in_template) + "</b>";
    const std::string page = framed("/t/a.dvkt", editable("Main", "mine") + editable("Old", "lost"));

    EXPECT_EQ(engine.get_instance_template_name(page), "/t/a.dvkt");
    EXPECT_EQ(engine.get_instance_template_name("<p>x</p>"), "888ERROR888");
    // The page names /t/a.dvkt and the call passes /t/b.dvkt, so the new frame shows that the
    // third argument is the one written. Old has no place in the source; its name is returned and
    // its text is left out.
    const template_rebuild rebuilt = engine.update_instance_from_template(source, page, "/t/b.dvkt");
    EXPECT_EQ(rebuilt.text, framed("/t/b.dvkt", "<b>" + editable("Main", "mine") + "</b>"));
    EXPECT_EQ(rebuilt.dropped_regions, std::vector<std::string>{"Old"});

    temp_folder folder;
    folder.write("list/a.html", "");
    const file_list_expansion expanded = engine.execute_auto_filelists(
        "<!--#autofilelist#begin#L#no#*.html#rel#" + folder.file("list/") + "#-->[<!--#autofilename#-->]<!--#autofilelist#end#L#-->");
    EXPECT_EQ(expanded.text, "[" + folder.file("list/a.html") + "]");
    EXPECT_EQ(expanded.message, "");

    const std::string template_path = folder.write("site/t.dvkt", source);
    // t.dvkt lies in the walked folder too, but has no instance frame and so gets no log line.
    const std::string instance = folder.write("site/sub/a.html", framed(template_path, editable("Main", "x")));
    std::vector<std::string> log;
    std::vector<std::string> handed_over;
    // No stop flag is passed; the callback must still receive the same lines, in the same order,
    // as the log.
    EXPECT_TRUE(engine.update_site_folder_from_templates(folder.file("site/"), log, nullptr,
                                                         [&](const std::string& line) { handed_over.push_back(line); }));
    EXPECT_EQ(handed_over, log);
    EXPECT_EQ(log, std::vector<std::string>{instance});
}

}  // namespace
}  // namespace dravik::testing
