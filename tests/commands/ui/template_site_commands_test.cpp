#include "commands/ui/template_site_commands.h"

#include <atomic>
#include <filesystem>
#include <thread>

#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>

#include "commands/command_fixture.h"
#include "support/event_wait.h"

namespace dravik::testing {
namespace {

// The template engine as a test scripts it, noting what it was asked.
struct engine_double {
    std::vector<std::string> asked;
    std::string template_name = "888ERROR888";
    template_rebuild rebuilt;
    std::vector<std::string> updated_pages;
    file_list_expansion expansion;

    template_services services() {
        template_services services;
        services.get_instance_template_name = [this](std::string_view page) {
            asked.push_back("name of " + std::string(page));
            return template_name;
        };
        services.update_instance_from_template = [this](std::string_view source, std::string_view page,
                                                        std::string_view path) {
            asked.push_back("rebuild " + std::string(page) + " from " + std::string(path) + ": " + std::string(source));
            return rebuilt;
        };
        services.update_site_folder_from_templates = [this](const std::string& folder, std::vector<std::string>& log,
                                                            const std::atomic<bool>*,
                                                            const std::function<void(const std::string&)>& logged) {
            asked.push_back("site " + folder);
            for (const std::string& page : updated_pages) {
                log.push_back(page);
                logged(page);
            }
            return true;
        };
        services.execute_auto_filelists = [this](std::string_view page) {
            asked.push_back("expand " + std::string(page));
            return expansion;
        };
        return services;
    }
};

struct template_site_commands_test : command_fixture {
    QWidget owner;
    dialog_interface dialogs{&owner, ui};
    engine_double engine;
    std::unique_ptr<document_files> files;
    std::unique_ptr<template_site_commands> site;

