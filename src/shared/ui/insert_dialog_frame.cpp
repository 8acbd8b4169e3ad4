#include "shared/ui/insert_dialog_frame.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include "shared/hand_over_values.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/dialog_frame_rules.h"
#include "shared/ui/escape_cancels.h"
#include "shared/ui/field_labels.h"

namespace dravik {

insert_dialog_frame::insert_dialog_frame(QWidget* owner, const dialog_look& look, hand_over_values& hand_over,
                                         dialog_placement placement)
    // A tool window has no taskbar entry and no minimise or maximise button.
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      look_(look),
      hand_over_(hand_over),
      placement_(placement) {}

void insert_dialog_frame::done(int result) {
    // A load step that waits (for its browser) lets Escape or Cancel in: the window closes once
    // the load step is over, never under it.
    if (loading_) {
        QTimer::singleShot(10, this, [this, result] { done(result); });
        return;
    }
    if (result != QDialog::Accepted) hand_over_.last_inserted_text.clear();
    QDialog::done(result);
}

void insert_dialog_frame::setVisible(bool visible) {
    if (visible && !loaded_) {
        loaded_ = true;
        prepare();
    }
    QDialog::setVisible(visible);
}

void insert_dialog_frame::prepare() {
    customize_form(*this, look_);
    loading_ = true;
    load();
    loading_ = false;
    enter_presses_ok(*this, ok_);
    // The size follows what the load step left visible, then stays.
    if (layout()) {
        layout()->setSizeConstraint(QLayout::SetFixedSize);
        layout()->activate();
    } else {
        setFixedSize(size());
    }
    // Placing needs the window system's frame around the window, which comes with the window.
    create();
    place();
    pair_fields_with_labels(*this);
}

void insert_dialog_frame::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        press_cancel(*this);
        return;
    }
    QDialog::keyPressEvent(event);
}


void insert_dialog_frame::place() {
    // Over a main window that is up, a dialog stands over it, wherever that is on the screen.
    if (placement_ != dialog_placement::top_centre_of_screen && parentWidget() &&
        parentWidget()->window()->isVisible()) {
        centre_over_owner(*this);
        return;
    }
    QRect around;
    if (placement_ == dialog_placement::centre_of_owner && parentWidget()) {
        around = parentWidget()->window()->frameGeometry();
    } else {
        const QScreen* screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen()
                                                                           : QGuiApplication::primaryScreen();
        if (!screen) return;
        around = screen->availableGeometry();
    }
    QRect frame = frameGeometry();
    frame.moveCenter(around.center());
    // A tall window keeps its whole height on the screen by starting at the top. Until it is first
    // shown the window manager has not said how tall its title bar is, so it would be placed above
    // the screen: the owner's title bar stands in for it.
    if (placement_ == dialog_placement::top_centre_of_screen) {
        int title_bar = 0;
        if (parentWidget()) {
            const QWidget* owner = parentWidget()->window();
            title_bar = owner->geometry().top() - owner->frameGeometry().top();
        }
        if (frameGeometry().top() < geometry().top()) title_bar = 0;  // the frame is known already
        frame.moveTop(around.top() + title_bar);
    }
    move(frame.topLeft());
}

QHBoxLayout* insert_dialog_frame::ok_cancel_row(std::function<void()> ok) {
    auto* cmdok = push_button(this, "cmdok", QStringLiteral("&OK"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("&Cancel"));
    set_ok_button(*cmdok);
    connect(cmdok, &QPushButton::clicked, this, std::move(ok));
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(cmdok);
    row->addWidget(cmdcancel);
    return row;
}

}  // namespace dravik
