#pragma once
// Which to-do items the planner and the calendar maker take into their days, and in what order: the rows with an item
// and a to-do date that reads as a date, each as the key "mm/dd/yyyy@@item", ordered as text with letter case ignored,
// so by month, then day, then year, then item.

#include "data/todo_file.h"

#include <QDate>
#include <QStringList>

namespace data {

QStringList toDoImportKeys(const data::ToDoRows& rows);

// The date of a key (its first ten characters, month first) and its item (from character 13).
QDate importKeyDate(const QString& key);
QString importKeyItem(const QString& key);

}  // namespace data
