/*
 * Builds the modal spelling dialog for one question. It shows the text with the rejected word in
 * bold red, a change box, a suggestion list that feeds the box, and a column of buttons. Each
 * button except Help records its action and the box's current text, then closes the dialog. ask()
 * runs the dialog and returns that answer, or Cancel when the dialog is closed without a button.
 */
#include "platform/widgets/spell_dialog.h"

#include "platform/widgets/text_input.h"
#include "platform/widgets/window_keys.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

namespace platform {

SpellDialog::SpellDialog(const SpellQuestion& question, QWidget* parent) : QDialog(parent), question_(question)
{
    setWindowTitle("Spelling Check");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setModal(true);
    auto* grid = new QGridLayout(this);

    auto* notFound = new QLabel("&Not in dictionary:", this);
    sentence_ = new QTextEdit(this);
    sentence_->setReadOnly(true);
    sentence_->setFixedHeight(sentence_->fontMetrics().lineSpacing() * 3 + 12);
    // Each part is escaped on its own, so markup characters in the user's text appear as text and
    // the highlight tags stay intact.
    const QString before = question.text.left(question.start).toHtmlEscaped();
    const QString word = question.text.mid(question.start, question.length).toHtmlEscaped();
    const QString after = question.text.mid(question.start + question.length).toHtmlEscaped();
    sentence_->setHtml(before + "<b><font color=\"#c00000\">" + word + "</font></b>" + after);
    notFound->setBuddy(sentence_);

    auto* changeLabel = new QLabel("C&hange to:", this);
    changeTo_ = new QLineEdit(this);
    applyFileTextRule(*changeTo_);
    changeLabel->setBuddy(changeTo_);

    auto* suggestLabel = new QLabel("&Suggestions:", this);
    suggestions_ = new QListWidget(this);
    suggestions_->addItems(question.suggestions);
    suggestLabel->setBuddy(suggestions_);
    // The box starts with the first suggestion, or with the word itself when there are none.
    setBoxText(*changeTo_, question.suggestions.isEmpty() ? question.text.mid(question.start, question.length)
                                                          : question.suggestions.first());
    // The row is chosen before the currentTextChanged connection is made, so this choice does not
    // set the box a second time.
    if (!question.suggestions.isEmpty()) suggestions_->setCurrentRow(0);
    connect(suggestions_, &QListWidget::currentTextChanged, this,
            [this](const QString& text) { setBoxText(*changeTo_, text); });
    connect(suggestions_, &QListWidget::itemDoubleClicked, this, [this] { finishWith(SpellAction::Change); });

    grid->addWidget(notFound, 0, 0);
    grid->addWidget(sentence_, 1, 0);
    grid->addWidget(changeLabel, 2, 0);
    grid->addWidget(changeTo_, 3, 0);
    grid->addWidget(suggestLabel, 4, 0);
    grid->addWidget(suggestions_, 5, 0);

    auto* buttons = new QVBoxLayout;
    auto button = [&](const QString& caption, auto onClick) {
        auto* b = new QPushButton(caption, this);
        // Without auto-default, a focused button does not take over Enter, so Enter always means
        // Change.
        b->setAutoDefault(false);
        buttons->addWidget(b);
        connect(b, &QPushButton::clicked, this, onClick);
        return b;
    };
    QPushButton* change = button("&Change", [this] { finishWith(SpellAction::Change); });
    change->setDefault(true);
    button("&Ignore", [this] { finishWith(SpellAction::Ignore); });
    button("Ignore &All", [this] { finishWith(SpellAction::IgnoreAll); });
    button("A&dd to Dictionary", [this] { finishWith(SpellAction::AddToDictionary); });
    button("Add Auto-Correct &Pair", [this] { finishWith(SpellAction::AddPair); });
    buttons->addStretch();
    const auto help = [this] {
        if (question_.help) question_.help();
    };
    button("Help", help);
    // F1 anywhere in the dialog opens the same help as its button.
    addWindowKey(this, QKeySequence(Qt::Key_F1), help);
    button("Cancel", [this] { finishWith(SpellAction::Cancel); });
    // The button column sits beside rows 1 to 5, next to the sentence and everything below it.
    grid->addLayout(buttons, 1, 1, 5, 1);
    changeTo_->setFocus();
    // With the whole box selected, typing replaces the proposed word.
    changeTo_->selectAll();
}

void SpellDialog::finishWith(SpellAction action)
{
    // The box's text goes with every action, but the control uses it only for Change and AddPair.
    answer_ = {action, changeTo_->text()};
    accept();
}

SpellAnswer SpellDialog::ask()
{
    // The default covers the title-bar close button and Escape, which end the dialog without
    // finishWith.
    answer_ = {SpellAction::Cancel, QString()};
    exec();
    return answer_;
}

}  // namespace platform
