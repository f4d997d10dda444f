#pragma once
// The calendar maker window.

#include "windows/stand_in_window.h"

class Calendar : public StandInWindow {
    Q_OBJECT
public:
    Calendar() : StandInWindow("Calendar Maker", [] { return QString("Calendar Maker"); }, 500, 60) {}
};
