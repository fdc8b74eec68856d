// Spell checking a 200 KB description with the installed en_US dictionary.
// Finding every misspelt word (our word boundaries and Hunspell, through
// SpellSession answering Ignore to each) is set beside `hunspell -l` on the
// same text, run as a process in the same run: with and without our
// dictionary load, and `hunspell -l` on an empty file shows what its own
// start and load cost. Opening the dialog on a text with no error is the
// check that finds nothing. Medians of the repetitions; ratios printed last.

#include "annotations/PersonalWords.h"
#include "annotations/SpellEngine.h"
#include "annotations/SpellSession.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

using namespace vellum;

// Size in QString units at which generation stops; the last word, punctuation and line break can
// run past it, which the reserve of 200 extra covers.
constexpr qsizetype kTextSize = 200 * 1024;

// Every entry must pass the en_US dictionary and the word splitting, because the clean text is
// built from these words alone and openWithNoError skips with an error if that text holds a
// misspelt word.
const char* const kVocabulary[] = {
    "the",      "a",       "an",         "of",      "and",      "to",        "in",       "is",
    "it",       "that",    "with",       "on",      "for",      "as",        "by",       "from",
    "at",       "this",    "are",        "be",      "or",       "his",       "her",      "their",
    "there",    "which",   "stone",      "tower",   "wizard's", "door",      "corridor", "chamber",
    "torch",    "shadow",  "ancient",    "narrow",  "dark",     "cold",      "damp",     "wooden",
    "iron",     "gate",    "stairs",     "lead",    "down",     "into",      "cellar",   "where",
    "rats",     "scurry",  "among",      "broken",  "barrels",  "party",     "hears",    "distant",
    "chanting", "altar",   "stands",     "against", "north",    "wall",      "covered",  "runes",
    "glowing",  "faintly", "characters", "reading", "aloud",    "awaken",    "guardian", "don't",
    "treasure", "chest",   "lies",       "beneath", "loose",    "flagstone", "trap",     "triggers",
    "poison",   "needle",  "village",    "elder",   "warns",    "travelers", "about",    "wolves",
    "forest",   "road",    "bridge",     "river",   "crossing", "merchant",  "sells",    "rope",
    "lantern",  "oil",     "healing",    "potions", "prices",   "double",    "night",    "falls",
    "inn",      "keeper",  "remembers",  "strange", "hooded",   "stranger",  "who",      "paid",
    "gold",     "coins",   "marked",     "serpent", "sigil",    "secret",    "passage",  "behind",
    "tapestry", "leads",   "library",    "dusty",   "tomes",    "scrolls",   "spell",    "book",
    "missing",  "pages",   "torn",       "out",     "recently",
};

// A deterministic description: sentences of the vocabulary, capitalised,
// with commas, full stops and line breaks; with errors, about one word in
// fifty gets a stray letter.
QString description(bool withErrors) {
    // Xorshift with a fixed nonzero seed, restarted on each call, so each text comes out the same
    // on every run. The error draws take extra numbers, so the clean text is a different sequence
    // of words, not the error text with its errors removed.
    std::uint32_t state = 2463534242u;
    const auto next = [&state] {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return state;
    };
    constexpr std::size_t count = sizeof(kVocabulary) / sizeof(kVocabulary[0]);
    QString text;
    text.reserve(kTextSize + 200);
    int inSentence = 0;
    int lineLength = 0;
    while (text.size() < kTextSize) {
        QString word = QString::fromLatin1(kVocabulary[next() % count]);
        // One-letter words are never altered, which also keeps the modulo below from dividing by
        // zero. The q lands between the first and last letters: for "door" (size 4) the position
        // is 1 + (0..2), giving "dqoor", "doqor" or "dooqr".
        if (withErrors && word.size() > 1 && next() % 50 == 0)
            word.insert(1 + int(next() % (word.size() - 1)), QLatin1Char('q'));
        if (inSentence == 0)
            word[0] = word[0].toUpper();
        text += word;
        lineLength += int(word.size());
        // A sentence ends only once it has at least seven words, then with chance one in four per
        // word. A word that ends a sentence never also takes a comma.
        if (++inSentence > 6 && next() % 4 == 0) {
            text += QLatin1Char('.');
            inSentence = 0;
        } else if (next() % 9 == 0) {
            text += QLatin1Char(',');
        }
        // The line length counts letters and spaces but not punctuation. Past 70 the CRLF replaces
        // the space, so no line ends in a space.
        if (lineLength > 70) {
            text += QStringLiteral("\r\n");
            lineLength = 0;
        } else {
            text += QLatin1Char(' ');
            ++lineLength;
        }
    }
    return text;
}

struct Fixture {
    // Members initialise in declaration order, so dir must stay first: the file paths below are
    // taken from it.
    QTemporaryDir dir;
    QString withErrors = description(true);
    QString clean = description(false);
    QString textFile = dir.filePath(QStringLiteral("description.txt"));
    QString emptyFile = dir.filePath(QStringLiteral("empty.txt"));
    QString hunspellProgram = QStandardPaths::findExecutable(QStringLiteral("hunspell"));
    std::shared_ptr<SpellEngine> engine;

    Fixture() {
        PersonalWords::setFolder(dir.path()); // not the user's own list
        SpellEngine::setSearchFolders({QStringLiteral("/usr/share/hunspell")});
        // Only the text with errors goes to disk, as UTF-8 to match hunspell's -i utf-8. Both
        // files are closed when out and empty leave scope. The empty file is created by the open
        // alone.
        QFile out(textFile);
        out.open(QIODevice::WriteOnly);
        out.write(withErrors.toUtf8());
        QFile empty(emptyFile);
        empty.open(QIODevice::WriteOnly);
        engine = freshEngine();
    }

