#include "platform/widgets/window_keys.h"

#include "support/fixture.h"
#include "support/keys.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <tuple>

#include <gtest/gtest.h>

namespace {

using WindowKeysTest = testing_support::ProgramTest;

// A window as the program builds them: a drop-down list, a menu bar, buttons on the window area and
// a panel that can come up in front of them with buttons of its own.
class KeyWindow : public QMainWindow {
public:
    KeyWindow()
    {
        Edit = menuBar()->addMenu("&Edit");
        Edit->addAction("&Copy");
        Options = menuBar()->addMenu("&Options");
        Options->addAction("&Colour");
        auto* area = new QWidget(this);
        setCentralWidget(area);
        List = new QComboBox(area);
        List->addItems({"6:00 AM", "6:30 AM", "7:00 AM"});
        List->setGeometry(10, 10, 120, 25);
        Save = button("&Save", area, 10, 50);
        Hidden = button("&Hidden", area, 10, 90);
        Hidden->hide();
        Greyed = button("&Greyed", area, 150, 90);
        Greyed->setEnabled(false);
        Panel = new QFrame(area);
        Panel->setAutoFillBackground(true);
        Panel->setGeometry(0, 40, 400, 200);
        ExitPanel = button("&Exit Panel", Panel, 10, 10);
        PageSetup = button("&Page Setup", Panel, 10, 50);
        Print = button("&Print", Panel, 10, 90);
        Copy = button("C&opy Page", Panel, 150, 10);
        Panel->hide();
        platform::addWindowKey(this, QKeySequence(Qt::Key_Escape), [this] { acted << "Esc"; });
        platform::watchAccessKeys(this);
        resize(420, 300);
    }

    void showActive()
    {
        show();
        activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(this));
    }
    // The panel in front, its menus greyed, as the print options come up.
    void showPanel(bool shown)
    {
        Panel->setVisible(shown);
        Edit->menuAction()->setEnabled(!shown);
        Options->menuAction()->setEnabled(!shown);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::AltModifier)
    {
        QTest::keyClick(focusWidget() ? focusWidget() : this, key, modifiers);
        QTest::qWait(150);  // a button's access key clicks it when the button has shown itself pressed
        // On a busy machine the release comes later: wait until no button is still down.
        std::ignore = QTest::qWaitFor(  // the assertions after the press say what happened
            [this] {
                const auto buttons = findChildren<QAbstractButton*>();
                return std::none_of(buttons.begin(), buttons.end(), [](auto* b) { return b->isDown(); });
            },
            5000);
    }

    QPushButton* button(const QString& caption, QWidget* parent, int x, int y)
    {
        auto* b = new QPushButton(caption, parent);
        b->setGeometry(x, y, 120, 30);
        connect(b, &QPushButton::clicked, this, [this, caption] { acted << caption; });
        return b;
    }

    QMenu* Edit;
    QMenu* Options;
    QComboBox* List;
    QPushButton* Save;
    QPushButton* Hidden;
    QPushButton* Greyed;
    QFrame* Panel;
    QPushButton* ExitPanel;
    QPushButton* PageSetup;
    QPushButton* Print;
    QPushButton* Copy;
    QStringList acted;
};

// Esc on an open drop-down list closes the list, and the same key press must not run the window's
// Esc too; the arrows and Enter pick in the list. With the list closed, Esc is the window's again.
TEST_F(WindowKeysTest, AnOpenListOrMenuTakesItsKeysFirst)
{
    KeyWindow w;
    w.showActive();
    w.List->setFocus();
    w.List->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.acted, QStringList());

    w.List->showPopup();
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Down));
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Return));
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(w.List->currentText(), "6:30 AM");
    EXPECT_EQ(w.acted, QStringList());

    w.Options->popup(w.mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.Options));
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
    EXPECT_FALSE(w.Options->isVisible());
    EXPECT_EQ(w.acted, QStringList());

    QTest::keyClick(w.List, Qt::Key_Escape);
    EXPECT_EQ(w.acted, QStringList{"Esc"});
}

