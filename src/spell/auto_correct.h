#pragma once
// The auto-correct table every window with a spelling check registers with its spelling control when
// it loads, and the pass that applies the control's replacement pairs to the items not yet checked.

#include "platform/replacement_list.h"

#include <QString>

#include <array>

namespace spell {

struct AutoCorrectPair {
    const char* misspelling;
    const char* replacement;
};

inline constexpr int AutoCorrectPairs = 243;
extern const std::array<AutoCorrectPair, AutoCorrectPairs> AutoCorrectTable;

// Added by every pass behind the pairs it applies; the first one read back ends the pass.
inline constexpr char SentinelWord[] = "TheEnd1";

// Registers the table's pairs in table order.
void loadAutoCorrectTable(platform::ReplacementList& list);

// The items a pass works on, by index.
class PassItems {
public:
    virtual ~PassItems() = default;
    virtual QString itemText(int i) const = 0;
    virtual void setItemText(int i, const QString& text) = 0;
    // An item's text changed: the window has unsaved changes.
    virtual void markChanged() = 0;
};

// One pair applied to a text framed by one blank on each side, whole words only (as far as blanks
// delimit them), found whatever their case. The found word's first character decides the case of the
// replacement: a capital (or a character without case) gives the replacement a capital first letter,
// else the replacement is all lower case. The search goes on after the text just inserted, so a pair
// whose replacement holds its own misspelling ends.
QString applyPair(const QString& framedText, const QString& misspelling, const QString& replacement);

// Adds a sentinel pair to the list, then applies every pair before the first sentinel, in list order, to
// items after + 1 .. last: every non-blank item comes out trimmed of blanks and cut to `limit` characters,
// whether a pair matched or not. Items before and at `after`, and blank items, are left alone.
void applyAutoCorrectList(platform::ReplacementList& list, PassItems& items, int after, int last, int limit);

}  // namespace spell
