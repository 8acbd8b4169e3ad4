// A number field that takes any text, with up and down buttons that step a whole number within a
// range: a step past the range does nothing, and a text that is no number is left as typed.
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace dravik {

class text_stepper : public QWidget {
    Q_OBJECT
public:
    text_stepper(int minimum, int maximum, int step, QWidget* parent = nullptr);

    QLineEdit& field() const { return *field_; }
    QString text() const;
    void setText(const QString& text);

    // Steps by `steps` times the step; false when the text is no whole number or the result leaves the range.
    bool step_by(int steps);

signals:
    void textChanged(const QString& text);

private:
    QLineEdit* field_;
    QToolButton* up_;
    QToolButton* down_;
    int minimum_;
    int maximum_;
    int step_;
};

}  // namespace dravik
