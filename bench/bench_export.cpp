// The two exports at their largest. The document of a scenario with 32767
// maps and 32767 footnotes (descriptions of about 1 KB with line breaks) is
// set beside reading the scenario file once plus writing a file of the
// document's size; the bitmap of a 4096 x 4096 canvas beside writing the
// same number of bytes with one write. Each benchmark is repeated, the
// repetitions of all of them shuffled together so that a busy spell of the
// machine falls on all alike, and the ratios of the medians are printed
// after the runs.

#include "document/RecordWriter.h"
#include "document/BitmapFile.h"
#include "output/RichTextBuffer.h"
#include "output/RtfWriter.h"
#include "output/WordExport.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace vellum;

constexpr int kRecords = 32767;
constexpr int kCanvasSide = 4096;

QString passage(int n, const char* what) {
    QString text = QStringLiteral("%1 %2: ").arg(QLatin1String(what)).arg(n);
    while (text.size() < 1000)
        text += QStringLiteral("The stair turns, \u00e9troit and {cold},\r\nto a door. ");
    return text.left(1024);
}

struct Files {
    QTemporaryDir dir;
    QString scenario;
    QString document;
    QString bitmap;
    QString plain; // the yardsticks' output
    qint64 scenarioSize = 0;
    qint64 documentSize = 0;
    QImage canvas;

    bool exportOnce() const {
        WordExport::Scenario read;
        RichTextBuffer buffer;
        if (!WordExport::read(scenario, read).ok())
            return false;
        WordExport::compose(read, buffer);
        return RtfWriter::save(buffer, document).ok();
    }

    Files() {
        scenario = dir.filePath(QStringLiteral("full.vmd"));
        document = dir.filePath(QStringLiteral("full.doc"));
        bitmap = dir.filePath(QStringLiteral("map.bmp"));
        plain = dir.filePath(QStringLiteral("plain.bin"));
        QFile file(scenario);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        {
            RecordWriter w(&file);
            w.writeHeader({QStringLiteral("Keep"), QStringLiteral("Ann"),
                           QStringLiteral("1/2/2024"), passage(0, "start"), qint16(kRecords),
                           qint16(kRecords)});
            for (int i = 1; i <= kRecords; ++i)
                w.writeMap(
                    {QStringLiteral("Map %1").arg(i), QStringLiteral("Town"), passage(i, "map")});
            // Footnotes scattered over the maps, so grouping has work to do.
            for (int i = 1; i <= kRecords; ++i)
                w.writeFootnote({QStringLiteral("Map %1").arg(1 + (i * 7919) % kRecords),
                                 QString::number(i), passage(i, "beginning"), passage(i, "reading"),
                                 passage(i, "not read")});
        }
        file.close();
        scenarioSize = QFileInfo(scenario).size();
        documentSize = exportOnce() ? QFileInfo(document).size() : 0;

        canvas = QImage(kCanvasSide, kCanvasSide, QImage::Format_RGB32);
        for (int y = 0; y < kCanvasSide; ++y) {
            auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
            for (int x = 0; x < kCanvasSide; ++x)
                line[x] = qRgb(x * 7, y * 3, (x ^ y) & 255);
        }
    }
};

Files& files() {
    static Files f;
    return f;
}

bool writeOnce(const QString& path, const QByteArray& bytes) {
    QFile out(path);
    return out.open(QIODevice::WriteOnly | QIODevice::Truncate) && out.write(bytes) == bytes.size();
}

void exportDocument(benchmark::State& state) {
    for (auto _ : state) {
        if (!files().exportOnce())
            state.SkipWithError("export failed");
    }
}

void readScenarioWriteDocumentSize(benchmark::State& state) {
    const QByteArray bytes(files().documentSize, 'x');
    for (auto _ : state) {
        QFile in(files().scenario);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
        if (!writeOnce(files().plain, bytes))
            state.SkipWithError("write failed");
    }
}

void exportBitmap(benchmark::State& state) {
    for (auto _ : state) {
        const QImage exportCopy = files().canvas; // the export picture's copy
        if (!BitmapFile::save(exportCopy, files().bitmap).ok())
            state.SkipWithError("write failed");
    }
}

void writeBitmapSize(benchmark::State& state) {
    const QByteArray bytes(54 + qint64(kCanvasSide) * kCanvasSide * 3, 'x');
    for (auto _ : state) {
        if (!writeOnce(files().plain, bytes))
            state.SkipWithError("write failed");
    }
}

BENCHMARK(exportDocument)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(7);
BENCHMARK(readScenarioWriteDocumentSize)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7);
BENCHMARK(exportBitmap)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7);
BENCHMARK(writeBitmapSize)->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(7);

// Keeps each benchmark's medians, wall-clock and processor time, so the
// ratios can be printed; on a shared machine the processor time is steadier.
class MedianReporter : public benchmark::ConsoleReporter {
public:
    MedianReporter() : ConsoleReporter(OO_Tabular) {}
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians[run.run_name.function_name] = {run.GetAdjustedRealTime(),
                                                       run.GetAdjustedCPUTime()};
        }
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, std::pair<double, double>> medians;
};

void printRatio(const MedianReporter& r, const char* label, const char* a, const char* b) {
    const auto x = r.medians.find(a);
    const auto y = r.medians.find(b);
    if (x != r.medians.end() && y != r.medians.end() && y->second.first > 0 && y->second.second > 0)
        std::printf("%s: %.2f (processor time %.2f)\n", label, x->second.first / y->second.first,
                    x->second.second / y->second.second);
}

} // namespace

int main(int argc, char** argv) {
    // Shuffled repetitions unless the command line says otherwise.
    std::vector<char*> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    std::printf("scenario file: %.1f MB\n", double(files().scenarioSize) / (1024 * 1024));
    MedianReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("document: %.1f MB\n", double(files().documentSize) / (1024 * 1024));
    printRatio(reporter, "document export / (read scenario + write document size)",
               "exportDocument", "readScenarioWriteDocumentSize");
    printRatio(reporter, "bitmap export / one write of its size", "exportBitmap",
               "writeBitmapSize");
    benchmark::Shutdown();
    return 0;
}
