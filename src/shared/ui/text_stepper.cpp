#include "shared/ui/text_stepper.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>


namespace dravik {

text_stepper::text_stepper(int minimum, int maximum, int step, QWidget* parent)
    : text_stepper(
          [minimum, maximum, step](const QString& text, int steps) -> std::optional<QString> {
              bool number = false;
              const int value = text.trimmed().toInt(&number);
              if (!number) return std::nullopt;
              const long long next = static_cast<long long>(value) + static_cast<long long>(steps) * step;
              if (next < minimum || next > maximum) return std::nullopt;
              return QString::number(next);
          },
          parent) {}

text_stepper::text_stepper(step_rule rule, QWidget* parent)
    : QWidget(parent),
      field_(new QLineEdit(this)),
      up_(new QToolButton(this)),
      down_(new QToolButton(this)),
      rule_(std::move(rule)) {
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
    const std::optional<QString> next = rule_(field_->text(), steps);
    if (!next) return false;
    field_->setText(*next);
    return true;
}

}  // namespace dravik
