<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n миниатюру или запись о недавних файлах нельзя удалить: вам нельзя изменять папку, в которой она лежит.</numerusform>
            <numerusform>%n миниатюры или записи о недавних файлах нельзя удалить: вам нельзя изменять папки, в которых они лежат.</numerusform>
            <numerusform>%n миниатюр или записей о недавних файлах нельзя удалить: вам нельзя изменять папки, в которых они лежат.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 показывает или называет удалённый файл, и его не удалось удалить.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 показывает или называет удалённый файл, и у него есть другие имена: под ними его содержимое остаётся.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln запись об удалённом файле остаётся в списке недавних файлов.</numerusform>
            <numerusform>%Ln записи об удалённых файлах остаются в списке недавних файлов.</numerusform>
            <numerusform>%Ln записей об удалённых файлах остаются в списке недавних файлов.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Список недавних файлов %1 — это ссылка: он остаётся как есть и может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Список недавних файлов %1 принадлежит другому пользователю: он остаётся как есть и может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Список недавних файлов %1 занимает больше %2: он остаётся как есть и может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Список недавних файлов %1 — не обычный файл: он остаётся как есть и может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Список недавних файлов %1 не удаётся прочитать (%2): он остаётся как есть и может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Список недавних файлов %1 повреждён: он остаётся как есть и может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Список недавних файлов %1 доступен только для чтения: он остаётся как есть и может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>У списка недавних файлов %1 есть другие имена: он остаётся как есть и может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Папка миниатюр %1 — это ссылка: по ней не переходят, и она может по-прежнему содержать миниатюры удаляемого.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Папка миниатюр %1 находится в другой файловой системе: её содержимое не просматривается, и она может по-прежнему содержать миниатюры удаляемого.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Папка недавних документов %1 — это ссылка: по ней не переходят, и она может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Папка недавних документов %1 находится в другой файловой системе: её содержимое не просматривается, и она может по-прежнему называть удаляемое.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Папка кэша %1 не ответила: там могут остаться миниатюры удаляемого.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Папка данных %1 не ответила: там могут остаться записи об удаляемом.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Не удалось записать список недавних файлов %1: %2. Он оставлен как есть.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Не удалось перезаписать прежнее содержимое списка недавних файлов %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Список недавних файлов %1 постоянно менялся: он оставлен как есть.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln запись о недавних файлах</numerusform>
            <numerusform>%Ln записи о недавних файлах</numerusform>
            <numerusform>%Ln записей о недавних файлах</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и его %Ln миниатюра и %1</numerusform>
            <numerusform>и его %Ln миниатюры и %1</numerusform>
            <numerusform>и его %Ln миниатюр и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и её %Ln миниатюра и %1</numerusform>
            <numerusform>и её %Ln миниатюры и %1</numerusform>
            <numerusform>и её %Ln миниатюр и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>и их %Ln миниатюра и %1</numerusform>
            <numerusform>и их %Ln миниатюры и %1</numerusform>
            <numerusform>и их %Ln миниатюр и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и его %Ln миниатюра</numerusform>
            <numerusform>и его %Ln миниатюры</numerusform>
            <numerusform>и его %Ln миниатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и её %Ln миниатюра</numerusform>
            <numerusform>и её %Ln миниатюры</numerusform>
            <numerusform>и её %Ln миниатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>и их %Ln миниатюра</numerusform>
            <numerusform>и их %Ln миниатюры</numerusform>
            <numerusform>и их %Ln миниатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и его %Ln запись о недавних файлах</numerusform>
            <numerusform>и его %Ln записи о недавних файлах</numerusform>
            <numerusform>и его %Ln записей о недавних файлах</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и её %Ln запись о недавних файлах</numerusform>
            <numerusform>и её %Ln записи о недавних файлах</numerusform>
            <numerusform>и её %Ln записей о недавних файлах</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>и их %Ln запись о недавних файлах</numerusform>
            <numerusform>и их %Ln записи о недавних файлах</numerusform>
            <numerusform>и их %Ln записей о недавних файлах</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Также удалены: %Ln миниатюра и %1.</numerusform>
            <numerusform>Также удалены: %Ln миниатюры и %1.</numerusform>
            <numerusform>Также удалены: %Ln миниатюр и %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln запись о недавних файлах</numerusform>
            <numerusform>%Ln записи о недавних файлах</numerusform>
            <numerusform>%Ln записей о недавних файлах</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Также удалена %Ln миниатюра.</numerusform>
            <numerusform>Также удалены %Ln миниатюры.</numerusform>
            <numerusform>Также удалено %Ln миниатюр.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Также удалена %Ln запись о недавних файлах.</numerusform>
            <numerusform>Также удалены %Ln записи о недавних файлах.</numerusform>
            <numerusform>Также удалено %Ln записей о недавних файлах.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Она смонтирована только для чтения.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Она находится в памяти (%1): удалённое там исчезает при размонтировании.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Это наложение (%1): её свободное место — это место файловых систем под ней.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Она не на диске этого компьютера (%1): что сохранится, решает сервер или программа за ней.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Это собственное представление ядра о себе (%1): в нём нет файлов на диске.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Вам нельзя писать в %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Его файловой системы нет в таблице монтирования, которую видит purgex, поэтому нельзя сказать, что это за система.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 — не папка, которую можно прочитать.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>«%1» добавлено в %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>«%1» добавлено в %2 (перезапустите %2, чтобы увидеть)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>«%1» добавлено в %2 (выполните «nautilus -q», чтобы загрузить)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>«%1» уже есть в %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>«%1» убрано из %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Не удалось изменить «%1» в %2</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Меню файловых менеджеров оставлены без изменений: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 — не ваш личный каталог</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>их ещё изменяет другой запуск</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 — некорректный XML (%2): файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 нельзя безопасно изменить (%2): файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 доступен только для чтения: файл оставлен без изменений.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Безопасно очистить корзину</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Безопасно стереть свободное место</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Перезаписать и удалить всё содержимое корзины, чтобы его нельзя было прочитать</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>шредер;стереть;безопасно;удалить;корзина;перезаписать;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Перезаписать свободное место файловой системы, чтобы удалённые файлы нельзя было прочитать</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>шредер;стереть;безопасно;перезаписать;свободное место;диск;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Стереть корзину</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Свободное место</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Переменная HOME не задана: меню файловых менеджеров не изменены.</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>«%1» добавлено в меню приложений</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>«%1» уже есть в меню приложений</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>«%1» убрано из меню приложений</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Не удалось изменить «%1» в меню приложений</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Перезаписать свободное место, доступное только администратору</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Для перезаписи от имени администратора свободного места файловой системы, в которой находится папка, названная в этой команде, требуется проверка подлинности: $(command_line)</translation>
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
        <translation>Показать подробности...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Скрыть подробности...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>По команде «purgex --help» можно получить дополнительную информацию</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>папку</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Вы действительно хотите удалить %1 %2?</translation>
    </message>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>ИСПОЛЬЗОВАНИЕ: purgex [ПАРАМЕТРЫ]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>          или: purgex ФАЙЛ</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       показать эту справку и выйти</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  настроить меню файлового менеджера</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Безопасное удаление</translation>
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
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>В файловой системе с копированием при записи или журнальной структурой (%1) перезапись не гарантирует, что прежнее содержимое исчезло.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>На флеш-накопителе устройство сохраняет старые копии перезаписанных данных: перезапись не гарантирует, что прежнее содержимое исчезло.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>В наложенной файловой системе (%1) перезапись затрагивает только верхний слой: нижние слои сохраняют свои копии.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>В сетевой файловой системе или FUSE (%1) сервер решает, что сохранить: перезапись не гарантирует, что прежнее содержимое исчезло.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 — корень смонтированной файловой системы (%2): её содержимое будет удалено, сама точка монтирования останется.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>источник неизвестен</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n файл нельзя перезаписать: он принадлежит другому пользователю.</numerusform>
            <numerusform>%n файла нельзя перезаписать: они принадлежат другому пользователю.</numerusform>
            <numerusform>%n файлов нельзя перезаписать: они принадлежат другому пользователю.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n файл нельзя удалить: он неизменяемый или только для дополнения.</numerusform>
            <numerusform>%n файла нельзя удалить: они неизменяемые или только для дополнения.</numerusform>
            <numerusform>%n файлов нельзя удалить: они неизменяемые или только для дополнения.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n элемент нельзя удалить: вам нельзя изменять папку, в которой он лежит. Удаление остановится на нём, ничего в нём не перезаписав.</numerusform>
            <numerusform>%n элемента нельзя удалить: вам нельзя изменять папки, в которых они лежат. Удаление остановится на них, ничего в них не перезаписав.</numerusform>
            <numerusform>%n элементов нельзя удалить: вам нельзя изменять папки, в которых они лежат. Удаление остановится на них, ничего в них не перезаписав.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n каталог нельзя очистить: вам не разрешено его изменять.</numerusform>
            <numerusform>%n каталога нельзя очистить: вам не разрешено их изменять.</numerusform>
            <numerusform>%n каталогов нельзя очистить: вам не разрешено их изменять.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n объект внутри находится в другой файловой системе: удаление на нём остановится.</numerusform>
            <numerusform>%n объекта внутри находятся в другой файловой системе: удаление остановится на первом.</numerusform>
            <numerusform>%n объектов внутри находятся в другой файловой системе: удаление остановится на первом.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>и ещё %Ln</numerusform>
            <numerusform>и ещё %Ln</numerusform>
            <numerusform>и ещё %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Это ваша домашняя папка.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 — ваша домашняя папка.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Это ваша папка «%1».</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 — ваша папка «%2».</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Эта папка содержит вашу домашнюю папку.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 содержит вашу домашнюю папку.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln файл, %1</numerusform>
            <numerusform>%Ln файла, %1</numerusform>
            <numerusform>%Ln файлов, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Вы действительно хотите удалить этот %Ln элемент?</numerusform>
            <numerusform>Вы действительно хотите удалить эти %Ln элемента?</numerusform>
            <numerusform>Вы действительно хотите удалить эти %Ln элементов?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Подсчёт…</translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Не менее %Ln файла, %1</numerusform>
            <numerusform>Не менее %Ln файлов, %1</numerusform>
            <numerusform>Не менее %Ln файлов, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Подсчёт… %Ln файл, %1</numerusform>
            <numerusform>Подсчёт… %Ln файла, %1</numerusform>
            <numerusform>Подсчёт… %Ln файлов, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln папке</numerusform>
            <numerusform>%Ln папках</numerusform>
            <numerusform>%Ln папках</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln файл в %1, %2</numerusform>
            <numerusform>%Ln файла в %1, %2</numerusform>
            <numerusform>%Ln файлов в %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Не менее %Ln файла в %1, %2</numerusform>
            <numerusform>Не менее %Ln файлов в %1, %2</numerusform>
            <numerusform>Не менее %Ln файлов в %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Подсчёт… %Ln файл в %1, %2</numerusform>
            <numerusform>Подсчёт… %Ln файла в %1, %2</numerusform>
            <numerusform>Подсчёт… %Ln файлов в %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Вы действительно хотите удалить саму папку %1 со всем её содержимым?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Безопасно удалить можно только файлы на этом компьютере.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Ничего не удалено: %n из выбранных объектов не существует.</numerusform>
            <numerusform>Ничего не удалено: %n из выбранных объектов не существуют.</numerusform>
            <numerusform>Ничего не удалено: %n из выбранных объектов не существуют.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Ничего не удалено: %1 не существует.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Нет дисплея, на котором можно запросить подтверждение: ничего не удалено.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Корневая папка «/» никогда не удаляется.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 из %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 в корзине</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 в корзине, без записи о том, откуда он</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байта</numerusform>
            <numerusform>%Ln байт</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Безопасное удаление</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Удаление успешно завершено</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>У %n файла остались другие имена; его содержимое не перезаписано.</numerusform>
            <numerusform>У %n файлов остались другие имена; их содержимое не перезаписано.</numerusform>
            <numerusform>У %n файлов остались другие имена; их содержимое не перезаписано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Удалён %n файл – %1</numerusform>
            <numerusform>Удалено %n файла – %1</numerusform>
            <numerusform>Удалено %n файлов – %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 остаётся: на нём смонтирована файловая система.</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Остановка после текущего файла…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Удалён %Ln файл, перезаписано %1.</numerusform>
            <numerusform>Удалено %Ln файла, перезаписано %1.</numerusform>
            <numerusform>Удалено %Ln файлов, перезаписано %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>До сбоя удалён %Ln файл, перезаписано %1.</numerusform>
            <numerusform>До сбоя удалено %Ln файла, перезаписано %1.</numerusform>
            <numerusform>До сбоя удалено %Ln файлов, перезаписано %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Ход удаления</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Какая часть выбранного перезаписана и удалена</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Сколько файлов удалено, и имя текущего</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Примерно сколько ещё продлится удаление</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Останавливается после текущего файла: то, что к тому времени не удалено, остаётся</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>осталось около %n секунды</numerusform>
            <numerusform>осталось около %n секунд</numerusform>
            <numerusform>осталось около %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>осталось около %n минуты</numerusform>
            <numerusform>осталось около %n минут</numerusform>
            <numerusform>осталось около %n минут</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>осталось около %n часа</numerusform>
            <numerusform>осталось около %n часов</numerusform>
            <numerusform>осталось около %n часов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 из %Ln файла - %2</numerusform>
            <numerusform>%L1 из %Ln файлов - %2</numerusform>
            <numerusform>%L1 из %Ln файлов - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Удалена %Ln запись об объекте, которого уже нет в корзине.</numerusform>
            <numerusform>Удалены %Ln записи об объектах, которых уже нет в корзине.</numerusform>
            <numerusform>Удалено %Ln записей об объектах, которых уже нет в корзине.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Удалено не всё: %Ln объект изменился или исчез после вопроса и оставлен как есть.</numerusform>
            <numerusform>Удалено не всё: %Ln объекта изменились или исчезли после вопроса и оставлены как есть.</numerusform>
            <numerusform>Удалено не всё: %Ln объектов изменились или исчезли после вопроса и оставлены как есть.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Ничего не удалено.</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Удалено не всё: часть оставлена как есть.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln из выбранных элементов ещё на месте, целиком или частично.</numerusform>
            <numerusform>%Ln из выбранных элементов ещё на месте, целиком или частично.</numerusform>
            <numerusform>%Ln из выбранных элементов ещё на месте, целиком или частично.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Остановлено: удалён %Ln файл, перезаписано %1.</numerusform>
            <numerusform>Остановлено: удалено %Ln файла, перезаписано %1.</numerusform>
            <numerusform>Остановлено: удалено %Ln файлов, перезаписано %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Ничего не удалено: удаление не удалось запустить.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Возможно, достигнуты системные ограничения на процессы или память.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 показывает или называет удалённый файл, и у него есть другие имена: под ними его содержимое остаётся.</translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, проход %2 из %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Не удалось удалить папку %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Не удалось удалить файл %1</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Недостаточно прав</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 — разреженный файл: для перезаписи нужно %2, а свободно %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; не удаётся запустить shred</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 — на хранилище с копированием при записи: для перезаписи нужно %2, а свободно %3.</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Кэш размеров %1 повреждён и занимает больше %2: он будет оставлен как есть.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Кэш размеров %1 повреждён: он будет удалён, а занятые им %2 перезаписаны.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 был повреждён (не обычный файл или слишком велик для чтения) и удалён.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 повреждён (слишком велик для чтения) и оставлен как есть.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Безопасно удалить %Ln объект из корзины?</numerusform>
            <numerusform>Безопасно удалить %Ln объекта из корзины?</numerusform>
            <numerusform>Безопасно удалить %Ln объектов из корзины?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Также будет удалена %Ln запись об объекте, которого уже нет в корзине, но которая ещё указывает, откуда он был удалён.</numerusform>
            <numerusform>Также будут удалены %Ln записи об объектах, которых уже нет в корзине, но которые ещё указывают, откуда они были удалены.</numerusform>
            <numerusform>Также будут удалены %Ln записей об объектах, которых уже нет в корзине, но которые ещё указывают, откуда они были удалены.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>В корзине нет объектов, но есть %Ln запись об объекте, которого там уже нет; она ещё указывает, откуда он был удалён. Безопасно удалить её?</numerusform>
            <numerusform>В корзине нет объектов, но есть %Ln записи об объектах, которых там уже нет; они ещё указывают, откуда те были удалены. Безопасно удалить их?</numerusform>
            <numerusform>В корзине нет объектов, но есть %Ln записей об объектах, которых там уже нет; они ещё указывают, откуда те были удалены. Безопасно удалить их?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Вы уверены, что хотите надёжно удалить всё содержимое корзины?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Корзина пуста.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Из корзины ничего не удалено.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Нет дисплея, на котором можно запросить подтверждение: ничего не удалено.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 оставлен в корзине как есть: на нём смонтирована другая файловая система (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>источник неизвестен</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Папка корзины %1 оставлена как есть: другие пользователи могут переименовывать то, что лежит в папке над ней, поэтому нельзя сказать, что она ваша.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Папка корзины %1 оставлена как есть: это ссылка на другое место.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Файловая система на %1 не ответила: ваша папка корзины там, если она есть, оставлена как есть.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Папка корзины %1 оставлена как есть: на ней смонтирована другая файловая система.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Рабочий стол</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документы</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музыка</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Общедоступные</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблоны</translation>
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
        <translation>Здесь нет файловой системы, свободное место которой вы можете перезаписать.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: свободно %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Свободное место какой файловой системы перезаписать?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Перезаписать свободное место на %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 на %2 (%3): будет перезаписано %4 свободного места.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Не менее %1, которые %2 оставляет для себя, нельзя перезаписать даже от имени root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, которые ext4 оставляет для себя, нельзя перезаписать даже от имени root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Ближе к концу диск на миг заполнится: другие программы тогда могут не суметь записать.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 зарезервировано для системы: перезаписать это может только root.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>На хранилище с копированием при записи (%1) то, что удерживают снимки, не свободно и не перезаписывается.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Флеш-накопитель хранит резервные блоки, до которых не добраться ни одной программе.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Имена удалённых файлов, которые ещё хранят папки, и содержимое журнала файловой системы не перезаписываются.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Ничего не записано: указанная папка — пустой путь.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Нет экрана для вопроса: ничего не записано.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Свободное место на %1 не перезаписывается: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Больше ничего не перезаписано: для перезаписи от имени администратора нужен pkexec из polkit, а он не установлен.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Больше ничего не перезаписано: пароль администратора не был введён.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Больше ничего не перезаписано: в этом сеансе не запущен агент проверки подлинности, который запросил бы пароль администратора.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Больше ничего не перезаписано: проверка подлинности администратора не удалась, или polkit этого не разрешает.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Больше ничего не перезаписано: pkexec не запустил заполнение от имени администратора (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Больше ничего не перезаписано: не удалось запустить pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>заполнение от имени администратора завершилось, не сообщив, чем кончилось.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Файловая система папки изменилась.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>файловая система перестала отвечать (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>заполнение остановила дисковая квота: %1 свободного места не перезаписаны.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>в ней не осталось свободных индексных дескрипторов, поэтому нельзя создать файл для заполнения.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>нельзя создать файл для заполнения (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Безопасно стереть свободное место</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Место освобождается…</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Ход перезаписи</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Сколько свободного места уже перезаписано</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Перезаписано</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Осталось времени</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Прекращает перезапись и сразу освобождает место</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Ожидание пароля администратора...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Перезаписано %1 из %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Устройству сообщено, какие блоки свободны (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Устройство не принимает список свободных блоков: больше сообщать было нечего.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Устройству не сообщено, какие блоки свободны: его файловая система (%1) не принимает такой список.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Устройству не сообщено, какие блоки свободны: для этого нужен root («sudo fstrim %1»).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Ничего не записано: заполнение не удалось запустить.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Возможно, достигнуты системные ограничения на процессы или память.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>Из них %1 — свободное место для метаданных: %2 хранит там содержимое небольших файлов, так что содержимое удалённых может остаться читаемым.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Не менее %1, которые файловая система оставляет для себя, перезаписать не удалось.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, которые файловая система оставляет для себя, перезаписать не удалось.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln свободный индексный дескриптор перезаписать не удалось: %1 хранит содержимое крошечных файлов в их индексных дескрипторах, так что содержимое удалённых может остаться читаемым.</numerusform>
            <numerusform>%Ln свободных индексных дескриптора перезаписать не удалось: %1 хранит содержимое крошечных файлов в их индексных дескрипторах, так что содержимое удалённых может остаться читаемым.</numerusform>
            <numerusform>%Ln свободных индексных дескрипторов перезаписать не удалось: %1 хранит содержимое крошечных файлов в их индексных дескрипторах, так что содержимое удалённых может остаться читаемым.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Сначала удалён %n файл, оставшийся от прежнего заполнения.</numerusform>
            <numerusform>Сначала удалены %n файла, оставшиеся от прежнего заполнения.</numerusform>
            <numerusform>Сначала удалено %n файлов, оставшихся от прежнего заполнения.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Остановлено: было перезаписано %1 из %2. Место снова свободно.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Перезаписать от имени &amp;администратора</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Перезаписано %1 свободного места на %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Не удалось перезаписать свободное место на %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Было перезаписано %1. Место снова свободно.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Было перезаписано %1. Место, возможно, не освобождено: заполнение от имени администратора могло оставить в %2 файлы со скрытыми именами, которые удалит следующая очистка %2 от имени администратора.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Было перезаписано %1. Место, возможно, не освобождено: следующая очистка этой файловой системы освободит то, что осталось от этой.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>заполнению от имени администратора не указана папка.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>папка уже не та, что была выбрана.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>заполнению от имени администратора не сообщено, кто его запросил.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>заполнение от имени администратора не смогло проверить, можно ли вам писать в %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>заполнение не удалось запустить.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>заполнение не удалось, причина не сообщена.</translation>
    </message>
</context>
</TS>
