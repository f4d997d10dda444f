#pragma once
// The descriptor file on every disk of a backup set: 30-byte records numbered from 1, each one text
// as a 2-byte little-endian length and its characters in Windows-1252. It names the data family,
// the disk's place in the set and, for a planner year, where the disk's share of the year ends.

#include "backup/medium.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace backup {

inline constexpr int DescriptorRecordLength = 30;
// The longest text a record holds: the record less its length field.
inline constexpr int DescriptorTextMax = DescriptorRecordLength - 2;

enum DescriptorRecord {
    DiskTag = 1,
    DiskNumber = 2,
    NextDiskNumber = 3,
    BoundaryRecord = 4,
    DiskYear = 5,
    FormatMark = 6,
};

inline constexpr const char* ToDoTag = "ToDo";
inline constexpr const char* PlannerTag = "Tarvo";
inline constexpr const char* FormatMarkText = "T1";

// A backup run leaves a mark of its own after the text of record 6, in the part of the record that no
// reader looks at, so that it can tell the disks it wrote from any other disk in the same drive.
inline constexpr int RunMarkLength = 16;

// One record's bytes for a text (at most DescriptorTextMax characters; longer text is cut), then
// `rest` in the record's unused bytes (cut to the room the text leaves).
QByteArray encodeDescriptorText(const QString& text, const QByteArray& rest = {});
// The text of one record; nullopt when the record is short or its length field is out of bounds.
std::optional<QString> decodeDescriptorText(const QByteArray& record);

// Writes the given records of the descriptor file, opening it (created when missing) and leaving
// the others as they were. False when the file cannot be opened or a record cannot be written.
struct DescriptorWrite {
    int record;
    QString text;
    QByteArray rest = {};
};
[[nodiscard]] bool writeDescriptor(const QString& folder, const QString& name,
                                   std::initializer_list<DescriptorWrite> records);

// What a restore reads of a descriptor.
struct DescriptorRead {
    QString tag;          // record 1 with blanks trimmed
    QString diskNumber;   // record 2 with blanks trimmed
    int diskNumberValue = 0;
    int nextDiskNumber = 0;
    int boundary = 0;     // planner only
};
// Reads records 1 to 4; nullopt when the file is missing or a record cannot be read.
std::optional<DescriptorRead> readDescriptor(const QString& folder, const QString& name);
// The RunMarkLength bytes after record 6's text; empty when the file or the record is missing or short.
QByteArray readRunMark(const QString& folder, const QString& name);

}  // namespace backup
