// Every window the menus open, on a screen smaller than most of them (1024x600 at twice the scale,
// under openbox): the whole window stands on the screen, title bar included, every button that
// answers it (OK, Cancel, Close, Save) is on the screen and not scrolled away, the keyboard is in
// its first field, and Tab reaches a control the window had to scroll away, bringing it into sight.
#include "app/ui/main_window.h"
#include "app/ui/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QAbstractScrollArea>
#include <QTabBar>
#include <QTest>
#include <QWindow>

#include "app/desktop/every_window_walk.h"
#include "app/every_window_cases.h"
#include "editor/ui/document_area.h"
#include "platform/ui/code_editor.h"
#include "support/desktop_session.h"
#include "support/event_wait.h"

namespace dravik {
namespace {

bool answers_the_window(const QPushButton& button) {
    QString caption = button.text();
    caption.remove(QLatin1Char('&'));
    static const QStringList answers{QStringLiteral("OK"), QStringLiteral("Cancel"), QStringLiteral("Close"),
                                     QStringLiteral("Save")};
    return answers.contains(caption.trimmed(), Qt::CaseInsensitive);
}

// Whether the whole of `control` is drawn: inside its window and not cut off by a part that scrolls.
bool wholly_shown(const QWidget& control) {
    if (!control.isVisible()) return false;
    QRect inside = control.rect();
    for (const QWidget* at = &control; !at->isWindow(); at = at->parentWidget()) {
        inside = inside.intersected(at->rect());
        inside.translate(at->pos());
    }
    return inside.size() == control.size() && control.window()->rect().contains(inside);
}

QString where(const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); }

struct every_window_on_a_small_screen : testing::main_window_fixture {
    void SetUp() override {
        if (!testing::desktop_unavailable().empty())
            GTEST_SKIP() << "no display with a window manager: " << testing::desktop_unavailable();
    }

    void check_open_window(const testing::window_case& c, QWidget& shown) {
        ASSERT_TRUE(testing::wait_until([&] { return testing::holds_keyboard(shown); }))
            << c.item << ": the window manager never gave it the keyboard";
        // The window manager frames the window and moves it where the program asked.
        const QRect screen = shown.screen()->availableGeometry();
        const auto frame = [&] { return shown.windowHandle()->frameGeometry(); };
        EXPECT_TRUE(testing::wait_until([&] { return screen.contains(frame()); }))
            << c.item << ": the frame " << where(frame()).toStdString() << " leaves the screen "
            << where(screen).toStdString();
        QStringList answers, off_screen;
        for (QPushButton* button : shown.findChildren<QPushButton*>()) {
            if (button->window() != &shown || button->isHidden() || !answers_the_window(*button)) continue;
            answers << button->text();
            const QRect place(button->mapToGlobal(QPoint(0, 0)), button->size());
            if (!wholly_shown(*button) || !screen.contains(place))
                off_screen << QStringLiteral("%1 at %2").arg(testing::described(*button), where(place));
        }
        EXPECT_FALSE(answers.isEmpty()) << c.item << ": no OK, Cancel, Close or Save";
        EXPECT_EQ(off_screen.join(QStringLiteral(", ")).toStdString(), "") << c.item << ": buttons out of reach";
        // The window's first field takes the keyboard once the window's own show step is over.
        EXPECT_TRUE(testing::wait_until([&] {
            const QWidget* focused = QApplication::focusWidget();
            return focused && focused->window() == &shown;
        })) << c.item << ": the keyboard is in "
            << (QApplication::focusWidget() ? testing::described(*QApplication::focusWidget()).toStdString() : "nothing");

        // Tab goes round the window; each control it reaches is brought wholly into sight.
        const QList<QWidget*> controls = testing::reached_controls(shown);
        QStringList unseen;
        for (qsizetype press = 0; press < controls.size() + 1; ++press) {
            QTest::keyClick(shown.windowHandle(), Qt::Key_Tab, Qt::NoModifier);
            QWidget* at = QApplication::focusWidget();
            if (!at || at->window() != &shown || qobject_cast<QTabBar*>(at) || !at->isVisible()) continue;
            // A browser's drawing surface is judged as the browser view it is the keyboard's way into.
            while (at->parentWidget() && at->parentWidget() != &shown && at->parentWidget()->focusProxy() == at)
                at = at->parentWidget();
            // A control is scrolled into sight as far as each part that scrolls it can show it.
            bool fits = true;
            for (const QWidget* in = at->parentWidget(); in && in != &shown; in = in->parentWidget())
                if (qobject_cast<const QAbstractScrollArea*>(in->parentWidget()) && at->width() > in->width() - 16)
                    fits = false;
                else if (qobject_cast<const QAbstractScrollArea*>(in->parentWidget()) && at->height() > in->height() - 16)
                    fits = false;
            if (fits && !testing::wait_until([at] { return wholly_shown(*at); }))
                unseen << testing::described(*at) + " at " + where(QRect(at->mapTo(&shown, QPoint(0, 0)), at->size()));
        }
        EXPECT_EQ(unseen.join(QStringLiteral(", ")).toStdString(), "") << c.item << ": Tab reached controls out of sight";
    }
};

TEST_F(every_window_on_a_small_screen, every_window_and_its_buttons_stand_on_the_screen) {
    window.show();
    testing::walk_every_window_over_a_saved_page(
        window, prompts, folder.file("page.html"),
        [&](const testing::window_case& c, QWidget& shown) { check_open_window(c, shown); });
    EXPECT_EQ(window.documents_area().editor().text(), "<p>keep this</p>") << "keys meant for a window reached the page";
}

}  // namespace
}  // namespace dravik
