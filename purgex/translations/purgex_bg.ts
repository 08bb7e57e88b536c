<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="bg_BG">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln запис за скоро ползвани файлове</numerusform>
            <numerusform>%Ln записа за скоро ползвани файлове</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и неговата %Ln миниатюра и %1</numerusform>
            <numerusform>и неговите %Ln миниатюри и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и нейната %Ln миниатюра и %1</numerusform>
            <numerusform>и нейните %Ln миниатюри и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>и тяхната %Ln миниатюра и %1</numerusform>
            <numerusform>и техните %Ln миниатюри и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и неговата %Ln миниатюра</numerusform>
            <numerusform>и неговите %Ln миниатюри</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и нейната %Ln миниатюра</numerusform>
            <numerusform>и нейните %Ln миниатюри</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>и тяхната %Ln миниатюра</numerusform>
            <numerusform>и техните %Ln миниатюри</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и неговия %Ln запис за скоро ползвани файлове</numerusform>
            <numerusform>и неговите %Ln записа за скоро ползвани файлове</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и нейния %Ln запис за скоро ползвани файлове</numerusform>
            <numerusform>и нейните %Ln записа за скоро ползвани файлове</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>и техния %Ln запис за скоро ползвани файлове</numerusform>
            <numerusform>и техните %Ln записа за скоро ползвани файлове</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n миниатюра или запис за скоро ползвани файлове не може да се изтрие: нямате право да променяте папката, в която се намира.</numerusform>
            <numerusform>%n миниатюри или записи за скоро ползвани файлове не могат да се изтрият: нямате право да променяте папките, в които се намират.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Също изтрити: %Ln миниатюра и %1.</numerusform>
            <numerusform>Също изтрити: %Ln миниатюри и %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln запис за скоро ползвани файлове</numerusform>
            <numerusform>%Ln записа за скоро ползвани файлове</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Също изтрита: %Ln миниатюра.</numerusform>
            <numerusform>Също изтрити: %Ln миниатюри.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Също изтрит: %Ln запис за скоро ползвани файлове.</numerusform>
            <numerusform>Също изтрити: %Ln записа за скоро ползвани файлове.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 показва или назовава изтрит файл и не можа да бъде изтрит.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 показва или назовава изтрит файл и има и други имена: съдържанието му остава под тях.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln запис за изтрит файл остава в списъка на скоро ползваните файлове.</numerusform>
            <numerusform>%Ln записа за изтрити файлове остават в списъка на скоро ползваните файлове.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Папката с миниатюри %1 е връзка: не е проследена и още може да съдържа миниатюри на изтритото.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Папката с миниатюри %1 е в друга файлова система: не е претърсена и още може да съдържа миниатюри на изтритото.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Папката със скорошни документи %1 е връзка: не е проследена и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Папката със скорошни документи %1 е в друга файлова система: не е претърсена и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Папката с кеш %1 не отговори: там може да останат миниатюри на изтритото.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Папката с данни %1 не отговори: там може да останат записи за изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Списъкът на скоро ползваните файлове %1 е връзка: оставен е непроменен и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Списъкът на скоро ползваните файлове %1 принадлежи на друг потребител: оставен е непроменен и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Списъкът на скоро ползваните файлове %1 е по-голям от %2: оставен е непроменен и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Списъкът на скоро ползваните файлове %1 не е обикновен файл: оставен е непроменен и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Списъкът на скоро ползваните файлове %1 не може да бъде прочетен (%2): оставен е непроменен и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Списъкът на скоро ползваните файлове %1 е повреден: оставен е непроменен и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Списъкът на скоро ползваните файлове %1 е само за четене: оставен е непроменен и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Списъкът на скоро ползваните файлове %1 има и други имена: оставен е непроменен и още може да назовава изтритото.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Списъкът на скоро ползваните файлове %1 не можа да бъде записан: %2. Оставен е непроменен.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Старото съдържание на списъка на скоро ползваните файлове %1 не можа да бъде презаписано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Списъкът на скоро ползваните файлове %1 продължаваше да се променя: оставен е непроменен.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Монтирана е само за четене.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Намира се в паметта (%1): изтритото там изчезва при демонтирането ѝ.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Това е наслагваща файлова система (%1): свободното ѝ място е това на файловите системи под нея.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Не е на диск на този компютър (%1): сървърът или програмата зад нея решава какво се пази.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Това е собственото представяне на ядрото за самото него (%1): не съдържа файлове на диск.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Нямате право да записвате в %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Файловата ѝ система не е в таблицата на монтираните системи, която purgex вижда, затова не може да се определи каква е.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 не е папка, която може да бъде прочетена.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>Добавено в %2: %1</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>Добавено в %2: %1 (рестартирайте %2, за да се покаже)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>Добавено в %2: %1 (изпълнете &quot;nautilus -q&quot;, за да се зареди)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>Вече е в %2: %1</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Премахнато от %2: %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Не можа да бъде променено в %2: %1</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>Добавено в менюто с приложения: %1</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>Вече е в менюто с приложения: %1</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>Премахнато от менюто с приложения: %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Не можа да бъде променено в менюто с приложения: %1</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Менютата на файловите мениджъри са оставени непроменени: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 не е папка, която е само ваша</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>друго изпълнение все още ги променя</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 не е правилно оформен (%2): оставен е непроменен.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 не може да бъде редактиран безопасно (%2): оставен е непроменен.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 е само за четене: оставен е непроменен.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Надеждно изпразване на кошчето</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Надеждно изчистване на свободното място</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Презаписва всичко в кошчето и го изтрива, така че да не може да бъде прочетено отново</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>унищожаване;изтриване;заличаване;изчистване;надеждно;премахване;кошче;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Презаписва свободното място на файлова система, така че изтритите файлове да не могат да бъдат прочетени отново</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>унищожаване;заличаване;изчистване;надеждно;презаписване;свободно място;диск;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Изтрий кошчето</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Изчисти мястото</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Променливата HOME не е зададена: менютата на файловите мениджъри са оставени непроменени.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Презаписване на свободното място, достъпно само за администратора</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Необходима е идентификация, за да се презапише като администратор свободното място на файловата система, съдържаща папката, посочена от тази команда: $(command_line)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>Подробности…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>По-малко…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>УПОТРЕБА: purgex [ОПЦИИ]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   или: purgex ФАЙЛ</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       показва тази помощ и излиза</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  настройва менюто на файловия мениджър</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Опитайте `purgex --help&apos; за повече информация</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Надеждно изтриване</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Потвърждение</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>папката</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файла</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Наистина ли искате да изтриете %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Не</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Добре</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Във файлова система с копиране при запис или с журнална структура (%1) презаписването не гарантира, че старото съдържание е изчезнало.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>При флаш памет устройството пази стари копия на презаписаното: презаписването не гарантира, че старото съдържание е изчезнало.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>В наслагваща файлова система (%1) презаписването достига само горния ѝ слой: долните слоеве пазят своите копия.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>В мрежова или FUSE файлова система (%1) сървърът решава какво се пази: презаписването не гарантира, че старото съдържание е изчезнало.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 е коренът на монтирана файлова система (%2): съдържанието се изтрива, а самата точка на монтиране остава.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>неизвестен източник</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n файл не може да бъде презаписан: принадлежи на друг потребител.</numerusform>
            <numerusform>%n файла не могат да бъдат презаписани: принадлежат на друг потребител.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n файл не може да бъде изтрит: той е неизменяем или само за добавяне.</numerusform>
            <numerusform>%n файла не могат да бъдат изтрити: те са неизменяеми или само за добавяне.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n елемент не може да бъде изтрит: нямате право да променяте папката, която го съдържа. Изтриването спира там, преди нещо от него да бъде презаписано.</numerusform>
            <numerusform>%n елемента не могат да бъдат изтрити: нямате право да променяте папките, които ги съдържат. Изтриването спира там, преди нещо от тях да бъде презаписано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n папка не може да бъде изпразнена: нямате право да я променяте.</numerusform>
            <numerusform>%n папки не могат да бъдат изпразнени: нямате право да ги променяте.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n елемент вътре е в друга файлова система: изтриването спира там.</numerusform>
            <numerusform>%n елемента вътре са в друга файлова система: изтриването спира при първия.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>и още %Ln</numerusform>
            <numerusform>и още %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Това е домашната ви папка.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 е домашната ви папка.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Това е папката ви %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 е папката ви %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Тази папка съдържа домашната ви папка.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 съдържа домашната ви папка.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln файл, %1</numerusform>
            <numerusform>%Ln файла, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Поне %Ln файл, %1</numerusform>
            <numerusform>Поне %Ln файла, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Преброяване... %Ln файл, %1</numerusform>
            <numerusform>Преброяване... %Ln файла, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln папка</numerusform>
            <numerusform>%Ln папки</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln файл в %1, %2</numerusform>
            <numerusform>%Ln файла в %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Поне %Ln файл в %1, %2</numerusform>
            <numerusform>Поне %Ln файла в %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Преброяване... %Ln файл в %1, %2</numerusform>
            <numerusform>Преброяване... %Ln файла в %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Наистина ли искате да изтриете този %Ln елемент?</numerusform>
            <numerusform>Наистина ли искате да изтриете тези %Ln елемента?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Преброяване...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Наистина ли искате да изтриете самата папка %1 заедно с цялото ѝ съдържание?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Надеждно могат да се изтриват само файлове на този компютър.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Нищо не е изтрито: %n от избраните елементи не съществува.</numerusform>
            <numerusform>Нищо не е изтрито: %n от избраните елементи не съществуват.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Нищо не е изтрито: %1 не съществува.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Няма дисплей, на който да се поиска потвърждение: нищо не е изтрито.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Кореновата папка &quot;/&quot; никога не се изтрива.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 от %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 в кошчето</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 в кошчето, без запис откъде е дошъл</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байта</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Надеждно изтриване</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Преди грешката е изтрит %Ln файл, презаписани са %1.</numerusform>
            <numerusform>Преди грешката са изтрити %Ln файла, презаписани са %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Изтрит е %Ln файл, презаписани са %1.</numerusform>
            <numerusform>Изтрити са %Ln файла, презаписани са %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 остава: върху него е монтирана файлова система.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n файл все още има други имена; съдържанието му не е презаписано.</numerusform>
            <numerusform>%n файла все още имат други имена; съдържанието им не е презаписано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Изтрит е %Ln запис за елемент, който вече не е в кошчето.</numerusform>
            <numerusform>Изтрити са %Ln записа за елементи, които вече не са в кошчето.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 показва или назовава изтрит файл и има и други имена: съдържанието му остава под тях.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Не всичко е изтрито: %Ln елемент се промени или изчезна след въпроса и беше оставен непроменен.</numerusform>
            <numerusform>Не всичко е изтрито: %Ln елемента се промениха или изчезнаха след въпроса и бяха оставени непроменени.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Изтриването завърши успешно</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Не всичко е изтрито: част от него е оставена непроменена.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln от избраните елементи все още е налице, изцяло или отчасти.</numerusform>
            <numerusform>%Ln от избраните елементи все още са налице, изцяло или отчасти.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Спряно: изтрит е %Ln файл, презаписани са %1.</numerusform>
            <numerusform>Спряно: изтрити са %Ln файла, презаписани са %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Нищо не е изтрито.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Нищо не е изтрито: изтриването не можа да бъде стартирано.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Може да са достигнати системните ограничения за процеси или памет.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Спиране след текущия файл...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Напредък на изтриването</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Каква част от избраното е презаписана и изтрита</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Колко файла са изтрити и името на текущия</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Приблизително колко още ще продължи изтриването</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Спира след текущия файл: каквото не е изтрито дотогава, остава</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>остава около %n секунда</numerusform>
            <numerusform>остават около %n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>остава около %n минута</numerusform>
            <numerusform>остават около %n минути</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>остава около %n час</numerusform>
            <numerusform>остават около %n часа</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 от %Ln файл - %2</numerusform>
            <numerusform>%L1 от %Ln файла - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n изтрит файл - %1</numerusform>
            <numerusform>%n изтрити файла - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, преминаване %2 от %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred не може да бъде стартиран</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Папката %1 не може да бъде изтрита</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Файлът %1 не може да бъде изтрит</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 е в хранилище с копиране при запис: презаписването му изисква %2, а свободни са %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 е разреден файл: презаписването му изисква %2, а свободни са %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Недостатъчни права</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Кешът за размери %1 е повреден и съдържа повече от %2: ще бъде оставен непроменен.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Кешът за размери %1 е повреден: ще бъде изтрит, а %2 в него ще бъдат презаписани.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 беше повреден (не е обикновен файл или е твърде голям за четене) и беше изтрит.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 е повреден (твърде голям за четене) и е оставен непроменен.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Наистина ли искате надеждно да изтриете %Ln елемент в кошчето?</numerusform>
            <numerusform>Наистина ли искате надеждно да изтриете %Ln елемента в кошчето?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Изтрива се и %Ln запис за елемент, който вече не е в кошчето, но още назовава откъде е дошъл.</numerusform>
            <numerusform>Изтриват се и %Ln записа за елементи, които вече не са в кошчето, но още назовават откъде са дошли.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>В кошчето няма елементи, а само %Ln запис за елемент, който вече не е там, но още назовава откъде е дошъл. Наистина ли искате надеждно да го изтриете?</numerusform>
            <numerusform>В кошчето няма елементи, а само %Ln записа за елементи, които вече не са там, но още назовават откъде са дошли. Наистина ли искате надеждно да ги изтриете?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Наистина ли искате надеждно да изтриете всичко в кошчето?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Кошчето е празно.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Нищо не е изтрито от кошчето.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Няма дисплей, на който да се поиска потвърждение: нищо не е изтрито.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 е оставен в кошчето непроменен: върху него е монтирана друга файлова система (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>неизвестен източник</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Папката на кошчето %1 е оставена непроменена: други потребители могат да преименуват съдържанието на папката над нея, така че не може да се установи, че е ваша.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Папката на кошчето %1 е оставена непроменена: тя е връзка към друго място.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Файловата система на %1 не отговори: ваша папка на кошчето там, ако има такава, е оставена непроменена.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Папката на кошчето %1 е оставена непроменена: върху нея е монтирана друга файлова система.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Плот</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Свалени</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Публични</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблони</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Видео</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Тук няма файлова система, чието свободно място можете да презапишете.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 свободни (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Свободното място на коя файлова система да бъде презаписано?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Да се презапише ли свободното място на %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 на %2 (%3): ще бъдат презаписани %4 свободно място.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Поне %1, които %2 пази за себе си, не могат да бъдат презаписани, дори от root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, които ext4 пази за себе си, не могат да бъдат презаписани, дори от root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Към края дискът ще бъде пълен за кратко: тогава други програми може да не успеят да записват.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 са запазени за системата: само root може да ги презапише.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>В хранилище с копиране при запис (%1) това, което моментните снимки още пазят, не е свободно и не се презаписва.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Флаш устройството пази резервни блокове, до които никоя програма няма достъп.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Имената на изтрити файлове, които папките все още пазят, и съдържанието на журнала на файловата система не се презаписват.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Нищо не е записано: зададената папка е празен път.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Няма дисплей, на който да се поиска потвърждение: нищо не е записано.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Свободното място на %1 не е презаписано: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Нищо повече не е презаписано: презаписването като администратор изисква pkexec на polkit, който не е инсталиран.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Нищо повече не е презаписано: паролата на администратора не е въведена.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Нищо повече не е презаписано: в тази сесия няма агент за идентификация, който да поиска паролата на администратора.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Нищо повече не е презаписано: идентификацията на администратора не успя или polkit не я позволява.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Нищо повече не е презаписано: pkexec не стартира запълването като администратор (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Нищо повече не е презаписано: pkexec не можа да бъде стартиран.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>запълването като администратор завърши, без да съобщи как е минало.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Файловата система под папката се промени.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>файловата система спря да отговаря (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>дискова квота спря запълването, като %1 от свободното място не са презаписани.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>в нея не е останал свободен инод, така че не може да се създаде файл, който да я запълни.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>не може да се създаде файл, който да я запълни (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Изчистване на свободното място</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отказ</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Освобождаване на мястото...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Напредък на презаписването</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Каква част от свободното място е презаписана</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Презаписани</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Оставащо време</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Спира презаписването и веднага освобождава мястото</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Изчакване на паролата на администратора...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 от %2 презаписани</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Устройството е уведомено кои блокове са свободни (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Устройството не приема списък със свободни блокове: нямаше какво повече да му се съобщи.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Устройството не е уведомено кои блокове са свободни: файловата му система (%1) не приема такъв списък.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Устройството не е уведомено кои блокове са свободни: това изисква root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Нищо не е записано: запълването не можа да бъде стартирано.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Може да са достигнати системните ограничения за процеси или памет.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 от това е свободно място за метаданни: %2 пази там съдържанието на малки файлове, така че това на изтритите може да остане четимо.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Поне %1, които файловата система пази за себе си, не можаха да бъдат презаписани.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, които файловата система пази за себе си, не можаха да бъдат презаписани.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln свободен инод не можа да бъде презаписан: %1 пази съдържанието на много малки файлове в техните иноди, така че това на изтритите може да остане четимо.</numerusform>
            <numerusform>%Ln свободни инода не можаха да бъдат презаписани: %1 пази съдържанието на много малки файлове в техните иноди, така че това на изтритите може да остане четимо.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n файл, оставен от по-ранно запълване, беше изтрит първо.</numerusform>
            <numerusform>%n файла, оставени от по-ранно запълване, бяха изтрити първо.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Спряно: %1 от %2 бяха презаписани. Мястото отново е свободно.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Презаписване като &amp;администратор</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>На %2 са презаписани %1 свободно място.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Свободното място на %1 не можа да бъде презаписано: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 бяха презаписани. Мястото отново е свободно.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 бяха презаписани. Мястото може да не е отново свободно: запълването като администратор може да е оставило файлове със скрити имена в %2, които следващото изчистване на %2 като администратор изтрива.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 бяха презаписани. Мястото може да не е отново свободно: следващото изчистване на тази файлова система освобождава оставеното от това.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>на запълването като администратор не е зададена папка за запълване.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>папката вече не е избраната.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>на запълването като администратор не е съобщено кой го е поискал.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>запълването като администратор не можа да провери дали можете да записвате в %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>запълването не можа да бъде стартирано.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>запълването се провали, без да съобщи причината.</translation>
    </message>
</context>
</TS>
