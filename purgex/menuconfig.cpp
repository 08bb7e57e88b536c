#include "menuconfig.h"

#include "programrunner.h"

#include <QFile>
#include <QObject>

namespace {

// A translation is outside input: as one single-quoted shell word it can run nothing.
QString shellQuoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

} // namespace

QString configureCommand(const QString &languageCode, const QString &script)
{
    // Each assignment ends with a blank, so that the script's "#!" line reads as a comment.
    QString command = QStringLiteral("Command=purgex LabelEn=\"Secure remove\" ");
    if (languageCode == QLatin1String("ru"))
        command += QStringLiteral("LabelRu=") + shellQuoted(QObject::tr("Secure remove")) + QLatin1Char(' ');
    return command + script;
}

int runConfigure(const QString &languageCode, const QString &scriptPath)
{
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        return 1;
    const QString command = configureCommand(languageCode, QString::fromUtf8(script.readAll()));
    // Whatever the script and its tools say reaches our own output; their status is not ours.
    runProgram(QByteArrayLiteral("sh"), {QByteArrayLiteral("-c"), QFile::encodeName(command)});
    return 0;
}
