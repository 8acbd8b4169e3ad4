// Text from outside shown by the program's boxes, labels and tips: always the characters it
// holds, never markup that loads a file (a picture of /dev/zero or of a named pipe would hold
// the window) or lays out tables nested deep.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

#include <sys/stat.h>

#include <functional>

#include "platform/qt_text.h"
#include "platform/ui/plain_text.h"
#include "platform/ui/qt_prompts.h"
#include "support/act_in_modal.h"
#include "support/hostile_text.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

// What one member of the class shows of `text`: the label it shows it in (null when it shows
// it otherwise) and the text as shown.
struct shown_text {
    Qt::TextFormat format = Qt::AutoText;
    QString text;
};

struct outside_text_member {
    const char* name;
    std::function<shown_text(const std::string&)> show;
};

shown_text of_label(const QLabel& label) { return {label.textFormat(), label.text()}; }

// The label of a message or input box that shows the text asked about.
const QLabel* label_showing(const QWidget& box, const QString& text) {
    for (const QLabel* label : box.findChildren<QLabel*>())
        if (label->text() == text) return label;
    return nullptr;
}

const outside_text_member members[] = {
    {"a message box", [](const std::string& text) {
         shown_text seen;
         bool acted = false;
         testing::act_in_modal<QMessageBox>(
             [&](QMessageBox& box) {
                 if (const QLabel* label = label_showing(box, qt_text(text))) seen = of_label(*label);
                 box.button(QMessageBox::Ok)->click();
             },
             acted);
         qt_prompts().message_box(text, message_buttons::ok, message_icon::warning, "Dravik");
         return seen;
     }},
    {"an input box's prompt", [](const std::string& text) {
         shown_text seen;
         bool acted = false;
         testing::act_in_modal<QInputDialog>(
             [&](QInputDialog& box) {
                 if (const QLabel* label = label_showing(box, qt_text(text))) seen = of_label(*label);
                 box.reject();
             },
             acted);
         qt_prompts().input_box(text, "Dravik", "");
         return seen;
     }},
    {"a label made for outside text", [](const std::string& text) {
         QLabel label;
         plain_text(&label)->setText(qt_text(text));
         return of_label(label);
     }},
    {"a tool tip", [](const std::string& text) {
         // The tip is read as Qt reads a tip; what it lays out is the text itself.
         const QString tip = plain_tool_tip(qt_text(text));
         if (!Qt::mightBeRichText(tip)) return shown_text{Qt::PlainText, tip};
         QTextDocument laid_out;
         laid_out.setHtml(tip);
         return shown_text{Qt::PlainText, laid_out.toPlainText()};
     }},
};

TEST(outside_text, every_box_label_and_tip_shows_outside_text_as_the_characters_it_holds) {
    testing::temp_folder folder;
    const std::string fifo = folder.file("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const outside_text_member& member : members) {
        for (const std::string& text : testing::hostile_outside_texts(fifo)) {
            SCOPED_TRACE(std::string(member.name) + ": " + text.substr(0, 60));
            // A picture of the pipe read would block here for good; of /dev/zero, fill the memory.
            const shown_text seen = member.show(text);
            EXPECT_EQ(seen.format, Qt::PlainText);
            EXPECT_EQ(seen.text, qt_text(text));
        }
    }
}

}  // namespace
}  // namespace dravik
