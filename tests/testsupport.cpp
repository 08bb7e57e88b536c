#include "testsupport.h"

#include <QDirIterator>
#include <QFile>
#include <QTextStream>

namespace {
const char *const stubOptions[] = {"SHRED_STUB_LOG",  "SHRED_STUB_SLEEP",  "SHRED_STUB_FAIL",
                                   "SHRED_STUB_DONE", "SHRED_STUB_CREATE", "SHRED_STUB_REAL"};
}

ShredStub::ShredStub(const QString &logPath)
    : m_logPath(logPath)
    , m_oldPath(qgetenv("PATH"))
{
    for (const char *option : stubOptions)
        qunsetenv(option);
    qputenv("PATH", QByteArrayLiteral(STUBS_DIR ":") + m_oldPath);
    set("SHRED_STUB_LOG", QFile::encodeName(logPath));
}

ShredStub::~ShredStub()
{
    for (const char *option : stubOptions)
        qunsetenv(option);
    qputenv("PATH", m_oldPath);
}

void ShredStub::set(const char *option, const QByteArray &value)
{
    qputenv(option, value);
}

QList<QStringList> ShredStub::calls() const
{
    QList<QStringList> result;
    const QString log = QString::fromLocal8Bit(readFile(m_logPath));
    for (const QString &line : log.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        if (line == QLatin1String("done"))
            continue;
        QStringList fields = line.split(QLatin1Char('|'));
        fields.removeFirst(); // the count, kept in the log for eyes only
        result.append(fields);
    }
    return result;
}

QStringList ShredStub::files() const
{
    QStringList result;
    for (const QStringList &call : calls())
        result.append(call.last());
    return result;
}

bool ShredStub::finishedLast() const
{
    return readFile(m_logPath).endsWith("done\n");
}

PathOverride::PathOverride(const QByteArray &path)
    : m_oldPath(qgetenv("PATH"))
{
    qputenv("PATH", path);
}

PathOverride::~PathOverride()
{
    qputenv("PATH", m_oldPath);
}

void writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList treeEntries(const QString &root)
{
    QStringList result;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        result.append(it.next().mid(root.size() + 1));
    result.sort();
    return result;
}
