#pragma once

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

// An X server of the test's own (Xvfb, from scripts/deps.sh), for what only X has: the
// selection that the middle button pastes. It takes no connection from the network and picks a
// free display itself, so that it meets no other server and needs no desktop.
class PrivateXServer {
public:
    PrivateXServer() {
        QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"),
                                                  {QStringLiteral("/usr/bin")});
        if (xvfb.isEmpty()) {
            failure_ = QStringLiteral("no Xvfb: scripts/deps.sh installs it");
            return;
        }
        // The server writes its display's number on its standard output once it takes clients.
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24")});
        const QDeadlineTimer deadline(30000);
        while (!server_.canReadLine() && server_.waitForReadyRead(deadline.remainingTime())) {
        }
        const QString number = QString::fromLatin1(server_.readLine()).trimmed();
        if (number.isEmpty())
            failure_ = QStringLiteral("Xvfb did not start: ") +
                       QString::fromLocal8Bit(server_.readAllStandardError());
        else
            display_ = QLatin1Char(':') + number;
    }
    ~PrivateXServer() {
        server_.terminate();
        server_.waitForFinished();
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N", or empty when the server did not start.
    const QString& Display() const { return display_; }
    // Why the server did not start.
    const QString& Failure() const { return failure_; }

private:
    QProcess server_;
    QString display_;
    QString failure_;
};

// Runs the current test function again in a new process of this test program, on the X platform
// of a private server, and fails the test with the process's report unless it passed there.
inline void VerifyOnPrivateX() {
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QFAIL("already on X, the test has to run here");
    const PrivateXServer server;
    QVERIFY2(!server.Display().isEmpty(), qPrintable(server.Failure()));
    // A runtime folder of its own, as a desktop session gives one.
    const QTemporaryDir runtime;
    QProcess run;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), server.Display());
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    run.setProcessEnvironment(environment);
    run.setProcessChannelMode(QProcess::MergedChannels);
    // The platform named on the command line wins over the one the program's main sets.
    run.start(QCoreApplication::applicationFilePath(),
              {QStringLiteral("-platform"), QStringLiteral("xcb"), function});
    const bool ended = run.waitForFinished(120000);
    const QString report = QString::fromLocal8Bit(run.readAll());
    QVERIFY2(ended && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
             qPrintable(report));
    // Passed, not skipped.
    const QString passed = QStringLiteral("::") + function + QStringLiteral("()");
    const QStringList lines = report.split(u'\n');
    QVERIFY2(std::any_of(lines.cbegin(), lines.cend(),
                         [&](const QString& line) {
                             return line.startsWith(QLatin1String("PASS   : ")) &&
                                    line.endsWith(passed);
                         }),
             qPrintable(report));
}
