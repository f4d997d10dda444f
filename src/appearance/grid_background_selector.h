#pragma once
// The background selector panel: sixteen wallpaper thumbnails in four rows of four, a frame around
// the chosen one and four buttons ("&Select Color Background", "Use &Default Background",
// "Use &Above Background", "&Cancel"). The main window chooses its backdrop with it, the planner
// and the to-do window the background of their grid. The panel holds the sixteen pictures only
// while it is open.
//
// What differs between the windows goes through the host: what a thumbnail click previews, what
// the buttons do, where the panel opens and what the opening does to the window.

#include <QString>

#include <array>

class QFrame;
class QLabel;
class QPoint;
class QPushButton;
class QSize;
class QWidget;

namespace appearance {

class BackgroundSelectorHost {
public:
    virtual ~BackgroundSelectorHost() = default;
    // The user clicked thumbnail `index` (0 to 15): the window's onThumbnailClicked.
    virtual void selectorThumbnailClicked(int index) = 0;
    // The user pressed button `index` (0 to 3): the window's onSelectorButtonClicked.
    virtual void selectorButtonClicked(int index) = 0;
    // Shows the wallpaper `name` ("WP1" to "WP16") as a preview while a thumbnail is chosen.
    virtual void selectorPreview(const QString& name) = 0;
    // Where the panel's top left corner goes (in its parent) as it opens.
    virtual QPoint selectorPlace(const QSize& panelSize) const = 0;
    // The status text the opening writes.
    virtual void selectorStatus(const QString& text) = 0;
    // Runs while the selector opens, after the status text: `wallpaperInForce` when the setting
    // begins with "WP" in capitals.
    virtual void selectorOpening(bool wallpaperInForce) { (void)wallpaperInForce; }
};

class BackgroundSelector {
public:
    // A hidden panel in `parent`, named `panelName`, with `caption` on top; the buttons are named
    // `buttonName` and their index ("selectorButtons_2").
    BackgroundSelector(QWidget* parent, const QString& panelName, const QString& caption, const QString& buttonName,
                       BackgroundSelectorHost& host);
    BackgroundSelector(const BackgroundSelector&) = delete;
    BackgroundSelector& operator=(const BackgroundSelector&) = delete;

    // The opening: loads the sixteen thumbnails under the busy pointer (also when this call only
    // closes the panel again); an open panel is closed and false returned. Otherwise the status
    // text becomes the caption, the thumbnail of `setting` is framed when it names one, and the
    // panel is placed and shown.
    bool toggle(const QString& setting);
    // A thumbnail click: "Use &Above Background" is enabled, the frame moves to `index` and the
    // host previews its wallpaper. Indexes outside 0 to 15 do nothing.
    void chooseThumbnail(int index);
    // Hides the panel and releases the pictures.
    void close();
    bool isOpen() const;
    // The caption, which the opening also writes as the status text.
    QString caption() const { return caption_; }

    QFrame* panel() const { return panel_; }
    const std::array<QLabel*, 16>& thumbnails() const { return thumbnails_; }
    QFrame* frame() const { return frame_; }
    const std::array<QPushButton*, 4>& buttons() const { return buttons_; }

    // "WP" and a number from 1 to 16.
    static QString wallpaperName(int number);
    // The thumbnail a setting marks: "WP" in capitals followed by a number from 1 to 16 gives
    // 0 to 15; anything else marks none (-1).
    static int markedThumbnail(const QString& setting);

private:
    void setAppearance(QLabel* thumbnail, int appearance);
    void frameThumbnail(int index);

    BackgroundSelectorHost& host_;
    QString caption_;
    QFrame* panel_ = nullptr;
    std::array<QLabel*, 16> thumbnails_{};
    QFrame* frame_ = nullptr;
    std::array<QPushButton*, 4> buttons_{};
};

}  // namespace appearance
