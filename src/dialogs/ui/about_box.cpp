/*
 * Builds a white, fixed-size box of centred labels over a single OK button, and registers a
 * factory that returns a new box on each call. The constructor makes and lays out every widget;
 * showEvent() only settles where the finished window stands. The label texts come from the product
 * constants and the credits string, and go through one helper that sets font and alignment.
 */
#include "dialogs/ui/about_box.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/product.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

constexpr const char* credits =
    "Built with Qt 6 (GNU LGPL version 3), including Qt WebEngine with the Chromium engine "
    "(BSD-style licences); QScintilla (GNU GPL version 3); PCRE2 (BSD licence); pugixml (MIT "
    "licence); libcurl (curl licence); libjpeg-turbo (IJG and BSD licences); SQLite (public "
    "domain); libxlsxwriter (BSD licence). The character tables are drawn in the DejaVu fonts "
    "(Bitstream Vera licence).";

// The label starts without a parent; once the layout sits on a widget, that widget owns the label
// and deletes it. The pointer returned is for further settings, not for deleting.
QLabel* add_label(QVBoxLayout& layout, const QString& text, double points, bool bold) {
    auto* label = plain_text(new QLabel(text));
    QFont font = label->font();
    font.setPointSizeF(points);
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    layout.addWidget(label);
    return label;
}

}  // namespace

frmmona::frmmona(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmmona"));
    setWindowTitle(QStringLiteral("About"));
    setAutoFillBackground(true);
    // Ground and text colour are set as a pair: under a dark system theme, white ground alone
    // would leave pale text on it.
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::WindowText, Qt::black);
    setPalette(white);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    add_label(*layout, QString::fromUtf8(product_name), 20, true)->setObjectName(QStringLiteral("lblproduct"));
    add_label(*layout, QString::fromUtf8(product_version), 11, true)->setObjectName(QStringLiteral("lblversion"));
    add_label(*layout, QString::fromUtf8(product_maker), 11, false)->setObjectName(QStringLiteral("lblmaker"));
    layout->addSpacing(12);
    QLabel* credit = add_label(*layout, QString::fromUtf8(credits), 9, false);
    credit->setObjectName(QStringLiteral("lblcredits"));
    credit->setWordWrap(true);
    // A wrapped label's height depends on its width, so the width is pinned for the layout to find
    // one height for the box.
    credit->setFixedWidth(380);
    layout->addSpacing(8);
    auto* ok = new QPushButton(QStringLiteral("&OK"));
    ok->setObjectName(QStringLiteral("cmdok"));
    ok->setDefault(true);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmmona::showEvent(QShowEvent* event) {
    // Over a main window that is up it stands centred over that window, placed as it was opened.
    const bool owner_shown = parentWidget() && parentWidget()->window()->isVisible();
    const QScreen* shown_on = screen() ? screen() : QGuiApplication::primaryScreen();
    if (shown_on && !owner_shown) {
        // The frame is measured, title bar included, because move() places the frame's corner. On
        // a free area of 1920 by 1040 at the origin, a frame of 430 by 300 gets its corner at 745,
        // 370.
        QRect frame = frameGeometry();
        frame.moveCenter(shown_on->availableGeometry().center());
        move(frame.topLeft());
    }
    QDialog::showEvent(event);
}

void register_about_box(dialog_interface& dialogs) {
    dialogs.register_dialog("frmmona", [](QWidget* owner, const dialog_parameters&) -> QWidget* {
        return new frmmona(owner);
    });
}

}  // namespace dravik