    // Builds a new engine on each call, so timings that call this pay for creation and language
    // setup. A null engine is returned as is, and callers skip on it.
    static std::shared_ptr<SpellEngine> freshEngine() {
        auto e = SpellEngine::create();
        if (e)
            e->setLanguage(QStringLiteral("en_US"));
        return e;
    }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

// The loop ends only when the session reports no current word after the ignores. Each word it
// stops at counts once.
int misspeltCount(const QString& text, SpellEngine& engine) {
    SpellSession session(text, engine);
    int found = 0;
    while (session.hasWord()) {
        ++found;
        session.apply(SpellAction::ignore());
    }
    return found;
}

// The counter keeps the last iteration's count, to compare with hunspell's line count.
void findAllMisspelt(benchmark::State& state) {
    if (!fixture().engine) {
        state.SkipWithError("no en_US dictionary");
        return;
    }
    int found = 0;
    for (auto _ : state)
        found = misspeltCount(fixture().withErrors, *fixture().engine);
    state.counters["misspelt"] = found;
}

// The engine is made inside the loop, so every iteration includes a dictionary load as well as its
// destruction.
void findAllMisspeltWithLoad(benchmark::State& state) {
    int found = 0;
    for (auto _ : state) {
        auto engine = Fixture::freshEngine();
        if (!engine) {
            state.SkipWithError("no en_US dictionary");
            return;
        }
        found = misspeltCount(fixture().withErrors, *engine);
    }
    state.counters["misspelt"] = found;
}

// Process start is inside the timing. With -l, hunspell writes the words it rejects one per line,
// so newlines give the count. A timeout of 60 s or a nonzero exit skips the benchmark and returns
// 0.
int runHunspellList(benchmark::State& state, const QString& file) {
    QProcess hunspell;
    hunspell.start(fixture().hunspellProgram,
                   {QStringLiteral("-d"), QStringLiteral("en_US"), QStringLiteral("-i"),
                    QStringLiteral("utf-8"), QStringLiteral("-l"), file});
    if (!hunspell.waitForFinished(60000) || hunspell.exitCode() != 0) {
        state.SkipWithError("hunspell -l failed");
        return 0;
    }
    return int(hunspell.readAllStandardOutput().count('\n'));
}

void hunspellList(benchmark::State& state) {
    if (fixture().hunspellProgram.isEmpty()) {
        state.SkipWithError("the hunspell program is not installed");
        return;
    }
    int found = 0;
    for (auto _ : state)
        found = runHunspellList(state, fixture().textFile);
    state.counters["misspelt"] = found;
}

// Same process and dictionary load with no words, giving hunspell's fixed cost.
void hunspellListEmptyFile(benchmark::State& state) {
    if (fixture().hunspellProgram.isEmpty()) {
        state.SkipWithError("the hunspell program is not installed");
        return;
    }
    for (auto _ : state)
        runHunspellList(state, fixture().emptyFile);
}

// What "Spell Check" does before the dialog would show: the text's words
// found and looked up, none misspelt.
void openWithNoError(benchmark::State& state) {
    if (!fixture().engine) {
        state.SkipWithError("no en_US dictionary");
        return;
    }
    // Building the session performs the whole search over the clean text; foundAny tells whether
    // it stopped anywhere.
    for (auto _ : state) {
        SpellSession session(fixture().clean, *fixture().engine);
        if (session.foundAny())
            state.SkipWithError("the clean text has a misspelt word");
    }
}

// The engine returned is dropped at once, so each iteration also times its destruction.
void loadDictionary(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Fixture::freshEngine());
}

// More than one repetition is needed for the "median" aggregate row that MedianReporter reads.
constexpr int kRepetitions = 7;

BENCHMARK(findAllMisspelt)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(findAllMisspeltWithLoad)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(hunspellList)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(hunspellListEmptyFile)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(openWithNoError)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);
BENCHMARK(loadDictionary)->Unit(benchmark::kMillisecond)->Repetitions(kRepetitions);

// Keeps each benchmark's median time so the ratios can be printed.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}
    // Called once per benchmark with its runs. Only the median row is kept, keyed by function
    // name, before the table is printed as usual.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> medians;
};

// Prints nothing if either benchmark has no median (filtered out or skipped before any run) or if
// the divisor is zero.
void printRatio(const MedianReporter& r, const char* label, const char* a, const char* b) {
    const auto x = r.medians.find(a);
    const auto y = r.medians.find(b);
    if (x != r.medians.end() && y != r.medians.end() && y->second > 0)
        std::printf("%s: %.2f\n", label, x->second / y->second);
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // The first call to fixture() builds the texts, files and shared engine here, before any
    // benchmark runs, so none of that falls into a timing.
    std::printf("description: %lld characters\n", static_cast<long long>(fixture().clean.size()));
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Only these two ratios are printed; the other benchmarks appear in the table alone.
    printRatio(reporter, "ours (dictionary loaded) / hunspell -l", "findAllMisspelt",
               "hunspellList");
    printRatio(reporter, "ours (with dictionary load) / hunspell -l", "findAllMisspeltWithLoad",
               "hunspellList");
    benchmark::Shutdown();
    return 0;
}
