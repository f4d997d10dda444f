#include "platform/replacement_list.h"

#include "platform/runtime.h"

namespace platform {

bool ReplacementList::add(const QString& misspelling, const QString& replacement)
{
    if (rt::trim(misspelling).isEmpty()) return false;
    // One character at a time, so the misspelling keeps its length ("ß" stays one character).
    QString key = misspelling;
    for (QChar& c : key) c = c.toUpper();
    if (keys_.contains(key)) pairs_.removeIf([&](const Pair& p) { return p.misspelling == key; });
    keys_.insert(key);
    pairs_.append({key, replacement});
    return true;
}

QString ReplacementList::misspelling(int index) const
{
    return index >= 0 && index < count() ? pairs_[index].misspelling : QString();
}

QString ReplacementList::replacement(int index) const
{
    return index >= 0 && index < count() ? pairs_[index].replacement : QString();
}

}  // namespace platform
