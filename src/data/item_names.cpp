#include "data/item_names.h"

#include "data/file_names.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

namespace data {

namespace {

QString filePath() { return platform::ProgramFolder::path(QString::fromLatin1(ItemNameFile)); }

QString knownKey(const QString& text) { return rt::rtrim(text).toUpper(); }
QString deleteKey(const QString& text) { return rt::trim(text).toUpper(); }

}  // namespace

platform::ReadResult ItemNames::load()
{
    names_.clear();
    QList<QByteArray> lines;
    const platform::ReadResult result = platform::readLines(filePath(), lines);
    readFailed_ = result == platform::ReadResult::Error;
    if (result != platform::ReadResult::Ok) return result;

    for (const QByteArray& line : lines) {
        if (names_.size() >= MaxNames) break;
        names_.append(rt::trim(platform::quotedField(line)));
    }
    return result;
}

bool ItemNames::isKnown(const QString& candidate) const
{
    const QString key = knownKey(candidate);
    if (key.isEmpty()) return true;
    for (const QString& name : names_)
        if (knownKey(name) == key) return true;
    return false;
}

NameChange ItemNames::add(const QString& candidate)
{
    if (candidate.isEmpty()) return {NameOutcome::Ignored};
    if (isKnown(candidate)) return {NameOutcome::Known};

    NameOutcome outcome = NameOutcome::Added;
    if (hasBlankMarker()) names_.first() = candidate;
    else if (names_.size() < MaxNames) names_.append(candidate);
    else outcome = NameOutcome::ListFull;
    return {outcome, write()};
}

NameChange ItemNames::remove(const QString& text)
{
    if (names_.isEmpty()) return {NameOutcome::Ignored};

    NameOutcome outcome = NameOutcome::NotFound;
    const QString key = deleteKey(text);
    for (qsizetype i = 0; i < names_.size(); ++i) {
        if (deleteKey(names_.at(i)) != key) continue;
        // The file is never left without a line once it exists: the last name becomes the marker.
        if (names_.size() == 1) names_.first().clear();
        else names_.removeAt(i);
        outcome = NameOutcome::Deleted;
        break;
    }
    return {outcome, write()};
}

bool ItemNames::replaceAll(const QStringList& names)
{
    names_ = names.mid(0, MaxNames);
    return write();
}

bool ItemNames::write() const
{
    if (readFailed_) return false;
    return platform::writeQuotedLines(filePath(), names_);
}

}  // namespace data
