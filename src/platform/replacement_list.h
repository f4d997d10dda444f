#pragma once
// The spelling control's replacement pairs (misspelling, replacement), read back by index from 0.
// A misspelling is held upper-case, each one once: adding it again replaces its replacement and moves
// the pair to the end, so the pair added last always stands last.

#include <QList>
#include <QSet>
#include <QString>

namespace platform {

class ReplacementList {
public:
    // A misspelling that is empty or only blanks is refused (false).
    bool add(const QString& misspelling, const QString& replacement);

    int count() const { return int(pairs_.size()); }
    // Index from 0; past either end both give the empty text.
    QString misspelling(int index) const;
    QString replacement(int index) const;

private:
    struct Pair {
        QString misspelling;
        QString replacement;
    };
    QList<Pair> pairs_;
    QSet<QString> keys_;
};

}  // namespace platform
