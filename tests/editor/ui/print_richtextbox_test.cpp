#include "editor/ui/print_richtextbox.h"

#include <gtest/gtest.h>

#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>

#include "platform/ui/code_editor.h"
#include "support/temp_folder.h"

namespace dravik {
namespace {

using testing::read_file_bytes;
using testing::temp_folder;

// A printer that writes the job as a PDF file.
struct pdf_printer {
    temp_folder folder;
    QPrinter printer{QPrinter::HighResolution};
    pdf_printer() {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(QString::fromStdString(folder.file("job.pdf")));
        printer.setPageSize(QPageSize(QPageSize::A4));
    }
    // Pages of the written file: the page objects, not the page tree ("/Type /Pages").
    int pages() const {
        const QString pdf = QString::fromLatin1(QByteArray::fromStdString(read_file_bytes(folder.file("job.pdf"))));
        QRegularExpressionMatchIterator found = QRegularExpression("/Type\\s*/Page(?!s)").globalMatch(pdf);
        int count = 0;
        for (; found.hasNext(); found.next()) ++count;
        return count;
    }
};

std::string numbered_lines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) text += "<p>line " + std::to_string(i) + "</p>\r\n";
    return text;
}

void expect_each_character_once(const print_outcome& outcome, std::size_t length) {
    ASSERT_FALSE(outcome.pages.empty());
    EXPECT_EQ(outcome.pages.front().start, 0u);
    EXPECT_EQ(outcome.pages.back().end, length);
    for (std::size_t i = 1; i < outcome.pages.size(); ++i)
        EXPECT_EQ(outcome.pages[i].start, outcome.pages[i - 1].end) << "page " << i + 1;
}

// The number of lines of `text` that one page takes.
std::size_t lines_per_page() {
    code_editor probe;
    probe.set_text(numbered_lines(400));
    pdf_printer job;
    const print_outcome outcome = print_richtextbox(probe, job.printer, print_margins{});
    return probe.line_from_position(outcome.pages.at(0).end);
}

TEST(print_richtextbox, a_long_text_goes_onto_pages_without_a_line_lost_or_repeated) {
    const std::size_t per_page = lines_per_page();
    ASSERT_GT(per_page, 10u);
    code_editor ed;
    ed.set_text(numbered_lines(static_cast<int>(per_page * 5 / 2)));
    ed.set_selection({7, 3});
    const std::string before(ed.text());

    pdf_printer job;
    const print_outcome outcome = print_richtextbox(ed, job.printer, print_margins{});
    EXPECT_EQ(outcome.stop, print_stop::done);
    ASSERT_EQ(outcome.pages.size(), 3u);
    expect_each_character_once(outcome, ed.length());
    for (const printed_page& page : outcome.pages)  // whole lines on every page
        EXPECT_EQ(ed.line_start(ed.line_from_position(page.start)), page.start);
    EXPECT_EQ(job.pages(), 3);
    EXPECT_EQ(ed.text(), before);
    EXPECT_EQ(ed.selection(), (text_range{7, 3}));
}

TEST(print_richtextbox, a_short_or_empty_text_prints_one_page) {
    for (const std::string& text : {std::string(), std::string("<p>one line</p>")}) {
        code_editor ed;
        ed.set_text(text);
        pdf_printer job;
        const print_outcome outcome = print_richtextbox(ed, job.printer, print_margins{});
        EXPECT_EQ(outcome.stop, print_stop::done);
        EXPECT_EQ(outcome.pages, (std::vector<printed_page>{{0, text.size()}}));
        EXPECT_EQ(job.pages(), 1);
    }
}

TEST(print_richtextbox, margins_wider_than_the_sheet_end_the_job) {
    code_editor ed;
    ed.set_text(numbered_lines(5));
    pdf_printer job;
    const print_outcome outcome = print_richtextbox(ed, job.printer, {9000, 1440, 9000, 1440});
    EXPECT_EQ(outcome.stop, print_stop::no_progress);
    EXPECT_EQ(outcome.pages.size(), 1u);
}

TEST(print_richtextbox, print_code_numbers_a_copy_and_leaves_the_document_alone) {
    const std::size_t per_page = lines_per_page();
    code_editor ed;
    ed.set_text(numbered_lines(static_cast<int>(per_page * 3 / 2)));
    ed.set_style({0, 3}, text_styles::tag(50));
    ed.set_selection({12, 0});
    const rich_text before = ed.rich_text_in({0, ed.length()});

    pdf_printer job;
    const print_outcome outcome = print_code(ed, job.printer);
    EXPECT_EQ(outcome.stop, print_stop::done);
    EXPECT_EQ(outcome.pages.size(), 2u);
    EXPECT_EQ(job.pages(), 2);
    // The numbers made the printed text longer than the document.
    EXPECT_GT(outcome.pages.back().end, ed.length());
    EXPECT_EQ(ed.rich_text_in({0, ed.length()}), before);
    EXPECT_EQ(ed.selection(), (text_range{12, 0}));
}

}  // namespace
}  // namespace dravik
