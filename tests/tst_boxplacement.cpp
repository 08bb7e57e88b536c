// Where the boxes stand and how they look: wide enough for their title and their short lines,
// centred on the screen, kept there as their text grows and on it when their details open; where
// a path in them breaks; purgex's own icon on them.
#include "gui/appidentity.h"
#include "gui/boxplacement.h"
#include "gui/boxtext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>
#include <QTextLayout>
#include <QtTest>

using namespace purgex;

class TestBoxPlacement : public QObject
{
    Q_OBJECT

private slots:
    void wideEnoughForItsTitleAndLines_data();
    void wideEnoughForItsTitleAndLines();
    void centredAndKeptOnTheScreen();
    void centredAfterItsTextGrew();
    void pathsBreakOnlyAtBlanks_data();
    void pathsBreakOnlyAtBlanks();
    void ourIconAndEntry_data();
    void ourIconAndEntry();
};

void TestBoxPlacement::wideEnoughForItsTitleAndLines_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("informative");
    QTest::addColumn<bool>("oneLine"); // on this platform's screen, 800 pixels wide

    QTest::newRow("the outcome") << "Secure remove" << "Moving off successful"
                                 << "1 file removed, 7 bytes overwritten." << true;
    // Half of this screen is too narrow for it (the box never grows wider, or Qt would break its
    // main text): on a screen 1024 pixels wide, purgex_placement reads it on one line.
    QTest::newRow("in German") << QString::fromUtf8("Sicher löschen") << "Erfolgreich"
                               << QString::fromUtf8("1 Datei gelöscht, 7 Byte überschrieben.") << false;
    QTest::newRow("a short question") << "Confirmation" << "Remove x?" << "" << false;
}

// A title bar shows the whole title, and a short line of the text is not broken.
void TestBoxPlacement::wideEnoughForItsTitleAndLines()
{
    QFETCH(QString, title);
    QFETCH(QString, text);
    QFETCH(QString, informative);
    QFETCH(bool, oneLine);

    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
    BoxPlacement::apply(box);
    setInformativeText(box, informative);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QFont bold = QApplication::font();
    bold.setBold(true);
    QVERIFY2(box.width() >= QFontMetrics(bold).horizontalAdvance(title) + 160, qPrintable(QString::number(box.width())));
    if (oneLine) {
        const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(label);
        // As high as the line is on a label of any width: one line.
        QVERIFY2(label->height() <= label->heightForWidth(10 * label->width()), qPrintable(QString::number(label->height())));
    }
}

// It comes up in the middle of the screen, and opening its details moves it up where they
// would reach past the bottom.
void TestBoxPlacement::centredAndKeptOnTheScreen()
{
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QStringLiteral("/home/ann/Documents/letters/%1.txt").arg(i));
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), QStringLiteral("Remove these 200 items?"),
                    QMessageBox::Yes | QMessageBox::No);
    BoxPlacement::apply(box);
    box.setDetailedText(lines.join(QLatin1Char('\n')));
    // Where a window manager might have put it: on the screen's bottom edge.
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    box.move(area.left(), area.bottom() - 60);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QTRY_VERIFY2((box.frameGeometry().center() - area.center()).manhattanLength() < 20,
                 qPrintable(QStringLiteral("%1,%2").arg(box.frameGeometry().center().x()).arg(box.frameGeometry().center().y())));
    QAbstractButton *details = nullptr;
    for (QAbstractButton *button : box.buttons()) {
        if (box.buttonRole(button) == QMessageBox::ActionRole)
            details = button;
    }
    QVERIFY(details);
    const int before = box.height();
    details->click();
    QTRY_VERIFY(box.height() > before);
    QTRY_VERIFY2(area.contains(box.frameGeometry()),
                 qPrintable(QStringLiteral("%1 %2 %3 %4").arg(box.frameGeometry().x()).arg(box.frameGeometry().y())
                                .arg(box.frameGeometry().width()).arg(box.frameGeometry().height())));
}

