#include "shared/ui/text_stepper.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>


namespace dravik {

text_stepper::text_stepper(int minimum, int maximum, int step, QWidget* parent)
    : QWidget(parent),
      field_(new QLineEdit(this)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      minimum_(minimum),
      maximum_(maximum),
      step_(step) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    row->addWidget(field_, 1);
    auto* buttons = new QVBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRaise(false);
        button->setFixedSize(16, 11);
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    row->addLayout(buttons);
    connect(up_, &QToolButton::clicked, this, [this] { step_by(1); });
    connect(down_, &QToolButton::clicked, this, [this] { step_by(-1); });
    connect(field_, &QLineEdit::textChanged, this, &text_stepper::textChanged);
}

QString text_stepper::text() const { return field_->text(); }

void text_stepper::setText(const QString& text) { field_->setText(text); }

bool text_stepper::step_by(int steps) {
    bool number = false;
    const int value = field_->text().trimmed().toInt(&number);
    if (!number) return false;
    const long long next = static_cast<long long>(value) + static_cast<long long>(steps) * step_;
    if (next < minimum_ || next > maximum_) return false;
    field_->setText(QString::number(next));
    return true;
}

}  // namespace dravik
