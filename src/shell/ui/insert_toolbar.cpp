#include "shell/ui/insert_toolbar.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "platform/twips.h"
#include "shell/ui/back_colour.h"
#include "shell/toolbar_commands.h"
#include "shell/toolbar_strip.h"
#include "shell/ui/design_geometry.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {
// The main window's background, which the page buttons take at start-up.
constexpr colour_value page_button_colour = 16375236;
// The "Preview Webpage" button's own colour.
constexpr colour_value preview_button_colour = 16773096;
// The tab strip's height inside its box, in twips.
constexpr float strip_height = 795;
// The scroll buttons: their size, and the gap between them and before the box. They stand left of
// the box at its top, where the strip's tab row is: the menu row takes the place above the box.
constexpr float scroll_button_width = 375;
constexpr float scroll_button_height = 390;
constexpr float scroll_button_gap = 105;

QPushButton* scroll_button(QWidget* surface, const char* name, const char* accessible, QStyle::StandardPixmap arrow) {
    auto* b = new QPushButton(surface);
    b->setObjectName(QString::fromLatin1(name));
    b->setAccessibleName(QString::fromLatin1(accessible));
    b->setIcon(QApplication::style()->standardIcon(arrow));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QString qt(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
}  // namespace

insert_toolbar::insert_toolbar(QWidget* surface, const picture_lookup& own_pictures) : QWidget(surface) {
    setObjectName(QStringLiteral("picsstab1"));
    cmdpictprev_ = scroll_button(surface, "cmdpictprev", "Scroll the toolbar right", QStyle::SP_ArrowLeft);
    cmdpictnext_ = scroll_button(surface, "cmdpictnext", "Scroll the toolbar left", QStyle::SP_ArrowRight);
    connect(cmdpictprev_, &QPushButton::clicked, this, [this] { cmdpictprev_click(); });
    connect(cmdpictnext_, &QPushButton::clicked, this, [this] { cmdpictnext_click(); });
    strip_ = new QTabWidget(this);
    strip_->setObjectName(QStringLiteral("SSTab1"));
    strip_->setAccessibleName(QStringLiteral("Insert toolbar"));
    strip_->setDocumentMode(true);
    place(on_surface(toolbar_box));
    strip_->tabBar()->setUsesScrollButtons(true);
    strip_->tabBar()->setElideMode(Qt::ElideNone);
    strip_->setIconSize(QSize(14, 14));
    for (int page = 0; page < toolbar_page_count; ++page) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("SSTab1_page%1").arg(page));
        strip_->addTab(sheet, qt(toolbar_page_caption(page)));
    }

    const int size = twips_to_pixels(toolbar_button_size);
    for (const toolbar_button& b : toolbar_buttons()) {
        const bool on_page = b.page >= 0;
        auto* button = new QToolButton(on_page ? strip_->widget(b.page) : surface);
        button->setObjectName(QStringLiteral("SmartNetButton1_%1").arg(b.index));
        button->setToolTip(plain_tool_tip(qt(b.tooltip)));
        // A picture alone names nothing to a screen reader; the tooltip is the button's name.
        button->setAccessibleName(qt(b.tooltip));
        button->setAutoRaise(true);
        button->setIconSize(QSize(size - 6, size - 6));
        if (on_page) button->setGeometry(twips_to_pixels(b.left), 1, size, size);
        else set_back_colour(*button, preview_button_colour);
        if (b.source == picture_source::own) button->setIcon(own_pictures(std::string(b.picture)));
        connect(button, &QToolButton::clicked, this, [this, index = b.index] { button_clicked(index); });
        buttons_[static_cast<size_t>(b.index)] = button;
    }
    strip_->setCurrentIndex(0);
}

void insert_toolbar::place(const QRect& box) {
    setGeometry(box);
    // The nine page tabs are wider than the box that clips them: the strip keeps to the box, so
    // the tab row's own scroll arrows stay in sight and every page can be reached.
    strip_->setGeometry(twips_to_pixels(strip_left_), 0, box.width(), twips_to_pixels(strip_height));
    const int width = twips_to_pixels(scroll_button_width), height = twips_to_pixels(scroll_button_height);
    const int next_left = box.left() - twips_to_pixels(scroll_button_gap) - width;
    cmdpictnext_->setGeometry(next_left, box.top(), width, height);
    cmdpictprev_->setGeometry(next_left - twips_to_pixels(scroll_button_gap) - width, box.top(), width, height);
}

void insert_toolbar::cmdpictnext_click() {
    strip_left_ = strip_left_after_next(strip_left_, pixels_to_twips(static_cast<float>(width())),
                                        pixels_to_twips(static_cast<float>(strip_->width())));
    strip_->move(twips_to_pixels(strip_left_), 0);
}

void insert_toolbar::cmdpictprev_click() {
    strip_left_ = strip_left_after_prev(strip_left_);
    strip_->move(twips_to_pixels(strip_left_), 0);
}

QToolButton* insert_toolbar::button(int index) const {
    if (index < 0 || index > toolbar_highest_index) return nullptr;
    return buttons_[static_cast<size_t>(index)];
}

void insert_toolbar::set_toolbar_icons(const picture_lookup& menuicons, const picture_lookup& toolbar_arrows) {
    for (const toolbar_button& b : toolbar_buttons()) {
        QToolButton* target = button(b.index);
        if (b.source == picture_source::menu_icons) target->setIcon(menuicons(std::string(b.picture)));
        else if (b.source == picture_source::toolbar_arrows) target->setIcon(toolbar_arrows(std::string(b.picture)));
        if (b.index != preview_webpage_button) set_back_colour(*target, page_button_colour);
    }
    for (int page = 0; page < toolbar_page_count; ++page)
        strip_->setTabIcon(page, menuicons(std::string(toolbar_page_picture(page))));
}

void insert_toolbar::button_clicked(int index) {
    QToolButton* clicked = button(index);
    if (!clicked || !dispatch_) return;
    const std::string tooltip = clicked->toolTip().toStdString();
    const std::string_view command = toolbar_command_for(tooltip);
    if (!command.empty()) dispatch_(std::string(command), tooltip);
}

}  // namespace dravik
