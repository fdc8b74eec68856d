// Open and rewrite of the largest scenario a file can hold: 32767 maps and
// 32767 footnotes, every description about 1 KB. Open is set beside reading
// the same bytes with QFile::readAll, and one rewrite (a footnote added,
// synced to disk) beside copying the file twice with cp (run through
// std::system, process start included) and syncing the copy with one
// fdatasync. Each runs five times, the runs of all four interleaved at
// random, so that subject and yardstick meet the same machine; the ratios
// printed after the runs are those of the medians. Goals: Open within 2.0x
// of readAll, the rewrite within 1.5x of its yardstick.

#include "document/RecordWriter.h"
#include "document/ScenarioFile.h"
#include "document/ScenarioOpen.h"
#include "document/WorkingFiles.h"
#include "shell/AppState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace vellum;

constexpr int kMaps = 32767;

QString description(int n, const char* what) {
    QString text = QStringLiteral("%1 %2: ").arg(QLatin1String(what)).arg(n);
    while (text.size() < 1000)
        text += QStringLiteral("a passage, dark and narrow,\r\nwinds down to the old well. ");
    return text.left(1024);
}

QString mapTitle(int n) {
    return QStringLiteral("Map %1").arg(n);
}

void writeScenario(const QString& path, int footnotes) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    RecordWriter w(&file);
    w.writeHeader({QStringLiteral("Keep"), QStringLiteral("Ann"), QStringLiteral("1/2/2024"),
                   description(0, "start"), qint16(kMaps), qint16(footnotes)});
    for (int i = 1; i <= kMaps; ++i)
        w.writeMap({mapTitle(i), QStringLiteral("Town"), description(i, "map")});
    for (int i = 1; i <= footnotes; ++i)
        w.writeFootnote({mapTitle(1 + (i * 7919) % kMaps), QString::number(i),
                         description(i, "beginning"), description(i, "reading"),
                         description(i, "not read")});
}

struct Files {
    QTemporaryDir dir;
    QString full;    // 32767 maps and 32767 footnotes
    QString roomy;   // one footnote fewer, so that one can be added
    QString scratch; // the copy a rewrite works on
    qint64 fullSize = 0;

    Files() {
        WorkingFiles::setFolder(dir.path());
        full = dir.filePath(QStringLiteral("full.vmd"));
        roomy = dir.filePath(QStringLiteral("roomy.vmd"));
        scratch = dir.filePath(QStringLiteral("scratch.vmd"));
        writeScenario(full, kMaps);
        writeScenario(roomy, kMaps - 1);
        fullSize = QFileInfo(full).size();
    }
};

Files& files() {
    static Files f;
    return f;
}

void readAll(benchmark::State& state) {
    for (auto _ : state) {
        QFile file(files().full);
        file.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(file.readAll());
    }
    state.SetBytesProcessed(state.iterations() * files().fullSize);
}

void open(benchmark::State& state) {
    for (auto _ : state) {
        const OpenedScenario opened = ScenarioOpen::read(files().full, 0, 0);
        if (!opened.reached(OpenedScenario::Stage::Complete))
            state.SkipWithError("Open did not complete");
        benchmark::DoNotOptimize(opened.footnoteNodes.size());
    }
    state.SetBytesProcessed(state.iterations() * files().fullSize);
}

void copyTwiceWithCpAndSync(benchmark::State& state) {
    const std::string from = QFile::encodeName(files().roomy).toStdString();
    const std::string mid = QFile::encodeName(WorkingFiles::temporaryCopy()).toStdString();
    const std::string to = QFile::encodeName(files().scratch).toStdString();
    const std::string command = "cp '" + from + "' '" + mid + "' && cp '" + mid + "' '" + to + "'";
    for (auto _ : state) {
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("cp failed");
        const int fd = ::open(to.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0 || ::fdatasync(fd) != 0)
            state.SkipWithError("fdatasync failed");
        ::close(fd);
    }
}

