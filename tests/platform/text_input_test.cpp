/*
 * Checks that text reaching the program's boxes holds only what its files can store.
 * platform::fileText is tested first as the mapping itself. applyFileTextRule is then put on a
 * QLineEdit, and each route text takes into the box is checked for the shown text, the textEdited
 * and textChanged signals and where the cursor ends. The last test drives the production input
 * dialog from a zero-delay timer, which fires only once the dialog's own event loop runs.
 */
#include "platform/widgets/text_input.h"

#include "platform/services.h"
#include "platform/widgets/widget_services.h"
#include "support/fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// Tab, line feed, carriage return, a character Windows-1252 lacks and a NUL, as they arrive from
// other programs.
const QString kForeign = QStringLiteral("a\tb\nc\r\u2713") + QChar(u'\0') + u'd';
// What kForeign becomes: tab, line feed, carriage return and NUL each turn into one space and the
// check mark into '?', so both strings are nine characters long.
const QString kHeld = QStringLiteral("a b c ? d");

// Each control character gives one space, so "\r\n" yields two and positions keep; a character
// outside the basic plane is two UTF-16 units yet yields one '?', so "x😀y" shrinks from four units
// to three.
TEST(FileText, KeepsWhatTheFilesHoldAndReplacesTheRest)
{
    const struct {
        QString in;
        QString out;
    } cases[] = {
        {kForeign, kHeld},
        {QStringLiteral("\r\n"), QStringLiteral("  ")},
        {QStringView(u"x\0\0y", 4).toString(), QStringLiteral("x  y")},  // a NUL would end the line for many readers
        {QStringLiteral("\u20AC5 caf\u00E9 \u201Cq\u201D \u2013 ?"),     // all in the code page: kept
         QStringLiteral("\u20AC5 caf\u00E9 \u201Cq\u201D \u2013 ?")},
        {QStringLiteral("x\U0001F600y"), QStringLiteral("x?y")},  // one '?' for a character outside the basic plane
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.in.toStdString());
        EXPECT_EQ(platform::fileText(c.in), c.out);
    }
}

class FileTextRuleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The 45-character text in ProgramTextShowsFromItsStart fills this limit exactly, so
        // nothing there is cut off.
        box.setMaxLength(45);
        platform::applyFileTextRule(box);
        box.show();
        box.setFocus();
    }
    QLineEdit box;
};

// Each way starts from an empty box with a fresh spy, so the checks see only that way's text and
// signals; the last textEdited must already carry the converted text, so listeners never see the
// foreign characters.
TEST_F(FileTextRuleTest, EveryWayInIsAUserEditThatTheBoxShowsAsStored)
{
    const struct {
        const char* how;
        std::function<void(QLineEdit&)> enter;
        QString shown;
    } ways[] = {
        {"Ctrl+V",
         [](QLineEdit& b) {
             QApplication::clipboard()->setText(kForeign);
             QTest::keyClick(&b, Qt::Key_V, Qt::ControlModifier);
         },
         kHeld},
        {"context menu paste",
         [](QLineEdit& b) {
             QApplication::clipboard()->setText(kForeign);
             b.paste();
         },
         kHeld},
        {"insert", [](QLineEdit& b) { b.insert(kForeign); }, kHeld},
        {"drop",
         [](QLineEdit& b) {
             QMimeData mime;
             mime.setText(kForeign);
             const QPointF at(b.width() - 2, b.height() / 2);
             // The drag-enter goes first, as a real drag delivers it before the drop; the point
             // near the right edge at mid-height lies inside the box.
             QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&b, &enter);
             QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
             QApplication::sendEvent(&b, &drop);
         },
         kHeld},
        {"typing",
         [](QLineEdit& b) {
             QTest::keyClicks(&b, QStringLiteral("ok "));
             // A key event with text but key code 0, as a compose key sends; it follows "ok ", so
             // the check mark lands as the fourth character.
             QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QStringLiteral("\u2713"));  // from a compose key
             QApplication::sendEvent(&b, &key);
         },
         QStringLiteral("ok ?")},
        {"input method",
         [](QLineEdit& b) {
             QInputMethodEvent commit;
             // One commit mixing all three kinds: the check mark becomes '?', the tab a space, and
             // é, which the code page holds, stays.
             commit.setCommitString(QStringLiteral("\u2713\t\u00E9"));
             QApplication::sendEvent(&b, &commit);
         },
         QStringLiteral("? \u00E9")},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.how);
        box.clear();
        QSignalSpy edited(&box, &QLineEdit::textEdited);
        w.enter(box);
        EXPECT_EQ(box.text(), w.shown);
        ASSERT_FALSE(edited.isEmpty());
        EXPECT_EQ(edited.last().at(0).toString(), w.shown);
        EXPECT_EQ(box.cursorPosition(), w.shown.size());  // the cursor stays after what came in
    }
}

