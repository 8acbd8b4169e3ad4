// The find dialog and the Search Results window over the two documents of two_documents_fixture,
// with the Edit menu's search commands registered.
#pragma once

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "editor/search_commands.h"
#include "tools/find_fixture.h"
#include "tools/ui/find_tools.h"

namespace dravik::testing {

struct find_windows_fixture : two_documents_fixture {
    command_registry commands;
    std::unique_ptr<find_tools> tools;

    void SetUp() override {
        two_documents_fixture::SetUp();
        tools = std::make_unique<find_tools>(find_tool_services{
            nullptr, *documents, ui, [] { return dialog_look{QIcon(), 0xE0E0E0}; }, [this] { bring_forward(); }});
        register_search_commands(commands, [this] { return tools->dialog(); }, ui);
    }
    void TearDown() override {
        if (frm_find_result* results = tools->results_window()) delete results;
    }

    frm_find_query& query() { return *tools->query_window().window(); }
    template <typename control>
    control& in_query(const char* name) { return *query().findChild<control*>(QLatin1String(name)); }
    frm_find_result& results() { return *tools->results_window(); }
    template <typename control>
    control& in_results(const char* name) { return *results().findChild<control*>(QLatin1String(name)); }

    // Runs an Edit menu command that shows the find dialog modally, doing `act` in it as a user
    // would; a dialog left showing is hidden after a while so that no test hangs.
    void run_with_dialog(const char* command, std::function<void(frm_find_query&)> act) {
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<frm_find_query*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            QTimer::singleShot(3000, dialog, &QWidget::hide);
            act(*dialog);
        });
        commands.run(command);
    }
};

}  // namespace dravik::testing
