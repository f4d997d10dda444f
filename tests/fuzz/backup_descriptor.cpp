// The backup descriptors: any bytes as a descriptor file on a backup medium, read as a restore and
// a backup read it; each text read is written back and reads the same.

#include "fuzz_support.h"

#include "backup/disk_descriptor.h"
#include "platform/runtime.h"

#include <QDir>

namespace {

const QString Name = QStringLiteral("DiskInfo.Tbk");

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::writeMediumFile(Name, bytes);

    // Each record alone, as the codec sees it.
    QString texts[backup::FormatMark];
    bool decoded[backup::FormatMark] = {};
    for (int n = 1; n <= backup::FormatMark; ++n) {
        QByteArray record =
            bytes.mid(qsizetype(n - 1) * backup::DescriptorRecordLength, backup::DescriptorRecordLength);
        // A record cut short by the end of the file reads on in zeros, as on any disk.
        if (!record.isEmpty()) record.append(QByteArray(backup::DescriptorRecordLength - record.size(), '\0'));
        const std::optional<QString> text = backup::decodeDescriptorText(record);
        if (!text) continue;
        fuzz::check(text->size() <= backup::DescriptorTextMax, "a descriptor text longer than its record");
        fuzz::check(backup::decodeDescriptorText(backup::encodeDescriptorText(*text)) == text,
                    "a descriptor text changed through its record", QString::number(n));
        texts[n - 1] = *text;
        decoded[n - 1] = true;
    }

    const std::optional<backup::DescriptorRead> read = backup::readDescriptor(fuzz::medium(), Name);
    const QByteArray mark = backup::readRunMark(fuzz::medium(), Name);
    fuzz::check(mark.isEmpty() || mark.size() == backup::RunMarkLength, "a run mark of the wrong length");
    if (!read) return 0;
    fuzz::check(read->diskNumber == rt::trim(texts[1]) || !decoded[1], "the disk number read is not its record");

    // Written back as a backup writes them, the four records read the same.
    fuzz::check(backup::writeDescriptor(fuzz::medium(), Name,
                                        {{backup::DiskTag, texts[0]},
                                         {backup::DiskNumber, texts[1]},
                                         {backup::NextDiskNumber, texts[2]},
                                         {backup::BoundaryRecord, texts[3]}}),
                "a descriptor read could not be written back");
    const std::optional<backup::DescriptorRead> again = backup::readDescriptor(fuzz::medium(), Name);
    fuzz::check(again && again->tag == read->tag && again->diskNumber == read->diskNumber
                    && again->diskNumberValue == read->diskNumberValue && again->nextDiskNumber == read->nextDiskNumber
                    && again->boundary == read->boundary,
                "a descriptor changed through a write");
    return 0;
}
