// The message and input boxes the program shows on screen.

#include "platform/services.h"
#include "platform/widgets/widget_services.h"

#include "support/fixture.h"

#include <QApplication>
#include <QInputDialog>
#include <QTimer>

namespace {

using DialogsTest = testing_support::ProgramTest;

TEST_F(DialogsTest, AnInputBoxGivenAPlaceOpensThereOnTheScreen)
{
    const std::unique_ptr<platform::Dialogs> dialogs = platform::makeWidgetDialogs();
    QPoint shownAt;
    QString shownPrompt;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        if (!box) return;
        user.stop();
        shownAt = box->pos();
        shownPrompt = box->labelText();
        box->setTextValue("kiwo");
        box->accept();
    });
    user.start(10);
    // 2800 and 1800 twips at the test screen's 15 twips a pixel.
    EXPECT_EQ(dialogs->input({"Enter Code Now", "Code Box", QString(), QPoint(2800, 1800)}), "kiwo");
    EXPECT_EQ(shownPrompt, "Enter Code Now");
    EXPECT_EQ(shownAt, QPoint(187, 120));
}

}  // namespace
