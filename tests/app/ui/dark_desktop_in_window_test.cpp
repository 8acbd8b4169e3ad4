// The main window under a dark desktop theme: wherever the program paints a background of its own
// (the light blue of the window, its tool strips and status line), the text on it is dark enough
// to read, and what follows the theme (the editor's fields, the tag tree) keeps the theme's own
// pairs.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QTabBar>
#include <QTest>
#include <QTabWidget>
#include <QToolButton>

#include "support/act_in_modal.h"
#include "support/every_tab_page.h"

#include <algorithm>
#include <cmath>

namespace dravik {
namespace {

double luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

// The contrast of two colours as the accessibility guidelines measure it (1 to 21).
double contrast(const QColor& a, const QColor& b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A dark desktop: the theme's palette is set before the program builds its windows.
struct dark_desktop {
    QPalette desktop = QApplication::palette();
    QStyle* style_before = QApplication::style();
    dark_desktop() {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QPalette dark;
        dark.setColor(QPalette::Window, QColor(35, 38, 41));
        dark.setColor(QPalette::WindowText, QColor(239, 240, 241));
        dark.setColor(QPalette::Base, QColor(27, 30, 32));
        dark.setColor(QPalette::AlternateBase, QColor(35, 38, 41));
        dark.setColor(QPalette::Text, QColor(239, 240, 241));
        dark.setColor(QPalette::Button, QColor(49, 54, 59));
        dark.setColor(QPalette::ButtonText, QColor(239, 240, 241));
        dark.setColor(QPalette::ToolTipBase, QColor(49, 54, 59));
        dark.setColor(QPalette::ToolTipText, QColor(239, 240, 241));
        dark.setColor(QPalette::Highlight, QColor(61, 174, 233));
        dark.setColor(QPalette::HighlightedText, QColor(252, 252, 252));
        QApplication::setPalette(dark);
    }
    ~dark_desktop() { QApplication::setPalette(desktop); }
};

struct dark_desktop_window : dark_desktop, testing::main_window_fixture {};
struct light_desktop_window : testing::main_window_fixture {};

// The colour `widget` stands on: its own when it paints its background, else its parent's; a tab
// control paints its pages in its button colour.
QColor ground_of(const QWidget& widget) {
    for (const QWidget* at = &widget; at; at = at->parentWidget()) {
        if (at->autoFillBackground() || at->isWindow()) return at->palette().color(at->backgroundRole());
        if (at != &widget && qobject_cast<const QTabWidget*>(at)) return at->palette().color(QPalette::Button);
    }
    return widget.palette().color(QPalette::Window);
}

// The text role each kind of captioned control paints its caption with.
QPalette::ColorRole text_role(const QWidget& widget) {
    if (qobject_cast<const QMenuBar*>(&widget)) return QPalette::ButtonText;
    if (qobject_cast<const QToolButton*>(&widget)) return QPalette::ButtonText;
    return widget.foregroundRole();
}

// The captions of `window` drawn on a colour too close to their own, each with both colours.
QStringList faint_captions(QWidget& window) {
    QStringList faint;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        if (!w->isVisible()) continue;
        auto* button = qobject_cast<QAbstractButton*>(w);
        const bool captioned = qobject_cast<QLabel*>(w) || qobject_cast<QTabBar*>(w) || qobject_cast<QMenuBar*>(w) ||
                               qobject_cast<QGroupBox*>(w) || (button && !button->text().isEmpty());
        if (!captioned) continue;
        // A push button draws its own face in the Button colour.
        const bool own_face = qobject_cast<QPushButton*>(w) != nullptr;
        const QColor ground = own_face ? w->palette().color(QPalette::Button) : ground_of(*w);
        const QColor text = w->palette().color(text_role(*w));
        if (contrast(text, ground) < 3.0)
            faint << QStringLiteral("%1 (%2): %3 on %4").arg(w->objectName(), w->metaObject()->className(), text.name(), ground.name());
    }
    // A list draws its rows' text and its branch arrows on its field colour.
    for (QAbstractItemView* list : window.findChildren<QAbstractItemView*>()) {
        if (!list->isVisible()) continue;
        const QColor field = list->palette().color(QPalette::Base);
        for (QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText})
            if (contrast(list->palette().color(role), field) < 3.0)
                faint << QStringLiteral("%1 (%2): %3 on %4").arg(list->objectName(), list->metaObject()->className(),
                                                                  list->palette().color(role).name(), field.name());
    }
    return faint;
}

TEST_F(dark_desktop_window, captions_on_the_windows_own_colours_stay_readable) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(faint_captions(window).join(QStringLiteral("\n")).toStdString(), "");
}

// A dialog with tab pages (Insert Table) under the dark theme: captions on its pages stay readable.
TEST_F(dark_desktop_window, captions_on_a_dialogs_tab_pages_stay_readable) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList faint;
    bool acted = false;
    testing::act_in_modal<QDialog>([&](QDialog& dialog) {
        faint = testing::faults_on_every_tab_page(dialog, faint_captions);
        dialog.reject();
    }, acted);
    window.commands().run("mnutable_click");
    ASSERT_TRUE(acted);
    EXPECT_EQ(faint.join(QStringLiteral("\n")).toStdString(), "");
}

// The desktop turns dark while the editor runs.
TEST_F(light_desktop_window, captions_stay_readable_when_the_desktop_turns_dark) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const dark_desktop theme;
    QApplication::processEvents();
    EXPECT_EQ(faint_captions(window).join(QStringLiteral("\n")).toStdString(), "");
}

// The strongest contrast between the pixels drawn in `area` of `widget` and the colour at `ground_at`.
double strongest_contrast(QWidget& widget, const QRect& area, QPoint ground_at) {
    const QImage drawn = widget.grab().toImage();
    const double scale = drawn.devicePixelRatio();
    const QColor ground = drawn.pixelColor(ground_at * scale);
    double strongest = 1.0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrast(drawn.pixelColor(QPoint(x, y) * scale), ground));
    return strongest;
}

// What the eye sees: the File title and the first document's tab caption are drawn in a colour
// far from the one around them.
TEST_F(dark_desktop_window, the_menu_titles_and_tab_captions_are_drawn_readable) {
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QMenuBar* bar = window.menuBar();
    const QRect file = bar->actionGeometry(bar->actions().first());
    EXPECT_GE(strongest_contrast(*bar, file, {bar->width() - 2, bar->height() / 2}), 4.5) << "the File title";
    auto* tabs = window.findChild<QTabBar*>(QStringLiteral("ebtab"));
    ASSERT_NE(tabs, nullptr);
    ASSERT_GT(tabs->count(), 0);
    const QRect tab = tabs->tabRect(0);
    EXPECT_GE(strongest_contrast(*tabs, tab.adjusted(6, 4, -6, -4), {tabs->width() - 2, tabs->height() / 2}), 4.5)
        << "the first document's caption";
}

}  // namespace
}  // namespace dravik
