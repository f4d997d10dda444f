#pragma once
// The production spelling engine: Hunspell with the en_US dictionary, and the user's own words in
// "CustomDict1.dct" in the program folder (one word a line, Windows-1252).

#include "platform/services.h"

#include <memory>

namespace platform {

inline constexpr char SystemDictionaryFolder[] = "/usr/share/hunspell";
inline constexpr char UserWordFile[] = "CustomDict1.dct";

// The dictionary "en_US" is read from `dictionaryFolder` at the first question, not before.
std::unique_ptr<SpellEngine> makeHunspellEngine(const QString& dictionaryFolder = SystemDictionaryFolder);

}  // namespace platform
