// Spelling benchmark: the to-do window's spelling check of a list of 500 items, and of 50, with the
// dictionary loaded, against Hunspell's own spell() on the same words with the same dictionary.
// Every word is spelt right, so the check runs through to its end message without a dialog: what
// is measured is the run over the list, not the user. Goal: at most three times Hunspell, for the
// long list and the short one alike (the check costs what the items cost, not the grid's 500 rows).
//
// Also measures filling a 500-row grid cell by cell against a 100-row fill of the same grid: the cost
// of a cell must not grow with the grid's length.

#include "bench_line.h"

#include "common/shared.h"
#include "platform/program_folder.h"
#include "platform/widgets/grid.h"
#include "platform/widgets/hunspell_engine.h"
#include "support/doubles.h"
#include "todo/todo_window.h"
#include "windows/window_instance.h"
#include "windows/working_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMainWindow>
#include <QTemporaryDir>

#include <hunspell.hxx>

#include <cstdio>
#include <memory>

namespace {

constexpr int Rounds = 21;

// Items of two to four everyday words, none longer than the 25 characters a to-do item holds.
QStringList toDoItems(int count)
{
    static const char* const verbs[] = {"Buy",   "Call",  "Email", "Pay",    "Book",  "Fix",   "Clean", "Send",
                                        "Order", "Check", "Plan",  "Return", "Renew", "Visit", "Write", "Pick up"};
    static const char* const things[] = {"milk",        "the plumber", "rent",        "train tickets", "the car",
                                         "the kitchen", "flowers",     "new shoes",   "the bank",      "the garden",
                                         "a birthday",  "the library", "the dentist", "the insurance", "a letter",
                                         "the window",  "some bread",  "the doctor",  "the school",    "the office"};
    static const char* const times[] = {"", " today", " soon", " again", " first", " later"};
    QStringList items;
    for (int i = 0; items.size() < count; ++i) {
        QString item = QString::fromLatin1(verbs[i % 16]) + u' ' + QString::fromLatin1(things[(i / 16) % 20]);
        const QString time = QString::fromLatin1(times[(i / 320 + i) % 6]);
        if (item.size() + time.size() <= ToDoWindow::ItemLength) item += time;  // whole words only
        items.append(item);
    }
    return items;
}

// The to-do file of those items in rows 1 and on: item, to-do date, actual date, 500 rows.
void writeToDoFile(const QStringList& items)
{
    QByteArray bytes;
    for (int r = 0; r < 500; ++r) {
        const QByteArray item = r < items.size() ? items[r].toLatin1() : QByteArray();
        bytes += "\"" + item + "\"\r\n\"\"\r\n\"\"\r\n";
    }
    QFile file(platform::ProgramFolder::path("TODOActv.FIL"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) std::fprintf(stderr, "cannot write\n");
}

class Hunspelling {
public:
    Hunspelling()
        : hunspell_(QByteArray(platform::SystemDictionaryFolder).append("/en_US.aff").constData(),
                    QByteArray(platform::SystemDictionaryFolder).append("/en_US.dic").constData())
    {}

    // Hunspell on the words of the items, split at the blanks as the check splits them.
    double run(const std::vector<std::string>& words)
    {
        QElapsedTimer timer;
        timer.start();
        int wrong = 0;
        for (const std::string& word : words)
            if (!hunspell_.spell(word)) ++wrong;
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        if (wrong) std::fprintf(stderr, "hunspell: %d words misspelt\n", wrong);
        return ms;
    }

private:
    Hunspell hunspell_;
};

std::vector<std::string> wordsOf(const QStringList& items)
{
    std::vector<std::string> words;
    for (const QString& item : items)
        for (const QString& word : item.split(u' ', Qt::SkipEmptyParts)) words.push_back(word.toStdString());
    return words;
}

testing_support::ScriptedDialogs* dialogs_ = nullptr;

// The window's check, timed from the click to the end message's answer.
double windowRun(ToDoWindow& w)
{
    dialogs_->clear();
    dialogs_->expectMessage(platform::OK);
    QElapsedTimer timer;
    timer.start();
    w.checkSpelling();
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    for (const platform::SpellQuestion& q : dialogs_->spellingsShown())
        std::fprintf(stderr, "the check asked about \"%s\"\n", qPrintable(q.text.mid(q.start, q.length)));
    return ms;
}

// The check's median time; the 500-item check is measured against Hunspell on the same words, and
// the 50-item one against a tenth of the 500-item check (it must walk only the rows with items).
double spelling(int count, Hunspelling& hunspell, double fiveHundredMs = 0)
{
    const QStringList items = toDoItems(count);
    writeToDoFile(items);
    windows::WindowInstance<ToDoWindow> forms;
    ToDoWindow& w = forms.get();
    w.loadAndShow();
    QApplication::processEvents();
    windowRun(w);  // loads the dictionary
    const std::vector<std::string> words = wordsOf(items);
    const bench::Medians m = bench::alternate(
        Rounds, [&] { return windowRun(w); }, [&] { return hunspell.run(words); });
    std::printf("spelling check of %d items: %.3f ms, hunspell spell() on its %zu words: %.3f ms\n", count, m.project,
                words.size(), m.baseline);
    const std::string name = "spelling " + std::to_string(count) + " items";
    if (fiveHundredMs > 0) {
        bench::infoLine(name + " against Hunspell", m.project, m.baseline, "ms");
        bench::goalLine(name + " against a tenth of 500", m.project, fiveHundredMs * count / 500, "ms", 2);
    } else {
        bench::goalLine(name, m, "ms", 3);
    }
    w.testState().gridChanged = 0;
    w.close();
    return m.project;
}

// A grid of 4 columns filled cell by cell through the current cell, as the windows fill theirs.
double gridFill(int rows)
{
    platform::Grid grid;
    grid.setCols(4);
    grid.setRows(501);
    grid.resize(600, 400);
    grid.show();
    QApplication::processEvents();
    QElapsedTimer timer;
    timer.start();
    for (int r = 1; r <= rows; ++r) {
        for (int c = 0; c < 4; ++c) {
            std::ignore = grid.setCurrentCell(r, c);
            grid.setText(QString("r%1c%2").arg(r).arg(c));
        }
    }
    QApplication::processEvents();
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    platform::ProgramFolder::setRoot(dir.path());
    auto dialogs = std::make_unique<testing_support::ScriptedDialogs>();
    dialogs_ = dialogs.get();
    platform::install(std::move(dialogs));
    platform::install(std::make_unique<testing_support::RecordedSound>());
    platform::install(std::make_unique<testing_support::FixedClock>(QDateTime(QDate(2026, 12, 12), QTime(9, 5))));
    platform::install(std::make_unique<testing_support::RecordedHelp>());
    // The windows ask the default printer for its paper when they load.
    platform::install(std::make_unique<testing_support::ScriptedPrinter>());
    platform::install(platform::makeHunspellEngine());
    shared::DateStyle = "USA";
    QMainWindow main;
    main.setGeometry(100, 80, 1000, 760);
    placement::setMainWindow(&main);
    main.show();

    // "spelling" or "grid" as the argument runs only that part (to profile it).
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (only.isEmpty() || only == "spelling") {
        Hunspelling hunspell;
        const double fiveHundredMs = spelling(500, hunspell);
        spelling(50, hunspell, fiveHundredMs);
    }
    if (!only.isEmpty() && only != "grid") return 0;

    // Five 100-row fills are the baseline of one 500-row fill: equal when a cell costs the same however
    // long the grid is; a write that measured every row again made the long fill take seconds.
    const bench::Medians fill = bench::alternate(
        Rounds, [] { return gridFill(500); }, [] { return 5 * gridFill(100); });
    std::printf("grid fill of 500 rows: %.3f ms, five fills of 100 rows: %.3f ms\n", fill.project, fill.baseline);
    bench::goalLine("grid fill 500 rows", fill, "ms", 2);
    return 0;
}
