<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln bejegyzés a legutóbbi fájlok listájában</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>és %Ln bélyegképe és %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>és %Ln bélyegképe és %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>és %Ln bélyegképük és %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>és %Ln bélyegképe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>és %Ln bélyegképe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>és %Ln bélyegképük</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>és %Ln bejegyzése a legutóbbi fájlok listájában</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>és %Ln bejegyzése a legutóbbi fájlok listájában</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>és %Ln bejegyzésük a legutóbbi fájlok listájában</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n bélyegkép vagy bejegyzés a legutóbbi fájlok listájában nem törölhető: nincs joga módosítani a tartalmazó mappát.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Szintén törölve: %Ln bélyegkép és %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln bejegyzés a legutóbbi fájlok listájában</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Szintén törölve: %Ln bélyegkép.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Szintén törölve: %Ln bejegyzés a legutóbbi fájlok listájában.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 egy törölt fájlt mutat vagy nevez meg, és nem sikerült törölni.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 egy törölt fájlt mutat vagy nevez meg, és más nevei is vannak: a tartalma ezeken a neveken megmarad.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln törölt fájlra vonatkozó bejegyzés a legutóbbi fájlok listájában marad.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>A bélyegképek mappája, %1, hivatkozás: a program nem követi, és még tartalmazhatja a törölt elemek bélyegképeit.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>A bélyegképek mappája, %1, egy másik fájlrendszeren van: a program nem vizsgálja át, és még tartalmazhatja a törölt elemek bélyegképeit.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>A legutóbbi dokumentumok mappája, %1, hivatkozás: a program nem követi, és még tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>A legutóbbi dokumentumok mappája, %1, egy másik fájlrendszeren van: a program nem vizsgálja át, és még tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>A gyorsítótármappa, %1, nem válaszolt: a törölt elemek bélyegképei ott maradhatnak.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Az adatmappa, %1, nem válaszolt: a törölt elemekre vonatkozó bejegyzések ott maradhatnak.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>A legutóbbi fájlok listája, %1, hivatkozás: érintetlenül marad, és továbbra is tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>A legutóbbi fájlok listája, %1, más felhasználóé: érintetlenül marad, és továbbra is tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>A legutóbbi fájlok listája, %1, nagyobb, mint %2: érintetlenül marad, és továbbra is tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>A legutóbbi fájlok listája, %1, nem közönséges fájl: érintetlenül marad, és továbbra is tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>A legutóbbi fájlok listája, %1, nem olvasható (%2): érintetlenül marad, és továbbra is tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>A legutóbbi fájlok listája, %1, sérült: érintetlenül marad, és továbbra is tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>A legutóbbi fájlok listája, %1, csak olvasható: érintetlenül marad, és továbbra is tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>A legutóbbi fájlok listája, %1, más nevekkel is rendelkezik: érintetlenül marad, és továbbra is tartalmazhatja a törölt elemek nevét.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>A legutóbbi fájlok listája, %1, nem volt írható: %2. Érintetlenül maradt.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Nem sikerült felülírni a legutóbbi fájlok listájának régi tartalmát: %1</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>A legutóbbi fájlok listája, %1, folyamatosan változott: érintetlenül maradt.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Csak olvashatóan van csatolva.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>A memóriában van (%1): ami ott törölve lett, leválasztáskor eltűnik.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Ez egy overlay fájlrendszer (%1): a szabad helye az alatta lévő fájlrendszerek szabad helye.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Nem ennek a számítógépnek egy lemezén van (%1): a mögötte álló kiszolgáló vagy program dönti el, mi marad meg.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Ez a rendszermag saját nézete önmagáról (%1): nem tárol fájlokat lemezen.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Nincs joga írni ide: %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>A fájlrendszere nem szerepel a purgex által látott csatolási táblában, így nem állapítható meg, mi az.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 nem egy olvasható mappa.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 hozzáadva ehhez: %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 hozzáadva ehhez: %2 (a megjelenéshez indítsa újra: %2)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 hozzáadva ehhez: %2 (a betöltéshez futtassa: &quot;nautilus -q&quot;)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 már szerepel itt: %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 eltávolítva innen: %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 módosítása nem sikerült itt: %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 hozzáadva az alkalmazásmenühöz</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 már szerepel az alkalmazásmenüben</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 eltávolítva az alkalmazásmenüből</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 módosítása nem sikerült az alkalmazásmenüben</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>A fájlkezelők menüi érintetlenül maradtak: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 nem kizárólag az Ön mappája</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>egy másik futó példány még módosítja őket</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 nem jól formázott (%2): érintetlenül maradt.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 nem szerkeszthető biztonságosan (%2): érintetlenül maradt.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 csak olvasható: érintetlenül maradt.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Kuka biztonságos ürítése</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Szabad hely biztonságos felülírása</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>A Kukában lévő összes elem felülírása és törlése, hogy ne lehessen visszaolvasni</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>megsemmisítés;törlés;biztonságos;felülírás;kuka;ürítés;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Egy fájlrendszer szabad helyének felülírása, hogy a törölt fájlokat ne lehessen visszaolvasni</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>megsemmisítés;törlés;biztonságos;felülírás;szabad hely;lemez;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Kuka felülírása</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Szabad hely</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>A HOME nincs beállítva: a fájlkezelők menüi érintetlenül maradtak.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Csak a rendszergazda által elérhető szabad hely felülírása</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Hitelesítés szükséges ahhoz, hogy rendszergazdaként felülírja annak a fájlrendszernek a szabad helyét, amelyen a parancs által megnevezett mappa található: $(command_line)</translation>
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
        <translation>Részletek megjelenítése…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Részletek elrejtése…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>HASZNÁLAT: purgex [KAPCSOLÓK]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   vagy: purgex FÁJL</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       ezen súgó megjelenítése és kilépés</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  a fájlkezelő menüjének beállítása</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>További információkért próbálja ki: `purgex --help&apos;</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Biztonságos törlés</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>mappát</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fájlt</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Biztosan törölni szeretné a következő %1: %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Copy-on-write vagy naplóstruktúrájú fájlrendszeren (%1) a felülírás nem garantálja, hogy a régi tartalom eltűnik.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Flash-tárolón a meghajtó megőrzi a felülírt adatok régi másolatait: a felülírás nem garantálja, hogy a régi tartalom eltűnik.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Overlay fájlrendszeren (%1) a felülírás csak a legfelső réteget éri el: az alsóbb rétegek megőrzik a másolataikat.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Hálózati vagy FUSE fájlrendszeren (%1) a kiszolgáló dönti el, mi marad meg: a felülírás nem garantálja, hogy a régi tartalom eltűnik.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 egy csatolt fájlrendszer (%2) gyökere: a tartalma törlődik, maga a csatolási pont megmarad.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ismeretlen forrás</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n fájl nem írható felül: más felhasználó tulajdona.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n fájl nem törölhető: módosíthatatlan vagy csak hozzáfűzhető.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n elem nem törölhető: nincs joga módosítani a tartalmazó mappát. A törlés itt megáll, mielőtt az érintett elemekből bármi felülíródna.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n mappa nem üríthető ki: nincs joga módosítani.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n belső elem másik fájlrendszeren van: a törlés az első ilyen elemnél megáll.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>és még %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Ez az Ön saját mappája.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 az Ön saját mappája.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Ez az Ön %1 mappája.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 az Ön %2 mappája.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Ez a mappa tartalmazza az Ön saját mappáját.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 tartalmazza az Ön saját mappáját.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln fájl, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Legalább %Ln fájl, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Számolás... %Ln fájl, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln mappában</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln fájl %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Legalább %Ln fájl %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Számolás... %Ln fájl %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Biztosan törölni szeretne %Ln elemet?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Számolás...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Biztosan magát a következő mappát szeretné törölni, a teljes tartalmával együtt: %1?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Csak az ezen a számítógépen lévő fájlok törölhetők biztonságosan.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Semmi sem lett törölve: a kijelölt elemek közül %n nem létezik.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Semmi sem lett törölve: %1 nem létezik.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nincs kijelző a megerősítés kéréséhez: semmi sem lett törölve.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>A &quot;/&quot; gyökérmappa soha nem törlődik.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1, innen: %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 a Kukában</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 a Kukában, eredeti helyének bejegyzése nélkül</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bájt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Biztonságos törlés</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fájl törölve a hiba előtt, %1 felülírva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fájl törölve, %1 felülírva.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 megmarad: egy fájlrendszer van rá csatolva.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n fájlnak még más nevei is vannak; a tartalma nem lett felülírva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln, a Kukában már nem lévő elemre vonatkozó bejegyzés törölve.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 egy törölt fájlt mutat vagy nevez meg, és más nevei is vannak: a tartalma ezeken a neveken megmarad.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Nem minden lett törölve: %Ln elem megváltozott vagy eltűnt a kérdés után, ezért érintetlenül maradt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Sikeresen törölve</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Nem minden lett törölve: egy része érintetlenül maradt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>A kijelölt elemek közül %Ln még megvan, egészben vagy részben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Leállítva: %Ln fájl törölve, %1 felülírva.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Semmi sem lett törölve.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Semmi sem lett törölve: a törlést nem sikerült elindítani.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Lehet, hogy a rendszer elérte a folyamat- vagy memóriakorlátait.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Leállítás az aktuális fájl után...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Törlés folyamata</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>A kijelölésből mennyi lett felülírva és törölve</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Hány fájl törlődött már, és az éppen feldolgozott fájl neve</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Körülbelül mennyi ideig tart még a törlés</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Az aktuális fájl után leáll: ami addig nem törlődött, megmarad</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>körülbelül %n másodperc van hátra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>körülbelül %n perc van hátra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>körülbelül %n óra van hátra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 / %Ln fájl - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n fájl törölve - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, menet: %2/%3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; a shred nem indítható el</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Nem törölhető a mappa: %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Nem törölhető a fájl: %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 copy-on-write tárolón van: a felülírásához %2 kell, és %3 szabad.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 ritka fájl: a felülírásához %2 kell, és %3 szabad.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Nincs elég jogosultság</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>A méret-gyorsítótár, %1, sérült, és több mint %2 van benne: érintetlenül marad.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>A méret-gyorsítótár, %1, sérült: törlődik, és a benne lévő %2 felülíródik.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 sérült volt (nem közönséges fájl, vagy túl nagy az olvasáshoz), ezért törlődött.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 sérült (túl nagy az olvasáshoz), ezért érintetlenül maradt.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Valóban biztonságosan törölni szeretné a Kukában lévő %Ln elemet?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln olyan bejegyzés is törlődik, amely egy Kukában már nem lévő elemre vonatkozik, és még megnevezi annak eredeti helyét.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>A Kukában nincsenek elemek, de van %Ln olyan bejegyzés, amely egy ott már nem lévő elemre vonatkozik, és még megnevezi annak eredeti helyét. Valóban biztonságosan törölni szeretné?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Valóban biztonságosan törölni szeretné a Kuka teljes tartalmát?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>A Kuka üres.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Semmi sem lett törölve a Kukából.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nincs kijelző a megerősítés kéréséhez: semmi sem lett törölve.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 érintetlenül maradt a Kukában: egy másik fájlrendszer (%2) van rá csatolva.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ismeretlen forrás</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>A kukamappa, %1, érintetlenül maradt: más felhasználók átnevezhetik a fölötte lévő mappa tartalmát, így nem állapítható meg, hogy az Öné-e.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>A kukamappa, %1, érintetlenül maradt: egy másik helyre mutató hivatkozás.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>A fájlrendszer nem válaszolt itt: %1. Az Ön esetleges ottani kukamappája érintetlenül maradt.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>A kukamappa, %1, érintetlenül maradt: egy másik fájlrendszer van rá csatolva.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Asztal</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumentumok</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Letöltések</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Zenék</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Nyilvános</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Sablonok</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videók</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Nincs itt olyan fájlrendszer, amelynek a szabad helyét felülírhatná.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 szabad (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Melyik fájlrendszer szabad helye legyen felülírva?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Felülírja %1 szabad helyét?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1, itt: %2 (%3): %4 szabad hely lesz felülírva.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Legalább %1, amelyet %2 saját magának tart fenn, nem írható felül, még root által sem.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, amelyet az ext4 saját magának tart fenn, nem írható felül, még root által sem.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>A lemez a vége felé egy pillanatra megtelik: ekkor más programok írása meghiúsulhat.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 a rendszer számára van fenntartva: csak a root írhatja felül.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Copy-on-write tárolón (%1) az, amit a pillanatképek még tartalmaznak, nem szabad hely, és nem lesz felülírva.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>A flash-meghajtó tartalékblokkokat tart fenn, amelyeket egyetlen program sem ér el.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>A törölt fájloknak a mappák által még őrzött nevei és a fájlrendszer naplójának tartalma nem lesznek felülírva.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Semmi sem lett írva: a megadott mappa üres elérési út.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Nincs kijelző a megerősítés kéréséhez: semmi sem lett írva.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1 szabad helye nem lesz felülírva: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nem lett több felülírva: a rendszergazdaként végzett felülíráshoz a polkit pkexec programja kell, amely nincs telepítve.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nem lett több felülírva: a rendszergazdai jelszó nem lett megadva.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nem lett több felülírva: ebben a munkamenetben nem fut hitelesítési ügynök, amely bekérné a rendszergazdai jelszót.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nem lett több felülírva: a rendszergazdai hitelesítés sikertelen volt, vagy a polkit nem engedélyezi.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nem lett több felülírva: a pkexec nem indította el a rendszergazdai kitöltést (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nem lett több felülírva: a pkexec nem indítható el.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>a rendszergazdai kitöltés az eredmény jelzése nélkül ért véget.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>A fájlrendszer megváltozott a mappa alatt.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>a fájlrendszer nem válaszol többé (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>egy lemezkvóta leállította a kitöltést, a szabad helyből %1 felülíratlan maradt.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>nem maradt szabad inode, így nem hozható létre fájl a kitöltéséhez.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>nem hozható létre fájl a kitöltéséhez (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Szabad hely felülírása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>A hely felszabadítása...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Felülírás folyamata</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>A szabad helyből mennyi lett felülírva</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Felülírva</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Hátralévő idő</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Leállítja a felülírást, és azonnal felszabadítja a helyet</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Várakozás a rendszergazdai jelszóra...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 / %2 felülírva</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Az eszköz értesítve lett a szabad blokkokról (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Az eszköz nem fogad listát a szabad blokkokról: nem volt mit továbbítani neki.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Az eszköz nem lett értesítve a szabad blokkokról: a fájlrendszere (%1) nem fogad ilyen listát.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Az eszköz nem lett értesítve a szabad blokkokról: ehhez root jogosultság kell (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Semmi sem lett írva: a kitöltést nem sikerült elindítani.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Lehet, hogy a rendszer elérte a folyamat- vagy memóriakorlátait.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>Ebből %1 szabad metaadat-terület: %2 ott tárolja a kis fájlok tartalmát, így a törölt fájloké olvasható maradhat.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Legalább %1, amelyet a fájlrendszer saját magának tart fenn, nem volt felülírható.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, amelyet a fájlrendszer saját magának tart fenn, nem volt felülírható.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln szabad inode nem volt felülírható: %1 a nagyon kis fájlok tartalmát az inode-jaikban tárolja, így a törölt fájloké olvasható maradhat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Először törlődött %n fájl, amelyet egy korábbi kitöltés hagyott hátra.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Leállítva: %1 / %2 lett felülírva. A hely ismét szabad.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Felülírás &amp;rendszergazdaként</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 szabad hely felülírva itt: %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>%1 szabad helyét nem sikerült felülírni: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 lett felülírva. A hely ismét szabad.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 lett felülírva. Előfordulhat, hogy a hely nem szabad újra: a rendszergazdai kitöltés rejtett nevű fájlokat hagyhatott itt: %2; ezeket %2 szabad helyének következő, rendszergazdaként végzett felülírása eltávolítja.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 lett felülírva. Előfordulhat, hogy a hely nem szabad újra: ennek a fájlrendszernek a következő felülírása felszabadítja, amit ez hátrahagyott.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>a rendszergazdai kitöltés nem kapott kitöltendő mappát.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>a mappa már nem az, amelyiket kiválasztották.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>a rendszergazdai kitöltés nem kapott információt arról, ki kérte.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>a rendszergazdai kitöltés nem tudta ellenőrizni, hogy Ön írhat-e ide: %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>a kitöltést nem sikerült elindítani.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>a kitöltés az ok megadása nélkül meghiúsult.</translation>
    </message>
</context>
</TS>
