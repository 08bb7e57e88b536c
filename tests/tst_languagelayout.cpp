// The windows of a removal and the wipe's chooser in every language shipped, on a screen of
// 1024x768: each window within the screen, its title whole, no button or line of text cut; in
// a right-to-left language, laid out from the right. A screenshot of each is kept.
#include "app/removalrequest.h"
#include "removal/shreddialog.h"
#include "testsupport.h"
#include "text/languagesetup.h"
#include "text/shown.h"
#include "wipe/wipeflow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace purgex;

namespace {

// What a window shows that does not fit: a line each.
QStringList cutShort(QWidget *window)
{
    QStringList faults;
    const QRect screen = window->screen()->availableGeometry();
    if (!screen.contains(window->frameGeometry()))
        faults.append(QStringLiteral("the window (%1x%2 at %3,%4) leaves the screen")
                          .arg(window->frameGeometry().width())
                          .arg(window->frameGeometry().height())
                          .arg(window->frameGeometry().x())
                          .arg(window->frameGeometry().y()));
    // A title bar gives the title what its buttons leave, as QMessageBox reckons it.
    const QFontMetrics titleFont(QApplication::font("QMdiSubWindowTitleBar"));
    if (titleFont.horizontalAdvance(window->windowTitle()) + 50 > window->frameGeometry().width())
        faults.append(QStringLiteral("the title is cut: ") + window->windowTitle());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(window) || button->text().isEmpty())
            continue;
        const QSize wanted = button->sizeHint();
        if (button->width() < wanted.width() || button->height() < wanted.height())
            faults.append(QStringLiteral("a button is cut: ") + button->text());
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        const bool cut = label->wordWrap() ? label->heightForWidth(label->width()) > label->height()
                                           : label->sizeHint().width() > label->width();
        if (cut)
            faults.append(QStringLiteral("a line is cut: ") + label->text().left(80));
    }
    return faults;
}

// Whether the box's icon stands after its text in the reading direction.
bool iconOnTheRight(const QMessageBox *box)
{
    const auto *icon = box->findChild<QLabel *>(QStringLiteral("qt_msgboxex_icon_label"));
    const auto *text = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    return icon && text && icon->geometry().center().x() > text->geometry().center().x();
}

// Looks at each window that comes up once it has stood still a moment, keeps its screenshot
// and what does not fit in it, then answers it: the question Yes, an outcome Ok, the chooser
// Cancel. The progress window goes by itself.
class WindowInspector : public QObject
{
public:
    explicit WindowInspector(const QString &shots)
        : m_shots(shots)
    {
        connect(&m_timer, &QTimer::timeout, this, &WindowInspector::look);
        m_timer.start(20);
    }

    QStringList faults;
    QStringList windows;  // the kind of each window seen
    int rightToLeftBoxes = 0;
    int boxes = 0;

private:
    void look()
    {
        QWidget *window = QApplication::activeModalWidget();
        if (!window || !window->isVisible()) {
            m_current.clear();
            return;
        }
        if (window != m_current) {
            m_current = window;
            m_since.start();
            return;
        }
        // The question's count and the progress's first lines come within this.
        if (m_since.elapsed() < 400 || m_done.contains(window))
            return;
        auto *box = qobject_cast<QMessageBox *>(window);
        QAbstractButton *answer = !box                                ? nullptr
                                  : box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes)
                                                                  : box->button(QMessageBox::Ok);
        if (box && (!answer || !answer->isEnabled()))
            return;
        m_done.append(window);
        const QString kind = qobject_cast<QMessageBox *>(window)   ? QStringLiteral("box")
                             : qobject_cast<QInputDialog *>(window) ? QStringLiteral("chooser")
                             : qobject_cast<ShredDialog *>(window)  ? QStringLiteral("progress")
                                                                    : QString::fromLatin1(window->metaObject()->className());
        windows.append(kind);
        window->grab().save(QStringLiteral("%1-%2-%3.png").arg(m_shots).arg(windows.size()).arg(kind));
        for (const QString &fault : cutShort(window))
            faults.append(kind + QStringLiteral(": ") + fault);
        if (box) {
            ++boxes;
            if (iconOnTheRight(box))
                ++rightToLeftBoxes;
            answer->click();
        } else if (auto *chooser = qobject_cast<QInputDialog *>(window)) {
            chooser->reject();
        }
    }

    QString m_shots;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    QElapsedTimer m_since;
    QList<QPointer<QWidget>> m_done;
};

} // namespace

class TestLanguageLayout : public QObject
{
    Q_OBJECT

private slots:
    void windowsFitInEveryLanguage_data();
    void windowsFitInEveryLanguage();
};

void TestLanguageLayout::windowsFitInEveryLanguage_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : QStringLiteral(PURGEX_LANGUAGES).split(QLatin1Char(',')))
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguageLayout::windowsFitInEveryLanguage()
{
    QFETCH(QString, language);
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen->size() != QSize(1024, 768))
        QSKIP("needs a screen of 1024x768 (run under xvfb-run -s '-screen 0 1024x768x24')");

    // The catalogues as the program installs them, and the language's own formats.
    const QLocale locale(language);
    const QLocale before;
    QLocale::setDefault(locale);
    CataloguePlaces places;
    places.application = QStringLiteral(QM_DIR "/purgex_%1.qm");
    places.qt = QStringLiteral(STAGE_DIR "/share/qt/translations/qt_%1.qm");
    places.systemQt = systemQtCataloguePattern();
    const InstalledCatalogues installed = installCatalogues(locale, places);
    QCoreApplication::processEvents(); // the layout direction follows the catalogues
    QVERIFY(installed.ownLanguage);

    // Two chosen items, one of which fails: the question, the progress and the failure's box.
    QTemporaryDir dir;
    ShredStub stub(dir.filePath(QStringLiteral("log")));
    stub.set("SHRED_STUB_SLEEP", "0.3");
    stub.set("SHRED_STUB_FAIL", "locked");
    const QString folder = dir.filePath(QStringLiteral("Quarterly reports 2026"));
    QDir().mkpath(folder);
    for (const char *name : {"January (final, signed).pdf", "February.ods", "March.odt"})
        writeFile(folder + QLatin1Char('/') + QLatin1String(name));
    const QString locked = dir.filePath(QStringLiteral("locked notes from the meeting.txt"));
    writeFile(locked);

    QDir().mkpath(QStringLiteral(SCREENSHOT_DIR));
    WindowInspector inspector(QStringLiteral(SCREENSHOT_DIR "/%1").arg(language));
    const int status = runRemoval({QFile::encodeName(folder), QFile::encodeName(locked)}, QStringLiteral("hint"));
    // Without a folder, the file systems to choose from.
    runWipeFreeSpace(QByteArray());

    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>())
        delete translator;
    setIsolatedRuns(false);
    QLocale::setDefault(before);

    QCOMPARE(status, 1);
    QCOMPARE(inspector.windows, QStringList({"box", "progress", "box", "chooser"}));
    QVERIFY2(inspector.faults.isEmpty(), qPrintable(inspector.faults.join(QLatin1Char('\n'))));
    QCOMPARE(inspector.rightToLeftBoxes, installed.rightToLeft ? inspector.boxes : 0);
}

QTEST_MAIN(TestLanguageLayout)
#include "tst_languagelayout.moc"
