#pragma once
// The window registry: one instance of each window, created on first use and never deleted while
// the program runs. Windows reach each other only through here and the program-wide variables.

class Startfrm;

namespace Forms {

::Startfrm& Startfrm();

}  // namespace Forms
