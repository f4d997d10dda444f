#pragma once
// The day planner window.

#include "appearance/stand_in_window.h"
#include "common/common1.h"

class Zcalandar1 : public StandInWindow {
    Q_OBJECT
public:
    Zcalandar1()
        : StandInWindow("Day Planner",
                        [] { return Common1::FamilyName.isEmpty() ? QString("Quillory") : Common1::FamilyName + " Quillory"; },
                        230, 30)
    {
    }
};
