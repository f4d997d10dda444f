/*
 * Builds and reads the fixed-size text records of a backup disk's descriptor file through the
 * installed medium. writeDescriptor places each record by its number, and readDescriptor turns
 * records 1 to 4 into a DescriptorRead, where numbers that cannot be read become 0. readRunMark
 * picks out the bytes stored after record 6's text.
 */
#include "backup/disk_descriptor.h"

#include "platform/runtime.h"

#include <QtEndian>

#include <cmath>

namespace backup {

QByteArray encodeDescriptorText(const QString& text, const QByteArray& rest)
{
    // The text is cut after conversion, so the limit counts encoded bytes.
    const QByteArray chars = rt::toAnsi(text).left(DescriptorTextMax);
    QByteArray record(2, '\0');
    qToLittleEndian<quint16>(quint16(chars.size()), record.data());
    record.append(chars);
    record.append(rest.left(DescriptorRecordLength - record.size()));
    record.append(QByteArray(DescriptorRecordLength - record.size(), '\0'));
    return record;
}

std::optional<QString> decodeDescriptorText(const QByteArray& record)
{
    if (record.size() < 2) return std::nullopt;
    const int length = qFromLittleEndian<quint16>(record.constData());
    if (length > DescriptorTextMax || 2 + length > record.size()) return std::nullopt;
    return rt::fromAnsi(record.mid(2, length));
}

bool writeDescriptor(const QString& folder, const QString& name, std::initializer_list<DescriptorWrite> records)
{
    const std::unique_ptr<MediumFile> file = medium().open(folder, name, Medium::Mode::Write);
    if (!file) return false;
    bool ok = true;
    for (const DescriptorWrite& w : records)
        ok = file->writeAt(qint64(w.record - 1) * DescriptorRecordLength, encodeDescriptorText(w.text, w.rest)) && ok;
    return ok;
}

namespace {

int numberValue(const QString& text)
{
    const double value = rt::leadingNumber(text);
    // Text that is not finite or lies outside the signed 16-bit range reads as 0.
    if (!std::isfinite(value) || value < -32768 || value > 32767) return 0;
    return int(value);
}

}  // namespace

std::optional<DescriptorRead> readDescriptor(const QString& folder, const QString& name)
{
    const std::unique_ptr<MediumFile> file = medium().open(folder, name, Medium::Mode::Read);
    if (!file) return std::nullopt;
    QString texts[4];
    for (int n = 1; n <= 4; ++n) {
        QByteArray bytes;
        if (!file->readAt(qint64(n - 1) * DescriptorRecordLength, DescriptorRecordLength, bytes)) return std::nullopt;
        // A record past the end of the file was never written: it holds the empty text.
        if (bytes.isEmpty()) continue;
        // A record cut short by the end of the file is padded with zeros, so the length check in
        // decodeDescriptorText judges only the bytes actually read.
        bytes.append(QByteArray(DescriptorRecordLength - bytes.size(), '\0'));
        const std::optional<QString> text = decodeDescriptorText(bytes);
        if (!text) return std::nullopt;
        texts[n - 1] = *text;
    }
    DescriptorRead read;
    read.tag = rt::trim(texts[0]);
    read.diskNumber = rt::trim(texts[1]);
    read.diskNumberValue = numberValue(texts[1]);
    read.nextDiskNumber = numberValue(texts[2]);
    read.boundary = numberValue(texts[3]);
    return read;
}

QByteArray readRunMark(const QString& folder, const QString& name)
{
    const std::unique_ptr<MediumFile> file = medium().open(folder, name, Medium::Mode::Read);
    QByteArray record;
    if (!file || !file->readAt(qint64(FormatMark - 1) * DescriptorRecordLength, DescriptorRecordLength, record))
        return {};
    if (!decodeDescriptorText(record)) return {};
    // The mark starts right after the text: with "T1" it is bytes 4 to 19. A mark cut off by the
    // end of the file counts as missing.
    const QByteArray mark = record.mid(2 + qFromLittleEndian<quint16>(record.constData()), RunMarkLength);
    return mark.size() == RunMarkLength ? mark : QByteArray();
}

}  // namespace backup
