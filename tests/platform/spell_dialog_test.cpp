#include "platform/widgets/spell_dialog.h"

#include "support/fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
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
