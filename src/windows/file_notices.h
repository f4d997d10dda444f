#pragma once
// The notice a window gives when the file it opens holds more than the window can keep: said once,
// when the file is read, so that no save cuts the file short without a word.

#include <QString>

namespace windows {

// `file` names the file as the sentence's subject ("The to-do list file"); `kept` says what a
// save keeps, as a whole sentence.
void tellFileHoldsMore(const QString& file, const QString& kept, const QString& title);

}  // namespace windows
