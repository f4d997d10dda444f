// The descriptor record codec.

#include "backup/disk_descriptor.h"

#include <gtest/gtest.h>

using namespace backup;

TEST(DescriptorRecord, EncodesLengthAndCharactersAndRefusesOverlongRecords)
{
    const QByteArray rec = encodeDescriptorText(" 2026");
    EXPECT_EQ(rec.size(), 30);
    EXPECT_EQ(rec.left(7), QByteArray("\x05\x00 2026", 7));
    EXPECT_EQ(decodeDescriptorText(rec), " 2026");
    EXPECT_EQ(decodeDescriptorText(encodeDescriptorText(QString(28, 'x'))), QString(28, 'x'));

    QByteArray overlong = rec;
    overlong[0] = 29;
    EXPECT_FALSE(decodeDescriptorText(overlong));
    EXPECT_FALSE(decodeDescriptorText(QByteArray("\x01")));
    EXPECT_EQ(decodeDescriptorText(encodeDescriptorText("Café")), "Café");

    // Bytes after the text go into the record's unused rest only: the record stays 30 bytes and reads
    // as the same text.
    const QByteArray marked = encodeDescriptorText("T1", QByteArray(40, '\x7f'));
    EXPECT_EQ(marked.size(), 30);
    EXPECT_EQ(marked.left(4), QByteArray("\x02\x00T1", 4));
    EXPECT_EQ(marked.mid(4), QByteArray(26, '\x7f'));
    EXPECT_EQ(decodeDescriptorText(marked), "T1");
    EXPECT_EQ(encodeDescriptorText(QString(28, 'x'), "mark"), encodeDescriptorText(QString(28, 'x')));
}
