<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sr_RS">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln запис о недавним датотекама</numerusform>
            <numerusform>%Ln записа о недавним датотекама</numerusform>
            <numerusform>%Ln записа о недавним датотекама</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и њена %Ln сличица и %1</numerusform>
            <numerusform>и њене %Ln сличице и %1</numerusform>
            <numerusform>и њених %Ln сличица и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и њена %Ln сличица и %1</numerusform>
            <numerusform>и њене %Ln сличице и %1</numerusform>
            <numerusform>и њених %Ln сличица и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>и њихова %Ln сличица и %1</numerusform>
            <numerusform>и њихове %Ln сличице и %1</numerusform>
            <numerusform>и њихових %Ln сличица и %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и њена %Ln сличица</numerusform>
            <numerusform>и њене %Ln сличице</numerusform>
            <numerusform>и њених %Ln сличица</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и њена %Ln сличица</numerusform>
            <numerusform>и њене %Ln сличице</numerusform>
            <numerusform>и њених %Ln сличица</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>и њихова %Ln сличица</numerusform>
            <numerusform>и њихове %Ln сличице</numerusform>
            <numerusform>и њихових %Ln сличица</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>и њен %Ln запис о недавним датотекама</numerusform>
            <numerusform>и њена %Ln записа о недавним датотекама</numerusform>
            <numerusform>и њених %Ln записа о недавним датотекама</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>и њен %Ln запис о недавним датотекама</numerusform>
            <numerusform>и њена %Ln записа о недавним датотекама</numerusform>
            <numerusform>и њених %Ln записа о недавним датотекама</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>и њихов %Ln запис о недавним датотекама</numerusform>
            <numerusform>и њихова %Ln записа о недавним датотекама</numerusform>
            <numerusform>и њихових %Ln записа о недавним датотекама</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n сличица или запис о недавним датотекама не може да се обрише: немате дозволу да мењате фасциклу у којој се налази.</numerusform>
            <numerusform>%n сличице или записа о недавним датотекама не могу да се обришу: немате дозволу да мењате фасцикле у којима се налазе.</numerusform>
            <numerusform>%n сличица или записа о недавним датотекама не могу да се обришу: немате дозволу да мењате фасцикле у којима се налазе.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Такође обрисано: %Ln сличица и %1.</numerusform>
            <numerusform>Такође обрисано: %Ln сличице и %1.</numerusform>
            <numerusform>Такође обрисано: %Ln сличица и %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln запис о недавним датотекама</numerusform>
            <numerusform>%Ln записа о недавним датотекама</numerusform>
            <numerusform>%Ln записа о недавним датотекама</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Такође обрисано: %Ln сличица.</numerusform>
            <numerusform>Такође обрисано: %Ln сличице.</numerusform>
            <numerusform>Такође обрисано: %Ln сличица.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Такође обрисано: %Ln запис о недавним датотекама.</numerusform>
            <numerusform>Такође обрисано: %Ln записа о недавним датотекама.</numerusform>
            <numerusform>Такође обрисано: %Ln записа о недавним датотекама.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 приказује или наводи обрисану датотеку, а брисање није успело.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 приказује или наводи обрисану датотеку и има друга имена: садржај остаје под њима.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln запис о обрисаној датотеци остаје на списку недавних датотека.</numerusform>
            <numerusform>%Ln записа о обрисаним датотекама остају на списку недавних датотека.</numerusform>
            <numerusform>%Ln записа о обрисаним датотекама остају на списку недавних датотека.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Фасцикла са сличицама %1 је веза: не прати се и можда и даље садржи сличице онога што је обрисано.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Фасцикла са сличицама %1 је на другом систему датотека: не прегледа се и можда и даље садржи сличице онога што је обрисано.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Фасцикла недавних докумената %1 је веза: не прати се и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Фасцикла недавних докумената %1 је на другом систему датотека: не прегледа се и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Фасцикла кеша %1 није одговорила: сличице онога што је обрисано можда остају тамо.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Фасцикла података %1 није одговорила: записи о ономе што је обрисано можда остају тамо.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Списак недавних датотека %1 је веза: остављен је непромењен и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Списак недавних датотека %1 припада другом кориснику: остављен је непромењен и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Списак недавних датотека %1 је већи од %2: остављен је непромењен и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Списак недавних датотека %1 није обична датотека: остављен је непромењен и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Списак недавних датотека %1 не може да се прочита (%2): остављен је непромењен и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Списак недавних датотека %1 је оштећен: остављен је непромењен и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Списак недавних датотека %1 је само за читање: остављен је непромењен и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Списак недавних датотека %1 има друга имена: остављен је непромењен и можда и даље наводи оно што је обрисано.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Списак недавних датотека %1 није могао да се упише: %2. Остављен је непромењен.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Стари садржај списка недавних датотека %1 није могао да се препише.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Списак недавних датотека %1 се стално мењао: остављен је непромењен.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Монтиран је само за читање.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Налази се у меморији (%1): оно што је ту обрисано нестаје када се демонтира.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>То је преклопни систем датотека (%1): његов слободан простор је простор система датотека испод њега.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Није на диску овог рачунара (%1): сервер или програм иза њега одлучује шта се чува.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>То је приказ који језгро има о самом себи (%1): не садржи датотеке на диску.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Немате дозволу за упис у %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Њен систем датотека није у табели монтирања коју purgex види, па се не може утврдити какав је.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 није фасцикла која може да се чита.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>Додато у %2: %1</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>Додато у %2: %1 (поново покрените %2 да би се приказало)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>Додато у %2: %1 (покрените &quot;nautilus -q&quot; да би се учитало)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>Већ постоји у %2: %1</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Уклоњено из %2: %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Није могло да се измени у %2: %1</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>Додато у мени програма: %1</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>Већ постоји у менију програма: %1</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>Уклоњено из менија програма: %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Није могло да се измени у менију програма: %1</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Менији управника датотека остављени су непромењени: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 није фасцикла која припада само вама</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>друго покретање их још увек мења</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 није исправно обликован (%2): остављен је непромењен.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 не може безбедно да се уређује (%2): остављен је непромењен.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 је само за читање: остављен је непромењен.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Безбедно испразни смеће</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Безбедно очисти слободан простор</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Преписује све у смећу и брише га, тако да не може поново да се прочита</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>уништи;обриши;избриши;очисти;безбедно;брисање;уклони;смеће;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Преписује слободан простор система датотека, тако да обрисане датотеке не могу поново да се прочитају</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>уништи;обриши;очисти;безбедно;препиши;слободан простор;диск;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Препиши смеће</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Очисти простор</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Променљива HOME није постављена: менији управника датотека остављени су непромењени.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Преписивање слободног простора до ког само администратор може да дође</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Потребна је потврда идентитета да бисте као администратор преписали слободан простор система датотека на ком је фасцикла коју наводи ова наредба: $(command_line)</translation>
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
        <translation>Прикажи детаље…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Сакриј детаље…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>УПОТРЕБА: purgex [ОПЦИЈЕ]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   или: purgex ДАТОТЕКА</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       приказује ову помоћ и излази</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  подешава мени управника датотека</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Покушајте `purgex --help&apos; за више података</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Безбедно обриши</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Потврда</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>фасциклу</translation>
    </message>
    <message>
        <source>file</source>
        <translation>датотеку</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Да ли сигурно желите да обришете %1 %2?</translation>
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
        <translation>У реду</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>На систему датотека са копирањем при упису или са структуром дневника (%1) преписивање не може да гарантује да је стари садржај нестао.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>На флеш меморији уређај чува старе копије онога што се преписује: преписивање не може да гарантује да је стари садржај нестао.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>На преклопном систему датотека (%1) преписивање досеже само његов горњи слој: доњи слојеви задржавају своје копије.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>На мрежном или FUSE систему датотека (%1) сервер одлучује шта се чува: преписивање не може да гарантује да је стари садржај нестао.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 је врх монтираног система датотека (%2): оно што садржи се брише, а сама тачка монтирања остаје.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>непознат извор</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n датотека не може да се препише: припада другом кориснику.</numerusform>
            <numerusform>%n датотеке не могу да се препишу: припадају другом кориснику.</numerusform>
            <numerusform>%n датотека не могу да се препишу: припадају другом кориснику.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n датотека не може да се обрише: непроменљива је или само за додавање.</numerusform>
            <numerusform>%n датотеке не могу да се обришу: непроменљиве су или само за додавање.</numerusform>
            <numerusform>%n датотека не могу да се обришу: непроменљиве су или само за додавање.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n ставка не може да се обрише: немате дозволу да мењате фасциклу у којој се налази. Брисање се ту зауставља, пре него што се ишта од ње препише.</numerusform>
            <numerusform>%n ставке не могу да се обришу: немате дозволу да мењате фасцикле у којима се налазе. Брисање се ту зауставља, пре него што се ишта од њих препише.</numerusform>
            <numerusform>%n ставки не могу да се обришу: немате дозволу да мењате фасцикле у којима се налазе. Брисање се ту зауставља, пре него што се ишта од њих препише.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n фасцикла не може да се испразни: немате дозволу да је мењате.</numerusform>
            <numerusform>%n фасцикле не могу да се испразне: немате дозволу да их мењате.</numerusform>
            <numerusform>%n фасцикли не могу да се испразне: немате дозволу да их мењате.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n ставка унутра је на другом систему датотека: брисање се ту зауставља.</numerusform>
            <numerusform>%n ставке унутра су на другом систему датотека: брисање се зауставља код прве.</numerusform>
            <numerusform>%n ставки унутра је на другом систему датотека: брисање се зауставља код прве.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>и још %Ln</numerusform>
            <numerusform>и још %Ln</numerusform>
            <numerusform>и још %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Ово је ваша лична фасцикла.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 је ваша лична фасцикла.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Ово је ваша фасцикла %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 је ваша фасцикла %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Ова фасцикла садржи вашу личну фасциклу.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 садржи вашу личну фасциклу.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln датотека, %1</numerusform>
            <numerusform>%Ln датотеке, %1</numerusform>
            <numerusform>%Ln датотека, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Најмање %Ln датотека, %1</numerusform>
            <numerusform>Најмање %Ln датотеке, %1</numerusform>
            <numerusform>Најмање %Ln датотека, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Бројање... %Ln датотека, %1</numerusform>
            <numerusform>Бројање... %Ln датотеке, %1</numerusform>
            <numerusform>Бројање... %Ln датотека, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln фасцикли</numerusform>
            <numerusform>%Ln фасцикле</numerusform>
            <numerusform>%Ln фасцикли</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln датотека у %1, %2</numerusform>
            <numerusform>%Ln датотеке у %1, %2</numerusform>
            <numerusform>%Ln датотека у %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Најмање %Ln датотека у %1, %2</numerusform>
            <numerusform>Најмање %Ln датотеке у %1, %2</numerusform>
            <numerusform>Најмање %Ln датотека у %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Бројање... %Ln датотека у %1, %2</numerusform>
            <numerusform>Бројање... %Ln датотеке у %1, %2</numerusform>
            <numerusform>Бројање... %Ln датотека у %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Да ли сигурно желите да обришете ову %Ln ставку?</numerusform>
            <numerusform>Да ли сигурно желите да обришете ове %Ln ставке?</numerusform>
            <numerusform>Да ли сигурно желите да обришете ових %Ln ставки?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Бројање...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Да ли сигурно желите да обришете саму фасциклу %1, са свим што садржи?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Безбедно могу да се бришу само датотеке на овом рачунару.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Ништа није обрисано: %n од изабраних ставки не постоји.</numerusform>
            <numerusform>Ништа није обрисано: %n од изабраних ставки не постоје.</numerusform>
            <numerusform>Ништа није обрисано: %n од изабраних ставки не постоји.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Ништа није обрисано: %1 не постоји.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Нема екрана на ком би се тражила потврда: ништа није обрисано.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Коренска фасцикла &quot;/&quot; се никада не брише.</translation>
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
        <translation>%1 у смећу</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 у смећу, без записа о томе одакле потиче</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln бајт</numerusform>
            <numerusform>%Ln бајта</numerusform>
            <numerusform>%Ln бајтова</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Безбедно брисање</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Пре грешке обрисана је %Ln датотека, преписано %1.</numerusform>
            <numerusform>Пре грешке обрисане су %Ln датотеке, преписано %1.</numerusform>
            <numerusform>Пре грешке обрисано је %Ln датотека, преписано %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Обрисана је %Ln датотека, преписано %1.</numerusform>
            <numerusform>Обрисане су %Ln датотеке, преписано %1.</numerusform>
            <numerusform>Обрисано је %Ln датотека, преписано %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 остаје: на њему је монтиран систем датотека.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n датотека још увек има друга имена; њен садржај није преписан.</numerusform>
            <numerusform>%n датотеке још увек имају друга имена; њихов садржај није преписан.</numerusform>
            <numerusform>%n датотека још увек имају друга имена; њихов садржај није преписан.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Обрисан је %Ln запис о ставци која више није у смећу.</numerusform>
            <numerusform>Обрисана су %Ln записа о ставкама које више нису у смећу.</numerusform>
            <numerusform>Обрисано је %Ln записа о ставкама које више нису у смећу.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 приказује или наводи обрисану датотеку и има друга имена: садржај остаје под њима.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Није све обрисано: %Ln ставка се променила или нестала после питања и остављена је непромењена.</numerusform>
            <numerusform>Није све обрисано: %Ln ставке су се промениле или нестале после питања и остављене су непромењене.</numerusform>
            <numerusform>Није све обрисано: %Ln ставки се променило или нестало после питања и остављено је непромењено.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Брисање је успело</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Није све обрисано: део је остављен непромењен.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln од изабраних ставки је још увек ту, у целости или делимично.</numerusform>
            <numerusform>%Ln од изабраних ставки су још увек ту, у целости или делимично.</numerusform>
            <numerusform>%Ln од изабраних ставки је још увек ту, у целости или делимично.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Заустављено: обрисана је %Ln датотека, преписано %1.</numerusform>
            <numerusform>Заустављено: обрисане су %Ln датотеке, преписано %1.</numerusform>
            <numerusform>Заустављено: обрисано је %Ln датотека, преписано %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Ништа није обрисано.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Ништа није обрисано: брисање није могло да се покрене.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Можда су достигнута системска ограничења за процесе или меморију.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Заустављање после текуће датотеке...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Напредак брисања</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Колики део избора је преписан и обрисан</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Колико је датотека обрисано и име текуће</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Отприлике колико ће брисање још трајати</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Зауставља се после текуће датотеке: оно што дотад није обрисано остаје</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>још око %n секунда</numerusform>
            <numerusform>још око %n секунде</numerusform>
            <numerusform>још око %n секунди</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>још око %n минут</numerusform>
            <numerusform>још око %n минута</numerusform>
            <numerusform>још око %n минута</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>још око %n сат</numerusform>
            <numerusform>још око %n сата</numerusform>
            <numerusform>још око %n сати</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 од %Ln датотеке - %2</numerusform>
            <numerusform>%L1 од %Ln датотеке - %2</numerusform>
            <numerusform>%L1 од %Ln датотека - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n датотека обрисана - %1</numerusform>
            <numerusform>%n датотеке обрисане - %1</numerusform>
            <numerusform>%n датотека обрисано - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, пролаз %2 од %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred не може да се покрене</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Фасцикла %1 не може да се обрише</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Датотека %1 не може да се обрише</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 је на складишту са копирањем при упису: за њено преписивање потребно је %2, а слободно је %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 је ретка датотека: за њено преписивање потребно је %2, а слободно је %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Недовољно дозвола</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Кеш величина %1 је оштећен и садржи више од %2: биће остављен непромењен.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Кеш величина %1 је оштећен: биће обрисан, а %2 које садржи биће преписано.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 је био оштећен (није обична датотека или је превелик за читање) и обрисан је.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 је оштећен (превелик за читање) и остављен је непромењен.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Да ли сигурно желите да безбедно обришете %Ln ставку у смећу?</numerusform>
            <numerusform>Да ли сигурно желите да безбедно обришете %Ln ставке у смећу?</numerusform>
            <numerusform>Да ли сигурно желите да безбедно обришете %Ln ставки у смећу?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Брише се и %Ln запис о ставци која више није у смећу, а још увек наводи одакле потиче.</numerusform>
            <numerusform>Бришу се и %Ln записа о ставкама које више нису у смећу, а још увек наводе одакле потичу.</numerusform>
            <numerusform>Бришу се и %Ln записа о ставкама које више нису у смећу, а још увек наводе одакле потичу.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>У смећу нема ставки, али постоји %Ln запис о ставци која више није ту, а још увек наводи одакле потиче. Да ли сигурно желите да га безбедно обришете?</numerusform>
            <numerusform>У смећу нема ставки, али постоје %Ln записа о ставкама које више нису ту, а још увек наводе одакле потичу. Да ли сигурно желите да их безбедно обришете?</numerusform>
            <numerusform>У смећу нема ставки, али постоји %Ln записа о ставкама које више нису ту, а још увек наводе одакле потичу. Да ли сигурно желите да их безбедно обришете?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Да ли сигурно желите да безбедно обришете све из смећа?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Смеће је празно.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Ништа није обрисано из смећа.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Нема екрана на ком би се тражила потврда: ништа није обрисано.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 је остављен у смећу непромењен: на њему је монтиран други систем датотека (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>непознат извор</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Фасцикла смећа %1 је остављена непромењена: други корисници могу да преименују оно што је у фасцикли изнад ње, па се не може утврдити да је ваша.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Фасцикла смећа %1 је остављена непромењена: она је веза ка другом месту.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Систем датотека на %1 није одговорио: ваша фасцикла смећа на њему, ако постоји, остављена је непромењена.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Фасцикла смећа %1 је остављена непромењена: на њој је монтиран други систем датотека.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Радна површ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документа</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Преузимања</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Слике</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Јавно</translation>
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
        <translation>Овде нема система датотека чији слободан простор можете да препишете.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 слободно (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Слободан простор ког система датотека треба преписати?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Да ли преписати слободан простор на %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 на %2 (%3): биће преписано %4 слободног простора.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Најмање %1 које %2 чува за себе не може да се препише, чак ни као root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 које ext4 чува за себе не може да се препише, чак ни као root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Диск ће пред крај на тренутак бити пун: други програми тада можда неће моћи да уписују.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 је задржано за систем: само root то може да препише.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>На складишту са копирањем при упису (%1) оно што снимци стања још чувају није слободно и не преписује се.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Флеш уређај чува резервне блокове до којих ниједан програм не може да дође.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Имена обрисаних датотека која фасцикле још чувају и оно што садржи дневник система датотека се не преписују.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Ништа није уписано: задата фасцикла је празна путања.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Нема екрана на ком би се тражила потврда: ништа није уписано.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Слободан простор на %1 није преписан: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Ништа више није преписано: преписивање као администратор захтева pkexec из polkit-а, који није инсталиран.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Ништа више није преписано: лозинка администратора није унета.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Ништа више није преписано: у овој сесији не ради агент за потврду идентитета који би тражио лозинку администратора.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Ништа више није преписано: потврда идентитета администратора није успела или је polkit не дозвољава.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Ништа више није преписано: pkexec није покренуо администраторово попуњавање (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Ништа више није преписано: pkexec није могао да се покрене.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>администраторово попуњавање се завршило без извештаја о томе како је прошло.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Систем датотека се променио испод фасцикле.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>систем датотека је престао да одговара (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>квота диска је зауставила попуњавање, а %1 слободног простора није преписано.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>нема више слободних инода, па не може да се направи датотека која би га попунила.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>не може да се направи датотека која би га попунила (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Чишћење слободног простора</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Откажи</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Враћање простора...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Напредак преписивања</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Колики део слободног простора је преписан</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Преписано</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Преостало време</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Зауставља преписивање и одмах враћа простор</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Чека се лозинка администратора...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 од %2 преписано</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Уређају је саопштено који су блокови слободни (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Уређај не прима списак слободних блокова: није било ничег више да му се саопшти.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Уређају није саопштено који су блокови слободни: његов систем датотека (%1) не прима такав списак.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Уређају није саопштено који су блокови слободни: за то је потребан root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Ништа није уписано: попуњавање није могло да се покрене.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Можда су достигнута системска ограничења за процесе или меморију.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 од тога је слободан простор за метаподатке: %2 ту чува садржај малих датотека, па садржај обрисаних може да остане читљив.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Најмање %1 које систем датотека чува за себе није могло да се препише.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 које систем датотека чува за себе није могло да се препише.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln слободан инод није могао да се препише: %1 чува садржај сасвим малих датотека у њиховим инодима, па садржај обрисаних може да остане читљив.</numerusform>
            <numerusform>%Ln слободна инода нису могла да се препишу: %1 чува садржај сасвим малих датотека у њиховим инодима, па садржај обрисаних може да остане читљив.</numerusform>
            <numerusform>%Ln слободних инода није могло да се препише: %1 чува садржај сасвим малих датотека у њиховим инодима, па садржај обрисаних може да остане читљив.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n датотека коју је оставило раније попуњавање прво је обрисана.</numerusform>
            <numerusform>%n датотеке које је оставило раније попуњавање прво су обрисане.</numerusform>
            <numerusform>%n датотека које је оставило раније попуњавање прво је обрисано.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Заустављено: преписано је %1 од %2. Простор је поново слободан.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Препиши као &amp;администратор</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Преписано је %1 слободног простора на %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Слободан простор на %1 није могао да се препише: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Преписано је %1. Простор је поново слободан.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Преписано је %1. Простор можда није поново слободан: администраторово попуњавање је можда оставило датотеке под скривеним именима у %2, које следеће чишћење %2 као администратор брише.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Преписано је %1. Простор можда није поново слободан: следеће чишћење овог система датотека враћа оно што је ово оставило.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>администраторово попуњавање није добило фасциклу за попуњавање.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>фасцикла више није она која је изабрана.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>администраторовом попуњавању није речено ко га је затражио.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>администраторово попуњавање није могло да провери да ли смете да уписујете у %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>попуњавање није могло да се покрене.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>попуњавање није успело, без објашњења зашто.</translation>
    </message>
</context>
</TS>
