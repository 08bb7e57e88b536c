<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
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
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Безопасное удаление</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Удаление успешно завершено</translation>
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
</context>
</TS>
