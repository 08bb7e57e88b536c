#include "menuconfig.h"

#include "programrunner.h"
#include "removalflow.h"

#include <QFile>
#include <QObject>

namespace {

// Translations and paths are outside input: as one single-quoted shell word, each can run nothing.
QString shellQuoted(QString text)
{
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

QString assignment(const char *name, const QString &value)
{
    return QLatin1String(name) + QLatin1Char('=') + shellQuoted(value) + QLatin1Char(' ');
}

// Each assignment ends with a blank, so that the script's "#!" line reads as a comment.
const char commandAndLabel[] = "Command=purgex LabelEn=\"Secure remove\" ";

} // namespace

QString configureCommand(const QString &languageCode, const QString &script, MenuAction action)
{
    QString command = QLatin1String(commandAndLabel);
    if (languageCode == QLatin1String("ru"))
        command += assignment("LabelRu", QObject::tr("Secure remove"));
    command += action == MenuAction::Configure ? QStringLiteral("Action=configure ") : QStringLiteral("Action=unconfigure ");
    // %1 is the label, %2 the file manager.
    command += assignment("Added", QObject::tr("%1 added to %2"));
    command += assignment("AddedRestart", QObject::tr("%1 added to %2 (restart %2 to see it)"));
    command += assignment("Present", QObject::tr("%1 is already in %2"));
    command += assignment("Removed", QObject::tr("%1 removed from %2"));
    return command + script;
}

QString generateCommand(const QString &russianLabel, const QString &folder, const QString &script)
{
    return QLatin1String(commandAndLabel) + assignment("LabelRu", russianLabel) + QStringLiteral("Action=generate ")
           + assignment("Target", folder) + script;
}

int runConfigure(const QString &languageCode, MenuAction action, const QString &scriptPath)
{
    if (qEnvironmentVariableIsEmpty("HOME")) {
        printError(QObject::tr("HOME is not set: the menus of the file managers were left as they are."));
        return 1;
    }
    QFile script(scriptPath);
    if (!script.open(QIODevice::ReadOnly))
        return 1;
    const QString command = configureCommand(languageCode, QString::fromUtf8(script.readAll()), action);
    // Whatever the script and its tools say reaches our own output; their status is not ours.
    runProgram(QByteArrayLiteral("sh"), {QByteArrayLiteral("-c"), QFile::encodeName(command)});
    return 0;
}
