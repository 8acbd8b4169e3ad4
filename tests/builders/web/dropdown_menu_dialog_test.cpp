// The drop-down menu builder headless with the real browser and files: the tree built through its
// buttons and fields, the preview files, OK's checks before any change, what OK leaves in the page
// and beside it, and the written menu opening a submenu under the real pointer.
#include "builders/ui/frm_dropdownmenu.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include <filesystem>
#include <fstream>

#include "builders/dropdown_menu_output.h"
#include "builders/web/menu_builder_fixture.h"
#include "editor/editing_fixture.h"
#include "shared/hand_over_values.h"
#include "shared/ui/dialog_preview.h"
#include "support/act_in_modal.h"
#include "support/program_folder_copy.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using namespace std::chrono_literals;
using testing::child;
using testing::act_in_modal;
using testing::browser_window_wait;
using testing::read_file_bytes;

// The page as it reads once the caret mark is taken out. Cancel, a refused OK and a single Undo
// must each give back exactly this text.
const std::string saved_page = "<html><head><title>t</title></head><body></body></html>";

// Works on a copy of the program folder and a temporary site folder, because the builder writes
// preview files into the first and the style sheet and hover file into the second. Tests can then
// change or delete files in either without touching the installed data.
struct dropdown_menu_dialog : testing::editing_fixture {
    QWidget owner;
    hand_over_values hand_over;
    dialog_interface dialogs{&owner, ui};
    testing::program_folder_copy program;
    testing::temp_folder site;

    void SetUp() override {
        editing_fixture::SetUp();
        register_dropdown_menu_dialog(dialogs, [this] {
            return frm_dropdownmenu_services{*documents, hand_over, ui, program.folder(), {}, [] { return false; }};
        });
        open("<html><head><title>t</title></head><body>|</body></html>");
        clscodewindow& record = *documents->shown_document();
        // Gives the document a path and marks it as no longer new, so it counts as saved in the
        // site folder. The builder takes its output directory from there, as the directory label
        // in the first test shows.
        record.FILENAME = site.file("page.html");
        record.new_doc = false;
        coloured.clear();
    }

    void show_builder(const std::function<void(frm_dropdownmenu&)>& act) {
        bool acted = false;
        act_in_modal<frm_dropdownmenu>([&](frm_dropdownmenu& w) {
            EXPECT_TRUE(dravik::testing::wait_until([&w] { return w.preview().ready(); })) << "the blank page loads";
            act(w);
        }, acted, browser_window_wait);
        EXPECT_EQ(dialogs.show("frm_dropdownmenu", "Insert Dropdown Menu", dialog_showing::modal), dialog_outcome::closed);
        EXPECT_TRUE(acted);
    }
    static void press(frm_dropdownmenu& w, const char* name) { child<QPushButton>(w, name).click(); }
    // The two fields change one after the other, and each change goes straight to the selected
    // node. With two changes per call, a preview can be written twice.
    static void type(frm_dropdownmenu& w, const char* text, const char* link) {
        child<QLineEdit>(w, "txt_nodetext").setText(QString::fromUtf8(text));
        child<QLineEdit>(w, "txt_nodeurl").setText(QString::fromUtf8(link));
    }
    static QTreeWidgetItem* node(frm_dropdownmenu& w, std::initializer_list<int> path) {
        QTreeWidgetItem* item = nullptr;
        // The first index picks a top-level node and each later one a child of the node before.
        // The path {1, 0, 0} means the second top node, its submenu, then the first item inside.
        for (const int index : path) item = item ? item->child(index) : child<QTreeWidget>(w, "tvlist").topLevelItem(index);
        return item;
    }
    static void choose(frm_dropdownmenu& w, std::initializer_list<int> path) {
        child<QTreeWidget>(w, "tvlist").setCurrentItem(node(w, path));
    }
    // A and B, B with a submenu holding C, built as the user builds it.
    static void build_a_b_c(frm_dropdownmenu& w) {
        // A new node becomes the selected one, so the typing after each button fills that node.
        // Adding a submenu creates an item at {1} with a submenu node at {1, 0}, and the typing
        // fills the item, not the submenu. Selecting {1, 0} before the last Add puts C inside it.
        press(w, "cmd_additem");
        type(w, "A", "a.html");
        press(w, "cmd_addsubmenu");
        type(w, "B", "b.html");
        choose(w, {1, 0});
        press(w, "cmd_additem");
        type(w, "C", "c.html");
    }
    std::string text() const { return std::string(shown.text()); }
};

