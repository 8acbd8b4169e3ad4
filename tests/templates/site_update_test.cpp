// The site-wide update: which files of a folder tree are rebuilt and rewritten, in what order,
// and which are left whole with a remark.
#include "templates/site_update.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "support/temp_folder.h"
#include "templates/instance_rebuild.h"
#include "templates/template_fixtures.h"

namespace dravik {
namespace {

using namespace dravik::testing;
namespace fs = std::filesystem;

class site_update : public ::testing::Test {
protected:
    temp_folder site;
    // The template all pages of the site are made from.
    std::string template_path = site.write("templates/main.dvkt", "<html><head></head><body>" +
                                                                      editable("Main", "text", in_template) +
                                                                      "</body></html>\r\n");

    std::string instance(const std::string& content, const std::string& path = "") const {
        return framed(path.empty() ? template_path : path, "<html><body>" + editable("Main", content) + "</body></html>\r\n");
    }
    // What the walk writes for a page made by `instance`.
    std::string rebuilt(const std::string& content) const {
        const std::string page = instance(content);
        std::string source = read_file_bytes(template_path);
        return update_instance_from_template(source, page, template_path).text + "\r\n";
    }
    std::string remark_for(const site_update_log& log, const std::string& path) const {
        for (const std::string& line : log) {
            if (line.starts_with(path + " - not updated: ")) return line.substr(path.size());
        }
        return "";
    }
};

TEST_F(site_update, rewrites_only_instances_and_lists_the_folder_before_its_subfolders) {
    const std::string picture("GIF89a\0\x01\x02<!--#instance#begin#x\0", 31);
    site.write("www/c.gif", picture);
    site.write("www/b.html", "<p>plain page</p>");
    const std::string nested = site.write("www/a sub/d.html", instance("nested"));
    const std::string top = site.write("www/z.html", instance("mine"));
    const std::string zero = site.write("www/0.bin", std::string("\0\0<!--#instance#\0", 17));

    site_update_log log;
    update_site_folder_from_templates(site.file("www/"), log);

    EXPECT_EQ(log, (site_update_log{top, nested}));
    EXPECT_EQ(read_file_bytes(top), rebuilt("mine"));
    EXPECT_EQ(read_file_bytes(nested), rebuilt("nested"));
    EXPECT_TRUE(read_file_bytes(top).ends_with("</html>\r\n<!--#instance#end#" + template_path + "#-->\r\n"));
    EXPECT_EQ(read_file_bytes(site.file("www/b.html")), "<p>plain page</p>");
    EXPECT_EQ(read_file_bytes(site.file("www/c.gif")), picture);
    EXPECT_EQ(read_file_bytes(zero), std::string("\0\0<!--#instance#\0", 17));
}

TEST_F(site_update, files_in_name_order_then_subfolders_depth_first) {
    const std::string b = site.write("s/b.html", instance("b"));
    const std::string a = site.write("s/a.html", instance("a"));
    const std::string deep = site.write("s/a/x/deep.html", instance("deep"));
    const std::string a_sub = site.write("s/a/y.html", instance("y"));
    const std::string z_sub = site.write("s/z/1.html", instance("1"));
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(log, (site_update_log{a, b, a_sub, deep, z_sub}));
}

TEST_F(site_update, a_folder_link_loop_ends_and_its_pages_are_visited_once) {
    const std::string page = site.write("s/in/page.html", instance("once"));
    fs::create_directory_symlink("..", site.file("s/in/loop"));
    site_update_log log;
    update_site_folder_from_templates(site.file("s"), log);
    EXPECT_EQ(log, site_update_log{page});
}

TEST_F(site_update, unreadable_template_and_read_only_page_stay_whole_the_rest_is_rewritten) {
    const std::string missing_template = site.file("templates/gone.dvkt");
    const std::string orphan_text = instance("orphan", missing_template);
    const std::string orphan = site.write("s/a.html", orphan_text);
    const std::string locked_text = instance("locked");
    const std::string locked = site.write("s/b.html", locked_text);
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const std::string shared = site.write("s/c.html", instance("shared"));
    ASSERT_EQ(::chmod(shared.c_str(), 0640), 0);

    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);

    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(remark_for(log, orphan),
              " - not updated: template " + missing_template + " could not be read: No such file or directory");
    EXPECT_EQ(remark_for(log, locked), " - not updated: it could not be written: Permission denied");
    EXPECT_EQ(log[2], shared);
    EXPECT_EQ(read_file_bytes(orphan), orphan_text);
    EXPECT_EQ(read_file_bytes(locked), locked_text);
    EXPECT_EQ(read_file_bytes(shared), rebuilt("shared"));
    struct stat info {};
    ASSERT_EQ(::stat(shared.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(locked.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

TEST_F(site_update, a_page_whose_text_the_template_has_no_place_for_stays_byte_for_byte) {
    const std::string text = framed(template_path, editable("Main", "m") + editable("Old", "my notes")) + "\n";
    const std::string page = site.write("s/a.html", text);
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(log, site_update_log{page + " - not updated: template " + template_path +
                                   " has no editable region for the text of \"Old\""});
    EXPECT_EQ(read_file_bytes(page), text);
}

TEST_F(site_update, a_failed_rebuild_leaves_the_page_whole) {
    const std::string rows_template = site.write("templates/rows.dvkt", repeated("R", "<tr></tr>", in_template));
    std::string entries;
    for (int k = 0; k < 32768; ++k) entries += entry("");
    const std::string text = framed(rows_template, repeated("R", entries));
    const std::string page = site.write("s/a.html", text);
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(log, site_update_log{page + " - not updated: it could not be rebuilt from template " + rows_template});
    EXPECT_EQ(read_file_bytes(page), text);
}

TEST_F(site_update, an_empty_template_is_a_template) {
    const std::string empty_template = site.write("templates/empty.dvkt", "");
    const std::string page = site.write("s/a.html", framed(empty_template, "<p>locked</p>"));
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(log, site_update_log{page});
    EXPECT_EQ(read_file_bytes(page), framed(empty_template, "") + "\r\n");
}

TEST_F(site_update, a_page_naming_no_template_or_an_unclosed_frame_is_passed_over) {
    const std::string unclosed = site.write("s/a.html", "<!--#instance#begin#" + template_path);
    const std::string regions_only = site.write("s/b.html", editable("Main", "x"));
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(read_file_bytes(unclosed), "<!--#instance#begin#" + template_path);
    EXPECT_EQ(read_file_bytes(regions_only), editable("Main", "x"));
}

TEST_F(site_update, paths_with_blanks_and_utf8_are_walked) {
    const std::string accented_template = site.write("mod\xC3\xA8les/t #1 \xC3\xA9.dvkt", editable("A", "", in_template));
    const std::string page = site.write("my site/caf\xC3\xA9/p\xC3\xA1gina 1.html", framed(accented_template, editable("A", "x")));
    site_update_log log;
    update_site_folder_from_templates(site.file("my site/"), log);
    // A path holding "#" reads back as its part after the last "#", which names no file.
    EXPECT_EQ(log, site_update_log{page + " - not updated: template 1 \xC3\xA9.dvkt could not be read: No such file or directory"});
    fs::rename(accented_template, site.file("mod\xC3\xA8les/t 1 \xC3\xA9.dvkt"));
    const std::string clean_template = site.file("mod\xC3\xA8les/t 1 \xC3\xA9.dvkt");
    site.write("my site/caf\xC3\xA9/p\xC3\xA1gina 1.html", framed(clean_template, editable("A", "x")));
    log.clear();
    update_site_folder_from_templates(site.file("my site/"), log);
    EXPECT_EQ(log, site_update_log{page});
    EXPECT_EQ(read_file_bytes(page), framed(clean_template, editable("A", "x")) + "\r\n");
}

TEST_F(site_update, legacy_bytes_of_editable_text_stay_and_a_byte_order_mark_is_kept) {
    const std::string bom = "\xEF\xBB\xBF";
    const std::string utf8_template = site.write("templates/utf8.dvkt", bom + "<p>" + editable("A", "", in_template) + "</p>");
    const std::string legacy_text = "caf\xE9 cr\xE8me \x80";
    const std::string legacy = site.write("s/a.html", framed(utf8_template, editable("A", legacy_text)));
    const std::string marked = site.write("s/b.html", bom + framed(utf8_template, editable("A", "\xC3\xA9t\xC3\xA9")));
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(log, (site_update_log{legacy, marked}));
    EXPECT_EQ(read_file_bytes(legacy), framed(utf8_template, "<p>" + editable("A", legacy_text) + "</p>") + "\r\n");
    EXPECT_EQ(read_file_bytes(marked), bom + framed(utf8_template, "<p>" + editable("A", "\xC3\xA9t\xC3\xA9") + "</p>") + "\r\n");
}

TEST_F(site_update, an_empty_folder_path_does_nothing) {
    site_update_log log;
    update_site_folder_from_templates("", log);
    EXPECT_TRUE(log.empty());
}

TEST_F(site_update, a_folder_that_cannot_be_listed_is_remarked) {
    site_update_log log;
    update_site_folder_from_templates(site.file("nowhere/"), log);
    EXPECT_EQ(log, site_update_log{site.file("nowhere/") + " - not updated: the folder could not be listed: No such file or directory"});
}

}  // namespace
}  // namespace dravik
