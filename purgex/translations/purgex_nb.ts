<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nb_NO">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln oppføring i listen over nylig brukte filer</numerusform>
            <numerusform>%Ln oppføringer i listen over nylig brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og dens %Ln miniatyrbilde og %1</numerusform>
            <numerusform>og dens %Ln miniatyrbilder og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og dens %Ln miniatyrbilde og %1</numerusform>
            <numerusform>og dens %Ln miniatyrbilder og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>og deres %Ln miniatyrbilde og %1</numerusform>
            <numerusform>og deres %Ln miniatyrbilder og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og dens %Ln miniatyrbilde</numerusform>
            <numerusform>og dens %Ln miniatyrbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og dens %Ln miniatyrbilde</numerusform>
            <numerusform>og dens %Ln miniatyrbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>og deres %Ln miniatyrbilde</numerusform>
            <numerusform>og deres %Ln miniatyrbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og dens %Ln oppføring i listen over nylig brukte filer</numerusform>
            <numerusform>og dens %Ln oppføringer i listen over nylig brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og dens %Ln oppføring i listen over nylig brukte filer</numerusform>
            <numerusform>og dens %Ln oppføringer i listen over nylig brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>og deres %Ln oppføring i listen over nylig brukte filer</numerusform>
            <numerusform>og deres %Ln oppføringer i listen over nylig brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatyrbilde eller oppføring i listen over nylig brukte filer kan ikke slettes: du har ikke lov til å endre mappen som inneholder det.</numerusform>
            <numerusform>%n miniatyrbilder eller oppføringer i listen over nylig brukte filer kan ikke slettes: du har ikke lov til å endre mappene som inneholder dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Også slettet: %Ln miniatyrbilde og %1.</numerusform>
            <numerusform>Også slettet: %Ln miniatyrbilder og %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln oppføring i listen over nylig brukte filer</numerusform>
            <numerusform>%Ln oppføringer i listen over nylig brukte filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Også slettet: %Ln miniatyrbilde.</numerusform>
            <numerusform>Også slettet: %Ln miniatyrbilder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Også slettet: %Ln oppføring i listen over nylig brukte filer.</numerusform>
            <numerusform>Også slettet: %Ln oppføringer i listen over nylig brukte filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 viser eller nevner en slettet fil, og kunne ikke slettes.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 viser eller nevner en slettet fil, og har andre navn: innholdet blir værende under dem.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln oppføring om en slettet fil blir værende i listen over nylig brukte filer.</numerusform>
            <numerusform>%Ln oppføringer om slettede filer blir værende i listen over nylig brukte filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Miniatyrbildemappen %1 er en lenke: den blir ikke fulgt, og kan fortsatt inneholde miniatyrbilder av det som slettes.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Miniatyrbildemappen %1 ligger på et annet filsystem: den blir ikke gjennomsøkt, og kan fortsatt inneholde miniatyrbilder av det som slettes.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Mappen med nylige dokumenter %1 er en lenke: den blir ikke fulgt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Mappen med nylige dokumenter %1 ligger på et annet filsystem: den blir ikke gjennomsøkt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Mellomlagermappen %1 svarte ikke: miniatyrbilder av det som slettes, kan bli liggende der.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Datamappen %1 svarte ikke: oppføringer om det som slettes, kan bli liggende der.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over nylig brukte filer %1 er en lenke: den blir ikke rørt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over nylig brukte filer %1 tilhører en annen bruker: den blir ikke rørt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over nylig brukte filer %1 er større enn %2: den blir ikke rørt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over nylig brukte filer %1 er ikke en vanlig fil: den blir ikke rørt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Listen over nylig brukte filer %1 kan ikke leses (%2): den blir ikke rørt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over nylig brukte filer %1 er skadet: den blir ikke rørt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over nylig brukte filer %1 er skrivebeskyttet: den blir ikke rørt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over nylig brukte filer %1 har andre navn: den blir ikke rørt, og kan fortsatt nevne det som slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Listen over nylig brukte filer %1 kunne ikke skrives: %2. Den ble ikke rørt.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Det gamle innholdet i listen over nylig brukte filer %1 kunne ikke overskrives.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Listen over nylig brukte filer %1 endret seg hele tiden: den ble ikke rørt.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Det er montert skrivebeskyttet.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Det ligger i minnet (%1): det som ble slettet der, er borte når det avmonteres.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Det er et overlay (%1): den ledige plassen er den som filsystemene under det har.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Det ligger ikke på en disk i denne datamaskinen (%1): tjeneren eller programmet bak det bestemmer hva som blir tatt vare på.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Det er kjernens egen visning av seg selv (%1): det inneholder ingen filer på en disk.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Du har ikke lov til å skrive i %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Filsystemet er ikke i monteringstabellen som purgex ser, så det kan ikke avgjøres hva det er.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 er ikke en mappe som kan leses.</translation>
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
        <translation>%1 lagt til i %2 (start %2 på nytt for å se det)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 lagt til i %2 (kjør &quot;nautilus -q&quot; for å laste det inn)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 finnes allerede i %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 fjernet fra %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 kunne ikke endres i %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 lagt til i programmenyen</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 finnes allerede i programmenyen</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 fjernet fra programmenyen</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 kunne ikke endres i programmenyen</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Menyene i filbehandlerne ble ikke rørt: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 er ikke en mappe som bare er din</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>en annen kjøring holder fortsatt på å endre dem</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 er ikke velformet (%2): den ble ikke rørt.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 kan ikke redigeres trygt (%2): den ble ikke rørt.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 er skrivebeskyttet: den ble ikke rørt.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Tøm papirkurven sikkert</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Rens ledig plass sikkert</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Overskriv alt i papirkurven og slett det, slik at det ikke kan leses igjen</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>makuler;slett;rens;sikker;fjern;papirkurv;tøm;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Overskriv den ledige plassen i et filsystem, slik at slettede filer ikke kan leses igjen</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>makuler;slett;rens;sikker;overskriv;ledig plass;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Makuler papirkurv</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Rens ledig plass</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME er ikke satt: menyene i filbehandlerne ble ikke rørt.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Overskriv den ledige plassen som bare administratoren kan nå</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Autentisering kreves for å overskrive som administrator den ledige plassen i filsystemet som inneholder mappen denne kommandoen nevner: $(command_line)</translation>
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
        <translation>Vis detaljer...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Skjul detaljer...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>BRUK: purgex [VALG]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   eller: purgex FIL</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       vis denne hjelpen og avslutt</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  sett opp menyen i filbehandleren</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Prøv `purgex --help&apos; for mer informasjon</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Slett sikkert</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekreftelse</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>mappen</translation>
    </message>
    <message>
        <source>file</source>
        <translation>filen</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Er du sikker på at du vil slette %1 %2?</translation>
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
        <translation>På et copy-on-write- eller loggstrukturert filsystem (%1) kan overskriving ikke garantere at det gamle innholdet er borte.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På flashlagring beholder enheten gamle kopier av det som overskrives: overskriving kan ikke garantere at det gamle innholdet er borte.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>På et overlay-filsystem (%1) når overskrivingen bare det øverste laget: de nedre lagene beholder sine kopier.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På et nettverks- eller FUSE-filsystem (%1) bestemmer tjeneren hva som blir tatt vare på: overskriving kan ikke garantere at det gamle innholdet er borte.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 er roten i et montert filsystem (%2): det som ligger der, slettes, men selve monteringspunktet blir værende.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ukjent kilde</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n fil kan ikke overskrives: den tilhører en annen bruker.</numerusform>
            <numerusform>%n filer kan ikke overskrives: de tilhører en annen bruker.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n fil kan ikke slettes: den er uforanderlig eller kan bare utvides.</numerusform>
            <numerusform>%n filer kan ikke slettes: de er uforanderlige eller kan bare utvides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n element kan ikke slettes: du har ikke lov til å endre mappen som inneholder det. Slettingen stopper der, før noe av det overskrives.</numerusform>
            <numerusform>%n elementer kan ikke slettes: du har ikke lov til å endre mappene som inneholder dem. Slettingen stopper der, før noe av dem overskrives.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n mappe kan ikke tømmes: du har ikke lov til å endre den.</numerusform>
            <numerusform>%n mapper kan ikke tømmes: du har ikke lov til å endre dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n element der inne ligger på et annet filsystem: slettingen stopper der.</numerusform>
            <numerusform>%n elementer der inne ligger på et annet filsystem: slettingen stopper ved det første.</numerusform>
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
        <translation>Dette er hjemmemappen din.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 er hjemmemappen din.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Dette er %1-mappen din.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 er %2-mappen din.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Denne mappen inneholder hjemmemappen din.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 inneholder hjemmemappen din.</translation>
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
            <numerusform>Teller... %Ln fil, %1</numerusform>
            <numerusform>Teller... %Ln filer, %1</numerusform>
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
            <numerusform>Teller... %Ln fil i %1, %2</numerusform>
            <numerusform>Teller... %Ln filer i %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Er du sikker på at du vil slette dette %Ln elementet?</numerusform>
            <numerusform>Er du sikker på at du vil slette disse %Ln elementene?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Teller...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Er du sikker på at du vil slette selve mappen %1, med alt innhold?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Bare filer på denne datamaskinen kan slettes sikkert.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Ingenting ble slettet: %n av de valgte elementene finnes ikke.</numerusform>
            <numerusform>Ingenting ble slettet: %n av de valgte elementene finnes ikke.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Ingenting ble slettet: %1 finnes ikke.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ingen skjerm å be om bekreftelse på: ingenting ble slettet.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Rotmappen &quot;/&quot; slettes aldri.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 fra %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 i papirkurven</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 i papirkurven, uten opplysning om hvor det kom fra</translation>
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
            <numerusform>%Ln fil slettet før feilen, %1 overskrevet.</numerusform>
            <numerusform>%Ln filer slettet før feilen, %1 overskrevet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fil slettet, %1 overskrevet.</numerusform>
            <numerusform>%Ln filer slettet, %1 overskrevet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 blir værende: et filsystem er montert på den.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n fil har fortsatt andre navn; innholdet ble ikke overskrevet.</numerusform>
            <numerusform>%n filer har fortsatt andre navn; innholdet deres ble ikke overskrevet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln oppføring om et element som ikke lenger er i papirkurven, er slettet.</numerusform>
            <numerusform>%Ln oppføringer om elementer som ikke lenger er i papirkurven, er slettet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 viser eller nevner en slettet fil, og har andre navn: innholdet blir værende under dem.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Ikke alt ble slettet: %Ln element ble endret eller forsvant etter spørsmålet, og ble ikke rørt.</numerusform>
            <numerusform>Ikke alt ble slettet: %Ln elementer ble endret eller forsvant etter spørsmålet, og ble ikke rørt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Slettingen var vellykket</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Ikke alt ble slettet: noe av det ble ikke rørt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln av de valgte elementene er der fortsatt, helt eller delvis.</numerusform>
            <numerusform>%Ln av de valgte elementene er der fortsatt, helt eller delvis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Stoppet: %Ln fil slettet, %1 overskrevet.</numerusform>
            <numerusform>Stoppet: %Ln filer slettet, %1 overskrevet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Ingenting ble slettet.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Ingenting ble slettet: slettingen kunne ikke startes.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Systemets grenser for prosesser eller minne kan være nådd.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Stopper etter gjeldende fil...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Fremdrift for sletting</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Hvor mye av utvalget som er overskrevet og slettet</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Hvor mange filer som er borte, og navnet på den som behandles nå</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Omtrent hvor lenge slettingen fortsatt tar</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Stopper etter gjeldende fil: det som ikke er slettet innen da, blir værende</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>omtrent %n sekund igjen</numerusform>
            <numerusform>omtrent %n sekunder igjen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>omtrent %n minutt igjen</numerusform>
            <numerusform>omtrent %n minutter igjen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>omtrent %n time igjen</numerusform>
            <numerusform>omtrent %n timer igjen</numerusform>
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
            <numerusform>%n fil slettet - %1</numerusform>
            <numerusform>%n filer slettet - %1</numerusform>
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
        <translation>&lt;br&gt; shred kan ikke startes</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Kan ikke slette mappen %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Kan ikke slette filen %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 ligger på copy-on-write-lagring: å overskrive den krever %2, og %3 er ledig.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 er en glissen fil: å overskrive den krever %2, og %3 er ledig.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Ikke tilstrekkelige rettigheter</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Størrelsesmellomlageret %1 er skadet og inneholder mer enn %2: det blir ikke rørt.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Størrelsesmellomlageret %1 er skadet: det blir slettet, og de %2 det inneholder, blir overskrevet.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 var skadet (ikke en vanlig fil, eller for stor til å leses) og ble slettet.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 er skadet (for stor til å leses) og ble ikke rørt.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Er du sikker på at du vil slette det %Ln elementet i papirkurven sikkert?</numerusform>
            <numerusform>Er du sikker på at du vil slette de %Ln elementene i papirkurven sikkert?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln oppføring om et element som ikke lenger er i papirkurven, slettes også; den nevner fortsatt hvor elementet kom fra.</numerusform>
            <numerusform>%Ln oppføringer om elementer som ikke lenger er i papirkurven, slettes også; de nevner fortsatt hvor elementene kom fra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Papirkurven inneholder ingen elementer, men %Ln oppføring om et element som ikke lenger er der; den nevner fortsatt hvor elementet kom fra. Er du sikker på at du vil slette den sikkert?</numerusform>
            <numerusform>Papirkurven inneholder ingen elementer, men %Ln oppføringer om elementer som ikke lenger er der; de nevner fortsatt hvor elementene kom fra. Er du sikker på at du vil slette dem sikkert?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Er du sikker på at du vil slette alt i papirkurven sikkert?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Papirkurven er tom.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Ingenting ble slettet fra papirkurven.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ingen skjerm å be om bekreftelse på: ingenting ble slettet.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 ble ikke rørt i papirkurven: et annet filsystem (%2) er montert på den.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ukjent kilde</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Papirkurvmappen %1 ble ikke rørt: andre brukere kan gi nytt navn til det som ligger i mappen over, så det kan ikke avgjøres om den er din.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Papirkurvmappen %1 ble ikke rørt: den er en lenke til et annet sted.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Filsystemet på %1 svarte ikke: en eventuell papirkurvmappe som tilhører deg der, ble ikke rørt.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Papirkurvmappen %1 ble ikke rørt: et annet filsystem er montert på den.</translation>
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
        <translation>Dokumenter</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Nedlastinger</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musikk</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentlig</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Maler</translation>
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
        <translation>Det finnes ikke noe filsystem her med ledig plass som du har lov til å overskrive.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 ledig (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Hvilket filsystems ledige plass skal overskrives?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Overskrive den ledige plassen på %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 på %2 (%3): %4 ledig plass blir overskrevet.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Minst %1 som %2 reserverer for seg selv, kan ikke overskrives, ikke engang av root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 som ext4 reserverer for seg selv, kan ikke overskrives, ikke engang av root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Disken blir full en liten stund mot slutten: andre programmer kan da mislykkes med å skrive.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 er reservert for systemet: bare root kan overskrive det.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>På copy-on-write-lagring (%1) er det som øyeblikksbilder fortsatt inneholder, ikke ledig, og det blir ikke overskrevet.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>En flashenhet har reserveblokker som ingen programmer kan nå.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Navn på slettede filer som mapper fortsatt beholder, og det filsystemets journal inneholder, blir ikke overskrevet.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Ingenting ble skrevet: den angitte mappen er en tom sti.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Ingen skjerm å be om bekreftelse på: ingenting ble skrevet.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Den ledige plassen på %1 er ikke overskrevet: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Ingenting mer ble overskrevet: overskriving som administrator krever pkexec fra polkit, som ikke er installert.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Ingenting mer ble overskrevet: administratorens passord ble ikke oppgitt.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Ingenting mer ble overskrevet: ingen autentiseringsagent kjører i denne økten for å be om administratorens passord.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Ingenting mer ble overskrevet: administratorens autentisering mislyktes, eller polkit tillater det ikke.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Ingenting mer ble overskrevet: pkexec startet ikke fyllingen som administrator (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Ingenting mer ble overskrevet: pkexec kunne ikke startes.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>fyllingen som administrator ble avsluttet uten å si hvordan det gikk.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Filsystemet under mappen ble endret.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>filsystemet sluttet å svare (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>en diskkvote stoppet fyllingen, med %1 av den ledige plassen ikke overskrevet.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>det har ingen ledige inoder igjen, så ingen fil kan opprettes for å fylle det.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>ingen fil kan opprettes for å fylle det (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Rens ledig plass</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Frigir plassen...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Fremdrift for overskriving</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Hvor mye av den ledige plassen som er overskrevet</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Overskrevet</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Gjenstående tid</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Stopper overskrivingen og frigir plassen med en gang</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Venter på administratorens passord...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 av %2 overskrevet</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Enheten har fått beskjed om hvilke blokker som er ledige (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Enheten tar ikke imot noen liste over ledige blokker: det var ikke mer å gi den beskjed om.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Enheten har ikke fått beskjed om hvilke blokker som er ledige: filsystemet på den (%1) støtter ikke en slik liste.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Enheten har ikke fått beskjed om hvilke blokker som er ledige: det krever root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Ingenting ble skrevet: fyllingen kunne ikke startes.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Systemets grenser for prosesser eller minne kan være nådd.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 av dette er ledig metadataplass: %2 lagrer innholdet i små filer der, så innholdet i slettede filer kan forbli lesbart.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Minst %1 som filsystemet reserverer for seg selv, kunne ikke overskrives.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 som filsystemet reserverer for seg selv, kunne ikke overskrives.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln ledig inode kunne ikke overskrives: %1 lagrer innholdet i svært små filer i inodene deres, så innholdet i slettede filer kan forbli lesbart.</numerusform>
            <numerusform>%Ln ledige inoder kunne ikke overskrives: %1 lagrer innholdet i svært små filer i inodene deres, så innholdet i slettede filer kan forbli lesbart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n fil som en tidligere fylling etterlot, ble slettet først.</numerusform>
            <numerusform>%n filer som en tidligere fylling etterlot, ble slettet først.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Stoppet: %1 av %2 var overskrevet. Plassen er ledig igjen.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Overskriv som &amp;administrator</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 ledig plass overskrevet på %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Den ledige plassen på %1 kunne ikke overskrives: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 var overskrevet. Plassen er ledig igjen.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 var overskrevet. Plassen er kanskje ikke ledig igjen: fyllingen som administrator kan ha etterlatt filer med skjulte navn i %2, og de slettes ved neste rensing av %2 som administrator.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 var overskrevet. Plassen er kanskje ikke ledig igjen: neste rensing av dette filsystemet frigir det denne etterlot.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>fyllingen som administrator fikk ingen mappe å fylle.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>mappen er ikke lenger den som ble valgt.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>fyllingen som administrator fikk ikke vite hvem som ba om den.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>fyllingen som administrator kunne ikke kontrollere om du har lov til å skrive i %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>fyllingen kunne ikke startes.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>fyllingen mislyktes uten å si hvorfor.</translation>
    </message>
</context>
</TS>
