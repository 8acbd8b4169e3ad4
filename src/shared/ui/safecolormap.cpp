#include "shared/ui/safecolormap.h"

#include <algorithm>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/prompts.h"
#include "platform/qt_text.h"
#include "platform/ui/qt_colour.h"
#include "shared/colour_codes.h"
#include "shared/ui/safe_colour_grid.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

QLabel* named_label(const QString& text, const char* name, QWidget* parent) {
    auto* label = plain_text(new QLabel(text, parent));
    label->setObjectName(QLatin1String(name));
    return label;
}

QPushButton* named_button(const QString& text, const char* name, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    return button;
}

}  // namespace

safecolormap::safecolormap(const colour_chooser_services& services, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      asker_(services.asker),
      choice_(services.hand_over, services.look.dialog_back_color),
      names_(read_named_colours(services.program_folder)) {
    setWindowTitle(QStringLiteral("Choose Color"));

    auto* title = named_label(QStringLiteral("Safe Color Map"), "Label1", this);
    title->setAlignment(Qt::AlignHCenter);
    grid_ = new safe_colour_grid(this);
    grid_->setObjectName(QStringLiteral("tcol"));

    auto* selected = named_label(QStringLiteral("Selected Color:"), "Label3", this);
    swatch_ = named_label(QString(), "lblselcolor", this);
    swatch_->setFrameShape(QFrame::Box);
    swatch_->setAutoFillBackground(true);
    swatch_->setFixedSize(81, 33);
    code_ = named_label(QString(), "lblselcode", this);
    code_->setAccessibleName(QStringLiteral("Selected color code"));
    QFont code_font(QStringLiteral("Arial"));
    code_font.setPointSizeF(9.75);
    code_->setFont(code_font);
    code_->setAlignment(Qt::AlignHCenter);
    code_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* with_name = named_label(QStringLiteral("Insert Color with Name:"), "Label2", this);
    names_box_ = new QComboBox(this);
    names_box_->setObjectName(QStringLiteral("cmbcolnames"));
    names_box_->setMaxVisibleItems(20);
    for (const named_colour& colour : names_) names_box_->addItem(qt_text(colour.name));
    names_box_->setCurrentIndex(-1);
    with_name->setBuddy(names_box_);

    auto* more = named_button(QStringLiteral("&More Colors"), "cmdmore", this);
    auto* ok = named_button(QStringLiteral("&OK"), "cmdok", this);
    ok->setDefault(true);
    auto* cancel = named_button(QStringLiteral("Cancel"), "cmdcancel", this);

    auto* left = new QVBoxLayout;
    left->addWidget(title);
    left->addWidget(grid_);
    auto* right = new QVBoxLayout;
    right->addWidget(selected);
    right->addWidget(swatch_, 0, Qt::AlignHCenter);
    right->addWidget(code_);
    right->addSpacing(24);
    right->addWidget(with_name);
    right->addWidget(names_box_);
    right->addSpacing(24);
    right->addWidget(more);
    right->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addSpacing(12);
    columns->addLayout(right);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addStretch();
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(columns);
    whole->addSpacing(8);
    whole->addLayout(buttons);
    whole->setSizeConstraint(QLayout::SetFixedSize);

    customize_form(*this, services.look);
    show_preview();

    connect(grid_, &safe_colour_grid::cell_hovered, this, [this](int cell) {
        choice_.hover(cell);
        show_preview();
    });
    connect(grid_, &safe_colour_grid::cell_clicked, this, [this](int cell) {
        choice_.click(cell);
        names_box_->setCurrentIndex(-1);
        show_preview();
    });
    connect(grid_, &safe_colour_grid::cell_double_clicked, this, &safecolormap::accept);
    connect(names_box_, &QComboBox::activated, this, &safecolormap::choose_name);
    connect(more, &QPushButton::clicked, this, &safecolormap::more_colours);
    connect(ok, &QPushButton::clicked, this, &safecolormap::accept);
    connect(cancel, &QPushButton::clicked, this, &safecolormap::reject);
}

safecolormap::~safecolormap() = default;

bool safecolormap::choose() { return exec() == QDialog::Accepted; }

void safecolormap::show_preview() {
    QPalette palette = swatch_->palette();
    palette.setColor(QPalette::Window, to_qcolor(choice_.preview_colour()));
    swatch_->setPalette(palette);
    code_->setText(qt_text(choice_.preview_code()));
    grid_->set_frame_cell(choice_.frame_cell());
}

void safecolormap::choose_name(int index) {
    const std::string name = names_box_->itemText(index).toStdString();
    if (name.empty()) return;
    // Names may repeat; the first entry of a name is the one it stands for.
    auto entry = std::find_if(names_.begin(), names_.end(), [&](const named_colour& c) { return c.name == name; });
    if (entry == names_.end()) return;
    choice_.choose_named(entry->code);
    show_preview();
}

void safecolormap::more_colours() {
    std::optional<colour_value> colour = asker_.pick_colour(0);
    // Cancelling the desktop's dialog leaves the chooser open, as it was.
    if (!colour) return;
    choice_.accept_other(*colour);
    QDialog::accept();
}

void safecolormap::accept() {
    choice_.accept();
    QDialog::accept();
}

void safecolormap::reject() {
    choice_.cancel();
    QDialog::reject();
}

}  // namespace dravik
