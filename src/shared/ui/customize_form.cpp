#include "shared/ui/customize_form.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QWidget>

#include "platform/ui/qt_colour.h"
#include "shared/ui/readable_colours.h"
#include "shared/ui/text_box_guard.h"

namespace dravik {

namespace {

// The line-number gutter of the main window, which keeps the gutter colour of the preferences.
constexpr const char* gutter_name = "piclines";

bool is_picture_box(const QWidget& w) { return w.metaObject() == &QFrame::staticMetaObject; }

bool takes_dialog_background(const QWidget& w) {
    if (w.objectName() == QLatin1String(gutter_name)) return false;
    return qobject_cast<const QLabel*>(&w) || qobject_cast<const QGroupBox*>(&w) ||
           qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w) ||
           qobject_cast<const QTabWidget*>(&w) || qobject_cast<const QTabBar*>(&w) || is_picture_box(w);
}

void set_background(QWidget& w, const QColor& colour) {
    QPalette palette = w.palette();
    set_background_role(palette, QPalette::Window, colour);
    w.setPalette(palette);
}

// A list follows the theme's field colours, but would take the form's text colour for the arrows
// it draws on them (dark on a dark theme's field); they follow the field, also when the theme changes.
class arrows_readable_on_field : public QObject {
public:
    static void keep(QWidget& list) {
        match(list);
        if (list.property(kept_property).toBool()) return;
        list.setProperty(kept_property, true);
        list.installEventFilter(new arrows_readable_on_field(&list));
    }

protected:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange || event->type() == QEvent::ApplicationPaletteChange)
            match(*static_cast<QWidget*>(watched));
        return false;
    }

private:
    static constexpr const char* kept_property = "dravik_arrows_follow_field";
    static void match(QWidget& list) {
        QPalette palette = list.palette();
        const QColor readable = readable_text_on(palette.color(QPalette::Base));
        if (palette.color(QPalette::WindowText) == readable) return;
        palette.setColor(QPalette::WindowText, readable);
        list.setPalette(palette);
    }
};

void substitute_font(QWidget& w) {
    if (w.font().family() != QLatin1String("MS Sans Serif")) return;
    QFont font = w.font();
    font.setFamily(QStringLiteral("Microsoft Sans Serif"));
    w.setFont(font);
}

}  // namespace

void customize_form(QWidget& form, const dialog_look& look) {
    form.setWindowIcon(look.main_window_icon);
    const QColor dialog_colour = to_qcolor(look.dialog_back_color);
    set_background(form, dialog_colour);
    substitute_font(form);
    // Before the dialog's load step fills its boxes, so a long value is not cut on the way in.
    guard_text_boxes(form);

    const QColor button_face = to_qcolor(button_face_colour);
    for (QWidget* control : form.findChildren<QWidget*>()) {
        // A control without a background of its own shows the form's, which it now has already.
        if (control->autoFillBackground() && takes_dialog_background(*control) &&
            control->palette().color(QPalette::Window) != button_face)
            set_background(*control, dialog_colour);
        // A tab control paints its pages and tabs in the button colour: under a dark theme they would
        // be dark behind captions made for the form's colour.
        if (qobject_cast<QTabWidget*>(control)) {
            QPalette palette = control->palette();
            set_background_role(palette, QPalette::Button, dialog_colour);
            control->setPalette(palette);
        }
        if (qobject_cast<QAbstractItemView*>(control)) arrows_readable_on_field::keep(*control);
        // The menu bar stands on the form's colour; its captions follow it, not the desktop theme.
        if (auto* bar = qobject_cast<QMenuBar*>(control)) {
            QPalette palette = bar->palette();
            set_background_role(palette, QPalette::Window, dialog_colour);
            palette.setColor(QPalette::ButtonText, readable_text_on(dialog_colour));
            bar->setPalette(palette);
        }
        substitute_font(*control);
        // Buttons keep the style's frame: Qt's flat push button has none at all and reads as a
        // label, unlike the desktop's flat style, which keeps a thin one.
        if (auto* button = qobject_cast<QPushButton*>(control)) button->setVisible(true);
    }
}

}  // namespace dravik
