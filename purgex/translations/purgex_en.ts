<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n thumbnail or record of recent files can&apos;t be removed: you may not change the folder that holds it.</numerusform>
            <numerusform>%n thumbnails or records of recent files can&apos;t be removed: you may not change the folders that hold them.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 shows or names a removed file, and could not be removed.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 shows or names a removed file, and has other names: its contents stay under them.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln record of a removed file stays in the list of recent files.</numerusform>
            <numerusform>%Ln records of removed files stay in the list of recent files.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>The data folder %1 did not answer: records of what is removed may stay there.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>The list of recent files %1 could not be written: %2. It was left as it is.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>The old contents of the list of recent files %1 could not be overwritten.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>The list of recent files %1 kept changing: it was left as it is.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln record of recent files</numerusform>
            <numerusform>%Ln records of recent files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>and its %Ln thumbnail and %1</numerusform>
            <numerusform>and its %Ln thumbnails and %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>and its %Ln thumbnail and %1</numerusform>
            <numerusform>and its %Ln thumbnails and %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>and their %Ln thumbnail and %1</numerusform>
            <numerusform>and their %Ln thumbnails and %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>and its %Ln thumbnail</numerusform>
            <numerusform>and its %Ln thumbnails</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>and its %Ln thumbnail</numerusform>
            <numerusform>and its %Ln thumbnails</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>and their %Ln thumbnail</numerusform>
            <numerusform>and their %Ln thumbnails</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>and its %Ln record of recent files</numerusform>
            <numerusform>and its %Ln records of recent files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>and its %Ln record of recent files</numerusform>
            <numerusform>and its %Ln records of recent files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>and their %Ln record of recent files</numerusform>
            <numerusform>and their %Ln records of recent files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Also removed: %Ln thumbnail and %1.</numerusform>
            <numerusform>Also removed: %Ln thumbnails and %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln record of recent files</numerusform>
            <numerusform>%Ln records of recent files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Also removed: %Ln thumbnail.</numerusform>
            <numerusform>Also removed: %Ln thumbnails.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Also removed: %Ln record of recent files.</numerusform>
            <numerusform>Also removed: %Ln records of recent files.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>It is mounted read-only.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>It is held in memory (%1): what was removed there is gone when it is unmounted.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>It is an overlay (%1): its free space is that of the file systems beneath it.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>You may not write in %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 is not a folder that can be read.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 added to %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 added to %2 (restart %2 to see it)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</translation>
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
        <source>%1 could not be changed in %2</source>
        <translation>%1 could not be changed in %2</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>The menus of the file managers were left as they are: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 is not a folder of yours alone</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>another run is still changing them</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 is not well-formed (%2): it was left as it is.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 can&apos;t be edited safely (%2): it was left as it is.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 is read-only: it was left as it is.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Securely empty Trash</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Securely wipe free space</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>shred;erase;wipe;secure;delete;remove;trash;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Overwrite the free space of a file system, so that removed files can&apos;t be read back</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>shred;erase;wipe;secure;overwrite;free space;disk;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Shred Trash</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Wipe Free Space</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME is not set: the menus of the file managers were left as they are.</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 added to the application menu</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 is already in the application menu</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 removed from the application menu</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 could not be changed in the application menu</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Overwrite the free space that only the administrator can reach</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</translation>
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
        <translation>Show Details...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Hide Details...</translation>
    </message>
