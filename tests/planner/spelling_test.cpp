#include "planner_fixture.h"

#include "data/day_record.h"
#include "spell/spell_check.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>

namespace {

using platform::SpellAction;

class PlannerSpellingTest : public PlannerTest {
protected:
    Zcalandar1& openActive()
    {
        Zcalandar1& p = open();
        p.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&p));
        return p;
    }
    QStringList wordsAsked()
    {
        QStringList words;
        for (const platform::SpellQuestion& q : dialogs().spellingsShown()) words.append(q.text.mid(q.start, q.length));
        return words;
    }
};

TEST_F(PlannerSpellingTest, CorrectionReachesTheYearFileWhenSaved)
{
    Zcalandar1& p = openActive();
    EXPECT_EQ(p.VSSpell1.replacements().count(), 242) << "the table is registered at load";
    EXPECT_TRUE(p.Command8->isEnabled());
    EXPECT_TRUE(p.mOSpell->isEnabled());
    p.Text2[1]->setFocus();
    QTest::keyClicks(p.Text2[1], "Lunch with teh team");
    p.EntriesChanged = 0;  // as after a save
    EXPECT_EQ(p.VSSpell1.attached(), p.Text2[1]) << "the box with the focus is handed to the control";

    dialogs().whileSpellingShows = [&](const platform::SpellQuestion&) {
        EXPECT_EQ(p.statusText(), "Spelling Check");
        EXPECT_EQ(p.Text2[1]->selectedText(), "teh");
    };
    dialogs().expectSpelling(SpellAction::Change, "the");
    dialogs().expectMessage(platform::OK);
    QTest::mouseClick(p.Command8, Qt::LeftButton);
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellChangedMessage);
    EXPECT_EQ(p.Text2[1]->text(), "Lunch with the team");
    EXPECT_EQ(p.EntriesChanged, 1);
    EXPECT_EQ(p.statusText(), p.windowTitle());
    EXPECT_TRUE(p.Command2->hasFocus());
    EXPECT_EQ(p.Text2[1]->cursorPosition(), 1);

    dialogs().expectMessage(platform::OK);
    p.Command1_Click();
    const QDate today(2026, 12, 12);
    const QByteArray record = fileBytes(data::PlannerYearFile(2026)).mid((data::DayRecordNumber(today) - 1) * 900, 900);
    EXPECT_TRUE(record.contains("Lunch with the team"));
    EXPECT_EQ(p.EntriesChanged, 0);
}

TEST_F(PlannerSpellingTest, ALongCorrectionIsSeenWholeThenCut)
{
    Zcalandar1& p = openActive();
    const QString text = "Meet the client about the plan for zork zork";  // 44 characters
    p.Text2[2]->setText(text);
    dialogs().expectSpelling(SpellAction::Change, "abcdefgh");  // 48 characters
    QList<int> lengthsShown;
    dialogs().whileSpellingShows = [&](const platform::SpellQuestion&) { lengthsShown << p.Text2[2]->text().size(); };
    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectMessage(platform::OK);
    p.mOSpell->trigger();
    EXPECT_EQ(lengthsShown, (QList<int>{44, 48})) << "the box holds the whole correction during the check";
    EXPECT_EQ(p.Text2[2]->text(), "Meet the client about the plan for abcdefgh z");
    EXPECT_EQ(p.Text2[2]->maxLength(), 45);
}

TEST_F(PlannerSpellingTest, CancelStopsTheRunAndAnIgnoredWordChangesNothing)
{
    Zcalandar1& p = openActive();
    speller().words.insert("one");
    p.Text2[2]->setText("zork one");
    p.Text2[5]->setText("blah");
    dialogs().expectSpelling(SpellAction::Cancel);
    dialogs().expectMessage(platform::OK);
    p.Command8_Click();
    EXPECT_EQ(wordsAsked(), QStringList{"zork"}) << "later boxes are never handed over";
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellUnchangedMessage);
    EXPECT_EQ(p.EntriesChanged, 0);

    dialogs().clear();
    dialogs().expectSpelling(SpellAction::Ignore, {}, /*pressHelp=*/true);
    dialogs().expectSpelling(SpellAction::Ignore);
    dialogs().expectMessage(platform::OK);
    p.Command8_Click();
    EXPECT_EQ(wordsAsked(), (QStringList{"zork", "blah"}));
    EXPECT_EQ(dialogs().lastMessage().text, spell::SpellUnchangedMessage);
    EXPECT_EQ(help().topics, QList<int>{5050});
}

TEST_F(PlannerSpellingTest, APairCorrectsTheBoxesStillToComeAndMarksTheDayChanged)
{
    Zcalandar1& p = openActive();
    p.Text2[4]->setText("zork");
    p.Text2[7]->setText("meet teh client");
    p.Text2[8]->setText("Teh report");
    dialogs().expectSpelling(SpellAction::AddPair, "work");
    dialogs().expectMessage(platform::OK);
    p.Command8_Click();
    EXPECT_EQ(p.Text2[4]->text(), "work");
    EXPECT_EQ(p.Text2[7]->text(), "meet the client");
    EXPECT_EQ(p.Text2[8]->text(), "The report");
    EXPECT_EQ(p.EntriesChanged, 1);
}

}  // namespace
