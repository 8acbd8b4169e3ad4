#include "platform/page_reach.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/named_case.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

namespace fs = std::filesystem;

// A site with a page and a picture, a file beside the site, a program folder with its data and
// its settings, and links that lead out of the site.
struct reach_layout {
    testing::temp_folder root;
    std::string site = root.path() + "site/";
    std::string program = root.path() + "program/";

    reach_layout() {
        root.write("site/page.html", "<p>page</p>");
        root.write("site/pics/pic one.png", "png");
        root.write("secret.txt", "secret");
        root.write("program/basic/preview/css_background.jpg", "jpg");
        root.write("program/configuration/pref.xml", "<pref/>");
        root.write("program/beside.txt", "beside");
        fs::create_symlink(root.file("secret.txt"), site + "link_out.txt");
        fs::create_symlink(root.path(), site + "folder_out");
        fs::create_symlink(site + "pics/pic one.png", site + "link_in.png");
        root.write("site/.hidden.txt", "hidden");
        root.write("site/.git/config", "[core]");
        fs::create_symlink(site + "page.html", site + ".hidden_link.html");
        // The site as its user reaches it: through a link in another folder.
        root.write("elsewhere/readme.txt", "elsewhere");
        fs::create_symlink(site, root.file("elsewhere/site_link"));
    }
    std::vector<std::string> places() const {
        std::vector<std::string> all = program_data_places(program);
        all.push_back(site);
        all.push_back(root.file("elsewhere/site_link/"));
        return all;
    }
};

struct reach_case {
    std::string name;
    std::string address_path;  // relative to the temporary root, as the page would ask for it
    bool served;
    std::string file;          // the file served, relative to the temporary root
};

class page_reach_rule : public ::testing::TestWithParam<reach_case> {};

TEST_P(page_reach_rule, serves_only_what_lies_inside_the_places) {
    const reach_case& c = GetParam();
    reach_layout layout;
    // The address of a path is percent-encoded as a browser sends it; the root has plain characters.
    const std::string asked = c.address_path.rfind('/', 0) == 0 ? c.address_path : layout.root.path() + c.address_path;
    const std::optional<std::string> served = reachable_file(asked, layout.places(), layout.root.file("home"));
    ASSERT_EQ(served.has_value(), c.served) << asked;
    if (c.served) {
        EXPECT_EQ(*served, fs::canonical(layout.root.file(c.file)).string());
    }
}

INSTANTIATE_TEST_SUITE_P(
    cases, page_reach_rule,
    ::testing::Values(
        reach_case{"the_page_itself", "site/page.html", true, "site/page.html"},
        reach_case{"a_picture_below_with_an_encoded_blank", "site/pics/pic%20one.png", true, "site/pics/pic one.png"},
        reach_case{"a_link_that_stays_inside", "site/link_in.png", true, "site/pics/pic one.png"},
        reach_case{"dot_dot_out_of_the_folder", "site/../secret.txt", false, ""},
        reach_case{"dot_dot_that_comes_back_in", "site/pics/../page.html", true, "site/page.html"},
        reach_case{"percent_encoded_dot_dot", "site/%2e%2e/secret.txt", false, ""},
        reach_case{"percent_encoded_slashes_and_dots", "site%2F%2E%2E%2Fsecret.txt", false, ""},
        reach_case{"a_symbolic_link_to_a_file_outside", "site/link_out.txt", false, ""},
        reach_case{"a_symbolic_link_to_a_folder_outside", "site/folder_out/secret.txt", false, ""},
        reach_case{"an_absolute_path_elsewhere", "/etc/passwd", false, ""},
        reach_case{"the_programs_preview_data", "program/basic/preview/css_background.jpg", true,
                   "program/basic/preview/css_background.jpg"},
        reach_case{"the_programs_settings", "program/configuration/pref.xml", false, ""},
        reach_case{"a_file_beside_the_program", "program/beside.txt", false, ""},
        reach_case{"a_folder_not_a_file", "site/pics", false, ""},
        reach_case{"a_file_that_does_not_exist", "site/missing.html", false, ""},
        reach_case{"an_encoded_nul_byte", "site/page.html%00.png", false, ""},
        reach_case{"a_broken_escape", "site/page%2.html", false, ""},
        reach_case{"a_hidden_file", "site/.hidden.txt", false, ""},
        reach_case{"a_file_in_a_hidden_folder", "site/.git/config", false, ""},
        reach_case{"an_encoded_hidden_folder", "site/%2egit/config", false, ""},
        reach_case{"a_hidden_link_to_a_visible_file", "site/.hidden_link.html", false, ""},
        reach_case{"a_picture_of_a_site_reached_through_a_link", "elsewhere/site_link/pics/pic%20one.png", true,
                   "site/pics/pic one.png"},
        reach_case{"a_page_of_a_site_reached_through_a_link", "elsewhere/site_link/page.html", true, "site/page.html"},
        reach_case{"beside_the_link_is_not_inside_it", "elsewhere/readme.txt", false, ""}),
    testing::case_name());

