#include "platform/widgets/hunspell_engine.h"

#include "platform/program_folder.h"
#include "platform/quoted_file.h"
#include "platform/runtime.h"

#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>

#include <hunspell.hxx>

#include <optional>

namespace platform {

namespace {

class HunspellEngine : public SpellEngine {
public:
    explicit HunspellEngine(QString folder) : folder_(std::move(folder)) {}

    bool available() override { return load(); }

    bool isCorrect(const QString& word) override
    {
        if (!load()) return true;
        // Hunspell hides a word added after one that differs from it only in case ("MlaRn", then
        // "Mlarn"): the user's own words count as they were added, whatever Hunspell made of them.
        if (userWordSet_.contains(word)) return true;
        // A word the dictionary cannot even spell is not one it can judge. The bytes go into one buffer
        // kept for every word: a check asks about each word of each item.
        return !encodeInto(word, wordBytes_) || hunspell_->spell(wordBytes_);
    }

    QStringList suggestions(const QString& word) override
    {
        QStringList all;
        if (!load()) return all;
        const std::optional<std::string> bytes = encode(word);
        if (!bytes) return all;
        for (const std::string& s : hunspell_->suggest(*bytes)) all.append(decode(s));
        return all;
    }

    bool addWord(const QString& word) override
    {
        if (!load()) return false;
        if (const std::optional<std::string> bytes = encode(word)) hunspell_->add(*bytes);
        userWordSet_.insert(word);
        if (userWordsUnreadable_) return false;
        userWords_.append(rt::toAnsi(word));
        return writeLines(ProgramFolder::path(QString::fromLatin1(UserWordFile)), userWords_);
    }

private:
    bool load()
    {
        if (hunspell_) return true;
        if (triedLoad_) return false;
        triedLoad_ = true;
        const QString aff = folder_ + "/en_US.aff";
        const QString dic = folder_ + "/en_US.dic";
        if (!QFileInfo(aff).isReadable() || !QFileInfo(dic).isReadable()) return false;
        hunspell_ = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
        const QByteArray encoding = QByteArray::fromStdString(hunspell_->get_dict_encoding());
        encoder_ = QStringEncoder(encoding.constData());
        decoder_ = QStringDecoder(encoding.constData());
        if (!encoder_.isValid() || !decoder_.isValid()) {
            encoder_ = QStringEncoder(QStringConverter::Latin1);
            decoder_ = QStringDecoder(QStringConverter::Latin1);
        }

        const ReadResult read = readLines(ProgramFolder::path(QString::fromLatin1(UserWordFile)), userWords_);
        // A word file that could not be read is never replaced by a shorter one.
        userWordsUnreadable_ = read == ReadResult::Error;
        for (const QByteArray& line : std::as_const(userWords_)) {
            const QString word = rt::trim(rt::fromAnsi(line));
            if (word.isEmpty()) continue;
            userWordSet_.insert(word);
            if (const std::optional<std::string> bytes = encode(word)) hunspell_->add(*bytes);
        }
        return true;
    }

    std::optional<std::string> encode(const QString& word)
    {
        std::string bytes;
        if (!encodeInto(word, bytes)) return std::nullopt;
        return bytes;
    }

    bool encodeInto(const QString& word, std::string& bytes)
    {
        // Hunspell keeps its words as C strings: a NUL (a damaged word list can hold one) would cut
        // the word short and spoil the user's words added after it. No text that is checked holds one.
        if (word.contains(QChar(0))) return false;
        const QByteArray encoded = encoder_.encode(word);
        if (encoder_.hasError()) {
            encoder_.resetState();
            return false;
        }
        bytes.assign(encoded.constData(), size_t(encoded.size()));
        return true;
    }

    QString decode(const std::string& bytes)
    {
        QString text = decoder_.decode(QByteArrayView(bytes.data(), qsizetype(bytes.size())));
        decoder_.resetState();
        return text;
    }

    QString folder_;
    bool triedLoad_ = false;
    std::unique_ptr<Hunspell> hunspell_;
    QStringEncoder encoder_;
    QStringDecoder decoder_;
    QList<QByteArray> userWords_;
    std::string wordBytes_;
    QSet<QString> userWordSet_;
    bool userWordsUnreadable_ = false;
};

}  // namespace

std::unique_ptr<SpellEngine> makeHunspellEngine(const QString& dictionaryFolder)
{
    return std::make_unique<HunspellEngine>(dictionaryFolder);
}

}  // namespace platform
