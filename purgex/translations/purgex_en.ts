<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>QObject</name>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Try `purgex --help&apos; for more information</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>file</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Are you sure you want to delete %1 %2?</translation>
    </message>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>USAGE: purgex [OPTIONS]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   or: purgex FILE</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       display this help and exit</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  configure menu of file manager</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Secure remove</translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Secure remove</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Removed successfully</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Can&apos;t remove folder %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Can&apos;t remove file %1</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Not enough permissions</translation>
    </message>
</context>
</TS>
