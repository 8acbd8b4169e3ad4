/*
 * Collects the settings of a table with repeating rows, previews it, and inserts its markup into
 * the shown document. Edits in the number fields and the unit box lead to
 * calculate_repeated_table_preview, which reads the fields, checks them, draws the table and
 * writes the row and column counts back. That write can trigger the same signals, so computing_
 * and again_ turn nested calls into further rounds. OK reads and checks the fields anew instead of
 * reusing the preview's result.
 */
#include "templates/ui/templ_reptable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include "commands/recordable_edit.h"
#include "commands/ui/dialog_interface.h"
#include "editor/open_documents.h"
#include "platform/prompts.h"
#include "platform/qt_text.h"
#include "shared/table_rows.h"
#include "shared/ui/dialog_preview.h"
#include "shared/ui/text_stepper.h"
#include "shell/whole_number.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

std::string text_of(const text_stepper* field) { return field->text().toStdString(); }

// Paints rows From to To of the first table once the page has loaded; rows that do not exist are
// passed over. The page is in design mode, so the user may type into the preview.
std::string painting_script(const painted_rows& rows) {
    // Row numbers count from 1 and the page's rows from 0, hence r - 1. For rows 0 to 5 of a
    // three-row table the loop runs from 1 to 3 and paints indexes 0 to 2; if From is above To it
    // paints nothing. The script follows the table in the markup, so the table exists when it
    // runs.
    return "<script>document.designMode = 'on';"
           "(function () { var t = document.getElementsByTagName('table')[0]; if (!t) return;"
           " for (var r = Math.max(" + std::to_string(rows.first) + ", 1); r <= Math.min(" +
           std::to_string(rows.last) + ", t.rows.length); r++) t.rows[r - 1].bgColor = '#FF3333'; })();</script>";
}

}  // namespace