TEST_F(FileTextRuleTest, TextInsertedMidwayKeepsTheCursorAfterIt)
{
    box.setText(QStringLiteral("[]"));
    box.setCursorPosition(1);
    // With the cursor at 1, between the brackets, the emoji (two UTF-16 units) becomes one '?' and
    // the tab a space, so two characters go in and the cursor moves from 1 to 3, not by the raw
    // input's three units.
    box.insert(QStringLiteral("\U0001F600\t"));
    EXPECT_EQ(box.text(), QStringLiteral("[? ]"));
    EXPECT_EQ(box.cursorPosition(), 3);
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.text(), QStringLiteral("[? x]"));
}

TEST_F(FileTextRuleTest, ProgramTextKeepsTheRuleWithoutCountingAsAnEdit)
{
    QSignalSpy edited(&box, &QLineEdit::textEdited);
    QSignalSpy changed(&box, &QLineEdit::textChanged);
    // The program's own change is converted like user text but emits one textChanged, carrying the
    // converted text, and no textEdited.
    box.setText(kForeign);
    EXPECT_EQ(box.text(), kHeld);
    EXPECT_TRUE(edited.isEmpty());
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed.at(0).at(0).toString(), kHeld);

    // A box that held foreign text before the rule came is brought into line.
    QLineEdit earlier;
    earlier.setText(kForeign);
    platform::applyFileTextRule(earlier);
    EXPECT_EQ(earlier.text(), kHeld);
}

TEST_F(FileTextRuleTest, UndoAndRedoOnlyEverShowStorableText)
{
    QTest::keyClicks(&box, QStringLiteral("go"));
    QApplication::clipboard()->setText(QStringLiteral("\t\u2713"));
    QTest::keyClick(&box, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(&box, QStringLiteral("!"));
    ASSERT_EQ(box.text(), QStringLiteral("go ?!"));
    QSignalSpy edited(&box, &QLineEdit::textEdited);
    QStringList seen;
    // Three undos, then three redos; every state passed through must equal its own fileText, so
    // undo never brings back the raw pasted characters.
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier);
        seen << box.text();
    }
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(&box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        seen << box.text();
    }
    EXPECT_EQ(seen.first(), QStringLiteral("go ?"));  // the typing after the paste undoes
    EXPECT_EQ(seen.last(), QStringLiteral("go ?!"));
    for (const QString& text : seen) EXPECT_EQ(text, platform::fileText(text));
    EXPECT_FALSE(edited.isEmpty());
}

TEST_F(FileTextRuleTest, ProgramTextShowsFromItsStart)
{
    // At 80 pixels the 45-character text is wider than the box, so where it scrolls to matters.
    box.resize(80, box.sizeHint().height());
    const QString text = QStringLiteral("Board meeting - quarterly planning review, ro");
    platform::setBoxText(box, text);
    box.grab();  // lays the text out as a paint would
    EXPECT_EQ(box.text(), text);
    EXPECT_EQ(box.cursorPosition(), 0);
    // The position under a point just inside the left edge is 0 only when the text is laid out
    // from its first character, not scrolled to its end.
    EXPECT_EQ(box.cursorPositionAt(QPoint(box.contentsRect().left() + 3, box.height() / 2)), 0);
}

}  // namespace

namespace {

// The program's own input box (the family name asks through it) under the production services.
class InputBoxTest : public testing_support::ProgramTest {};

TEST_F(InputBoxTest, ProductionInputBoxShowsOnlyWhatAFileCanHold)
{
    std::unique_ptr<platform::Dialogs> scripted = platform::install(platform::makeWidgetDialogs());
    QString preset, shown;
    // Runs once the input dialog's loop is going: it finds the visible QInputDialog, reads the
    // preset, puts kForeign in its place and accepts.
    QTimer::singleShot(0, [&] {
        QInputDialog* dialog = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QInputDialog*>(w); d && d->isVisible()) dialog = d;
        ASSERT_TRUE(dialog);
        auto* edit = dialog->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        preset = edit->text();
        edit->clear();
        edit->insert(kForeign);
        shown = edit->text();
        dialog->accept();
    });
    const QString answer = platform::dialogs().input({"Name?", "Family Name", QStringLiteral("pre\tset")});
    platform::install(std::move(scripted));
    // The preset's tab already shows as a space, and the returned answer is the converted text the
    // user saw.
    EXPECT_EQ(preset, "pre set");
    EXPECT_EQ(shown, kHeld);
    EXPECT_EQ(answer, kHeld);
}

}  // namespace
