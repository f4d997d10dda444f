#include "platform/widgets/help_window.h"

#include <QFile>
#include <QKeyEvent>
#include <QUrl>

namespace platform {

namespace {

const QString kHelpTitle = QStringLiteral("Quillory Help");

QUrl topicUrl(int topic) { return QUrl(QStringLiteral("qrc:/help/%1.html").arg(topic)); }

}  // namespace

HelpWindow& HelpWindow::instance()
{
    // Deliberately never deleted: a help request may come while the program is closing down.
    static HelpWindow* window = new HelpWindow();
    return *window;
}

QString HelpWindow::topicPath(int topic) { return QStringLiteral(":/help/%1.html").arg(topic); }

HelpWindow::HelpWindow()
{
    setWindowTitle(kHelpTitle);
    resize(680, 560);
    setOpenLinks(true);
    // Links between the pages are relative; a page shown without a source (the "no help" page)
    // still finds its neighbours here.
    setSearchPaths({QStringLiteral(":/help")});
    // One style sheet serves every page.
    QFile css(QStringLiteral(":/help/help.css"));
    if (css.open(QIODevice::ReadOnly)) document()->setDefaultStyleSheet(QString::fromUtf8(css.readAll()));
    connect(this, &QTextBrowser::sourceChanged, this, [this] { updateTitle(); });
}

void HelpWindow::loadTopic(int topic)
{
    if (QFile::exists(topicPath(topic))) {
        setSource(topicUrl(topic));
    } else {
        setHtml(QStringLiteral("<html><head><title>%1</title></head><body>"
                               "<p>No help is available for topic %2.</p>"
                               "<p><a href=\"qrc:/help/index.html\">Contents</a></p></body></html>")
                    .arg(kHelpTitle)
                    .arg(topic));
    }
    updateTitle();
}

void HelpWindow::showTopic(int topic)
{
    loadTopic(topic);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        hide();
        return;
    }
    QTextBrowser::keyPressEvent(event);
}

void HelpWindow::updateTitle()
{
    const QString page = documentTitle().trimmed();
    setWindowTitle(page.isEmpty() || page == kHelpTitle ? kHelpTitle : kHelpTitle + QStringLiteral(" - ") + page);
}

void WindowHelp::showTopic(int topic) { HelpWindow::instance().showTopic(topic); }

}  // namespace platform
