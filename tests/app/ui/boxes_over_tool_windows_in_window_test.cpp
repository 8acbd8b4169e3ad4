// A box that a tool window's long work shows as it ends (Table > Import Table Data refusing a
// table past the ceiling, after its progress bar) belongs to that window, so that the window
// manager hands the keyboard back to it when the box is answered, and Escape then closes it. The
// boxes are the real ones, answered with the keyboard.
#include "app/ui/main_window.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <string>
#include <vector>

#include "commands/ui/dialog_interface.h"
#include "platform/ui/qt_prompts.h"
#include "shell/ui/menu_bar_views.h"
#include "support/event_wait.h"
#include "support/program_folder_copy.h"
#include "support/temp_folder.h"
#include "support/widget_lookup.h"
#include "tables/ui/tabular_data.h"

namespace dravik {
namespace {

using testing::child;

struct boxes_over_tool_windows : ::testing::Test {
    testing::program_folder_copy program;
    testing::temp_folder folder;
    settings_store settings{folder.file("dravik.ini")};
    qt_prompts prompts;
    main_window window{program.folder(), prompts, settings};
};

TEST_F(boxes_over_tool_windows, the_import_refusal_after_its_progress_bar_belongs_to_the_import_window) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, testing::hang_limit_ms));
    // Lines of ampersands: the file is far below the ceiling, its markup, each & written &amp;, past it.
    const std::string file = folder.file("ampersands.csv");
    {
        std::ofstream out(file, std::ios::binary);
        const std::string line = std::string(1000, '&') + "\n";
        for (int row = 0; row < 56'000; ++row) out << line;
    }

    bool bar_seen = false;
    std::vector<std::string> boxes;
    std::vector<QWidget*> owners;
    QTimer keyboard;
    QObject::connect(&keyboard, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<tabular_data*>(window.dialogs().open_window("tabular_data"));
        if (!dialog) return;
        if (auto* progress = dialog->findChild<QProgressDialog*>(); progress && progress->isVisible()) bar_seen = true;
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); box && box->isVisible()) {
            boxes.push_back(box->text().toStdString());
            owners.push_back(box->parentWidget());
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            return;
        }
        if (boxes.size() == 2 && !dialog->importing()) QTest::keyClick(dialog, Qt::Key_Escape);
    });
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<tabular_data*>(window.dialogs().open_window("tabular_data"));
        ASSERT_NE(dialog, nullptr);
        child<QCheckBox>(*dialog, "chktxt").setChecked(true);
        child<QLineEdit>(*dialog, "txtfile").setText(QString::fromStdString(file));
        keyboard.start(20);
        child<QPushButton>(*dialog, "cmdok").click();
    });
    // A dialog that stays open is closed by the limit below, which fails the test.
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [&] {
        if (QWidget* open = window.dialogs().open_window("tabular_data")) open->close();
    });
    limit.start(testing::hang_limit_ms);
    menu_bar_model& bar = window.bars().SmartMenuXP2;
    window.menu_views().view(menu_bar_id::SmartMenuXP2).action_at(bar.position_of("mnuimpdata"))->trigger();
    const bool dialog_closed = window.dialogs().open_window("tabular_data") == nullptr;
    keyboard.stop();

    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("Read it whole to make a table?"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1].find("A table of 56,000 cells ("), 0u) << boxes[1];
    auto* dialog_seen = owners.empty() ? nullptr : qobject_cast<tabular_data*>(owners[0]);
    ASSERT_NE(dialog_seen, nullptr) << "the size question belongs to the import window";
    EXPECT_EQ(owners[1], owners[0]) << "the refusal does not belong to the import window"
                                    << (bar_seen ? ", shown as the progress bar went" : "");
    EXPECT_TRUE(dialog_closed);
    EXPECT_TRUE(limit.isActive()) << "the import window stayed open until the limit closed it";
}

}  // namespace
}  // namespace dravik
