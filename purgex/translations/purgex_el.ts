<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el_GR">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln καταχώριση πρόσφατων αρχείων</numerusform>
            <numerusform>%Ln καταχωρίσεις πρόσφατων αρχείων</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>και %Ln μικρογραφία του και %1</numerusform>
            <numerusform>και %Ln μικρογραφίες του και %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>και %Ln μικρογραφία του και %1</numerusform>
            <numerusform>και %Ln μικρογραφίες του και %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>και %Ln μικρογραφία τους και %1</numerusform>
            <numerusform>και %Ln μικρογραφίες τους και %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>και %Ln μικρογραφία του</numerusform>
            <numerusform>και %Ln μικρογραφίες του</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>και %Ln μικρογραφία του</numerusform>
            <numerusform>και %Ln μικρογραφίες του</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>και %Ln μικρογραφία τους</numerusform>
            <numerusform>και %Ln μικρογραφίες τους</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>και %Ln καταχώρισή του στα πρόσφατα αρχεία</numerusform>
            <numerusform>και %Ln καταχωρίσεις του στα πρόσφατα αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>και %Ln καταχώρισή του στα πρόσφατα αρχεία</numerusform>
            <numerusform>και %Ln καταχωρίσεις του στα πρόσφατα αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>και %Ln καταχώρισή τους στα πρόσφατα αρχεία</numerusform>
            <numerusform>και %Ln καταχωρίσεις τους στα πρόσφατα αρχεία</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n μικρογραφία ή καταχώριση πρόσφατων αρχείων δεν μπορεί να διαγραφεί: δεν επιτρέπεται να αλλάξετε τον φάκελο που την περιέχει.</numerusform>
            <numerusform>%n μικρογραφίες ή καταχωρίσεις πρόσφατων αρχείων δεν μπορούν να διαγραφούν: δεν επιτρέπεται να αλλάξετε τους φακέλους που τις περιέχουν.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Διαγράφηκαν επίσης: %Ln μικρογραφία και %1.</numerusform>
            <numerusform>Διαγράφηκαν επίσης: %Ln μικρογραφίες και %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln καταχώριση πρόσφατων αρχείων</numerusform>
            <numerusform>%Ln καταχωρίσεις πρόσφατων αρχείων</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Διαγράφηκε επίσης: %Ln μικρογραφία.</numerusform>
            <numerusform>Διαγράφηκαν επίσης: %Ln μικρογραφίες.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Διαγράφηκε επίσης: %Ln καταχώριση πρόσφατων αρχείων.</numerusform>
            <numerusform>Διαγράφηκαν επίσης: %Ln καταχωρίσεις πρόσφατων αρχείων.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>Το %1 δείχνει ή κατονομάζει ένα διαγραμμένο αρχείο και δεν ήταν δυνατό να διαγραφεί.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>Το %1 δείχνει ή κατονομάζει ένα διαγραμμένο αρχείο και έχει και άλλα ονόματα: τα περιεχόμενά του παραμένουν με εκείνα τα ονόματα.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln καταχώριση διαγραμμένου αρχείου παραμένει στη λίστα πρόσφατων αρχείων.</numerusform>
            <numerusform>%Ln καταχωρίσεις διαγραμμένων αρχείων παραμένουν στη λίστα πρόσφατων αρχείων.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Ο φάκελος μικρογραφιών %1 είναι σύνδεσμος: δεν ακολουθείται και ίσως περιέχει ακόμη μικρογραφίες όσων διαγράφονται.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Ο φάκελος μικρογραφιών %1 βρίσκεται σε άλλο σύστημα αρχείων: δεν εξετάζεται και ίσως περιέχει ακόμη μικρογραφίες όσων διαγράφονται.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Ο φάκελος πρόσφατων εγγράφων %1 είναι σύνδεσμος: δεν ακολουθείται και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Ο φάκελος πρόσφατων εγγράφων %1 βρίσκεται σε άλλο σύστημα αρχείων: δεν εξετάζεται και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Ο φάκελος προσωρινής αποθήκευσης %1 δεν απάντησε: μικρογραφίες όσων διαγράφονται ίσως παραμένουν εκεί.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Ο φάκελος δεδομένων %1 δεν απάντησε: καταχωρίσεις όσων διαγράφονται ίσως παραμένουν εκεί.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 είναι σύνδεσμος: παραμένει ως έχει και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 ανήκει σε άλλο χρήστη: παραμένει ως έχει και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 είναι μεγαλύτερη από %2: παραμένει ως έχει και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 δεν είναι κανονικό αρχείο: παραμένει ως έχει και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 δεν μπορεί να αναγνωστεί (%2): παραμένει ως έχει και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 είναι κατεστραμμένη: παραμένει ως έχει και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 είναι μόνο για ανάγνωση: παραμένει ως έχει και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 έχει και άλλα ονόματα: παραμένει ως έχει και ίσως αναφέρει ακόμη ό,τι διαγράφεται.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Δεν ήταν δυνατή η εγγραφή της λίστας πρόσφατων αρχείων %1: %2. Παρέμεινε ως έχει.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Δεν ήταν δυνατή η επεγγραφή των παλιών περιεχομένων της λίστας πρόσφατων αρχείων %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Η λίστα πρόσφατων αρχείων %1 άλλαζε συνεχώς: παρέμεινε ως έχει.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Είναι προσαρτημένο μόνο για ανάγνωση.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Βρίσκεται στη μνήμη (%1): ό,τι διαγράφηκε εκεί χάνεται όταν αποπροσαρτηθεί.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Είναι σύστημα επικάλυψης (%1): ο ελεύθερος χώρος του είναι εκείνος των συστημάτων αρχείων που βρίσκονται από κάτω.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Δεν βρίσκεται σε δίσκο αυτού του υπολογιστή (%1): ο διακομιστής ή το πρόγραμμα πίσω από αυτό αποφασίζει τι διατηρείται.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Είναι η εικόνα που δίνει ο πυρήνας για τον εαυτό του (%1): δεν περιέχει αρχεία σε δίσκο.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Δεν επιτρέπεται να γράψετε στο %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Το σύστημα αρχείων του δεν υπάρχει στον πίνακα προσαρτήσεων που βλέπει το purgex, οπότε δεν μπορεί να προσδιοριστεί τι είναι.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>Το %1 δεν είναι φάκελος που μπορεί να αναγνωστεί.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>Το %1 προστέθηκε στο %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>Το %1 προστέθηκε στο %2 (επανεκκινήστε το %2 για να το δείτε)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>Το %1 προστέθηκε στο %2 (εκτελέστε &quot;nautilus -q&quot; για να φορτωθεί)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>Το %1 υπάρχει ήδη στο %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Το %1 αφαιρέθηκε από το %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Δεν ήταν δυνατή η αλλαγή του %1 στο %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>Το %1 προστέθηκε στο μενού εφαρμογών</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>Το %1 υπάρχει ήδη στο μενού εφαρμογών</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>Το %1 αφαιρέθηκε από το μενού εφαρμογών</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Δεν ήταν δυνατή η αλλαγή του %1 στο μενού εφαρμογών</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Τα μενού των διαχειριστών αρχείων παρέμειναν ως έχουν: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>το %1 δεν είναι φάκελος που ανήκει μόνο σε εσάς</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>μια άλλη εκτέλεση τα αλλάζει ακόμη</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>Το %1 δεν είναι σωστά διαμορφωμένο (%2): παρέμεινε ως έχει.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>Το %1 δεν μπορεί να επεξεργαστεί με ασφάλεια (%2): παρέμεινε ως έχει.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>Το %1 είναι μόνο για ανάγνωση: παρέμεινε ως έχει.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Ασφαλές άδειασμα απορριμμάτων</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Ασφαλής επεγγραφή ελεύθερου χώρου</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Επεγγραφή όλων όσων βρίσκονται στα Απορρίμματα και διαγραφή τους, ώστε να μην μπορούν να διαβαστούν ξανά</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>τεμαχισμός;σβήσιμο;διαγραφή;ασφαλής;ασφαλής διαγραφή;απορρίμματα;κάδος;επεγγραφή;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Επεγγραφή του ελεύθερου χώρου ενός συστήματος αρχείων, ώστε τα διαγραμμένα αρχεία να μην μπορούν να διαβαστούν ξανά</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>τεμαχισμός;σβήσιμο;διαγραφή;ασφαλής;επεγγραφή;ελεύθερος χώρος;δίσκος;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Σβήσιμο κάδου</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Επεγγραφή κενού</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Η μεταβλητή HOME δεν έχει οριστεί: τα μενού των διαχειριστών αρχείων παρέμειναν ως έχουν.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Επεγγραφή του ελεύθερου χώρου στον οποίο έχει πρόσβαση μόνο ο διαχειριστής</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Απαιτείται πιστοποίηση για επεγγραφή ως διαχειριστής του ελεύθερου χώρου του συστήματος αρχείων που περιέχει τον φάκελο που ορίζει αυτή η εντολή: $(command_line)</translation>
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
        <translation>Εμφάνιση λεπτομερειών...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Απόκρυψη λεπτομερειών...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>ΧΡΗΣΗ: purgex [ΕΠΙΛΟΓΕΣ]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>    ή: purgex ΑΡΧΕΙΟ</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       εμφάνιση αυτής της βοήθειας και έξοδος</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  ρύθμιση του μενού του διαχειριστή αρχείων</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Δοκιμάστε `purgex --help&apos; για περισσότερες πληροφορίες</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Ασφαλής διαγραφή</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Επιβεβαίωση</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>τον φάκελο</translation>
    </message>
    <message>
        <source>file</source>
        <translation>το αρχείο</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Θέλετε σίγουρα να διαγράψετε %1 %2;</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ναι</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>Ό&amp;χι</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Εντάξει</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Σε σύστημα αρχείων με αντιγραφή κατά την εγγραφή ή με δομή καταγραφής (%1), η επεγγραφή δεν μπορεί να εγγυηθεί ότι τα παλιά περιεχόμενα έχουν χαθεί.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Σε αποθηκευτικά μέσα flash η μονάδα κρατά παλιά αντίγραφα όσων επεγγράφονται: η επεγγραφή δεν μπορεί να εγγυηθεί ότι τα παλιά περιεχόμενα έχουν χαθεί.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Σε σύστημα αρχείων επικάλυψης (%1), η επεγγραφή φτάνει μόνο στο πάνω στρώμα του: τα κατώτερα στρώματα κρατούν τα αντίγραφά τους.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Σε σύστημα αρχείων δικτύου ή FUSE (%1) ο διακομιστής αποφασίζει τι διατηρείται: η επεγγραφή δεν μπορεί να εγγυηθεί ότι τα παλιά περιεχόμενα έχουν χαθεί.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>Το %1 είναι η κορυφή ενός προσαρτημένου συστήματος αρχείων (%2): ό,τι περιέχει διαγράφεται, το ίδιο το σημείο προσάρτησης παραμένει.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>άγνωστη προέλευση</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n αρχείο δεν μπορεί να επεγγραφεί: ανήκει σε άλλο χρήστη.</numerusform>
            <numerusform>%n αρχεία δεν μπορούν να επεγγραφούν: ανήκουν σε άλλο χρήστη.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n αρχείο δεν μπορεί να διαγραφεί: είναι αμετάβλητο ή μόνο για προσθήκη.</numerusform>
            <numerusform>%n αρχεία δεν μπορούν να διαγραφούν: είναι αμετάβλητα ή μόνο για προσθήκη.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n στοιχείο δεν μπορεί να διαγραφεί: δεν επιτρέπεται να αλλάξετε τον φάκελο που το περιέχει. Η διαγραφή σταματά εκεί, πριν επεγγραφεί οτιδήποτε δικό του.</numerusform>
            <numerusform>%n στοιχεία δεν μπορούν να διαγραφούν: δεν επιτρέπεται να αλλάξετε τους φακέλους που τα περιέχουν. Η διαγραφή σταματά εκεί, πριν επεγγραφεί οτιδήποτε δικό τους.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n φάκελος δεν μπορεί να αδειάσει: δεν επιτρέπεται να τον αλλάξετε.</numerusform>
            <numerusform>%n φάκελοι δεν μπορούν να αδειάσουν: δεν επιτρέπεται να τους αλλάξετε.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n στοιχείο στο εσωτερικό βρίσκεται σε άλλο σύστημα αρχείων: η διαγραφή σταματά εκεί.</numerusform>
            <numerusform>%n στοιχεία στο εσωτερικό βρίσκονται σε άλλο σύστημα αρχείων: η διαγραφή σταματά στο πρώτο.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>και %Ln ακόμη</numerusform>
            <numerusform>και %Ln ακόμη</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Αυτός είναι ο προσωπικός σας φάκελος.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>Ο %1 είναι ο προσωπικός σας φάκελος.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Αυτός είναι ο φάκελός σας %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>Ο %1 είναι ο φάκελός σας %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Αυτός ο φάκελος περιέχει τον προσωπικό σας φάκελο.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>Ο %1 περιέχει τον προσωπικό σας φάκελο.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln αρχείο, %1</numerusform>
            <numerusform>%Ln αρχεία, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Τουλάχιστον %Ln αρχείο, %1</numerusform>
            <numerusform>Τουλάχιστον %Ln αρχεία, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Καταμέτρηση... %Ln αρχείο, %1</numerusform>
            <numerusform>Καταμέτρηση... %Ln αρχεία, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln φάκελο</numerusform>
            <numerusform>%Ln φακέλους</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln αρχείο σε %1, %2</numerusform>
            <numerusform>%Ln αρχεία σε %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Τουλάχιστον %Ln αρχείο σε %1, %2</numerusform>
            <numerusform>Τουλάχιστον %Ln αρχεία σε %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Καταμέτρηση... %Ln αρχείο σε %1, %2</numerusform>
            <numerusform>Καταμέτρηση... %Ln αρχεία σε %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Θέλετε σίγουρα να διαγράψετε αυτό το %Ln στοιχείο;</numerusform>
            <numerusform>Θέλετε σίγουρα να διαγράψετε αυτά τα %Ln στοιχεία;</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Καταμέτρηση...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον ίδιο τον φάκελο %1, μαζί με όλα όσα περιέχει;</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Μόνο αρχεία σε αυτόν τον υπολογιστή μπορούν να διαγραφούν με ασφάλεια.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Δεν διαγράφηκε τίποτα: %n από τα επιλεγμένα στοιχεία δεν υπάρχει.</numerusform>
            <numerusform>Δεν διαγράφηκε τίποτα: %n από τα επιλεγμένα στοιχεία δεν υπάρχουν.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Δεν διαγράφηκε τίποτα: το %1 δεν υπάρχει.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Δεν υπάρχει οθόνη για να ζητηθεί επιβεβαίωση: δεν διαγράφηκε τίποτα.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Ο ριζικός φάκελος &quot;/&quot; δεν διαγράφεται ποτέ.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 από %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 στα Απορρίμματα</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 στα Απορρίμματα, χωρίς καταχώριση για την προέλευσή του</translation>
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
        <translation>Ασφαλής διαγραφή</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Διαγράφηκε %Ln αρχείο πριν από την αποτυχία, επεγγράφηκαν %1.</numerusform>
            <numerusform>Διαγράφηκαν %Ln αρχεία πριν από την αποτυχία, επεγγράφηκαν %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Διαγράφηκε %Ln αρχείο, επεγγράφηκαν %1.</numerusform>
            <numerusform>Διαγράφηκαν %Ln αρχεία, επεγγράφηκαν %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>Το %1 παραμένει: ένα σύστημα αρχείων είναι προσαρτημένο σε αυτό.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n αρχείο έχει ακόμη άλλα ονόματα· τα περιεχόμενά του δεν επεγγράφηκαν.</numerusform>
            <numerusform>%n αρχεία έχουν ακόμη άλλα ονόματα· τα περιεχόμενά τους δεν επεγγράφηκαν.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Διαγράφηκε %Ln καταχώριση στοιχείου που δεν βρίσκεται πια στα Απορρίμματα.</numerusform>
            <numerusform>Διαγράφηκαν %Ln καταχωρίσεις στοιχείων που δεν βρίσκονται πια στα Απορρίμματα.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>Το %1 δείχνει ή κατονομάζει ένα διαγραμμένο αρχείο και έχει και άλλα ονόματα: τα περιεχόμενά του παραμένουν με εκείνα τα ονόματα.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Δεν διαγράφηκαν όλα: %Ln στοιχείο άλλαξε ή εξαφανίστηκε μετά την ερώτηση και παρέμεινε ως έχει.</numerusform>
            <numerusform>Δεν διαγράφηκαν όλα: %Ln στοιχεία άλλαξαν ή εξαφανίστηκαν μετά την ερώτηση και παρέμειναν ως έχουν.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Η διαγραφή ολοκληρώθηκε με επιτυχία</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Δεν διαγράφηκαν όλα: ένα μέρος παρέμεινε ως έχει.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln από τα επιλεγμένα στοιχεία υπάρχει ακόμη, ολόκληρο ή εν μέρει.</numerusform>
            <numerusform>%Ln από τα επιλεγμένα στοιχεία υπάρχουν ακόμη, ολόκληρα ή εν μέρει.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Διακόπηκε: διαγράφηκε %Ln αρχείο, επεγγράφηκαν %1.</numerusform>
            <numerusform>Διακόπηκε: διαγράφηκαν %Ln αρχεία, επεγγράφηκαν %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Δεν διαγράφηκε τίποτα.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Δεν διαγράφηκε τίποτα: δεν ήταν δυνατή η έναρξη της διαγραφής.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Ίσως εξαντλήθηκαν τα όρια του συστήματος για διεργασίες ή μνήμη.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Διακοπή μετά το τρέχον αρχείο...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Πρόοδος διαγραφής</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Πόσο από την επιλογή έχει επεγγραφεί και διαγραφεί</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Πόσα αρχεία έχουν διαγραφεί και το όνομα του τρέχοντος</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Περίπου πόσο θα διαρκέσει ακόμη η διαγραφή</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Σταματά μετά το τρέχον αρχείο: ό,τι δεν έχει διαγραφεί ως τότε παραμένει</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>απομένει περίπου %n δευτερόλεπτο</numerusform>
            <numerusform>απομένουν περίπου %n δευτερόλεπτα</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>απομένει περίπου %n λεπτό</numerusform>
            <numerusform>απομένουν περίπου %n λεπτά</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>απομένει περίπου %n ώρα</numerusform>
            <numerusform>απομένουν περίπου %n ώρες</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 από %Ln αρχείο - %2</numerusform>
            <numerusform>%L1 από %Ln αρχεία - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Διαγράφηκε %n αρχείο - %1</numerusform>
            <numerusform>Διαγράφηκαν %n αρχεία - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, πέρασμα %2 από %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; Δεν είναι δυνατή η εκκίνηση του shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Δεν είναι δυνατή η διαγραφή του φακέλου %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Δεν είναι δυνατή η διαγραφή του αρχείου %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>Το %1 βρίσκεται σε αποθηκευτικό μέσο με αντιγραφή κατά την εγγραφή: η επεγγραφή του χρειάζεται %2 και είναι ελεύθερα %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>Το %1 είναι αραιό αρχείο: η επεγγραφή του χρειάζεται %2 και είναι ελεύθερα %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Ανεπαρκή δικαιώματα</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Το αρχείο προσωρινής αποθήκευσης μεγεθών %1 είναι κατεστραμμένο και περιέχει περισσότερα από %2: θα παραμείνει ως έχει.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Το αρχείο προσωρινής αποθήκευσης μεγεθών %1 είναι κατεστραμμένο: θα διαγραφεί και θα επεγγραφούν τα %2 που περιέχει.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>Το %1 ήταν κατεστραμμένο (όχι κανονικό αρχείο ή πολύ μεγάλο για ανάγνωση) και διαγράφηκε.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>Το %1 είναι κατεστραμμένο (πολύ μεγάλο για ανάγνωση) και παρέμεινε ως έχει.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Θέλετε σίγουρα να διαγράψετε με ασφάλεια το %Ln στοιχείο στα Απορρίμματα;</numerusform>
            <numerusform>Θέλετε σίγουρα να διαγράψετε με ασφάλεια τα %Ln στοιχεία στα Απορρίμματα;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Διαγράφεται επίσης %Ln καταχώριση στοιχείου που δεν βρίσκεται πια στα Απορρίμματα και αναφέρει ακόμη από πού προήλθε.</numerusform>
            <numerusform>Διαγράφονται επίσης %Ln καταχωρίσεις στοιχείων που δεν βρίσκονται πια στα Απορρίμματα και αναφέρουν ακόμη από πού προήλθαν.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Τα Απορρίμματα δεν περιέχουν στοιχεία, μόνο %Ln καταχώριση στοιχείου που δεν βρίσκεται πια εκεί και αναφέρει ακόμη από πού προήλθε. Θέλετε σίγουρα να τη διαγράψετε με ασφάλεια;</numerusform>
            <numerusform>Τα Απορρίμματα δεν περιέχουν στοιχεία, μόνο %Ln καταχωρίσεις στοιχείων που δεν βρίσκονται πια εκεί και αναφέρουν ακόμη από πού προήλθαν. Θέλετε σίγουρα να τις διαγράψετε με ασφάλεια;</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε με ασφάλεια όλο το περιεχόμενο των Απορριμμάτων;</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Τα Απορρίμματα είναι άδεια.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Δεν διαγράφηκε τίποτα από τα Απορρίμματα.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Δεν υπάρχει οθόνη για να ζητηθεί επιβεβαίωση: δεν διαγράφηκε τίποτα.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>Το %1 παρέμεινε ως έχει στα Απορρίμματα: ένα άλλο σύστημα αρχείων (%2) είναι προσαρτημένο σε αυτό.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>άγνωστη προέλευση</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Ο φάκελος απορριμμάτων %1 παρέμεινε ως έχει: άλλοι χρήστες μπορούν να μετονομάσουν ό,τι υπάρχει στον γονικό του φάκελο, οπότε δεν μπορεί να διαπιστωθεί ότι είναι δικός σας.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Ο φάκελος απορριμμάτων %1 παρέμεινε ως έχει: είναι σύνδεσμος προς άλλη θέση.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Το σύστημα αρχείων στο %1 δεν απάντησε: ένας δικός σας φάκελος απορριμμάτων εκεί, αν υπάρχει, παρέμεινε ως έχει.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Ο φάκελος απορριμμάτων %1 παρέμεινε ως έχει: ένα άλλο σύστημα αρχείων είναι προσαρτημένο σε αυτόν.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Επιφάνεια εργασίας</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Έγγραφα</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Λήψεις</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Μουσική</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Εικόνες</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Δημόσια</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Πρότυπα</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Βίντεο</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Δεν υπάρχει εδώ σύστημα αρχείων του οποίου τον ελεύθερο χώρο επιτρέπεται να επεγγράψετε.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 ελεύθερα (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Σε ποιο σύστημα αρχείων να γίνει επεγγραφή του ελεύθερου χώρου;</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Επεγγραφή του ελεύθερου χώρου του %1;</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 στο %2 (%3): θα επεγγραφούν %4 ελεύθερου χώρου.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Τουλάχιστον %1 που κρατά το %2 για τον εαυτό του δεν μπορούν να επεγγραφούν, ούτε καν από τον root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 που κρατά το ext4 για τον εαυτό του δεν μπορούν να επεγγραφούν, ούτε καν από τον root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Ο δίσκος θα γεμίσει για λίγο κοντά στο τέλος: άλλα προγράμματα ίσως δεν μπορέσουν τότε να γράψουν.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 είναι δεσμευμένα για το σύστημα: μόνο ο root μπορεί να τα επεγγράψει.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Σε αποθηκευτικό μέσο με αντιγραφή κατά την εγγραφή (%1), ό,τι κρατούν ακόμη τα στιγμιότυπα δεν είναι ελεύθερο και δεν επεγγράφεται.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Μια μονάδα flash κρατά εφεδρικά μπλοκ στα οποία δεν έχει πρόσβαση κανένα πρόγραμμα.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Ονόματα διαγραμμένων αρχείων που κρατούν ακόμη οι φάκελοι, καθώς και ό,τι περιέχει το ημερολόγιο του συστήματος αρχείων, δεν επεγγράφονται.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Δεν γράφτηκε τίποτα: ο φάκελος που δόθηκε είναι κενή διαδρομή.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Δεν υπάρχει οθόνη για να ζητηθεί επιβεβαίωση: δεν γράφτηκε τίποτα.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Ο ελεύθερος χώρος του %1 δεν επεγγράφεται: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Δεν επεγγράφηκε τίποτα περισσότερο: η επεγγραφή ως διαχειριστής χρειάζεται το pkexec του polkit, που δεν είναι εγκατεστημένο.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Δεν επεγγράφηκε τίποτα περισσότερο: δεν δόθηκε το συνθηματικό του διαχειριστή.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Δεν επεγγράφηκε τίποτα περισσότερο: σε αυτή τη συνεδρία δεν εκτελείται πράκτορας πιστοποίησης για να ζητήσει το συνθηματικό του διαχειριστή.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Δεν επεγγράφηκε τίποτα περισσότερο: η πιστοποίηση του διαχειριστή απέτυχε ή το polkit δεν την επιτρέπει.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Δεν επεγγράφηκε τίποτα περισσότερο: το pkexec δεν ξεκίνησε την πλήρωση ως διαχειριστής (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Δεν επεγγράφηκε τίποτα περισσότερο: δεν ήταν δυνατή η εκκίνηση του pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>η πλήρωση ως διαχειριστής τελείωσε χωρίς να αναφέρει πώς πήγε.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Το σύστημα αρχείων κάτω από τον φάκελο άλλαξε.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>το σύστημα αρχείων σταμάτησε να απαντά (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>ένα όριο χρήσης δίσκου (quota) σταμάτησε την πλήρωση, ενώ %1 του ελεύθερου χώρου δεν είχαν επεγγραφεί.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>δεν έχει κανένα ελεύθερο inode, οπότε δεν μπορεί να δημιουργηθεί αρχείο για να το γεμίσει.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>δεν μπορεί να δημιουργηθεί αρχείο για να το γεμίσει (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Επεγγραφή ελεύθερου χώρου</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Ακύρωση</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Επιστροφή του χώρου...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Πρόοδος επεγγραφής</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Πόσο από τον ελεύθερο χώρο έχει επεγγραφεί</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Επεγγράφηκαν</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Υπολειπόμενος χρόνος</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Σταματά την επεγγραφή και επιστρέφει αμέσως τον χώρο</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Αναμονή για το συνθηματικό του διαχειριστή...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Επεγγράφηκαν %1 από %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Η συσκευή ενημερώθηκε για τα ελεύθερα μπλοκ (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Η συσκευή δεν δέχεται λίστα ελεύθερων μπλοκ: δεν υπήρχε τίποτα άλλο να της γνωστοποιηθεί.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Η συσκευή δεν ενημερώθηκε για τα ελεύθερα μπλοκ: το σύστημα αρχείων της (%1) δεν δέχεται τέτοια λίστα.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Η συσκευή δεν ενημερώθηκε για τα ελεύθερα μπλοκ: αυτό απαιτεί root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Δεν γράφτηκε τίποτα: δεν ήταν δυνατή η έναρξη της πλήρωσης.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Ίσως εξαντλήθηκαν τα όρια του συστήματος για διεργασίες ή μνήμη.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 από αυτά είναι ελεύθερος χώρος μεταδεδομένων: το %2 κρατά εκεί τα περιεχόμενα μικρών αρχείων, οπότε εκείνα των διαγραμμένων ίσως παραμένουν αναγνώσιμα.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Τουλάχιστον %1 που κρατά το σύστημα αρχείων για τον εαυτό του δεν ήταν δυνατό να επεγγραφούν.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 που κρατά το σύστημα αρχείων για τον εαυτό του δεν ήταν δυνατό να επεγγραφούν.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln ελεύθερο inode δεν ήταν δυνατό να επεγγραφεί: το %1 κρατά τα περιεχόμενα πολύ μικρών αρχείων μέσα στα inode τους, οπότε εκείνα των διαγραμμένων ίσως παραμένουν αναγνώσιμα.</numerusform>
            <numerusform>%Ln ελεύθερα inode δεν ήταν δυνατό να επεγγραφούν: το %1 κρατά τα περιεχόμενα πολύ μικρών αρχείων μέσα στα inode τους, οπότε εκείνα των διαγραμμένων ίσως παραμένουν αναγνώσιμα.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Διαγράφηκε πρώτα %n αρχείο που είχε αφήσει μια προηγούμενη πλήρωση.</numerusform>
            <numerusform>Διαγράφηκαν πρώτα %n αρχεία που είχε αφήσει μια προηγούμενη πλήρωση.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Διακόπηκε: είχαν επεγγραφεί %1 από %2. Ο χώρος είναι ξανά ελεύθερος.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Επεγγραφή ως &amp;διαχειριστής</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Επεγγράφηκαν %1 ελεύθερου χώρου στο %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Δεν ήταν δυνατή η επεγγραφή του ελεύθερου χώρου του %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Είχαν επεγγραφεί %1. Ο χώρος είναι ξανά ελεύθερος.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Είχαν επεγγραφεί %1. Ο χώρος ίσως δεν είναι ξανά ελεύθερος: η πλήρωση ως διαχειριστής ίσως άφησε αρχεία με κρυφά ονόματα στο %2, τα οποία διαγράφει η επόμενη επεγγραφή του %2 ως διαχειριστής.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Είχαν επεγγραφεί %1. Ο χώρος ίσως δεν είναι ξανά ελεύθερος: η επόμενη επεγγραφή αυτού του συστήματος αρχείων επιστρέφει ό,τι άφησε αυτή.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>δεν δόθηκε στην πλήρωση ως διαχειριστής κανένας φάκελος για να γεμίσει.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>ο φάκελος δεν είναι πια αυτός που επιλέχθηκε.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>δεν γνωστοποιήθηκε στην πλήρωση ως διαχειριστής ποιος τη ζήτησε.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>η πλήρωση ως διαχειριστής δεν μπόρεσε να ελέγξει αν επιτρέπεται να γράψετε στο %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>δεν ήταν δυνατή η έναρξη της πλήρωσης.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>η πλήρωση απέτυχε χωρίς να αναφέρει γιατί.</translation>
    </message>
</context>
</TS>
