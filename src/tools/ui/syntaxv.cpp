/*
 * Builds a fixed-size tool dialog: the constructor lays out the controls, applies the shared look,
 * fixes the size and then wires two buttons to their handlers. The handlers work on the flags
 * alone and look at no text. Closing also ends the object's life, so a flag is of use only while
 * the window still exists.
 */
#include "tools/ui/syntaxv.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>

#include "shared/ui/dialog_controls.h"
#include "tools/ui/named_control.h"
#include "platform/ui/plain_text.h"

namespace dravik {

syntaxv::syntaxv(const dialog_look& look, QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("syntaxv"));
    setWindowTitle(QStringLiteral("Syntax Validation"));
    // Qt deletes the object once a close is accepted, so it must be created with new, and a
    // pointer kept to it dangles afterwards.
    setAttribute(Qt::WA_DeleteOnClose);

    auto* grid = new QGridLayout(this);
    grid->addWidget(named(plain_text(new QLabel(QStringLiteral("Original Text"), this)), "Label3"), 0, 0);
    // The box spans rows 1 to 3, beside the three buttons placed there in column 1.
    grid->addWidget(named(new QTextEdit(this), "txtorig"), 1, 0, 3, 1);
    grid->addWidget(named(plain_text(new QLabel(QStringLiteral("Available Options"), this)), "Label2"), 4, 0);
    grid->addWidget(named(new QComboBox(this), "cmboptions"), 5, 0);
    grid->addWidget(named(plain_text(new QLabel(QStringLiteral("Suggestion"), this)), "Label1"), 6, 0);
    grid->addWidget(named(new QTextEdit(this), "txtsuggestion"), 7, 0, 2, 1);
    QPushButton* ignore = push_button(this, "cmdignore", "Ignore");
    grid->addWidget(ignore, 1, 1);
    grid->addWidget(push_button(this, "cmdignoreall", "Ignore All"), 2, 1);
    grid->addWidget(push_button(this, "cmdchange_0", "Change"), 3, 1, Qt::AlignTop);
    grid->addWidget(push_button(this, "cmdchange_1", "Change"), 7, 1, Qt::AlignTop);
    QPushButton* close = push_button(this, "cmdclose", "Close");
    grid->addWidget(close, 8, 1, Qt::AlignBottom);
    grid->setColumnStretch(0, 1);

    // The load step.
    ignore_ = false;
    closed_ = false;
    customize_form(*this, look);
    // Measured after customize_form, so that changes it makes to the controls count. At 15 twips
    // to the pixel, 7605 / 15 = 507 and 5475 / 15 = 365; a layout that needs more room gets it.
    setFixedSize(minimumSizeHint().expandedTo(QSize(507, 365)));  // 7605 × 5475 twips

    connect(ignore, &QPushButton::clicked, this, &syntaxv::cmdignore_Click);
    connect(close, &QPushButton::clicked, this, &syntaxv::cmdclose_Click);
}

void syntaxv::cmdignore_Click() { ignore_ = false; }

void syntaxv::cmdclose_Click() {
    // Set before close(), so code run by the close event already sees it. Closing from the title
    // bar does not pass through here and leaves the flag false.
    closed_ = true;
    close();
}

}  // namespace dravik
