#pragma once
// The windows of the program: the main, splash and about windows live for the whole run; the
// working windows are created when opened and deleted after they close, so each opening is a new
// window. The rest of the program reaches them through the window opener, which installOpener
// fills in with these.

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

// Installs the window opener that opens these windows.
void installOpener();

}  // namespace Forms
