<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nn_NO">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln oppføring i lista over nyleg brukte filer</numerusform>
            <numerusform>%Ln oppføringar i lista over nyleg brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og den %Ln miniatyren hennar og %1</numerusform>
            <numerusform>og dei %Ln miniatyrane hennar og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og den %Ln miniatyren hennar og %1</numerusform>
            <numerusform>og dei %Ln miniatyrane hennar og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>og den %Ln miniatyren deira og %1</numerusform>
            <numerusform>og dei %Ln miniatyrane deira og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og den %Ln miniatyren hennar</numerusform>
            <numerusform>og dei %Ln miniatyrane hennar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og den %Ln miniatyren hennar</numerusform>
            <numerusform>og dei %Ln miniatyrane hennar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>og den %Ln miniatyren deira</numerusform>
            <numerusform>og dei %Ln miniatyrane deira</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og den %Ln oppføringa hennar i lista over nyleg brukte filer</numerusform>
            <numerusform>og dei %Ln oppføringane hennar i lista over nyleg brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og den %Ln oppføringa hennar i lista over nyleg brukte filer</numerusform>
            <numerusform>og dei %Ln oppføringane hennar i lista over nyleg brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>og den %Ln oppføringa deira i lista over nyleg brukte filer</numerusform>
            <numerusform>og dei %Ln oppføringane deira i lista over nyleg brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatyr eller oppføring i lista over nyleg brukte filer kan ikkje slettast: du har ikkje lov til å endra mappa som inneheld den.</numerusform>
            <numerusform>%n miniatyrar eller oppføringar i lista over nyleg brukte filer kan ikkje slettast: du har ikkje lov til å endra mappene som inneheld dei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Òg sletta: %Ln miniatyr og %1.</numerusform>
            <numerusform>Òg sletta: %Ln miniatyrar og %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln oppføring i lista over nyleg brukte filer</numerusform>
            <numerusform>%Ln oppføringar i lista over nyleg brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Òg sletta: %Ln miniatyr.</numerusform>
            <numerusform>Òg sletta: %Ln miniatyrar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Òg sletta: %Ln oppføring i lista over nyleg brukte filer.</numerusform>
            <numerusform>Òg sletta: %Ln oppføringar i lista over nyleg brukte filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 viser eller nemner ei sletta fil, og kunne ikkje slettast.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 viser eller nemner ei sletta fil, og har andre namn: innhaldet blir verande under dei.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln oppføring om ei sletta fil blir verande i lista over nyleg brukte filer.</numerusform>
            <numerusform>%Ln oppføringar om sletta filer blir verande i lista over nyleg brukte filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Miniatyrmappa %1 er ei lenkje: ho blir ikkje følgd, og kan framleis innehalda miniatyrar av det som blir sletta.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Miniatyrmappa %1 ligg på eit anna filsystem: ho blir ikkje gjennomsøkt, og kan framleis innehalda miniatyrar av det som blir sletta.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Mappa med nylege dokument %1 er ei lenkje: ho blir ikkje følgd, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Mappa med nylege dokument %1 ligg på eit anna filsystem: ho blir ikkje gjennomsøkt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Mellomlagermappa %1 svarte ikkje: miniatyrar av det som blir sletta, kan bli liggjande der.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Datamappa %1 svarte ikkje: oppføringar om det som blir sletta, kan bli liggjande der.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Lista over nyleg brukte filer %1 er ei lenkje: ho blir ikkje rørt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Lista over nyleg brukte filer %1 høyrer til ein annan brukar: ho blir ikkje rørt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Lista over nyleg brukte filer %1 er større enn %2: ho blir ikkje rørt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Lista over nyleg brukte filer %1 er ikkje ei vanleg fil: ho blir ikkje rørt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Lista over nyleg brukte filer %1 kan ikkje lesast (%2): ho blir ikkje rørt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Lista over nyleg brukte filer %1 er skadd: ho blir ikkje rørt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Lista over nyleg brukte filer %1 er skriveverna: ho blir ikkje rørt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Lista over nyleg brukte filer %1 har andre namn: ho blir ikkje rørt, og kan framleis nemna det som blir sletta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Lista over nyleg brukte filer %1 kunne ikkje skrivast: %2. Ho vart ikkje rørt.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Det gamle innhaldet i lista over nyleg brukte filer %1 kunne ikkje skrivast over.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Lista over nyleg brukte filer %1 endra seg heile tida: ho vart ikkje rørt.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Det er montert skriveverna.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Det ligg i minnet (%1): det som vart sletta der, er borte når det blir avmontert.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Det er eit overlay (%1): den ledige plassen er den som filsystema under det har.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Det ligg ikkje på ein disk i denne datamaskina (%1): tenaren eller programmet bak det avgjer kva som blir teke vare på.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Det er kjernen sitt eige bilete av seg sjølv (%1): det inneheld ingen filer på ein disk.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Du har ikkje lov til å skriva i %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Filsystemet er ikkje i monteringstabellen som purgex ser, så det kan ikkje avgjerast kva det er.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 er ikkje ei mappe som kan lesast.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 lagt til i %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 lagt til i %2 (start %2 på nytt for å sjå det)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 lagt til i %2 (køyr &quot;nautilus -q&quot; for å lasta det inn)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 finst allereie i %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 fjerna frå %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 kunne ikkje endrast i %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 lagt til i programmenyen</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 finst allereie i programmenyen</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 fjerna frå programmenyen</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 kunne ikkje endrast i programmenyen</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Menyane i filhandsamarane vart ikkje rørte: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 er ikkje ei mappe som berre er di</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>ei anna køyring held framleis på å endra dei</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 er ikkje velforma (%2): det vart ikkje rørt.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 kan ikkje redigerast trygt (%2): det vart ikkje rørt.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 er skriveverna: det vart ikkje rørt.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Tøm papirkorga sikkert</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Reins ledig plass sikkert</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Skriv over alt i papirkorga og slett det, slik at det ikkje kan lesast att</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>makuler;slett;reins;sikker;fjern;papirkorg;tøm;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Skriv over den ledige plassen i eit filsystem, slik at sletta filer ikkje kan lesast att</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>makuler;slett;reins;sikker;skriv over;ledig plass;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Tøm papirkorga</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Reins ledig plass</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME er ikkje sett: menyane i filhandsamarane vart ikkje rørte.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Skriv over den ledige plassen som berre administratoren kan nå</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Autentisering trengst for å skriva over som administrator den ledige plassen i filsystemet som inneheld mappa som denne kommandoen nemner: $(command_line)</translation>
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
        <translation>Vis detaljar&#xa0;…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Gøym detaljar&#xa0;…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>BRUK: purgex [VAL]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   eller: purgex FIL</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       vis denne hjelpa og avslutt</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  set opp menyen i filhandsamaren</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Prøv `purgex --help&apos; for meir informasjon</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Slett sikkert</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Stadfesting</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>mappa</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fila</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Er du sikker på at du vil sletta %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På eit copy-on-write- eller loggstrukturert filsystem (%1) kan overskriving ikkje garantera at det gamle innhaldet er borte.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På flashlagring tek eininga vare på gamle kopiar av det som blir skrive over: overskriving kan ikkje garantera at det gamle innhaldet er borte.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>På eit overlay-filsystem (%1) når overskrivinga berre det øvste laget: dei nedre laga held på kopiane sine.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På eit nettverks- eller FUSE-filsystem (%1) avgjer tenaren kva som blir teke vare på: overskriving kan ikkje garantera at det gamle innhaldet er borte.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 er rota i eit montert filsystem (%2): det som ligg der, blir sletta, men sjølve monteringspunktet blir verande.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ukjend kjelde</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n fil kan ikkje skrivast over: ho høyrer til ein annan brukar.</numerusform>
            <numerusform>%n filer kan ikkje skrivast over: dei høyrer til ein annan brukar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n fil kan ikkje slettast: ho er uforanderleg eller kan berre utvidast.</numerusform>
            <numerusform>%n filer kan ikkje slettast: dei er uforanderlege eller kan berre utvidast.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n element kan ikkje slettast: du har ikkje lov til å endra mappa som inneheld det. Slettinga stoppar der, før noko av det blir skrive over.</numerusform>
            <numerusform>%n element kan ikkje slettast: du har ikkje lov til å endra mappene som inneheld dei. Slettinga stoppar der, før noko av dei blir skrive over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n mappe kan ikkje tømast: du har ikkje lov til å endra henne.</numerusform>
            <numerusform>%n mapper kan ikkje tømast: du har ikkje lov til å endra dei.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n element der inne ligg på eit anna filsystem: slettinga stoppar der.</numerusform>
            <numerusform>%n element der inne ligg på eit anna filsystem: slettinga stoppar ved det første.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>og %Ln til</numerusform>
            <numerusform>og %Ln til</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Dette er heimemappa di.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 er heimemappa di.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Dette er %1-mappa di.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 er %2-mappa di.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Denne mappa inneheld heimemappa di.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 inneheld heimemappa di.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln fil, %1</numerusform>
            <numerusform>%Ln filer, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Minst %Ln fil, %1</numerusform>
            <numerusform>Minst %Ln filer, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Tel... %Ln fil, %1</numerusform>
            <numerusform>Tel... %Ln filer, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln mappe</numerusform>
            <numerusform>%Ln mapper</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln fil i %1, %2</numerusform>
            <numerusform>%Ln filer i %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Minst %Ln fil i %1, %2</numerusform>
            <numerusform>Minst %Ln filer i %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Tel... %Ln fil i %1, %2</numerusform>
            <numerusform>Tel... %Ln filer i %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Er du sikker på at du vil sletta dette %Ln elementet?</numerusform>
            <numerusform>Er du sikker på at du vil sletta desse %Ln elementa?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Tel...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Er du sikker på at du vil sletta sjølve mappa %1, med alt innhaldet?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Berre filer på denne datamaskina kan slettast sikkert.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Ingenting vart sletta: %n av dei valde elementa finst ikkje.</numerusform>
            <numerusform>Ingenting vart sletta: %n av dei valde elementa finst ikkje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Ingenting vart sletta: %1 finst ikkje.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ingen skjerm å be om stadfesting på: ingenting vart sletta.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Rotmappa &quot;/&quot; blir aldri sletta.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 frå %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 i papirkorga</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 i papirkorga, utan opplysning om kvar det kom frå</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Slett sikkert</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fil sletta før feilen, %1 er skrive over.</numerusform>
            <numerusform>%Ln filer sletta før feilen, %1 er skrive over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fil sletta, %1 er skrive over.</numerusform>
            <numerusform>%Ln filer sletta, %1 er skrive over.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 blir verande: eit filsystem er montert på det.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n fil har framleis andre namn; innhaldet hennar vart ikkje skrive over.</numerusform>
            <numerusform>%n filer har framleis andre namn; innhaldet deira vart ikkje skrive over.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln oppføring om eit element som ikkje lenger er i papirkorga, er sletta.</numerusform>
            <numerusform>%Ln oppføringar om element som ikkje lenger er i papirkorga, er sletta.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 viser eller nemner ei sletta fil, og har andre namn: innhaldet blir verande under dei.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Ikkje alt vart sletta: %Ln element vart endra eller forsvann etter spørsmålet, og vart ikkje rørt.</numerusform>
            <numerusform>Ikkje alt vart sletta: %Ln element vart endra eller forsvann etter spørsmålet, og vart ikkje rørte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Slettinga var vellukka</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Ikkje alt vart sletta: noko av det vart ikkje rørt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln av dei valde elementa er der framleis, heilt eller delvis.</numerusform>
            <numerusform>%Ln av dei valde elementa er der framleis, heilt eller delvis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Stoppa: %Ln fil sletta, %1 er skrive over.</numerusform>
            <numerusform>Stoppa: %Ln filer sletta, %1 er skrive over.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Ingenting vart sletta.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Ingenting vart sletta: slettinga kunne ikkje startast.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Grensene til systemet for prosessar eller minne kan vera nådde.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Stoppar etter gjeldande fil...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Framdrift for slettinga</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Kor mykje av utvalet som er skrive over og sletta</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Kor mange filer som er borte, og namnet på den som blir handsama no</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Om lag kor lenge slettinga held fram</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Stoppar etter gjeldande fil: det som ikkje er sletta innan då, blir verande</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>om lag %n sekund att</numerusform>
            <numerusform>om lag %n sekund att</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>om lag %n minutt att</numerusform>
            <numerusform>om lag %n minutt att</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>om lag %n time att</numerusform>
            <numerusform>om lag %n timar att</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 av %Ln fil - %2</numerusform>
            <numerusform>%L1 av %Ln filer - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n fil sletta - %1</numerusform>
            <numerusform>%n filer sletta - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, gjennomgang %2 av %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred kan ikkje startast</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Kan ikkje sletta mappa %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Kan ikkje sletta fila %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 ligg på copy-on-write-lagring: overskrivinga krev %2, og %3 er ledig.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 er ei glisen fil: overskrivinga krev %2, og %3 er ledig.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Ikkje tilstrekkelege løyve</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Storleiksmellomlageret %1 er skadd og inneheld meir enn %2: det blir ikkje rørt.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Storleiksmellomlageret %1 er skadd: det blir sletta, og dei %2 det inneheld, blir skrivne over.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 var skadd (ikkje ei vanleg fil, eller for stor til å lesast) og vart sletta.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 er skadd (for stor til å lesast) og vart ikkje rørt.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Er du sikker på at du vil sletta det %Ln elementet i papirkorga sikkert?</numerusform>
            <numerusform>Er du sikker på at du vil sletta dei %Ln elementa i papirkorga sikkert?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln oppføring om eit element som ikkje lenger er i papirkorga, blir òg sletta; ho nemner framleis kvar elementet kom frå.</numerusform>
            <numerusform>%Ln oppføringar om element som ikkje lenger er i papirkorga, blir òg sletta; dei nemner framleis kvar elementa kom frå.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Papirkorga inneheld ingen element, men %Ln oppføring om eit element som ikkje lenger er der; ho nemner framleis kvar elementet kom frå. Er du sikker på at du vil sletta henne sikkert?</numerusform>
            <numerusform>Papirkorga inneheld ingen element, men %Ln oppføringar om element som ikkje lenger er der; dei nemner framleis kvar elementa kom frå. Er du sikker på at du vil sletta dei sikkert?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Er du sikker på at du vil sletta alt i papirkorga sikkert?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Papirkorga er tom.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Ingenting vart sletta frå papirkorga.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ingen skjerm å be om stadfesting på: ingenting vart sletta.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 vart ikkje rørt i papirkorga: eit anna filsystem (%2) er montert på det.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ukjend kjelde</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Papirkorgmappa %1 vart ikkje rørt: andre brukarar kan gje nytt namn til det som ligg i mappa over, så det kan ikkje avgjerast om ho er di.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Papirkorgmappa %1 vart ikkje rørt: ho er ei lenkje til ein annan stad.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Filsystemet på %1 svarte ikkje: ei eventuell papirkorgmappe som høyrer til deg der, vart ikkje rørt.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Papirkorgmappa %1 vart ikkje rørt: eit anna filsystem er montert på henne.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Skrivebord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Nedlastingar</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musikk</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilete</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentleg</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Malar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoklipp</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Det finst ikkje noko filsystem her med ledig plass som du har lov til å skriva over.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 ledig (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Kva filsystem skal den ledige plassen skrivast over på?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Skriva over den ledige plassen på %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 på %2 (%3): %4 ledig plass skal skrivast over.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Minst %1 som %2 held av til seg sjølv, kan ikkje skrivast over, ikkje eingong av root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 som ext4 held av til seg sjølv, kan ikkje skrivast over, ikkje eingong av root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Disken blir full ei lita stund mot slutten: andre program kan då få feil når dei skriv.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 er halde av til systemet: berre root kan skriva over det.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>På copy-on-write-lagring (%1) er det som augneblinksbilete framleis inneheld, ikkje ledig, og det blir ikkje skrive over.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Ei flasheining har reserveblokker som ikkje noko program kan nå.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Namn på sletta filer som mapper framleis tek vare på, og det journalen til filsystemet inneheld, blir ikkje skrive over.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Ingenting vart skrive: den oppgjevne mappa er ein tom sti.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Ingen skjerm å be om stadfesting på: ingenting vart skrive.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Den ledige plassen på %1 er ikkje skriven over: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Ingenting meir vart skrive over: overskriving som administrator krev pkexec frå polkit, som ikkje er installert.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Ingenting meir vart skrive over: passordet til administratoren vart ikkje oppgjeve.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Ingenting meir vart skrive over: ingen autentiseringsagent køyrer i denne økta for å be om passordet til administratoren.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Ingenting meir vart skrive over: autentiseringa av administratoren feila, eller polkit tillèt det ikkje.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Ingenting meir vart skrive over: pkexec starta ikkje fyllinga som administrator (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Ingenting meir vart skrive over: pkexec kunne ikkje startast.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>fyllinga som administrator vart avslutta utan å seia korleis det gjekk.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Filsystemet under mappa vart endra.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>filsystemet slutta å svara (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>ei diskkvote stoppa fyllinga, med %1 av den ledige plassen ikkje skriven over.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>det har ingen ledige inodar att, så inga fil kan lagast for å fylla det.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>inga fil kan lagast for å fylla det (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Reins ledig plass</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Frigjer plassen...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Framdrift for overskrivinga</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Kor mykje av den ledige plassen som er skriven over</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Mengd skriven over</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tid att</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Stoppar overskrivinga og frigjer plassen med ein gong</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Ventar på passordet til administratoren...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 av %2 skrive over</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Eininga har fått melding om kva blokker som er ledige (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Eininga tek ikkje imot nokon liste over ledige blokker: det var ikkje meir å melda frå om.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Eininga har ikkje fått melding om kva blokker som er ledige: filsystemet på henne (%1) støttar ikkje ei slik liste.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Eininga har ikkje fått melding om kva blokker som er ledige: det krev root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Ingenting vart skrive: fyllinga kunne ikkje startast.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Grensene til systemet for prosessar eller minne kan vera nådde.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 av dette er ledig metadataplass: %2 lagrar innhaldet i små filer der, så innhaldet i sletta filer kan framleis vera lesbart.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Minst %1 som filsystemet held av til seg sjølv, kunne ikkje skrivast over.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 som filsystemet held av til seg sjølv, kunne ikkje skrivast over.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln ledig inode kunne ikkje skrivast over: %1 lagrar innhaldet i svært små filer i inodane deira, så innhaldet i sletta filer kan framleis vera lesbart.</numerusform>
            <numerusform>%Ln ledige inodar kunne ikkje skrivast over: %1 lagrar innhaldet i svært små filer i inodane deira, så innhaldet i sletta filer kan framleis vera lesbart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n fil som ei tidlegare fylling hadde lagt att, vart sletta først.</numerusform>
            <numerusform>%n filer som ei tidlegare fylling hadde lagt att, vart sletta først.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Stoppa: %1 av %2 var skrive over. Plassen er ledig att.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Skriv over som &amp;administrator</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 ledig plass skriven over på %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Den ledige plassen på %1 kunne ikkje skrivast over: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 var skrive over. Plassen er ledig att.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 var skrive over. Plassen er kanskje ikkje ledig att: fyllinga som administrator kan ha lagt att filer med gøymde namn i %2, og dei blir sletta ved neste reinsing av %2 som administrator.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 var skrive over. Plassen er kanskje ikkje ledig att: neste reinsing av dette filsystemet frigjer det som denne la att.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>fyllinga som administrator fekk inga mappe å fylla.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>mappa er ikkje lenger den som vart vald.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>fyllinga som administrator fekk ikkje vita kven som bad om henne.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>fyllinga som administrator kunne ikkje kontrollera om du har lov til å skriva i %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>fyllinga kunne ikkje startast.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>fyllinga feila utan å seia kvifor.</translation>
    </message>
</context>
</TS>
