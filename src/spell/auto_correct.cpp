/*
 * Holds the built-in misspelling table, copies it into a replacement list, and runs a pass that
 * rewrites item texts with that list's pairs. loadAutoCorrectTable adds the table's pairs in table
 * order. applyAutoCorrectList adds a sentinel pair, reads back the pairs before the first
 * sentinel, and hands each matching pair to applyPair for each item in range. applyPair does the
 * whole-word, case-blind search and sets the case of the replacement. An item is written back, and
 * the window marked changed, only when its new text differs from the text read.
 */
#include "spell/auto_correct.h"

#include "platform/runtime.h"
#include "platform/services.h"

namespace spell {

// The common misspellings every window with a spelling check knows from its first load. The pair
// "reccomend" stands twice: the replacement list keeps it once.
const std::array<AutoCorrectPair, AutoCorrectPairs> AutoCorrectTable = {{
    {"abbout", "about"},
    {"abotu", "about"},
    {"absecce", "absence"},
    {"accesories", "accessories"},
    {"accidant", "accident"},
    {"accross", "across"},
    {"acheive", "achieve"},
    {"acheived", "achieved"},
    {"adn", "and"},
    {"advanage", "advantage"},
    {"affraid", "afraid"},
    {"agian", "again"},
    {"agressive", "aggressive"},
    {"ahppen", "happen"},
    {"ahve", "have"},
    {"almsot", "almost"},
    {"alot", "a lot"},
    {"alway", "always"},
    {"amke", "make"},
    {"anbd", "and"},
    {"anual", "annual"},
    {"apparant", "apparent"},
    {"asthe", "as the"},
    {"atthe", "at the"},
    {"awya", "away"},
    {"bakc", "back"},
    {"becaus", "because"},
    {"begining", "beginning"},
    {"betwen", "between"},
    {"bve", "be"},
    {"certian", "certain"},
    {"chaneg", "change"},
    {"cheif", "chief"},
    {"chekc", "check"},
    {"circut", "circuit"},
    {"claer", "clear"},
    {"cliant", "client"},
    {"cna", "can"},
    {"completness", "completeness"},
    {"comtain", "contain"},
    {"conferance", "conference"},
    {"coudl", "could"},
    {"cpoy", "copy"},
    {"cxan", "can"},
    {"decison", "decision"},
    {"diaplay", "display"},
    {"divsion", "division"},
    {"doese", "does"},
    {"doign", "doing"},
    {"doller", "dollar"},
    {"drnik", "drink"},
    {"efel", "feel"},
    {"ehr", "her"},
    {"enought", "enough"},
    {"equippment", "equipment"},
    {"esle", "else"},
    {"especally", "especially"},
    {"excellant", "excellent"},
    {"excercise", "exercise"},
    {"excitment", "excitement"},
    {"exhcange", "exchange"},
    {"experiance", "experience"},
    {"eyt", "yet"},
    {"familair", "familiar"},
    {"familar", "familiar"},
    {"feild", "field"},
    {"feilds", "fields"},
    {"fidn", "find"},
    {"firts", "first"},
    {"fora", "for a"},
    {"forthe", "for the"},
    {"forwrds", "forwards"},
    {"freind", "friend"},
    {"frmo", "from"},
    {"furneral", "funeral"},
    {"fwe", "few"},
    {"gaurd", "guard"},
    {"gerat", "great"},
    {"geting", "getting"},
    {"gievn", "given"},
    {"gonig", "going"},
    {"goverment", "government"},
    {"grwo", "grow"},
    {"guidlines", "guidelines"},
    {"hadbeen", "had been"},
    {"haev", "have"},
    {"hasbeen", "has been"},
    {"hda", "had"},
    {"helpfull", "helpful"},
    {"hesaid", "he said"},
    {"hewas", "he was"},
    {"hge", "he"},
    {"hlep", "help"},
    {"hsa", "has"},
    {"hsi", "his"},
    {"hte", "the"},
    {"htey", "they"},
    {"htis", "this"},
    {"hvae", "have"},
    {"hwich", "which"},
    {"i", "I"},
    {"idae", "idea"},
    {"ihs", "his"},
    {"imediate", "immediate"},
    {"importent", "important"},
    {"inthe", "in the"},
    {"isthe", "is the"},
    {"itis", "it is"},
    {"jsut", "just"},
    {"judment", "judgment"},
    {"knowldge", "knowledge"},
    {"knwo", "know"},
    {"lastyear", "last year"},
    {"lenght", "length"},
    {"levle", "level"},
    {"liek", "like"},
    {"likly", "likely"},
    {"lisence", "license"},
    {"loev", "love"},
    {"maintenence", "maintenance"},
    {"makeing", "making"},
    {"managment", "management"},
    {"merchent", "merchant"},
    {"mesage", "message"},
    {"mispell", "misspell"},
    {"mkae", "make"},
    {"morgage", "mortgage"},
    {"mroe", "more"},
    {"mysefl", "myself"},
    {"myu", "my"},
    {"necesary", "necessary"},
    {"nkow", "know"},
    {"nver", "never"},
    {"nwo", "now"},
    {"obediant", "obedient"},
    {"ocasion", "occasion"},
    {"occured", "occurred"},
    {"ocur", "occur"},
    {"ohter", "other"},
    {"omre", "more"},
    {"oneof", "one of"},
    {"onepoint", "one point"},
    {"onthe", "on the"},
    {"onyl", "only"},
    {"orginized", "organized"},
    {"orginize", "organize"},
    {"otehr", "other"},
    {"otu", "out"},
    {"peice", "piece"},
    {"permanant", "permanent"},
    {"pleasent", "pleasant"},
    {"postition", "position"},
    {"pregnent", "pregnant"},
    {"puting", "putting"},
    {"pwoer", "power"},
    {"quesion", "question"},
    {"reccomend", "recommend"},
    {"recieve", "receive"},
    {"reccomend", "recommend"},
    {"religous", "religious"},
    {"reluctent", "reluctant"},
    {"remeber", "remember"},
    {"representives", "representatives"},
    {"resorces", "resources"},
    {"responce", "response"},
    {"restaraunt", "restaurant"},
    {"reveiw", "review"},
    {"rumers", "rumors"},
    {"rythm", "rhythm"},
    {"saidhe", "said he"},
    {"secratary", "secretary"},
    {"seh", "she"},
    {"sentance", "sentence"},
    {"shcool", "school"},
    {"shineing", "shining"},
    {"shiped", "shipped"},
    {"simalar", "similar"},
    {"similiar", "similar"},
    {"sincerly", "sincerely"},
    {"smae", "same"},
    {"smoe", "some"},
    {"sohw", "show"},
    {"somethign", "something"},
    {"speach", "speech"},
    {"statment", "statement"},
    {"stpo", "stop"},
    {"successfull", "successful"},
    {"sucess", "success"},
    {"sufficiant", "sufficient"},
    {"suprise", "surprise"},
    {"swiming", "swimming"},
    {"tahn", "than"},
    {"taht", "that"},
    {"tath", "that"},
    {"tecnical", "technical"},
    {"teh", "the"},
    {"tehy", "they"},
    {"termoil", "turmoil"},
    {"tghe", "the"},
    {"thansk", "thanks"},
    {"their are", "there are"},
    {"their is", "there is"},
    {"themself", "themselves"},
    {"theri", "their"},
    {"thesame", "the same"},
    {"thge", "the"},
    {"thigsn", "things"},
    {"thna", "than"},
    {"thne", "then"},
    {"thnig", "thing"},
    {"thsi", "this"},
    {"thsoe", "those"},
    {"thta", "that"},
    {"tihs", "this"},
    {"timne", "time"},
    {"tje", "the"},
    {"tjhe", "the"},
    {"tkae", "take"},
    {"tomorow", "tomorrow"},
    {"totaly", "totally"},
    {"tothe", "to the"},
    {"truely", "truly"},
    {"tryed", "tried"},
    {"unpleasently", "unpleasantly"},
    {"untill", "until"},
    {"vulnerible", "vulnerable"},
    {"waht", "what"},
    {"warrent", "warrant"},
    {"watn", "want"},
    {"wehn", "when"},
    {"werre", "were"},
    {"whcih", "which"},
    {"whta", "what"},
    {"wierd", "weird"},
    {"wihch", "which"},
    {"wiht", "with"},
    {"withe", "with"},
    {"woh", "who"},
    {"writting", "writing"},
    {"wtih", "with"},
    {"wya", "way"},
    {"yuo", "you"},
    {"yuor", "your"},
}};

namespace {

// Case changes one character at a time, so positions in the changed text match the text as written.
QString upperEach(QString text)
{
    for (QChar& c : text) c = c.toUpper();
    return text;
}

// The lower-case counterpart, used for the part of a replacement after its first letter.
QString lowerEach(QString text)
{
    for (QChar& c : text) c = c.toLower();
    return text;
}

}  // namespace

// Each call adds every pair of the table again; the strings are plain ASCII, so the Latin-1
// conversion keeps them as written.
void loadAutoCorrectTable(platform::ReplacementList& list)
{
    for (const AutoCorrectPair& pair : AutoCorrectTable)
        list.add(QString::fromLatin1(pair.misspelling), QString::fromLatin1(pair.replacement));
}

// Example: framed " hte cat " with pair hte/the gives " the cat ", and " Hte cat " gives " The cat
// ". Both blanks are part of the searched word, so "hte" inside "htest" is not found.
QString applyPair(const QString& framedText, const QString& misspelling, const QString& replacement)
{
    const QString word = ' ' + upperEach(misspelling) + ' ';
    const QString framedReplacement = ' ' + replacement + ' ';
    QString work = framedText;
    qsizetype from = 0;
    for (;;) {
        // The upper-case copy is made again on each round because `work` changed, and positions in
        // it match `work` one for one.
        const qsizetype p = upperEach(work).indexOf(word, from);
        if (p < 0) break;
        // p is the leading blank of the match, so p + 1 is the found word's first character.
        const QChar first = work.at(p + 1);
        // framedReplacement.left(2) is the blank plus the first letter. Example: pair alot/"a lot"
        // found as "ALOT" gives " A" + " lot " = " A lot "; the rest of the replacement is always
        // lower case.
        const QString inserted = first == first.toUpper()
                                     ? upperEach(framedReplacement.left(2)) + lowerEach(framedReplacement.mid(2))
                                     : lowerEach(framedReplacement);
        // Both framing blanks of the match are replaced together with the word, so the text keeps
        // one blank on each side.
        work = work.left(p) + inserted + work.mid(p + word.size());
        // From the closing blank of what was inserted: it can open the next occurrence.
        from = p + inserted.size() - 1;
    }
    // Example of the restart point: " teh teh " gives p = 0, and " the " has size 5, so `from` =
    // 4. That is the shared blank, and the second " TEH " is found there.
    return work;
}

// Works on items after + 1 to last; `limit` is the most characters an item keeps.
void applyAutoCorrectList(platform::ReplacementList& list, PassItems& items, int after, int last, int limit)
{
    // The sentinel is added behind the pairs the list holds now; the read below stops at the first
    // sentinel it meets.
    list.add(QString::fromLatin1(SentinelWord), QString::fromLatin1(SentinelWord));
    platform::letPendingEventsRun();

    const QString sentinel = QString::fromLatin1(SentinelWord).toUpper();
    struct Pair {
        QString misspelling;
        QString replacement;
        QString framed;  // as it is searched for
    };
    QList<Pair> pairs;
    // Pairs are read in list order until a misspelling that, trimmed, equals the upper-case
    // sentinel. If none does, every pair in the list is taken.
    for (int k = 0; k < list.count(); ++k) {
        if (rt::trim(list.misspelling(k)) == sentinel) break;
        // The framed, upper-case search form is built once per pair, not once per item.
        pairs.append({list.misspelling(k), list.replacement(k), ' ' + upperEach(list.misspelling(k)) + ' '});
    }

    for (int i = after + 1; i <= last; ++i) {
        const QString before = items.itemText(i);
        // Blank or empty items are neither trimmed nor written back.
        if (rt::trim(before).isEmpty()) continue;
        // Trimmed and cut whether a pair matches or not; only a pair that is found is applied.
        QString text = rt::trim(before).left(limit);
        // `searched` is only a quick test: a pair whose framed word does not occur is never handed
        // to applyPair.
        QString searched = upperEach(' ' + text + ' ');
        for (const Pair& pair : pairs) {
            if (!searched.contains(pair.framed)) continue;
            // The text is framed again for applyPair, then trimmed and cut, since a replacement
            // can be longer. Example: limit 25, a 25-character item ending " alot" becomes 26
            // characters ending " a lot", and the cut leaves it ending " a lo".
            text = rt::trim(applyPair(' ' + text + ' ', pair.misspelling, pair.replacement)).left(limit);
            // Rebuilt after each applied pair, so later pairs in the list see the earlier
            // replacements.
            searched = upperEach(' ' + text + ' ');
        }
        // The comparison is with the untrimmed original. An item changed only by trimming or
        // cutting is still written and marks the window changed.
        if (text != before) {
            items.setItemText(i, text);
            items.markChanged();
        }
    }
}

}  // namespace spell
