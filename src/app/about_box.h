#pragma once
// The about window: name, version, rights notice and the web links, shown modally from the main
// menu's Help > About. F9 on its OK button asks for an access code that opens a credits box or a
// version box.

#include <QDialog>

#include <array>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // Load, then the modal showing; returns when the window has been closed.
    int showModal();

    // Places the window over the main window and shows the texts; showModal runs it first.
    void onLoad();

    static constexpr int HelpContextId = 1000;
    // The second web site, reached from the picture that acknowledges the toolkit.
    static constexpr const char* ToolkitWebSiteAddress = "https://www.qt.io";
    // The two boxes behind the access codes; lines separated by a carriage return alone.
    static QString creditsText();
    static QString versionText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void onActivate();
    void onOkClicked();
    void onPopupOkTriggered();
    // `key` is the Qt key code; only F9 does anything.
    void onOkKeyDown(int key);
    void onOkMouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void onBackgroundMouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void openWebSite();
    void openToolkitWebSite();

    QFrame* mainPanel = nullptr;
    std::array<QLabel*, 2> textLabels{};  // 0 name and version, 1 rights notice
    QLabel* webSiteCaption = nullptr;     // "Web Site:"
    QLabel* webSiteLink = nullptr;
    QLabel* toolkitLink = nullptr;        // the toolkit's picture, a link to its web site
    QLabel* pictureLabel = nullptr;       // decorative
    QLabel* termsLabel = nullptr;         // terms of copying
    QLabel* colorReference = nullptr;     // hidden: its back colour is the window's
    QLabel* clickArea = nullptr;          // under the other controls, takes right-clicks on empty space
    QPushButton* okButton = nullptr;
    QMenu* popupMenu = nullptr;  // shown only as a pop-up
    QAction* okAction = nullptr;
};