    void SetUp() override {
        command_fixture::SetUp();
        files = std::make_unique<document_files>(*documents, editdialog, ui, folder.path());
        wire(engine.services());
    }
    void wire(template_services services) {
        commands = command_registry();
        site = std::make_unique<template_site_commands>(
            template_site_command_services{&owner, *edit, *files, ui, folder.path(), [] { return dialog_look{}; },
                                           std::move(services), dialogs},
            commands);
        register_undo_commands(commands, *documents);
    }
    // Opens a file of the test's folder holding `text`, as File > Open does; answers its path.
    std::string open_file(const std::string& name, const std::string& text) {
        const std::string path = folder.write(name, text);
        ui.answer_open(path);
        files->mnuOpen_Click();
        macro_log.clear();
        return path;
    }
    // The update, then the wait for its walk, which runs off the interface thread, to end.
    void run_site_update() {
        run("mnuupdatetsite_click");
        ASSERT_TRUE(wait_until([this] { return !site->site_update_running(); }));
    }
    std::vector<std::string> log_lines() { return site->result_log() ? site->result_log()->lines() : std::vector<std::string>{"(no log)"}; }
};

// --- Update every page of the site

TEST_F(template_site_commands_test, the_site_update_walks_the_innermost_listed_site_holding_the_page_and_logs_what_it_did) {
    const std::string site_folder = folder.file("srv/s1/");
    folder.write("sites.xml", "<Sites><Site><Folder>/nowhere/</Folder></Site><Site><Folder>" + site_folder +
                                  "</Folder></Site><Site><Folder>" + folder.path() + "</Folder></Site></Sites>");
    open_file("srv/s1/a.html", "<p>a</p>");
    engine.updated_pages = {site_folder + "a.html", site_folder + "b.html"};
    run_site_update();
    EXPECT_EQ(engine.asked, std::vector<std::string>{"site " + site_folder});
    ASSERT_NE(site->result_log(), nullptr);
    EXPECT_TRUE(site->result_log()->isVisible());
    EXPECT_EQ(site->result_log()->findChild<QLabel*>(QStringLiteral("lblaction"))->text(),
              QStringLiteral("Updated the following pages:"));
    EXPECT_EQ(log_lines(), engine.updated_pages);
    EXPECT_TRUE(ui.asked().size() == 1u) << "only the open dialog was shown";
}

TEST_F(template_site_commands_test, the_site_update_says_none_when_no_listed_site_holds_the_page) {
    const struct {
        const char* name;
        std::string sites;  // "" for no site list at all
        int messages;
    } cases[] = {
        {"no list", "", 0},
        {"no site holds it", "<Sites><Site><Folder>/srv/s1/</Folder></Site></Sites>", 0},
        {"letter case counts", "<Sites><Site><Folder>" + folder.file("ELSEWHERE/") + "</Folder></Site></Sites>", 0},
        {"malformed", "<Sites><Site>", 1},
    };
    open_file("elsewhere/a.html", "<p>a</p>");
    for (const auto& c : cases) {
        std::filesystem::remove(folder.file("sites.xml"));
        if (!c.sites.empty()) folder.write("sites.xml", c.sites);
        engine.asked.clear();
        delete site->result_log();
        const std::size_t before = ui.asked().size();
        if (c.messages) ui.answer_message(message_answer::ok);
        run_site_update();
        EXPECT_EQ(engine.asked, std::vector<std::string>{"site "}) << c.name;
        EXPECT_EQ(log_lines(), std::vector<std::string>{"None"}) << c.name;
        ASSERT_EQ(ui.asked().size(), before + c.messages) << c.name;
        if (c.messages) {
            EXPECT_NE(ui.asked().back().text.find(folder.file("sites.xml")), std::string::npos);
        }
    }
}

TEST_F(template_site_commands_test, the_site_update_of_an_unsaved_page_asks_to_save_it_first) {
    open("<p>new</p>");
    ui.answer_message(message_answer::ok);
    run("mnuupdatetsite_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text,
              "Please Save the page before trying to Update All Page that are in the same site as this page");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    EXPECT_TRUE(engine.asked.empty());
    EXPECT_EQ(site->result_log(), nullptr);
}

// --- New Site

TEST_F(template_site_commands_test, new_site_is_shown_modeless_through_the_dialog_interface_page_or_none) {
    ASSERT_TRUE(documents->close_all_documents(true));
    ui.answer_message(message_answer::ok);
    run("mnunewsite_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "\"New Site\" is not available yet.");
    EXPECT_EQ(ui.asked()[0].icon, message_icon::information);

    int made = 0;
    dialogs.register_dialog("new_site", [&made](QWidget* parent, const dialog_parameters&) -> QWidget* {
        ++made;
        return new QWidget(parent, Qt::Tool);
    });
    run("mnunewsite_click");
    QWidget* shown = dialogs.open_window("new_site");
    ASSERT_NE(shown, nullptr) << "the command returned with the window still open";
    EXPECT_TRUE(shown->isVisible());
    run("mnunewsite_click");
    EXPECT_EQ(made, 1) << "shown again, it only comes forward";
    EXPECT_EQ(ui.asked().size(), 1u);
    shown->close();
}

// --- Open the attached template

TEST_F(template_site_commands_test, open_attached_opens_the_template_the_marker_names_in_a_tab_of_its_own) {
    const std::string template_path = folder.write("t/a.dvkt", "<p>template</p>");
    const std::string page = "<!--#instance#begin#" + template_path + "#--><p>x</p><!--#instance#end#" +
                             template_path + "#-->";
    open(page);
    run("mnutopenattached_click");
    EXPECT_EQ(file_names().back(), template_path);
    EXPECT_EQ(std::string(shown.text()), "<p>template</p>");
    documents->ebtab_TabClick(2);
    EXPECT_EQ(std::string(shown.text()), page) << "the page stays open";
    EXPECT_FALSE(files->SKIP_OPEN);
}

TEST_F(template_site_commands_test, open_attached_of_a_missing_template_or_no_marker_opens_nothing) {
    const std::string missing = folder.file("t/none.dvkt");
    open("<!--#instance#begin#" + missing + "#-->");
    ui.answer_message(message_answer::ok);
    run("mnutopenattached_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text.rfind("Error while opening file " + missing, 0), 0u) << ui.asked()[0].text;
    for (const char* text : {"<!--#INSTANCE#begin#/t/a.dvkt#-->", "<!--#instance#begin#/t/a.dvkt"}) {
        open(text);
        run("mnutopenattached_click");
    }
    EXPECT_EQ(documents->code_window_col().size(), 4u);
    EXPECT_EQ(ui.asked().size(), 1u);
}

// --- Update the page from its template

struct update_from_template_test : template_site_commands_test {
    const std::string page = "<!--#instance#begin#T#-->\r\n<p>mine</p>";
    std::string template_path;
    void SetUp() override {
        template_site_commands_test::SetUp();
        template_path = folder.write("t/a.dvkt", "<b>line\nnext</b>");
        engine.template_name = template_path;
        open(page);
    }
};

TEST_F(update_from_template_test, the_rebuilt_page_replaces_the_text_as_one_undo_step) {
    engine.rebuilt = {"<!--#instance#begin#T#-->\r\n<b>line\r\nnext</b><p>mine</p>", {}};
    run("mnuupdatetempl_click");
    EXPECT_EQ(engine.asked, (std::vector<std::string>{"name of " + page,
                                                      "rebuild " + page + " from " + template_path +
                                                          ": <b>line\r\nnext</b>"}))
        << "the template's line ends are the editor's";
    EXPECT_EQ(text(), engine.rebuilt.text);
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Update Site", "step"}));
    EXPECT_EQ(item("mnuundo1"), "Before Update Site");
    EXPECT_TRUE(coloured.empty());
    undo();
    EXPECT_EQ(text(), page);
    EXPECT_EQ(item("mnuundo1"), "-");
}

TEST_F(update_from_template_test, a_failed_rebuild_or_lost_editable_text_changes_nothing) {
    const struct {
        const char* name;
        template_rebuild rebuilt;
        std::string message;
    } cases[] = {
        {"failed", {"888ERROR888", {}}, ""},
        {"dropped", {"<b>x</b>", {"Old", "Other"}},
         "The page was not updated: the template has no place for the text of \"Old\", \"Other\"."},
    };
    for (const auto& c : cases) {
        engine.rebuilt = c.rebuilt;
        macro_log.clear();
        const std::size_t before = ui.asked().size();
        if (!c.message.empty()) ui.answer_message(message_answer::ok);
        run("mnuupdatetempl_click");
        EXPECT_EQ(text(), page) << c.name;
        EXPECT_EQ(undo_stack().size(), 0u) << c.name;
        EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Update Site", "step"})) << c.name;
        ASSERT_EQ(ui.asked().size(), before + (c.message.empty() ? 0 : 1)) << c.name;
        if (!c.message.empty()) {
            EXPECT_EQ(ui.asked().back().text, c.message);
        }
    }
}

TEST_F(update_from_template_test, an_unreadable_template_is_reported_and_the_page_stays) {
    std::filesystem::remove(template_path);
    engine.rebuilt = {"<p>from an empty template</p>", {}};
    ui.answer_message(message_answer::ok);
    run("mnuupdatetempl_click");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, "Error while opening file : " + template_path + " No such file or directory");
    EXPECT_EQ(engine.asked, std::vector<std::string>{"name of " + page});
    EXPECT_EQ(text(), page);
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Update Site", "step"}));
}

TEST_F(update_from_template_test, a_page_made_from_no_template_is_left_alone) {
    engine.template_name = "888ERROR888";
    run("mnuupdatetempl_click");
    EXPECT_EQ(engine.asked, std::vector<std::string>{"name of " + page});
    EXPECT_EQ(text(), page);
    EXPECT_TRUE(ui.asked().empty());
}

// --- Automatic file lists and the file-name marker

TEST_F(template_site_commands_test, expanding_puts_the_new_text_in_as_one_step_or_shows_the_message) {
    open("<ul>list</ul>");
    engine.expansion = {"<ul><li>a</li></ul>", ""};
    run("mnuexautofilelist_click");
    EXPECT_EQ(text(), "<ul><li>a</li></ul>");
    EXPECT_EQ(item("mnuundo1"), "Before Expand Automatic File Lists");
    undo();
    EXPECT_EQ(text(), "<ul>list</ul>");

    engine.expansion = {"<ul>list</ul>", "Error . Please insert the wildcards of files that will be included in the Auto Filelist."};
    ui.answer_message(message_answer::ok);
    run("mnuexautofilelist_click");
    EXPECT_EQ(text(), "<ul>list</ul>");
    ASSERT_EQ(ui.asked().size(), 1u);
    EXPECT_EQ(ui.asked()[0].text, engine.expansion.message);
    EXPECT_EQ(ui.asked()[0].icon, message_icon::warning);
    EXPECT_EQ(item("mnuundo1"), "-") << "no record for an unchanged text";
    EXPECT_TRUE(macro_log.empty());
}

TEST_F(template_site_commands_test, the_file_name_marker_goes_before_the_selection_as_one_step) {
    open("<p>x</p>");
    select("x");
    run("mnuautofilename_click");
    EXPECT_EQ(text(), "<p><!--#autofilename#-->x</p>");
    EXPECT_EQ(caret(), 25u);
    EXPECT_EQ(undo_stack().back(), (clsundo{"<!--#autofilename#-->x", "x", 3, "Insert Autofilename Tag"}));
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Insert Autofilename Tag", "step"}));
}

TEST_F(template_site_commands_test, the_file_list_command_without_its_dialog_records_only_its_macro_step) {
    open("<p>x|</p>");
    hand_over.last_inserted_text = "earlier";
    run("mnuautofilelist_click");
    EXPECT_EQ(text(), "<p>x</p>");
    EXPECT_EQ(macro_log, (std::vector<std::string>{"snapshot Autofilelist Command", "step"}));
    EXPECT_TRUE(undo_stack().empty());
    EXPECT_EQ(hand_over.last_inserted_text, "");
    EXPECT_TRUE(ui.asked().empty());
}

// --- Without the engine, and without a document

TEST_F(template_site_commands_test, a_missing_service_says_its_command_is_not_available_yet) {
    wire({});
    open_file("a.html", "<!--#instance#begin#/t/a.dvkt#-->");
    const std::pair<const char*, const char*> cases[] = {
        {"mnunewsite_click", "New Site"},
        {"mnuupdatetsite_click", "Update All Pages of the Site"},
        {"mnuupdatetempl_click", "Update Page from Template"},
        {"mnuexautofilelist_click", "Expand Automatic File Lists"},
    };
    for (const auto& [command, caption] : cases) {
        ui.answer_message(message_answer::ok);
        run(command);
        EXPECT_EQ(ui.asked().back().text, "\"" + std::string(caption) + "\" is not available yet.");
        EXPECT_EQ(ui.asked().back().icon, message_icon::information);
    }
    EXPECT_TRUE(macro_log.empty());
    EXPECT_EQ(text(), "<!--#instance#begin#/t/a.dvkt#-->");
}

TEST_F(template_site_commands_test, without_a_document_every_command_does_nothing) {
    ASSERT_TRUE(documents->close_all_documents(true));
    for (const char* command : {"mnutopenattached_click", "mnuupdatetsite_click", "mnuupdatetempl_click",
                                "mnuautofilelist_click", "mnuexautofilelist_click", "mnuautofilename_click"})
        run(command);
    EXPECT_TRUE(ui.asked().empty());
    EXPECT_TRUE(engine.asked.empty());
    EXPECT_TRUE(macro_log.empty());
    EXPECT_EQ(documents->shown_document(), nullptr);
}

// A walk of thousands of pages once held the window for half a minute: it runs off the interface
// thread now, the log fills as it goes, and Cancel on its progress bar stops it.
TEST_F(template_site_commands_test, the_site_update_runs_off_the_window_and_cancel_stops_it) {
    std::atomic<bool> release{false};
    std::atomic<bool> stopped_seen{false};
    template_services services = engine.services();
    services.update_site_folder_from_templates = [&](const std::string&, std::vector<std::string>& log,
                                                     const std::atomic<bool>* stop,
                                                     const std::function<void(const std::string&)>& logged) {
        for (int page = 0; !(stop && *stop); ++page) {
            log.push_back("page " + std::to_string(page));
            logged(log.back());
            while (!release && !(stop && *stop)) std::this_thread::yield();
            release = false;
        }
        stopped_seen = true;
        return false;
    };
    wire(std::move(services));
    open_file("a.html", "<p>a</p>");
    run("mnuupdatetsite_click");
    ASSERT_TRUE(site->site_update_running());
    ASSERT_TRUE(wait_until([this] { return log_lines().size() == 1; })) << "the first line shows while the walk goes on";
    release = true;
    ASSERT_TRUE(wait_until([this] { return log_lines().size() == 2; }));
    QProgressDialog* bar = nullptr;
    ASSERT_TRUE(wait_until([&] { return (bar = owner.findChild<QProgressDialog*>("work_progress")) != nullptr; }));
    bar->findChild<QPushButton*>()->click();
    ASSERT_TRUE(wait_until([this] { return !site->site_update_running(); }));
    EXPECT_TRUE(stopped_seen);
    EXPECT_EQ(log_lines().back(), "Stopped: the pages after these were not updated.");
}

}  // namespace
}  // namespace dravik::testing
