<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln post i listan över senaste filer</numerusform>
            <numerusform>%Ln poster i listan över senaste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>och dess %Ln miniatyrbild och %1</numerusform>
            <numerusform>och dess %Ln miniatyrbilder och %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>och dess %Ln miniatyrbild och %1</numerusform>
            <numerusform>och dess %Ln miniatyrbilder och %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>och deras %Ln miniatyrbild och %1</numerusform>
            <numerusform>och deras %Ln miniatyrbilder och %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>och dess %Ln miniatyrbild</numerusform>
            <numerusform>och dess %Ln miniatyrbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>och dess %Ln miniatyrbild</numerusform>
            <numerusform>och dess %Ln miniatyrbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>och deras %Ln miniatyrbild</numerusform>
            <numerusform>och deras %Ln miniatyrbilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>och dess %Ln post i listan över senaste filer</numerusform>
            <numerusform>och dess %Ln poster i listan över senaste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>och dess %Ln post i listan över senaste filer</numerusform>
            <numerusform>och dess %Ln poster i listan över senaste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>och deras %Ln post i listan över senaste filer</numerusform>
            <numerusform>och deras %Ln poster i listan över senaste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatyrbild eller post i listan över senaste filer kan inte tas bort: du får inte ändra mappen som innehåller den.</numerusform>
            <numerusform>%n miniatyrbilder eller poster i listan över senaste filer kan inte tas bort: du får inte ändra mapparna som innehåller dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Även borttaget: %Ln miniatyrbild och %1.</numerusform>
            <numerusform>Även borttaget: %Ln miniatyrbilder och %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln post i listan över senaste filer</numerusform>
            <numerusform>%Ln poster i listan över senaste filer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Även borttaget: %Ln miniatyrbild.</numerusform>
            <numerusform>Även borttaget: %Ln miniatyrbilder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Även borttaget: %Ln post i listan över senaste filer.</numerusform>
            <numerusform>Även borttaget: %Ln poster i listan över senaste filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 visar eller namnger en borttagen fil och kunde inte tas bort.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 visar eller namnger en borttagen fil och har andra namn: dess innehåll finns kvar under dem.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln post för en borttagen fil finns kvar i listan över senaste filer.</numerusform>
            <numerusform>%Ln poster för borttagna filer finns kvar i listan över senaste filer.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Miniatyrbildsmappen %1 är en länk: den följs inte och kan fortfarande innehålla miniatyrbilder av det som tas bort.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Miniatyrbildsmappen %1 ligger på ett annat filsystem: den genomsöks inte och kan fortfarande innehålla miniatyrbilder av det som tas bort.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Mappen för senaste dokument %1 är en länk: den följs inte och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Mappen för senaste dokument %1 ligger på ett annat filsystem: den genomsöks inte och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Cachemappen %1 svarade inte: miniatyrbilder av det som tas bort kan finnas kvar där.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Datamappen %1 svarade inte: poster om det som tas bort kan finnas kvar där.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Listan över senaste filer %1 är en länk: den lämnas orörd och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Listan över senaste filer %1 tillhör en annan användare: den lämnas orörd och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Listan över senaste filer %1 är större än %2: den lämnas orörd och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Listan över senaste filer %1 är inte en vanlig fil: den lämnas orörd och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Listan över senaste filer %1 kan inte läsas (%2): den lämnas orörd och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Listan över senaste filer %1 är skadad: den lämnas orörd och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Listan över senaste filer %1 är skrivskyddad: den lämnas orörd och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Listan över senaste filer %1 har andra namn: den lämnas orörd och kan fortfarande namnge det som tas bort.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Listan över senaste filer %1 kunde inte skrivas: %2. Den lämnades orörd.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Det gamla innehållet i listan över senaste filer %1 kunde inte skrivas över.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Listan över senaste filer %1 ändrades hela tiden: den lämnades orörd.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Det är monterat som skrivskyddat.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Det finns i minnet (%1): det som tagits bort där är borta när det avmonteras.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Det är en overlay (%1): dess lediga utrymme är de underliggande filsystemens.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Det finns inte på en disk i den här datorn (%1): servern eller programmet bakom det avgör vad som sparas.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Det är kärnans egen vy av sig själv (%1): det innehåller inga filer på en disk.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Du får inte skriva i %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Dess filsystem finns inte i den monteringstabell som purgex ser, så det går inte att avgöra vad det är.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 är inte en mapp som kan läsas.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 har lagts till i %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 har lagts till i %2 (starta om %2 för att se det)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 har lagts till i %2 (kör &quot;nautilus -q&quot; för att läsa in det)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 finns redan i %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 har tagits bort från %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 kunde inte ändras i %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 har lagts till i programmenyn</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 finns redan i programmenyn</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 har tagits bort från programmenyn</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 kunde inte ändras i programmenyn</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Filhanterarnas menyer lämnades orörda: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 är inte en mapp som bara är din</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>en annan körning håller fortfarande på att ändra dem</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 är inte välformad (%2): den lämnades orörd.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 kan inte redigeras säkert (%2): den lämnades orörd.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 är skrivskyddad: den lämnades orörd.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Töm papperskorgen säkert</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Rensa ledigt utrymme säkert</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Skriv över allt i papperskorgen och ta bort det, så att det inte går att läsa igen</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>strimla;radera;rensa;säker;ta bort;papperskorg;töm;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Skriv över det lediga utrymmet i ett filsystem, så att borttagna filer inte går att läsa igen</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>strimla;radera;rensa;säker;skriv över;ledigt utrymme;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Makulera korgen</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Ledigt utrymme</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME är inte satt: filhanterarnas menyer lämnades orörda.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Skriv över det lediga utrymme som bara administratören kan nå</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Autentisering krävs för att som administratör skriva över det lediga utrymmet i det filsystem som innehåller mappen som detta kommando anger: $(command_line)</translation>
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
        <translation>Visa detaljer...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Dölj detaljer...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>ANVÄNDNING: purgex [FLAGGOR]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   eller: purgex FIL</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       visa denna hjälp och avsluta</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  konfigurera filhanterarens meny</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Prova `purgex --help&apos; för mer information</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Ta bort säkert</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bekräftelse</translation>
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
        <translation>Är du säker på att du vill ta bort %1 %2?</translation>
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
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På ett copy-on-write- eller loggstrukturerat filsystem (%1) kan överskrivning inte garantera att det gamla innehållet är borta.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På flashlagring behåller enheten gamla kopior av det som skrivs över: överskrivning kan inte garantera att det gamla innehållet är borta.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>På ett overlay-filsystem (%1) når överskrivningen bara det översta lagret: de undre lagren behåller sina kopior.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>På ett nätverks- eller FUSE-filsystem (%1) avgör servern vad som sparas: överskrivning kan inte garantera att det gamla innehållet är borta.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 är roten i ett monterat filsystem (%2): det som finns där tas bort, själva monteringspunkten finns kvar.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>okänd källa</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n fil kan inte skrivas över: den tillhör en annan användare.</numerusform>
            <numerusform>%n filer kan inte skrivas över: de tillhör en annan användare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n fil kan inte tas bort: den är oföränderlig eller får bara utökas.</numerusform>
            <numerusform>%n filer kan inte tas bort: de är oföränderliga eller får bara utökas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n objekt kan inte tas bort: du får inte ändra mappen som innehåller det. Borttagningen stannar där, innan något av det skrivs över.</numerusform>
            <numerusform>%n objekt kan inte tas bort: du får inte ändra mapparna som innehåller dem. Borttagningen stannar där, innan något av dem skrivs över.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n mapp kan inte tömmas: du får inte ändra den.</numerusform>
            <numerusform>%n mappar kan inte tömmas: du får inte ändra dem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n objekt därinne ligger på ett annat filsystem: borttagningen stannar där.</numerusform>
            <numerusform>%n objekt därinne ligger på ett annat filsystem: borttagningen stannar vid det första.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>och %Ln till</numerusform>
            <numerusform>och %Ln till</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Det här är din hemmapp.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 är din hemmapp.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Det här är din mapp %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 är din mapp %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Den här mappen innehåller din hemmapp.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 innehåller din hemmapp.</translation>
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
            <numerusform>Räknar... %Ln fil, %1</numerusform>
            <numerusform>Räknar... %Ln filer, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln mapp</numerusform>
            <numerusform>%Ln mappar</numerusform>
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
            <numerusform>Räknar... %Ln fil i %1, %2</numerusform>
            <numerusform>Räknar... %Ln filer i %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Är du säker på att du vill ta bort detta %Ln objekt?</numerusform>
            <numerusform>Är du säker på att du vill ta bort dessa %Ln objekt?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Räknar...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Är du säker på att du vill ta bort själva mappen %1, med allt innehåll?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Bara filer på den här datorn kan tas bort säkert.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Inget togs bort: %n av de markerade objekten finns inte.</numerusform>
            <numerusform>Inget togs bort: %n av de markerade objekten finns inte.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Inget togs bort: %1 finns inte.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ingen skärm att be om bekräftelse på: inget togs bort.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Rotmappen &quot;/&quot; tas aldrig bort.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 från %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 i papperskorgen</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 i papperskorgen, utan uppgift om var det kom ifrån</translation>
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
        <translation>Ta bort säkert</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fil togs bort före felet, %1 har skrivits över.</numerusform>
            <numerusform>%Ln filer togs bort före felet, %1 har skrivits över.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fil borttagen, %1 har skrivits över.</numerusform>
            <numerusform>%Ln filer borttagna, %1 har skrivits över.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 finns kvar: ett filsystem är monterat på den.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n fil har fortfarande andra namn; dess innehåll skrevs inte över.</numerusform>
            <numerusform>%n filer har fortfarande andra namn; deras innehåll skrevs inte över.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln post för ett objekt som inte längre finns i papperskorgen har tagits bort.</numerusform>
            <numerusform>%Ln poster för objekt som inte längre finns i papperskorgen har tagits bort.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 visar eller namnger en borttagen fil och har andra namn: dess innehåll finns kvar under dem.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Allt togs inte bort: %Ln objekt ändrades eller försvann efter frågan och lämnades orört.</numerusform>
            <numerusform>Allt togs inte bort: %Ln objekt ändrades eller försvann efter frågan och lämnades orörda.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Borttagningen lyckades</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Allt togs inte bort: en del lämnades orört.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln av de valda objekten finns fortfarande kvar, helt eller delvis.</numerusform>
            <numerusform>%Ln av de valda objekten finns fortfarande kvar, helt eller delvis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Stoppat: %Ln fil borttagen, %1 har skrivits över.</numerusform>
            <numerusform>Stoppat: %Ln filer borttagna, %1 har skrivits över.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Inget togs bort.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Inget togs bort: borttagningen kunde inte startas.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Systemets gränser för processer eller minne kan ha nåtts.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Stoppar efter den aktuella filen...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Förlopp för borttagning</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Hur mycket av markeringen som har skrivits över och tagits bort</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Hur många filer som är borta, och namnet på den som bearbetas</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Ungefär hur länge borttagningen fortfarande tar</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Stoppar efter den aktuella filen: det som inte har tagits bort då finns kvar</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>ungefär %n sekund kvar</numerusform>
            <numerusform>ungefär %n sekunder kvar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>ungefär %n minut kvar</numerusform>
            <numerusform>ungefär %n minuter kvar</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>ungefär %n timme kvar</numerusform>
            <numerusform>ungefär %n timmar kvar</numerusform>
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
            <numerusform>%n fil borttagen - %1</numerusform>
            <numerusform>%n filer borttagna - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, omgång %2 av %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred kan inte startas</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Kan inte ta bort mappen %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Kan inte ta bort filen %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 ligger på copy-on-write-lagring: att skriva över den kräver %2, och %3 är ledigt.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 är en gles fil: att skriva över den kräver %2, och %3 är ledigt.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Otillräcklig behörighet</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Storlekscachen %1 är skadad och innehåller mer än %2: den kommer att lämnas orörd.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Storlekscachen %1 är skadad: den kommer att tas bort, och de %2 som den innehåller skrivs över.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 var skadad (ingen vanlig fil, eller för stor för att läsas) och togs bort.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 är skadad (för stor för att läsas) och lämnades orörd.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Är du säker på att du vill ta bort det %Ln objektet i papperskorgen säkert?</numerusform>
            <numerusform>Är du säker på att du vill ta bort de %Ln objekten i papperskorgen säkert?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln post för ett objekt som inte längre finns i papperskorgen försvinner också; den anger fortfarande var objektet kom ifrån.</numerusform>
            <numerusform>%Ln poster för objekt som inte längre finns i papperskorgen försvinner också; de anger fortfarande var objekten kom ifrån.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Papperskorgen innehåller inga objekt, men %Ln post för ett objekt som inte längre finns där; den anger fortfarande var objektet kom ifrån. Är du säker på att du vill ta bort den säkert?</numerusform>
            <numerusform>Papperskorgen innehåller inga objekt, men %Ln poster för objekt som inte längre finns där; de anger fortfarande var objekten kom ifrån. Är du säker på att du vill ta bort dem säkert?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Är du säker på att du vill ta bort allt i papperskorgen säkert?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Papperskorgen är tom.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Inget togs bort från papperskorgen.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ingen skärm att be om bekräftelse på: inget togs bort.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 lämnades orörd i papperskorgen: ett annat filsystem (%2) är monterat på den.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>okänd källa</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Papperskorgsmappen %1 lämnades orörd: andra användare kan byta namn på det som finns i mappen ovanför, så det går inte att avgöra att den är din.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Papperskorgsmappen %1 lämnades orörd: den är en länk till en annan plats.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Filsystemet på %1 svarade inte: en papperskorgsmapp som är din där, om en sådan finns, lämnades orörd.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Papperskorgsmappen %1 lämnades orörd: ett annat filsystem är monterat på den.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Skrivbord</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokument</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Hämtningar</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publikt</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mallar</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Här finns inget filsystem vars lediga utrymme du får skriva över.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 ledigt (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Vilket filsystems lediga utrymme ska skrivas över?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Skriva över det lediga utrymmet på %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 på %2 (%3): %4 ledigt utrymme kommer att skrivas över.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Minst %1 som %2 reserverar för sig själv kan inte skrivas över, inte ens av root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 som ext4 reserverar för sig själv kan inte skrivas över, inte ens av root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Disken blir full en kort stund mot slutet: andra program kan då misslyckas med att skriva.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 är reserverat för systemet: bara root kan skriva över det.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>På copy-on-write-lagring (%1) är det som ögonblicksbilder fortfarande innehåller inte ledigt, och det skrivs inte över.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>En flashenhet har reservblock som inget program kan nå.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Namn på borttagna filer som mappar fortfarande behåller, och det som filsystemets journal innehåller, skrivs inte över.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Inget skrevs: den angivna mappen är en tom sökväg.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Ingen skärm att be om bekräftelse på: inget skrevs.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Det lediga utrymmet på %1 har inte skrivits över: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Inget mer skrevs över: överskrivning som administratör kräver polkits pkexec, som inte är installerat.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Inget mer skrevs över: administratörens lösenord angavs inte.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Inget mer skrevs över: ingen autentiseringsagent körs i den här sessionen som kan be om administratörens lösenord.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Inget mer skrevs över: administratörens autentisering misslyckades, eller så tillåter inte polkit det.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Inget mer skrevs över: pkexec startade inte fyllningen som administratör (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Inget mer skrevs över: pkexec kunde inte startas.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>fyllningen som administratör avslutades utan att ange hur det gick.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Filsystemet under mappen ändrades.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>filsystemet slutade svara (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>en diskkvot stoppade fyllningen, med %1 av det lediga utrymmet inte överskrivet.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>det har ingen ledig inod kvar, så ingen fil kan skapas för att fylla det.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>ingen fil kan skapas för att fylla det (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Rensa ledigt utrymme</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Frigör utrymmet...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Förlopp för överskrivning</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Hur mycket av det lediga utrymmet som har skrivits över</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Överskrivet</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Återstående tid</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Stoppar överskrivningen och frigör utrymmet direkt</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Väntar på administratörens lösenord...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 av %2 överskrivet</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Enheten har informerats om vilka block som är lediga (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Enheten tar inte emot någon lista över lediga block: det fanns inget mer att meddela den.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Enheten har inte informerats om vilka block som är lediga: dess filsystem (%1) tar inte emot en sådan lista.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Enheten har inte informerats om vilka block som är lediga: det kräver root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Inget skrevs: fyllningen kunde inte startas.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Systemets gränser för processer eller minne kan ha nåtts.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 av detta är ledigt metadatautrymme: %2 lagrar innehållet i små filer där, så innehållet i borttagna filer kan förbli läsbart.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Minst %1 som filsystemet reserverar för sig själv kunde inte skrivas över.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 som filsystemet reserverar för sig själv kunde inte skrivas över.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln ledig inod kunde inte skrivas över: %1 lagrar innehållet i mycket små filer i deras inoder, så innehållet i borttagna filer kan förbli läsbart.</numerusform>
            <numerusform>%Ln lediga inoder kunde inte skrivas över: %1 lagrar innehållet i mycket små filer i deras inoder, så innehållet i borttagna filer kan förbli läsbart.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n fil som en tidigare fyllning lämnade kvar togs bort först.</numerusform>
            <numerusform>%n filer som en tidigare fyllning lämnade kvar togs bort först.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Stoppat: %1 av %2 hade skrivits över. Utrymmet är ledigt igen.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Skriv över som &amp;administratör</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 ledigt utrymme har skrivits över på %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Det lediga utrymmet på %1 kunde inte skrivas över: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 hade skrivits över. Utrymmet är ledigt igen.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 hade skrivits över. Utrymmet kanske inte är ledigt igen: fyllningen som administratör kan ha lämnat kvar filer med dolda namn i %2, och de tas bort nästa gång %2 rensas som administratör.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 hade skrivits över. Utrymmet kanske inte är ledigt igen: nästa rensning av det här filsystemet frigör det som den här lämnade kvar.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>fyllningen som administratör fick ingen mapp att fylla.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>mappen är inte längre den som valdes.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>fyllningen som administratör fick inte veta vem som bad om den.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>fyllningen som administratör kunde inte kontrollera om du får skriva i %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>fyllningen kunde inte startas.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>fyllningen misslyckades utan att ange varför.</translation>
    </message>
</context>
</TS>
