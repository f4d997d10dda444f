#include "data/item_names.h"

#include "data/file_names.h"
#include "platform/program_folder.h"
#include "platform/runtime.h"

namespace data {

namespace {

QString filePath() { return platform::ProgramFolder::path(QString::fromLatin1(ItemNameFile)); }

QString knownKey(const QString& text) { return rt::rtrim(text).toUpper(); }
QString deleteKey(const QString& text) { return rt::trim(text).toUpper(); }

bool isBlank(char c) { return c == ' '; }

// The fields of one line, each trimmed of blanks. A field that begins with a double quote runs to
// the next one, commas inside kept; one without runs to the next comma or the line's end. The
// program writes a name with a quote inside as it stands ("5" pipe" for 5" pipe), so a quote ends
// a quoted field only where blanks and then a comma or the line's end follow it; otherwise the
// field runs to the line's last quote and whatever stands between that and the next comma is
// dropped. So every line the program writes reads back as the name it wrote.
void appendFields(const QByteArray& line, QStringList& fields)
{
    const qsizetype size = line.size();
    qsizetype at = 0;
    for (;;) {
        while (at < size && isBlank(line.at(at))) ++at;
        QByteArrayView field;
        if (at < size && line.at(at) == '"') {
            const qsizetype open = at + 1;
            qsizetype close = line.indexOf('"', open);
            if (close >= 0) {
                qsizetype after = close + 1;
                while (after < size && isBlank(line.at(after))) ++after;
                if (after < size && line.at(after) != ',') close = line.lastIndexOf('"');
            }
            if (close < 0) {
                field = QByteArrayView(line).sliced(open);
                at = size;
            } else {
                field = QByteArrayView(line).sliced(open, close - open);
                at = close + 1;
                const qsizetype comma = line.indexOf(',', at);
                at = comma < 0 ? size : comma;
            }
        } else {
            const qsizetype comma = line.indexOf(',', at);
            const qsizetype end = comma < 0 ? size : comma;
            field = QByteArrayView(line).sliced(at, end - at);
            at = end;
        }
        fields.append(rt::trim(rt::fromAnsi(field.toByteArray())));
        if (at >= size) return;
        ++at;  // past the comma: a field follows, an empty one when the line ends there
    }
}


}  // namespace

platform::ReadResult ItemNames::load()
{
    names_.clear();
    unslotted_.clear();
    QList<QByteArray> lines;
    const platform::ReadResult result = platform::readLines(filePath(), lines);
    readFailed_ = result == platform::ReadResult::Error;
    if (result != platform::ReadResult::Ok) return result;

    QStringList fields;
    for (const QByteArray& line : std::as_const(lines)) appendFields(line, fields);
    // Fields past the last slot reach the drop-down until the next rewrite, which keeps the slots alone.
    names_ = fields.mid(0, MaxNames);
    if (fields.size() > MaxNames) unslotted_ = fields.mid(MaxNames);
    return result;
}

QStringList ItemNames::listed() const { return unslotted_.isEmpty() ? names_ : names_ + unslotted_; }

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

void ItemNames::assign(const QStringList& names)
{
    names_ = names.mid(0, MaxNames);
    unslotted_.clear();
}

bool ItemNames::replaceAll(const QStringList& names)
{
    assign(names);
    return write();
}

bool ItemNames::write()
{
    unslotted_.clear();
    if (readFailed_) return false;
    return platform::writeQuotedLines(filePath(), names_);
}

}  // namespace data
