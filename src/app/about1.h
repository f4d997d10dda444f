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

class About1 : public QDialog {
    Q_OBJECT
public:
    explicit About1(QWidget* parent = nullptr);

    // Load, then the modal showing; returns when the window has been closed.
    int showModal();

    void Form_Load();
    void Form_Activate();
    void Command1_Click();
    void mOOK_Click();
    // `key` is the Qt key code; only F9 does anything.
    void Command1_KeyDown(int key);
    void Command1_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void Label3_MouseUp(Qt::MouseButton button, const QPoint& globalPos);
    void Label5_Click();
    void Image3_Click();

    static constexpr int HelpContextId = 1000;
    // The second web site, reached from the picture that acknowledges the toolkit.
    static constexpr const char* ToolkitWebSiteAddress = "https://www.qt.io";
    // The two boxes behind the access codes; lines separated by a carriage return alone.
    static QString creditsText();
    static QString versionText();

    QFrame* SSPanel1 = nullptr;
    std::array<QLabel*, 2> Label1{};  // 0 name and version, 1 rights notice
    QLabel* Label4 = nullptr;         // "Web Site:"
    QLabel* Label5 = nullptr;         // the web address
    QLabel* Image3 = nullptr;         // the toolkit's picture, a link
    QLabel* Image2 = nullptr;         // decorative picture
    QLabel* Label6 = nullptr;         // terms of copying
    QLabel* Label2 = nullptr;         // reference: its back colour is the window's
    QLabel* Label3 = nullptr;         // caption-less, under the other controls; takes right-clicks
    QPushButton* Command1 = nullptr;  // "OK"
    QMenu* mO = nullptr;              // "Opt", used only as a popup
    QAction* mOOK = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:

};
