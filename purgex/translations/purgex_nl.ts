<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln vermelding in de lijst met recente bestanden</numerusform>
            <numerusform>%Ln vermeldingen in de lijst met recente bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>en zijn %Ln miniatuur en %1</numerusform>
            <numerusform>en zijn %Ln miniaturen en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>en haar %Ln miniatuur en %1</numerusform>
            <numerusform>en haar %Ln miniaturen en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>en hun %Ln miniatuur en %1</numerusform>
            <numerusform>en hun %Ln miniaturen en %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>en zijn %Ln miniatuur</numerusform>
            <numerusform>en zijn %Ln miniaturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>en haar %Ln miniatuur</numerusform>
            <numerusform>en haar %Ln miniaturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>en hun %Ln miniatuur</numerusform>
            <numerusform>en hun %Ln miniaturen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>en zijn %Ln vermelding in de lijst met recente bestanden</numerusform>
            <numerusform>en zijn %Ln vermeldingen in de lijst met recente bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>en haar %Ln vermelding in de lijst met recente bestanden</numerusform>
            <numerusform>en haar %Ln vermeldingen in de lijst met recente bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>en hun %Ln vermelding in de lijst met recente bestanden</numerusform>
            <numerusform>en hun %Ln vermeldingen in de lijst met recente bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatuur of vermelding in de lijst met recente bestanden kan niet worden verwijderd: u mag de map waarin deze staat niet wijzigen.</numerusform>
            <numerusform>%n miniaturen of vermeldingen in de lijst met recente bestanden kunnen niet worden verwijderd: u mag de mappen waarin ze staan niet wijzigen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Ook verwijderd: %Ln miniatuur en %1.</numerusform>
            <numerusform>Ook verwijderd: %Ln miniaturen en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln vermelding in de lijst met recente bestanden</numerusform>
            <numerusform>%Ln vermeldingen in de lijst met recente bestanden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Ook verwijderd: %Ln miniatuur.</numerusform>
            <numerusform>Ook verwijderd: %Ln miniaturen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Ook verwijderd: %Ln vermelding in de lijst met recente bestanden.</numerusform>
            <numerusform>Ook verwijderd: %Ln vermeldingen in de lijst met recente bestanden.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 toont of noemt een verwijderd bestand en kon niet worden verwijderd.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 toont of noemt een verwijderd bestand en heeft andere namen: de inhoud blijft onder die namen bestaan.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln vermelding van een verwijderd bestand blijft in de lijst met recente bestanden staan.</numerusform>
            <numerusform>%Ln vermeldingen van verwijderde bestanden blijven in de lijst met recente bestanden staan.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>De map met miniaturen %1 is een koppeling: deze wordt niet gevolgd en kan nog miniaturen bevatten van wat verwijderd is.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>De map met miniaturen %1 staat op een ander bestandssysteem: er wordt niet in gekeken, en deze kan nog miniaturen bevatten van wat verwijderd is.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>De map met recente documenten %1 is een koppeling: deze wordt niet gevolgd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>De map met recente documenten %1 staat op een ander bestandssysteem: er wordt niet in gekeken, en deze kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>De cachemap %1 reageerde niet: miniaturen van wat verwijderd is, kunnen daar achterblijven.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>De gegevensmap %1 reageerde niet: vermeldingen van wat verwijderd is, kunnen daar achterblijven.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>De lijst met recente bestanden %1 is een koppeling: hij blijft ongewijzigd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>De lijst met recente bestanden %1 behoort toe aan een andere gebruiker: hij blijft ongewijzigd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>De lijst met recente bestanden %1 is groter dan %2: hij blijft ongewijzigd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>De lijst met recente bestanden %1 is geen gewoon bestand: hij blijft ongewijzigd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>De lijst met recente bestanden %1 kan niet worden gelezen (%2): hij blijft ongewijzigd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>De lijst met recente bestanden %1 is beschadigd: hij blijft ongewijzigd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>De lijst met recente bestanden %1 is alleen-lezen: hij blijft ongewijzigd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>De lijst met recente bestanden %1 heeft andere namen: hij blijft ongewijzigd en kan nog noemen wat verwijderd is.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>De lijst met recente bestanden %1 kon niet worden geschreven: %2. Hij is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>De oude inhoud van de lijst met recente bestanden %1 kon niet worden overschreven.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>De lijst met recente bestanden %1 bleef veranderen: hij is ongewijzigd gelaten.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Het is als alleen-lezen aangekoppeld.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Het staat in het geheugen (%1): wat daar verwijderd is, is weg zodra het wordt ontkoppeld.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Het is een overlay (%1): de vrije ruimte ervan is die van de onderliggende bestandssystemen.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Het staat niet op een schijf van deze computer (%1): de server of het programma erachter beslist wat bewaard blijft.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Het is de eigen weergave van de kernel (%1): het bevat geen bestanden op een schijf.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>U mag niet schrijven in %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Het bestandssysteem ervan staat niet in de tabel met aankoppelingen die purgex ziet, dus valt niet te zeggen wat het is.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 is geen map die gelezen kan worden.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 toegevoegd aan %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 toegevoegd aan %2 (herstart %2 om het te zien)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 toegevoegd aan %2 (voer &quot;nautilus -q&quot; uit om het te laden)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 staat al in %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 verwijderd uit %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 kon niet worden gewijzigd in %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 toegevoegd aan het toepassingenmenu</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 staat al in het toepassingenmenu</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 verwijderd uit het toepassingenmenu</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 kon niet worden gewijzigd in het toepassingenmenu</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>De menu&apos;s van de bestandsbeheerders zijn ongewijzigd gelaten: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 is geen map van u alleen</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>een andere uitvoering wijzigt ze nog</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 is niet juist opgebouwd (%2): het is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 kan niet veilig worden bewerkt (%2): het is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 is alleen-lezen: het is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Prullenbak veilig legen</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Vrije ruimte veilig wissen</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Alles in de prullenbak overschrijven en verwijderen, zodat het niet meer te lezen is</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>vernietigen;wissen;verwijderen;veilig;prullenbak;legen;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>De vrije ruimte van een bestandssysteem overschrijven, zodat verwijderde bestanden niet meer te lezen zijn</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>vernietigen;wissen;veilig;overschrijven;vrije ruimte;schijf;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Prullenbak wissen</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Vrije ruimte</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME is niet ingesteld: de menu&apos;s van de bestandsbeheerders zijn ongewijzigd gelaten.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>De vrije ruimte overschrijven die alleen de beheerder kan bereiken</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Authenticatie is vereist om als beheerder de vrije ruimte te overschrijven van het bestandssysteem dat de map bevat die deze opdracht noemt: $(command_line)</translation>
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
        <translation>Details tonen...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details verbergen...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>GEBRUIK: purgex [OPTIES]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   of: purgex BESTAND</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       deze hulp tonen en afsluiten</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  menu van bestandsbeheerder instellen</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Probeer `purgex --help&apos; voor meer informatie</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Veilig verwijderen</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bevestiging</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>de map</translation>
    </message>
    <message>
        <source>file</source>
        <translation>het bestand</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Weet u zeker dat u %1 %2 wilt verwijderen?</translation>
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
        <translation>&amp;Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Op een copy-on-write- of log-structured bestandssysteem (%1) kan overschrijven niet garanderen dat de oude inhoud weg is.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Op flashopslag bewaart het station oude kopieën van wat wordt overschreven: overschrijven kan niet garanderen dat de oude inhoud weg is.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Op een overlay-bestandssysteem (%1) bereikt overschrijven alleen de bovenste laag: de lagere lagen behouden hun kopieën.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Op een netwerk- of FUSE-bestandssysteem (%1) beslist de server wat bewaard blijft: overschrijven kan niet garanderen dat de oude inhoud weg is.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 is de hoofdmap van een aangekoppeld bestandssysteem (%2): wat erin staat, wordt verwijderd; het aankoppelpunt zelf blijft.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>onbekende bron</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n bestand kan niet worden overschreven: het behoort toe aan een andere gebruiker.</numerusform>
            <numerusform>%n bestanden kunnen niet worden overschreven: ze behoren toe aan een andere gebruiker.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n bestand kan niet worden verwijderd: het is onveranderlijk of alleen-toevoegen.</numerusform>
            <numerusform>%n bestanden kunnen niet worden verwijderd: ze zijn onveranderlijk of alleen-toevoegen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n item kan niet worden verwijderd: u mag de map waarin het staat niet wijzigen. Het verwijderen stopt daar, voordat er iets van wordt overschreven.</numerusform>
            <numerusform>%n items kunnen niet worden verwijderd: u mag de mappen waarin ze staan niet wijzigen. Het verwijderen stopt daar, voordat er iets van wordt overschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n map kan niet worden geleegd: u mag deze niet wijzigen.</numerusform>
            <numerusform>%n mappen kunnen niet worden geleegd: u mag ze niet wijzigen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n item daarin staat op een ander bestandssysteem: het verwijderen stopt daar.</numerusform>
            <numerusform>%n items daarin staan op een ander bestandssysteem: het verwijderen stopt bij het eerste.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>en nog %Ln</numerusform>
            <numerusform>en nog %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Dit is uw persoonlijke map.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 is uw persoonlijke map.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Dit is uw map %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 is uw map %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Deze map bevat uw persoonlijke map.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 bevat uw persoonlijke map.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln bestand, %1</numerusform>
            <numerusform>%Ln bestanden, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Ten minste %Ln bestand, %1</numerusform>
            <numerusform>Ten minste %Ln bestanden, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Tellen... %Ln bestand, %1</numerusform>
            <numerusform>Tellen... %Ln bestanden, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln map</numerusform>
            <numerusform>%Ln mappen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln bestand in %1, %2</numerusform>
            <numerusform>%Ln bestanden in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Ten minste %Ln bestand in %1, %2</numerusform>
            <numerusform>Ten minste %Ln bestanden in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Tellen... %Ln bestand in %1, %2</numerusform>
            <numerusform>Tellen... %Ln bestanden in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Weet u zeker dat u dit %Ln item wilt verwijderen?</numerusform>
            <numerusform>Weet u zeker dat u deze %Ln items wilt verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Tellen...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Weet u zeker dat u de map %1 zelf, met alles erin, wilt verwijderen?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Alleen bestanden op deze computer kunnen veilig worden verwijderd.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Er is niets verwijderd: %n van de geselecteerde items bestaat niet.</numerusform>
            <numerusform>Er is niets verwijderd: %n van de geselecteerde items bestaan niet.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Er is niets verwijderd: %1 bestaat niet.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Geen scherm beschikbaar om bevestiging te vragen: er is niets verwijderd.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>De hoofdmap &quot;/&quot; wordt nooit verwijderd.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 uit %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 in de prullenbak</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 in de prullenbak, zonder vermelding van waar het vandaan kwam</translation>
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
        <translation>Veilig verwijderen</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln bestand verwijderd vóór de fout, %1 overschreven.</numerusform>
            <numerusform>%Ln bestanden verwijderd vóór de fout, %1 overschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln bestand verwijderd, %1 overschreven.</numerusform>
            <numerusform>%Ln bestanden verwijderd, %1 overschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 blijft: er is een bestandssysteem op aangekoppeld.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n bestand heeft nog andere namen; de inhoud ervan is niet overschreven.</numerusform>
            <numerusform>%n bestanden hebben nog andere namen; hun inhoud is niet overschreven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln vermelding van een item dat niet meer in de prullenbak staat, verwijderd.</numerusform>
            <numerusform>%Ln vermeldingen van items die niet meer in de prullenbak staan, verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 toont of noemt een verwijderd bestand en heeft andere namen: de inhoud blijft onder die namen bestaan.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Niet alles is verwijderd: %Ln item is na de vraag gewijzigd of verdwenen, en is gelaten zoals het is.</numerusform>
            <numerusform>Niet alles is verwijderd: %Ln items zijn na de vraag gewijzigd of verdwenen, en zijn gelaten zoals ze zijn.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Met succes verwijderd</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Niet alles is verwijderd: een deel is ongewijzigd gelaten.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln van de gekozen items is er nog, geheel of gedeeltelijk.</numerusform>
            <numerusform>%Ln van de gekozen items zijn er nog, geheel of gedeeltelijk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Gestopt: %Ln bestand verwijderd, %1 overschreven.</numerusform>
            <numerusform>Gestopt: %Ln bestanden verwijderd, %1 overschreven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Er is niets verwijderd.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Er is niets verwijderd: het verwijderen kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>De limieten van het systeem voor processen of geheugen zijn mogelijk bereikt.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Stoppen na het huidige bestand...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Voortgang van het verwijderen</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Hoeveel van de selectie is overschreven en verwijderd</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Hoeveel bestanden weg zijn, en de naam van het bestand dat nu aan de beurt is</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Hoe lang het verwijderen nog ongeveer duurt</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Stopt na het huidige bestand: wat dan niet verwijderd is, blijft bestaan</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>nog ongeveer %n seconde</numerusform>
            <numerusform>nog ongeveer %n seconden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>nog ongeveer %n minuut</numerusform>
            <numerusform>nog ongeveer %n minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>nog ongeveer %n uur</numerusform>
            <numerusform>nog ongeveer %n uur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 van %Ln bestand - %2</numerusform>
            <numerusform>%L1 van %Ln bestanden - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n bestand verwijderd - %1</numerusform>
            <numerusform>%n bestanden verwijderd - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, doorgang %2 van %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred kan niet worden gestart</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Kan map %1 niet verwijderen</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Kan bestand %1 niet verwijderen</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 staat op copy-on-write-opslag: overschrijven vereist %2, en %3 is vrij.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 is een sparse-bestand: overschrijven vereist %2, en %3 is vrij.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Onvoldoende rechten</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>De groottecache %1 is beschadigd en bevat meer dan %2: hij wordt ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>De groottecache %1 is beschadigd: hij wordt verwijderd, en de %2 die hij bevat wordt overschreven.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 was beschadigd (geen gewoon bestand, of te groot om te lezen) en is verwijderd.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 is beschadigd (te groot om te lezen) en is ongewijzigd gelaten.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Weet u zeker dat u het %Ln item in de prullenbak veilig wilt verwijderen?</numerusform>
            <numerusform>Weet u zeker dat u de %Ln items in de prullenbak veilig wilt verwijderen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln vermelding van een item dat niet meer in de prullenbak staat en nog noemt waar het vandaan kwam, gaat ook weg.</numerusform>
            <numerusform>%Ln vermeldingen van items die niet meer in de prullenbak staan en nog noemen waar ze vandaan kwamen, gaan ook weg.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>De prullenbak bevat geen items, maar wel %Ln vermelding van een item dat er niet meer is en nog noemt waar het vandaan kwam. Weet u zeker dat u deze veilig wilt verwijderen?</numerusform>
            <numerusform>De prullenbak bevat geen items, maar wel %Ln vermeldingen van items die er niet meer zijn en nog noemen waar ze vandaan kwamen. Weet u zeker dat u deze veilig wilt verwijderen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Weet u zeker dat u alles in de prullenbak veilig wilt verwijderen?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>De prullenbak is leeg.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Er is niets uit de prullenbak verwijderd.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Geen scherm beschikbaar om bevestiging te vragen: er is niets verwijderd.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 is ongewijzigd in de prullenbak gelaten: er is een ander bestandssysteem (%2) op aangekoppeld.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>onbekende bron</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>De prullenbakmap %1 is ongewijzigd gelaten: andere gebruikers kunnen hernoemen wat in de bovenliggende map staat, dus valt niet vast te stellen dat hij van u is.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>De prullenbakmap %1 is ongewijzigd gelaten: het is een koppeling naar een andere plek.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Het bestandssysteem op %1 reageerde niet: een prullenbakmap van u daar, als die er is, is ongewijzigd gelaten.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>De prullenbakmap %1 is ongewijzigd gelaten: er is een ander bestandssysteem op aangekoppeld.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Bureaublad</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenten</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muziek</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Afbeeldingen</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Sjablonen</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Video&apos;s</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Er is hier geen bestandssysteem waarvan u de vrije ruimte mag overschrijven.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 vrij (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Van welk bestandssysteem moet de vrije ruimte worden overschreven?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>De vrije ruimte van %1 overschrijven?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 op %2 (%3): %4 vrije ruimte wordt overschreven.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Ten minste %1 die %2 voor zichzelf reserveert, kan niet worden overschreven, zelfs niet door root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 die ext4 voor zichzelf reserveert, kan niet worden overschreven, zelfs niet door root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>De schijf is tegen het einde even vol: andere programma&apos;s kunnen dan mogelijk niet schrijven.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 is gereserveerd voor het systeem: alleen root kan dit overschrijven.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Op copy-on-write-opslag (%1) is wat snapshots nog bevatten niet vrij, en wordt het niet overschreven.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Een flashstation houdt reserveblokken achter die geen enkel programma kan bereiken.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Namen van verwijderde bestanden die mappen nog bewaren, en wat het journaal van het bestandssysteem bevat, worden niet overschreven.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Er is niets geschreven: de opgegeven map is een leeg pad.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Geen scherm beschikbaar om bevestiging te vragen: er is niets geschreven.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>De vrije ruimte van %1 is niet overschreven: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Er is niets meer overschreven: overschrijven als beheerder vereist pkexec van polkit, en dat is niet geïnstalleerd.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Er is niets meer overschreven: het wachtwoord van de beheerder is niet opgegeven.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Er is niets meer overschreven: in deze sessie draait geen authenticatieagent om het wachtwoord van de beheerder te vragen.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Er is niets meer overschreven: de authenticatie van de beheerder is mislukt, of polkit staat het niet toe.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Er is niets meer overschreven: pkexec heeft het vullen als beheerder niet gestart (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Er is niets meer overschreven: pkexec kon niet worden gestart.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>het vullen als beheerder is beëindigd zonder te melden hoe het ging.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Het bestandssysteem onder de map is veranderd.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>het bestandssysteem reageerde niet meer (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>een schijfquotum heeft het vullen gestopt, met %1 van de vrije ruimte niet overschreven.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>er is geen vrije inode meer, dus er kan geen bestand worden gemaakt om het te vullen.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>er kan geen bestand worden gemaakt om het te vullen (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Vrije ruimte wissen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Ruimte wordt teruggegeven...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Voortgang van het overschrijven</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Hoeveel van de vrije ruimte is overschreven</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Overschreven</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Resterende tijd</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Stopt het overschrijven en geeft de ruimte meteen terug</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Wachten op het wachtwoord van de beheerder...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 van %2 overschreven</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Aan het apparaat is doorgegeven welke blokken vrij zijn (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Het apparaat accepteert geen lijst met vrije blokken: er was niets meer door te geven.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Aan het apparaat is niet doorgegeven welke blokken vrij zijn: het bestandssysteem ervan (%1) accepteert zo&apos;n lijst niet.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Aan het apparaat is niet doorgegeven welke blokken vrij zijn: daarvoor is root nodig (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Er is niets geschreven: het vullen kon niet worden gestart.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>De limieten van het systeem voor processen of geheugen zijn mogelijk bereikt.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 daarvan is vrije metadataruimte: %2 bewaart daar de inhoud van kleine bestanden, dus die van verwijderde bestanden kan leesbaar blijven.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Ten minste %1 die het bestandssysteem voor zichzelf reserveert, kon niet worden overschreven.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 die het bestandssysteem voor zichzelf reserveert, kon niet worden overschreven.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln vrije inode kon niet worden overschreven: %1 bewaart de inhoud van zeer kleine bestanden in hun inodes, dus die van verwijderde bestanden kan leesbaar blijven.</numerusform>
            <numerusform>%Ln vrije inodes konden niet worden overschreven: %1 bewaart de inhoud van zeer kleine bestanden in hun inodes, dus die van verwijderde bestanden kan leesbaar blijven.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n bestand dat een eerdere vulling had achtergelaten, is eerst verwijderd.</numerusform>
            <numerusform>%n bestanden die een eerdere vulling had achtergelaten, zijn eerst verwijderd.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Gestopt: %1 van %2 was overschreven. De ruimte is weer vrij.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Overschrijven als &amp;beheerder</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 vrije ruimte overschreven op %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>De vrije ruimte van %1 kon niet worden overschreven: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 was overschreven. De ruimte is weer vrij.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 was overschreven. De ruimte is mogelijk niet weer vrij: het vullen als beheerder heeft mogelijk bestanden met verborgen namen in %2 achtergelaten, die de volgende keer dat %2 als beheerder wordt gewist, worden verwijderd.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 was overschreven. De ruimte is mogelijk niet weer vrij: de volgende keer dat dit bestandssysteem wordt gewist, wordt teruggegeven wat deze keer is achtergebleven.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>het vullen als beheerder kreeg geen map om te vullen.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>de map is niet meer de gekozen map.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>het vullen als beheerder kreeg niet te horen wie erom vroeg.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>het vullen als beheerder kon niet nagaan of u in %1 mag schrijven.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>het vullen kon niet worden gestart.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>het vullen is mislukt zonder te melden waarom.</translation>
    </message>
</context>
</TS>
