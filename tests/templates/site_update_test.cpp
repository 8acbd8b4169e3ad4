// The site-wide update: which files of a folder tree are rebuilt and rewritten, in what order,
// and which are left whole with a remark.
#include "templates/site_update.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "support/temp_folder.h"
#include "templates/instance_rebuild.h"
#include "templates/template_fixtures.h"

namespace dravik {
namespace {

using namespace dravik::testing;
namespace fs = std::filesystem;

// Runs update_site_folder_from_templates over small folder trees and compares its log and the
// bytes left on disk. The walk adds one log line per page it handles: the bare path when the page
// was rewritten, or the path, a fixed phrase and the reason when it was left whole. Files without
// a complete instance frame get no line. Pages come from the fixture's instance(), and rebuilt()
// gives the bytes expected afterwards.
void overwrite(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class site_update : public ::testing::Test {
protected:
    // Must stay declared before template_path, whose initialiser writes into this folder; members
    // are initialised in order of declaration.
    temp_folder site;
    // The template all pages of the site are made from.
    std::string template_path = site.write("templates/main.dvkt", "<html><head></head><body>" +
                                                                      editable("Main", "text", in_template) +
                                                                      "</body></html>\r\n");

    // The page has no head element although the fixture's template has one, so a rewrite from that
    // template shows in the bytes. An empty path stands for the fixture's template.
    std::string instance(const std::string& content, const std::string& path = "") const {
        return framed(path.empty() ? template_path : path, "<html><body>" + editable("Main", content) + "</body></html>\r\n");
    }
    // What the walk writes for a page made by `instance`.
    std::string rebuilt(const std::string& content) const {
        // Reads the template from disk at the time of the call, so it has to run before a test
        // changes that file. The walk ends the page with a line break after the closing frame
        // marker, which the rebuild's text lacks.
        const std::string page = instance(content);
        std::string source = read_file_bytes(template_path);
        return update_instance_from_template(source, page, template_path).text + "\r\n";
    }
    std::string remark_for(const site_update_log& log, const std::string& path) const {
        for (const std::string& line : log) {
            // Matching the phrase as well as the path passes over the bare line of a rewritten
            // page. The result starts at the blank after the path, and is empty when no remark
            // exists.
            if (line.starts_with(path + " - not updated: ")) return line.substr(path.size());
        }
        return "";
    }
};

TEST_F(site_update, rewrites_only_instances_and_lists_the_folder_before_its_subfolders) {
    // The length is given because the bytes hold zeros; without it the string would end after
    // GIF89a, 6 bytes instead of 31. The begin marker inside is not closed, so the picture names
    // no template.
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

// The pages are written in an order other than the expected one, so creation order does not
// decide. Inside s/a the file y.html precedes x/deep.html, and the whole of s/a is finished before
// s/z.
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
    // The link's target is taken from the folder that holds it, so s/in/loop leads back to s.
    // Following it without remembering visited folders would reach page.html again and again.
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
    // The mask keeps the permission, set-id and sticky bits and drops the file type. A rewritten
    // page keeps the mode it had, 0640 here.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    ASSERT_EQ(::stat(locked.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
}

TEST_F(site_update, a_page_whose_text_the_template_has_no_place_for_stays_byte_for_byte) {
    // The template has a place for Main only, so a rebuild would drop "my notes". The text ends in
    // a bare line feed where a rewrite would end in a carriage return and line feed, so even a
    // rewrite with the same content would show.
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
    // With 32768 entries the rebuild gives up, though the template does have the region R; the
    // remark therefore speaks of the rebuild and not of a region without a place.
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
    // Text outside editable regions belongs to the template, so the paragraph disappears and only
    // the frame remains. A template of zero bytes must not be mistaken for one that could not be
    // read.
    const std::string page = site.write("s/a.html", framed(empty_template, "<p>locked</p>"));
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(log, site_update_log{page});
    EXPECT_EQ(read_file_bytes(page), framed(empty_template, "") + "\r\n");
}

TEST_F(site_update, a_page_naming_no_template_or_an_unclosed_frame_is_passed_over) {
    // No "#-->" follows the path, so no template name can be read from the frame; the second page
    // has an instance region but no frame at all. Neither is an error, hence the empty log.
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
    // These single bytes above 0x7F are not valid UTF-8 here. They must come back unconverted even
    // though the template is UTF-8.
    const std::string legacy_text = "caf\xE9 cr\xE8me \x80";
    const std::string legacy = site.write("s/a.html", framed(utf8_template, editable("A", legacy_text)));
    const std::string marked = site.write("s/b.html", bom + framed(utf8_template, editable("A", "\xC3\xA9t\xC3\xA9")));
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(log, (site_update_log{legacy, marked}));
    // The template's own byte order mark is not carried into a page that had none; the marked page
    // keeps its one mark, in front of the frame.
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

// Another program saving the template during the walk (here: after the first page is written,
// through the walk's own log line) once cut later pages short and mixed template versions. The
// copy read at the start serves the whole walk.
TEST_F(site_update, a_template_rewritten_during_the_walk_changes_no_page_of_that_walk) {
    std::vector<std::string> pages;
    // Numbers from 100 to 119 all have three digits, so name order equals the order in which the
    // paths are stored here and the log can be compared with the whole list.
    for (int i = 0; i < 20; ++i) pages.push_back(site.write("s/p" + std::to_string(100 + i) + ".html", instance("page")));
    const std::string expected = rebuilt("page");
    std::atomic<bool> stop{false};
    site_update_log log;
    int lines = 0;
    const bool finished = update_site_folder_from_templates(site.file("s/"), log, {&stop, [&](const std::string&) {
        // Half a template, as a writer that has not finished leaves it, then a new version.
        if (++lines == 1) overwrite(template_path, "<html><head></head><body>" + editable("Main", "text", in_template));
        // By now five pages are logged; a walk that read the template again would put NEW into the
        // sixth.
        if (lines == 5) overwrite(template_path, "<html><body>NEW" + editable("Main", "t", in_template) + "</body></html>");
    }});
    EXPECT_TRUE(finished);
    EXPECT_EQ(log, pages);
    for (const std::string& page : pages) EXPECT_EQ(read_file_bytes(page), expected) << page;
}

TEST_F(site_update, an_incomplete_template_updates_no_page_and_says_why) {
    // The begin marker for Main has 37 characters, so a cut at 40 leaves it and "tex". The
    // region's end marker and the closing tags are gone.
    overwrite(template_path, "<html><head></head><body>" + editable("Main", "text", in_template).substr(0, 40));
    const std::string page = site.write("s/a.html", instance("mine"));
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(read_file_bytes(page), instance("mine"));
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(remark_for(log, page).starts_with(" - not updated: template " + template_path + " is incomplete: ")) << log[0];

    EXPECT_EQ(incomplete_template_reason("<html><body>" + editable("Main", "text", in_template) + "</body></html>"), "");
    // Only a text that opens html must close it; the missing end tag is reported even though the
    // region itself is complete.
    EXPECT_EQ(incomplete_template_reason("<html><body>" + editable("Main", "text", in_template) + "</body>"),
              "it opens <html> and never closes it");
    EXPECT_EQ(incomplete_template_reason("<p>no document</p>"), "") << "a fragment opens no document";
}

TEST_F(site_update, a_link_to_a_page_outside_the_site_is_left_alone_and_logged) {
    temp_folder elsewhere;
    // Lies in a temporary folder of its own, so the link's target is outside s although the link
    // is inside.
    const std::string outside = elsewhere.write("theirs.html", instance("theirs"));
    const std::string inside = site.write("s/real.html", instance("mine"));
    const std::string link = site.file("s/link.html");
    fs::create_symlink(outside, link);
    const std::string inner_link = site.file("s/inner.html");
    fs::create_symlink(inside, inner_link);
    site_update_log log;
    update_site_folder_from_templates(site.file("s/"), log);
    EXPECT_EQ(read_file_bytes(outside), instance("theirs"));
    EXPECT_EQ(remark_for(log, link), " - not updated: it links to a file outside the site folder");
    EXPECT_EQ(read_file_bytes(inside), rebuilt("mine"));
    // Replacing the path by a new file would have turned the link into an ordinary file; the write
    // must reach the target instead.
    EXPECT_TRUE(fs::is_symlink(inner_link)) << "a link inside the site is followed, not replaced";
}

TEST_F(site_update, a_stop_ends_the_walk_before_the_next_page) {
    for (int i = 0; i < 5; ++i) site.write("s/p" + std::to_string(i) + ".html", instance("page"));
    std::atomic<bool> stop{false};
    site_update_log log;
    // The callback runs after a page's line is logged, so the flag set on the first line stops the
    // walk before the second of five pages, and the result is false.
    const bool finished = update_site_folder_from_templates(site.file("s/"), log, {&stop, [&](const std::string&) { stop = true; }});
    EXPECT_FALSE(finished);
    EXPECT_EQ(log.size(), 1u);
}

}  // namespace
}  // namespace dravik
