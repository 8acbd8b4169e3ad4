/*
 * Lets the user choose a syntax group, change its text colour and see a coloured sample. A click
 * on the list reads the group from the session's style copy into the controls and redraws the
 * preview; a picked colour goes to the button, then into the copy, then to the preview. The colour
 * button holds the current group colour that the preview reads, so it has to be set before the
 * preview is drawn. The style file itself is not written here; that is left to the session's save.
 */
#include "options/ui/frm_option1.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

#include "options/syntax_groups.h"
#include "options/syntax_samples.h"
#include "options/ui/colour_button.h"
#include "options/ui/place.h"
#include "platform/ui/qt_colour.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// The box holds the sample's lines with a line break for each CR LF: a byte offset in the sample
// counts one less for every CR before it.
int box_position(const std::string& text, std::size_t offset) {
    // In the frame sample the second line starts at byte 12, after ten characters, CR and LF; one
    // CR lies before it, so the box position is 11. Bytes are taken as characters, which holds
    // only while the samples are plain ASCII.
    return static_cast<int>(offset - std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\r'));
}

}  // namespace

frm_option1::frm_option1(QWidget* parent, const options_page_services& services)
    : QWidget(parent), services_(services) {
    setObjectName(QStringLiteral("frm_option1"));
    auto* frame = place(new QGroupBox(QStringLiteral("HTML Syntax Coloring"), this), 0, 0, 8535, 6855);
    lstcolhtags_ = place(new QListWidget(frame), 360, 480, 3975, 2595);
    lstcolhtags_->setObjectName(QStringLiteral("lstcolhtags"));
    // The captions take the room this font needs; the controls keep their designed places.
    auto* text_color = place(plain_text(new QLabel(QStringLiteral("Text Color:"), frame)), 4440, 810, 1680, 255);
    text_color->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtcolhtext_ = place(new QLineEdit(frame), 6180, 795, 1035, 285);
    txtcolhtext_->setObjectName(QStringLiteral("txtcolhtext"));
    cmdcolhtext_ = place(new colour_button("cmdcolhtext", frame), 7320, 810, 495, 255);
    place(plain_text(new QLabel(QStringLiteral("Applies to Tags:"), frame)), 360, 3240, 1680, 255);
    lblcolhappliesto_ = place(plain_text(new QLabel(frame)), 2040, 3240, 6165, 555);
    lblcolhappliesto_->setObjectName(QStringLiteral("lblcolhappliesto"));
    lblcolhappliesto_->setWordWrap(true);
    lblcolhappliesto_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtcolpreview_ = place(new QTextEdit(frame), 360, 3840, 5055, 2775);
    txtcolpreview_->setObjectName(QStringLiteral("txtcolpreview"));
    txtcolpreview_->setReadOnly(true);

    // The background and style controls are kept out of sight: the page changes text colours only.
    std::vector<QWidget*> hidden{place(plain_text(new QLabel(QStringLiteral("Background Color:"), frame)), 5520, 1320, 1200, 255),
                                 place(new QLineEdit(frame), 6360, 1275, 855, 285),
                                 place(new colour_button("cmdcolhbackg", frame), 7320, 1290, 495, 255),
                                 place(new colour_button("Command4", frame), 5520, 1800, 495, 255)};
    float left = 5520;
    for (const char* name : {"smbbold", "smbitalic", "smbunderline"}) {
        auto* toggle = place(new QToolButton(frame), left, 2160, 345, 345);
        left += 360;
        toggle->setObjectName(QString::fromUtf8(name));
        hidden.push_back(toggle);
    }

    // The item text doubles as the lookup key: selected_group reads it back, and it must equal the
    // `type` text in the style copy. Translating or decorating it would break the search.
    for (const std::string& group : syntax_group_names()) lstcolhtags_->addItem(QString::fromStdString(group));
    services_.session.TEMP_XML_COLOR.load(services_.session.program_folder() + syntax_style_file_name);
    connect(lstcolhtags_, &QListWidget::itemClicked, this, &frm_option1::choose_group);
    connect(cmdcolhtext_, &QPushButton::clicked, this, &frm_option1::choose_text_colour);

    customize_form(*this, services_.look);
    // A child hidden explicitly stays hidden when its page is shown, so these need no further care
    // later.
    for (QWidget* control : hidden) control->hide();
}

std::string frm_option1::selected_group() const {
    // A list can have a current item that is not selected, so both are checked. Without a
    // selection the result is empty, and syntax_group_sample has no sample for that.
    const QListWidgetItem* item = lstcolhtags_->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void frm_option1::choose_group() {
    const std::optional<syntax_group_view> view =
        view_syntax_group(services_.session.TEMP_XML_COLOR.document, selected_group());
    // A group the copy does not hold, or one without `textcolor`, leaves the previous colour, tags
    // and preview on screen.
    if (!view) return;
    txtcolhtext_->setText(QString::fromStdString(view->text_color));
    cmdcolhtext_->set_colour(view->colour);
    lblcolhappliesto_->setText(QString::fromStdString(view->applies_to));
    show_syntax_preview();
}

// A cancelled picker changes nothing. Otherwise the button takes the colour even when no group can
// store it, but the preview is redrawn only after the copy accepted it.
void frm_option1::choose_text_colour() {
    const std::optional<colour_value> chosen = services_.ui.pick_colour(cmdcolhtext_->colour());
    if (!chosen) return;
    cmdcolhtext_->set_colour(*chosen);
    if (store_syntax_group_colour(services_.session.TEMP_XML_COLOR.document, selected_group(), *chosen))
        show_syntax_preview();
}

void frm_option1::show_syntax_preview() {
    const std::optional<syntax_sample> sample =
        syntax_group_sample(selected_group(), cmdcolhtext_->colour(),
                            attribute_value_colour(services_.session.TEMP_XML_COLOR.document));
    if (!sample) return;
    // The box counts one position per line break, which is what box_position assumes; the spans
    // still refer to the CR LF text.
    txtcolpreview_->setPlainText(QString::fromStdString(sample->text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    QTextCursor cursor(txtcolpreview_->document());
    for (const coloured_span& span : sample->spans) {
        // The first call drops the old selection and sets the anchor, the second extends the
        // selection to the span's end. The spans must be applied in the order given, since each
        // overrides the colours under it.
        cursor.setPosition(box_position(sample->text, span.start));
        cursor.setPosition(box_position(sample->text, span.start + span.length), QTextCursor::KeepAnchor);
        QTextCharFormat format;
        format.setForeground(to_qcolor(span.colour));
        // Merging changes only the foreground set in this format and leaves the rest of the text's
        // formatting as it is.
        cursor.mergeCharFormat(format);
    }
}

}  // namespace dravik