</context>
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
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>unknown source</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n file can&apos;t be overwritten: it belongs to another user.</numerusform>
            <numerusform>%n files can&apos;t be overwritten: they belong to another user.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n file can&apos;t be removed: it is immutable or append-only.</numerusform>
            <numerusform>%n files can&apos;t be removed: they are immutable or append-only.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n item can&apos;t be removed: you may not change the folder that holds it. The removal stops there, before anything of it is overwritten.</numerusform>
            <numerusform>%n items can&apos;t be removed: you may not change the folders that hold them. The removal stops there, before anything of theirs is overwritten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n folder can&apos;t be emptied: you may not change it.</numerusform>
            <numerusform>%n folders can&apos;t be emptied: you may not change them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n item inside is on another file system: the removal stops there.</numerusform>
            <numerusform>%n items inside are on another file system: the removal stops at the first.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>and %Ln more</numerusform>
            <numerusform>and %Ln more</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>This is your home folder.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 is your home folder.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>This is your %1 folder.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 is your %2 folder.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>This folder holds your home folder.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 holds your home folder.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln file, %1</numerusform>
            <numerusform>%Ln files, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Are you sure you want to delete this %Ln item?</numerusform>
            <numerusform>Are you sure you want to delete these %Ln items?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Counting...</translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>At least %Ln file, %1</numerusform>
            <numerusform>At least %Ln files, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Counting... %Ln file, %1</numerusform>
            <numerusform>Counting... %Ln files, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln folder</numerusform>
            <numerusform>%Ln folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln file in %1, %2</numerusform>
            <numerusform>%Ln files in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>At least %Ln file in %1, %2</numerusform>
            <numerusform>At least %Ln files in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Counting... %Ln file in %1, %2</numerusform>
            <numerusform>Counting... %Ln files in %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Are you sure you want to delete the folder %1 itself, with everything in it?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Only files on this computer can be removed securely.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nothing was removed: %n of the selected items does not exist.</numerusform>
            <numerusform>Nothing was removed: %n of the selected items do not exist.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nothing was removed: %1 does not exist.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>No display to ask for confirmation on: nothing was removed.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>The root folder &quot;/&quot; is never removed.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 from %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 in the Trash</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 in the Trash, with no record of where it came from</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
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
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 stays: a file system is mounted on it.</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Stopping after the current file...</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln file removed, %1 overwritten.</numerusform>
            <numerusform>%Ln files removed, %1 overwritten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln file removed before the failure, %1 overwritten.</numerusform>
            <numerusform>%Ln files removed before the failure, %1 overwritten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Removal progress</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>How much of the selection has been overwritten and removed</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>How many files are gone, and the name of the one at hand</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>About how long the removal still takes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Stops after the current file: what is not removed by then stays</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>about %n second left</numerusform>
            <numerusform>about %n seconds left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>about %n minute left</numerusform>
            <numerusform>about %n minutes left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>about %n hour left</numerusform>
            <numerusform>about %n hours left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 of %Ln file - %2</numerusform>
            <numerusform>%L1 of %Ln files - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln record of an item no longer in the Trash removed.</numerusform>
            <numerusform>%Ln records of items no longer in the Trash removed.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Not everything was removed: %Ln item changed or went away after the question, and was left as it is.</numerusform>
            <numerusform>Not everything was removed: %Ln items changed or went away after the question, and were left as they are.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nothing was removed.</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Not everything was removed: some of it was left as it is.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln of the chosen items is still there, whole or in part.</numerusform>
            <numerusform>%Ln of the chosen items are still there, whole or in part.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Stopped: %Ln file removed, %1 overwritten.</numerusform>
            <numerusform>Stopped: %Ln files removed, %1 overwritten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nothing was removed: the removal could not be started.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>The system&apos;s limits on processes or memory may have been reached.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 shows or names a removed file, and has other names: its contents stay under them.</translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, pass %2 of %3</translation>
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
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 is a sparse file: overwriting it needs %2, and %3 are free.</translation>
    </message>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred cannot be started</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>The size cache %1 is damaged and holds more than %2: it will be left as it is.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 was damaged (no plain file, or too large to read) and was removed.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 is damaged (too large to read) and was left as it is.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Are you sure you want to securely remove the %Ln item in the Trash?</numerusform>
            <numerusform>Are you sure you want to securely remove the %Ln items in the Trash?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln record of an item no longer in the Trash, which still names where it came from, goes too.</numerusform>
            <numerusform>%Ln records of items no longer in the Trash, which still name where they came from, go too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>The Trash holds no items, but %Ln record of an item no longer there, which still names where it came from. Are you sure you want to securely remove it?</numerusform>
            <numerusform>The Trash holds no items, but %Ln records of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Are you sure you want to securely remove everything in the Trash?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>The Trash is empty.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Nothing was removed from the Trash.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>No display to ask for confirmation on: nothing was removed.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>unknown source</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>The trash folder %1 was left as it is: it is a link to another place.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>The trash folder %1 was left as it is: another file system is mounted on it.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pictures</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Templates</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>There is no file system here whose free space you may overwrite.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 free (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Which file system&apos;s free space should be overwritten?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Overwrite the free space of %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 on %2 (%3): %4 free will be overwritten.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>The disk will be full for a moment near the end: other programs may fail to write then.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 are kept for the system: only root can overwrite them.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>A flash drive keeps spare blocks that no program can reach.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nothing was written: the folder given is an empty path.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>No display to ask for confirmation on: nothing was written.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>The free space of %1 is not overwritten: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nothing more was overwritten: the administrator&apos;s password was not given.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nothing more was overwritten: pkexec could not be started.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>the administrator&apos;s fill ended without saying how it went.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>The file system changed under the folder.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>the file system stopped answering (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>a disk quota stopped the fill, with %1 of the free space not overwritten.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>it has no free inode left, so no file can be made to fill it.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>no file can be made to fill it (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Wipe free space</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Giving the space back...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Overwriting progress</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>How much of the free space has been overwritten</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Overwritten</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Time left</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Stops overwriting and gives the space back at once</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Waiting for the administrator&apos;s password...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 of %2 overwritten</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>The device was told which blocks are free (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>The device takes no list of free blocks: there was nothing more to tell it.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>The device was not told which blocks are free: its file system (%1) takes no such list.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nothing was written: the fill could not be started.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>The system&apos;s limits on processes or memory may have been reached.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>At least %1 that the file system keeps for itself could not be overwritten.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 that the file system keeps for itself could not be overwritten.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln free inode could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</numerusform>
            <numerusform>%Ln free inodes could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n file that an earlier fill left was removed first.</numerusform>
            <numerusform>%n files that an earlier fill left were removed first.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Stopped: %1 of %2 had been overwritten. The space is free again.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Overwrite as &amp;administrator</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 of free space overwritten on %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>The free space of %1 could not be overwritten: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 had been overwritten. The space is free again.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>the administrator&apos;s fill was given no folder to fill.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>the folder is no longer the one chosen.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>the administrator&apos;s fill was not told who asked for it.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>the administrator&apos;s fill could not check whether you may write in %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>the fill could not be started.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>the fill failed without saying why.</translation>
    </message>
</context>
</TS>
