// Drawing operations on a layout window's canvas of 720 x 720 (a map) and
// 4096 x 4096 (a large imported picture), driven as the window drives them.
//
// - PressRelease: one press and its release, committed through a scratch
//   canvas as the window commits: the undo snapshot plus one stamp or
//   rubber band. Beside it, Memcpy: one copy of the image into memory
//   already there, the least a snapshot can cost.
// - Move: the 100 moves of a drag alone, timed apart from its press and
//   release; us_per_move is the time of one move. Every move stays on the
//   canvas, the same moves on both sizes.
//
// Times are the thread's CPU time (manual timing), so that other work on a
// shared machine does not show up in them.
#include "canvas/LayoutCanvas.h"
#include "shell/AppState.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <cstring>
#include <ctime>

using namespace vellum;

namespace {

constexpr int Moves = 100;

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

QImage paper(int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

// A layout window's canvas, its undo snapshot and the commit scratch box.
struct Window {
    Canvas canvas;
    Canvas snapshot;
    Canvas scratch;
    LayoutCanvas target{canvas, snapshot};
    CanvasInputs in;
    QString toolKind;

    Window(int size, const char* kind) : toolKind(QString::fromLatin1(kind)) {
        resetAppState();
        canvas.setPicture(paper(size));
        in.placedText = QStringLiteral("12");
        in.lineTypeIndex = 0;
        in.fillTypeIndex = 1;
        in.shapeIndex = 0;
        QImage tile(30, 30, QImage::Format_RGB32);
        tile.fill(Qt::darkGray);
        tile.setPixel(0, 0, 0xffff00ff);
        in.currentTile = KeyedTile(tile);
        // A window that has drawn before: its undo snapshot is there.
        press();
        release();
    }
    void press() {
        app().toolKind = toolKind; // a placed text hands the tool back
        target.move(0, 0, 100, 100, in);
        target.press(1, 0, 100, 100, in);
    }
    // Steps of (6, 3) pixels: from (106, 103) to (700, 400).
    void moves() {
        for (int i = 1; i <= Moves; ++i)
            target.move(1, 0, float(100 + 6 * i), float(100 + 3 * i), in);
    }
    void release() {
        const CanvasOutcome out = target.release(1, 0, 700, 400, in);
        if (out.commit) {
            scratch.setPicture(canvas.image());
            canvas.setPicture(scratch.picture());
        }
    }
};

void pressRelease(benchmark::State& state, const char* toolKind) {
    Window w(int(state.range(0)), toolKind);
    for (auto _ : state) {
        const double start = threadSeconds();
        w.press();
        w.release();
        state.SetIterationTime(threadSeconds() - start);
    }
    benchmark::DoNotOptimize(w.canvas.image().constBits());
}

void move(benchmark::State& state, const char* toolKind) {
    Window w(int(state.range(0)), toolKind);
    double total = 0;
    for (auto _ : state) {
        w.press();
        const double start = threadSeconds();
        w.moves();
        const double spent = threadSeconds() - start;
        state.SetIterationTime(spent);
        total += spent;
        w.release();
    }
    benchmark::DoNotOptimize(w.canvas.image().constBits());
    state.counters["us_per_move"] = total * 1e6 / double(state.iterations() * Moves);
}

void BM_Memcpy(benchmark::State& state) {
    const QImage from = paper(int(state.range(0)));
    QImage to = paper(int(state.range(0)));
    for (auto _ : state) {
        const double start = threadSeconds();
        std::memcpy(to.bits(), from.constBits(), size_t(from.sizeInBytes()));
        benchmark::ClobberMemory();
        state.SetIterationTime(threadSeconds() - start);
    }
}

void BM_PressRelease_Tile(benchmark::State& state) {
    pressRelease(state, "TileSet");
}
void BM_PressRelease_Line(benchmark::State& state) {
    pressRelease(state, "Draw");
}
void BM_PressRelease_Freehand(benchmark::State& state) {
    pressRelease(state, "Pencil");
}
void BM_Move_TileDrag(benchmark::State& state) {
    move(state, "TileSet");
}
void BM_Move_LineRubberBand(benchmark::State& state) {
    move(state, "Draw");
}
void BM_Move_Freehand(benchmark::State& state) {
    move(state, "Pencil");
}
void BM_Move_TextPreview(benchmark::State& state) {
    move(state, "Footnotes");
}

void sizes(benchmark::internal::Benchmark* b) {
    b->Arg(720)->Arg(4096)->UseManualTime()->Unit(benchmark::kMicrosecond);
}

// The press and release around each drag cost far more than its moves on
// the large canvas; a fixed count of drags keeps the run short.
void drags(benchmark::internal::Benchmark* b) {
    sizes(b);
    b->Iterations(40);
}

} // namespace

BENCHMARK(BM_Memcpy)->Apply(sizes);
BENCHMARK(BM_PressRelease_Tile)->Apply(sizes);
BENCHMARK(BM_PressRelease_Line)->Apply(sizes);
BENCHMARK(BM_PressRelease_Freehand)->Apply(sizes);
BENCHMARK(BM_Move_TileDrag)->Apply(drags);
BENCHMARK(BM_Move_LineRubberBand)->Apply(drags);
BENCHMARK(BM_Move_Freehand)->Apply(drags);
BENCHMARK(BM_Move_TextPreview)->Apply(drags);

// Printed text needs the font database, which needs an application.
int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
