/*
 * Applies customize_form to a small dialog and checks the colours, fonts, icon and button states
 * it leaves behind. Each test builds its own small_dialog, whose controls differ in just the
 * properties that decide how they are treated, then calls customize_form with an icon and a dialog
 * colour. Expectations are read back from the widgets' palettes, so most of the tests never show
 * the dialog. The last test also swaps the application-wide palette and has to put it back.
 */
#include "shared/ui/customize_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>

#include "platform/ui/qt_colour.h"

namespace dravik {
namespace {

const QColor dialog_colour(0xDD, 0xEE, 0xFF);
// The same colour as dialog_colour with red in the lowest byte: 0xFFEEDD is blue FF, green EE, red
// DD.
constexpr colour_value dialog_value = 0xFFEEDD;

QColor background(const QWidget& w) { return w.palette().color(QPalette::Window); }

QLabel* label_with_background(QWidget* parent, const QColor& colour) {
    auto* label = new QLabel(QStringLiteral("Width:"), parent);
    // Marks the label as painting its own background; plain_label leaves this off and shows what
    // lies behind it.
    label->setAutoFillBackground(true);
    QPalette p = label->palette();
    p.setColor(QPalette::Window, colour);
    label->setPalette(p);
    return label;
}

// A small dialog with one control of each case the look distinguishes.
struct small_dialog {
    // Comes first because the initialisers below take its address as parent. The form owns the
    // controls and deletes them with itself.
    QDialog form;
    QLabel* white_label = label_with_background(&form, Qt::white);
    QLabel* button_face_label = label_with_background(&form, to_qcolor(button_face_colour));
    QLabel* plain_label = new QLabel(QStringLiteral("Height:"), &form);
    QLineEdit* text_box = new QLineEdit(&form);
    QFrame* picture = new QFrame(&form);
    QFrame* gutter = new QFrame(&form);
    QPushButton* hidden_button = new QPushButton(QStringLiteral("&Apply"), &form);
    QPushButton* disabled_button = new QPushButton(QStringLiteral("&OK"), &form);

