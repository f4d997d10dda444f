/*
 * Turns setting values into the byte layout of fixed-length records and back, and reads or writes
 * those records through a record file in the program folder. All numbers are little-endian. A
 * string record is a 16-bit byte count followed by the bytes rt::toAnsi gives. A variant record is
 * its 16-bit tag followed by the value in its type's layout. SettingsAccess keeps one file for
 * several calls, while each of the six free operations builds one for a single call; encoders
 * report through `fits` and writers write only when the bytes fit.
 */
#include "common/settings_store.h"

#include "platform/program_folder.h"
#include "platform/record_file.h"
#include "platform/runtime.h"

#include <QtEndian>

#include <cstring>
#include <tuple>
#include <type_traits>

namespace settings {

namespace {

// Callers check first that the record holds both bytes at `at`.
quint16 u16At(const QByteArray& bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

template <typename T>
void appendLittleEndian(QByteArray& out, T value)
{
    char raw[sizeof(T)];
    qToLittleEndian<T>(value, raw);
    out.append(raw, sizeof(T));
}

// The bits are read as a little-endian integer of the float's width and then copied into the
// float, so a value reads the same on any host byte order.
template <typename T>
T floatAt(const QByteArray& bytes, qsizetype at)
{
    using Bits = std::conditional_t<sizeof(T) == 4, quint32, quint64>;
    const Bits bits = qFromLittleEndian<Bits>(bytes.constData() + at);
    T value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

template <typename T>
void appendFloat(QByteArray& out, T value)
{
    using Bits = std::conditional_t<sizeof(T) == 4, quint32, quint64>;
    Bits bits;
    std::memcpy(&bits, &value, sizeof bits);
    appendLittleEndian<Bits>(out, bits);
}

// A null `fits` means the caller does not want the answer.
void setFits(bool* fits, bool value)
{
    if (fits) *fits = value;
}

}  // namespace

// ---- StoredVariant --------------------------------------------------------------------------

StoredVariant::Tag StoredVariant::tag() const
{
    // The indexes follow the order of the alternatives in Value; index 0 is monostate, so it and
    // any unexpected index give Empty.
    switch (value_.index()) {
    case 1: return Integer;
    case 2: return Long;
    case 3: return Single;
    case 4: return Double;
    case 5: return String;
    case 6: return Boolean;
    default: return Empty;
    }
}

bool StoredVariant::isNumber() const
{
    const Tag t = tag();
    return t == Integer || t == Long || t == Single || t == Double || t == Boolean;
}

double StoredVariant::toNumber() const
{
    switch (tag()) {
    case Integer: return std::get<qint16>(value_);
    case Long: return std::get<qint32>(value_);
    case Single: return std::get<float>(value_);
    case Double: return std::get<double>(value_);
    case String: return rt::leadingNumber(std::get<QString>(value_));
    case Boolean: return std::get<bool>(value_) ? -1 : 0;
    case Empty: break;
    }
    return 0;
}

QString StoredVariant::toString() const
{
    switch (tag()) {
    case Empty: return QString();
    case String: return std::get<QString>(value_);
    case Single:
        // A single holds about seven digits; showing more would print the float's binary noise
        // (0.1 would read 0.100000001490116).
        return rt::plainNumberText(QString::number(std::get<float>(value_), 'g', 7).toDouble());
    default: return rt::plainNumberText(toNumber());
    }
}

// ---- Codecs ---------------------------------------------------------------------------------

QByteArray encodeString(const QString& value, int recordLength, bool* fits)
{
    const QByteArray text = rt::toAnsi(value);
    // Two bytes of the record go to the length, so a 20-byte record holds at most 18 bytes of
    // text; 19 bytes fail and return an empty array.
    if (text.size() > recordLength - 2) {
        setFits(fits, false);
        return {};
    }
    setFits(fits, true);
    QByteArray out;
    appendLittleEndian<quint16>(out, quint16(text.size()));
    out.append(text);
    return out;
}

bool decodeString(const QByteArray& record, QString& value)
{
    if (record.size() < 2) return false;
    const quint16 length = u16At(record, 0);
    // A length that runs past the bytes held fails the read, rather than decoding fewer bytes than
    // were stored.
    if (length > record.size() - 2) return false;
    value = rt::fromAnsi(record.mid(2, length));
    return true;
}

QByteArray encodeInteger(qint16 value)
{
    QByteArray out;
    appendLittleEndian<qint16>(out, value);
    return out;
}

qint16 decodeInteger(const QByteArray& record)
{
    if (record.size() < 2) return 0;
    return qFromLittleEndian<qint16>(record.constData());
}

QByteArray encodeVariant(const StoredVariant& value, int recordLength, bool* fits)
{
    QByteArray out;
    // For example, Long 5 in a 20-byte record gives the tag 03 00 followed by 05 00 00 00, six
    // bytes in all.
    appendLittleEndian<quint16>(out, quint16(value.tag()));
    switch (value.tag()) {
    case StoredVariant::Empty: break;
    // Integer and Long go through toNumber's double and are cast back; a double holds every 16-
    // and 32-bit value exactly.
    case StoredVariant::Integer: appendLittleEndian<qint16>(out, qint16(value.toNumber())); break;
    case StoredVariant::Long: appendLittleEndian<qint32>(out, qint32(value.toNumber())); break;
    case StoredVariant::Single: appendFloat<float>(out, float(value.toNumber())); break;
    case StoredVariant::Double: appendFloat<double>(out, value.toNumber()); break;
    // A Boolean is stored as a 16-bit -1 or 0, and any nonzero value decodes as true.
    case StoredVariant::Boolean: appendLittleEndian<qint16>(out, value.toBool() ? -1 : 0); break;
    case StoredVariant::String: {
        const QByteArray text = rt::toAnsi(value.toString());
        // The length field is 16 bits; anything that long never fits a record anyway.
        if (text.size() > 0xFFFF) {
            setFits(fits, false);
            return {};
        }
        appendLittleEndian<quint16>(out, quint16(text.size()));
        out.append(text);
        break;
    }
    }
    // The tag and any length count toward the record. "abc" takes 2 + 2 + 3 = 7 bytes, so a
    // 40-byte record takes text of up to 36 bytes.
    if (out.size() > recordLength) {
        setFits(fits, false);
        return {};
    }
    setFits(fits, true);
    return out;
}

bool decodeVariant(const QByteArray& record, StoredVariant& value)
{
    if (record.size() < 2) return false;
    const qsizetype size = record.size();
    const quint16 tag = u16At(record, 0);
    // has(n) asks whether n bytes fit after the two-byte tag.
    auto has = [&](qsizetype bytes) { return 2 + bytes <= size; };
    switch (tag) {
    case StoredVariant::Empty:
        value = StoredVariant();
        return true;
    case StoredVariant::Integer:
        if (!has(2)) return false;
        value = StoredVariant::fromInteger(qFromLittleEndian<qint16>(record.constData() + 2));
        return true;
    case StoredVariant::Long:
        if (!has(4)) return false;
        value = StoredVariant::fromLong(qFromLittleEndian<qint32>(record.constData() + 2));
        return true;
    case StoredVariant::Single:
        if (!has(4)) return false;
        value = StoredVariant::fromSingle(floatAt<float>(record, 2));
        return true;
    case StoredVariant::Double:
        if (!has(8)) return false;
        value = StoredVariant::fromDouble(floatAt<double>(record, 2));
        return true;
    case StoredVariant::Boolean:
        if (!has(2)) return false;
        value = StoredVariant::fromBoolean(qFromLittleEndian<qint16>(record.constData() + 2) != 0);
        return true;
    case StoredVariant::String: {
        if (!has(2)) return false;
        const quint16 length = u16At(record, 2);
        // The string's length sits at offset 2 and its text at offset 4, so has(2 + length) covers
        // both the length field and the text.
        if (!has(2 + qsizetype(length))) return false;
        value = StoredVariant::fromString(rt::fromAnsi(record.mid(4, length)));
        return true;
    }
    // An unknown tag fails the read and leaves the caller's value as it was.
    default:
        return false;
    }
}

// ---- SettingsAccess -------------------------------------------------------------------------

namespace {

// The bytes of record n as far as the file really holds them. A record cut short by the end of
// the file is handed to the decoders short, so a value whose bytes were lost fails to decode
// instead of reading trailing zeros as part of it.
bool readRecord(platform::RecordFile& file, int n, QByteArray& bytes)
{
    QByteArray record;
    switch (file.read(n, record)) {
    case platform::RecordFile::ReadStatus::Error: return false;
    // A record past the end of the file counts as a good read of whatever bytes the file layer
    // hands back.
    case platform::RecordFile::ReadStatus::PastEnd: bytes = record; return true;
    case platform::RecordFile::ReadStatus::Read: break;
    }
    // Records are counted from 1. With 20-byte records and a 50-byte file, record 3 starts at byte
    // 40, so only 10 bytes are available and a 20-byte read is cut to 10.
    const qint64 available = file.size() - qint64(n - 1) * file.recordLength();
    if (available < record.size()) record.truncate(qsizetype(available));
    bytes = record;
    return true;
}

}  // namespace

SettingsAccess::SettingsAccess(const SettingsFile& file)
    : file_(std::make_unique<platform::RecordFile>(platform::ProgramFolder::path(QString::fromLatin1(file.name)),
                                                  file.recordLength))
{
    std::ignore = file_->open();  // silent on purpose: a file that did not open fails each read and write itself
}

SettingsAccess::~SettingsAccess() = default;

bool SettingsAccess::readString(int record, QString& value)
{
    QByteArray bytes;
    QString text;
    // The text is decoded into a local first, so `value` changes only on a good read.
    if (!readRecord(*file_, record, bytes) || !decodeString(bytes, text)) return false;
    value = text;
    return true;
}

bool SettingsAccess::writeString(int record, const QString& value)
{
    bool fits = false;
    // Nothing is written unless the encode fits. Bytes shorter than the record are passed to the
    // file as they are.
    const QByteArray bytes = encodeString(value, file_->recordLength(), &fits);
    return fits && file_->write(record, bytes);
}

bool SettingsAccess::readInteger(int record, qint16& value)
{
    QByteArray bytes;
    // Fewer than two bytes fail here, rather than taking decodeInteger's 0 as a stored value.
    if (!readRecord(*file_, record, bytes) || bytes.size() < 2) return false;
    value = decodeInteger(bytes);
    return true;
}

bool SettingsAccess::writeInteger(int record, qint16 value)
{
    // Always two bytes, with no fit check.
    return file_->write(record, encodeInteger(value));
}

bool SettingsAccess::readVariant(int record, StoredVariant& value)
{
    QByteArray bytes;
    StoredVariant stored;
    if (!readRecord(*file_, record, bytes) || !decodeVariant(bytes, stored)) return false;
    value = stored;
    return true;
}

bool SettingsAccess::writeVariant(int record, const StoredVariant& value)
{
    bool fits = false;
    // The encoded length depends on the tag and, for a string, its text; `fits` is false when it
    // exceeds the record length or the 16-bit count.
    const QByteArray bytes = encodeVariant(value, file_->recordLength(), &fits);
    return fits && file_->write(record, bytes);
}

// ---- The six operations ---------------------------------------------------------------------

bool readSettingString(const SettingsFile& file, int record, QString& value)
{
    // Each call opens and closes the file through a temporary SettingsAccess. To touch several
    // records of one file within one opening, use SettingsAccess directly.
    return SettingsAccess(file).readString(record, value);
}

bool writeSettingString(const SettingsFile& file, int record, const QString& value)
{
    return SettingsAccess(file).writeString(record, value);
}

bool readSettingInteger(const SettingsFile& file, int record, qint16& value)
{
    return SettingsAccess(file).readInteger(record, value);
}

bool writeSettingInteger(const SettingsFile& file, int record, qint16 value)
{
    return SettingsAccess(file).writeInteger(record, value);
}

bool readSettingVariant(const SettingsFile& file, int record, StoredVariant& value)
{
    return SettingsAccess(file).readVariant(record, value);
}

bool writeSettingVariant(const SettingsFile& file, int record, const StoredVariant& value)
{
    return SettingsAccess(file).writeVariant(record, value);
}

}  // namespace settings
