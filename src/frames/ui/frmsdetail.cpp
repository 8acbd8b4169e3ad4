#include "frames/ui/frmsdetail.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "commands/recordable_edit.h"
#include "commands/ui/dialog_interface.h"
#include "editor/open_documents.h"
#include "frames/ui/layout_picture.h"
#include "frames/wizard_layouts.h"
#include "shared/hand_over_values.h"
#include "shared/page_title.h"
#include "shared/ui/dialog_controls.h"
#include "shared/ui/text_stepper.h"
#include "platform/ui/plain_text.h"

namespace dravik {

namespace {

constexpr int frame_tabs = 4;

QString indexed(const char* name, int frame) { return QStringLiteral("%1_%2").arg(QString::fromUtf8(name)).arg(frame); }

QComboBox* editable_combo(QWidget* parent, const QString& name) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Enter in the box means Finish, not "keep this text as a list entry".
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// The up-down's range and step are the control's own defaults.
text_stepper* stepper(QWidget* parent, const char* field, const char* arrows, int frame) {
    auto* made = new text_stepper(0, 10, 1, parent);
    made->setObjectName(indexed(arrows, frame));
    made->field().setObjectName(indexed(field, frame));
    return made;
}

QLabel* label(QWidget* parent, const char* caption, const char* name, int frame) {
    auto* made = plain_text(new QLabel(QString::fromUtf8(caption), parent));
    made->setObjectName(indexed(name, frame));
    return made;
}

tick tick_of(const QCheckBox& box) {
    switch (box.checkState()) {
        case Qt::Checked: return tick::ticked;
        case Qt::PartiallyChecked: return tick::greyed;
        case Qt::Unchecked: break;
    }
    return tick::clear;
}

}  // namespace

frmsdetail::frmsdetail(const frame_wizard_services& services, int frameset_layout, const QString& layout_name,
                       QWidget* owner)
    : insert_dialog_frame(owner, services.look, services.hand_over, dialog_placement::centre_of_screen),
      services_(services),
      frameset_layout_(frameset_layout),
      layout_name_(layout_name) {
    setObjectName(QStringLiteral("frmsdetail"));
    setWindowTitle(QStringLiteral("Frameset Details"));

    frpic_ = plain_text(new QLabel(this));
    frpic_->setObjectName(QStringLiteral("frpic_0"));
    frpic_->setFixedSize(layout_picture_size, layout_picture_size);
    label1_ = plain_text(new QLabel(this));
    label1_->setObjectName(QStringLiteral("Label1"));
    label1_->setWordWrap(true);
    label1_->setFixedWidth(layout_picture_size);
    label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* sstab1 = new QTabWidget(this);
    sstab1->setObjectName(QStringLiteral("SSTab1"));
    sstab2_ = new QTabWidget;
    sstab2_->setObjectName(QStringLiteral("SSTab2"));
    for (int k = 0; k < frame_tabs; ++k) sstab2_->addTab(build_frame_tab(k), QStringLiteral("Tab %1").arg(k));
    sstab1->addTab(sstab2_, QStringLiteral("Main"));

    struct attribute_box {
        const char* label;
        const char* name;
        std::size_t attribute;  // in `frameset_attribute_names`
    };
    const std::initializer_list<std::initializer_list<attribute_box>> pages = {
        {{"onload:", "txtonload", 0}, {"onunload:", "txtonunload", 1}},
        {{"ID:", "txtid", 3}, {"Class:", "txtclass", 2}, {"Style:", "txtstyle", 4}, {"Title:", "txttitle", 5}},
    };
    const char* page_captions[] = {"Events", "Style"};
    int page_number = 0;
    for (const auto& page : pages) {
        auto* tab = new QWidget;
        auto* grid = new QGridLayout(tab);
        int row = 0;
        for (const attribute_box& box : page) {
            auto* field = new QLineEdit(tab);
            field->setObjectName(QString::fromUtf8(box.name));
            attributes_[box.attribute] = field;
            grid->addWidget(plain_text(new QLabel(QString::fromUtf8(box.label), tab)), row, 0);
            grid->addWidget(field, row++, 1);
        }
        grid->setRowStretch(row, 1);
        sstab1->addTab(tab, QString::fromUtf8(page_captions[page_number++]));
    }

    auto* cmdback = push_button(this, "cmdback", QStringLiteral("<< &Back"));
    auto* cmdfinish = push_button(this, "cmdfinish", QStringLiteral("&Finish"));
    auto* cmdcancel = push_button(this, "cmdcancel", QStringLiteral("&Cancel"));
    set_ok_button(*cmdfinish);

    auto* picture_column = new QVBoxLayout;
    picture_column->addWidget(frpic_);
    picture_column->addWidget(label1_);
    picture_column->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdback);
    buttons->addWidget(cmdfinish);
    buttons->addWidget(cmdcancel);
    auto* fields_column = new QVBoxLayout;
    fields_column->addWidget(sstab1);
    fields_column->addLayout(buttons);
    auto* whole = new QHBoxLayout(this);
    whole->addLayout(picture_column);
    whole->addLayout(fields_column);

