// Tile stamping on a 720 x 720 canvas: the program's stamp (a painter opened
// on the canvas, then drawImage of the tile keyed beforehand) beside the bare
// drawImage of the same keyed tile through a painter that stays open, and
// beside a painter opened for one drawImage. Keying itself happens once per
// change of the current tile; its cost is shown apart.

#include "canvas/BlankGrid.h"
#include "canvas/KeyedTile.h"
#include "canvas/Transparent.h"

#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr QRgb Magenta = 0xffff00ff;

// A tile with magenta corners and a see-through band, like a wall piece.
QImage tile(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    std::mt19937 rng(5);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const bool seeThrough = y > h * 2 / 3 || (x < 3 && y < 3) || (x >= w - 3 && y < 3);
            image.setPixel(x, y, seeThrough ? Magenta : 0xff000000 | (rng() & 0xffffff));
        }
    return image;
}

void setRate(benchmark::State& state, qint64 pixels) {
    state.counters["pixels/s"] = benchmark::Counter(double(pixels) * double(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}

void BM_KeyTile(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const QImage t = tile(w, h);
    for (auto _ : state)
        benchmark::DoNotOptimize(vellum::KeyedTile(t).image().constBits());
    setRate(state, qint64(w) * h);
}

void BM_Stamp(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const vellum::KeyedTile t(tile(w, h));
    QImage canvas = vellum::blankGridPicture();
    for (auto _ : state)
        benchmark::DoNotOptimize(vellum::TransparentBlit(canvas, t, 90, 120));
    setRate(state, qint64(w) * h);
}

// Yardstick: drawImage alone, the painter opened once for all iterations.
void BM_DrawImage(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const vellum::KeyedTile t(tile(w, h));
    QImage canvas = vellum::blankGridPicture();
    QPainter p(&canvas);
    for (auto _ : state) {
        p.drawImage(90, 120, t.image());
        benchmark::ClobberMemory();
    }
    setRate(state, qint64(w) * h);
}

// Yardstick: a painter opened for each drawImage, as any one-off draw needs.
void BM_PainterDrawImage(benchmark::State& state) {
    const int w = int(state.range(0)), h = int(state.range(1));
    const vellum::KeyedTile t(tile(w, h));
    QImage canvas = vellum::blankGridPicture();
    for (auto _ : state) {
        QPainter p(&canvas);
        p.drawImage(90, 120, t.image());
    }
    benchmark::ClobberMemory();
    setRate(state, qint64(w) * h);
}

// Every cell of the canvas stamped once: 24 x 24 tiles.
void BM_RestampCanvas(benchmark::State& state) {
    const vellum::KeyedTile t(tile(30, 30));
    QImage canvas = vellum::blankGridPicture();
    for (auto _ : state)
        for (int y = 0; y < 720; y += 30)
            for (int x = 0; x < 720; x += 30)
                benchmark::DoNotOptimize(vellum::TransparentBlit(canvas, t, qint16(x), qint16(y)));
    setRate(state, 720 * 720);
}

void BM_RestampCanvasDrawImage(benchmark::State& state) {
    const vellum::KeyedTile t(tile(30, 30));
    QImage canvas = vellum::blankGridPicture();
    QPainter p(&canvas);
    for (auto _ : state) {
        for (int y = 0; y < 720; y += 30)
            for (int x = 0; x < 720; x += 30)
                p.drawImage(x, y, t.image());
        benchmark::ClobberMemory();
    }
    setRate(state, 720 * 720);
}

} // namespace

// Each stamp size with its yardsticks next to it.
BENCHMARK(BM_Stamp)->Args({30, 30})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawImage)->Args({30, 30})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PainterDrawImage)->Args({30, 30})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Stamp)->Args({300, 200})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawImage)->Args({300, 200})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PainterDrawImage)->Args({300, 200})->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestampCanvas)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RestampCanvasDrawImage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_KeyTile)->Args({30, 30})->Args({300, 200})->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
