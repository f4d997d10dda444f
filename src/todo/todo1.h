#pragma once
// The to-do list window.

#include "windows/stand_in_window.h"
#include "common/common1.h"

class ToDo1 : public StandInWindow {
    Q_OBJECT
public:
    ToDo1()
        : StandInWindow(
            "To Do List",
            [] { return Common1::FamilyName.isEmpty() ? QString("To Do List") : Common1::FamilyName + " To Do List"; },
            500, 30)
    {
    }
};
