// The category pages of CSS > Insert CSS in the main window: the Background page's colour button
// opens the shared colour chooser and its Browse the image dialog as a picker with only its Image
// tab, and what they answer reaches the rule that OK puts into the page.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "dialogs/ui/insimg.h"
#include "platform/ui/code_editor.h"
#include "shared/ui/safe_colour_grid.h"
#include "shared/ui/safecolormap.h"
#include "shell/menu_dispatch.h"
#include "styles/ui/frmcss.h"
#include "support/editor_fixtures.h"
#include "support/widget_lookup.h"

namespace dravik {
namespace {

using testing::child;

using testing::titled_page;

struct css_pages_in_window : testing::main_window_fixture {
    void open_insert_css() {
        menu_bar_model& bar = window.bars().SmartMenuXP2;
        window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnu_insert_css"))->trigger();
    }
};

TEST_F(css_pages_in_window, the_background_colour_and_image_come_from_the_chooser_and_the_picker) {
    code_editor& editor = window.documents_area().editor();
    editor.set_text(titled_page);
    editor.set_selection({0, 0});
    QString chosen_code;
    std::int16_t picker_mode = 0;
    std::vector<bool> picker_tabs;
    bool done = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<frmcss*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        testing::choose_entry(child<QComboBox>(*dialog, "cmb_type_tag"), "h1");
        child<QPushButton>(*dialog, "cmd_next").click();
        ASSERT_EQ(dialog->shown_page(), "frbackground");

        QTimer::singleShot(0, [&] {
            auto* chooser = qobject_cast<safecolormap*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            emit chooser->findChild<safe_colour_grid*>("tcol")->cell_clicked(5);
            chosen_code = chooser->findChild<QLabel*>("lblselcode")->text();
            chooser->accept();
        });
        child<QPushButton>(*dialog, "cmdbackgcolor").click();

        QTimer::singleShot(0, [&] {
            auto* picker = qobject_cast<insimg*>(QApplication::activeModalWidget());
            ASSERT_NE(picker, nullptr);
            picker_mode = picker->form_mode();
            auto& tabs = child<QTabWidget>(*picker, "SSTab1");
            for (int tab = 0; tab < tabs.count(); ++tab) picker_tabs.push_back(tabs.isTabVisible(tab));
            child<QLineEdit>(*picker, "txt_img_url").setText("img/back.gif");
            child<QPushButton>(*picker, "cmd_ok").click();
        });
        child<QPushButton>(*dialog, "cmd_background_image_browse").click();
        child<QPushButton>(*dialog, "cmdok").click();
        done = true;
    });
    open_insert_css();
    ASSERT_TRUE(done);
    EXPECT_EQ(picker_mode, 9);
    EXPECT_EQ(picker_tabs, (std::vector<bool>{true, false, false, false}));
    ASSERT_FALSE(chosen_code.isEmpty());
    const std::string block = "\r\n<style type=\"text/css\">\r\n<!--\r\nh1 {\r\nbackground-color:" + chosen_code.toStdString() +
                              ";\r\nbackground-image:url(\"img/back.gif\");\r\n}\r\n-->\r\n</style>";
    std::string expected = titled_page;
    expected.insert(14, block);
    EXPECT_EQ(editor.text(), expected);
    const clscodewindow* shown = window.documents_area().documents().shown_document();
    ASSERT_FALSE(shown->UNDOSTACK.empty());
    EXPECT_EQ(shown->UNDOSTACK.back().comcaption, "Insert CSS Style");
    // The record is the one insertion, wherever the comparison of the two texts lines it up.
    const clsundo& record = shown->UNDOSTACK.back();
    EXPECT_EQ(std::string(titled_page).insert(static_cast<std::size_t>(record.ebStart), record.Addtext), expected);
}

}  // namespace
}  // namespace dravik
