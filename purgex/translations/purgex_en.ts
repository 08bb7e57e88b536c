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
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete %n items?</source>
        <translation>
            <numerusform>Are you sure you want to delete %n item?</numerusform>
            <numerusform>Are you sure you want to delete %n items?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nothing was removed: %n of the selected items does not exist.</numerusform>
            <numerusform>Nothing was removed: %n of the selected items do not exist.</numerusform>
        </translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>No display to ask for confirmation on: nothing was removed.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>The root folder &quot;/&quot; is never removed.</translation>
    </message>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 added to %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 added to %2 (restart %2 to see it)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 is already in %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 removed from %2</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME is not set: the menus of the file managers were left as they are.</translation>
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
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n file still has other names; its contents were not overwritten.</numerusform>
            <numerusform>%n files still have other names; their contents were not overwritten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n file removed - %1</numerusform>
            <numerusform>%n files removed - %1</numerusform>
        </translation>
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
