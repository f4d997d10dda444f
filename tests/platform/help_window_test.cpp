#include "platform/widgets/help_window.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Every topic number the windows ask for.
const int kTopics[] = {1000, 1001, 1005, 1014, 2003, 2009, 3080, 5050};

QString resourceText(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

QString pageTitle(const QString& html)
{
    const QRegularExpressionMatch m = QRegularExpression("<title>([^<]*)</title>").match(html);
    return m.hasMatch() ? m.captured(1).trimmed() : QString();
}

// Clicks the first link of the shown page whose target is `href`, as the user would.
bool clickLink(platform::HelpWindow& window, const QString& href)
{
    for (QTextBlock block = window.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().anchorHref() != href) continue;
            QTextCursor cursor(window.document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            const QPoint at = window.cursorRect(cursor).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, window.viewport()->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QMouseEvent release(QEvent::MouseButtonRelease, at, window.viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(window.viewport(), &press);
            QApplication::sendEvent(window.viewport(), &release);
            return true;
        }
    }
    return false;
}

// A page's text as the reader sees it, blanks and line breaks folded to single blanks.
QString readableText(const QString& path)
{
    QTextDocument page;
    page.setHtml(resourceText(path));
    return page.toPlainText().simplified();
}

TEST(HelpWindowPages, SortTimeSaysTimedEntriesComeFirstWithFirst)
{
    const struct {
        const char* page;
        const char* sentence;
    } pages[] = {
        {":/help/2003.html", "With Sort Time First the entries that have a time come first, before those without one; "
                             "with Last they come after them."},
        {":/help/3080.html", "with First the lines that have a time come first, before those without one; with Last "
                             "they come after them."},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        const QString text = readableText(p.page);
        EXPECT_TRUE(text.contains(QString::fromUtf8(p.sentence))) << text.toStdString();
        EXPECT_FALSE(text.contains("without a time come before")) << text.toStdString();
    }
}

class HelpWindowTest : public ::testing::Test {
protected:
    void TearDown() override { platform::HelpWindow::instance().hide(); }
};

TEST(HelpWindowPages, EveryTopicHasATitledPageAndEveryLinkLeadsToAPage)
{
    QStringList pages = {QStringLiteral(":/help/index.html")};
    for (int topic : kTopics) pages << platform::HelpWindow::topicPath(topic);
    const QString contents = resourceText(":/help/index.html");
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = resourceText(page);
        ASSERT_FALSE(html.isEmpty());
        EXPECT_FALSE(pageTitle(html).isEmpty());
        const QString name = page.mid(QStringLiteral(":/help/").size());
        if (name != "index.html") {
            EXPECT_TRUE(contents.contains("href=\"" + name + "\""));  // listed on the contents page
        }
        QRegularExpressionMatchIterator links = QRegularExpression("href=\"([^\"]+)\"").globalMatch(html);
        while (links.hasNext()) {
            const QString target = links.next().captured(1);
            EXPECT_TRUE(QFile::exists(":/help/" + target)) << target.toStdString();
        }
    }
}

TEST_F(HelpWindowTest, ShowTopicShowsThatTopicsPage)
{
    platform::WindowHelp help;
    for (int topic : kTopics) {
        SCOPED_TRACE(topic);
        help.showTopic(topic);
        platform::HelpWindow& window = platform::HelpWindow::instance();
        EXPECT_TRUE(window.isVisible());
        EXPECT_EQ(window.source(), QUrl(QStringLiteral("qrc:/help/%1.html").arg(topic)));
        const QString title = pageTitle(resourceText(platform::HelpWindow::topicPath(topic)));
        EXPECT_EQ(window.documentTitle(), title);
        EXPECT_EQ(window.windowTitle(), "Quillory Help - " + title);
        EXPECT_TRUE(window.toPlainText().contains(title));
    }
}

TEST_F(HelpWindowTest, UnknownTopicSaysSoInTheSameWindow)
{
    platform::HelpWindow& window = platform::HelpWindow::instance();
    platform::WindowHelp().showTopic(1000);
    platform::WindowHelp().showTopic(4242);
    EXPECT_EQ(&platform::HelpWindow::instance(), &window);
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(window.toPlainText().contains("No help is available for topic 4242."));
    EXPECT_EQ(window.windowTitle(), "Quillory Help");
    // A known topic afterwards replaces the notice.
    window.loadTopic(2009);
    EXPECT_FALSE(window.toPlainText().contains("No help is available"));
    EXPECT_EQ(window.source(), QUrl("qrc:/help/2009.html"));
}

TEST_F(HelpWindowTest, LinksLeadToTheOtherPages)
{
    platform::HelpWindow& window = platform::HelpWindow::instance();
    window.showTopic(1000);
    ASSERT_TRUE(clickLink(window, "1005.html"));
    EXPECT_EQ(window.source(), QUrl("qrc:/help/1005.html"));
    EXPECT_EQ(window.documentTitle(), "Backup and restore");
    EXPECT_EQ(window.windowTitle(), "Quillory Help - Backup and restore");
    ASSERT_TRUE(clickLink(window, "index.html"));
    EXPECT_EQ(window.source(), QUrl("qrc:/help/index.html"));
    // The "no help" page reaches the contents too.
    window.loadTopic(7);
    ASSERT_TRUE(clickLink(window, "qrc:/help/index.html"));
    EXPECT_EQ(window.source(), QUrl("qrc:/help/index.html"));
}

TEST_F(HelpWindowTest, EscHidesTheWindow)
{
    platform::HelpWindow& window = platform::HelpWindow::instance();
    window.showTopic(1000);
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&window, &esc);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace

namespace {

// Shows a window at `where` and makes it the active one, as a user's click would.
void showActive(QWidget& window, const QRect& where)
{
    window.setGeometry(where);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

TEST_F(HelpWindowTest, OpensOverTheWindowThatAsked)
{
    platform::HelpWindow& window = platform::HelpWindow::instance();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget middle, corner;
    showActive(middle, QRect(screen.center() - QPoint(200, 150), QSize(400, 300)));
    window.showTopic(1000);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.frameGeometry().center(), middle.frameGeometry().center());

    // Asked from another window, it comes over that one, and stays whole on the screen.
    showActive(corner, QRect(screen.bottomRight() - QPoint(300, 200), QSize(250, 150)));
    window.showTopic(2003);
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
    EXPECT_TRUE(window.frameGeometry().contains(corner.frameGeometry()));
}

// Keys and clicks a modal window blocks never reach the window they were meant for; Esc sent
// through the window system is such a key, and it reaches the help window only if it is usable.
TEST_F(HelpWindowTest, IsUsableOverAModalWindow)
{
    platform::HelpWindow& window = platform::HelpWindow::instance();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget main;
    showActive(main, screen.adjusted(20, 20, -20, -20));
    window.showTopic(1000);  // open before the modal window, as well as opened from it

    auto about = std::make_unique<QDialog>(&main);
    about->setWindowModality(Qt::ApplicationModal);
    showActive(*about, QRect(screen.topLeft() + QPoint(20, 40), QSize(200, 150)));
    ASSERT_EQ(QApplication::activeModalWidget(), about.get());

    // Beside the modal window, which waits for an answer the user must still see.
    window.showTopic(1014);
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.frameGeometry().intersects(about->frameGeometry()));
    EXPECT_TRUE(screen.contains(window.frameGeometry()));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), about.get());  // the modal window is still up

    // Open while the modal window goes, it outlives it and stays usable.
    window.showTopic(1014);
    about.reset();
    ASSERT_TRUE(window.isVisible());
    EXPECT_EQ(window.source(), QUrl("qrc:/help/1014.html"));
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