    connect(cmdback, &QPushButton::clicked, this, [this] { done(back); });
    connect(cmdfinish, &QPushButton::clicked, this, [this] { finish(); });
    connect(cmdcancel, &QPushButton::clicked, this, &QDialog::reject);
}

QWidget* frmsdetail::build_frame_tab(int k) {
    auto* tab = new QWidget;
    auto* group = new QGroupBox(QStringLiteral("Tab %1").arg(k), tab);
    group->setObjectName(indexed("Frame1", k));
    frame_controls& frame = frames_[static_cast<std::size_t>(k)];
    frame.group = group;
    frame.height = build_size(group, "row", "Height:", k);
    frame.width = build_size(group, "col", "Width:", k);
    frame.source = new QLineEdit(group);
    frame.source->setObjectName(indexed("txtsrc", k));
    auto* browse_button = new QPushButton(QStringLiteral("Browse"), group);
    browse_button->setObjectName(indexed("cmdbrowse", k));
    frame.name = new QLineEdit(group);
    frame.name->setObjectName(indexed("txtname", k));
    frame.border = new QCheckBox(QStringLiteral("Border"), group);
    frame.border->setObjectName(indexed("chkborder", k));
    frame.border->setChecked(true);
    // Shown and editable, but no margin goes into the markup.
    text_stepper* margin_width = stepper(group, "txtmarginwidth", "udmarginw", k);
    text_stepper* margin_height = stepper(group, "txtmarginheight", "udmarginh", k);
    frame.scrolling = editable_combo(group, indexed("cmbscrolling", k));

    auto* grid = new QGridLayout(group);
    int row = 0;
    for (const size_controls& size : {frame.height, frame.width}) {
        grid->addWidget(size.label, row, 0);
        grid->addWidget(size.stepper, row, 1);
        grid->addWidget(size.unit, row, 2);
        grid->addWidget(size.takes_rest, row++, 3);
    }
    grid->addWidget(label(group, "Source:", "lblsource", k), row, 0);
    grid->addWidget(frame.source, row, 1, 1, 2);
    grid->addWidget(browse_button, row++, 3);
    grid->addWidget(label(group, "Name:", "lblname", k), row, 0);
    grid->addWidget(frame.name, row, 1, 1, 2);
    grid->addWidget(frame.border, row++, 3);
    grid->addWidget(label(group, "Margin Width:", "lblmarginw", k), row, 0);
    grid->addWidget(margin_width, row, 1);
    grid->addWidget(label(group, "Margin Height:", "lblmarginh", k), row, 2, Qt::AlignRight);
    grid->addWidget(margin_height, row++, 3);
    grid->addWidget(label(group, "Scrolling:", "lblscrolling", k), row, 0);
    grid->addWidget(frame.scrolling, row++, 1);
    grid->setRowStretch(row, 1);
    auto* around = new QVBoxLayout(tab);
    around->addWidget(group);

    connect(browse_button, &QPushButton::clicked, this, [this, k] { browse(k); });
    // Every change of a tick, the set-up's own included, runs the group's handler.
    for (size_controls* size : {&frame.height, &frame.width})
        connect(size->takes_rest, &QCheckBox::stateChanged, this, [size] { follow_tick(*size); });
    return tab;
}

frmsdetail::size_controls frmsdetail::build_size(QWidget* parent, const char* kind, const char* caption, int k) {
    const std::string name(kind);
    size_controls size{label(parent, caption, ("lblsize" + name).c_str(), k),
                       stepper(parent, ("txtsize" + name).c_str(), ("udsize" + name).c_str(), k),
                       editable_combo(parent, indexed(("cmb" + name + "perc").c_str(), k)),
                       new QCheckBox(QStringLiteral("Occupy all remaining space"), parent)};
    size.takes_rest->setObjectName(indexed(("chkremaining" + name).c_str(), k));
    return size;
}