FootnoteRecord footnoteForMap5() {
    return {mapTitle(5), QStringLiteral("new"), description(1, "b"), description(1, "r"),
            description(1, "n")};
}

// The scratch file made again from the roomy scenario, outside the timing.
void freshScratch(benchmark::State& state) {
    state.PauseTiming();
    QFile::remove(files().scratch);
    QFile::copy(files().roomy, files().scratch);
    state.ResumeTiming();
}

void rewriteAddingAFootnote(benchmark::State& state) {
    const FootnoteRecord added = footnoteForMap5();
    for (auto _ : state) {
        freshScratch(state);
        if (!ScenarioFile::addFootnote(files().scratch, added).ok())
            state.SkipWithError("rewrite failed");
    }
}

// What OK in the footnote window does to the file: the duplicate scan (one
// reading), the rewrite that appends the footnote, and the header read for
// the outline.
void makeFootnote(benchmark::State& state) {
    const FootnoteRecord added = footnoteForMap5();
    for (auto _ : state) {
        freshScratch(state);
        bool duplicate = false;
        ScenarioFile::readFootnotes(files().scratch, [&](const FootnoteRecord& f) {
            duplicate = duplicate || (f.mapTitle == added.mapTitle && f.label == added.label);
        });
        if (duplicate || !ScenarioFile::addFootnote(files().scratch, added).ok() ||
            !ScenarioFile::readHeader(files().scratch).ok())
            state.SkipWithError("making the footnote failed");
    }
}

BENCHMARK(readAll)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(open)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(copyTwiceWithCpAndSync)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(rewriteAddingAFootnote)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(makeFootnote)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// Keeps each benchmark's median time per iteration so the ratios can be
// printed: the "median" aggregate row when the runs were repeated (the last
// aggregate row is the coefficient of variation, not a time), else the
// median of the runs reported.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[name] = run.GetAdjustedRealTime();
            else if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[name].push_back(run.GetAdjustedRealTime());
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::optional<double> median(const std::string& name) const {
        if (const auto m = medians.find(name); m != medians.end())
            return m->second;
        const auto t = times.find(name);
        if (t == times.end() || t->second.empty())
            return std::nullopt;
        std::vector<double> sorted = t->second;
        std::sort(sorted.begin(), sorted.end());
        const std::size_t n = sorted.size();
        return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
    }

private:
    std::map<std::string, double> medians;
    std::map<std::string, std::vector<double>> times;
};

void printRatio(const RatioReporter& r, const char* label, const char* a, const char* b) {
    const auto x = r.median(a);
    const auto y = r.median(b);
    if (x && y && *y > 0)
        std::printf("%s: %.2f (medians %.1f ms and %.1f ms)\n", label, *x / *y, *x, *y);
}

} // namespace

int main(int argc, char** argv) {
    // Five interleaved runs of each unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    const auto given = [&](const char* flag) {
        return std::any_of(args.begin(), args.end(), [&](const char* a) {
            return std::strncmp(a, flag, std::strlen(flag)) == 0;
        });
    };
    char repetitions[] = "--benchmark_repetitions=5";
    char interleaving[] = "--benchmark_enable_random_interleaving=true";
    if (!given("--benchmark_repetitions"))
        args.push_back(repetitions);
    if (!given("--benchmark_enable_random_interleaving"))
        args.push_back(interleaving);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    std::printf("scenario file: %.1f MB\n", double(files().fullSize) / (1024 * 1024));
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatio(reporter, "Open / readAll", "open", "readAll");
    printRatio(reporter, "rewrite / (cp twice + fdatasync)", "rewriteAddingAFootnote",
               "copyTwiceWithCpAndSync");
    printRatio(reporter, "footnote made / (cp twice + fdatasync)", "makeFootnote",
               "copyTwiceWithCpAndSync");
    benchmark::Shutdown();
    return 0;
}
