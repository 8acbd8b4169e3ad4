// Every label of the main window and of every window its menus open, given each hostile outside
// text (a picture of /dev/zero or of a named pipe, tables nested deep, a link, a style): each shows
// the characters it holds, and none reads them as markup that would load a file or lay out tables.
#include <gtest/gtest.h>

#include <QLabel>
#include <QStringList>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "app/every_window_cases.h"
#include "app/ui/main_window_fixture.h"
#include "platform/qt_text.h"
#include "support/hostile_text.h"

namespace dravik {
namespace {

// Gives each label of `window` each text, and answers the labels that do not show it as the
// characters it holds; each label gets its own text back. A label that would read markup is not
// given the texts: a picture of the pipe read would hold the test for good.
QStringList labels_reading_markup(QWidget& window, const std::vector<std::string>& texts) {
    QStringList faults;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) continue;
        const QString described = QStringLiteral("%1 \"%2\"").arg(label->objectName(), label->text().left(40));
        if (label->textFormat() != Qt::PlainText) {
            faults << described + QStringLiteral(" reads markup");
            continue;
        }
        const QString kept = label->text();
        for (const std::string& text : texts) {
            label->setText(qt_text(text));
            label->sizeHint();
            if (label->text() != qt_text(text)) faults << described + QStringLiteral(" changed ") + qt_text(text).left(40);
        }
        label->setText(kept);
    }
    return faults;
}

using every_label_with_outside_text = testing::main_window_fixture;

TEST_F(every_label_with_outside_text, shows_the_characters_it_holds_in_the_main_window_and_in_every_window_it_opens) {
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::vector<std::string> texts = testing::hostile_outside_texts(fifo);
    window.show();
    EXPECT_EQ(labels_reading_markup(window, texts).join(QStringLiteral(", ")).toStdString(), "") << "the main window";
    // The drop-down menu builder works only on a saved page.
    prompts.answer_save(folder.file("page.html"));
    window.commands().run("mnusaveas_click");
    for (const testing::window_case& c : testing::every_window)
        testing::walk_window(window, c, [&](QWidget& shown) {
            EXPECT_EQ(labels_reading_markup(shown, texts).join(QStringLiteral(", ")).toStdString(), "") << c.item << " (" << c.title << ")";
        });
}

}  // namespace
}  // namespace dravik