void frmsdetail::load() {
    label1_->setText(layout_name_);
    sstab2_->setTabVisible(2, false);
    sstab2_->setTabVisible(3, false);
    if (frameset_layout_ != no_wizard_layout) frpic_->setPixmap(layout_picture(frameset_layout_));
    for (frame_controls& frame : frames_) {
        for (QComboBox* unit : {frame.height.unit, frame.width.unit}) unit->addItems({"Percent", "Pixels"});
        frame.scrolling->addItems({"auto", "yes", "no"});
    }
    if (const details_setup* setup = find_details_setup(frameset_layout_)) set_up_layout(*setup);
    sstab2_->setCurrentIndex(0);
}

void frmsdetail::set_up_layout(const details_setup& setup) {
    const int shown = static_cast<int>(setup.tab_captions.size());
    for (int k = 0; k < shown; ++k) {
        const auto at = static_cast<std::size_t>(k);
        sstab2_->setTabVisible(k, true);
        sstab2_->setTabText(k, QString::fromStdString(setup.tab_captions[at]));
        frames_[at].group->setTitle(QString::fromStdString(setup.group_captions[at]));
        for (const size_kind kind : {size_kind::height, size_kind::width}) {
            const bool editable = std::find(setup.editable.begin(), setup.editable.end(), size_group{kind, k}) !=
                                  setup.editable.end();
            if (!editable) {
                lock_remaining_size(kind == size_kind::height ? "row" : "col", k);
                continue;
            }
            size_controls& size = controls_of(kind, k);
            size.stepper->setText(QStringLiteral("10"));
            if (setup.boxes_disabled) size.takes_rest->setEnabled(false);
        }
    }
}

frmsdetail::size_controls& frmsdetail::controls_of(size_kind kind, int frame) {
    frame_controls& controls = frames_[static_cast<std::size_t>(frame)];
    return kind == size_kind::height ? controls.height : controls.width;
}

void frmsdetail::lock_remaining_size(std::string_view kind, int frame) {
    if ((kind != "row" && kind != "col") || frame < 0 || frame >= frame_tabs) return;
    size_controls& size = controls_of(kind == "row" ? size_kind::height : size_kind::width, frame);
    for (QWidget* control : std::initializer_list<QWidget*>{size.takes_rest, size.unit, size.label, size.stepper})
        control->setEnabled(false);
    size.takes_rest->setChecked(true);
    size.stepper->setText(QStringLiteral("*"));
}

void frmsdetail::follow_tick(size_controls& size) {
    const bool free = size.takes_rest->checkState() != Qt::Checked;
    for (QWidget* control : std::initializer_list<QWidget*>{size.label, size.stepper, size.unit})
        control->setEnabled(free);
}

frameset_fields frmsdetail::fields() const {
    frameset_fields read;
    const auto size_of = [](const size_controls& size) {
        return frame_size{size.stepper->text().toStdString(), size.unit->currentText().toStdString(),
                          tick_of(*size.takes_rest)};
    };
    for (std::size_t k = 0; k < frames_.size(); ++k) {
        const frame_controls& frame = frames_[k];
        read.frames[k] = {size_of(frame.width),
                          size_of(frame.height),
                          frame.source->text().toStdString(),
                          frame.name->text().toStdString(),
                          frame.scrolling->currentText().toStdString(),
                          tick_of(*frame.border)};
    }
    for (std::size_t a = 0; a < attributes_.size(); ++a) read.attributes[a] = attributes_[a]->text().toStdString();
    return read;
}

void frmsdetail::browse(int frame) {
    dialog_interface& dialogs = services_.dialogs;
    // A picker left open elsewhere would only come forward: it starts afresh instead.
    if (QWidget* open = dialogs.open_window("linkins")) open->close();
    dialogs.show("linkins", "Insert Link", dialog_showing::modal, {{"FORM_MODE", "1"}});
    const std::string& answer = services_.hand_over.last_inserted_text;
    if (answer.empty()) return;
    const std::string address = answer.substr(0, answer.find(link_picker_separator));
    frames_[static_cast<std::size_t>(frame)].source->setText(QString::fromStdString(address));
}

void frmsdetail::finish() {
    const std::string markup = build_frameset_html(frameset_layout_, fields());
    open_documents& documents = services_.documents;
    // The document the wizard opened over is still shown: the wizard is modal.
    if (documents.shown_document())
        insert_markup(documents, services_.hand_over, markup, {.at = insertion_offset_after_head(documents.text_editor())});
    accept();
}

}  // namespace dravik