TEST_F(dropdown_menu_dialog, the_tree_follows_the_buttons_and_fields_and_every_change_writes_the_preview) {
    show_builder([&](frm_dropdownmenu& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Insert Dropdown Menu"));
        EXPECT_EQ(child<QLabel>(w, "lbl_directory").text(), QString::fromStdString(site.path()));
        EXPECT_EQ(child<QPushButton>(w, "cmd_text_color").property("swatch").toString(), QStringLiteral("#006699"));
        type(w, "typed", "nowhere");
        EXPECT_TRUE(w.tree().empty()) << "with nothing selected typing changes nothing";
        // No preview has been written yet: opening the builder doesn't count as a change, and
        // neither does typing without a selection.
        EXPECT_EQ(w.previews_written(), 0);

        press(w, "cmd_additem");
        // A new item starts with the text Item and an empty link, replacing what was typed into
        // the fields while nothing was selected.
        EXPECT_EQ(child<QLineEdit>(w, "txt_nodetext").text(), QStringLiteral("Item"));
        EXPECT_EQ(child<QLineEdit>(w, "txt_nodeurl").text(), QString());
        press(w, "cmd_delete");
        EXPECT_TRUE(w.tree().empty());
        build_a_b_c(w);
        // Looks for the text typed at the start in the generated menu, to show that it wasn't kept
        // aside and given to the first node added afterwards.
        EXPECT_EQ(calculate_dropdownmenu_html(w.tree()).find("<li><a href=\"typed\""), std::string::npos);
        // The path must exist before the following lines read from it. A failure here leaves only
        // the lambda, not the whole test.
        ASSERT_NE(node(w, {1, 0, 0}), nullptr);
        EXPECT_EQ(node(w, {1})->text(0), QStringLiteral("B"));
        EXPECT_EQ(node(w, {1, 0})->text(0), QStringLiteral("Submenu"));
        EXPECT_EQ(node(w, {1, 0, 0})->text(0), QStringLiteral("C"));
        EXPECT_TRUE(node(w, {1})->isExpanded());
        // The preview is a real file, so it is read from disk and compared with a page generated
        // from the current tree. Equality shows that the last change reached the file.
        const std::string page = read_file_bytes(program.folder() + dropdown_preview_file);
        EXPECT_EQ(page, dropdown_preview_page(calculate_dropdownmenu_html(w.tree())));
        EXPECT_NE(read_file_bytes(program.folder() + dropdown_preview_sheet).find("url(csshover.htc)"), std::string::npos);

        // A submenu node has no editable text or link. Selecting it blanks the field although the
        // tree shows Submenu, and typing while it is selected must leave the node as it is.
        choose(w, {1, 0});
        EXPECT_EQ(child<QLineEdit>(w, "txt_nodetext").text(), QString());
        type(w, "not a submenu's", "x");
        EXPECT_EQ(w.tree().at({1, 0})->text, "Submenu");

        choose(w, {1});
        // Moving B up takes its submenu along, so C goes from {1, 0, 0} to {0, 0, 0}. The
        // selection follows the moved node, which is why the field still shows B.
        press(w, "cmd_moveup");
        EXPECT_EQ(w.tree().at({0})->text, "B");
        EXPECT_EQ(w.tree().at({0, 0, 0})->text, "C");
        EXPECT_EQ(child<QLineEdit>(w, "txt_nodetext").text(), QStringLiteral("B"));
        const int written = w.previews_written();
        // Deletes B together with its submenu, leaving A as the only top node and selected. The
        // second delete then empties the tree. Each delete writes one preview, hence the count of
        // two more.
        press(w, "cmd_delete");
        EXPECT_EQ(w.tree().top().size(), 1u);
        EXPECT_EQ(child<QLineEdit>(w, "txt_nodetext").text(), QStringLiteral("A"));
        press(w, "cmd_delete");
        EXPECT_TRUE(w.tree().empty());
        EXPECT_EQ(w.previews_written(), written + 2);
        // An empty tree still writes a preview, so the file doesn't go on showing the last deleted
        // item.
        EXPECT_EQ(read_file_bytes(program.folder() + dropdown_preview_file),
                  dropdown_preview_page(calculate_dropdownmenu_html({})));
        press(w, "cmd_cancel");
    });
    EXPECT_EQ(text(), saved_page);
    EXPECT_EQ(hand_over.last_inserted_text, "");
    // The preview files go to the program folder, so a cancelled builder leaves no style sheet
    // beside the user's page.
    EXPECT_FALSE(std::filesystem::exists(site.file("dropdownmenu.css")));
}

