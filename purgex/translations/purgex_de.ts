<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n Vorschaubild oder Eintrag in den zuletzt verwendeten Dateien kann nicht entfernt werden: Sie dürfen den übergeordneten Ordner nicht ändern.</numerusform>
            <numerusform>%n Vorschaubilder oder Einträge in den zuletzt verwendeten Dateien können nicht entfernt werden: Sie dürfen die übergeordneten Ordner nicht ändern.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 zeigt oder nennt eine gelöschte Datei und konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 zeigt oder nennt eine gelöschte Datei und hat weitere Namen: Der Inhalt bleibt unter diesen Namen erhalten.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln Eintrag einer gelöschten Datei bleibt in der Liste der zuletzt verwendeten Dateien.</numerusform>
            <numerusform>%Ln Einträge gelöschter Dateien bleiben in der Liste der zuletzt verwendeten Dateien.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 ist eine Verknüpfung: Sie bleibt, wie sie ist, und nennt womöglich weiterhin, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 gehört einem anderen Benutzer: Sie bleibt, wie sie ist, und nennt womöglich weiterhin, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 ist größer als %2: Sie bleibt, wie sie ist, und nennt womöglich weiterhin, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 ist keine gewöhnliche Datei: Sie bleibt, wie sie ist, und nennt womöglich weiterhin, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 lässt sich nicht lesen (%2): Sie bleibt, wie sie ist, und nennt womöglich weiterhin, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 ist beschädigt: Sie bleibt, wie sie ist, und nennt womöglich weiterhin, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 ist schreibgeschützt: Sie bleibt, wie sie ist, und nennt womöglich weiterhin, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 hat weitere Namen: Sie bleibt, wie sie ist, und nennt womöglich weiterhin, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Der Vorschaubilder-Ordner %1 ist eine Verknüpfung: Diese wird nicht verfolgt, und er enthält womöglich noch Vorschaubilder dessen, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Der Vorschaubilder-Ordner %1 liegt auf einem anderen Dateisystem: Er wird nicht durchsucht und enthält womöglich noch Vorschaubilder dessen, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Der Ordner der zuletzt verwendeten Dokumente %1 ist eine Verknüpfung: Diese wird nicht verfolgt, und er nennt womöglich noch, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Der Ordner der zuletzt verwendeten Dokumente %1 liegt auf einem anderen Dateisystem: Er wird nicht durchsucht und nennt womöglich noch, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Der Cache-Ordner %1 hat nicht geantwortet: Dort bleiben womöglich Vorschaubilder dessen, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Der Datenordner %1 hat nicht geantwortet: Dort bleiben womöglich Einträge dessen, was gelöscht wird.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 konnte nicht geschrieben werden: %2. Sie bleibt, wie sie ist.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Der alte Inhalt der Liste der zuletzt verwendeten Dateien %1 konnte nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Die Liste der zuletzt verwendeten Dateien %1 änderte sich fortwährend: Sie bleibt, wie sie ist.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln Eintrag in den zuletzt verwendeten Dateien</numerusform>
            <numerusform>%Ln Einträge in den zuletzt verwendeten Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>und ihr %Ln Vorschaubild und %1</numerusform>
            <numerusform>und ihre %Ln Vorschaubilder und %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>und sein %Ln Vorschaubild und %1</numerusform>
            <numerusform>und seine %Ln Vorschaubilder und %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>und ihr %Ln Vorschaubild und %1</numerusform>
            <numerusform>und ihre %Ln Vorschaubilder und %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>und ihr %Ln Vorschaubild</numerusform>
            <numerusform>und ihre %Ln Vorschaubilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>und sein %Ln Vorschaubild</numerusform>
            <numerusform>und seine %Ln Vorschaubilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>und ihr %Ln Vorschaubild</numerusform>
            <numerusform>und ihre %Ln Vorschaubilder</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>und ihr %Ln Eintrag in den zuletzt verwendeten Dateien</numerusform>
            <numerusform>und ihre %Ln Einträge in den zuletzt verwendeten Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>und sein %Ln Eintrag in den zuletzt verwendeten Dateien</numerusform>
            <numerusform>und seine %Ln Einträge in den zuletzt verwendeten Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>und ihr %Ln Eintrag in den zuletzt verwendeten Dateien</numerusform>
            <numerusform>und ihre %Ln Einträge in den zuletzt verwendeten Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Außerdem gelöscht: %Ln Vorschaubild und %1.</numerusform>
            <numerusform>Außerdem gelöscht: %Ln Vorschaubilder und %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln Eintrag in den zuletzt verwendeten Dateien</numerusform>
            <numerusform>%Ln Einträge in den zuletzt verwendeten Dateien</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Außerdem gelöscht: %Ln Vorschaubild.</numerusform>
            <numerusform>Außerdem gelöscht: %Ln Vorschaubilder.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Außerdem gelöscht: %Ln Eintrag in den zuletzt verwendeten Dateien.</numerusform>
            <numerusform>Außerdem gelöscht: %Ln Einträge in den zuletzt verwendeten Dateien.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Es ist schreibgeschützt eingehängt.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Es liegt im Arbeitsspeicher (%1): Was dort entfernt wurde, ist beim Aushängen fort.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Es ist eine Überlagerung (%1): Sein freier Speicherplatz ist der der Dateisysteme darunter.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Es liegt nicht auf einem Datenträger dieses Rechners (%1): Der Server oder das Programm dahinter entscheidet, was aufbewahrt wird.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Es ist die eigene Sicht des Kernels auf sich selbst (%1): Es enthält keine Dateien auf einem Datenträger.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Sie dürfen in %1 nicht schreiben.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Sein Dateisystem steht nicht in der Einhängetabelle, die purgex sieht; daher lässt sich nicht sagen, was es ist.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 ist kein Ordner, der gelesen werden kann.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>„%1“ zu %2 hinzugefügt</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>„%1“ zu %2 hinzugefügt (%2 neu starten, um es zu sehen)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>„%1“ zu %2 hinzugefügt (zum Laden „nautilus -q“ ausführen)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>„%1“ ist bereits in %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>„%1“ aus %2 entfernt</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>„%1“ konnte in %2 nicht geändert werden</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Die Menüs der Dateimanager wurden nicht geändert: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 ist kein Ordner, der nur Ihnen gehört</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>ein anderer Aufruf ändert sie gerade</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 ist nicht wohlgeformt (%2): die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 lässt sich nicht sicher bearbeiten (%2): die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 ist schreibgeschützt: die Datei wurde nicht geändert.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Papierkorb sicher leeren</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Freien Speicherplatz sicher löschen</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Alles im Papierkorb überschreiben und löschen, sodass es nicht wiederhergestellt werden kann</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>schreddern;löschen;sicher;entfernen;Papierkorb;überschreiben;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Den freien Speicherplatz eines Dateisystems überschreiben, sodass gelöschte Dateien nicht wiederhergestellt werden können</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>schreddern;löschen;sicher;überschreiben;freier Speicherplatz;Festplatte;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Papierkorb leeren</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Freiraum löschen</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME ist nicht gesetzt: Die Menüs der Dateimanager bleiben unverändert.</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>„%1“ zum Anwendungsmenü hinzugefügt</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>„%1“ ist bereits im Anwendungsmenü</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>„%1“ aus dem Anwendungsmenü entfernt</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>„%1“ konnte im Anwendungsmenü nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Den freien Speicherplatz überschreiben, den nur der Administrator erreicht</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Eine Authentifizierung ist nötig, um als Administrator den freien Speicherplatz des Dateisystems zu überschreiben, das den Ordner enthält, den dieser Befehl nennt: $(command_line)</translation>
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
        <translation>Details einblenden...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Details ausblenden...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>„purgex --help“ liefert weitere Informationen</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>den Ordner</translation>
    </message>
    <message>
        <source>file</source>
        <translation>die Datei</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Bestätigung</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Möchten Sie %1 %2 wirklich löschen?</translation>
    </message>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>Aufruf: purgex [OPTIONEN]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>  oder: purgex DATEI</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       diese Hilfe anzeigen und beenden</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  das Menü des Dateimanagers einrichten</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Sicher löschen</translation>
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
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Auf einem Copy-on-Write- oder log-strukturierten Dateisystem (%1) kann Überschreiben nicht garantieren, dass die alten Inhalte verschwunden sind.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Auf Flash-Speicher behält das Laufwerk alte Kopien des Überschriebenen: Überschreiben kann nicht garantieren, dass die alten Inhalte verschwunden sind.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Auf einem Overlay-Dateisystem (%1) erreicht das Überschreiben nur die oberste Schicht: die unteren Schichten behalten ihre Kopien.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Auf einem Netzwerk- oder FUSE-Dateisystem (%1) entscheidet der Server, was erhalten bleibt: Überschreiben kann nicht garantieren, dass die alten Inhalte verschwunden sind.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 ist die Wurzel eines eingehängten Dateisystems (%2): sein Inhalt wird gelöscht, der Einhängepunkt selbst bleibt.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>unbekannte Quelle</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n Datei kann nicht überschrieben werden: sie gehört einem anderen Benutzer.</numerusform>
            <numerusform>%n Dateien können nicht überschrieben werden: sie gehören einem anderen Benutzer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n Datei kann nicht gelöscht werden: sie ist unveränderlich oder nur zum Anhängen.</numerusform>
            <numerusform>%n Dateien können nicht gelöscht werden: sie sind unveränderlich oder nur zum Anhängen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n Element kann nicht entfernt werden: Sie dürfen den Ordner, der es enthält, nicht ändern. Das Entfernen endet dort, bevor etwas davon überschrieben wird.</numerusform>
            <numerusform>%n Elemente können nicht entfernt werden: Sie dürfen die Ordner, die sie enthalten, nicht ändern. Das Entfernen endet dort, bevor etwas davon überschrieben wird.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n Ordner kann nicht geleert werden: Sie dürfen ihn nicht ändern.</numerusform>
            <numerusform>%n Ordner können nicht geleert werden: Sie dürfen sie nicht ändern.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n Element darin liegt auf einem anderen Dateisystem: das Löschen hält dort an.</numerusform>
            <numerusform>%n Elemente darin liegen auf einem anderen Dateisystem: das Löschen hält beim ersten an.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>und %Ln weiteres</numerusform>
            <numerusform>und %Ln weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Dies ist Ihr persönlicher Ordner.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 ist Ihr persönlicher Ordner.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Dies ist Ihr Ordner „%1“.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 ist Ihr Ordner „%2“.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Dieser Ordner enthält Ihren persönlichen Ordner.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 enthält Ihren persönlichen Ordner.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln Datei, %1</numerusform>
            <numerusform>%Ln Dateien, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Möchten Sie dieses %Ln Element wirklich löschen?</numerusform>
            <numerusform>Möchten Sie diese %Ln Elemente wirklich löschen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Wird gezählt …</translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Mindestens %Ln Datei, %1</numerusform>
            <numerusform>Mindestens %Ln Dateien, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Wird gezählt … %Ln Datei, %1</numerusform>
            <numerusform>Wird gezählt … %Ln Dateien, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln Ordner</numerusform>
            <numerusform>%Ln Ordnern</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln Datei in %1, %2</numerusform>
            <numerusform>%Ln Dateien in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Mindestens %Ln Datei in %1, %2</numerusform>
            <numerusform>Mindestens %Ln Dateien in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Wird gezählt … %Ln Datei in %1, %2</numerusform>
            <numerusform>Wird gezählt … %Ln Dateien in %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Möchten Sie den Ordner %1 selbst mit allem, was er enthält, wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Nur Dateien auf diesem Computer können sicher gelöscht werden.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nichts wurde gelöscht: %n der ausgewählten Elemente existiert nicht.</numerusform>
            <numerusform>Nichts wurde gelöscht: %n der ausgewählten Elemente existieren nicht.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nichts wurde entfernt: %1 existiert nicht.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Kein Bildschirm, auf dem nach einer Bestätigung gefragt werden kann: Nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Der Wurzelordner „/“ wird nie gelöscht.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 aus %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 im Papierkorb</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 im Papierkorb, ohne Angabe, woher es stammt</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Sicher löschen</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Erfolgreich gelöscht</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n Datei hat noch andere Namen; ihr Inhalt wurde nicht überschrieben.</numerusform>
            <numerusform>%n Dateien haben noch andere Namen; ihr Inhalt wurde nicht überschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n Datei gelöscht – %1</numerusform>
            <numerusform>%n Dateien gelöscht – %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 bleibt: darauf ist ein Dateisystem eingehängt.</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Anhalten nach der aktuellen Datei …</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln Datei gelöscht, %1 überschrieben.</numerusform>
            <numerusform>%Ln Dateien gelöscht, %1 überschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln Datei vor dem Fehler gelöscht, %1 überschrieben.</numerusform>
            <numerusform>%Ln Dateien vor dem Fehler gelöscht, %1 überschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Fortschritt des Löschens</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Wie viel von der Auswahl überschrieben und gelöscht ist</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Wie viele Dateien gelöscht sind, und der Name der aktuellen</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Wie lange das Löschen ungefähr noch dauert</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Hält nach der aktuellen Datei an: was bis dahin nicht gelöscht ist, bleibt</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>noch etwa %n Sekunde</numerusform>
            <numerusform>noch etwa %n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>noch etwa %n Minute</numerusform>
            <numerusform>noch etwa %n Minuten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>noch etwa %n Stunde</numerusform>
            <numerusform>noch etwa %n Stunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 von %Ln Datei - %2</numerusform>
            <numerusform>%L1 von %Ln Dateien - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln Eintrag eines nicht mehr vorhandenen Objekts entfernt.</numerusform>
            <numerusform>%Ln Einträge nicht mehr vorhandener Objekte entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Nicht alles wurde entfernt: %Ln Objekt hat sich nach der Frage geändert oder ist verschwunden und wurde belassen, wie es ist.</numerusform>
            <numerusform>Nicht alles wurde entfernt: %Ln Objekte haben sich nach der Frage geändert oder sind verschwunden und wurden belassen, wie sie sind.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nichts wurde entfernt.</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Nicht alles wurde entfernt: einiges wurde gelassen, wie es ist.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln der gewählten Elemente ist noch da, ganz oder teilweise.</numerusform>
            <numerusform>%Ln der gewählten Elemente sind noch da, ganz oder teilweise.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Angehalten: %Ln Datei gelöscht, %1 überschrieben.</numerusform>
            <numerusform>Angehalten: %Ln Dateien gelöscht, %1 überschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nichts wurde gelöscht: Das Löschen konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Möglicherweise wurden die Grenzen des Systems für Prozesse oder Speicher erreicht.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 zeigt oder nennt eine gelöschte Datei und hat weitere Namen: Der Inhalt bleibt unter diesen Namen erhalten.</translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, Durchgang %2 von %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Der Ordner %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Die Datei %1 kann nicht gelöscht werden</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Unzureichende Berechtigungen</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 ist eine Datei mit Lücken: das Überschreiben braucht %2, frei sind %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 liegt auf Copy-on-Write-Speicher: das Überschreiben braucht %2, frei sind %3.</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Der Größenzwischenspeicher %1 ist beschädigt und belegt mehr als %2: Er bleibt, wie er ist.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Der Größenzwischenspeicher %1 ist beschädigt: Er wird entfernt, und die %2, die er belegt, werden überschrieben.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 war beschädigt (keine gewöhnliche Datei oder zu groß zum Lesen) und wurde entfernt.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 ist beschädigt (zu groß zum Lesen) und blieb, wie es ist.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Möchten Sie %Ln Objekt im Papierkorb wirklich sicher entfernen?</numerusform>
            <numerusform>Möchten Sie %Ln Objekte im Papierkorb wirklich sicher entfernen?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln Eintrag eines nicht mehr vorhandenen Objekts, der noch nennt, woher es kam, wird ebenfalls entfernt.</numerusform>
            <numerusform>%Ln Einträge nicht mehr vorhandener Objekte, die noch nennen, woher sie kamen, werden ebenfalls entfernt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Der Papierkorb enthält keine Objekte, aber %Ln Eintrag eines nicht mehr vorhandenen Objekts, der noch nennt, woher es kam. Möchten Sie ihn wirklich sicher entfernen?</numerusform>
            <numerusform>Der Papierkorb enthält keine Objekte, aber %Ln Einträge nicht mehr vorhandener Objekte, die noch nennen, woher sie kamen. Möchten Sie sie wirklich sicher entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Möchten Sie wirklich alles im Papierkorb sicher entfernen?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Der Papierkorb ist leer.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Aus dem Papierkorb wurde nichts entfernt.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Kein Bildschirm, auf dem nach einer Bestätigung gefragt werden kann: Nichts wurde gelöscht.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 wurde im Papierkorb gelassen, wie es ist: darauf ist ein anderes Dateisystem (%2) eingehängt.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>unbekannte Quelle</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Der Papierkorb-Ordner %1 wurde gelassen, wie er ist: andere Benutzer dürfen umbenennen, was im Ordner darüber liegt, daher lässt sich nicht sagen, dass er Ihnen gehört.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Der Papierkorb-Ordner %1 wurde gelassen, wie er ist: er ist eine Verknüpfung an einen anderen Ort.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Das Dateisystem auf %1 hat nicht geantwortet: ein Papierkorb-Ordner von Ihnen dort, falls vorhanden, wurde gelassen, wie er ist.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Der Papierkorb-Ordner %1 wurde gelassen, wie er ist: darauf ist ein anderes Dateisystem eingehängt.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Schreibtisch</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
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
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Vorlagen</translation>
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
        <translation>Hier gibt es kein Dateisystem, dessen freien Speicherplatz Sie überschreiben dürfen.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 frei (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Wessen Dateisystems freier Speicherplatz soll überschrieben werden?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Den freien Speicherplatz von %1 überschreiben?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 auf %2 (%3): %4 freier Speicherplatz wird überschrieben.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Mindestens %1, die %2 für sich behält, können nicht überschrieben werden, auch nicht von root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, die ext4 für sich behält, können nicht überschrieben werden, auch nicht von root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Der Datenträger ist gegen Ende kurz voll: Andere Programme können dann nicht schreiben.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 sind für das System reserviert: Nur root kann sie überschreiben.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Auf Copy-on-Write-Speicher (%1) ist, was Schnappschüsse noch halten, nicht frei und wird nicht überschrieben.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Ein Flash-Laufwerk hält Ersatzblöcke, die kein Programm erreicht.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Namen entfernter Dateien, die Ordner noch enthalten, und was das Journal des Dateisystems hält, werden nicht überschrieben.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nichts wurde geschrieben: Der angegebene Ordner ist ein leerer Pfad.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Keine Anzeige, auf der nachgefragt werden kann: Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Der freie Speicherplatz von %1 wird nicht überschrieben: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nichts weiter wurde überschrieben: Das Überschreiben als Administrator braucht pkexec von polkit, das nicht installiert ist.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nichts weiter wurde überschrieben: Das Passwort des Administrators wurde nicht eingegeben.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nichts weiter wurde überschrieben: In dieser Sitzung läuft kein Authentifizierungsagent, der nach dem Passwort des Administrators fragen könnte.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nichts weiter wurde überschrieben: Die Authentifizierung als Administrator ist fehlgeschlagen, oder polkit erlaubt es nicht.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nichts weiter wurde überschrieben: pkexec hat das Füllen als Administrator nicht gestartet (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nichts weiter wurde überschrieben: pkexec konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>Das Füllen als Administrator endete, ohne zu sagen, wie es verlief.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Das Dateisystem unter dem Ordner hat sich geändert.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>Das Dateisystem antwortet nicht mehr (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>Ein Speicherkontingent hat das Füllen beendet; %1 des freien Speicherplatzes wurden nicht überschrieben.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>Es hat keinen freien Inode mehr, daher kann keine Datei zum Füllen angelegt werden.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>Es kann keine Datei zum Füllen angelegt werden (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Freien Speicherplatz sicher löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Speicherplatz wird freigegeben …</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Fortschritt des Überschreibens</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Wie viel des freien Speicherplatzes überschrieben ist</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Überschrieben</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Verbleibende Zeit</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Hört mit dem Überschreiben auf und gibt den Speicherplatz sofort frei</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Warten auf das Passwort des Administrators …</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 von %2 überschrieben</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Dem Gerät wurde mitgeteilt, welche Blöcke frei sind (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Das Gerät nimmt keine Liste freier Blöcke an: Es gab nichts weiter mitzuteilen.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Dem Gerät wurde nicht mitgeteilt, welche Blöcke frei sind: Sein Dateisystem (%1) nimmt keine solche Liste an.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Dem Gerät wurde nicht mitgeteilt, welche Blöcke frei sind: Dazu braucht es root („sudo fstrim %1“).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nichts wurde geschrieben: Das Füllen konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Möglicherweise wurden die Grenzen des Systems für Prozesse oder Speicher erreicht.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 davon sind freier Metadatenbereich: %2 behält den Inhalt kleiner Dateien dort, sodass der entfernter Dateien lesbar bleiben kann.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Mindestens %1, die das Dateisystem für sich behält, konnten nicht überschrieben werden.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, die das Dateisystem für sich behält, konnten nicht überschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln freier Inode konnte nicht überschrieben werden: %1 behält den Inhalt winziger Dateien in deren Inodes, sodass der entfernter Dateien lesbar bleiben kann.</numerusform>
            <numerusform>%Ln freie Inodes konnten nicht überschrieben werden: %1 behält den Inhalt winziger Dateien in deren Inodes, sodass der entfernter Dateien lesbar bleiben kann.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n Datei, die ein früheres Füllen hinterlassen hat, wurde zuerst entfernt.</numerusform>
            <numerusform>%n Dateien, die ein früheres Füllen hinterlassen hat, wurden zuerst entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Angehalten: %1 von %2 waren überschrieben. Der Speicher ist wieder frei.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Als &amp;Administrator überschreiben</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 freier Speicher auf %2 überschrieben.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Der freie Speicher von %1 konnte nicht überschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 waren überschrieben. Der Speicher ist wieder frei.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 waren überschrieben. Der Speicherplatz ist womöglich nicht wieder frei: Das Füllen als Administrator hat womöglich Dateien unter versteckten Namen in %2 hinterlassen, die das nächste Überschreiben von %2 als Administrator entfernt.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 waren überschrieben. Der Speicherplatz ist womöglich nicht wieder frei: Das nächste Überschreiben dieses Dateisystems gibt frei, was dieses hinterlassen hat.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>Dem Füllen als Administrator wurde kein Ordner zum Füllen genannt.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>Der Ordner ist nicht mehr der gewählte.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>Dem Füllen als Administrator wurde nicht mitgeteilt, wer es angefordert hat.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>Das Füllen als Administrator konnte nicht prüfen, ob Sie in %1 schreiben dürfen.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>Das Füllen konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>Das Füllen schlug fehl, ohne zu sagen, warum.</translation>
    </message>
</context>
</TS>
