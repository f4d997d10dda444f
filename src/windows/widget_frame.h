#pragma once
// A window seen as shared's MainWindowFrame: its state and outer size in twips.

#include "common/shared.h"

class QWidget;

namespace windows {

class WidgetFrame : public shared::MainWindowFrame {
public:
    explicit WidgetFrame(QWidget& window) : window_(window) {}
    bool isMaximized() const override;
    int heightTwips() const override;
    int widthTwips() const override;
    void setHeightTwips(int twips) override;
    void setWidthTwips(int twips) override;

private:
    QWidget& window_;
};

}  // namespace windows
