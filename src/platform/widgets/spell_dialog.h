#pragma once
// The spelling correction dialog: the misspelt word in its text, the engine's suggestions, an edit
// field for the replacement and the buttons Change, Ignore, Ignore All, Add to Dictionary, Add
// Auto-Correct Pair, Help and Cancel.

#include "platform/services.h"

#include <QDialog>

class QLineEdit;
class QListWidget;
class QTextEdit;

namespace platform {

class SpellDialog : public QDialog {
    Q_OBJECT
public:
    SpellDialog(const SpellQuestion& question, QWidget* parent);

    // Shows the dialog modally and gives the user's choice (closing it is Cancel).
    SpellAnswer ask();

    QLineEdit* changeTo() const { return changeTo_; }
    QListWidget* suggestionList() const { return suggestions_; }

private:
    void finishWith(SpellAction action);

    SpellQuestion question_;
    QTextEdit* sentence_ = nullptr;
    QLineEdit* changeTo_ = nullptr;
    QListWidget* suggestions_ = nullptr;
    SpellAnswer answer_;
};

}  // namespace platform
