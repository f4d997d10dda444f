#pragma once
// The window registry: one instance of each window, created on first use and never deleted while
// the program runs. Windows reach each other only through here and the program-wide variables.

class Startfrm;
class Splash1;
class About1;
class Zcalandar1;
class ToDo1;
class Calendar;

namespace Forms {

::Startfrm& Startfrm();
::Splash1& Splash1();
::About1& About1();
::Zcalandar1& Zcalandar1();
::ToDo1& ToDo1();
::Calendar& Calendar();

}  // namespace Forms
