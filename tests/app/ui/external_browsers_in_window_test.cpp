// File > External Preview as the user reaches it: the browser list edited on the options page that
// "Add/Remove Browser to List" opens, stored by Save into the submenu, and a browser started.
#include <gtest/gtest.h>

#include <QAction>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QUrl>

#include <cstdlib>
#include <filesystem>

#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"
#include "editor/ui/document_area.h"
#include "options/ui/options_commands.h"
#include "platform/ui/code_editor.h"
#include "platform/ui/menu_bar.h"
#include "shell/ui/menu_bar_views.h"
#include "editor/code_window.h"
#include "support/event_wait.h"
#include "support/widget_lookup.h"
#include "views/ui/external_browser_commands.h"

namespace dravik {
namespace {

using testing::child;

// Drives the list through the same widgets a user would, so what reaches the settings and the
// submenu has passed through the options dialog. Submenu entries are found by key on the first
// menu bar, hidden ones included.
struct external_browsers_in_window : testing::main_window_fixture {
    QAction* file_item(const char* key) {
        return window.menu_views().view(menu_bar_id::SmartMenuXP1).action_at(window.bars().SmartMenuXP1.position_of(key));
    }
    // File > External Preview > "Add/Remove Browser to List", then the entries typed and added, then Save.
    void edit_browser_list(const std::vector<std::tuple<const char*, const char*, bool>>& added) {
        file_item("mnuepeditbrowserlist")->trigger();
        // The trigger returns while the dialog is still open, so it can be worked on from here. A
        // failed ASSERT leaves only this helper, and the test that called it carries on.
        frm_options* dialog = window.options().open_dialog();
        ASSERT_NE(dialog, nullptr);
        // The command must land on the browser page, not on whichever page the dialog would show
        // first.
        EXPECT_EQ(child<QTreeWidget>(*dialog, "lvoptions").currentItem()->text(0), QStringLiteral("Preview in browser"));
        QWidget* page = dialog->page(options_page::preview_in_browser);
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(page->isVisible());
        for (const auto& [name, path, is_default] : added) {
            child<QLineEdit>(*page, "txtname").setText(QString::fromUtf8(name));
            child<QLineEdit>(*page, "txtpath").setText(QString::fromUtf8(path));
            // The radio button has to be set before Add is clicked, since the entry takes its kind
            // from it.
            child<QRadioButton>(*page, is_default ? "chkbdefault" : "chkbsecondary").setChecked(true);
            child<QPushButton>(*page, "cmdadd").click();
        }
        // Add only fills the list on the page; this button belongs to the dialog and writes the
        // list to the settings.
        child<QPushButton>(*dialog, "cmdsave").click();
    }
};

TEST_F(external_browsers_in_window, the_list_edited_and_saved_shows_in_the_submenu_and_a_browser_starts_with_the_page) {
    window.show();
    // A shell script plays the browser: it writes the number of its arguments, then each on its
    // own line. It writes to a .part file and renames it at the end, so once arguments.txt exists
    // it is complete and the wait below cannot catch it half written.
    const std::string recorder = folder.write("record", "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" +
                                                            folder.file("arguments.txt") + ".part'\nmv '" +
                                                            folder.file("arguments.txt") + ".part' '" +
                                                            folder.file("arguments.txt") + "'\n");
    // The script can only be started as a program once it has the execute permission.
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    edit_browser_list({{"Def", "/opt/d/run", true}, {"My Browser", "/opt/b (2)/run", false}, {"Rec", recorder.c_str(), false}});

    EXPECT_EQ(settings.get("Startup", "External_Br_Default"), "Def  (Default)  (/opt/d/run)");
    // An entry is stored as name, kind and path, two spaces apart, with the path in brackets. This
    // path has a space and brackets of its own, which must come back whole from the stored form.
    EXPECT_EQ(settings.get("Startup", "External_Br_1"), "My Browser  (Secondary)  (/opt/b (2)/run)");
    // The two secondary browsers fill slots 1 and 2. The rest must be stored as empty: the
    // fallback "absent" would come back if a key had not been written at all.
    for (int n = 3; n <= 5; ++n) EXPECT_EQ(settings.get("Startup", "External_Br_" + std::to_string(n), "absent"), "") << n;
    EXPECT_TRUE(file_item("mnuextsec1")->isVisible());
    // Only the first word of the name makes the caption, so "My Browser" shows as "My"; the
    // ampersand marks the Alt letter.
    EXPECT_EQ(file_item("mnuextsec1")->text(), QStringLiteral("&My"));  // with its Alt letter
    EXPECT_EQ(window.external_browser_paths()[1], "/opt/b (2)/run");
    EXPECT_EQ(file_item("mnuextsec2")->text(), QStringLiteral("&Rec"));
    // Two secondary browsers were added, so the third entry has nothing to show and is hidden.
    EXPECT_FALSE(file_item("mnuextsec3")->isVisible());

    window.documents_area().editor().set_text("<p>caf\xC3\xA9</p>");
    file_item("mnuextsec2")->trigger();
    // The copy stands in the program's private folder under the runtime folder.
    const std::string page = window.documents_area().documents().shown_document()->outside_copy;
    // rfind with start 0 can match only at the beginning, so a result of 0 means that the path
    // starts with the runtime folder.
    EXPECT_EQ(page.rfind(std::string(std::getenv("XDG_RUNTIME_DIR")), 0), 0u) << page;
    // The browser runs as a process of its own and the trigger does not wait for it, so the test
    // has to.
    ASSERT_TRUE(testing::wait_until([&] { return std::filesystem::exists(folder.file("arguments.txt")); }));
    // The leading 1 shows that the address arrived as a single argument and was not split.
    EXPECT_EQ(testing::read_file_bytes(folder.file("arguments.txt")), "1\nfile://" + page + "\n");
    // The copy is in UTF-8 and ends with a line end that the editor's text did not have.
    EXPECT_EQ(testing::read_file_bytes(page), "<p>caf\xC3\xA9</p>\r\n");
    EXPECT_TRUE(prompts.asked().empty()) << "nothing is told";

    // A browser that does not start is told with its path; a page that cannot be written is told.
    prompts.answer_message(message_answer::ok);
    // The first entry points to a program that is not expected to exist, so starting it fails.
    file_item("mnuextsec1")->trigger();
    ASSERT_EQ(prompts.asked().size(), 1u);
    // Compared only up to the opening bracket, because the reason after it comes from the system
    // and may differ.
    EXPECT_EQ(prompts.asked()[0].text.rfind("Web Page not Opened: /opt/b (2)/run could not be started (", 0), 0u)
        << prompts.asked()[0].text;
    EXPECT_EQ(prompts.asked()[0].title, "URL Failed");
    std::filesystem::remove(page);
    // A folder standing where the copy goes makes writing fail even for a user whom file
    // permissions would not stop.
    std::filesystem::create_directory(page);
    prompts.answer_message(message_answer::ok);
    file_item("mnuextsec2")->trigger();
    ASSERT_EQ(prompts.asked().size(), 2u);
    // The message names the browser's path, although it was the page that could not be written.
    EXPECT_EQ(prompts.asked()[1].text, "Error while executing " + recorder);
    EXPECT_EQ(prompts.asked()[1].icon, message_icon::error);
}

TEST_F(external_browsers_in_window, a_saved_pages_copy_names_its_folder_so_its_pictures_load_and_nothing_goes_there) {
    window.show();
    // This recorder stores just its first argument, with no line end, so the file can be compared
    // with the address as it is.
    const std::string recorder = folder.write("record", "#!/bin/sh\nprintf '%s' \"$1\" > '" + folder.file("address.part") +
                                                            "'\nmv '" + folder.file("address.part") + "' '" +
                                                            folder.file("address.txt") + "'\n");
    std::filesystem::permissions(recorder, std::filesystem::perms::owner_all);
    // As the only secondary browser it takes the first slot, hence mnuextsec1 further down.
    edit_browser_list({{"Rec", recorder.c_str(), false}});
    const std::string saved = folder.write("my site/page.html", "<img src=\"pic.png\">");
    folder.write("my site/pic.png", "png");
    clscodewindow record;
    // The file name in the record ties the document to its folder on disk, and the base address
    // below is built from that folder.
    record.FILENAME = saved;
    window.documents_area().documents().add_document("<img src=\"pic.png\">", std::move(record));
    file_item("mnuextsec1")->trigger();
    ASSERT_TRUE(testing::wait_until([&] { return std::filesystem::exists(folder.file("address.txt")); }));
    const std::string copy = window.documents_area().documents().shown_document()->outside_copy;
    EXPECT_NE(copy.rfind(folder.file("my site/"), 0), 0u) << copy;
    // The address is expected percent-encoded, so the comparison holds whatever characters the
    // path contains.
    EXPECT_EQ(testing::read_file_bytes(folder.file("address.txt")),
              QUrl::fromLocalFile(QString::fromStdString(copy)).toString(QUrl::FullyEncoded).toStdString());
    // A base element is put before the page's own text, so "pic.png" is looked up in the original
    // folder and not beside the copy. The slash at the end matters: without it a browser would
    // drop "my site" when resolving the name. The space in it is written as %20.
    EXPECT_EQ(testing::read_file_bytes(copy),
              "<base href=\"" + QUrl::fromLocalFile(QString::fromStdString(folder.file("my site/"))).toString(QUrl::FullyEncoded).toStdString() +
                  "\" /><img src=\"pic.png\">\r\n");
    std::vector<std::string> in_site;
    for (const auto& entry : std::filesystem::directory_iterator(folder.file("my site"))) in_site.push_back(entry.path().filename().string());
    // Directory entries come in no fixed order, so they are sorted before the comparison.
    std::sort(in_site.begin(), in_site.end());
    // Just the page and picture written by the test: the preview left no file of its own in the
    // user's folder.
    EXPECT_EQ(in_site, (std::vector<std::string>{"page.html", "pic.png"}));
    EXPECT_TRUE(prompts.asked().empty());
    // Closing the document removes its copy.
    window.documents_area().documents().close_current_document(true);
    EXPECT_FALSE(std::filesystem::exists(copy));
}

}  // namespace
}  // namespace dravik
