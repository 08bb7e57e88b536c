<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>QObject</name>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Спробуйте «purgex --help», щоб дізнатися більше</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>теку</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Ви справді бажаєте вилучити %1 %2?</translation>
    </message>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>ВИКОРИСТАННЯ: purgex [ПАРАМЕТРИ]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>         або: purgex ФАЙЛ</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  налаштувати меню файлового менеджера</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Безпечне вилучення</translation>
    </message>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>У файловій системі з копіюванням під час запису або журнальною структурою (%1) перезапис не гарантує, що попередній вміст зник.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>На флеш-накопичувачі пристрій зберігає старі копії перезаписаних даних: перезапис не гарантує, що попередній вміст зник.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>У мережевій файловій системі або FUSE (%1) сервер вирішує, що зберегти: перезапис не гарантує, що попередній вміст зник.</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items?</source>
        <translation>
            <numerusform>Ви справді бажаєте вилучити %n об’єкт?</numerusform>
            <numerusform>Ви справді бажаєте вилучити %n об’єкти?</numerusform>
            <numerusform>Ви справді бажаєте вилучити %n об’єктів?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Нічого не вилучено: %n з вибраних об’єктів не існує.</numerusform>
            <numerusform>Нічого не вилучено: %n з вибраних об’єктів не існують.</numerusform>
            <numerusform>Нічого не вилучено: %n з вибраних об’єктів не існують.</numerusform>
        </translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Немає дисплея, на якому можна запитати підтвердження: нічого не вилучено.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Коренева тека «/» ніколи не вилучається.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>«%1» додано до %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>«%1» додано до %2 (перезапустіть %2, щоб побачити)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>«%1» вже є в %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>«%1» прибрано з %2</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Змінну HOME не задано: меню файлових менеджерів не змінено.</translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Безпечне вилучення</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Вилучення успішно завершено</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>У %n файлу залишилися інші імена; його вміст не перезаписано.</numerusform>
            <numerusform>У %n файлів залишилися інші імена; їхній вміст не перезаписано.</numerusform>
            <numerusform>У %n файлів залишилися інші імена; їхній вміст не перезаписано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Вилучено %n файл – %1</numerusform>
            <numerusform>Вилучено %n файли – %1</numerusform>
            <numerusform>Вилучено %n файлів – %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Не вдалося вилучити теку %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Не вдалося вилучити файл %1</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Недостатньо прав доступу</translation>
    </message>
</context>
</TS>
