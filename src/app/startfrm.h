#pragma once
// The main menu window: the first window the program creates and the last it closes.

#include <QMainWindow>

class Startfrm : public QMainWindow {
    Q_OBJECT
public:
    Startfrm();
};
