// Text from outside shown by the program's boxes, labels and tips: always the characters it
// holds, never markup that loads a file (a picture of /dev/zero or of a named pipe would hold
// the window) or lays out tables nested deep.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>

#include <sys/stat.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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

// The call that starts at `open` (the index of its opening parenthesis) up to its closing one.
std::string_view call_arguments(std::string_view code, std::size_t open) {
    int depth = 0;
    for (std::size_t at = open; at < code.size(); ++at) {
        if (code[at] == '"') {
            for (++at; at < code.size() && code[at] != '"'; ++at)
                if (code[at] == '\\') ++at;
        } else if (code[at] == '(') {
            ++depth;
        } else if (code[at] == ')' && --depth == 0) {
            return code.substr(open + 1, at - open - 1);
        }
    }
    return code.substr(open + 1);
}

// A text the program wrote itself, whole: a literal, after a column number for a row's cell.
bool program_literal(std::string_view argument) {
    static const std::regex literal(R"(^(\d+,\s*)?QStringLiteral\("[^"\\]*"\)$)");
    return std::regex_match(argument.begin(), argument.end(), literal);
}

// Where `code` (the file `file` of src/) shows text in a way that reads markup, each as "file: what".
std::vector<std::string> markup_readers(const std::string& file, std::string_view code) {
    std::vector<std::string> found;
    const auto each = [&](std::string_view needle, const std::function<void(std::size_t)>& check) {
        for (std::size_t at = code.find(needle); at != std::string_view::npos; at = code.find(needle, at + 1)) check(at);
    };
    each("new QLabel", [&](std::size_t at) {
        const char after = at + 10 < code.size() ? code[at + 10] : ';';
        if (std::isalnum(static_cast<unsigned char>(after)) || after == '_') return;
        if (at < 11 || code.substr(at - 11, 11) != "plain_text(") found.push_back(file + ": a label not made plain text");
    });
    // A form's row given a caption as text makes a label of its own, which reads markup.
    for (const char* caption : {"addRow(QString", "addRow(tr(", "addRow(\""})
        each(caption, [&](std::size_t) { found.push_back(file + ": a form row's caption made a label not plain text"); });
    // A label of a class of its own is made plain text in its constructor.
    each(": QLabel(", [&](std::size_t) {
        if (code.find("plain_text(this)") == std::string_view::npos) found.push_back(file + ": a label class not made plain text");
    });
    for (const std::string_view call : {std::string_view("setToolTip("), std::string_view("QToolTip::showText(")})
        each(call, [&](std::size_t at) {
            const std::string_view argument = call_arguments(code, at + call.size() - 1);
            if (argument.find("plain_tool_tip(") == std::string_view::npos && !program_literal(argument))
                found.push_back(file + ": a tip not made plain: " + std::string(argument));
        });
    // Every box is the prompts' own, which set plain text (the first member above).
    if (!file.starts_with("platform/ui/qt_prompts."))
        for (const char* box : {"QMessageBox", "QInputDialog"})
            if (code.find(box) != std::string_view::npos) found.push_back(file + ": a box of its own: " + box);
    for (const char* reader : {"Qt::RichText", "setWhatsThis(", "QTextBrowser"})
        if (code.find(reader) != std::string_view::npos) found.push_back(file + ": reads markup: " + reader);
    return found;
}

TEST(outside_text, every_label_box_and_tip_of_the_program_is_made_one_of_the_members_above) {
    const std::filesystem::path source = std::filesystem::path(DRAVIK_PROGRAM_DATA).parent_path() / "src";
    std::vector<std::string> found;
    int labels = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(source)) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        std::ifstream file(entry.path(), std::ios::binary);
        std::stringstream text;
        text << file.rdbuf();
        const std::string code = text.str();
        for (std::size_t at = code.find("new QLabel("); at != std::string::npos; at = code.find("new QLabel(", at + 1)) ++labels;
        const std::vector<std::string> in_file = markup_readers(std::filesystem::relative(entry.path(), source).generic_string(), code);
        found.insert(found.end(), in_file.begin(), in_file.end());
    }
    ASSERT_GT(labels, 0) << source;
    EXPECT_EQ(found, std::vector<std::string>{});
    // The scan itself finds each way a markup reader may be written.
    EXPECT_EQ(markup_readers("x.cpp", "auto* l = new QLabel(name); b->setToolTip(row->text()); QToolTip::showText(p, said);"
                                      " QMessageBox::warning(this, t, m); l->setTextFormat(Qt::RichText);"
                                      " f->addRow(QStringLiteral(\"Name:\"), e); auto* m = new QLabel;")
                  .size(),
              7u);
    EXPECT_EQ(markup_readers("x.cpp", "auto* l = plain_text(new QLabel(name)); b->setToolTip(plain_tool_tip(row->text()));"
                                      " c->setToolTip(QStringLiteral(\"Refresh\")); i->setToolTip(0, plain_tool_tip(t));"
                                      " f->addRow(plain_text(new QLabel(QStringLiteral(\"Name:\"))), e); new QLabelled(x);"),
              std::vector<std::string>{});
}

}  // namespace
}  // namespace dravik