templ_reptable::templ_reptable(repeated_table_services services, QWidget* owner)
    : dialog_without_cancel(owner), services_(std::move(services)) {
    setObjectName("templ_reptable");
    setWindowTitle(QStringLiteral("Insert Repeated Table"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    resize(569, 510);  // 8535 x 7650 twips
    const repeated_table_fields defaults;

    auto* name_frame = new QGroupBox(QStringLiteral("Repeat Region Name"), this);
    name_frame->setGeometry(12, 8, 250, 56);
    txtregname_ = new QLineEdit(name_frame);
    txtregname_->setObjectName("txtregname");
    txtregname_->setGeometry(12, 22, 226, 24);

    auto* rows_frame = new QGroupBox(QStringLiteral("Repeat Rows"), this);
    rows_frame->setGeometry(12, 72, 250, 92);
    // rows_ is still null when From and To are built. That does no harm, because their step
    // function reads rows_ when an arrow is used, not when the field is made.
    txtrepfrom_ = add_field(*rows_frame, "txtrepfrom", "From", defaults.txtrepfrom, 12, 24, true);
    txtrepto_ = add_field(*rows_frame, "txtrepto", "To", defaults.txtrepto, 12, 56, true);

    rows_ = add_field(*this, "Text1_0", "Rows", defaults.rows, 280, 12, false);
    columns_ = add_field(*this, "Text1_8", "Columns", defaults.columns, 280, 44, false);
    width_ = add_field(*this, "Text1_7", "Width", defaults.width, 280, 76, false);
    Combo1_ = new QComboBox(this);
    Combo1_->setObjectName("Combo1");
    Combo1_->setEditable(true);
    // A unit typed by hand stays in the edit text without joining the list; read_fields takes that
    // text, not a list index.
    Combo1_->setInsertPolicy(QComboBox::NoInsert);
    Combo1_->addItems({QStringLiteral("Percent"), QStringLiteral("Pixels")});
    Combo1_->setEditText(qt_text(defaults.unit));
    Combo1_->setGeometry(462, 76, 94, 24);
    border_ = add_field(*this, "Text1_6", "Border", defaults.border, 280, 108, false);
    padding_ = add_field(*this, "Text1_5", "Cell Padding", defaults.padding, 280, 140, false);
    spacing_ = add_field(*this, "Text1_4", "Cell Spacing", defaults.spacing, 280, 172, false);

    auto* cmdok = new QPushButton(QStringLiteral("&OK"), this);
    cmdok->setObjectName("cmdok");
    cmdok->setDefault(true);
    cmdok->setGeometry(462, 140, 94, 28);
    auto* cmdcancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cmdcancel->setObjectName("cmdcancel");
    cmdcancel->setGeometry(462, 174, 94, 28);

    auto* label = plain_text(new QLabel(QStringLiteral("Preview:"), this));
    label->setGeometry(40, 250, 120, 20);
    tablewb_ = new dialog_preview(this);
    tablewb_->setObjectName("tablewb");
    tablewb_->setGeometry(40, 272, 465, 209);  // 6975 x 3135 twips

    connect(cmdok, &QPushButton::clicked, this, [this] { cmdok_Click(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QWidget::close);
    // The unit changes the preview's width as much as the width itself does.
    connect(Combo1_, &QComboBox::currentTextChanged, this, [this] { calculate_repeated_table_preview(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
    }
    // The first preview has to be asked for: the starting texts were set before the change signals
    // were connected, so they triggered none.
    calculate_repeated_table_preview();
    customize_form(*this, services_.look);
}

// From and To step up only as far as Rows; every field steps down only as far as 0.
text_stepper* templ_reptable::add_field(QWidget& parent, const char* name, const char* label, const std::string& text,
                                        int x, int y, bool below_rows) {
    auto* caption = plain_text(new QLabel(QString::fromUtf8(label), &parent));
    caption->setGeometry(x, y + 2, below_rows ? 50 : 88, 20);
    // Works out the text after an arrow step. Just the sign of steps counts, so 3 moves the field
    // like 1. The ceiling is read from Rows at each step, so a changed row count applies to From
    // and To at once. An empty result means there is no new text to set.
    auto* field = new text_stepper(
        [this, below_rows](const QString& typed, int steps) -> std::optional<QString> {
            std::optional<std::int16_t> ceiling;
            if (below_rows) ceiling = count_field_value(text_of(rows_));
            const std::optional<std::string> next =
                repeated_table_arrow(typed.toStdString(), steps > 0 ? arrow::up : arrow::down, ceiling);
            if (!next) return std::nullopt;
            return qt_text(*next);
        },
        &parent);
    field->setObjectName(name);
    field->setText(qt_text(text));
    // The two kinds of field differ in label width. From at x 12 gets its box at 68 to 148, inside
    // the 250 wide frame; Rows at x 280 gets its box at 372 to 452, which leaves room for the unit
    // box at 462.
    field->setGeometry(x + (below_rows ? 56 : 92), y, 80, 24);
    connect(field, &text_stepper::textChanged, this, [this] { calculate_repeated_table_preview(); });
    return field;
}

repeated_table_fields templ_reptable::read_fields() const {
    repeated_table_fields fields;
    fields.txtregname = txtregname_->text().toStdString();
    fields.txtrepfrom = text_of(txtrepfrom_);
    fields.txtrepto = text_of(txtrepto_);
    fields.rows = text_of(rows_);
    fields.columns = text_of(columns_);
    fields.width = text_of(width_);
    fields.unit = Combo1_->currentText().toStdString();
    fields.border = text_of(border_);
    fields.padding = text_of(padding_);
    fields.spacing = text_of(spacing_);
    return fields;
}

// Writes a count back when its text differs. Once the counts have settled nothing is written, so
// no further preview round is asked for from here.
void templ_reptable::write_counts(const repeated_table_fields& fields) {
    if (text_of(rows_) != fields.rows) rows_->setText(qt_text(fields.rows));
    if (text_of(columns_) != fields.columns) columns_->setText(qt_text(fields.columns));
}

// spacing_ is tested first because it starts as null, while tablewb_ has no value until the
// constructor creates it.
void templ_reptable::calculate_repeated_table_preview() {
    // Fields built before the others exist change as they are set up.
    if (!spacing_ || !tablewb_) return;
    // A change that arrives during a round, such as write_counts setting Rows, is noted here and
    // left to the loop below; running it nested would draw from half-written fields.
    if (computing_) {
        again_ = true;
        return;
    }
    computing_ = true;
    again_ = true;
    // If round one rewrites Rows, again_ is set and round two draws with the new count; if that
    // writes nothing, the loop ends. The limit of four stops fields that keep changing each other
    // from looping without end.
    for (int round = 0; again_ && round < 4; ++round) {
        again_ = false;
        preview_once();
    }
    computing_ = false;
    again_ = false;
}

// Does one round. The check and the drawing share one copy of the fields, and the counts go back
// to the dialog last, so the signals they raise come after this round's table is shown.
void templ_reptable::preview_once() {
    repeated_table_fields fields = read_fields();
    if (const std::optional<std::string> failed = validate_repeated_table_values(fields))
        services_.asker.show(*failed, message_icon::error);
    const repeated_table_markup table = repeated_table_preview_html(fields);
    if (table.refused)
        tablewb_->show_text(std::string("<p>") + table_too_large_message + "</p>");
    else
        tablewb_->show_text(table.html + painting_script(repeated_rows(fields)));
    write_counts(fields);
}

// A failed check is reported, but the insert goes on with the fields as the check left them. A
// refused table does stop it, and the dialog then stays open so that the numbers can be changed.
void templ_reptable::cmdok_Click() {
    repeated_table_fields fields = read_fields();
    if (const std::optional<std::string> failed = validate_repeated_table_values(fields))
        services_.asker.show(*failed, message_icon::error);
    const repeated_table_markup table = repeated_table_html(fields);
    if (table.refused) {
        services_.asker.show(table_too_large_message);
        return;
    }
    // The editor may have closed every document while the dialog stood open.
    if (services_.documents.shown_document())
        insert_markup(services_.documents, services_.hand_over, table.html, {.colour = false});
    close();
}

void register_repeated_table_dialog(dialog_interface& dialogs, std::function<repeated_table_services()> services) {
    // services() is called at each showing, so the dialog gets the look and references of that
    // moment, not those of registration.
    dialogs.register_dialog("templ_reptable", [services = std::move(services)](QWidget* owner, const dialog_parameters&) {
        return new templ_reptable(services(), owner);
    });
}

}  // namespace dravik
