/*
 * Runs every registered test class, or only those named on the command line, through QTest on an
 * offscreen screen large enough for layout windows. The process exits with 1 when any test
 * function failed.
 */
#include "TestRegistry.h"

#ifndef VELLUM_TEST_WITHOUT_EDITOR
#include "shell/ProgramStyle.h"
#endif

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>
#include <cstring>

namespace testing_support {
std::vector<Entry>& registry() {
    // A function-local static is built on its first call, so code that registers during the static
    // initialisation of other files finds it ready.
    static std::vector<Entry> entries;
    return entries;
}
} // namespace testing_support

// Usage: tst_x [ClassName ...] [-- qtest options]
int main(int argc, char** argv) {
    // Windows are tried on a desktop-sized screen (the offscreen platform's
    // own is 800 x 600, too small to reach a layout window's close button).
    QTemporaryFile screens;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // Applied only when no platform or plain offscreen is chosen; the config file must exist when
    // QApplication reads the variable, and screens lives until main returns.
    if ((platform.isEmpty() || platform == "offscreen") && screens.open()) {
        screens.write(R"({"screens": [{"name": "desktop", "x": 0, "y": 0, "width": 1280,
                          "height": 1024, "logicalDpi": 96, "logicalBaseDpi": 96}]})");
        screens.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + screens.fileName().toLocal8Bit());
    }
    QApplication app(argc, argv);
#ifdef VELLUM_TEST_WITHOUT_EDITOR
    QApplication::setApplicationName(QStringLiteral("tessera"));
#else
    QApplication::setApplicationName(QStringLiteral("vellum2"));
    vellum::applyProgramStyle(app);
#endif

    std::vector<const char*> only;
    std::vector<char*> qtestArgs{argv[0]};
    bool pastSeparator = false;
    // Example: Form1Test -v2 -- -o out.txt gives only {Form1Test} and QTest {argv[0], -v2, -o,
    // out.txt}; the -- itself is dropped.
    for (int i = 1; i < argc; ++i) {
        if (!pastSeparator && std::strcmp(argv[i], "--") == 0)
            pastSeparator = true;
        else if (pastSeparator || argv[i][0] == '-')
            qtestArgs.push_back(argv[i]);
        else
            only.push_back(argv[i]);
    }

    int failures = 0;
    for (const auto& entry : testing_support::registry()) {
        if (!only.empty() && std::none_of(only.begin(), only.end(), [&](const char* n) {
                return std::strcmp(n, entry.name) == 0;
            }))
            continue;
        auto test = entry.make();
        // qExec returns the number of failed test functions, which add up across classes.
        failures += QTest::qExec(test.get(), int(qtestArgs.size()), qtestArgs.data());
    }
    return failures == 0 ? 0 : 1;
}
