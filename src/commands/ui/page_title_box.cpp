#include "commands/ui/page_title_box.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QValidator>

#include <algorithm>

#include "commands/page_title_entry.h"
#include "shared/element_content.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

// A paste brings its line breaks as blanks: the title is one line.
class one_line : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override {
        if (input.contains(QLatin1Char('\n')) || input.contains(QLatin1Char('\r')))
            input = QString::fromStdString(single_line_title(input.toStdString()));
        return Acceptable;
    }
};

// Enter made the title one step of the page's history, so Undo and Redo typed in the box act on
// the page: the box's own undo would leave it showing a title the page does not hold, while the
// page kept it.
class page_undo_keys : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool ctrl_y = key->key() == Qt::Key_Y && key->modifiers() == Qt::ControlModifier;
        if (!key->matches(QKeySequence::Undo) && !key->matches(QKeySequence::Redo) && !ctrl_y) return false;
        event->ignore();  // left to the window's shortcut
        return true;
    }
};

}  // namespace

twips_rect page_title_place(const main_window_layout& places) {
    constexpr float gap = 120;
    constexpr float widest = 6000;
    const float left = places.ebtab.left;
    const float width = std::clamp(places.preview_button.left - gap - left, 0.0f, widest);
    return {left, places.preview_button.top, width, places.preview_button.height};
}

page_title_box::page_title_box(open_documents& documents, QWidget* parent)
    : QWidget(parent), label_(plain_text(new QLabel(QStringLiteral("Title:"), this))), txt_pagetitle_(new QLineEdit(this)) {
    setObjectName(QStringLiteral("page_title_box"));
    txt_pagetitle_->setObjectName(QStringLiteral("txt_pagetitle"));
    // A screen reader reads the caption beside the box as its name.
    label_->setBuddy(txt_pagetitle_);
    txt_pagetitle_->setAccessibleName(QStringLiteral("Title"));
    txt_pagetitle_->setValidator(new one_line(txt_pagetitle_));
    txt_pagetitle_->installEventFilter(new page_undo_keys(txt_pagetitle_));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(label_);
    row->addWidget(txt_pagetitle_, 1);
    setEnabled(documents.enabled_controls());
    document_hooks& hooks = documents.hooks();
    // The page holds its title escaped; the box shows and takes it as plain text.
    hooks.show_page_title = [this](const std::string& title) {
        txt_pagetitle_->setText(QString::fromStdString(decode_element_content(title)));
    };
    hooks.set_editing_controls = [before = hooks.set_editing_controls, this](bool on) {
        before(on);
        setEnabled(on);
    };
    connect(txt_pagetitle_, &QLineEdit::returnPressed, this,
            [this, &documents] { enter_page_title(documents, txt_pagetitle_->text().toStdString()); });
}

}  // namespace dravik