TEST_F(dropdown_menu_dialog, ok_refuses_a_name_outside_the_folder_then_writes_the_page_and_both_files) {
    std::string menu;
    show_builder([&](frm_dropdownmenu& w) {
        build_a_b_c(w);
        menu = calculate_dropdownmenu_html(w.tree());
        // This name would lead out of the site folder. OK has to refuse it before changing
        // anything, so the builder stays open and the page is still as it was.
        child<QLineEdit>(w, "txt_style_file").setText(QStringLiteral("../x.css"));
        // The answer is queued before the button is pressed, because the message is asked while
        // the press is still running.
        ui.answer_message(message_answer::ok);
        press(w, "cmd_ok");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(text(), saved_page);
        child<QLineEdit>(w, "txt_style_file").setText(QStringLiteral("menu.css"));
        child<QLineEdit>(w, "txt_hover_file").setText(QStringLiteral("hover.htc"));
        press(w, "cmd_ok");
    });
    ASSERT_FALSE(ui.asked().empty());
    EXPECT_NE(ui.asked().back().text.find("plain file name"), std::string::npos) << ui.asked().back().text;
    EXPECT_FALSE(std::filesystem::exists(site.file("../x.css")));
    // The style sheet link goes in directly after the opening head tag, with a line break on each
    // side, while the menu goes in at the caret in the body. Only the menu counts as
    // last_inserted_text.
    const std::string head = "\r\n" + style_sheet_link("menu.css") + "\r\n";
    EXPECT_EQ(text(), "<html><head>" + head + "<title>t</title></head><body>" + menu + "</body></html>");
    EXPECT_EQ(hand_over.last_inserted_text, menu);
    EXPECT_EQ(item("mnuundo1"), "Before Insert Dropdown Menu");
    // The sheet must name the hover file as the user renamed it, not the name used by the preview
    // sheet. The file itself is copied byte for byte from the program folder.
    EXPECT_NE(read_file_bytes(site.file("menu.css")).find("url(\"hover.htc\")"), std::string::npos);
    EXPECT_EQ(read_file_bytes(site.file("hover.htc")), read_file_bytes(program.folder() + dropdown_hover_file));
    // The link and the menu are one insertion: one Undo gives the page back.
    run("mnuundo1_click");
    EXPECT_EQ(text(), saved_page);
}

TEST_F(dropdown_menu_dialog, the_written_menu_opens_a_submenu_under_the_real_pointer_and_closes_it_after) {
    testing::console_errors console;
    show_builder([&](frm_dropdownmenu& w) {
        build_a_b_c(w);
        press(w, "cmd_ok");
    });
    const std::string path = site.file("page.html");
    {
        // Puts the editor's text on disk so that the browser loads the inserted menu from the
        // folder holding its style sheet and hover file. The temporary stream is closed at the end
        // of the statement, before the page is loaded.
        std::ofstream(path, std::ios::binary) << text();
    }
    web_view browser;
    browser.resize(800, 400);
    browser.show();
    // Shown as the previews show a page: through their scheme, reading the folder it lies in.
    browser.set_reach({site.path()});
    bool shown = false;
    // The callback tells by its optional position whether the page was shown. The flag is set only
    // when there is one, and the script below waits for that and for the view to be ready.
    browser.show_file(path, [&](std::optional<QPoint> at) { shown = at.has_value(); });
    ASSERT_TRUE(testing::wait_until([&] { return shown; }));
    ASSERT_TRUE(testing::wait_until([&] { return browser.ready(); }));
    const auto display = [&browser] {
        return browser
            .run_script_and_wait("getComputedStyle(document.querySelectorAll('#listmenu li')[2].parentNode).display", dravik::testing::hang_limit)
            .value_or("-");
    };
    EXPECT_EQ(display(), "none") << "C is hidden";
    // Takes the centre of B's own link, so the pointer rests on the parent item and not on
    // anything inside the submenu.
    const QPointF b = testing::centre_of(browser, "#listmenu li:nth-child(2) > a");
    testing::move_pointer(browser, b);
    EXPECT_TRUE(testing::wait_until([&] { return display() != "none"; })) << display();
    // Moves far enough away to leave both B and the opened submenu, since resting on the submenu
    // could keep it open.
    testing::move_pointer(browser, {b.x() + 500, b.y() + 300});
    EXPECT_TRUE(testing::wait_until([&] { return display() == "none"; })) << display();
    EXPECT_EQ(console.lines(), std::vector<std::string>{});
}

TEST_F(dropdown_menu_dialog, opens_without_the_colour_list_taking_each_face_from_the_fields_text) {
    // Deletes the list from the copied program folder before the builder opens. The colour buttons
    // must then get their faces from the hexadecimal text in their fields, without any lookup in
    // the list.
    std::filesystem::remove(program.folder() + "colorcodes.xml");
    show_builder([&](frm_dropdownmenu& w) {
        EXPECT_EQ(child<QPushButton>(w, "cmd_menu_bgcolor").property("swatch").toString(), QStringLiteral("#CCCCFF"));
        EXPECT_EQ(child<QPushButton>(w, "cmd_text_hover_color").property("swatch").toString(), QStringLiteral("#FF3333"));
        press(w, "cmd_cancel");
    });
}

}  // namespace
}  // namespace dravik
