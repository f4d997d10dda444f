#include "platform/save_temporaries.h"

#include "platform/program_folder.h"
#include "platform/services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform {

namespace {
// A save takes well under a second; a temporary a minute old has lost its program.
constexpr int StaleAfterSeconds = 60;
}  // namespace

int removeStaleSaveTemporaries(const QStringList& savedNames)
{
    if (savedNames.isEmpty()) return 0;
    const QRegularExpression temporary(QStringLiteral("^(?:%1)\\.[A-Za-z0-9]{6}$").arg(savedNames.join(u'|')),
                                       QRegularExpression::CaseInsensitiveOption);
    const QDateTime staleBefore = clock().now().addSecs(-StaleAfterSeconds);
    const QFileInfoList entries =
        QDir(ProgramFolder::root()).entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    int removed = 0;
    for (const QFileInfo& entry : entries) {
        if (!temporary.match(entry.fileName()).hasMatch()) continue;
        if (!(entry.lastModified() < staleBefore)) continue;
        if (QFile::remove(entry.filePath())) ++removed;
    }
    return removed;
}

}  // namespace platform
