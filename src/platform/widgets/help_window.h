#pragma once
// The help viewer. The help ("Quillory.chm" to the rest of the program) is a set of HTML pages
// built into the program under :/help, one page per topic number, plus a contents page. One
// window shows them and is reused for every request, so asking for help twice never stacks
// windows.

#include "platform/services.h"

#include <QPointer>
#include <QString>
#include <QTextBrowser>

namespace platform {

class HelpWindow : public QTextBrowser {
    Q_OBJECT

public:
    // The one help window, created on first use and kept for the rest of the run.
    static HelpWindow& instance();

    // The resource path of a topic's page, e.g. ":/help/1000.html".
    static QString topicPath(int topic);

    // Puts the page of the topic in the window, or a short page saying there is none. The window
    // keeps its visibility; showTopic also shows it.
    void loadTopic(int topic);
    // Loads the topic, then shows the window over the window that asked (the active window), or
    // beside the modal window that is up, and brings it to the front. While a modal window of the
    // program is up the help window belongs to it, so the modal window does not block it; a long
    // run's lock leaves it free too (it starts nothing in the program).
    void showTopic(int topic);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    HelpWindow();
    void updateTitle();
    void belongTo(QWidget* modal);
    void placeOver(const QWidget* asker);
    void placeBeside(const QWidget* asker);

    QPointer<QWidget> lastAsker_;
    QMetaObject::Connection ownerGone_;
};

// The production help service: every topic request goes to the help window.
class WindowHelp : public Help {
public:
    void showTopic(int topic) override;
};

}  // namespace platform
