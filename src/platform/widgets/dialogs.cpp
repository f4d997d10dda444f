/*
 * Supplies the Qt widget implementations of the platform's message, input, colour, font, spelling
 * and sound services. QtDialogs builds each standard Qt dialog with the active window as its owner
 * and turns the user's action back into the program's own answer codes. Message boxes map their
 * button set onto Qt standard buttons and back through one choice table. installWidgetServices
 * puts the style and each widget-backed service in place, taking the dialogs from
 * makeWidgetDialogs.
 */
#include "platform/widgets/widget_services.h"

#include "platform/services.h"
#include "platform/widgets/font_dialog.h"
#include "platform/widgets/help_window.h"
#include "platform/widgets/hunspell_engine.h"
#include "platform/widgets/shared_palette_style.h"
#include "platform/widgets/spell_dialog.h"
#include "platform/widgets/text_input.h"
#include "platform/widgets/window_geometry.h"

#include <QApplication>
#include <QColorDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

namespace {

// Message texts separate their lines with a carriage return alone; only what is shown
// turns it into a line break.
QString displayText(QString text)
{
    // The two-character pair is replaced first: "a\r\nb" becomes "a\nb", whereas replacing the
    // lone '\r' first would give "a\n\nb", an empty line.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

class QtDialogs : public Dialogs {
public:
    int message(const MessageBox& box) override
    {
        QMessageBox mb(QApplication::activeWindow());
        mb.setWindowTitle(box.title);
        mb.setText(displayText(box.text));
        switch (box.icon) {
        case Icon::Critical: mb.setIcon(QMessageBox::Critical); break;
        case Icon::Question: mb.setIcon(QMessageBox::Question); break;
        case Icon::Exclamation: mb.setIcon(QMessageBox::Warning); break;
        case Icon::Information: mb.setIcon(QMessageBox::Information); break;
        case Icon::None: break;
        }
        // Each Qt button is paired with the answer code it returns; defaultButton counts in this
        // order, from 1.
        struct Choice { QMessageBox::StandardButton button; int answer; };
        QList<Choice> choices;
        switch (box.buttons) {
        case Buttons::OKOnly: choices = {{QMessageBox::Ok, OK}}; break;
        case Buttons::OKCancel: choices = {{QMessageBox::Ok, OK}, {QMessageBox::Cancel, Cancel}}; break;
        case Buttons::AbortRetryIgnore:
            choices = {{QMessageBox::Abort, Abort}, {QMessageBox::Retry, Retry}, {QMessageBox::Ignore, Ignore}};
            break;
        case Buttons::YesNoCancel:
            choices = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}, {QMessageBox::Cancel, Cancel}};
            break;
        case Buttons::YesNo: choices = {{QMessageBox::Yes, Yes}, {QMessageBox::No, No}}; break;
        case Buttons::RetryCancel: choices = {{QMessageBox::Retry, Retry}, {QMessageBox::Cancel, Cancel}}; break;
        }
        QMessageBox::StandardButtons all;
        for (const Choice& c : choices) all |= c.button;
        mb.setStandardButtons(all);
        // defaultButton is 1-based and clamped to the buttons present: 0 gives the first, and 3 on
        // YesNo gives the second, No.
        const int def = qBound(1, box.defaultButton, int(choices.size())) - 1;
        mb.setDefaultButton(choices[def].button);
        // Closing the box answers Cancel where there is one, else the only button.
        bool hasCancel = false;
        for (const Choice& c : choices) hasCancel |= c.answer == Cancel;
        // With several buttons and no Cancel (YesNo, AbortRetryIgnore), no escape button is set.
        mb.setEscapeButton(hasCancel             ? QMessageBox::Cancel
                           : choices.size() == 1 ? choices[0].button
                                                 : QMessageBox::NoButton);
        mb.exec();
        QAbstractButton* clicked = mb.clickedButton();
        for (const Choice& c : choices)
            if (clicked && mb.button(c.button) == clicked) return c.answer;
        // When no listed button was clicked, the answer falls back to Cancel where present, else
        // the last choice: No for YesNo, Ignore for AbortRetryIgnore.
        return hasCancel ? Cancel : choices.back().answer;
    }

    QString input(const InputBox& box) override
    {
        QInputDialog dialog(QApplication::activeWindow());
        dialog.setWindowTitle(box.title);
        dialog.setLabelText(displayText(box.prompt));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setTextValue(box.preset);
        // What is typed here may be stored: the box shows only what a file can hold.
        if (auto* edit = dialog.findChild<QLineEdit*>()) applyFileTextRule(*edit);
        // A box moved before it shows keeps its place instead of centring over its owner.
        if (box.placeTwips) moveTwips(dialog, box.placeTwips->x(), box.placeTwips->y());
        // Cancel gives an empty string, which the caller cannot tell apart from an accepted empty
        // entry.
        return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
    }

    std::optional<QColor> chooseColor(const QColor& start) override
    {
        // QColorDialog returns an invalid colour when the user cancels, and that becomes nullopt.
        const QColor chosen = QColorDialog::getColor(start, QApplication::activeWindow());
        if (!chosen.isValid()) return std::nullopt;
        return chosen;
    }

    std::optional<FontChoice> chooseFont(const FontChoice& start) override
    {
        // runFontDialog gives nullopt when the dialog is not accepted.
        return runFontDialog(start, QApplication::activeWindow());
    }

    SpellAnswer correctSpelling(const SpellQuestion& question) override
    {
        // The owner is the active window, as for the other boxes; the answer is whatever the
        // spelling dialog's ask() returns.
        SpellDialog dialog(question, QApplication::activeWindow());
        return dialog.ask();
    }
};

}  // namespace

class ApplicationSound : public Sound {
public:
    void beep() override { QApplication::beep(); }
};

// A fresh dialogs service; installWidgetServices installs one of these.
std::unique_ptr<Dialogs> makeWidgetDialogs() { return std::make_unique<QtDialogs>(); }

void installWidgetServices()
{
    // The shared palette style goes in first, then one service of each kind: sound, dialogs, help,
    // printer and the spelling engine.
    installSharedPaletteStyle();
    install(std::unique_ptr<Sound>(new ApplicationSound));
    install(makeWidgetDialogs());
    install(std::unique_ptr<Help>(new WindowHelp));
    installSystemPrinter();
    install(makeHunspellEngine());
}

}  // namespace platform
