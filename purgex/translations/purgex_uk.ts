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
