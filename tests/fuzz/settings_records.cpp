// The settings record files: any bytes as any of the seven files, every record read as text, as
// integer and as tagged value; each value read is written back and must read again the same.

#include "fuzz_support.h"

#include "common/settings_store.h"

#include <cmath>
#include <cstring>

namespace {

constexpr settings::SettingsFile Files[] = {settings::GColor1, settings::GColor2,  settings::GColor3, settings::GColor4,
                                            settings::GKOLV1,  settings::KOLVNAME, settings::SWR2};
// Enough records for every record map entry (the highest is 100) without slowing each input down.
constexpr int MaxRecords = 110;

bool sameVariant(const settings::StoredVariant& a, const settings::StoredVariant& b)
{
    if (a.tag() != b.tag()) return false;
    if (a.isString()) return a.toString() == b.toString();
    const double x = a.toNumber(), y = b.toNumber();
    if (std::isnan(x)) return std::isnan(y);
    return std::memcmp(&x, &y, sizeof x) == 0;  // -0.0 stays -0.0
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const settings::SettingsFile& file = Files[data[0] % std::size(Files)];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    fuzz::emptyFolder();
    fuzz::writeFile(QString::fromLatin1(file.name), bytes);

    const int records = qMin(MaxRecords, int(bytes.size() / file.recordLength) + 2);
    settings::SettingsAccess access(file);
    for (int n = 1; n <= records; ++n) {
        QString text;
        const bool textRead = access.readString(n, text);
        qint16 integer = 0;
        const bool integerRead = access.readInteger(n, integer);
        settings::StoredVariant value;
        const bool valueRead = access.readVariant(n, value);
        std::ignore = value.toString();
        std::ignore = value.toNumber();

        const QString detail = QStringLiteral("%1 record %2").arg(QString::fromLatin1(file.name)).arg(n);
        if (textRead) {
            fuzz::check(access.writeString(n, text), "a text read could not be written back", detail);
            QString again;
            fuzz::check(access.readString(n, again) && again == text, "a text changed through a save", detail);
        }
        if (integerRead) {
            fuzz::check(access.writeInteger(n, integer), "an integer read could not be written back", detail);
            qint16 again = 0;
            fuzz::check(access.readInteger(n, again) && again == integer, "an integer changed through a save", detail);
        }
        if (valueRead) {
            fuzz::check(access.writeVariant(n, value), "a tagged value read could not be written back", detail);
            settings::StoredVariant again;
            fuzz::check(access.readVariant(n, again) && sameVariant(again, value),
                        "a tagged value changed through a save", detail);
        }
    }
    return 0;
}
