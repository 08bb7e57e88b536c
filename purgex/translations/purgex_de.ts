<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>QObject</name>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>„purgex --help“ liefert weitere Informationen</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>den Ordner</translation>
    </message>
    <message>
        <source>file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Möchten Sie %1 %2 wirklich löschen?</translation>
    </message>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>Aufruf: purgex [OPTIONEN]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>  oder: purgex DATEI</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  das Menü des Dateimanagers einrichten</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Sicher löschen</translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Sicher löschen</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Erfolgreich gelöscht</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Der Ordner %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Die Datei %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Unzureichende Berechtigungen</translation>
    </message>
</context>
</TS>
