/*
 * Times a program from its start to the first window the X server maps, takes medians, and reads
 * benchmark options into integers that the caller owns.
 */
#include "benchsupport.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <cstdio>

double startUntilFirstWindow(QProcess &process, const QString &program, const QStringList &arguments)
{
    QProcess events;
    events.start(QStringLiteral("xev"), {QStringLiteral("-root"), QStringLiteral("-event"), QStringLiteral("substructure")});
    events.waitForStarted();
    QThread::msleep(200); // until it listens
    // What xev has printed so far is dropped, so that a window mapped earlier doesn't end the
    // wait.
    events.readAllStandardOutput();
    QElapsedTimer timer;
    timer.start();
    process.start(program, arguments);
    QByteArray seen;
    // The output is gathered, as one read may end within the word; after 60 seconds the wait ends
    // and the time so far is returned.
    while (!seen.contains("MapNotify") && timer.elapsed() < 60000) {
        events.waitForReadyRead(100);
        seen += events.readAllStandardOutput();
    }
    const double seconds = timer.nsecsElapsed() / 1e9;
    events.kill();
    events.waitForFinished();
    return seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    // For {1, 2, 4, 9} the middle pair gives (2 + 4) / 2 = 3.
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

bool readOptions(QStringList arguments, const std::map<QString, int *> &numbers, QString *folder)
{
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        // "--runs" is looked up as "runs"; with nothing after it, its number becomes 0.
        const auto number = numbers.find(argument.mid(2));
        if (argument.startsWith(QLatin1String("--")) && number != numbers.end()) {
            *number->second = arguments.isEmpty() ? 0 : arguments.takeFirst().toInt();
        } else if (!argument.startsWith(QLatin1Char('-'))) {
            *folder = argument;
        } else {
            std::fprintf(stderr, "unknown option %s\n", qPrintable(argument));
            return false;
        }
    }
    return true;
}
