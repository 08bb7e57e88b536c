<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da_DK">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln post i listen over seneste filer</numerusform>
            <numerusform>%Ln poster i listen over seneste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og dens %Ln miniature og %1</numerusform>
            <numerusform>og dens %Ln miniaturer og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og dens %Ln miniature og %1</numerusform>
            <numerusform>og dens %Ln miniaturer og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>og deres %Ln miniature og %1</numerusform>
            <numerusform>og deres %Ln miniaturer og %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og dens %Ln miniature</numerusform>
            <numerusform>og dens %Ln miniaturer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og dens %Ln miniature</numerusform>
            <numerusform>og dens %Ln miniaturer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>og deres %Ln miniature</numerusform>
            <numerusform>og deres %Ln miniaturer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>og dens %Ln post i listen over seneste filer</numerusform>
            <numerusform>og dens %Ln poster i listen over seneste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>og dens %Ln post i listen over seneste filer</numerusform>
            <numerusform>og dens %Ln poster i listen over seneste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>og deres %Ln post i listen over seneste filer</numerusform>
            <numerusform>og deres %Ln poster i listen over seneste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniature eller post i listen over seneste filer kan ikke slettes: du må ikke ændre den mappe, der indeholder den.</numerusform>
            <numerusform>%n miniaturer eller poster i listen over seneste filer kan ikke slettes: du må ikke ændre de mapper, der indeholder dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Også slettet: %Ln miniature og %1.</numerusform>
            <numerusform>Også slettet: %Ln miniaturer og %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln post i listen over seneste filer</numerusform>
            <numerusform>%Ln poster i listen over seneste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Også slettet: %Ln miniature.</numerusform>
            <numerusform>Også slettet: %Ln miniaturer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Også slettet: %Ln post i listen over seneste filer.</numerusform>
            <numerusform>Også slettet: %Ln poster i listen over seneste filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 viser eller nævner en slettet fil og kunne ikke slettes.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 viser eller nævner en slettet fil og har andre navne: dens indhold forbliver under dem.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln post om en slettet fil forbliver i listen over seneste filer.</numerusform>
            <numerusform>%Ln poster om slettede filer forbliver i listen over seneste filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Miniaturemappen %1 er et link: den følges ikke og kan stadig indeholde miniaturer af det, der slettes.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Miniaturemappen %1 ligger på et andet filsystem: der kigges ikke i den, og den kan stadig indeholde miniaturer af det, der slettes.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Mappen med seneste dokumenter %1 er et link: den følges ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Mappen med seneste dokumenter %1 ligger på et andet filsystem: der kigges ikke i den, og den kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Cachemappen %1 svarede ikke: miniaturer af det, der slettes, kan blive liggende der.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Datamappen %1 svarede ikke: poster om det, der slettes, kan blive liggende der.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over seneste filer %1 er et link: den røres ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over seneste filer %1 tilhører en anden bruger: den røres ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over seneste filer %1 er større end %2: den røres ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over seneste filer %1 er ikke en almindelig fil: den røres ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Listen over seneste filer %1 kan ikke læses (%2): den røres ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over seneste filer %1 er beskadiget: den røres ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over seneste filer %1 er skrivebeskyttet: den røres ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Listen over seneste filer %1 har andre navne: den røres ikke og kan stadig nævne det, der slettes.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Listen over seneste filer %1 kunne ikke skrives: %2. Den blev ikke rørt.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Det gamle indhold af listen over seneste filer %1 kunne ikke overskrives.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Listen over seneste filer %1 blev ved med at ændre sig: den blev ikke rørt.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Det er monteret skrivebeskyttet.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Det ligger i hukommelsen (%1): det, der blev slettet der, er væk, når det afmonteres.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Det er en overlay (%1): dets ledige plads er den, som filsystemerne under det har.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Det ligger ikke på en disk i denne computer (%1): serveren eller programmet bag det bestemmer, hvad der gemmes.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Det er kernens eget billede af sig selv (%1): det indeholder ingen filer på en disk.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Du må ikke skrive i %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Dets filsystem er ikke i den monteringstabel, som purgex ser, så det kan ikke afgøres, hvad det er.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 er ikke en mappe, der kan læses.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 tilføjet til %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 tilføjet til %2 (genstart %2 for at se det)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 tilføjet til %2 (kør &quot;nautilus -q&quot; for at indlæse det)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 er allerede i %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 fjernet fra %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 kunne ikke ændres i %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 tilføjet til programmenuen</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 er allerede i programmenuen</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 fjernet fra programmenuen</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 kunne ikke ændres i programmenuen</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Filhåndteringernes menuer blev ikke rørt: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 er ikke en mappe, der kun er din</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>en anden kørsel er stadig i gang med at ændre dem</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 er ikke velformet (%2): den blev ikke rørt.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 kan ikke redigeres sikkert (%2): den blev ikke rørt.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 er skrivebeskyttet: den blev ikke rørt.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Tøm papirkurv sikkert</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Ryd ledig plads sikkert</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Overskriv alt i papirkurven og slet det, så det ikke kan læses igen</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>makulér;slet;ryd;sikker;fjern;papirkurv;tøm;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Overskriv den ledige plads på et filsystem, så slettede filer ikke kan læses igen</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>makulér;slet;ryd;sikker;overskriv;ledig plads;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Makulér papirkurv</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Ryd ledig plads</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME er ikke angivet: filhåndteringernes menuer blev ikke rørt.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Overskriv den ledige plads, som kun administratoren kan nå</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Der kræves autentifikation for som administrator at overskrive den ledige plads på det filsystem, der indeholder mappen, som denne kommando nævner: $(command_line)</translation>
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
        <translation>BRUG: purgex [TILVALG]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   eller: purgex FIL</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       vis denne hjælp og afslut</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  konfigurer filhåndteringens menu</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Prøv `purgex --help&apos; for flere oplysninger</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Slet sikkert</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekræftelse</translation>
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
        <translation>Er du sikker på, at du vil slette %1 %2?</translation>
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
        <translation>&amp;Nej</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På et copy-on-write- eller logstruktureret filsystem (%1) kan overskrivning ikke garantere, at det gamle indhold er væk.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På flashlager beholder drevet gamle kopier af det, der overskrives: overskrivning kan ikke garantere, at det gamle indhold er væk.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>På et overlay-filsystem (%1) når overskrivning kun det øverste lag: de nederste lag beholder deres kopier.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På et netværks- eller FUSE-filsystem (%1) bestemmer serveren, hvad der gemmes: overskrivning kan ikke garantere, at det gamle indhold er væk.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 er roden af et monteret filsystem (%2): det, den indeholder, slettes, men selve monteringspunktet bliver tilbage.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ukendt kilde</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n fil kan ikke overskrives: den tilhører en anden bruger.</numerusform>
            <numerusform>%n filer kan ikke overskrives: de tilhører en anden bruger.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n fil kan ikke slettes: den er uforanderlig eller kan kun udvides.</numerusform>
            <numerusform>%n filer kan ikke slettes: de er uforanderlige eller kan kun udvides.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n element kan ikke slettes: du må ikke ændre den mappe, der indeholder det. Sletningen stopper der, før noget af det overskrives.</numerusform>
            <numerusform>%n elementer kan ikke slettes: du må ikke ændre de mapper, der indeholder dem. Sletningen stopper der, før noget af dem overskrives.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n mappe kan ikke tømmes: du må ikke ændre den.</numerusform>
            <numerusform>%n mapper kan ikke tømmes: du må ikke ændre dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n element derinde ligger på et andet filsystem: sletningen stopper der.</numerusform>
            <numerusform>%n elementer derinde ligger på et andet filsystem: sletningen stopper ved det første.</numerusform>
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
        <translation>Dette er din hjemmemappe.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 er din hjemmemappe.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Dette er din mappe %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 er din mappe %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Denne mappe indeholder din hjemmemappe.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 indeholder din hjemmemappe.</translation>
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
            <numerusform>Mindst %Ln fil, %1</numerusform>
            <numerusform>Mindst %Ln filer, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Tæller... %Ln fil, %1</numerusform>
            <numerusform>Tæller... %Ln filer, %1</numerusform>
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
            <numerusform>Mindst %Ln fil i %1, %2</numerusform>
            <numerusform>Mindst %Ln filer i %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Tæller... %Ln fil i %1, %2</numerusform>
            <numerusform>Tæller... %Ln filer i %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Er du sikker på, at du vil slette dette %Ln element?</numerusform>
            <numerusform>Er du sikker på, at du vil slette disse %Ln elementer?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Tæller...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Er du sikker på, at du vil slette selve mappen %1 med alt, hvad den indeholder?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Kun filer på denne computer kan slettes sikkert.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Intet blev slettet: %n af de valgte elementer findes ikke.</numerusform>
            <numerusform>Intet blev slettet: %n af de valgte elementer findes ikke.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Intet blev slettet: %1 findes ikke.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ingen skærm at bede om bekræftelse på: intet blev slettet.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Rodmappen &quot;/&quot; slettes aldrig.</translation>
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
        <translation>%1 i papirkurven, uden oplysning om, hvor det kom fra</translation>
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
        <translation>Slet sikkert</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fil slettet før fejlen, %1 overskrevet.</numerusform>
            <numerusform>%Ln filer slettet før fejlen, %1 overskrevet.</numerusform>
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
        <translation>%1 bliver liggende: et filsystem er monteret på den.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n fil har stadig andre navne; dens indhold blev ikke overskrevet.</numerusform>
            <numerusform>%n filer har stadig andre navne; deres indhold blev ikke overskrevet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln post om et element, der ikke længere er i papirkurven, er slettet.</numerusform>
            <numerusform>%Ln poster om elementer, der ikke længere er i papirkurven, er slettet.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 viser eller nævner en slettet fil og har andre navne: dens indhold forbliver under dem.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Ikke alt blev slettet: %Ln element blev ændret eller forsvandt efter spørgsmålet og blev ikke rørt.</numerusform>
            <numerusform>Ikke alt blev slettet: %Ln elementer blev ændret eller forsvandt efter spørgsmålet og blev ikke rørt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Sletningen lykkedes</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Ikke alt blev slettet: noget af det blev ikke rørt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln af de valgte elementer er der stadig, helt eller delvist.</numerusform>
            <numerusform>%Ln af de valgte elementer er der stadig, helt eller delvist.</numerusform>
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
        <translation>Intet blev slettet.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Intet blev slettet: sletningen kunne ikke startes.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Systemets grænser for processer eller hukommelse kan være nået.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Stopper efter den aktuelle fil...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Status for sletning</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Hvor meget af markeringen der er overskrevet og slettet</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Hvor mange filer der er væk, og navnet på den, der behandles nu</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Omtrent hvor længe sletningen stadig tager</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Stopper efter den aktuelle fil: det, der ikke er slettet til den tid, bliver liggende</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>omkring %n sekund tilbage</numerusform>
            <numerusform>omkring %n sekunder tilbage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>omkring %n minut tilbage</numerusform>
            <numerusform>omkring %n minutter tilbage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>omkring %n time tilbage</numerusform>
            <numerusform>omkring %n timer tilbage</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 af %Ln fil - %2</numerusform>
            <numerusform>%L1 af %Ln filer - %2</numerusform>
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
        <translation>%1, gennemløb %2 af %3</translation>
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
        <translation>%1 ligger på copy-on-write-lager: at overskrive den kræver %2, og der er %3 ledigt.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 er en sparse-fil: at overskrive den kræver %2, og der er %3 ledigt.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Ikke tilstrækkelige rettigheder</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Størrelsescachen %1 er beskadiget og indeholder mere end %2: den vil ikke blive rørt.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Størrelsescachen %1 er beskadiget: den vil blive slettet, og de %2, den indeholder, overskrevet.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 var beskadiget (ikke en almindelig fil, eller for stor til at læse) og blev slettet.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 er beskadiget (for stor til at læse) og blev ikke rørt.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Er du sikker på, at du vil slette det %Ln element i papirkurven sikkert?</numerusform>
            <numerusform>Er du sikker på, at du vil slette de %Ln elementer i papirkurven sikkert?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln post om et element, der ikke længere er i papirkurven, slettes også; den nævner stadig, hvor elementet kom fra.</numerusform>
            <numerusform>%Ln poster om elementer, der ikke længere er i papirkurven, slettes også; de nævner stadig, hvor elementerne kom fra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Papirkurven indeholder ingen elementer, men %Ln post om et element, der ikke længere er der; den nævner stadig, hvor elementet kom fra. Er du sikker på, at du vil slette den sikkert?</numerusform>
            <numerusform>Papirkurven indeholder ingen elementer, men %Ln poster om elementer, der ikke længere er der; de nævner stadig, hvor elementerne kom fra. Er du sikker på, at du vil slette dem sikkert?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Er du sikker på, at du vil slette alt i papirkurven sikkert?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Papirkurven er tom.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Intet blev slettet fra papirkurven.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ingen skærm at bede om bekræftelse på: intet blev slettet.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 blev ikke rørt i papirkurven: et andet filsystem (%2) er monteret på den.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ukendt kilde</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Papirkurvsmappen %1 blev ikke rørt: andre brugere kan omdøbe det, der er i mappen ovenover, så det kan ikke afgøres, at den er din.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Papirkurvsmappen %1 blev ikke rørt: den er et link til et andet sted.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Filsystemet på %1 svarede ikke: en eventuel papirkurvsmappe, der tilhører dig, blev ikke rørt.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Papirkurvsmappen %1 blev ikke rørt: et andet filsystem er monteret på den.</translation>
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
        <translation>Hentet</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Billeder</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Offentligt</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Skabeloner</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videoklip</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Der er intet filsystem her, hvis ledige plads du må overskrive.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 ledigt (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Hvilket filsystems ledige plads skal overskrives?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Overskriv den ledige plads på %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 på %2 (%3): %4 ledig plads vil blive overskrevet.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Mindst %1, som %2 reserverer til sig selv, kan ikke overskrives, heller ikke af root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, som ext4 reserverer til sig selv, kan ikke overskrives, heller ikke af root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Disken vil være fuld et øjeblik nær slutningen: andre programmer kan da få fejl, når de skriver.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 er reserveret til systemet: kun root kan overskrive det.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>På copy-on-write-lager (%1) er det, som snapshots stadig indeholder, ikke ledigt og bliver ikke overskrevet.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Et flashdrev har reserveblokke, som intet program kan nå.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Navne på slettede filer, som mapper stadig gemmer, og det, som filsystemets journal indeholder, bliver ikke overskrevet.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Intet blev skrevet: den angivne mappe er en tom sti.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Ingen skærm at bede om bekræftelse på: intet blev skrevet.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Den ledige plads på %1 er ikke overskrevet: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Intet mere blev overskrevet: overskrivning som administrator kræver polkits pkexec, som ikke er installeret.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Intet mere blev overskrevet: administratorens adgangskode blev ikke givet.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Intet mere blev overskrevet: ingen autentifikationsagent kører i denne session til at bede om administratorens adgangskode.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Intet mere blev overskrevet: administratorens autentifikation mislykkedes, eller polkit tillader det ikke.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Intet mere blev overskrevet: pkexec startede ikke fyldningen som administrator (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Intet mere blev overskrevet: pkexec kunne ikke startes.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>fyldningen som administrator sluttede uden at oplyse, hvordan det gik.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Filsystemet under mappen ændrede sig.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>filsystemet holdt op med at svare (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>en diskkvote stoppede fyldningen, med %1 af den ledige plads ikke overskrevet.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>det har ingen ledig inode tilbage, så der kan ikke oprettes en fil til at fylde det.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>der kan ikke oprettes en fil til at fylde det (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Ryd ledig plads</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuller</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Frigiver pladsen...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Status for overskrivning</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Hvor meget af den ledige plads der er overskrevet</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Overskrevet</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tid</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Stopper overskrivningen og frigiver pladsen med det samme</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Venter på administratorens adgangskode...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 af %2 overskrevet</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Enheden fik besked om, hvilke blokke der er ledige (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Enheden modtager ingen liste over ledige blokke: der var ikke mere at give den besked om.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Enheden fik ikke besked om, hvilke blokke der er ledige: dens filsystem (%1) understøtter ikke en sådan liste.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Enheden fik ikke besked om, hvilke blokke der er ledige: det kræver root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Intet blev skrevet: fyldningen kunne ikke startes.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Systemets grænser for processer eller hukommelse kan være nået.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 af det er ledig metadataplads: %2 gemmer indholdet af små filer der, så indholdet af slettede filer kan forblive læsbart.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Mindst %1, som filsystemet reserverer til sig selv, kunne ikke overskrives.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, som filsystemet reserverer til sig selv, kunne ikke overskrives.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln ledig inode kunne ikke overskrives: %1 gemmer indholdet af meget små filer i deres inoder, så indholdet af slettede filer kan forblive læsbart.</numerusform>
            <numerusform>%Ln ledige inoder kunne ikke overskrives: %1 gemmer indholdet af meget små filer i deres inoder, så indholdet af slettede filer kan forblive læsbart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n fil, som en tidligere fyldning efterlod, blev slettet først.</numerusform>
            <numerusform>%n filer, som en tidligere fyldning efterlod, blev slettet først.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Stoppet: %1 af %2 var blevet overskrevet. Pladsen er ledig igen.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Overskriv som &amp;administrator</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 ledig plads overskrevet på %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Den ledige plads på %1 kunne ikke overskrives: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 var blevet overskrevet. Pladsen er ledig igen.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 var blevet overskrevet. Pladsen er måske ikke ledig igen: fyldningen som administrator kan have efterladt filer med skjulte navne i %2, og de slettes ved næste rydning af %2 som administrator.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 var blevet overskrevet. Pladsen er måske ikke ledig igen: næste rydning af dette filsystem frigiver det, som denne efterlod.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>fyldningen som administrator fik ingen mappe at fylde.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>mappen er ikke længere den, der blev valgt.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>fyldningen som administrator fik ikke at vide, hvem der bad om den.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>fyldningen som administrator kunne ikke kontrollere, om du må skrive i %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>fyldningen kunne ikke startes.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>fyldningen mislykkedes uden at oplyse hvorfor.</translation>
    </message>
</context>
</TS>
