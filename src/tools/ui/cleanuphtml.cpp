/*
 * Builds the clean-up window and carries out what is chosen in it. OK hides the window, reads the
 * controls into plain values, compiles the tag list and hands both to a run on another thread. The
 * result goes into the document only if the same document is still shown with the same text.
 */
#include "tools/ui/cleanuphtml.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "editor/code_window.h"
#include "platform/twips.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/waited_work.h"
#include "platform/work_failure.h"

namespace dravik {

namespace {

// A frame whose caption is set in bold Arial 8.25 pt while its controls keep the window's font.
QGroupBox* frame(QWidget* parent, const char* name, const char* caption) {
    auto* made = new QGroupBox(QString::fromUtf8(caption), parent);
    made->setObjectName(QString::fromUtf8(name));
    QFont bold(QStringLiteral("Arial"));
    bold.setPointSizeF(8.25);
    bold.setBold(true);
    made->setFont(bold);
    return made;
}

// Takes its font explicitly, because a child with no font of its own would inherit the bold
// caption font of its group box.
QCheckBox* check_box(QGroupBox* owner, const char* name, const char* caption, const QFont& font) {
    auto* made = new QCheckBox(QString::fromUtf8(caption), owner);
    made->setObjectName(QString::fromUtf8(name));
    made->setFont(font);
    return made;
}

// The box is editable, so its text can be anything typed and not just one of the two items;
// NoInsert keeps typed text out of the list.
QComboBox* case_box(QGroupBox* owner, const char* name, const QFont& font) {
    auto* made = new QComboBox(owner);
    made->setObjectName(QString::fromUtf8(name));
    made->setFont(font);
    made->setEditable(true);
    made->setInsertPolicy(QComboBox::NoInsert);
    made->addItems({QStringLiteral("UPPERCASE"), QStringLiteral("lowercase")});
    made->setCurrentText(QStringLiteral("UPPERCASE"));
    return made;
}

}  // namespace

cleanuphtml::cleanuphtml(QWidget* parent, cleanup_services services, const dialog_look& look)
    : QWidget(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint), services_(services) {
    setObjectName(QStringLiteral("cleanuphtml"));
    setWindowTitle(QStringLiteral("Clean Up"));
    // close() then also deletes the window, even one already hidden, which cmdok_Click relies on.
    setAttribute(Qt::WA_DeleteOnClose);
    // Set property by property, so the controls do not take the frames' bold caption font.
    QFont plain = font();
    // Setting a font property to the value it already has still marks it as set, and Qt inherits
    // only unmarked properties from a parent. Each property that frame() sets must therefore be
    // set here too.
    plain.setFamily(plain.family());
    plain.setPointSizeF(plain.pointSizeF());
    plain.setBold(false);

    QGroupBox* remove = frame(this, "Frame2", "Remove");
    auto* removals = new QGridLayout(remove);
    removals->addWidget(check_box(remove, "chk_remove_empty_container", "Empty container Tags", plain), 0, 0);
    removals->addWidget(check_box(remove, "chk_remove_comments", "Comments", plain), 0, 1);
    QCheckBox* nested = check_box(remove, "Check2", "Useless nested tags", plain);
    nested->hide();
    removals->addWidget(nested, 1, 1);
    removals->addWidget(check_box(remove, "chk_remove_tag", "Specific tags for example font,  img", plain), 2, 0, 1, 2);
    tag_list_ = new QLineEdit(remove);
    tag_list_->setObjectName(QStringLiteral("cmb_remove_tags"));
    tag_list_->setFont(plain);
    removals->addWidget(tag_list_, 3, 0, 1, 2);

    QGroupBox* convert = frame(this, "Frame1", "Convert");
    auto* conversions = new QGridLayout(convert);
    conversions->addWidget(check_box(convert, "chk_cv_tagnames_ul", "All tag names to", plain), 0, 0);
    conversions->addWidget(case_box(convert, "cmb_tagnames_ul", plain), 0, 1);
    conversions->addWidget(check_box(convert, "chk_cv_tagatttr_ul", "All tag attributes to", plain), 1, 0);
    conversions->addWidget(case_box(convert, "cmb_tagattr_ul", plain), 1, 1);
    conversions->setColumnStretch(1, 1);

    // No control shows this frame, so nothing the user does starts the quoting.
    QGroupBox* quote = frame(this, "Frame3", "Quote");
    auto* quoting = new QVBoxLayout(quote);
    quoting->addWidget(check_box(quote, "chk_dquote_tagattr", "With \" all Tag Attributes", plain));
    quoting->addWidget(check_box(quote, "chk_squote_tagattr", "With ' all Tag Attributes", plain));
    quote->hide();

    auto* ok = push_button(this, "cmdok", QStringLiteral("&OK"));
    // Qt gives a default button the Enter key only inside a QDialog, and this window is a plain
    // QWidget, so keyPressEvent does that part.
    ok->setDefault(true);
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, this, &cleanuphtml::cmdok_Click);
    auto* cancel = push_button(this, "cmdcancel", QStringLiteral("&Cancel"));
    // With auto-default a focused Cancel handles Enter itself; otherwise the key would pass up to
    // keyPressEvent and press OK.
    cancel->setAutoDefault(true);
    connect(cancel, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* column = new QVBoxLayout(this);
    column->addWidget(remove);
    column->addWidget(convert);
    column->addWidget(quote);
    column->addLayout(buttons);
    customize_form(*this, look);
    // As tall as the frames it shows, no taller: the designed height kept room for a frame that
    // is never shown.
    column->invalidate();
    // At 96 dots per inch a pixel is 15 twips, so 6405 twips are 427 pixels. A layout leaves
    // hidden widgets out of its size hint, so Frame3 must be hidden before this.
    setFixedSize(twips_to_pixels(6405), column->sizeHint().height());
}

// The search goes down into the frames and gives null for an unknown name. choices() uses the
// pointer unchecked, so a name changed in the constructor must change there too.
QCheckBox* cleanuphtml::box(const char* name) const { return findChild<QCheckBox*>(QString::fromUtf8(name)); }
QComboBox* cleanuphtml::combo(const char* name) const { return findChild<QComboBox*>(QString::fromUtf8(name)); }

// Copies the texts whether or not their check boxes are ticked; the ticks travel beside them.
cleanup_choices cleanuphtml::choices() const {
    cleanup_choices chosen;
    chosen.remove_empty_containers = box("chk_remove_empty_container")->isChecked();
    chosen.remove_comments = box("chk_remove_comments")->isChecked();
    chosen.remove_listed_tags = box("chk_remove_tag")->isChecked();
    chosen.tag_list = tag_list_->text().toStdString();
    chosen.convert_tag_names = box("chk_cv_tagnames_ul")->isChecked();
    chosen.tag_names_case = combo("cmb_tagnames_ul")->currentText().toStdString();
    chosen.convert_attributes = box("chk_cv_tagatttr_ul")->isChecked();
    chosen.attributes_case = combo("cmb_tagattr_ul")->currentText().toStdString();
    chosen.quote_with_apostrophes = box("chk_squote_tagattr")->isChecked();
    chosen.quote_with_double_quotes = box("chk_dquote_tagattr")->isChecked();
    return chosen;
}

void cleanuphtml::keyPressEvent(QKeyEvent* event) {
    // Enter presses OK, as a click does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* ok = findChild<QPushButton*>(QStringLiteral("cmdok"))) ok->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void cleanuphtml::cmdok_Click() {
    const clscodewindow* shown = services_.documents.shown_document();
    if (!shown) {
        close();
        return;
    }
    // The run goes on handling events, so a window left visible could have OK pressed again in the
    // middle of it.
    hide();
    const cleanup_choices chosen = choices();
    // With the box unticked an empty list is compiled, so a bad name left in the field cannot stop
    // the run.
    const tag_list tags = compile_tag_list(chosen.remove_listed_tags ? chosen.tag_list : std::string());
    if (tags.invalid_piece) {
        services_.prompts.show("\"" + *tags.invalid_piece + "\" in the list of tags to remove is not a tag name (" +
                                   tags.reason + "). Nothing was changed.",
                               message_icon::warning);
        close();
        return;
    }
    // Only the number is passed, since the document behind the pointer may be closed during the
    // run. No message back means success, or a run that was cancelled or has already told the user
    // why it failed.
    const std::optional<std::string> failure = clean_up(shown->number, chosen, tags);
    if (failure) services_.prompts.show(*failure, message_icon::warning);
    close();
}

std::optional<std::string> cleanuphtml::clean_up(std::int32_t document, const cleanup_choices& chosen,
                                                 const tag_list& tags) {
    // The run works on a thread of its own while the window goes on handling events, so it reads its
    // own copy of the page, never the editor's text, which a reload may replace meanwhile.
    std::optional<cleanup_result> result;
    // The work refers to the result and the watch, so both are declared outside the try and
    // outlive the wait.
    cleanup_watch watch;
    try {
        const std::string page(services_.documents.text_editor().text());
        // The work is sized as the page's bytes times the passes: 10,000 bytes in three passes
        // make 30,000.
        const cleanup_tag_table table(services_.tags);
        // A run that failed has said why. Cancelled or failed, the page stays as it was.
        if (!wait_for_work(parentWidget(), QStringLiteral("Cleaning up…"),
                           {[&] { result = run_cleanup(page, chosen, tags, table, &watch); },
                            [&watch] { watch.cancel(); }, [&watch] { return watch.bytes_done(); },
                            page.size() * cleanup_passes(chosen, tags)},
                           services_.documents.text_editor().readers(), services_.prompts) ||
            !result)
            return std::nullopt;
        // The user may have switched or edited documents during the wait, so the shown one is
        // fetched again. The number alone would miss an edit, and the text alone a switch to
        // another document with equal text.
        const clscodewindow* now = services_.documents.shown_document();
        if (!now || now->number != document || services_.documents.text_editor().text() != page)
            return std::string("The page changed while it was being cleaned up. Nothing was changed.");
    } catch (const std::bad_alloc&) {
        // Nothing inside the try writes to the document, so the message holds; the write stands
        // after it for that reason.
        return std::string(not_enough_memory_for_work) + " Nothing was changed.";
    }
    // Taken only now, so the editor can repaint during the long run, and released on return once
    // the write is done.
    const scoped_window_update_lock held(services_.redraw_lock, services_.code_editor);
    write_cleanup(services_.documents, *result, services_.suppress_editor_events);
    return std::nullopt;
}

}  // namespace dravik
