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
}