// A key that names exactly one control the user can see and use presses it at the first press,
// even where a covered button or a greyed menu holds the same letter; the covered one never gets it.
TEST_F(WindowKeysTest, AccessKeysReachOnlyWhatTheUserCanUse)
{
    KeyWindow w;
    w.showActive();
    w.showPanel(true);
    w.ExitPanel->setFocus();
    QSignalSpy savePressed(w.Save, &QPushButton::pressed);

    w.press(Qt::Key_S);  // Save lies under the panel
    EXPECT_EQ(savePressed.count(), 0);
    EXPECT_FALSE(w.Save->hasFocus());
    w.press(Qt::Key_H);  // hidden
    w.press(Qt::Key_G);  // greyed
    EXPECT_EQ(w.acted, QStringList());

    w.press(Qt::Key_E);  // the greyed Edit menu leaves the key to the panel's button
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    w.press(Qt::Key_O);  // and the greyed Options menu to Copy
    // The menus stay greyed while the panel shows.
    EXPECT_FALSE(w.Edit->menuAction()->isEnabled());
    EXPECT_FALSE(w.Options->menuAction()->isEnabled());
    EXPECT_EQ(w.acted, QStringList({"&Exit Panel", "C&opy Page"}));

    // Two usable captions on one letter: the key moves the focus between them and presses neither.
    w.acted.clear();
    w.press(Qt::Key_P);
    const bool first = w.PageSetup->hasFocus();
    EXPECT_TRUE(first || w.Print->hasFocus());
    w.press(Qt::Key_P);
    EXPECT_TRUE(first ? w.Print->hasFocus() : w.PageSetup->hasFocus());
    EXPECT_EQ(w.acted, QStringList());

    // The panel gone, the window's own controls and menus have their keys back.
    w.showPanel(false);
    w.Save->setFocus();
    w.press(Qt::Key_S);
    EXPECT_EQ(w.acted, QStringList{"&Save"});
    w.press(Qt::Key_E);
    EXPECT_EQ(QApplication::activePopupWidget(), w.Edit);
    ASSERT_TRUE(testing_support::keyToOpenPopup(Qt::Key_Escape));
}

// The listing the windows' tests use sees covered and greyed holders, and the keys they must not get.
TEST_F(WindowKeysTest, TheAccessKeyListingFindsCoveredAndSharedKeys)
{
    KeyWindow w;
    w.showActive();
    w.showPanel(true);
    const QList<testing_support::AccessKey> keys = testing_support::accessKeysOf(&w);
    QStringList unusable;
    for (const testing_support::AccessKey& k : keys)
        if (!k.usable && k.scope.isEmpty()) unusable << k.caption;
    unusable.sort();
    EXPECT_EQ(unusable, QStringList({"&Edit", "&Greyed", "&Hidden", "&Options", "&Save"}));
    EXPECT_EQ(testing_support::sharedAccessKeys(keys, {}), QStringList{"&Page Setup / &Print"});
    EXPECT_EQ(testing_support::sharedAccessKeys(keys, {{"&Page Setup", "&Print"}}).join(" | ").toStdString(), "");
    EXPECT_EQ(testing_support::keysReachingUnusable(&w, keys).join(" | ").toStdString(), "");
}

TEST_F(WindowKeysTest, UserCanReachOnlyWhatIsShownEnabledAndUncovered)
{
    KeyWindow w;
    w.showActive();
    EXPECT_TRUE(platform::userCanReach(w.Save));
    EXPECT_FALSE(platform::userCanReach(w.Hidden));
    EXPECT_FALSE(platform::userCanReach(w.Greyed));
    w.showPanel(true);
    EXPECT_FALSE(platform::userCanReach(w.Save));
    EXPECT_TRUE(platform::userCanReach(w.ExitPanel));
    // Partly covered: the part left in sight is enough.
    w.Panel->setGeometry(60, 40, 340, 200);
    EXPECT_TRUE(platform::userCanReach(w.Save));
}

}  // namespace
