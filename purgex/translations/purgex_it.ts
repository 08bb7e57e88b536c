<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln voce dei file recenti</numerusform>
            <numerusform>%Ln voci dei file recenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>e la sua %Ln miniatura e %1</numerusform>
            <numerusform>e le sue %Ln miniature e %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>e la sua %Ln miniatura e %1</numerusform>
            <numerusform>e le sue %Ln miniature e %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>e la loro %Ln miniatura e %1</numerusform>
            <numerusform>e le loro %Ln miniature e %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>e la sua %Ln miniatura</numerusform>
            <numerusform>e le sue %Ln miniature</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>e la sua %Ln miniatura</numerusform>
            <numerusform>e le sue %Ln miniature</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>e la loro %Ln miniatura</numerusform>
            <numerusform>e le loro %Ln miniature</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>e la sua %Ln voce dei file recenti</numerusform>
            <numerusform>e le sue %Ln voci dei file recenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>e la sua %Ln voce dei file recenti</numerusform>
            <numerusform>e le sue %Ln voci dei file recenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>e la loro %Ln voce dei file recenti</numerusform>
            <numerusform>e le loro %Ln voci dei file recenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatura o voce dei file recenti non può essere eliminata: non è consentito modificare la cartella che la contiene.</numerusform>
            <numerusform>%n miniature o voci dei file recenti non possono essere eliminate: non è consentito modificare le cartelle che le contengono.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Eliminate anche: %Ln miniatura e %1.</numerusform>
            <numerusform>Eliminate anche: %Ln miniature e %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln voce dei file recenti</numerusform>
            <numerusform>%Ln voci dei file recenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Eliminata anche: %Ln miniatura.</numerusform>
            <numerusform>Eliminate anche: %Ln miniature.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Eliminata anche: %Ln voce dei file recenti.</numerusform>
            <numerusform>Eliminate anche: %Ln voci dei file recenti.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 mostra o nomina un file eliminato e non è stato possibile eliminarlo.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 mostra o nomina un file eliminato e ha altri nomi: il suo contenuto rimane sotto di essi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln voce di un file eliminato rimane nell&apos;elenco dei file recenti.</numerusform>
            <numerusform>%Ln voci di file eliminati rimangono nell&apos;elenco dei file recenti.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>La cartella delle miniature %1 è un collegamento: non viene seguita e può ancora contenere miniature di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>La cartella delle miniature %1 si trova su un altro file system: non viene esaminata e può ancora contenere miniature di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>La cartella dei documenti recenti %1 è un collegamento: non viene seguita e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>La cartella dei documenti recenti %1 si trova su un altro file system: non viene esaminata e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>La cartella della cache %1 non ha risposto: potrebbero rimanervi miniature di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>La cartella dei dati %1 non ha risposto: potrebbero rimanervi voci di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>L&apos;elenco dei file recenti %1 è un collegamento: viene lasciato com&apos;è e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>L&apos;elenco dei file recenti %1 appartiene a un altro utente: viene lasciato com&apos;è e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>L&apos;elenco dei file recenti %1 è più grande di %2: viene lasciato com&apos;è e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>L&apos;elenco dei file recenti %1 non è un file normale: viene lasciato com&apos;è e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>L&apos;elenco dei file recenti %1 non può essere letto (%2): viene lasciato com&apos;è e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>L&apos;elenco dei file recenti %1 è danneggiato: viene lasciato com&apos;è e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>L&apos;elenco dei file recenti %1 è di sola lettura: viene lasciato com&apos;è e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>L&apos;elenco dei file recenti %1 ha altri nomi: viene lasciato com&apos;è e può ancora riportare il nome di ciò che è stato eliminato.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Impossibile scrivere l&apos;elenco dei file recenti %1: %2. È stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Impossibile sovrascrivere il vecchio contenuto dell&apos;elenco dei file recenti %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>L&apos;elenco dei file recenti %1 continuava a cambiare: è stato lasciato com&apos;è.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>È montato in sola lettura.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Risiede in memoria (%1): ciò che vi è stato eliminato scompare quando viene smontato.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>È un overlay (%1): il suo spazio libero è quello dei file system sottostanti.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Non si trova su un disco di questo computer (%1): è il server o il programma dietro di esso a decidere cosa viene conservato.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>È la vista che il kernel ha di sé stesso (%1): non contiene file su disco.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Non è consentito scrivere in %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Il suo file system non è nella tabella di montaggio vista da purgex, quindi non è possibile stabilire di cosa si tratti.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 non è una cartella leggibile.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 aggiunto a %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 aggiunto a %2 (riavviare %2 per vederlo)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 aggiunto a %2 (eseguire &quot;nautilus -q&quot; per caricarlo)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 è già presente in %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 rimosso da %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Impossibile modificare %1 in %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 aggiunto al menu delle applicazioni</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 è già nel menu delle applicazioni</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 rimosso dal menu delle applicazioni</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Impossibile modificare %1 nel menu delle applicazioni</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>I menu dei gestori di file sono stati lasciati come sono: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 non è una cartella solo tua</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>un&apos;altra esecuzione li sta ancora modificando</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 non è ben formato (%2): è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 non può essere modificato in modo sicuro (%2): è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 è di sola lettura: è stato lasciato com&apos;è.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Svuota il cestino in modo sicuro</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Pulisci lo spazio libero in modo sicuro</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Sovrascrive ed elimina tutto ciò che si trova nel cestino, in modo che non possa più essere letto</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>distruggere;cancellare;pulire;sicuro;eliminare;rimuovere;cestino;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Sovrascrive lo spazio libero di un file system, in modo che i file eliminati non possano più essere letti</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>distruggere;cancellare;pulire;sicuro;sovrascrivere;spazio libero;disco;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Trita cestino</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Spazio libero</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME non è impostata: i menu dei gestori di file sono stati lasciati come sono.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Sovrascrivere lo spazio libero raggiungibile solo dall&apos;amministratore</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>È richiesto autenticarsi per sovrascrivere come amministratore lo spazio libero del file system che contiene la cartella indicata da questo comando: $(command_line)</translation>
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
        <translation>Mostra dettagli...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Nascondi dettagli...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>USO: purgex [OPZIONI]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   oppure: purgex FILE</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       mostra questo aiuto ed esce</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  configura il menu del gestore di file</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Provare `purgex --help&apos; per maggiori informazioni</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Elimina in modo sicuro</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>la cartella</translation>
    </message>
    <message>
        <source>file</source>
        <translation>il file</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Eliminare davvero %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Su un file system copy-on-write o log-structured (%1), la sovrascrittura non può garantire che il vecchio contenuto sia sparito.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Sulle memorie flash l&apos;unità conserva vecchie copie di ciò che viene sovrascritto: la sovrascrittura non può garantire che il vecchio contenuto sia sparito.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Su un file system overlay (%1), la sovrascrittura raggiunge solo il livello superiore: i livelli inferiori conservano le loro copie.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Su un file system di rete o FUSE (%1) è il server a decidere cosa viene conservato: la sovrascrittura non può garantire che il vecchio contenuto sia sparito.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 è la radice di un file system montato (%2): ciò che contiene viene eliminato, il punto di montaggio stesso rimane.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>origine sconosciuta</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n file non può essere sovrascritto: appartiene a un altro utente.</numerusform>
            <numerusform>%n file non possono essere sovrascritti: appartengono a un altro utente.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n file non può essere eliminato: è immutabile o di sola aggiunta.</numerusform>
            <numerusform>%n file non possono essere eliminati: sono immutabili o di sola aggiunta.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n elemento non può essere eliminato: non è consentito modificare la cartella che lo contiene. L&apos;eliminazione si ferma lì, prima che qualcosa di esso venga sovrascritto.</numerusform>
            <numerusform>%n elementi non possono essere eliminati: non è consentito modificare le cartelle che li contengono. L&apos;eliminazione si ferma lì, prima che qualcosa di essi venga sovrascritto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n cartella non può essere svuotata: non è consentito modificarla.</numerusform>
            <numerusform>%n cartelle non possono essere svuotate: non è consentito modificarle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n elemento all&apos;interno si trova su un altro file system: l&apos;eliminazione si ferma lì.</numerusform>
            <numerusform>%n elementi all&apos;interno si trovano su un altro file system: l&apos;eliminazione si ferma al primo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>e %Ln altro</numerusform>
            <numerusform>e altri %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Questa è la tua cartella personale.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 è la tua cartella personale.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Questa è la tua cartella %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 è la tua cartella %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Questa cartella contiene la tua cartella personale.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 contiene la tua cartella personale.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln file, %1</numerusform>
            <numerusform>%Ln file, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Almeno %Ln file, %1</numerusform>
            <numerusform>Almeno %Ln file, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Conteggio... %Ln file, %1</numerusform>
            <numerusform>Conteggio... %Ln file, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln cartella</numerusform>
            <numerusform>%Ln cartelle</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln file in %1, %2</numerusform>
            <numerusform>%Ln file in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Almeno %Ln file in %1, %2</numerusform>
            <numerusform>Almeno %Ln file in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Conteggio... %Ln file in %1, %2</numerusform>
            <numerusform>Conteggio... %Ln file in %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Eliminare davvero questo %Ln elemento?</numerusform>
            <numerusform>Eliminare davvero questi %Ln elementi?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Conteggio...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Eliminare davvero la cartella %1 stessa, con tutto ciò che contiene?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Solo i file su questo computer possono essere eliminati in modo sicuro.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nulla è stato eliminato: %n degli elementi selezionati non esiste.</numerusform>
            <numerusform>Nulla è stato eliminato: %n degli elementi selezionati non esistono.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nulla è stato eliminato: %1 non esiste.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nessuno schermo su cui chiedere conferma: nulla è stato eliminato.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>La cartella radice &quot;/&quot; non viene mai eliminata.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 nel cestino</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 nel cestino, senza indicazione della sua provenienza</translation>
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
        <translation>Eliminazione sicura</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln file eliminato prima dell&apos;errore, %1 sovrascritti.</numerusform>
            <numerusform>%Ln file eliminati prima dell&apos;errore, %1 sovrascritti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln file eliminato, %1 sovrascritti.</numerusform>
            <numerusform>%Ln file eliminati, %1 sovrascritti.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 rimane: vi è montato un file system.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n file ha ancora altri nomi; il suo contenuto non è stato sovrascritto.</numerusform>
            <numerusform>%n file hanno ancora altri nomi; il loro contenuto non è stato sovrascritto.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Eliminata %Ln voce di un elemento non più presente nel cestino.</numerusform>
            <numerusform>Eliminate %Ln voci di elementi non più presenti nel cestino.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 mostra o nomina un file eliminato e ha altri nomi: il suo contenuto rimane sotto di essi.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Non tutto è stato eliminato: %Ln elemento è cambiato o è scomparso dopo la domanda ed è stato lasciato com&apos;è.</numerusform>
            <numerusform>Non tutto è stato eliminato: %Ln elementi sono cambiati o scomparsi dopo la domanda e sono stati lasciati come sono.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Eliminazione riuscita</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Non tutto è stato eliminato: una parte è stata lasciata com&apos;è.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln degli elementi scelti è ancora presente, in tutto o in parte.</numerusform>
            <numerusform>%Ln degli elementi scelti sono ancora presenti, in tutto o in parte.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Interrotto: %Ln file eliminato, %1 sovrascritti.</numerusform>
            <numerusform>Interrotto: %Ln file eliminati, %1 sovrascritti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nulla è stato eliminato.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nulla è stato eliminato: impossibile avviare l&apos;eliminazione.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Potrebbero essere stati raggiunti i limiti di sistema per processi o memoria.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Arresto dopo il file corrente...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Avanzamento dell&apos;eliminazione</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Quanta parte della selezione è stata sovrascritta ed eliminata</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Quanti file sono stati eliminati e il nome di quello in corso</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Quanto richiede ancora l&apos;eliminazione, all&apos;incirca</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Si ferma dopo il file corrente: ciò che non è ancora stato eliminato rimane</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>circa %n secondo rimanente</numerusform>
            <numerusform>circa %n secondi rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>circa %n minuto rimanente</numerusform>
            <numerusform>circa %n minuti rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>circa %n ora rimanente</numerusform>
            <numerusform>circa %n ore rimanenti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 di %Ln file - %2</numerusform>
            <numerusform>%L1 di %Ln file - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n file eliminato - %1</numerusform>
            <numerusform>%n file eliminati - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, passaggio %2 di %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; impossibile avviare shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Impossibile eliminare la cartella %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Impossibile eliminare il file %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 si trova su un&apos;archiviazione copy-on-write: per sovrascriverlo servono %2 e ne sono liberi %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 è un file sparso: per sovrascriverlo servono %2 e ne sono liberi %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Permessi insufficienti</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>La cache delle dimensioni %1 è danneggiata e contiene più di %2: verrà lasciata com&apos;è.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>La cache delle dimensioni %1 è danneggiata: verrà eliminata, e i %2 che contiene verranno sovrascritti.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 era danneggiato (non è un file normale o è troppo grande da leggere) ed è stato eliminato.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 è danneggiato (troppo grande da leggere) ed è stato lasciato com&apos;è.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Eliminare davvero in modo sicuro %Ln elemento nel cestino?</numerusform>
            <numerusform>Eliminare davvero in modo sicuro i %Ln elementi nel cestino?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Viene eliminata anche %Ln voce di un elemento non più nel cestino, che indica ancora da dove proveniva.</numerusform>
            <numerusform>Vengono eliminate anche %Ln voci di elementi non più nel cestino, che indicano ancora da dove provenivano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Il cestino non contiene elementi, ma %Ln voce di un elemento non più presente, che indica ancora da dove proveniva. Eliminarla davvero in modo sicuro?</numerusform>
            <numerusform>Il cestino non contiene elementi, ma %Ln voci di elementi non più presenti, che indicano ancora da dove provenivano. Eliminarle davvero in modo sicuro?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Eliminare davvero in modo sicuro tutto il contenuto del cestino?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Il cestino è vuoto.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Nulla è stato eliminato dal cestino.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nessuno schermo su cui chiedere conferma: nulla è stato eliminato.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 è stato lasciato nel cestino com&apos;è: vi è montato un altro file system (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>origine sconosciuta</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>La cartella cestino %1 è stata lasciata com&apos;è: altri utenti possono rinominare ciò che si trova nella cartella superiore, quindi non è possibile stabilire che sia tua.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>La cartella cestino %1 è stata lasciata com&apos;è: è un collegamento a un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Il file system su %1 non ha risposto: un&apos;eventuale tua cartella cestino lì è stata lasciata com&apos;è.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>La cartella cestino %1 è stata lasciata com&apos;è: vi è montato un altro file system.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Scrivania</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documenti</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Scaricati</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musica</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Pubblici</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modelli</translation>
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
        <translation>Qui non c&apos;è alcun file system di cui tu possa sovrascrivere lo spazio libero.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 liberi (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Di quale file system sovrascrivere lo spazio libero?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Sovrascrivere lo spazio libero di %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 su %2 (%3): verranno sovrascritti %4 liberi.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Almeno %1 che %2 riserva a sé stesso non possono essere sovrascritti, nemmeno da root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 che ext4 riserva a sé stesso non possono essere sovrascritti, nemmeno da root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Verso la fine il disco sarà pieno per un momento: in quel momento altri programmi potrebbero non riuscire a scrivere.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 sono riservati al sistema: solo root può sovrascriverli.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Su un&apos;archiviazione copy-on-write (%1), ciò che è ancora contenuto negli snapshot non è libero e non viene sovrascritto.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Un&apos;unità flash conserva blocchi di riserva che nessun programma può raggiungere.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>I nomi dei file eliminati che le cartelle conservano ancora, e il contenuto del journal del file system, non vengono sovrascritti.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nulla è stato scritto: la cartella indicata è un percorso vuoto.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Nessuno schermo su cui chiedere conferma: nulla è stato scritto.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Lo spazio libero di %1 non viene sovrascritto: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nient&apos;altro è stato sovrascritto: la sovrascrittura come amministratore richiede pkexec di polkit, che non è installato.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nient&apos;altro è stato sovrascritto: la password dell&apos;amministratore non è stata fornita.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nient&apos;altro è stato sovrascritto: in questa sessione non è in esecuzione alcun agente di autenticazione che possa chiedere la password dell&apos;amministratore.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nient&apos;altro è stato sovrascritto: l&apos;autenticazione dell&apos;amministratore non è riuscita, oppure polkit non la consente.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nient&apos;altro è stato sovrascritto: pkexec non ha avviato il riempimento come amministratore (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nient&apos;altro è stato sovrascritto: impossibile avviare pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>il riempimento come amministratore è terminato senza indicare l&apos;esito.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Il file system sotto la cartella è cambiato.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>il file system ha smesso di rispondere (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>una quota disco ha fermato il riempimento, con %1 dello spazio libero non sovrascritti.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>non ha più inode liberi, quindi non è possibile creare alcun file per riempirlo.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>non è possibile creare alcun file per riempirlo (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Pulisci spazio libero</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Restituzione dello spazio...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Avanzamento della sovrascrittura</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Quanta parte dello spazio libero è stata sovrascritta</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Sovrascritto</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Tempo rimanente</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Interrompe la sovrascrittura e restituisce subito lo spazio</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>In attesa della password dell&apos;amministratore...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 di %2 sovrascritti</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Al dispositivo è stato comunicato quali blocchi sono liberi (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Il dispositivo non accetta elenchi di blocchi liberi: non c&apos;era altro da comunicargli.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Al dispositivo non è stato comunicato quali blocchi sono liberi: il suo file system (%1) non accetta un elenco simile.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Al dispositivo non è stato comunicato quali blocchi sono liberi: è necessario root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nulla è stato scritto: impossibile avviare il riempimento.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Potrebbero essere stati raggiunti i limiti di sistema per processi o memoria.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 di questo è spazio libero per i metadati: %2 vi conserva il contenuto dei file piccoli, quindi quello dei file eliminati può restare leggibile.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Non è stato possibile sovrascrivere almeno %1 che il file system riserva a sé stesso.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Non è stato possibile sovrascrivere %1 che il file system riserva a sé stesso.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>Non è stato possibile sovrascrivere %Ln inode libero: %1 conserva il contenuto dei file minuscoli nei loro inode, quindi quello dei file eliminati può restare leggibile.</numerusform>
            <numerusform>Non è stato possibile sovrascrivere %Ln inode liberi: %1 conserva il contenuto dei file minuscoli nei loro inode, quindi quello dei file eliminati può restare leggibile.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n file lasciato da un riempimento precedente è stato eliminato per primo.</numerusform>
            <numerusform>%n file lasciati da un riempimento precedente sono stati eliminati per primi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Interrotto: erano stati sovrascritti %1 di %2. Lo spazio è di nuovo libero.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Sovrascrivi come &amp;amministratore</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 di spazio libero sovrascritti su %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Impossibile sovrascrivere lo spazio libero di %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Erano stati sovrascritti %1. Lo spazio è di nuovo libero.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Erano stati sovrascritti %1. Lo spazio potrebbe non essere di nuovo libero: il riempimento come amministratore potrebbe aver lasciato file con nomi nascosti in %2, che la prossima pulizia di %2 come amministratore elimina.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Erano stati sovrascritti %1. Lo spazio potrebbe non essere di nuovo libero: la prossima pulizia di questo file system restituisce ciò che questa ha lasciato.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>al riempimento come amministratore non è stata indicata alcuna cartella da riempire.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>la cartella non è più quella scelta.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>al riempimento come amministratore non è stato comunicato chi lo ha richiesto.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>il riempimento come amministratore non ha potuto verificare se hai il permesso di scrivere in %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>impossibile avviare il riempimento.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>il riempimento non è riuscito e non ha indicato il motivo.</translation>
    </message>
</context>
</TS>
