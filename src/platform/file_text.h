#pragma once
// The text rule of everything the user types that reaches a file: the files hold Windows-1252
// text, one line per field. The entry boxes apply it as the user types (widgets/text_input.h);
// code that takes text from a dialog applies it here.

#include <QString>

namespace platform {

// The text as the files will hold it: CR, LF, TAB and NUL become a blank; a character
// Windows-1252 cannot hold becomes '?', one '?' per character (a character outside the basic
// plane included), so every character of the result is one QChar.
QString fileText(const QString& text);

}  // namespace platform
