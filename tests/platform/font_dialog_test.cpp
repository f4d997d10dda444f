/*
 * Runs the real font dialog and plays the user inside it. A zero-delay timer is queued before
 * runFontDialog starts, so it fires once the dialog's modal loop is running; it then finds the
 * active modal dialog, lets a callback act, and accepts. One test accepts with no change and
 * expects the starting name and size back; the other picks a different family and expects that
 * one.
 */
#include "platform/widgets/font_dialog.h"

#include "support/fixture.h"

#include <QApplication>
#include <QDialog>
#include <QFontComboBox>
#include <QTimer>

namespace {

using FontDialogTest = testing_support::ProgramTest;

// Shows the dialog, lets `act` play the user's part once it is up, then presses OK.
std::optional<platform::FontChoice> chooseWith(const platform::FontChoice& start,
                                               const std::function<void(QDialog&)>& act)
{
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        act(*dialog);
        dialog->accept();
    });
    return platform::runFontDialog(start, nullptr);
}

TEST_F(FontDialogTest, OkKeepsTheNameItCameWithUnlessAnotherFamilyIsChosen)
{
    const platform::FontChoice start{"Times New Roman", 8, false, false, false, false, Qt::black};
    const auto unchanged = chooseWith(start, [](QDialog&) {});
    ASSERT_TRUE(unchanged);
    EXPECT_EQ(unchanged->name, "Times New Roman");
    EXPECT_EQ(unchanged->size, 8);

    QString other;
    const auto changed = chooseWith(start, [&other](QDialog& dialog) {
        auto* family = dialog.findChild<QFontComboBox*>();
        ASSERT_TRUE(family);
        const QString shown = family->currentFont().family();
        // Stops at the first family whose text differs from the shown one; if every item matches,
        // `other` stays empty and the test is skipped below.
        for (int i = 0; i < family->count() && other.isEmpty(); ++i)
            if (family->itemText(i) != shown) other = family->itemText(i);
        family->setCurrentFont(QFont(other));
    });
    ASSERT_TRUE(changed);
    if (other.isEmpty()) GTEST_SKIP() << "only one font family installed";
    // The expected name is the family as QFont resolves it, not the combo box's item text.
    EXPECT_EQ(changed->name, QFont(other).family());
}

}  // namespace
