<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="gd_GB">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln innteart nam faidhlichean o chionn goirid</numerusform>
            <numerusform>%Ln innteart nam faidhlichean o chionn goirid</numerusform>
            <numerusform>%Ln innteartan nam faidhlichean o chionn goirid</numerusform>
            <numerusform>%Ln innteart nam faidhlichean o chionn goirid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>agus %Ln dealbhag aige agus %1</numerusform>
            <numerusform>agus %Ln dhealbhag aige agus %1</numerusform>
            <numerusform>agus %Ln dealbhagan aige agus %1</numerusform>
            <numerusform>agus %Ln dealbhag aige agus %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>agus %Ln dealbhag aige agus %1</numerusform>
            <numerusform>agus %Ln dhealbhag aige agus %1</numerusform>
            <numerusform>agus %Ln dealbhagan aige agus %1</numerusform>
            <numerusform>agus %Ln dealbhag aige agus %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>agus %Ln dealbhag aca agus %1</numerusform>
            <numerusform>agus %Ln dhealbhag aca agus %1</numerusform>
            <numerusform>agus %Ln dealbhagan aca agus %1</numerusform>
            <numerusform>agus %Ln dealbhag aca agus %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>agus %Ln dealbhag aige</numerusform>
            <numerusform>agus %Ln dhealbhag aige</numerusform>
            <numerusform>agus %Ln dealbhagan aige</numerusform>
            <numerusform>agus %Ln dealbhag aige</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>agus %Ln dealbhag aige</numerusform>
            <numerusform>agus %Ln dhealbhag aige</numerusform>
            <numerusform>agus %Ln dealbhagan aige</numerusform>
            <numerusform>agus %Ln dealbhag aige</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>agus %Ln dealbhag aca</numerusform>
            <numerusform>agus %Ln dhealbhag aca</numerusform>
            <numerusform>agus %Ln dealbhagan aca</numerusform>
            <numerusform>agus %Ln dealbhag aca</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>agus %Ln innteart aige ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteart aige ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteartan aige ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteart aige ann an liosta nam faidhlichean o chionn goirid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>agus %Ln innteart aige ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteart aige ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteartan aige ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteart aige ann an liosta nam faidhlichean o chionn goirid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>agus %Ln innteart aca ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteart aca ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteartan aca ann an liosta nam faidhlichean o chionn goirid</numerusform>
            <numerusform>agus %Ln innteart aca ann an liosta nam faidhlichean o chionn goirid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>Cha ghabh %n dealbhag no innteart nam faidhlichean o chionn goirid a sguabadh às: chan fhaod thu am pasgan sa bheil e atharrachadh.</numerusform>
            <numerusform>Cha ghabh %n dhealbhag no innteart nam faidhlichean o chionn goirid a sguabadh às: chan fhaod thu na pasganan sa bheil iad atharrachadh.</numerusform>
            <numerusform>Cha ghabh %n dealbhagan no innteartan nam faidhlichean o chionn goirid a sguabadh às: chan fhaod thu na pasganan sa bheil iad atharrachadh.</numerusform>
            <numerusform>Cha ghabh %n dealbhag no innteart nam faidhlichean o chionn goirid a sguabadh às: chan fhaod thu na pasganan sa bheil iad atharrachadh.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Sguabadh às cuideachd: %Ln dealbhag agus %1.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln dhealbhag agus %1.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln dealbhagan agus %1.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln dealbhag agus %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln innteart nam faidhlichean o chionn goirid</numerusform>
            <numerusform>%Ln innteart nam faidhlichean o chionn goirid</numerusform>
            <numerusform>%Ln innteartan nam faidhlichean o chionn goirid</numerusform>
            <numerusform>%Ln innteart nam faidhlichean o chionn goirid</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Sguabadh às cuideachd: %Ln dealbhag.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln dhealbhag.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln dealbhagan.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln dealbhag.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Sguabadh às cuideachd: %Ln innteart nam faidhlichean o chionn goirid.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln innteart nam faidhlichean o chionn goirid.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln innteartan nam faidhlichean o chionn goirid.</numerusform>
            <numerusform>Sguabadh às cuideachd: %Ln innteart nam faidhlichean o chionn goirid.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>Tha %1 a’ sealltainn no ag ainmeachadh faidhle a chaidh a sguabadh às ach cha b’ urrainnear a sguabadh às.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>Tha %1 a’ sealltainn no ag ainmeachadh faidhle a chaidh a sguabadh às agus tha ainmean eile air: mairidh an t-susbaint aige fo na h-ainmean ud.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>Tha %Ln innteart fhathast ann an liosta nam faidhlichean o chionn goirid a tha ag ainmeachadh faidhle a chaidh a sguabadh às.</numerusform>
            <numerusform>Tha %Ln innteart fhathast ann an liosta nam faidhlichean o chionn goirid a tha ag ainmeachadh faidhlichean a chaidh a sguabadh às.</numerusform>
            <numerusform>Tha %Ln innteartan fhathast ann an liosta nam faidhlichean o chionn goirid a tha ag ainmeachadh faidhlichean a chaidh a sguabadh às.</numerusform>
            <numerusform>Tha %Ln innteart fhathast ann an liosta nam faidhlichean o chionn goirid a tha ag ainmeachadh faidhlichean a chaidh a sguabadh às.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>’S e ceangal a th’ ann am pasgan nan dealbhagan %1: cha tèid a leantainn agus dh’fhaoidte gu bheil dealbhagan ann fhathast dhe na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Tha pasgan nan dealbhagan %1 air siostam fhaidhlichean eile: cha tèid sùil a thoirt ann agus dh’fhaoidte gu bheil dealbhagan ann fhathast dhe na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>’S e ceangal a th’ ann am pasgan nan sgrìobhainnean o chionn goirid %1: cha tèid a leantainn agus dh’fhaoidte gu bheil e fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Tha pasgan nan sgrìobhainnean o chionn goirid %1 air siostam fhaidhlichean eile: cha tèid sùil a thoirt ann agus dh’fhaoidte gu bheil e fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Cha do fhreagair am pasgan tasgadain %1: dh’fhaoidte gum mair dealbhagan dhe na tha thu a’ sguabadh às ann.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Cha do fhreagair am pasgan dàta %1: dh’fhaoidte gum mair innteartan dhe na tha thu a’ sguabadh às ann.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>’S e ceangal a th’ ann an liosta nam faidhlichean o chionn goirid %1: thèid a fàgail mar a tha i agus dh’fhaoidte gu bheil i fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Buinidh liosta nam faidhlichean o chionn goirid %1 do chleachdaiche eile: thèid a fàgail mar a tha i agus dh’fhaoidte gu bheil i fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Tha liosta nam faidhlichean o chionn goirid %1 nas motha na %2: thèid a fàgail mar a tha i agus dh’fhaoidte gu bheil i fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Chan e faidhle àbhaisteach a th’ ann an liosta nam faidhlichean o chionn goirid %1: thèid a fàgail mar a tha i agus dh’fhaoidte gu bheil i fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Cha ghabh liosta nam faidhlichean o chionn goirid %1 a leughadh (%2): thèid a fàgail mar a tha i agus dh’fhaoidte gu bheil i fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Tha liosta nam faidhlichean o chionn goirid %1 air a milleadh: thèid a fàgail mar a tha i agus dh’fhaoidte gu bheil i fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Chan eil ach cead-leughaidh air liosta nam faidhlichean o chionn goirid %1: thèid a fàgail mar a tha i agus dh’fhaoidte gu bheil i fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Tha ainmean eile air liosta nam faidhlichean o chionn goirid %1: thèid a fàgail mar a tha i agus dh’fhaoidte gu bheil i fhathast ag ainmeachadh na tha thu a’ sguabadh às.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Cha b’ urrainnear liosta nam faidhlichean o chionn goirid %1 a sgrìobhadh: %2. Chaidh a fàgail mar a bha i.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Cha b’ urrainnear sgrìobhadh thairis air seann susbaint liosta nam faidhlichean o chionn goirid %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Bha liosta nam faidhlichean o chionn goirid %1 ag atharrachadh fad na h-ùine: chaidh a fàgail mar a bha i.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Chaidh a mhunntachadh le cead-leughaidh a-mhàin.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Tha e ’ga chumail sa chuimhne (%1): thèid na chaidh a sguabadh às an-sin à bith nuair a thèid a dhì-mhunntachadh.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>’S e tar-chòmhdachadh a th’ ann (%1): ’s e an rum saor aige rum saor nan siostaman fhaidhlichean foidhe.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Chan eil e air diosg a’ choimpiutair seo (%1): ’s e am frithealaiche no am prògram air a chùlaibh a cho-dhùineas dè thèid a chumail.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>’S e sealladh an kernel air fhèin a th’ ann (%1): chan eil faidhle sam bith aige air diosg.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Chan fhaod thu sgrìobhadh ann an %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Chan eil an siostam fhaidhlichean aige ann an clàr nam munntachaidhean a chì purgex, mar sin chan urrainnear innse dè th’ ann.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>Chan e pasgan a ghabhas leughadh a th’ ann an %1.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>Chaidh %1 a chur ri %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>Chaidh %1 a chur ri %2 (ath-thòisich %2 gus fhaicinn)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>Chaidh %1 a chur ri %2 (ruith &quot;nautilus -q&quot; gus a luchdadh)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>Tha %1 ann an %2 mu thràth</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Chaidh %1 a thoirt air falbh o %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Cha b’ urrainnear %1 atharrachadh ann an %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>Chaidh %1 a chur ri clàr-taice nan aplacaidean</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>Tha %1 ann an clàr-taice nan aplacaidean mu thràth</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>Chaidh %1 a thoirt air falbh o chlàr-taice nan aplacaidean</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Cha b’ urrainnear %1 atharrachadh ann an clàr-taice nan aplacaidean</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Chaidh clàran-taice nam manaidsearan fhaidhlichean fhàgail mar a bha iad: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>chan e pasgan leatsa a-mhàin a th’ ann an %1</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>tha ruith eile ’gan atharrachadh fhathast</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>Chan eil %1 cumte gu ceart (%2): chaidh fhàgail mar a bha e.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>Cha ghabh %1 deasachadh gu sàbhailte (%2): chaidh fhàgail mar a bha e.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>Chan eil ach cead-leughaidh air %1: chaidh fhàgail mar a bha e.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Falamhaich an sgudal gu tèarainte</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Sgrìobh thairis air an rum shaor gu tèarainte</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Sgrìobh thairis air gach rud san sgudal is sguab às e ach nach gabh a leughadh a-rithist</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>sguab às;sguab;sgrìob;tèarainte;sàbhailte;sgudal;sgrìobh thairis;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Sgrìobh thairis air an rum shaor air siostam fhaidhlichean ach nach gabh faidhlichean a chaidh a sguabadh às a leughadh a-rithist</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>sguab às;sguab;sgrìob;tèarainte;sgrìobh thairis;rum saor;àite saor;diosg;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Sguab an sgudal</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Sguab rum saor</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Cha deach HOME a shuidheachadh: chaidh clàran-taice nam manaidsearan fhaidhlichean fhàgail mar a bha iad.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Sgrìobh thairis air an rum shaor nach ruig ach an rianaire</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Feumaidh tu dearbhadh mus urrainn dhut sgrìobhadh thairis air an rum shaor mar rianaire air an t-siostam fhaidhlichean sa bheil am pasgan a dh’ainmicheas an àithne seo: $(command_line)</translation>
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
        <translation>Seall am mion-fhiosrachadh…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Falaich am mion-fhiosrachadh…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>CLEACHDADH: purgex [ROGHAINNEAN]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>        no: purgex FAIDHLE</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       seall a’ chobhair seo is fàg an-sin</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  rèitich clàr-taice a’ mhanaidseir fhaidhlichean</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Feuch `purgex --help&apos; airson barrachd fiosrachaidh</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Sguab às gu tèarainte</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Dearbhachadh</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>am pasgan</translation>
    </message>
    <message>
        <source>file</source>
        <translation>am faidhle</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>A bheil thu cinnteach gu bheil thu airson %1 %2 a sguabadh às?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tha</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Chan eil</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Ceart ma-thà</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Sguir dheth</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Air siostam fhaidhlichean copy-on-write no log-structured (%1), chan urrainn do sgrìobhadh thairis a bharantachadh gun deach an t-seann susbaint à bith.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Air stòras flash, cumaidh an draibh seann lethbhreacan dhe na chaidh sgrìobhadh thairis air: chan urrainn do sgrìobhadh thairis a bharantachadh gun deach an t-seann susbaint à bith.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Air siostam fhaidhlichean tar-chòmhdachaidh (%1), cha ruig sgrìobhadh thairis ach an ìre as àirde aige: cumaidh na h-ìrean as ìsle na lethbhreacan aca.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Air siostam fhaidhlichean lìonraidh no FUSE (%1), ’s e am frithealaiche a cho-dhùineas dè thèid a chumail: chan urrainn do sgrìobhadh thairis a bharantachadh gun deach an t-seann susbaint à bith.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>’S e %1 bàrr siostam fhaidhlichean a chaidh a mhunntachadh (%2): thèid na tha ann a sguabadh às ach mairidh a’ phuing-mhunntachaidh fhèin.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>tùs neo-aithnichte</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>Cha ghabh sgrìobhadh thairis air %n fhaidhle: buinidh e do chleachdaiche eile.</numerusform>
            <numerusform>Cha ghabh sgrìobhadh thairis air %n fhaidhle: buinidh iad do chleachdaiche eile.</numerusform>
            <numerusform>Cha ghabh sgrìobhadh thairis air %n faidhlichean: buinidh iad do chleachdaiche eile.</numerusform>
            <numerusform>Cha ghabh sgrìobhadh thairis air %n faidhle: buinidh iad do chleachdaiche eile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>Cha ghabh %n fhaidhle a sguabadh às: tha e do-atharraichte (immutable) no chan fhaodar ach cur ris (append-only).</numerusform>
            <numerusform>Cha ghabh %n fhaidhle a sguabadh às: tha iad do-atharraichte (immutable) no chan fhaodar ach cur riutha (append-only).</numerusform>
            <numerusform>Cha ghabh %n faidhlichean a sguabadh às: tha iad do-atharraichte (immutable) no chan fhaodar ach cur riutha (append-only).</numerusform>
            <numerusform>Cha ghabh %n faidhle a sguabadh às: tha iad do-atharraichte (immutable) no chan fhaodar ach cur riutha (append-only).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>Cha ghabh %n nì a sguabadh às: chan fhaod thu am pasgan sa bheil e atharrachadh. Stadaidh an sguabadh às an-sin, mus tèid sgrìobhadh thairis air dad dheth.</numerusform>
            <numerusform>Cha ghabh %n nì a sguabadh às: chan fhaod thu na pasganan sa bheil iad atharrachadh. Stadaidh an sguabadh às an-sin, mus tèid sgrìobhadh thairis air dad dhiubh.</numerusform>
            <numerusform>Cha ghabh %n nithean a sguabadh às: chan fhaod thu na pasganan sa bheil iad atharrachadh. Stadaidh an sguabadh às an-sin, mus tèid sgrìobhadh thairis air dad dhiubh.</numerusform>
            <numerusform>Cha ghabh %n nì a sguabadh às: chan fhaod thu na pasganan sa bheil iad atharrachadh. Stadaidh an sguabadh às an-sin, mus tèid sgrìobhadh thairis air dad dhiubh.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>Cha ghabh %n phasgan fhalamhachadh: chan fhaod thu atharrachadh.</numerusform>
            <numerusform>Cha ghabh %n phasgan fhalamhachadh: chan fhaod thu an atharrachadh.</numerusform>
            <numerusform>Cha ghabh %n pasganan fhalamhachadh: chan fhaod thu an atharrachadh.</numerusform>
            <numerusform>Cha ghabh %n pasgan fhalamhachadh: chan fhaod thu an atharrachadh.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>Tha %n nì na bhroinn air siostam fhaidhlichean eile: stadaidh an sguabadh às an-sin.</numerusform>
            <numerusform>Tha %n nì na bhroinn air siostam fhaidhlichean eile: stadaidh an sguabadh às aig a’ chiad fhear.</numerusform>
            <numerusform>Tha %n nithean na bhroinn air siostam fhaidhlichean eile: stadaidh an sguabadh às aig a’ chiad fhear.</numerusform>
            <numerusform>Tha %n nì na bhroinn air siostam fhaidhlichean eile: stadaidh an sguabadh às aig a’ chiad fhear.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>agus %Ln eile</numerusform>
            <numerusform>agus %Ln eile</numerusform>
            <numerusform>agus %Ln eile</numerusform>
            <numerusform>agus %Ln eile</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Seo am pasgan dachaigh agad.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>’S e %1 am pasgan dachaigh agad.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Seo am pasgan %1 agad.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>’S e %1 am pasgan %2 agad.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Tha am pasgan dachaigh agad am broinn a’ phasgain seo.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>Tha am pasgan dachaigh agad am broinn %1.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln fhaidhle, %1</numerusform>
            <numerusform>%Ln fhaidhle, %1</numerusform>
            <numerusform>%Ln faidhlichean, %1</numerusform>
            <numerusform>%Ln faidhle, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Co-dhiù %Ln fhaidhle, %1</numerusform>
            <numerusform>Co-dhiù %Ln fhaidhle, %1</numerusform>
            <numerusform>Co-dhiù %Ln faidhlichean, %1</numerusform>
            <numerusform>Co-dhiù %Ln faidhle, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>A’ cunntadh... %Ln fhaidhle, %1</numerusform>
            <numerusform>A’ cunntadh... %Ln fhaidhle, %1</numerusform>
            <numerusform>A’ cunntadh... %Ln faidhlichean, %1</numerusform>
            <numerusform>A’ cunntadh... %Ln faidhle, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln phasgan</numerusform>
            <numerusform>%Ln phasgan</numerusform>
            <numerusform>%Ln pasganan</numerusform>
            <numerusform>%Ln pasgan</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln fhaidhle ann an %1, %2</numerusform>
            <numerusform>%Ln fhaidhle ann an %1, %2</numerusform>
            <numerusform>%Ln faidhlichean ann an %1, %2</numerusform>
            <numerusform>%Ln faidhle ann an %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Co-dhiù %Ln fhaidhle ann an %1, %2</numerusform>
            <numerusform>Co-dhiù %Ln fhaidhle ann an %1, %2</numerusform>
            <numerusform>Co-dhiù %Ln faidhlichean ann an %1, %2</numerusform>
            <numerusform>Co-dhiù %Ln faidhle ann an %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>A’ cunntadh... %Ln fhaidhle ann an %1, %2</numerusform>
            <numerusform>A’ cunntadh... %Ln fhaidhle ann an %1, %2</numerusform>
            <numerusform>A’ cunntadh... %Ln faidhlichean ann an %1, %2</numerusform>
            <numerusform>A’ cunntadh... %Ln faidhle ann an %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>A bheil thu cinnteach gu bheil thu airson an %Ln nì seo a sguabadh às?</numerusform>
            <numerusform>A bheil thu cinnteach gu bheil thu airson an %Ln nì seo a sguabadh às?</numerusform>
            <numerusform>A bheil thu cinnteach gu bheil thu airson na %Ln nithean seo a sguabadh às?</numerusform>
            <numerusform>A bheil thu cinnteach gu bheil thu airson na %Ln nì seo a sguabadh às?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>A’ cunntadh...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>A bheil thu cinnteach gu bheil thu airson am pasgan %1 fhèin a sguabadh às, còmhla ris a h-uile rud a tha ann?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Cha ghabh ach faidhlichean air a’ choimpiutair seo a sguabadh às gu tèarainte.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Cha deach dad a sguabadh às: chan eil %n nì dhe na nithean a thagh thu ann.</numerusform>
            <numerusform>Cha deach dad a sguabadh às: chan eil %n nì dhe na nithean a thagh thu ann.</numerusform>
            <numerusform>Cha deach dad a sguabadh às: chan eil %n nithean dhe na nithean a thagh thu ann.</numerusform>
            <numerusform>Cha deach dad a sguabadh às: chan eil %n nì dhe na nithean a thagh thu ann.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Cha deach dad a sguabadh às: chan eil %1 ann.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Chan eil sgrìn ann far an gabh dearbhachadh iarraidh: cha deach dad a sguabadh às.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Cha tèid am pasgan freumha &quot;/&quot; a sguabadh às idir.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 o %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 san sgudal</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 san sgudal, gun innteart air cò às a thàinig e</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bhaidht</numerusform>
            <numerusform>%Ln bhaidht</numerusform>
            <numerusform>%Ln baidht</numerusform>
            <numerusform>%Ln baidht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Sguab às gu tèarainte</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Chaidh %Ln fhaidhle a sguabadh às mus do dh’fhàillig e, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Chaidh %Ln fhaidhle a sguabadh às mus do dh’fhàillig e, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Chaidh %Ln faidhlichean a sguabadh às mus do dh’fhàillig e, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Chaidh %Ln faidhle a sguabadh às mus do dh’fhàillig e, chaidh sgrìobhadh thairis air %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Chaidh %Ln fhaidhle a sguabadh às, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Chaidh %Ln fhaidhle a sguabadh às, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Chaidh %Ln faidhlichean a sguabadh às, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Chaidh %Ln faidhle a sguabadh às, chaidh sgrìobhadh thairis air %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>Mairidh %1: tha siostam fhaidhlichean air a mhunntachadh air.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>Tha ainmean eile fhathast air %n fhaidhle; cha deach sgrìobhadh thairis air an t-susbaint aige.</numerusform>
            <numerusform>Tha ainmean eile fhathast air %n fhaidhle; cha deach sgrìobhadh thairis air an t-susbaint aca.</numerusform>
            <numerusform>Tha ainmean eile fhathast air %n faidhlichean; cha deach sgrìobhadh thairis air an t-susbaint aca.</numerusform>
            <numerusform>Tha ainmean eile fhathast air %n faidhle; cha deach sgrìobhadh thairis air an t-susbaint aca.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Chaidh %Ln innteart a sguabadh às airson nì nach eil san sgudal tuilleadh.</numerusform>
            <numerusform>Chaidh %Ln innteart a sguabadh às airson nithean nach eil san sgudal tuilleadh.</numerusform>
            <numerusform>Chaidh %Ln innteartan a sguabadh às airson nithean nach eil san sgudal tuilleadh.</numerusform>
            <numerusform>Chaidh %Ln innteart a sguabadh às airson nithean nach eil san sgudal tuilleadh.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>Tha %1 a’ sealltainn no ag ainmeachadh faidhle a chaidh a sguabadh às agus tha ainmean eile air: mairidh an t-susbaint aige fo na h-ainmean ud.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Cha deach a h-uile rud a sguabadh às: dh’atharraich %Ln nì no dh’fhalbh e às dèidh na ceiste agus chaidh fhàgail mar a bha e.</numerusform>
            <numerusform>Cha deach a h-uile rud a sguabadh às: dh’atharraich %Ln nì no dh’fhalbh iad às dèidh na ceiste agus chaidh am fàgail mar a bha iad.</numerusform>
            <numerusform>Cha deach a h-uile rud a sguabadh às: dh’atharraich %Ln nithean no dh’fhalbh iad às dèidh na ceiste agus chaidh am fàgail mar a bha iad.</numerusform>
            <numerusform>Cha deach a h-uile rud a sguabadh às: dh’atharraich %Ln nì no dh’fhalbh iad às dèidh na ceiste agus chaidh am fàgail mar a bha iad.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Chaidh a sguabadh às gu soirbheachail</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Cha deach a h-uile rud a sguabadh às: chaidh cuid dheth fhàgail mar a bha e.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>Tha %Ln nì dhe na nithean a thagh thu ann fhathast, slàn no gu ìre.</numerusform>
            <numerusform>Tha %Ln nì dhe na nithean a thagh thu ann fhathast, slàn no gu ìre.</numerusform>
            <numerusform>Tha %Ln nithean dhe na nithean a thagh thu ann fhathast, slàn no gu ìre.</numerusform>
            <numerusform>Tha %Ln nì dhe na nithean a thagh thu ann fhathast, slàn no gu ìre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Air a stad: chaidh %Ln fhaidhle a sguabadh às, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Air a stad: chaidh %Ln fhaidhle a sguabadh às, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Air a stad: chaidh %Ln faidhlichean a sguabadh às, chaidh sgrìobhadh thairis air %1.</numerusform>
            <numerusform>Air a stad: chaidh %Ln faidhle a sguabadh às, chaidh sgrìobhadh thairis air %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Cha deach dad a sguabadh às.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Cha deach dad a sguabadh às: cha b’ urrainnear tòiseachadh air an sguabadh às.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Dh’fhaoidte gun deach crìochan an t-siostaim air pròiseasan no cuimhne a ruigsinn.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Sguir dheth</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>A’ stad às dèidh an fhaidhle làithrich...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Adhartas an sguabaidh às</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Dè uiread dhen taghadh a chaidh sgrìobhadh thairis air agus a sguabadh às</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Co mheud faidhle a dh’fhalbh, agus ainm an fhaidhle làithrich</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Mu dhè cho fada ’s a bheir an sguabadh às fhathast</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Stadaidh e às dèidh an fhaidhle làithrich: mairidh na nach deach a sguabadh às ron uair sin</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>mu %n diog air fhàgail</numerusform>
            <numerusform>mu %n dhiog air fhàgail</numerusform>
            <numerusform>mu %n diogan air fhàgail</numerusform>
            <numerusform>mu %n diog air fhàgail</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>mu %n mhionaid air fhàgail</numerusform>
            <numerusform>mu %n mhionaid air fhàgail</numerusform>
            <numerusform>mu %n mionaidean air fhàgail</numerusform>
            <numerusform>mu %n mionaid air fhàgail</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>mu %n uair a thìde air fhàgail</numerusform>
            <numerusform>mu %n uair a thìde air fhàgail</numerusform>
            <numerusform>mu %n uairean a thìde air fhàgail</numerusform>
            <numerusform>mu %n uair a thìde air fhàgail</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 à %Ln fhaidhle - %2</numerusform>
            <numerusform>%L1 à %Ln fhaidhle - %2</numerusform>
            <numerusform>%L1 à %Ln faidhlichean - %2</numerusform>
            <numerusform>%L1 à %Ln faidhle - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Chaidh %n fhaidhle a sguabadh às - %1</numerusform>
            <numerusform>Chaidh %n fhaidhle a sguabadh às - %1</numerusform>
            <numerusform>Chaidh %n faidhlichean a sguabadh às - %1</numerusform>
            <numerusform>Chaidh %n faidhle a sguabadh às - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, cuairt %2 à %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; Cha ghabh shred a thòiseachadh</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Cha ghabh am pasgan %1 a sguabadh às</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Cha ghabh am faidhle %1 a sguabadh às</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>Tha %1 air stòras copy-on-write: feumaidh sgrìobhadh thairis air %2 agus tha %3 saor.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>’S e faidhle tana (sparse) a th’ ann an %1: feumaidh sgrìobhadh thairis air %2 agus tha %3 saor.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Chan eil cead gu leòr ann</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Tha tasgadan nam meudan %1 air a mhilleadh agus tha barrachd air %2 ann: thèid fhàgail mar a tha e.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Tha tasgadan nam meudan %1 air a mhilleadh: thèid a sguabadh às agus thèid sgrìobhadh thairis air na %2 a tha ann.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>Bha %1 air a mhilleadh (chan e faidhle àbhaisteach a bh’ ann no bha e ro mhòr airson a leughadh) agus chaidh a sguabadh às.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>Tha %1 air a mhilleadh (ro mhòr airson a leughadh) agus chaidh fhàgail mar a bha e.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>A bheil thu cinnteach gu bheil thu airson an %Ln nì san sgudal a sguabadh às gu tèarainte?</numerusform>
            <numerusform>A bheil thu cinnteach gu bheil thu airson an %Ln nì san sgudal a sguabadh às gu tèarainte?</numerusform>
            <numerusform>A bheil thu cinnteach gu bheil thu airson na %Ln nithean san sgudal a sguabadh às gu tèarainte?</numerusform>
            <numerusform>A bheil thu cinnteach gu bheil thu airson na %Ln nì san sgudal a sguabadh às gu tèarainte?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Thèid %Ln innteart a sguabadh às cuideachd airson nì nach eil san sgudal tuilleadh ach a tha fhathast ag ainmeachadh cò às a thàinig e.</numerusform>
            <numerusform>Thèid %Ln innteart a sguabadh às cuideachd airson nithean nach eil san sgudal tuilleadh ach a tha fhathast ag ainmeachadh cò às a thàinig iad.</numerusform>
            <numerusform>Thèid %Ln innteartan a sguabadh às cuideachd airson nithean nach eil san sgudal tuilleadh ach a tha fhathast ag ainmeachadh cò às a thàinig iad.</numerusform>
            <numerusform>Thèid %Ln innteart a sguabadh às cuideachd airson nithean nach eil san sgudal tuilleadh ach a tha fhathast ag ainmeachadh cò às a thàinig iad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Chan eil nì san sgudal ach tha %Ln innteart ann airson nì nach eil ann tuilleadh, a tha fhathast ag ainmeachadh cò às a thàinig e. A bheil thu cinnteach gu bheil thu airson a sguabadh às gu tèarainte?</numerusform>
            <numerusform>Chan eil nì san sgudal ach tha %Ln innteart ann airson nithean nach eil ann tuilleadh, a tha fhathast ag ainmeachadh cò às a thàinig iad. A bheil thu cinnteach gu bheil thu airson an sguabadh às gu tèarainte?</numerusform>
            <numerusform>Chan eil nì san sgudal ach tha %Ln innteartan ann airson nithean nach eil ann tuilleadh, a tha fhathast ag ainmeachadh cò às a thàinig iad. A bheil thu cinnteach gu bheil thu airson an sguabadh às gu tèarainte?</numerusform>
            <numerusform>Chan eil nì san sgudal ach tha %Ln innteart ann airson nithean nach eil ann tuilleadh, a tha fhathast ag ainmeachadh cò às a thàinig iad. A bheil thu cinnteach gu bheil thu airson an sguabadh às gu tèarainte?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>A bheil thu cinnteach gu bheil thu airson a h-uile rud san sgudal a sguabadh às gu tèarainte?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Tha an sgudal falamh.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Cha deach dad a sguabadh às an sgudal.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Chan eil sgrìn ann far an gabh dearbhachadh iarraidh: cha deach dad a sguabadh às.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>Chaidh %1 fhàgail san sgudal mar a bha e: tha siostam fhaidhlichean eile (%2) air a mhunntachadh air.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>tùs neo-aithnichte</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Chaidh pasgan an sgudail %1 fhàgail mar a bha e: faodaidh cleachdaichean eile ainm ùr a chur air na tha sa phasgan os a chionn, mar sin chan urrainnear dearbhadh gur ann leatsa a tha e.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Chaidh pasgan an sgudail %1 fhàgail mar a bha e: ’s e ceangal gu àite eile a th’ ann.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Cha do fhreagair an siostam fhaidhlichean air %1: chaidh pasgan sgudail leatsa an-sin, ma tha fear ann, fhàgail mar a bha e.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Chaidh pasgan an sgudail %1 fhàgail mar a bha e: tha siostam fhaidhlichean eile air a mhunntachadh air.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>An deasg</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Sgrìobhainnean</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Luchdaidhean a-nuas</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Ceòl</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Dealbhan</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Poblach</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Teamplaidean</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videothan</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Chan eil siostam fhaidhlichean an-seo a dh’fhaodas tu sgrìobhadh thairis air an rum shaor aige.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 saor (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Air dè an siostam fhaidhlichean a thèid sgrìobhadh thairis air an rum shaor?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>A bheil thu airson sgrìobhadh thairis air an rum shaor air %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 air %2 (%3): thèid sgrìobhadh thairis air na %4 a tha saor.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Cha ghabh sgrìobhadh thairis air co-dhiù %1 a chumas %2 dha fhèin, fiù ’s le root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Cha ghabh sgrìobhadh thairis air %1 a chumas ext4 dha fhèin, fiù ’s le root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Bidh an diosg làn greiseag faisg air an deireadh: dh’fhaoidte nach urrainn do phrògraman eile sgrìobhadh aig an àm sin.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>Tha %1 glèidhte dhan t-siostam: chan urrainn ach do root sgrìobhadh thairis orra.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Air stòras copy-on-write (%1), chan eil na tha na dealbhan-làithreach a’ cumail fhathast saor agus cha tèid sgrìobhadh thairis air.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Cumaidh draibh flash blocaichean glèidhte nach ruig prògram sam bith.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Cha tèid sgrìobhadh thairis air ainmean nam faidhlichean a chaidh a sguabadh às a chumas pasganan fhathast no air na tha ann an iris an t-siostaim fhaidhlichean.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Cha deach dad a sgrìobhadh: ’s e slighe fhalamh a th’ anns a’ phasgan a chaidh a thoirt seachad.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Chan eil sgrìn ann far an gabh dearbhachadh iarraidh: cha deach dad a sgrìobhadh.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Chan eilear a’ sgrìobhadh thairis air an rum shaor air %1: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Cha deach sgrìobhadh thairis air dad a bharrachd: feumaidh sgrìobhadh thairis mar rianaire pkexec aig polkit agus chan eil e air a stàladh.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Cha deach sgrìobhadh thairis air dad a bharrachd: cha deach facal-faire an rianaire a thoirt seachad.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Cha deach sgrìobhadh thairis air dad a bharrachd: chan eil àidseant dearbhaidh a’ ruith san t-seisean seo a dh’iarras facal-faire an rianaire.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Cha deach sgrìobhadh thairis air dad a bharrachd: dh’fhàillig dearbhadh an rianaire no chan eil polkit ’ga cheadachadh.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Cha deach sgrìobhadh thairis air dad a bharrachd: cha do thòisich pkexec lìonadh an rianaire (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Cha deach sgrìobhadh thairis air dad a bharrachd: cha b’ urrainnear pkexec a thòiseachadh.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>thàinig lìonadh an rianaire gu crìoch gun innse ciamar a chaidh dha.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Dh’atharraich an siostam fhaidhlichean fon phasgan.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>sguir an siostam fhaidhlichean de fhreagairt (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>chuir cuota diosga stad air an lìonadh agus cha deach sgrìobhadh thairis air %1 dhen rum shaor.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>chan eil inode saor air fhàgail aige, mar sin cha ghabh faidhle a chruthachadh gus a lìonadh.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>cha ghabh faidhle a chruthachadh gus a lìonadh (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Sgrìobh thairis air an rum shaor</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Sguir dheth</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>A’ toirt an ruim air ais...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Adhartas an sgrìobhaidh thairis</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Dè uiread dhen rum shaor air an deach sgrìobhadh thairis</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Sgrìobhte thairis</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Ùine air fhàgail</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Sguiridh e de sgrìobhadh thairis is bheir e an rum air ais sa bhad</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>A’ feitheamh ri facal-faire an rianaire...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Chaidh sgrìobhadh thairis air %1 à %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Chaidh innse dhan uidheam dè na blocaichean a tha saor (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Cha ghabh an t-uidheam ri liosta de bhlocaichean saora: cha robh dad a bharrachd ri innse dha.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Cha deach innse dhan uidheam dè na blocaichean a tha saor: cha ghabh an siostam fhaidhlichean aige (%1) ri liosta mar sin.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Cha deach innse dhan uidheam dè na blocaichean a tha saor: feumaidh sin root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Cha deach dad a sgrìobhadh: cha b’ urrainnear tòiseachadh air an lìonadh.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Dh’fhaoidte gun deach crìochan an t-siostaim air pròiseasan no cuimhne a ruigsinn.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>Tha %1 dheth sin ’na rum saor meata-dàta: cumaidh %2 susbaint nam faidhlichean beaga an-sin, mar sin dh’fhaoidte gun gabh susbaint an fheadhainn a chaidh a sguabadh às a leughadh fhathast.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Cha b’ urrainnear sgrìobhadh thairis air co-dhiù %1 a chumas an siostam fhaidhlichean dha fhèin.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Cha b’ urrainnear sgrìobhadh thairis air %1 a chumas an siostam fhaidhlichean dha fhèin.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>Cha b’ urrainnear sgrìobhadh thairis air %Ln inode saor: cumaidh %1 susbaint nam faidhlichean glè bheaga anns na inodes aca, mar sin dh’fhaoidte gun gabh susbaint an fheadhainn a chaidh a sguabadh às a leughadh fhathast.</numerusform>
            <numerusform>Cha b’ urrainnear sgrìobhadh thairis air %Ln inode saor: cumaidh %1 susbaint nam faidhlichean glè bheaga anns na inodes aca, mar sin dh’fhaoidte gun gabh susbaint an fheadhainn a chaidh a sguabadh às a leughadh fhathast.</numerusform>
            <numerusform>Cha b’ urrainnear sgrìobhadh thairis air %Ln inode saor: cumaidh %1 susbaint nam faidhlichean glè bheaga anns na inodes aca, mar sin dh’fhaoidte gun gabh susbaint an fheadhainn a chaidh a sguabadh às a leughadh fhathast.</numerusform>
            <numerusform>Cha b’ urrainnear sgrìobhadh thairis air %Ln inode saor: cumaidh %1 susbaint nam faidhlichean glè bheaga anns na inodes aca, mar sin dh’fhaoidte gun gabh susbaint an fheadhainn a chaidh a sguabadh às a leughadh fhathast.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Chaidh %n fhaidhle a dh’fhàg lìonadh roimhe a sguabadh às an toiseach.</numerusform>
            <numerusform>Chaidh %n fhaidhle a dh’fhàg lìonadh roimhe a sguabadh às an toiseach.</numerusform>
            <numerusform>Chaidh %n faidhlichean a dh’fhàg lìonadh roimhe a sguabadh às an toiseach.</numerusform>
            <numerusform>Chaidh %n faidhle a dh’fhàg lìonadh roimhe a sguabadh às an toiseach.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Air a stad: chaidh sgrìobhadh thairis air %1 à %2. Tha an rum saor a-rithist.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Sgrìobh thairis air mar &amp;rianaire</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Chaidh sgrìobhadh thairis air %1 dhen rum shaor air %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Cha b’ urrainnear sgrìobhadh thairis air an rum shaor air %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Chaidh sgrìobhadh thairis air %1. Tha an rum saor a-rithist.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Chaidh sgrìobhadh thairis air %1. Dh’fhaoidte nach eil an rum saor a-rithist: dh’fhaoidte gun do dh’fhàg lìonadh an rianaire faidhlichean fo ainmean falaichte ann an %2 agus thèid an sguabadh às an ath thuras a thèid sgrìobhadh thairis air an rum shaor air %2 mar rianaire.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Chaidh sgrìobhadh thairis air %1. Dh’fhaoidte nach eil an rum saor a-rithist: bheir an ath thuras a thèid sgrìobhadh thairis air an rum shaor air an t-siostam fhaidhlichean seo air ais na dh’fhàg an turas seo.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>cha deach pasgan a thoirt do lìonadh an rianaire airson a lìonadh.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>chan e am pasgan am fear a chaidh a thaghadh tuilleadh.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>cha deach innse do lìonadh an rianaire cò dh’iarr e.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>cha b’ urrainn do lìonadh an rianaire dearbhadh a bheil cead agad sgrìobhadh ann an %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>cha b’ urrainnear tòiseachadh air an lìonadh.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>dh’fhàillig an lìonadh gun innse carson.</translation>
    </message>
</context>
</TS>