// A page saved straight into a folder that holds a user's data at large: the home folder, its
// Downloads, Desktop and Documents, the root.
struct home_layout {
    testing::temp_folder root;
    std::string home = root.file("home");
    home_layout() {
        root.write("home/page.html", "<p>page</p>");
        root.write("home/pic.png", "png");
        root.write("home/.ssh/id_rsa", "key");
        root.write("home/Downloads/other.txt", "other");
        root.write("home/Downloads/page.html", "<p>downloaded</p>");
        root.write("home/Downloads/pic.png", "png");
        root.write("home/Downloads/more/deep.png", "png");
        root.write("home/Documents/letters/letter.txt", "letter");
        root.write("home/Desktop/notes/plan.txt", "plan");
        root.write("home/projects/site/index.html", "<p>site</p>");
        root.write("home/projects/site/images/logo.png", "png");
    }
};

struct home_case {
    std::string name;
    std::string place;    // the page's folder, below the home folder
    std::string asked;    // below the home folder
    bool served;
};

class home_reach_rule : public ::testing::TestWithParam<home_case> {};

TEST_P(home_reach_rule, a_folder_of_the_users_data_gives_only_the_files_directly_in_it) {
    const home_case& c = GetParam();
    home_layout layout;
    const std::string place = layout.home + "/" + c.place;
    const std::optional<std::string> served = reachable_file(layout.home + "/" + c.asked, {place}, layout.home);
    EXPECT_EQ(served.has_value(), c.served) << c.asked << " from a page in " << place;
}

INSTANTIATE_TEST_SUITE_P(
    cases, home_reach_rule,
    ::testing::Values(home_case{"a_picture_beside_a_page_in_the_home_folder", "", "pic.png", true},
                      home_case{"the_keys_below_the_home_folder", "", ".ssh/id_rsa", false},
                      home_case{"downloads_from_the_home_folder", "", "Downloads/other.txt", false},
                      home_case{"a_project_below_the_home_folder", "", "projects/site/index.html", false},
                      home_case{"a_picture_beside_a_page_in_downloads", "Downloads/", "Downloads/pic.png", true},
                      home_case{"a_file_below_downloads", "Downloads/", "Downloads/more/deep.png", false},
                      home_case{"a_file_below_documents", "Documents/", "Documents/letters/letter.txt", false},
                      home_case{"a_file_below_the_desktop", "Desktop/", "Desktop/notes/plan.txt", false},
                      home_case{"a_subfolder_picture_of_a_site_below_home", "projects/site/", "projects/site/images/logo.png", true},
                      home_case{"the_home_folder_given_without_a_slash", ".", "Downloads/other.txt", false}),
    testing::case_name());

// The user's folders as the desktop names them in the user's language: a page saved straight
// into one reads its neighbours, never what lies below.
struct named_folder_case {
    std::string name;
    std::string user_dirs;  // the desktop's user-dirs file
    std::string place;      // the page's folder, below the home folder
    std::string asked;      // below the home folder
    bool served;
};

class named_user_folders : public ::testing::TestWithParam<named_folder_case> {};

TEST_P(named_user_folders, a_folder_the_desktop_names_gives_only_the_files_directly_in_it) {
    const named_folder_case& c = GetParam();
    testing::temp_folder root;
    const std::string home = root.file("home");
    root.write("home/T\xC3\xA9l\xC3\xA9\x63hargements/page.html", "<p>page</p>");
    root.write("home/T\xC3\xA9l\xC3\xA9\x63hargements/pic.png", "png");
    root.write("home/T\xC3\xA9l\xC3\xA9\x63hargements/factures/impots.pdf", "pdf");
    root.write("home/\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B/letters/letter.txt", "letter");
    root.write("home/Bilder \"alt\"/ferien/strand.jpg", "jpg");
    root.write("home/projects/site/images/logo.png", "png");
    root.write("shared/pictures/holiday/beach.jpg", "jpg");
    const std::string place = c.place.front() == '/' ? root.file(c.place.substr(1)) : home + "/" + c.place;
    const std::string asked = c.asked.front() == '/' ? root.file(c.asked.substr(1)) : home + "/" + c.asked;
    std::string user_dirs = c.user_dirs;
    for (std::size_t at = user_dirs.find("ROOT"); at != std::string::npos; at = user_dirs.find("ROOT"))
        user_dirs.replace(at, 4, root.path().substr(0, root.path().size() - 1));
    EXPECT_EQ(reachable_file(asked, {place}, home, user_dirs).has_value(), c.served) << asked << " from a page in " << place;
}

