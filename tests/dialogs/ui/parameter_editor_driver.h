// Answering the parameter editor that a parameter list opens, as the user does: a step scheduled
// before the click that opens it runs once it shows.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>

#include "dialogs/ui/ins_applet_parameter.h"
#include "support/widget_lookup.h"

namespace dravik::testing {

// Once the editor shows, lets `act` work in it; `act` must close it.
inline void when_editor_opens(const std::function<void(ins_applet_parameter&)>& act) {
    QTimer::singleShot(0, [act] {
        auto* editor = qobject_cast<ins_applet_parameter*>(QApplication::activeModalWidget());
        ASSERT_NE(editor, nullptr) << "no parameter editor opened";
        act(*editor);
        if (editor->isVisible()) {
            ADD_FAILURE() << "the parameter editor is still open";
            editor->reject();
        }
    });
}

// Once the editor shows, types the name and value and presses OK.
inline void answer_editor(const char* name, const char* value) {
    when_editor_opens([name, value](ins_applet_parameter& editor) {
        child<QLineEdit>(editor, "txt_name").setText(QString::fromUtf8(name));
        child<QLineEdit>(editor, "txt_value").setText(QString::fromUtf8(value));
        child<QPushButton>(editor, "cmd_ok").click();
    });
}

}  // namespace dravik::testing
