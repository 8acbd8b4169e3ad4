#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenuBar>
#include <QTest>

#include "editor/ui/document_area.h"
#include "editor/ui/document_tab_bar.h"
#include "platform/scripted_prompts.h"
#include "platform/ui/code_editor.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

struct main_window_fixture : ::testing::Test {
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    scripted_prompts prompts;
    main_window window{std::string(DRAVIK_PROGRAM_DATA) + "/", prompts, settings};
};

TEST_F(main_window_fixture, opens_with_the_system_title) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Free Velmora 1.5 - Nimbrel Software"));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(prompts.asked().empty()) << prompts.asked().front().text;
}

TEST_F(main_window_fixture, menu_bar_holds_the_top_level_menus_of_the_three_main_bars_in_order) {
    QStringList captions;
    for (QAction* action : window.menuBar()->actions()) captions << action->text();
    EXPECT_EQ(captions, (QStringList{"File", "Edit", "View", "Insert", "Format", "Table ", "Form", "Frames", "CSS",
                                     "Document", "Tools", "Tags", "Custom Tags", "Help"}));

    QStringList live_area;
    for (QAction* action : window.live_area_bar().actions()) live_area << action->text();
    EXPECT_EQ(live_area, QStringList{"Live Area"});
    EXPECT_TRUE(window.live_area_bar().isHidden());
}

TEST_F(main_window_fixture, every_item_with_an_image_key_has_an_icon) {
    int pictured = 0;
    for (menu_bar_id bar : {menu_bar_id::SmartMenuXP1, menu_bar_id::SmartMenuXP2, menu_bar_id::SmartMenuXP3,
                            menu_bar_id::smlivearea}) {
        menu_bar& view = window.menu_views().view(bar);
        for (int position = 0; position < view.model().count(); ++position) {
            const menu_item& item = view.model().at(position);
            if (item.image.empty()) continue;
            ++pictured;
            EXPECT_FALSE(view.icon_at(position).isNull()) << item.key << " " << item.image;
            EXPECT_FALSE(view.icon_at(position).pixmap(16, 16).isNull()) << item.key << " " << item.image;
            // A Qt menu bar shows a top-level menu's icon instead of its caption.
            if (view.model().parent_position(position) >= 0) {
                EXPECT_FALSE(view.action_at(position)->icon().isNull()) << item.key;
            }
        }
    }
    EXPECT_EQ(pictured, 131);
}

TEST_F(main_window_fixture, starts_with_the_untitled_document_and_its_commands) {
    document_area& area = window.documents_area();
    EXPECT_EQ(area.tabs().count(), 1);
    EXPECT_EQ(area.tabs().tabText(0), QStringLiteral("Untitiled-1.html"));
    EXPECT_NE(area.editor().text().find("<title>"), std::string_view::npos);
    EXPECT_TRUE(area.documents().code_window_col().at(0).modified_without_save);
    for (const char* name : {"mnunew_click", "mnuclose_click", "mnucloseall_click", "mnuundo1_click", "mnuundo8_click",
                             "mnuredo_click", "mddnuundo_click"})
        EXPECT_TRUE(window.commands().contains(name)) << name;
}

}  // namespace
}  // namespace dravik