// The question's text grows once the count ends (what goes with the files, records of recent
// files among them): the box stays in the middle of the screen.
void TestBoxPlacement::centredAfterItsTextGrew()
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("Are you sure you want to delete these 2 items?\nCounting..."),
                    QMessageBox::Yes | QMessageBox::No);
    BoxPlacement::apply(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const auto centre = [&box] {
        return QStringLiteral("%1,%2").arg(box.frameGeometry().center().x()).arg(box.frameGeometry().center().y());
    };
    QTRY_VERIFY2((box.frameGeometry().center() - area.center()).manhattanLength() < 20, qPrintable(centre()));
    const QSize before = box.size();
    box.setText(QStringLiteral("Are you sure you want to delete these 2 items?\n2 files in 1 folder, 14 bytes"));
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines.append(QStringLiteral("The record of recent files of letter-%1.txt goes with it.").arg(i));
    setInformativeText(box, lines.join(QLatin1Char('\n')));
    QTRY_VERIFY(box.height() > before.height() + 100);
    QTRY_VERIFY2((box.frameGeometry().center() - area.center()).manhattanLength() < 20, qPrintable(centre()));
}

void TestBoxPlacement::pathsBreakOnlyAtBlanks_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("a hyphen") << "/media/ann/USBSTICK/root-owned.txt";
    QTest::newRow("marks") << "/home/ann/draft(2).v1.0_final+copy,old;new!?%#.txt";
    QTest::newRow("a blank") << "/home/ann/My Notes/letter to Bob.txt";
    QTest::newRow("elided") << QString::fromUtf8("/home/ann/Docu\u2026ters/2024-05-01.txt");
}

// A box breaks a path only at a blank of a name, never after a slash or inside a name: laid
// out as the box's label lays it out, at every width from a few letters to the whole.
void TestBoxPlacement::pathsBreakOnlyAtBlanks()
{
    QFETCH(QString, path);

    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"),
                    QStringLiteral("Delete file %1?").arg(unbrokenPath(path)), QMessageBox::Yes | QMessageBox::No);
    const auto *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    QVERIFY(label);
    const QString text = label->text();
    const auto readable = [](QString shown) { return shown.remove(QChar(0x2060)); };
    QCOMPARE(readable(text), QStringLiteral("Delete file %1?").arg(path));
    const int whole = QFontMetrics(label->font()).horizontalAdvance(text);
    for (int width = 20; width < whole; width += 5) {
        QTextLayout layout(text, label->font());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        QStringList lines;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines.append(readable(text.mid(line.textStart(), line.textLength())));
        }
        layout.endLayout();
        for (int i = 0; i + 1 < lines.size(); ++i)
            QVERIFY2(lines.at(i).endsWith(QLatin1Char(' ')),
                     qPrintable(QStringLiteral("%1 pixels: %2").arg(width).arg(lines.join(QLatin1Char('|')))));
    }
}

void TestBoxPlacement::ourIconAndEntry_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("entry");

    QTest::newRow("a removal") << "/home/ann/a.txt" << "purgex";
    QTest::newRow("the Trash's launcher") << "--empty-trash" << "purgex-empty-trash";
    QTest::newRow("the wipe's launcher") << "--wipe-free-space" << "purgex-wipe-free-space";
}

// Every window carries purgex's own icon, drawn at the sizes a title bar and a dock ask for, and
// belongs to the entry that started it.
void TestBoxPlacement::ourIconAndEntry()
{
    QFETCH(QString, option);
    QFETCH(QString, entry);

    setUpIdentity(option);
    QCOMPARE(QGuiApplication::desktopFileName(), entry);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirmation"), QStringLiteral("Remove x?"),
                    QMessageBox::Yes | QMessageBox::No);
    BoxPlacement::apply(box);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QVERIFY(box.windowHandle());
    const QIcon icon = box.windowHandle()->icon();
    for (const int size : {16, 32, 48, 128}) {
        const QImage image = icon.pixmap(size).toImage();
        QCOMPARE(image.width(), size);
        // Our red shredder across the middle.
        const QColor middle = image.pixelColor(size / 2, size * 37 / 64);
        QVERIFY2(middle.red() > 2 * middle.green() && middle.alpha() > 200, qPrintable(middle.name(QColor::HexArgb)));
    }
}

QTEST_MAIN(TestBoxPlacement)
#include "tst_boxplacement.moc"
