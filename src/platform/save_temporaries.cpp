#include "platform/save_temporaries.h"

#include "platform/program_folder.h"
#include "platform/services.h"

#include <QFile>
#include <QRandomGenerator>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A save takes well under a second; a temporary a minute old has lost its program.
constexpr int StaleAfterSeconds = 60;

constexpr QLatin1StringView Marker(".quillory-save-");
constexpr int RandomLength = 6;
// The longest entry name a Linux file system takes, in bytes.
constexpr qsizetype LongestEntry = 255;

bool isRandomCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
}

}  // namespace

QString newSaveTemporaryName(const QString& fileName)
{
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString random;
    for (int i = 0; i < RandomLength; ++i) random += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
    // The file's name is only there for a person looking in the folder: a name too long to carry
    // the marker is cut rather than the save refused.
    QString kept = fileName;
    const qsizetype added = 1 + Marker.size() + RandomLength;
    while (kept.size() > 1 && QFile::encodeName(kept).size() + added > LongestEntry)
        kept.chop(kept.back().isLowSurrogate() ? 2 : 1);
    return u'.' + kept + Marker + random;
}

bool isSaveTemporaryName(const QString& name)
{
    const qsizetype marker = name.size() - RandomLength - Marker.size();
    // A dot, at least one character of the file's name, the marker, and the random part.
    if (marker < 2 || !name.startsWith(u'.') || QStringView(name).mid(marker, Marker.size()) != Marker) return false;
    for (qsizetype i = marker + Marker.size(); i < name.size(); ++i)
        if (!isRandomCharacter(name.at(i))) return false;
    return true;
}

int removeStaleSaveTemporaries()
{
    const QByteArray folder = QFile::encodeName(ProgramFolder::root());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) return 0;
    DIR* entries = ::fdopendir(dir);
    if (!entries) {
        ::close(dir);
        return 0;
    }
    const qint64 staleBefore = clock().now().toSecsSinceEpoch() - StaleAfterSeconds;
    int removed = 0;
    while (const dirent* entry = ::readdir(entries)) {
        if (!isSaveTemporaryName(QFile::decodeName(entry->d_name))) continue;
        // The entry itself, never what a link names; only a regular file goes.
        struct stat st {};
        if (::fstatat(dir, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
        if (!(qint64(st.st_mtim.tv_sec) < staleBefore)) continue;
        if (::unlinkat(dir, entry->d_name, 0) == 0) ++removed;
    }
    ::closedir(entries);  // closes `dir` too
    return removed;
}

}  // namespace platform
