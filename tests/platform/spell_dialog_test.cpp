#include "platform/widgets/spell_dialog.h"

#include "platform/widgets/help_window.h"
#include "platform/widgets/run_lock.h"
#include "support/fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

using platform::SpellAction;

class SpellDialogTest : public testing_support::ProgramTest {
protected:
    // Shows the dialog, lets `act` play the user's part once it is up, and gives the answer.
    platform::SpellAnswer answer(const std::function<void(platform::SpellDialog&)>& act)
    {
        platform::SpellQuestion q{"Lunch with teh team", 11, 3, {"the", "ten", "tea"}, [this] { ++helps; }};
        platform::SpellDialog dialog(q, nullptr);
        QTimer::singleShot(0, &dialog, [&] { act(dialog); });
        return dialog.ask();
    }
    static void press(platform::SpellDialog& dialog, const QString& caption)
    {
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == caption) return b->click();
        ADD_FAILURE() << "no button " << caption.toStdString();
    }
    int helps = 0;
};

TEST_F(SpellDialogTest, ButtonsGiveTheirAnswerWithTheEditFieldsText)
{
    const struct {
        const char* caption;
        SpellAction action;
    } buttons[] = {{"&Change", SpellAction::Change},
                   {"&Ignore", SpellAction::Ignore},
                   {"Ignore &All", SpellAction::IgnoreAll},
                   {"A&dd to Dictionary", SpellAction::AddToDictionary},
                   {"Add Auto-Correct &Pair", SpellAction::AddPair},
                   {"Cancel", SpellAction::Cancel}};
    for (const auto& b : buttons) {
        const platform::SpellAnswer a = answer([&](platform::SpellDialog& d) {
            EXPECT_EQ(d.changeTo()->text(), "the");
            d.suggestionList()->setCurrentRow(2);
            press(d, b.caption);
        });
        EXPECT_EQ(a.action, b.action) << b.caption;
        if (b.action != SpellAction::Cancel) {
            EXPECT_EQ(a.replacement, "tea") << b.caption;
        }
    }
    // Help leaves the dialog up; closing it is Cancel.
    const platform::SpellAnswer closed = answer([&](platform::SpellDialog& d) {
        press(d, "Help");
        EXPECT_TRUE(d.isVisible());
        d.reject();
    });
    EXPECT_EQ(closed.action, SpellAction::Cancel);
    EXPECT_EQ(helps, 1);
}

}  // namespace

namespace {

// Help asked for from the dialog in the middle of a check (the run holds the lock) is a window the
// user can read and close, beside the dialog, not over it; the dialog answers again afterwards. The
// help window was opened once before in the run, as it is kept and reused.
TEST_F(SpellDialogTest, HelpFromTheDialogDuringACheckIsUsableAndTheDialogAnswersAfter)
{
    platform::HelpWindow& help = platform::HelpWindow::instance();
    help.showTopic(1000);
    help.hide();

    platform::RunLock lock;
    platform::SpellQuestion q{"Lunch with teh team", 11, 3, {"the"}, [&help] { help.showTopic(5050); }};
    platform::SpellDialog dialog(q, nullptr);
    dialog.move(0, 0);
    bool helpShown = false;
    bool helpBeside = false;
    QTimer::singleShot(5000, &dialog, [&] { dialog.reject(); });  // a dialog that stopped answering
    QTimer::singleShot(0, &dialog, [&] {
        dialog.activateWindow();
        if (!QTest::qWaitForWindowActive(&dialog)) return dialog.reject();
        QTest::keyClick(dialog.changeTo(), Qt::Key_F1);
        helpShown = help.isVisible() && help.source() == QUrl("qrc:/help/5050.html");
        helpBeside = !help.frameGeometry().intersects(dialog.frameGeometry());
        if (!helpBeside)
            ADD_FAILURE() << "help " << help.frameGeometry().x() << "," << help.frameGeometry().width() << " dialog "
                          << dialog.frameGeometry().x() << "," << dialog.frameGeometry().width();
        if (!QTest::qWaitForWindowActive(&help)) {
            ADD_FAILURE() << "the help window did not get the keyboard";
            return dialog.reject();
        }
        QTest::keyClick(help.windowHandle(), Qt::Key_Escape);  // through the window system
        // The keyboard is the dialog's again.
        if (!QTest::qWaitFor([&dialog] { return QApplication::activeWindow() == &dialog; })) {
            ADD_FAILURE() << "the dialog did not get the keyboard back";
            return dialog.reject();
        }
        QTest::keyClick(dialog.changeTo(), Qt::Key_I, Qt::AltModifier);  // "&Ignore"
    });
    const platform::SpellAnswer answer = dialog.ask();
    EXPECT_TRUE(helpShown);
    EXPECT_TRUE(helpBeside);
    EXPECT_FALSE(help.isVisible());
    EXPECT_EQ(answer.action, SpellAction::Ignore);
}

}  // namespace