const std::string french_and_russian =
    "# written by the desktop\n"
    "XDG_DESKTOP_DIR=\"$HOME/Bureau\"\n"
    "XDG_DOWNLOAD_DIR=\"$HOME/T\xC3\xA9l\xC3\xA9\x63hargements\"\n"
    "XDG_DOCUMENTS_DIR=\"$HOME/\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B\"\n"
    "XDG_PICTURES_DIR=\"$HOME/Bilder \\\"alt\\\"\"\n"
    "XDG_MUSIC_DIR=\"ROOT/shared/pictures\"\n"
    "XDG_VIDEOS_DIR=\"$HOME\"\n";

INSTANTIATE_TEST_SUITE_P(
    cases, named_user_folders,
    ::testing::Values(
        named_folder_case{"a_picture_beside_a_page_in_the_localized_downloads", french_and_russian,
                          "T\xC3\xA9l\xC3\xA9\x63hargements/", "T\xC3\xA9l\xC3\xA9\x63hargements/pic.png", true},
        named_folder_case{"a_file_below_the_localized_downloads", french_and_russian, "T\xC3\xA9l\xC3\xA9\x63hargements/",
                          "T\xC3\xA9l\xC3\xA9\x63hargements/factures/impots.pdf", false},
        named_folder_case{"a_file_below_documents_named_in_cyrillic", french_and_russian,
                          "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B/",
                          "\xD0\x94\xD0\xBE\xD0\xBA\xD1\x83\xD0\xBC\xD0\xB5\xD0\xBD\xD1\x82\xD1\x8B/letters/letter.txt", false},
        named_folder_case{"a_file_below_a_name_with_escaped_quotes", french_and_russian, "Bilder \"alt\"/",
                          "Bilder \"alt\"/ferien/strand.jpg", false},
        named_folder_case{"a_file_below_a_folder_named_outside_the_home", french_and_russian, "/shared/pictures/",
                          "/shared/pictures/holiday/beach.jpg", false},
        named_folder_case{"a_site_below_home_keeps_its_subfolders", french_and_russian, "projects/site/",
                          "projects/site/images/logo.png", true},
        named_folder_case{"without_the_file_the_french_folder_is_a_site", "", "T\xC3\xA9l\xC3\xA9\x63hargements/",
                          "T\xC3\xA9l\xC3\xA9\x63hargements/factures/impots.pdf", true},
        named_folder_case{"a_line_that_is_no_folder_names_nothing", "XDG_DOWNLOAD_DIR=T\xC3\xA9l\xC3\xA9\x63hargements\nXDG_X=\"$HOME/T\xC3\xA9l\xC3\xA9\x63hargements\"\n",
                          "T\xC3\xA9l\xC3\xA9\x63hargements/", "T\xC3\xA9l\xC3\xA9\x63hargements/factures/impots.pdf", true}),
    testing::case_name());

TEST(page_reach, the_desktops_file_is_read_from_the_users_configuration_folder) {
    testing::temp_folder root;
    const std::string home = root.file("home");
    root.write("home/Descargas/page.html", "<p>page</p>");
    root.write("home/Descargas/privado/clave.txt", "key");
    root.write("config/user-dirs.dirs", "XDG_DOWNLOAD_DIR=\"$HOME/Descargas\"\n");
    const char* before = std::getenv("XDG_CONFIG_HOME");
    const std::string kept = before ? before : "";
    ::setenv("XDG_CONFIG_HOME", root.file("config").c_str(), 1);
    EXPECT_EQ(reachable_file(home + "/Descargas/privado/clave.txt", {home + "/Descargas/"}, home), std::nullopt);
    EXPECT_TRUE(reachable_file(home + "/Descargas/page.html", {home + "/Descargas/"}, home));
    if (before) ::setenv("XDG_CONFIG_HOME", kept.c_str(), 1);
    else ::unsetenv("XDG_CONFIG_HOME");
}

