// Build tool: writes the polkit action that lets purgex overwrite free space as administrator
// (pkexec starts the installed program in its mode without windows), its texts in every
// language of the catalogues.
//   polkitpolicy CATALOGUE_PATTERN FILE   (the pattern names each catalogue, %1 its language)
#include "desktop/menuconfig.h"
#include "wipe/adminwipe.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace purgex;

namespace {

const char description[] = QT_TRANSLATE_NOOP("PolkitPolicy", "Overwrite the free space that only the administrator can reach");
// polkit hands an authentication agent this message alone, with the values of pkexec's details
// put in: of the file system, only the command line names anything, by the folder in it.
const char message[] = QT_TRANSLATE_NOOP("PolkitPolicy", "Authentication is required to overwrite as administrator the "
                                                    "free space of the file system that holds the folder this command "
                                                    "names: $(command_line)");

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// The element `name` with the English text, then one for each language that has its own.
QString elements(const char *name, const char *source, const QString &cataloguePattern)
{
    QString written = QStringLiteral("    <%1>%2</%1>\n").arg(QLatin1String(name), escaped(QLatin1String(source)));
    for (const QString &line :
         menuLabels(cataloguePattern, source, "PolkitPolicy").split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QString code = line.section(QLatin1Char('='), 0, 0);
        written += QStringLiteral("    <%1 xml:lang=\"%2\">%3</%1>\n")
                       .arg(QLatin1String(name), code, escaped(line.section(QLatin1Char('='), 1)));
    }
    return written;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: polkitpolicy CATALOGUE_PATTERN FILE\n", stderr);
        return 2;
    }
    const QString pattern = QFile::decodeName(argv[1]);
    const QString policy =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<!DOCTYPE policyconfig PUBLIC \"-//freedesktop//DTD PolicyKit Policy Configuration 1.0//EN\"\n"
                       " \"http://www.freedesktop.org/standards/PolicyKit/1/policyconfig.dtd\">\n"
                       "<policyconfig>\n"
                       "  <vendor>harbinox</vendor>\n"
                       "  <action id=\"%1\">\n")
            .arg(QLatin1String(AdminWipe::actionId))
        + elements("description", description, pattern)
        + elements("message", message, pattern)
        + QStringLiteral("    <icon_name>drive-harddisk</icon_name>\n"
                         "    <defaults>\n"
                         "      <allow_any>auth_admin</allow_any>\n"
                         "      <allow_inactive>auth_admin</allow_inactive>\n"
                         "      <allow_active>auth_admin</allow_active>\n"
                         "    </defaults>\n"
                         "    <annotate key=\"org.freedesktop.policykit.exec.path\">%1</annotate>\n"
                         "    <annotate key=\"org.freedesktop.policykit.exec.argv1\">%2</annotate>\n"
                         "  </action>\n"
                         "</policyconfig>\n")
              .arg(QLatin1String(AdminWipe::program), QLatin1String(AdminWipe::option));
    QFile file(QFile::decodeName(argv[2]));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(policy.toUtf8()) < 0 || !file.flush()) {
        std::fprintf(stderr, "polkitpolicy: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
