// A number field that takes any text, with up and down buttons that step a whole number within a
// range: a step past the range does nothing, and a text that is no number is left as typed. A
// dialog whose arrows follow rules of their own gives the stepper those rules instead.
#pragma once

#include <QWidget>

#include <functional>
#include <optional>

class QLineEdit;
class QToolButton;

namespace dravik {

class text_stepper : public QWidget {
    Q_OBJECT
public:
    text_stepper(int minimum, int maximum, int step, QWidget* parent = nullptr);
    // What `steps` arrow presses (1 up, -1 down) make of the text; nothing leaves it as it is.
    using step_rule = std::function<std::optional<QString>(const QString& text, int steps)>;
    explicit text_stepper(step_rule rule, QWidget* parent = nullptr);

    QLineEdit& field() const { return *field_; }
    QString text() const;
    void setText(const QString& text);

    // Steps by `steps` times the step (or as the rule says); false when the text stays as it is.
    bool step_by(int steps);

signals:
    void textChanged(const QString& text);

private:
    QLineEdit* field_;
    QToolButton* up_;
    QToolButton* down_;
    step_rule rule_;
};

}  // namespace dravik
