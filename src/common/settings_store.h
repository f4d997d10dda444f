#pragma once
// The settings store: seven small random-access files in the program folder, one setting per
// record number. Every access opens the file, reads or writes, and closes it again.
//
// A read that fails (file unreadable, a length or tag that does not fit the record) returns
// false and leaves the caller's variable as it was, so callers preset their default first.
// A record never written reads as the empty value of its kind and counts as a good read.
// A write that fails, or a value too long for the record, leaves the record as it was.

#include <QString>

#include <memory>
#include <variant>

namespace platform { class RecordFile; }

namespace settings {

struct SettingsFile {
    const char* name;   // the bare name, spelt exactly so
    int recordLength;
};

inline constexpr SettingsFile GColor1{"GColor1.Fil", 20};
inline constexpr SettingsFile GColor2{"GColor2.Fil", 20};
inline constexpr SettingsFile GColor3{"GColor3.Fil", 20};
inline constexpr SettingsFile GColor4{"GColor4.Fil", 40};
inline constexpr SettingsFile GKOLV1{"GKOLV1.Fil", 10};
inline constexpr SettingsFile KOLVNAME{"KOLVNAME.FIL", 40};
inline constexpr SettingsFile SWR2{"SWR2.fil", 20};

// One setting: its file and record number.
struct SettingKey {
    SettingsFile file;
    int record;
};

// The record map.
inline constexpr SettingKey ToDoPanelColorRec{GColor1, 32};
inline constexpr SettingKey ToDoGridBackgroundRec{GColor1, 33};
inline constexpr SettingKey ToDoGridTextColorRec{GColor1, 34};
inline constexpr SettingKey MainPanelColorRec{GColor1, 49};
inline constexpr SettingKey PlannerPanelColorRec{GColor2, 20};
inline constexpr SettingKey PlannerTextColorRec{GColor2, 21};
inline constexpr SettingKey PlannerGridBackgroundRec{GColor2, 33};
inline constexpr SettingKey ToDoGuideLinesRec{GColor3, 10};
inline constexpr SettingKey PlannerGuideLinesRec{GColor3, 11};
inline constexpr SettingKey DisplayModeRec{GColor3, 35};
inline constexpr SettingKey WinHeightRec{GColor3, 36};
inline constexpr SettingKey WinWidthRec{GColor3, 37};
inline constexpr SettingKey CalendarSortTimeRec{GColor3, 56};
inline constexpr SettingKey PlannerSortTimeRec{GColor3, 58};
inline constexpr SettingKey CalendarPanelColorRec{GColor3, 100};
inline constexpr SettingKey ToDoPrintFontNameRec{GColor4, 16};
inline constexpr SettingKey ToDoPrintFontSizeRec{GColor4, 17};
inline constexpr SettingKey MonthPrintFontNameRec{GColor4, 22};
inline constexpr SettingKey MonthPrintFontSizeRec{GColor4, 23};
inline constexpr SettingKey DayPrintFontNameRec{GColor4, 24};
inline constexpr SettingKey DayPrintFontSizeRec{GColor4, 25};
inline constexpr SettingKey BackdropRec{GKOLV1, 3};
inline constexpr SettingKey FamilyNameRec{KOLVNAME, 1};
inline constexpr SettingKey CalMonthsOptRec{SWR2, 14};
inline constexpr SettingKey CalWeekNumOptRec{SWR2, 15};
inline constexpr SettingKey CalStartDayRec{SWR2, 16};
inline constexpr SettingKey CalTodayOptRec{SWR2, 17};

// A tagged value: a 16-bit tag, then the value in the layout of its type.
class StoredVariant {
public:
    enum Tag : quint16 { Empty = 0, Integer = 2, Long = 3, Single = 4, Double = 5, String = 8, Boolean = 11 };

    StoredVariant() = default;
    static StoredVariant fromInteger(qint16 v) { return StoredVariant(v); }
    static StoredVariant fromLong(qint32 v) { return StoredVariant(v); }
    static StoredVariant fromSingle(float v) { return StoredVariant(v); }
    static StoredVariant fromDouble(double v) { return StoredVariant(v); }
    static StoredVariant fromString(const QString& v) { return StoredVariant(v); }
    static StoredVariant fromBoolean(bool v) { return StoredVariant(v); }

    Tag tag() const;
    bool isEmpty() const { return tag() == Empty; }
    bool isString() const { return tag() == String; }
    bool isNumber() const;  // Integer, Long, Single, Double or Boolean
    // The number held (a Boolean is -1 or 0; a String is read for its leading number; Empty 0).
    double toNumber() const;
    // The text held (a number as plain text; Empty gives "").
    QString toString() const;
    bool toBool() const { return toNumber() != 0; }

    bool operator==(const StoredVariant& other) const = default;

private:
    using Value = std::variant<std::monostate, qint16, qint32, float, double, QString, bool>;
    template <typename T> explicit StoredVariant(T v) : value_(v) {}
    Value value_;
};

// Record codecs, for a record of `recordLength` bytes. Decoding fails (nullopt-like false) on a
// length or tag that does not fit.
QByteArray encodeString(const QString& value, int recordLength, bool* fits);
bool decodeString(const QByteArray& record, QString& value);
QByteArray encodeInteger(qint16 value);
qint16 decodeInteger(const QByteArray& record);
QByteArray encodeVariant(const StoredVariant& value, int recordLength, bool* fits);
bool decodeVariant(const QByteArray& record, StoredVariant& value);

// Several records of one file within one opening of it.
class SettingsAccess {
public:
    explicit SettingsAccess(const SettingsFile& file);
    ~SettingsAccess();
    SettingsAccess(const SettingsAccess&) = delete;
    SettingsAccess& operator=(const SettingsAccess&) = delete;

    bool readString(int record, QString& value);
    [[nodiscard]] bool writeString(int record, const QString& value);
    bool readInteger(int record, qint16& value);
    [[nodiscard]] bool writeInteger(int record, qint16 value);
    bool readVariant(int record, StoredVariant& value);
    [[nodiscard]] bool writeVariant(int record, const StoredVariant& value);

private:
    std::unique_ptr<platform::RecordFile> file_;
};

// The six operations.
bool readSettingString(const SettingsFile& file, int record, QString& value);
[[nodiscard]] bool writeSettingString(const SettingsFile& file, int record, const QString& value);
bool readSettingInteger(const SettingsFile& file, int record, qint16& value);
[[nodiscard]] bool writeSettingInteger(const SettingsFile& file, int record, qint16 value);
bool readSettingVariant(const SettingsFile& file, int record, StoredVariant& value);
[[nodiscard]] bool writeSettingVariant(const SettingsFile& file, int record, const StoredVariant& value);

// The same, by key.
inline bool readSettingString(const SettingKey& k, QString& v) { return readSettingString(k.file, k.record, v); }
[[nodiscard]] inline bool writeSettingString(const SettingKey& k, const QString& v)
{
    return writeSettingString(k.file, k.record, v);
}
inline bool readSettingInteger(const SettingKey& k, qint16& v) { return readSettingInteger(k.file, k.record, v); }
[[nodiscard]] inline bool writeSettingInteger(const SettingKey& k, qint16 v)
{
    return writeSettingInteger(k.file, k.record, v);
}
inline bool readSettingVariant(const SettingKey& k, StoredVariant& v)
{
    return readSettingVariant(k.file, k.record, v);
}
[[nodiscard]] inline bool writeSettingVariant(const SettingKey& k, const StoredVariant& v)
{
    return writeSettingVariant(k.file, k.record, v);
}

}  // namespace settings
