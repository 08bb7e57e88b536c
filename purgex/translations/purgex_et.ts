<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="et_EE">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln hiljutiste failide kirje</numerusform>
            <numerusform>%Ln hiljutiste failide kirjet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ja selle %Ln pisipilt ja %1</numerusform>
            <numerusform>ja selle %Ln pisipilti ja %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ja selle %Ln pisipilt ja %1</numerusform>
            <numerusform>ja selle %Ln pisipilti ja %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>ja nende %Ln pisipilt ja %1</numerusform>
            <numerusform>ja nende %Ln pisipilti ja %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ja selle %Ln pisipilt</numerusform>
            <numerusform>ja selle %Ln pisipilti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ja selle %Ln pisipilt</numerusform>
            <numerusform>ja selle %Ln pisipilti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>ja nende %Ln pisipilt</numerusform>
            <numerusform>ja nende %Ln pisipilti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ja selle %Ln hiljutiste failide kirje</numerusform>
            <numerusform>ja selle %Ln hiljutiste failide kirjet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ja selle %Ln hiljutiste failide kirje</numerusform>
            <numerusform>ja selle %Ln hiljutiste failide kirjet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>ja nende %Ln hiljutiste failide kirje</numerusform>
            <numerusform>ja nende %Ln hiljutiste failide kirjet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n pisipilti või hiljutiste failide kirjet ei saa kustutada: sul pole õigust muuta kataloogi, milles see asub.</numerusform>
            <numerusform>%n pisipilti või hiljutiste failide kirjet ei saa kustutada: sul pole õigust muuta katalooge, milles need asuvad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Kustutati ka: %Ln pisipilt ja %1.</numerusform>
            <numerusform>Kustutati ka: %Ln pisipilti ja %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln hiljutiste failide kirje</numerusform>
            <numerusform>%Ln hiljutiste failide kirjet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Kustutati ka: %Ln pisipilt.</numerusform>
            <numerusform>Kustutati ka: %Ln pisipilti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Kustutati ka: %Ln hiljutiste failide kirje.</numerusform>
            <numerusform>Kustutati ka: %Ln hiljutiste failide kirjet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 näitab või nimetab kustutatud faili ning seda ei õnnestunud kustutada.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 näitab või nimetab kustutatud faili ning sellel on teisi nimesid: selle sisu jääb nende nimede all alles.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln kustutatud faili kirje jääb hiljutiste failide loendisse.</numerusform>
            <numerusform>%Ln kustutatud failide kirjet jääb hiljutiste failide loendisse.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Pisipiltide kataloog %1 on link: seda ei järgita ning selles võib endiselt olla kustutatud elementide pisipilte.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Pisipiltide kataloog %1 asub teises failisüsteemis: sinna ei vaadata ning selles võib endiselt olla kustutatud elementide pisipilte.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Hiljutiste dokumentide kataloog %1 on link: seda ei järgita ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Hiljutiste dokumentide kataloog %1 asub teises failisüsteemis: sinna ei vaadata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Puhvrikataloog %1 ei vastanud: kustutatud elementide pisipildid võivad sinna jääda.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Andmekataloog %1 ei vastanud: kustutatud elementide kirjed võivad sinna jääda.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Hiljutiste failide loend %1 on link: see jäetakse muutmata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Hiljutiste failide loend %1 kuulub teisele kasutajale: see jäetakse muutmata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Hiljutiste failide loend %1 on suurem kui %2: see jäetakse muutmata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Hiljutiste failide loend %1 pole tavaline fail: see jäetakse muutmata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Hiljutiste failide loendit %1 ei saa lugeda (%2): see jäetakse muutmata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Hiljutiste failide loend %1 on rikutud: see jäetakse muutmata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Hiljutiste failide loend %1 on kirjutuskaitstud: see jäetakse muutmata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Hiljutiste failide loendil %1 on teisi nimesid: see jäetakse muutmata ning see võib endiselt sisaldada kustutatud elementide nimesid.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Hiljutiste failide loendisse %1 ei saanud kirjutada: %2. See jäeti muutmata.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Hiljutiste failide loendi %1 vana sisu ei saanud üle kirjutada.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Hiljutiste failide loend %1 muutus pidevalt: see jäeti muutmata.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>See on haagitud ainult lugemiseks.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>See asub mälus (%1): sealt kustutatu kaob, kui see lahti haagitakse.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>See on overlay-failisüsteem (%1): selle vaba ruum on selle all olevate failisüsteemide vaba ruum.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>See ei asu selle arvuti kettal (%1): mida säilitatakse, otsustab selle taga olev server või programm.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>See on kerneli enda vaade iseendale (%1): see ei hoia kettal ühtegi faili.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Sul pole õigust kirjutada asukohta %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Selle failisüsteem puudub haakepunktide tabelist, mida purgex näeb, seega pole võimalik öelda, mis see on.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 pole kataloog, mida saab lugeda.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 lisati rakendusse %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 lisati rakendusse %2 (selle nägemiseks taaskäivita %2)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 lisati rakendusse %2 (selle laadimiseks käivita &quot;nautilus -q&quot;)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 on juba rakenduses %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 eemaldati rakendusest %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 ei saanud rakenduses %2 muuta</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 lisati rakenduste menüüsse</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 on juba rakenduste menüüs</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 eemaldati rakenduste menüüst</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 ei saanud rakenduste menüüs muuta</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Failihaldurite menüüd jäeti muutmata: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 pole ainult sinu kataloog</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>teine käivitus muudab neid parajasti</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 pole korrektse vorminguga (%2): see jäeti muutmata.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 ei saa turvaliselt muuta (%2): see jäeti muutmata.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 on kirjutuskaitstud: see jäeti muutmata.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Tühjenda prügikast turvaliselt</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Kirjuta vaba ruum turvaliselt üle</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Kirjuta kõik prügikastis olev üle ja kustuta see, et seda ei saaks tagasi lugeda</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>purusta;kustuta;puhasta;turvaline;eemalda;prügikast;tühjenda;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Kirjuta failisüsteemi vaba ruum üle, et kustutatud faile ei saaks tagasi lugeda</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>purusta;kustuta;puhasta;turvaline;üle kirjutamine;vaba ruum;ketas;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Purusta prügikast</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Pühi vaba ruum</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME pole määratud: failihaldurite menüüd jäeti muutmata.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Kirjuta üle vaba ruum, millele pääseb ligi ainult administraator</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Administraatorina selle failisüsteemi vaba ruumi ülekirjutamiseks, kus asub selle käsu nimetatud kataloog, on vajalik autentimine: $(command_line)</translation>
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
        <translation>Näita üksikasju...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Peida üksikasjad...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>KASUTAMINE: purgex [VALIKUD]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   või: purgex FAIL</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       näita seda abiteksti ja välju</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  seadista failihalduri menüü</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Lisateabe saamiseks proovi `purgex --help&apos;</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Kustuta turvaliselt</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Kinnitus</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>kataloogi</translation>
    </message>
    <message>
        <source>file</source>
        <translation>faili</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Kas soovid kindlasti kustutada %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jah</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Copy-on-write- või logistruktuuriga failisüsteemis (%1) ei taga ülekirjutamine, et vana sisu on kadunud.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Välkmälus hoiab seade üle kirjutatud andmete vanu koopiaid: ülekirjutamine ei taga, et vana sisu on kadunud.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Overlay-failisüsteemis (%1) jõuab ülekirjutamine ainult selle pealmise kihini: alumised kihid säilitavad oma koopiad.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Võrgu- või FUSE-failisüsteemis (%1) otsustab server, mida säilitatakse: ülekirjutamine ei taga, et vana sisu on kadunud.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 on haagitud failisüsteemi (%2) juur: selle sisu kustutatakse, haakepunkt ise jääb alles.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>tundmatu allikas</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n faili ei saa üle kirjutada: see kuulub teisele kasutajale.</numerusform>
            <numerusform>%n faili ei saa üle kirjutada: need kuuluvad teisele kasutajale.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n faili ei saa kustutada: see on muutumatu või ainult lisatav.</numerusform>
            <numerusform>%n faili ei saa kustutada: need on muutumatud või ainult lisatavad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n elementi ei saa kustutada: sul pole õigust muuta kataloogi, milles see asub. Kustutamine peatub seal, enne kui sellest midagi üle kirjutatakse.</numerusform>
            <numerusform>%n elementi ei saa kustutada: sul pole õigust muuta katalooge, milles need asuvad. Kustutamine peatub seal, enne kui neist midagi üle kirjutatakse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n kataloogi ei saa tühjendada: sul pole õigust seda muuta.</numerusform>
            <numerusform>%n kataloogi ei saa tühjendada: sul pole õigust neid muuta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n sees olev element asub teises failisüsteemis: kustutamine peatub seal.</numerusform>
            <numerusform>%n sees olevat elementi asub teises failisüsteemis: kustutamine peatub esimese juures.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>ja veel %Ln</numerusform>
            <numerusform>ja veel %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>See on sinu kodukataloog.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 on sinu kodukataloog.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>See on sinu kataloog %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 on sinu kataloog %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>See kataloog sisaldab sinu kodukataloogi.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 sisaldab sinu kodukataloogi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln fail, %1</numerusform>
            <numerusform>%Ln faili, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Vähemalt %Ln fail, %1</numerusform>
            <numerusform>Vähemalt %Ln faili, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Loendamine... %Ln fail, %1</numerusform>
            <numerusform>Loendamine... %Ln faili, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln kataloogis</numerusform>
            <numerusform>%Ln kataloogis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln fail %1, %2</numerusform>
            <numerusform>%Ln faili %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Vähemalt %Ln fail %1, %2</numerusform>
            <numerusform>Vähemalt %Ln faili %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Loendamine... %Ln fail %1, %2</numerusform>
            <numerusform>Loendamine... %Ln faili %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Kas soovid kindlasti kustutada selle %Ln elemendi?</numerusform>
            <numerusform>Kas soovid kindlasti kustutada need %Ln elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Loendamine...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Kas soovid kindlasti kustutada kataloogi %1 enda koos kogu selle sisuga?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Turvaliselt saab kustutada ainult selle arvuti faile.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Midagi ei kustutatud: %n valitud elementidest pole olemas.</numerusform>
            <numerusform>Midagi ei kustutatud: %n valitud elementidest pole olemas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Midagi ei kustutatud: %1 pole olemas.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Kinnituse küsimiseks pole ekraani: midagi ei kustutatud.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Juurkataloogi &quot;/&quot; ei kustutata kunagi.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 asukohast %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 prügikastis</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 prügikastis, ilma kirjeta selle päritolu kohta</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bait</numerusform>
            <numerusform>%Ln baiti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Kustuta turvaliselt</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fail kustutatud enne tõrget, %1 üle kirjutatud.</numerusform>
            <numerusform>%Ln faili kustutatud enne tõrget, %1 üle kirjutatud.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fail kustutatud, %1 üle kirjutatud.</numerusform>
            <numerusform>%Ln faili kustutatud, %1 üle kirjutatud.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 jääb alles: sellele on haagitud failisüsteem.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n failil on veel teisi nimesid; selle sisu ei kirjutatud üle.</numerusform>
            <numerusform>%n failil on veel teisi nimesid; nende sisu ei kirjutatud üle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Kustutati %Ln kirje elemendi kohta, mida pole enam prügikastis.</numerusform>
            <numerusform>Kustutati %Ln kirjet elementide kohta, mida pole enam prügikastis.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 näitab või nimetab kustutatud faili ning sellel on teisi nimesid: selle sisu jääb nende nimede all alles.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Kõike ei kustutatud: %Ln element muutus või kadus pärast küsimust ja jäeti muutmata.</numerusform>
            <numerusform>Kõike ei kustutatud: %Ln elementi muutus või kadus pärast küsimust ja jäeti muutmata.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Edukalt kustutatud</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Kõike ei kustutatud: osa jäeti muutmata.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln valitud elementidest on endiselt alles, tervikuna või osaliselt.</numerusform>
            <numerusform>%Ln valitud elementidest on endiselt alles, tervikuna või osaliselt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Peatatud: %Ln fail kustutatud, %1 üle kirjutatud.</numerusform>
            <numerusform>Peatatud: %Ln faili kustutatud, %1 üle kirjutatud.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Midagi ei kustutatud.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Midagi ei kustutatud: kustutamist ei saanud alustada.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Võimalik, et süsteemi protsesside või mälu piirangud on saavutatud.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Peatumine pärast praegust faili...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Kustutamise edenemine</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Kui suur osa valikust on üle kirjutatud ja kustutatud</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Mitu faili on kustutatud ja praegu töödeldava faili nimi</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Umbes kui kaua kustutamine veel kestab</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Peatub pärast praegust faili: mida selleks ajaks pole kustutatud, jääb alles</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>umbes %n sekund jäänud</numerusform>
            <numerusform>umbes %n sekundit jäänud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>umbes %n minut jäänud</numerusform>
            <numerusform>umbes %n minutit jäänud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>umbes %n tund jäänud</numerusform>
            <numerusform>umbes %n tundi jäänud</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1/%Ln failist - %2</numerusform>
            <numerusform>%L1/%Ln failist - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n fail kustutatud - %1</numerusform>
            <numerusform>%n faili kustutatud - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, läbimine %2/%3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred-programmi ei saa käivitada</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Kataloogi %1 ei saa kustutada</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Faili %1 ei saa kustutada</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 asub copy-on-write-salvestis: selle ülekirjutamiseks on vaja %2, vaba on %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 on hõre fail: selle ülekirjutamiseks on vaja %2, vaba on %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Pole piisavalt õigusi</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Suuruste puhver %1 on rikutud ja sisaldab üle %2: see jäetakse muutmata.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Suuruste puhver %1 on rikutud: see kustutatakse ja selles olev %2 kirjutatakse üle.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 oli rikutud (pole tavaline fail või on lugemiseks liiga suur) ja kustutati.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 on rikutud (lugemiseks liiga suur) ja jäeti muutmata.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Kas soovid kindlasti turvaliselt kustutada prügikastis oleva %Ln elemendi?</numerusform>
            <numerusform>Kas soovid kindlasti turvaliselt kustutada prügikastis olevad %Ln elementi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Kustutatakse ka %Ln kirje elemendi kohta, mida pole enam prügikastis ja mis endiselt nimetab selle päritolu.</numerusform>
            <numerusform>Kustutatakse ka %Ln kirjet elementide kohta, mida pole enam prügikastis ja mis endiselt nimetavad nende päritolu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Prügikastis pole ühtegi elementi, kuid on %Ln kirje elemendi kohta, mida seal enam pole ja mis endiselt nimetab selle päritolu. Kas soovid selle kindlasti turvaliselt kustutada?</numerusform>
            <numerusform>Prügikastis pole ühtegi elementi, kuid on %Ln kirjet elementide kohta, mida seal enam pole ja mis endiselt nimetavad nende päritolu. Kas soovid need kindlasti turvaliselt kustutada?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Kas soovid kindlasti turvaliselt kustutada kõik prügikastis olev?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Prügikast on tühi.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Prügikastist ei kustutatud midagi.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Kinnituse küsimiseks pole ekraani: midagi ei kustutatud.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 jäeti prügikasti muutmata: sellele on haagitud teine failisüsteem (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>tundmatu allikas</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Prügikasti kataloog %1 jäeti muutmata: teised kasutajad võivad selle ülemkataloogis olevat ümber nimetada, seega pole võimalik kindlaks teha, et see on sinu oma.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Prügikasti kataloog %1 jäeti muutmata: see on link teise asukohta.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Failisüsteem asukohas %1 ei vastanud: sinu võimalik prügikasti kataloog seal jäeti muutmata.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Prügikasti kataloog %1 jäeti muutmata: sellele on haagitud teine failisüsteem.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Töölaud</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumendid</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Allalaadimised</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muusika</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Pildid</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Avalik</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mallid</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videod</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Siin pole ühtegi failisüsteemi, mille vaba ruumi sa võiksid üle kirjutada.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 vaba (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Millise failisüsteemi vaba ruum üle kirjutada?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Kas kirjutada %1 vaba ruum üle?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 asukohas %2 (%3): üle kirjutatakse %4 vaba ruumi.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Vähemalt %1, mille %2 endale hoiab, ei saa üle kirjutada, isegi mitte root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, mille ext4 endale hoiab, ei saa üle kirjutada, isegi mitte root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Lõpu lähedal on ketas hetkeks täis: teiste programmide kirjutamine võib siis ebaõnnestuda.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 on reserveeritud süsteemile: ainult root saab selle üle kirjutada.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Copy-on-write-salvestis (%1) ei ole see, mida hetktõmmised veel hoiavad, vaba ning seda üle ei kirjutata.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Välkmäluseade hoiab varuplokke, millele ükski programm ligi ei pääse.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Kustutatud failide nimesid, mida kataloogid veel hoiavad, ja failisüsteemi žurnaali sisu üle ei kirjutata.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Midagi ei kirjutatud: antud kataloog on tühi rada.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Kinnituse küsimiseks pole ekraani: midagi ei kirjutatud.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1 vaba ruumi ei kirjutata üle: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Rohkem üle ei kirjutatud: administraatorina ülekirjutamiseks on vaja polkiti programmi pkexec, mis pole paigaldatud.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Rohkem üle ei kirjutatud: administraatori parooli ei antud.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Rohkem üle ei kirjutatud: selles seansis ei tööta ühtegi autentimisagenti, mis küsiks administraatori parooli.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Rohkem üle ei kirjutatud: administraatori autentimine ebaõnnestus või polkit ei luba seda.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Rohkem üle ei kirjutatud: pkexec ei käivitanud administraatori täitmist (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Rohkem üle ei kirjutatud: pkexeci ei saanud käivitada.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>administraatori täitmine lõppes, ütlemata, kuidas see läks.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Failisüsteem kataloogi all muutus.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>failisüsteem lakkas vastamast (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>kettakvoot peatas täitmise ja %1 vabast ruumist jäi üle kirjutamata.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>sellel pole ühtegi vaba i-sõlme, seega ei saa selle täitmiseks faili luua.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>selle täitmiseks ei saa faili luua (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Puhasta vaba ruum</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Loobu</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Ruumi vabastamine...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Ülekirjutamise edenemine</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Kui suur osa vabast ruumist on üle kirjutatud</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Üle kirjutatud</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Aega jäänud</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Peatab ülekirjutamise ja vabastab ruumi kohe</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Administraatori parooli ootamine...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 / %2 üle kirjutatud</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Seadmele teatati, millised plokid on vabad (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Seade ei võta vabade plokkide loendit vastu: sellele polnud rohkem midagi teatada.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Seadmele ei teatatud, millised plokid on vabad: selle failisüsteem (%1) ei võta sellist loendit vastu.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Seadmele ei teatatud, millised plokid on vabad: selleks on vaja root-õigusi (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Midagi ei kirjutatud: täitmist ei saanud alustada.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Võimalik, et süsteemi protsesside või mälu piirangud on saavutatud.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>Sellest %1 on vaba metaandmete ruum: %2 hoiab seal väikeste failide sisu, seega võib kustutatud failide sisu jääda loetavaks.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Vähemalt %1, mille failisüsteem endale hoiab, jäi üle kirjutamata.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, mille failisüsteem endale hoiab, jäi üle kirjutamata.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln vaba i-sõlme ei saanud üle kirjutada: %1 hoiab väga väikeste failide sisu nende i-sõlmedes, seega võib kustutatud failide sisu jääda loetavaks.</numerusform>
            <numerusform>%Ln vaba i-sõlme ei saanud üle kirjutada: %1 hoiab väga väikeste failide sisu nende i-sõlmedes, seega võib kustutatud failide sisu jääda loetavaks.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Kõigepealt kustutati %n fail, mille varasem täitmine maha jättis.</numerusform>
            <numerusform>Kõigepealt kustutati %n faili, mille varasem täitmine maha jättis.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Peatatud: %1 / %2 oli üle kirjutatud. Ruum on jälle vaba.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Kirjuta üle &amp;administraatorina</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 vaba ruumi üle kirjutatud asukohas %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>%1 vaba ruumi ei saanud üle kirjutada: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 oli üle kirjutatud. Ruum on jälle vaba.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 oli üle kirjutatud. Ruum ei pruugi olla jälle vaba: administraatori täitmine võis jätta asukohta %2 peidetud nimedega faile, mille kustutab %2 järgmine puhastamine administraatorina.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 oli üle kirjutatud. Ruum ei pruugi olla jälle vaba: selle failisüsteemi järgmine puhastamine vabastab selle, mille see jättis.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>administraatori täitmisele ei antud täidetavat kataloogi.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>kataloog pole enam see, mis valiti.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>administraatori täitmisele ei öeldud, kes seda palus.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>administraatori täitmine ei saanud kontrollida, kas sul on õigus kirjutada asukohta %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>täitmist ei saanud alustada.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>täitmine ebaõnnestus, põhjust ütlemata.</translation>
    </message>
</context>
</TS>
