/*
 * Builds a window of captioned read-only boxes and fills them from a document_information. The
 * constructor keeps no pointers to the boxes: each gets an object name, and fill() and box_text()
 * find it again by that name through box(). So a name in fill() has to match one given in the
 * constructor. fill() writes every box, and can be called again to show another document in the
 * same window.
 */
#include "editor/ui/frm_doc_info.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/escape_cancels.h"
#include "platform/ui/plain_text.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace dravik {

namespace {

QLineEdit* read_only_box(QWidget* parent, const char* name) {
    auto* made = new QLineEdit(parent);
    // The object name is the only key by which box() finds this field later.
    made->setObjectName(QString::fromUtf8(name));
    made->setReadOnly(true);
    return made;
}

}  // namespace

frm_doc_info::frm_doc_info(QWidget* parent, const dialog_look& look) : QWidget(parent, Qt::Tool) {
    setObjectName(QStringLiteral("frm_doc_info"));
    setWindowTitle(QStringLiteral("Document Information"));
    // Closing destroys the window, so a pointer to it is not valid after that.
    setAttribute(Qt::WA_DeleteOnClose);
    escape_cancels(*this);

    std::vector<QLabel*> captions;
    // `field` is generic because a row holds either a box or, for the file size, a layout of a box
    // and its unit; QFormLayout::addRow takes both. Each caption is also collected for the common
    // width set below.
    const auto add_row = [&captions](QFormLayout& form, const char* caption, QWidget* owner, auto* field) {
        captions.push_back(plain_text(new QLabel(QString::fromUtf8(caption), owner)));
        form.addRow(captions.back(), field);
    };
    auto* document = new QFormLayout;
    add_row(*document, "Filename:", this, read_only_box(this, "txt_filename"));
    add_row(*document, "Status:", this, read_only_box(this, "txt_status"));
    add_row(*document, "Site:", this, read_only_box(this, "txt_site"));
    add_row(*document, "Site root folder:", this, read_only_box(this, "txt_siteroot"));

    auto* file_frame = new QGroupBox(QStringLiteral("File"), this);
    // The boxes in this group are grandchildren of the window; findChild searches the whole tree,
    // so box() reaches them too.
    auto* file = new QFormLayout(file_frame);
    auto* size_row = new QHBoxLayout;
    size_row->addWidget(read_only_box(file_frame, "txt_filesize"), 1);
    size_row->addWidget(plain_text(new QLabel(QStringLiteral("bytes"), file_frame)));
    add_row(*file, "File size:", file_frame, size_row);
    add_row(*file, "Encoding:", file_frame, read_only_box(file_frame, "txt_encoding"));
    add_row(*file, "Line ends:", file_frame, read_only_box(file_frame, "txt_line_ends"));
    add_row(*file, "Last modified:", file_frame, read_only_box(file_frame, "txt_lastmod_date"));
    add_row(*file, "Created on:", file_frame, read_only_box(file_frame, "txt_creation_date"));
    add_row(*file, "Last accessed:", file_frame, read_only_box(file_frame, "txt_lastac_date"));

    auto* counts = new QFormLayout;
    add_row(*counts, "Lines:", this, read_only_box(this, "txt_lines"));
    add_row(*counts, "Characters:", this, read_only_box(this, "txt_chars"));

    // The boxes line up, whatever the width of the captions in the style's font.
    int caption_width = 0;
    // The widest caption has to be known before any is set, hence two passes over all three forms.
    // Captions of 60, 85 and 70 pixels all get a minimum of 85.
    for (const QLabel* caption : captions) caption_width = std::max(caption_width, caption->sizeHint().width());
    for (QLabel* caption : captions) caption->setMinimumWidth(caption_width);

    auto* close = push_button(this, "cmd_close", QStringLiteral("Close"));
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* bottom = new QHBoxLayout;
    bottom->addLayout(counts, 1);
    bottom->addSpacing(24);
    bottom->addWidget(close, 0, Qt::AlignBottom);

    auto* column = new QVBoxLayout(this);
    column->addLayout(document);
    column->addWidget(file_frame);
    column->addLayout(bottom);
    // At 15 twips a pixel, 8430 gives 562 and 4875 gives 325; the other 60 pixels of the height
    // are for the two rows named here.
    resize(562, 385);  // 8430 x 4875 twips, and the rows of the encoding and the line ends
    customize_form(*this, look);
}

// findChild gives null for an unknown name, and the callers use the result unchecked, so `name`
// must be one from the constructor.
QLineEdit* frm_doc_info::box(const char* name) const { return findChild<QLineEdit*>(QString::fromUtf8(name)); }

QString frm_doc_info::box_text(const char* name) const { return box(name)->text(); }

void frm_doc_info::fill(const document_information& info) {
    const auto set = [this](const char* name, const std::string& text) {
        box(name)->setText(QString::fromUtf8(text));
        // Shows the start of a text that is longer than its box; setText leaves the cursor at the
        // end.
        box(name)->setCursorPosition(0);
    };
    // Stands in for missing dates. It is a named local because `dates` may refer to it until the
    // function ends.
    const file_dates none;
    const file_dates& dates = info.dates ? *info.dates : none;
    set("txt_creation_date", general_date_text(dates.created));
    set("txt_lastmod_date", general_date_text(dates.last_modified));
    set("txt_lastac_date", general_date_text(dates.last_accessed));
    set("txt_filename", info.filename);
    set("txt_chars", std::to_string(info.characters));
    set("txt_filesize", std::to_string(info.file_size));
    set("txt_encoding", info.encoding);
    set("txt_line_ends", info.line_ends);
    set("txt_status", info.status);
    set("txt_lines", std::to_string(info.lines));
}

}  // namespace dravik
