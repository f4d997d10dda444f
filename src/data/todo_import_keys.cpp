/*
 * Turns to-do rows into import keys and splits a key back into its date and item. Each key starts
 * with a ten-character MM/dd/yyyy date followed by "@@", so a case-insensitive text sort orders
 * the keys by month, day, year and item.
 */
#include "data/todo_import_keys.h"

#include "platform/runtime.h"

#include <algorithm>

namespace data {

QStringList toDoImportKeys(const data::ToDoRows& rows)
{
    QStringList keys;
    for (const data::ToDoRow& row : rows) {
        const QString item = rt::trim(row.item);
        const QString date = rt::trim(row.toDoDate);
        if (item.isEmpty() || date.isEmpty()) continue;
        // The to-do window writes only dates it can read back; any other text is passed over.
        const std::optional<QDate> when = data::readToDoDate(date);
        if (!when) continue;
        keys << when->toString(QStringLiteral("MM/dd/yyyy")) + QStringLiteral("@@") + item;
    }
    // Equal keys keep the order of their rows.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    return keys;
}

QDate importKeyDate(const QString& key) { return QDate::fromString(key.left(10), QStringLiteral("MM/dd/yyyy")); }

// Index 12 is just past the date and "@@".
QString importKeyItem(const QString& key) { return key.mid(12); }

}  // namespace data
