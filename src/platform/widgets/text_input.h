#pragma once
// The rule every entry box follows: a box holds only what the files can store, so what the user
// sees is what will be saved. The files hold Windows-1252 text, one line per field.

#include "platform/file_text.h"

#include <QString>

class QLineEdit;

namespace platform {

// Makes the box keep to fileText() for everything that enters it: typing, input methods, paste,
// drop and text the program sets. User edits still signal textEdited and program text does not.
// Qt starts the box's undo history over when it has to rewrite an edit; edits that need no
// rewriting keep it.
void applyFileTextRule(QLineEdit& box);

// Text the program puts in a box shows from its start, not its end, however long it is.
void setBoxText(QLineEdit& box, const QString& text);

}  // namespace platform