TEST(page_reach, the_root_folder_gives_only_the_files_directly_in_it) {
    EXPECT_EQ(reachable_file("/etc/passwd", {"/"}, ""), std::nullopt);
}

TEST(page_reach, a_single_file_given_reaches_that_file_and_not_its_neighbours) {
    testing::temp_folder root;
    const std::string copy = root.write("HVtemp0.html", "<p>copy</p>");
    root.write("configuration/pref.xml", "<pref/>");
    EXPECT_EQ(reachable_file(copy, {copy}), fs::canonical(copy).string());
    EXPECT_EQ(reachable_file(root.file("configuration/pref.xml"), {copy}), std::nullopt);
    // A file whose name only begins like the place is not inside it.
    const std::string longer = root.write("HVtemp0.html.bak", "x");
    EXPECT_EQ(reachable_file(longer, {copy}), std::nullopt);
    // A hidden page given by name (a dialog's own preview page) is served itself.
    const std::string hidden = root.write(".preview-1.html", "<p>preview</p>");
    EXPECT_EQ(reachable_file(hidden, {hidden}), fs::canonical(hidden).string());
}

// What a page may be shown from outside its folder: a site's files anywhere, never keys, settings,
// the system's own pseudo files or the program's private folders, however it names them.
struct shown_layout {
    testing::temp_folder root;
    std::string private_folder = root.file("runtime/dravik-previews/");
    shown_layout() {
        root.write("site/site.css", "css");
        root.write("site/images/photo one.jpg", "jpg");
        root.write("site/blog/post.html", "<p>post</p>");
        root.write("home/.ssh/id_rsa", "key");
        root.write("home/.config/app/settings.ini", "[app]");
        root.write("runtime/dravik-previews/dravik-1-2.html", "<p>unsaved</p>");
        root.write("runtime/other.txt", "other");
        fs::create_symlink(root.file("home/.ssh/id_rsa"), root.file("site/key.txt"));
        fs::create_symlink(root.file("runtime/dravik-previews"), root.file("site/copies"));
        fs::create_directories(root.file("site/folder"));
    }
};

struct shown_case {
    std::string name;
    std::string asked;  // relative to the temporary root, unless absolute
    bool shown;
};

class showable_file_rule : public ::testing::TestWithParam<shown_case> {};

TEST_P(showable_file_rule, shows_a_sites_files_anywhere_and_never_what_is_kept_private) {
    const shown_case& c = GetParam();
    shown_layout layout;
    const std::string asked = c.asked.rfind('/', 0) == 0 ? c.asked : layout.root.path() + c.asked;
    const std::optional<std::string> shown = showable_file(asked, {layout.private_folder});
    EXPECT_EQ(shown.has_value(), c.shown) << asked;
}

INSTANTIATE_TEST_SUITE_P(
    cases, showable_file_rule,
    ::testing::Values(shown_case{"a_sheet_one_folder_up", "site/blog/../site.css", true},
                      shown_case{"a_picture_with_an_encoded_blank", "site/images/photo%20one.jpg", true},
                      shown_case{"a_file_of_the_system", "/etc/hostname", true},
                      shown_case{"a_key_in_a_hidden_folder", "home/.ssh/id_rsa", false},
                      shown_case{"an_encoded_hidden_folder", "home/%2essh/id_rsa", false},
                      shown_case{"a_link_to_a_key", "site/key.txt", false},
                      shown_case{"settings_in_a_hidden_folder", "home/.config/app/settings.ini", false},
                      shown_case{"a_copy_of_another_open_page", "runtime/dravik-previews/dravik-1-2.html", false},
                      shown_case{"a_copy_through_a_link_to_its_folder", "site/copies/dravik-1-2.html", false},
                      shown_case{"a_copy_named_with_dot_dot", "site/../runtime/dravik-previews/dravik-1-2.html", false},
                      shown_case{"beside_the_private_folder", "runtime/other.txt", true},
                      shown_case{"the_processes_own_environment", "/proc/self/environ", false},
                      shown_case{"a_device", "/dev/null", false},
                      shown_case{"a_folder", "site/folder", false},
                      shown_case{"a_missing_file", "site/missing.css", false},
                      shown_case{"an_encoded_nul", "site/site.css%00.png", false}),
    testing::case_name());

}  // namespace
}  // namespace dravik