    small_dialog() {
        // Both frames start out alike, so the object name set below is the only thing that can
        // explain why the gutter keeps its green.
        for (QFrame* f : {picture, gutter}) {
            f->setAutoFillBackground(true);
            QPalette p = f->palette();
            p.setColor(QPalette::Window, Qt::darkGreen);
            f->setPalette(p);
        }
        gutter->setObjectName(QStringLiteral("piclines"));
        // A child hidden explicitly stays hidden when its parent is shown, so finding it visible
        // later proves that customize_form showed it.
        hidden_button->hide();
        disabled_button->setEnabled(false);
    }
};

TEST(customize_form, backgrounds_follow_the_dialog_colour_except_the_button_face) {
    small_dialog d;
    // Taken before the call, since the desktop's palette decides the value.
    const QColor text_box_base = d.text_box->palette().color(QPalette::Base);
    customize_form(d.form, {QIcon(), dialog_value});

    EXPECT_EQ(background(d.form), dialog_colour);
    EXPECT_EQ(background(*d.white_label), dialog_colour);
    EXPECT_EQ(background(*d.button_face_label), to_qcolor(button_face_colour));
    EXPECT_EQ(background(*d.plain_label), dialog_colour);  // it shows the form behind it
    EXPECT_EQ(background(*d.picture), dialog_colour);
    EXPECT_EQ(background(*d.gutter), QColor(Qt::darkGreen));
    EXPECT_EQ(d.text_box->palette().color(QPalette::Base), text_box_base);
}

TEST(customize_form, buttons_become_visible_and_keep_their_enabled_state) {
    small_dialog d;
    customize_form(d.form, {QIcon(), dialog_value});
    // isVisible() is true only when the parent is visible as well, so the form has to be shown
    // first.
    d.form.show();
    EXPECT_TRUE(d.hidden_button->isVisible());
    EXPECT_TRUE(d.hidden_button->isEnabled());
    EXPECT_TRUE(d.disabled_button->isVisible());
    EXPECT_FALSE(d.disabled_button->isEnabled());
}

TEST(customize_form, replaces_only_the_old_sans_serif_font_keeping_its_size) {
    small_dialog d;
    QFont old(QStringLiteral("MS Sans Serif"));
    // A fractional size, so rounding to whole points would be noticed; bold likewise shows whether
    // only the family was replaced.
    old.setPointSizeF(8.25);
    old.setBold(true);
    d.text_box->setFont(old);
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPointSizeF(8.25);
    d.plain_label->setFont(verdana);
    customize_form(d.form, {QIcon(), dialog_value});

    EXPECT_EQ(d.text_box->font().family(), QStringLiteral("Microsoft Sans Serif"));
    EXPECT_DOUBLE_EQ(d.text_box->font().pointSizeF(), 8.25);
    EXPECT_TRUE(d.text_box->font().bold());
    EXPECT_EQ(d.plain_label->font().family(), QStringLiteral("Verdana"));
}

TEST(customize_form, takes_the_main_window_icon_and_a_desktop_colour) {
    small_dialog d;
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::red);
    customize_form(d.form, {QIcon(pixmap), button_face_colour});
    EXPECT_FALSE(d.form.windowIcon().isNull());
    EXPECT_EQ(d.form.windowIcon().pixmap(16, 16).toImage().pixelColor(8, 8), QColor(Qt::red));
    // button_face_colour names a desktop colour rather than a fixed one, so it comes out as the
    // palette's current Button colour.
    EXPECT_EQ(background(d.form), QApplication::palette().color(QPalette::Button));
}

TEST(customize_form, applied_again_takes_the_new_colour) {
    small_dialog d;
    customize_form(d.form, {QIcon(), dialog_value});
    // By now the once white label already has the first dialog colour, so a second pass that
    // looked only for white would miss it.
    customize_form(d.form, {QIcon(), 0x000080});
    EXPECT_EQ(background(d.form), QColor(0x80, 0, 0));
    EXPECT_EQ(background(*d.white_label), QColor(0x80, 0, 0));
    EXPECT_EQ(background(*d.plain_label), QColor(0x80, 0, 0));
    EXPECT_EQ(background(*d.button_face_label), to_qcolor(button_face_colour));
}

}  // namespace
}  // namespace dravik

namespace dravik {
namespace {

// A dark desktop theme gives light text for its dark windows; on the dialog's own light colour
// that text would vanish, and a dark dialog colour needs light text in turn.
TEST(customize_form, text_on_the_dialog_colour_stays_readable_under_a_dark_theme) {
    const QPalette desktop = QApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Window, QColor(0x20, 0x20, 0x20));
    dark.setColor(QPalette::WindowText, QColor(0xEE, 0xEE, 0xEE));
    // Set before any dialog is built, so the new widgets start with the light text.
    QApplication::setPalette(dark);
    struct colour_case {
        colour_value dialog;
        QColor text;
    };
    const colour_case cases[] = {
        {0xFFEEDD, Qt::black},  // the light blue dialogs have
        {0xFFFFFF, Qt::black},
        {0x400000, Qt::white},  // a dark blue a user chose
        {0x000000, Qt::white},
    };
    for (const colour_case& c : cases) {
        small_dialog d;
        auto* menus = new QMenuBar(&d.form);
        customize_form(d.form, {QIcon(), c.dialog});
        // The list's type is spelled out because the pointers are of different widget classes.
        for (QWidget* w : std::initializer_list<QWidget*>{&d.form, d.white_label, d.plain_label, menus})
            EXPECT_EQ(w->palette().color(QPalette::WindowText), c.text) << std::hex << c.dialog << " " << w->metaObject()->className();
        // The menu bar's ButtonText is checked beside its WindowText, so both roles have to follow
        // the dialog colour.
        EXPECT_EQ(menus->palette().color(QPalette::ButtonText), c.text) << "the menu titles";
    }
    // The palette belongs to the whole application, so later tests would inherit the dark one.
    // Only EXPECT checks come before this line, and a failing one does not leave the test early.
    QApplication::setPalette(desktop);
}

}  // namespace
}  // namespace dravik
