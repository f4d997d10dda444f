// The spelling word list: any bytes as "CustomDict1.dct" beside a small dictionary of our own. The
// user's plain words count as correct, and a word added keeps every line the file held before it.

#include "fuzz_support.h"

#include "platform/quoted_file.h"
#include "platform/runtime.h"
#include "platform/widgets/hunspell_engine.h"

#include <QDir>
#include <QFile>

namespace {

const QString WordFile = QString::fromLatin1(platform::UserWordFile);

QString dictionary()
{
    static const QString folder = [] {
        const QString f = fuzz::outside() + QStringLiteral("/dictionary");
        QDir().mkpath(f);
        QFile aff(f + QStringLiteral("/en_US.aff"));
        QFile dic(f + QStringLiteral("/en_US.dic"));
        if (!aff.open(QIODevice::WriteOnly) || !dic.open(QIODevice::WriteOnly)) fuzz::fail("no dictionary");
        aff.write("SET UTF-8\nTRY esianrtolcdugmphbyfvkwzESIANRTOLCDUGMPHBYFVKWZ'\n");
        dic.write("4\nday\nplanner\nto\nlist\n");
        return f;
    }();
    return folder;
}

bool plainWord(const QString& word)
{
    if (word.isEmpty() || word.size() > 30) return false;
    for (const QChar c : word)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'A' && c <= u'Z')) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    fuzz::emptyFolder();
    fuzz::writeFile(WordFile, bytes);

    QList<QByteArray> lines;
    fuzz::check(platform::readLines(fuzz::path(WordFile), lines) == platform::ReadResult::Ok,
                "a word list that exists was not read");

    const std::unique_ptr<platform::SpellEngine> engine = platform::makeHunspellEngine(dictionary());
    fuzz::check(engine->available(), "the dictionary did not load");
    int checked = 0;
    for (const QByteArray& line : std::as_const(lines)) {
        // Trimmed of blanks only, as the engine trims them: a form feed stays part of the word.
        const QString word = rt::trim(QString::fromLatin1(line));
        if (!plainWord(word)) continue;
        if (++checked > 16) break;
        fuzz::check(engine->isCorrect(word), "a word of the user's list is not taken as correct", word);
    }

    const QString added = QStringLiteral("Quillorian");
    fuzz::check(engine->addWord(added), "a word could not be added to a readable list");
    fuzz::check(engine->isCorrect(added), "an added word is not taken as correct");
    QList<QByteArray> after;
    fuzz::check(platform::readLines(fuzz::path(WordFile), after) == platform::ReadResult::Ok,
                "the word list cannot be read after an add");
    fuzz::check(after == lines + QList<QByteArray>{added.toLatin1()}, "an add lost or changed a line of the word list");
    return 0;
}
