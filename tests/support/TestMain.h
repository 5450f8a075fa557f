#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#ifdef QT_WIDGETS_LIB
#include <QApplication>
#endif

// What a test program needs of its surroundings, named by the program itself before its
// application object exists, so that it runs alone as it runs under CTest: from any folder,
// whatever the developer's environment holds or lacks.
class TestSurroundings {
public:
    // One screen of the size the desktop tools look at, which holds every window at its design,
    // unless the program names the screens of its own.
    explicit TestSurroundings(const char* screens = QV_DESKTOP_SCREENS) {
        // The platform from the environment would win over one set by the application.
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + screens);
        // A desktop's theme, style or scaling would change the look the tests compare.
        for (const char* name :
             {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR",
              "QT_SCREEN_SCALE_FACTORS", "QT_FONT_DPI", "QT_ENABLE_HIGHDPI_SCALING"})
            qunsetenv(name);
        // The settings in a folder of the test's own, never the user's, also for the programs
        // it starts.
        if (!settings_.isValid())
            qFatal("no folder for the settings: %s", qPrintable(settings_.errorString()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings_.path()));
        // The program in English, its source language, whatever language the developer reads
        // (LANGUAGE comes before the locale's variables).
        qputenv("LANGUAGE", "en");
        // Never the machine's print system, whose printers would take the pages the tests print
        // to files; the printing tests bring a print system of their own (QV_CUPS_FOLDER).
        if (qEnvironmentVariableIsEmpty("QV_CUPS_FOLDER"))
            qputenv("CUPS_SERVER",
                    QFile::encodeName(settings_.filePath(QStringLiteral("no-print-system.sock"))));
    }

private:
    const QTemporaryDir settings_;
};

// QTEST_MAIN and QTEST_GUILESS_MAIN, in the test's surroundings.
#define QV_TEST_MAIN_WITH(Application, TestObject)                                                 \
    int main(int argc, char* argv[]) {                                                             \
        const TestSurroundings surroundings;                                                       \
        Application app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                                   \
        TestObject test;                                                                           \
        QTEST_SET_MAIN_SOURCE_PATH                                                                 \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
#define QV_TEST_MAIN(TestObject) QV_TEST_MAIN_WITH(QApplication, TestObject)
#define QV_TEST_GUILESS_MAIN(TestObject) QV_TEST_MAIN_WITH(QCoreApplication, TestObject)
