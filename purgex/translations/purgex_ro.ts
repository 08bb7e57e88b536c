<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln înregistrare din fișierele recente</numerusform>
            <numerusform>%Ln înregistrări din fișierele recente</numerusform>
            <numerusform>%Ln de înregistrări din fișierele recente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>și %Ln miniatură a sa și %1</numerusform>
            <numerusform>și cele %Ln miniaturi ale sale și %1</numerusform>
            <numerusform>și cele %Ln de miniaturi ale sale și %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>și %Ln miniatură a sa și %1</numerusform>
            <numerusform>și cele %Ln miniaturi ale sale și %1</numerusform>
            <numerusform>și cele %Ln de miniaturi ale sale și %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>și %Ln miniatură a lor și %1</numerusform>
            <numerusform>și cele %Ln miniaturi ale lor și %1</numerusform>
            <numerusform>și cele %Ln de miniaturi ale lor și %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>și %Ln miniatură a sa</numerusform>
            <numerusform>și cele %Ln miniaturi ale sale</numerusform>
            <numerusform>și cele %Ln de miniaturi ale sale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>și %Ln miniatură a sa</numerusform>
            <numerusform>și cele %Ln miniaturi ale sale</numerusform>
            <numerusform>și cele %Ln de miniaturi ale sale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>și %Ln miniatură a lor</numerusform>
            <numerusform>și cele %Ln miniaturi ale lor</numerusform>
            <numerusform>și cele %Ln de miniaturi ale lor</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>și %Ln înregistrare a sa din fișierele recente</numerusform>
            <numerusform>și cele %Ln înregistrări ale sale din fișierele recente</numerusform>
            <numerusform>și cele %Ln de înregistrări ale sale din fișierele recente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>și %Ln înregistrare a sa din fișierele recente</numerusform>
            <numerusform>și cele %Ln înregistrări ale sale din fișierele recente</numerusform>
            <numerusform>și cele %Ln de înregistrări ale sale din fișierele recente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>și %Ln înregistrare a lor din fișierele recente</numerusform>
            <numerusform>și cele %Ln înregistrări ale lor din fișierele recente</numerusform>
            <numerusform>și cele %Ln de înregistrări ale lor din fișierele recente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatură sau înregistrare din fișierele recente nu poate fi ștearsă: nu aveți voie să modificați dosarul care o conține.</numerusform>
            <numerusform>%n miniaturi sau înregistrări din fișierele recente nu pot fi șterse: nu aveți voie să modificați dosarele care le conțin.</numerusform>
            <numerusform>%n de miniaturi sau înregistrări din fișierele recente nu pot fi șterse: nu aveți voie să modificați dosarele care le conțin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Au mai fost șterse: %Ln miniatură și %1.</numerusform>
            <numerusform>Au mai fost șterse: %Ln miniaturi și %1.</numerusform>
            <numerusform>Au mai fost șterse: %Ln de miniaturi și %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln înregistrare din fișierele recente</numerusform>
            <numerusform>%Ln înregistrări din fișierele recente</numerusform>
            <numerusform>%Ln de înregistrări din fișierele recente</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>A mai fost ștearsă: %Ln miniatură.</numerusform>
            <numerusform>Au mai fost șterse: %Ln miniaturi.</numerusform>
            <numerusform>Au mai fost șterse: %Ln de miniaturi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>A mai fost ștearsă: %Ln înregistrare din fișierele recente.</numerusform>
            <numerusform>Au mai fost șterse: %Ln înregistrări din fișierele recente.</numerusform>
            <numerusform>Au mai fost șterse: %Ln de înregistrări din fișierele recente.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 arată sau numește un fișier șters și nu a putut fi șters.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 arată sau numește un fișier șters și are alte nume: conținutul său rămâne sub acestea.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln înregistrare a unui fișier șters rămâne în lista de fișiere recente.</numerusform>
            <numerusform>%Ln înregistrări ale unor fișiere șterse rămân în lista de fișiere recente.</numerusform>
            <numerusform>%Ln de înregistrări ale unor fișiere șterse rămân în lista de fișiere recente.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Dosarul de miniaturi %1 este o legătură: nu este urmat și poate conține încă miniaturi ale elementelor șterse.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Dosarul de miniaturi %1 se află pe alt sistem de fișiere: nu este examinat și poate conține încă miniaturi ale elementelor șterse.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Dosarul de documente recente %1 este o legătură: nu este urmat și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Dosarul de documente recente %1 se află pe alt sistem de fișiere: nu este examinat și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Dosarul de cache %1 nu a răspuns: acolo pot rămâne miniaturi ale elementelor șterse.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Dosarul de date %1 nu a răspuns: acolo pot rămâne înregistrări ale elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Lista de fișiere recente %1 este o legătură: este lăsată așa cum este și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Lista de fișiere recente %1 aparține altui utilizator: este lăsată așa cum este și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Lista de fișiere recente %1 este mai mare de %2: este lăsată așa cum este și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Lista de fișiere recente %1 nu este un fișier obișnuit: este lăsată așa cum este și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Lista de fișiere recente %1 nu poate fi citită (%2): este lăsată așa cum este și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Lista de fișiere recente %1 este deteriorată: este lăsată așa cum este și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Lista de fișiere recente %1 este doar pentru citire: este lăsată așa cum este și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Lista de fișiere recente %1 are alte nume: este lăsată așa cum este și poate conține încă numele elementelor șterse.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Lista de fișiere recente %1 nu a putut fi scrisă: %2. A fost lăsată așa cum este.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Conținutul vechi al listei de fișiere recente %1 nu a putut fi suprascris.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Lista de fișiere recente %1 se tot schimba: a fost lăsată așa cum este.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Este montat doar pentru citire.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Este păstrat în memorie (%1): ce a fost șters acolo dispare când este demontat.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Este un overlay (%1): spațiul său liber este cel al sistemelor de fișiere de sub el.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Nu se află pe un disc al acestui calculator (%1): serverul sau programul din spatele lui decide ce se păstrează.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Este vederea nucleului asupra lui însuși (%1): nu conține fișiere pe un disc.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Nu aveți voie să scrieți în %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Sistemul său de fișiere nu se află în tabela de montare pe care o vede purgex, așa că nu se poate spune ce este.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 nu este un dosar care poate fi citit.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 adăugat în %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 adăugat în %2 (reporniți %2 pentru a-l vedea)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 adăugat în %2 (rulați &quot;nautilus -q&quot; pentru a-l încărca)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 este deja în %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 eliminat din %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 nu a putut fi modificat în %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 adăugat în meniul de aplicații</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 este deja în meniul de aplicații</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 eliminat din meniul de aplicații</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 nu a putut fi modificat în meniul de aplicații</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Meniurile managerelor de fișiere au fost lăsate așa cum sunt: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 nu este un dosar doar al dumneavoastră</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>o altă rulare încă le modifică</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 nu este bine format (%2): a fost lăsat așa cum este.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 nu poate fi editat în siguranță (%2): a fost lăsat așa cum este.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 este doar pentru citire: a fost lăsat așa cum este.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Golește securizat coșul de gunoi</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Curăță securizat spațiul liber</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Suprascrie și șterge tot ce se află în coșul de gunoi, astfel încât să nu mai poată fi citit</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>distruge;șterge;curăță;securizat;elimină;coș de gunoi;gunoi;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Suprascrie spațiul liber al unui sistem de fișiere, astfel încât fișierele șterse să nu mai poată fi citite</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>distruge;șterge;curăță;securizat;suprascrie;spațiu liber;disc;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Golire securizată</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Spațiu liber</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME nu este definit: meniurile managerelor de fișiere au fost lăsate așa cum sunt.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Suprascrierea spațiului liber la care are acces doar administratorul</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Este necesară autentificarea pentru a suprascrie ca administrator spațiul liber al sistemului de fișiere care conține dosarul indicat de această comandă: $(command_line)</translation>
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
        <translation>Arată detaliile...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ascunde detaliile...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>UTILIZARE: purgex [OPȚIUNI]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   sau: purgex FIȘIER</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       afișează acest ajutor și iese</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  configurează meniul managerului de fișiere</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Încercați `purgex --help&apos; pentru mai multe informații</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Șterge securizat</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmare</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>dosarul</translation>
    </message>
    <message>
        <source>file</source>
        <translation>fișierul</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Sigur doriți să ștergeți %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Da</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Pe un sistem de fișiere copy-on-write sau log-structured (%1), suprascrierea nu poate garanta că vechiul conținut a dispărut.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Pe memoriile flash, unitatea păstrează copii vechi ale celor suprascrise: suprascrierea nu poate garanta că vechiul conținut a dispărut.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Pe un sistem de fișiere overlay (%1), suprascrierea ajunge doar la stratul de sus: straturile inferioare își păstrează copiile.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Pe un sistem de fișiere de rețea sau FUSE (%1), serverul decide ce se păstrează: suprascrierea nu poate garanta că vechiul conținut a dispărut.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 este rădăcina unui sistem de fișiere montat (%2): ce conține este șters, punctul de montare în sine rămâne.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>sursă necunoscută</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n fișier nu poate fi suprascris: aparține altui utilizator.</numerusform>
            <numerusform>%n fișiere nu pot fi suprascrise: aparțin altui utilizator.</numerusform>
            <numerusform>%n de fișiere nu pot fi suprascrise: aparțin altui utilizator.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n fișier nu poate fi șters: este imuabil sau doar pentru adăugare.</numerusform>
            <numerusform>%n fișiere nu pot fi șterse: sunt imuabile sau doar pentru adăugare.</numerusform>
            <numerusform>%n de fișiere nu pot fi șterse: sunt imuabile sau doar pentru adăugare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n element nu poate fi șters: nu aveți voie să modificați dosarul care îl conține. Ștergerea se oprește acolo, înainte ca ceva din el să fie suprascris.</numerusform>
            <numerusform>%n elemente nu pot fi șterse: nu aveți voie să modificați dosarele care le conțin. Ștergerea se oprește acolo, înainte ca ceva din ele să fie suprascris.</numerusform>
            <numerusform>%n de elemente nu pot fi șterse: nu aveți voie să modificați dosarele care le conțin. Ștergerea se oprește acolo, înainte ca ceva din ele să fie suprascris.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n dosar nu poate fi golit: nu aveți voie să îl modificați.</numerusform>
            <numerusform>%n dosare nu pot fi golite: nu aveți voie să le modificați.</numerusform>
            <numerusform>%n de dosare nu pot fi golite: nu aveți voie să le modificați.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n element din interior se află pe alt sistem de fișiere: ștergerea se oprește acolo.</numerusform>
            <numerusform>%n elemente din interior se află pe alt sistem de fișiere: ștergerea se oprește la primul.</numerusform>
            <numerusform>%n de elemente din interior se află pe alt sistem de fișiere: ștergerea se oprește la primul.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>și încă %Ln</numerusform>
            <numerusform>și încă %Ln</numerusform>
            <numerusform>și încă %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Acesta este dosarul dumneavoastră personal.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 este dosarul dumneavoastră personal.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Acesta este dosarul dumneavoastră %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 este dosarul dumneavoastră %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Acest dosar conține dosarul dumneavoastră personal.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 conține dosarul dumneavoastră personal.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln fișier, %1</numerusform>
            <numerusform>%Ln fișiere, %1</numerusform>
            <numerusform>%Ln de fișiere, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Cel puțin %Ln fișier, %1</numerusform>
            <numerusform>Cel puțin %Ln fișiere, %1</numerusform>
            <numerusform>Cel puțin %Ln de fișiere, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Se numără... %Ln fișier, %1</numerusform>
            <numerusform>Se numără... %Ln fișiere, %1</numerusform>
            <numerusform>Se numără... %Ln de fișiere, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln dosar</numerusform>
            <numerusform>%Ln dosare</numerusform>
            <numerusform>%Ln de dosare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln fișier în %1, %2</numerusform>
            <numerusform>%Ln fișiere în %1, %2</numerusform>
            <numerusform>%Ln de fișiere în %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Cel puțin %Ln fișier în %1, %2</numerusform>
            <numerusform>Cel puțin %Ln fișiere în %1, %2</numerusform>
            <numerusform>Cel puțin %Ln de fișiere în %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Se numără... %Ln fișier în %1, %2</numerusform>
            <numerusform>Se numără... %Ln fișiere în %1, %2</numerusform>
            <numerusform>Se numără... %Ln de fișiere în %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Sigur doriți să ștergeți acest %Ln element?</numerusform>
            <numerusform>Sigur doriți să ștergeți aceste %Ln elemente?</numerusform>
            <numerusform>Sigur doriți să ștergeți aceste %Ln de elemente?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Se numără...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Sigur doriți să ștergeți dosarul %1 însuși, cu tot ce conține?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Doar fișierele de pe acest calculator pot fi șterse securizat.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nu s-a șters nimic: %n dintre elementele selectate nu există.</numerusform>
            <numerusform>Nu s-a șters nimic: %n dintre elementele selectate nu există.</numerusform>
            <numerusform>Nu s-a șters nimic: %n dintre elementele selectate nu există.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nu s-a șters nimic: %1 nu există.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nu există niciun ecran pe care să se ceară confirmarea: nu s-a șters nimic.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Dosarul rădăcină &quot;/&quot; nu este șters niciodată.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 din %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 în coșul de gunoi</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 în coșul de gunoi, fără nicio înregistrare despre locul de unde provine</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln octet</numerusform>
            <numerusform>%Ln octeți</numerusform>
            <numerusform>%Ln de octeți</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Ștergere securizată</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fișier șters înainte de eșec, s-au suprascris %1.</numerusform>
            <numerusform>%Ln fișiere șterse înainte de eșec, s-au suprascris %1.</numerusform>
            <numerusform>%Ln de fișiere șterse înainte de eșec, s-au suprascris %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fișier șters, s-au suprascris %1.</numerusform>
            <numerusform>%Ln fișiere șterse, s-au suprascris %1.</numerusform>
            <numerusform>%Ln de fișiere șterse, s-au suprascris %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 rămâne: pe el este montat un sistem de fișiere.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n fișier mai are și alte nume; conținutul său nu a fost suprascris.</numerusform>
            <numerusform>%n fișiere mai au și alte nume; conținutul lor nu a fost suprascris.</numerusform>
            <numerusform>%n de fișiere mai au și alte nume; conținutul lor nu a fost suprascris.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>A fost ștearsă %Ln înregistrare a unui element care nu mai este în coșul de gunoi.</numerusform>
            <numerusform>Au fost șterse %Ln înregistrări ale unor elemente care nu mai sunt în coșul de gunoi.</numerusform>
            <numerusform>Au fost șterse %Ln de înregistrări ale unor elemente care nu mai sunt în coșul de gunoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 arată sau numește un fișier șters și are alte nume: conținutul său rămâne sub acestea.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Nu s-a șters tot: %Ln element s-a schimbat sau a dispărut după întrebare și a fost lăsat așa cum este.</numerusform>
            <numerusform>Nu s-a șters tot: %Ln elemente s-au schimbat sau au dispărut după întrebare și au fost lăsate așa cum sunt.</numerusform>
            <numerusform>Nu s-a șters tot: %Ln de elemente s-au schimbat sau au dispărut după întrebare și au fost lăsate așa cum sunt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Șters cu succes</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Nu s-a șters tot: o parte a fost lăsată așa cum este.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln dintre elementele alese este încă acolo, integral sau parțial.</numerusform>
            <numerusform>%Ln dintre elementele alese sunt încă acolo, integral sau parțial.</numerusform>
            <numerusform>%Ln dintre elementele alese sunt încă acolo, integral sau parțial.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Oprit: %Ln fișier șters, s-au suprascris %1.</numerusform>
            <numerusform>Oprit: %Ln fișiere șterse, s-au suprascris %1.</numerusform>
            <numerusform>Oprit: %Ln de fișiere șterse, s-au suprascris %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nu s-a șters nimic.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nu s-a șters nimic: ștergerea nu a putut fi pornită.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Este posibil să fi fost atinse limitele sistemului pentru procese sau memorie.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Oprire după fișierul curent...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Progresul ștergerii</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Cât din selecție a fost suprascris și șters</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Câte fișiere au fost șterse și numele celui în lucru</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Cât mai durează aproximativ ștergerea</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Se oprește după fișierul curent: ce nu a fost șters până atunci rămâne</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>mai rămâne aproximativ %n secundă</numerusform>
            <numerusform>mai rămân aproximativ %n secunde</numerusform>
            <numerusform>mai rămân aproximativ %n de secunde</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>mai rămâne aproximativ %n minut</numerusform>
            <numerusform>mai rămân aproximativ %n minute</numerusform>
            <numerusform>mai rămân aproximativ %n de minute</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>mai rămâne aproximativ %n oră</numerusform>
            <numerusform>mai rămân aproximativ %n ore</numerusform>
            <numerusform>mai rămân aproximativ %n de ore</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 din %Ln fișier - %2</numerusform>
            <numerusform>%L1 din %Ln fișiere - %2</numerusform>
            <numerusform>%L1 din %Ln de fișiere - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n fișier șters - %1</numerusform>
            <numerusform>%n fișiere șterse - %1</numerusform>
            <numerusform>%n de fișiere șterse - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, trecerea %2 din %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred nu poate fi pornit</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Nu se poate șterge dosarul %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Nu se poate șterge fișierul %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 se află pe o stocare copy-on-write: suprascrierea lui necesită %2, iar spațiul liber este de %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 este un fișier sparse: suprascrierea lui necesită %2, iar spațiul liber este de %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Permisiuni insuficiente</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Cache-ul de dimensiuni %1 este deteriorat și conține mai mult de %2: va fi lăsat așa cum este.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Cache-ul de dimensiuni %1 este deteriorat: va fi șters, iar conținutul său (%2) va fi suprascris.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 era deteriorat (nu era un fișier obișnuit sau era prea mare pentru a fi citit) și a fost șters.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 este deteriorat (prea mare pentru a fi citit) și a fost lăsat așa cum este.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Sigur doriți să ștergeți securizat %Ln element din coșul de gunoi?</numerusform>
            <numerusform>Sigur doriți să ștergeți securizat cele %Ln elemente din coșul de gunoi?</numerusform>
            <numerusform>Sigur doriți să ștergeți securizat cele %Ln de elemente din coșul de gunoi?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Se șterge și %Ln înregistrare a unui element care nu mai este în coșul de gunoi și care încă indică locul de unde provine.</numerusform>
            <numerusform>Se șterg și %Ln înregistrări ale unor elemente care nu mai sunt în coșul de gunoi și care încă indică locul de unde provin.</numerusform>
            <numerusform>Se șterg și %Ln de înregistrări ale unor elemente care nu mai sunt în coșul de gunoi și care încă indică locul de unde provin.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Coșul de gunoi nu conține elemente, dar conține %Ln înregistrare a unui element care nu mai este acolo și care încă indică locul de unde provine. Sigur doriți să o ștergeți securizat?</numerusform>
            <numerusform>Coșul de gunoi nu conține elemente, dar conține %Ln înregistrări ale unor elemente care nu mai sunt acolo și care încă indică locul de unde provin. Sigur doriți să le ștergeți securizat?</numerusform>
            <numerusform>Coșul de gunoi nu conține elemente, dar conține %Ln de înregistrări ale unor elemente care nu mai sunt acolo și care încă indică locul de unde provin. Sigur doriți să le ștergeți securizat?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Sigur doriți să ștergeți securizat tot ce se află în coșul de gunoi?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Coșul de gunoi este gol.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Nu s-a șters nimic din coșul de gunoi.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nu există niciun ecran pe care să se ceară confirmarea: nu s-a șters nimic.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 a fost lăsat în coșul de gunoi așa cum este: pe el este montat alt sistem de fișiere (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>sursă necunoscută</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Dosarul de gunoi %1 a fost lăsat așa cum este: alți utilizatori pot redenumi ce se află în dosarul de deasupra lui, așa că nu se poate stabili că este al dumneavoastră.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Dosarul de gunoi %1 a fost lăsat așa cum este: este o legătură către alt loc.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Sistemul de fișiere de pe %1 nu a răspuns: un eventual dosar de gunoi al dumneavoastră de acolo a fost lăsat așa cum este.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Dosarul de gunoi %1 a fost lăsat așa cum este: pe el este montat alt sistem de fișiere.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Desktop</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documente</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descărcări</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzică</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Poze</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Șabloane</translation>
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
        <translation>Aici nu există niciun sistem de fișiere al cărui spațiu liber să îl puteți suprascrie.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 liberi (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Pentru ce sistem de fișiere să fie suprascris spațiul liber?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Suprascrieți spațiul liber de pe %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 pe %2 (%3): spațiul liber de %4 va fi suprascris.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Cel puțin %1 pe care %2 îi rezervă pentru sine nu pot fi suprascriși, nici măcar de root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 pe care ext4 îi rezervă pentru sine nu pot fi suprascriși, nici măcar de root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Spre final, discul va fi plin pentru un moment: atunci, alte programe s-ar putea să nu poată scrie.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 sunt rezervați pentru sistem: doar root îi poate suprascrie.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Pe o stocare copy-on-write (%1), ce păstrează încă instantaneele nu este liber și nu este suprascris.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>O unitate flash păstrează blocuri de rezervă la care niciun program nu are acces.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Numele fișierelor șterse pe care dosarele le mai păstrează și ce conține jurnalul sistemului de fișiere nu sunt suprascrise.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nu s-a scris nimic: dosarul indicat este o cale goală.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Nu există niciun ecran pe care să se ceară confirmarea: nu s-a scris nimic.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Spațiul liber de pe %1 nu este suprascris: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nu s-a mai suprascris nimic: suprascrierea ca administrator necesită pkexec din polkit, care nu este instalat.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nu s-a mai suprascris nimic: parola administratorului nu a fost introdusă.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nu s-a mai suprascris nimic: în această sesiune nu rulează niciun agent de autentificare care să ceară parola administratorului.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nu s-a mai suprascris nimic: autentificarea administratorului a eșuat sau polkit nu o permite.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nu s-a mai suprascris nimic: pkexec nu a pornit umplerea ca administrator (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nu s-a mai suprascris nimic: pkexec nu a putut fi pornit.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>umplerea ca administrator s-a încheiat fără să spună cum a decurs.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Sistemul de fișiere de sub dosar s-a schimbat.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>sistemul de fișiere a încetat să răspundă (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>o cotă de disc a oprit umplerea, cu %1 din spațiul liber nesuprascris.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>nu mai are niciun inode liber, așa că nu poate fi creat niciun fișier pentru a-l umple.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>nu poate fi creat niciun fișier pentru a-l umple (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Curățarea spațiului liber</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulează</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Se redă spațiul...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Progresul suprascrierii</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Cât din spațiul liber a fost suprascris</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Suprascris</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Timp rămas</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Oprește suprascrierea și redă imediat spațiul</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Se așteaptă parola administratorului...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 din %2 suprascriși</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Dispozitivului i s-a comunicat care blocuri sunt libere (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Dispozitivul nu acceptă o listă de blocuri libere: nu mai era nimic de comunicat.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Dispozitivului nu i s-a comunicat care blocuri sunt libere: sistemul său de fișiere (%1) nu acceptă o astfel de listă.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Dispozitivului nu i s-a comunicat care blocuri sunt libere: pentru aceasta este nevoie de root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nu s-a scris nimic: umplerea nu a putut fi pornită.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Este posibil să fi fost atinse limitele sistemului pentru procese sau memorie.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 din acesta este spațiu liber pentru metadate: %2 păstrează acolo conținutul fișierelor mici, așa că cel al fișierelor șterse poate rămâne lizibil.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Cel puțin %1 pe care sistemul de fișiere îi rezervă pentru sine nu au putut fi suprascriși.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 pe care sistemul de fișiere îi rezervă pentru sine nu au putut fi suprascriși.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln inode liber nu a putut fi suprascris: %1 păstrează conținutul fișierelor foarte mici în inode-urile lor, așa că cel al fișierelor șterse poate rămâne lizibil.</numerusform>
            <numerusform>%Ln inode-uri libere nu au putut fi suprascrise: %1 păstrează conținutul fișierelor foarte mici în inode-urile lor, așa că cel al fișierelor șterse poate rămâne lizibil.</numerusform>
            <numerusform>%Ln de inode-uri libere nu au putut fi suprascrise: %1 păstrează conținutul fișierelor foarte mici în inode-urile lor, așa că cel al fișierelor șterse poate rămâne lizibil.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n fișier lăsat de o umplere anterioară a fost șters mai întâi.</numerusform>
            <numerusform>%n fișiere lăsate de o umplere anterioară au fost șterse mai întâi.</numerusform>
            <numerusform>%n de fișiere lăsate de o umplere anterioară au fost șterse mai întâi.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Oprit: fuseseră suprascriși %1 din %2. Spațiul este din nou liber.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Suprascrie ca &amp;administrator</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Au fost suprascriși %1 de spațiu liber pe %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Spațiul liber de pe %1 nu a putut fi suprascris: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Fuseseră suprascriși %1. Spațiul este din nou liber.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Fuseseră suprascriși %1. Este posibil ca spațiul să nu fie din nou liber: umplerea ca administrator poate să fi lăsat fișiere cu nume ascunse în %2, pe care următoarea curățare a %2 ca administrator le șterge.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Fuseseră suprascriși %1. Este posibil ca spațiul să nu fie din nou liber: următoarea curățare a acestui sistem de fișiere redă ce a lăsat aceasta.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>umplerii ca administrator nu i s-a dat niciun dosar de umplut.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>dosarul nu mai este cel ales.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>umplerii ca administrator nu i s-a spus cine a cerut-o.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>umplerea ca administrator nu a putut verifica dacă aveți voie să scrieți în %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>umplerea nu a putut fi pornită.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>umplerea a eșuat fără să spună de ce.</translation>
    </message>
</context>
</TS>
