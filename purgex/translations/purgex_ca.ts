<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ca_ES">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln registre de fitxers recents</numerusform>
            <numerusform>%Ln registres de fitxers recents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i la seva %Ln miniatura i %1</numerusform>
            <numerusform>i les seves %Ln miniatures i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i la seva %Ln miniatura i %1</numerusform>
            <numerusform>i les seves %Ln miniatures i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>i la seva %Ln miniatura i %1</numerusform>
            <numerusform>i les seves %Ln miniatures i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i la seva %Ln miniatura</numerusform>
            <numerusform>i les seves %Ln miniatures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i la seva %Ln miniatura</numerusform>
            <numerusform>i les seves %Ln miniatures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>i la seva %Ln miniatura</numerusform>
            <numerusform>i les seves %Ln miniatures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i el seu %Ln registre de fitxers recents</numerusform>
            <numerusform>i els seus %Ln registres de fitxers recents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i el seu %Ln registre de fitxers recents</numerusform>
            <numerusform>i els seus %Ln registres de fitxers recents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>i el seu %Ln registre de fitxers recents</numerusform>
            <numerusform>i els seus %Ln registres de fitxers recents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatura o registre de fitxers recents no es pot suprimir: no teniu permís per a modificar la carpeta que el conté.</numerusform>
            <numerusform>%n miniatures o registres de fitxers recents no es poden suprimir: no teniu permís per a modificar les carpetes que els contenen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>També s&apos;han suprimit: %Ln miniatura i %1.</numerusform>
            <numerusform>També s&apos;han suprimit: %Ln miniatures i %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln registre de fitxers recents</numerusform>
            <numerusform>%Ln registres de fitxers recents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>També s&apos;ha suprimit: %Ln miniatura.</numerusform>
            <numerusform>També s&apos;han suprimit: %Ln miniatures.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>També s&apos;ha suprimit: %Ln registre de fitxers recents.</numerusform>
            <numerusform>També s&apos;han suprimit: %Ln registres de fitxers recents.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 mostra o anomena un fitxer suprimit, i no s&apos;ha pogut suprimir.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 mostra o anomena un fitxer suprimit, i té altres noms: el seu contingut es manté sota aquests noms.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln registre d&apos;un fitxer suprimit es manté a la llista de fitxers recents.</numerusform>
            <numerusform>%Ln registres de fitxers suprimits es mantenen a la llista de fitxers recents.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>La carpeta de miniatures %1 és un enllaç: no se segueix i encara pot contenir miniatures del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>La carpeta de miniatures %1 és en un altre sistema de fitxers: no s&apos;examina i encara pot contenir miniatures del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>La carpeta de documents recents %1 és un enllaç: no se segueix i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>La carpeta de documents recents %1 és en un altre sistema de fitxers: no s&apos;examina i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>La carpeta de memòria cau %1 no ha respost: hi poden quedar miniatures del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>La carpeta de dades %1 no ha respost: hi poden quedar registres del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>La llista de fitxers recents %1 és un enllaç: es deixa tal com està i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>La llista de fitxers recents %1 pertany a un altre usuari: es deixa tal com està i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>La llista de fitxers recents %1 és més gran que %2: es deixa tal com està i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>La llista de fitxers recents %1 no és un fitxer normal: es deixa tal com està i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>La llista de fitxers recents %1 no es pot llegir (%2): es deixa tal com està i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>La llista de fitxers recents %1 està malmesa: es deixa tal com està i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>La llista de fitxers recents %1 és només de lectura: es deixa tal com està i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>La llista de fitxers recents %1 té altres noms: es deixa tal com està i encara pot contenir el nom del que s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>No s&apos;ha pogut escriure la llista de fitxers recents %1: %2. S&apos;ha deixat tal com estava.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>No s&apos;ha pogut sobreescriure el contingut antic de la llista de fitxers recents %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>La llista de fitxers recents %1 no parava de canviar: s&apos;ha deixat tal com estava.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Està muntat només de lectura.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Es manté a la memòria (%1): el que s&apos;hi ha suprimit desapareix quan es desmunta.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>És una superposició (%1): el seu espai lliure és el dels sistemes de fitxers que té a sota.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>No és en un disc d&apos;aquest ordinador (%1): el servidor o el programa que hi ha al darrere decideix què es conserva.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>És la visió que el nucli té de si mateix (%1): no conté cap fitxer en un disc.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>No teniu permís per a escriure a %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>El seu sistema de fitxers no és a la taula de muntatge que veu el purgex, per tant no es pot saber què és.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 no és una carpeta que es pugui llegir.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 s&apos;ha afegit a %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 s&apos;ha afegit a %2 (reinicieu %2 per a veure&apos;l)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 s&apos;ha afegit a %2 (executeu &quot;nautilus -q&quot; per a carregar-lo)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 ja és a %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 s&apos;ha tret de %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>No s&apos;ha pogut canviar %1 a %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 s&apos;ha afegit al menú d&apos;aplicacions</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 ja és al menú d&apos;aplicacions</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 s&apos;ha tret del menú d&apos;aplicacions</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>No s&apos;ha pogut canviar %1 al menú d&apos;aplicacions</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Els menús dels gestors de fitxers s&apos;han deixat tal com estaven: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 no és una carpeta només vostra</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>una altra execució encara els està canviant</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 no està ben format (%2): s&apos;ha deixat tal com estava.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 no es pot editar de manera segura (%2): s&apos;ha deixat tal com estava.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 és només de lectura: s&apos;ha deixat tal com estava.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Buida la paperera de manera segura</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Neteja l&apos;espai lliure de manera segura</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Sobreescriu i suprimeix tot el que hi ha a la paperera, perquè no es pugui tornar a llegir</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>triturar;esborrar;netejar;segur;suprimir;eliminar;paperera;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Sobreescriu l&apos;espai lliure d&apos;un sistema de fitxers, perquè els fitxers suprimits no es puguin tornar a llegir</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>triturar;esborrar;netejar;segur;sobreescriure;espai lliure;disc;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Tritura paperera</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Neteja espai lliure</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME no està definida: els menús dels gestors de fitxers s&apos;han deixat tal com estaven.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Sobreescriure l&apos;espai lliure al qual només pot accedir l&apos;administrador</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Cal autenticació per a sobreescriure com a administrador l&apos;espai lliure del sistema de fitxers que conté la carpeta que indica aquesta ordre: $(command_line)</translation>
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
        <translation>Mostra els detalls...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Oculta els detalls...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>ÚS: purgex [OPCIONS]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   o bé: purgex FITXER</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       mostra aquesta ajuda i surt</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  configura el menú del gestor de fitxers</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Proveu `purgex --help&apos; per a més informació</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Suprimeix de manera segura</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Confirmació</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>la carpeta</translation>
    </message>
    <message>
        <source>file</source>
        <translation>el fitxer</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Segur que voleu suprimir %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>D&apos;acord</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En un sistema de fitxers de còpia en escriptura o estructurat en registre (%1), sobreescriure no pot garantir que el contingut antic hagi desaparegut.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En l&apos;emmagatzematge flaix, la unitat conserva còpies antigues del que se sobreescriu: sobreescriure no pot garantir que el contingut antic hagi desaparegut.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>En un sistema de fitxers de superposició (%1), sobreescriure només arriba a la capa superior: les capes inferiors conserven les seves còpies.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>En un sistema de fitxers de xarxa o FUSE (%1), el servidor decideix què es conserva: sobreescriure no pot garantir que el contingut antic hagi desaparegut.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 és l&apos;arrel d&apos;un sistema de fitxers muntat (%2): el que conté se suprimeix, el punt de muntatge mateix es manté.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>origen desconegut</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n fitxer no es pot sobreescriure: pertany a un altre usuari.</numerusform>
            <numerusform>%n fitxers no es poden sobreescriure: pertanyen a un altre usuari.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n fitxer no es pot suprimir: és immutable o només d&apos;addició.</numerusform>
            <numerusform>%n fitxers no es poden suprimir: són immutables o només d&apos;addició.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n element no es pot suprimir: no teniu permís per a modificar la carpeta que el conté. La supressió s&apos;atura aquí, abans de sobreescriure&apos;n res.</numerusform>
            <numerusform>%n elements no es poden suprimir: no teniu permís per a modificar les carpetes que els contenen. La supressió s&apos;atura aquí, abans de sobreescriure&apos;n res.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n carpeta no es pot buidar: no teniu permís per a modificar-la.</numerusform>
            <numerusform>%n carpetes no es poden buidar: no teniu permís per a modificar-les.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n element de dins és en un altre sistema de fitxers: la supressió s&apos;atura aquí.</numerusform>
            <numerusform>%n elements de dins són en un altre sistema de fitxers: la supressió s&apos;atura al primer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>i %Ln més</numerusform>
            <numerusform>i %Ln més</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Aquesta és la vostra carpeta personal.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 és la vostra carpeta personal.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Aquesta és la vostra carpeta %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 és la vostra carpeta %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Aquesta carpeta conté la vostra carpeta personal.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 conté la vostra carpeta personal.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln fitxer, %1</numerusform>
            <numerusform>%Ln fitxers, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Com a mínim %Ln fitxer, %1</numerusform>
            <numerusform>Com a mínim %Ln fitxers, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>S&apos;està comptant... %Ln fitxer, %1</numerusform>
            <numerusform>S&apos;està comptant... %Ln fitxers, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln carpeta</numerusform>
            <numerusform>%Ln carpetes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln fitxer en %1, %2</numerusform>
            <numerusform>%Ln fitxers en %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Com a mínim %Ln fitxer en %1, %2</numerusform>
            <numerusform>Com a mínim %Ln fitxers en %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>S&apos;està comptant... %Ln fitxer en %1, %2</numerusform>
            <numerusform>S&apos;està comptant... %Ln fitxers en %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Segur que voleu suprimir aquest %Ln element?</numerusform>
            <numerusform>Segur que voleu suprimir aquests %Ln elements?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>S&apos;està comptant...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Segur que voleu suprimir la carpeta %1 mateixa, amb tot el que conté?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Només es poden suprimir de manera segura els fitxers d&apos;aquest ordinador.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>No s&apos;ha suprimit res: %n dels elements seleccionats no existeix.</numerusform>
            <numerusform>No s&apos;ha suprimit res: %n dels elements seleccionats no existeixen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>No s&apos;ha suprimit res: %1 no existeix.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>No hi ha cap pantalla on demanar confirmació: no s&apos;ha suprimit res.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>La carpeta arrel &quot;/&quot; no se suprimeix mai.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 a la paperera</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 a la paperera, sense cap registre d&apos;on prové</translation>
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
        <translation>Supressió segura</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fitxer suprimit abans de l&apos;error, %1 sobreescrits.</numerusform>
            <numerusform>%Ln fitxers suprimits abans de l&apos;error, %1 sobreescrits.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln fitxer suprimit, %1 sobreescrits.</numerusform>
            <numerusform>%Ln fitxers suprimits, %1 sobreescrits.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 es manté: hi ha muntat un sistema de fitxers.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n fitxer encara té altres noms; el seu contingut no s&apos;ha sobreescrit.</numerusform>
            <numerusform>%n fitxers encara tenen altres noms; el seu contingut no s&apos;ha sobreescrit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>S&apos;ha suprimit %Ln registre d&apos;un element que ja no és a la paperera.</numerusform>
            <numerusform>S&apos;han suprimit %Ln registres d&apos;elements que ja no són a la paperera.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 mostra o anomena un fitxer suprimit, i té altres noms: el seu contingut es manté sota aquests noms.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>No s&apos;ha suprimit tot: %Ln element ha canviat o ha desaparegut després de la pregunta, i s&apos;ha deixat tal com estava.</numerusform>
            <numerusform>No s&apos;ha suprimit tot: %Ln elements han canviat o han desaparegut després de la pregunta, i s&apos;han deixat tal com estaven.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>S&apos;ha suprimit correctament</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>No s&apos;ha suprimit tot: una part s&apos;ha deixat tal com estava.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln dels elements triats encara hi és, sencer o en part.</numerusform>
            <numerusform>%Ln dels elements triats encara hi són, sencers o en part.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Aturat: %Ln fitxer suprimit, %1 sobreescrits.</numerusform>
            <numerusform>Aturat: %Ln fitxers suprimits, %1 sobreescrits.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>No s&apos;ha suprimit res.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>No s&apos;ha suprimit res: no s&apos;ha pogut iniciar la supressió.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Potser s&apos;han assolit els límits del sistema de processos o de memòria.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>S&apos;està aturant després del fitxer actual...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Progrés de la supressió</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Quina part de la selecció s&apos;ha sobreescrit i suprimit</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Quants fitxers s&apos;han suprimit i el nom del que s&apos;està processant</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Quant temps falta, aproximadament, perquè acabi la supressió</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>S&apos;atura després del fitxer actual: el que no s&apos;hagi suprimit fins llavors es manté</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>falta aproximadament %n segon</numerusform>
            <numerusform>falten aproximadament %n segons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>falta aproximadament %n minut</numerusform>
            <numerusform>falten aproximadament %n minuts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>falta aproximadament %n hora</numerusform>
            <numerusform>falten aproximadament %n hores</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 de %Ln fitxer - %2</numerusform>
            <numerusform>%L1 de %Ln fitxers - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n fitxer suprimit - %1</numerusform>
            <numerusform>%n fitxers suprimits - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, passada %2 de %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; No es pot iniciar el shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>No es pot suprimir la carpeta %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>No es pot suprimir el fitxer %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 és en un emmagatzematge de còpia en escriptura: sobreescriure&apos;l requereix %2, i n&apos;hi ha %3 de lliures.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 és un fitxer dispers: sobreescriure&apos;l requereix %2, i n&apos;hi ha %3 de lliures.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Permisos insuficients</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>La memòria cau de mides %1 està malmesa i conté més de %2: es deixarà tal com està.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>La memòria cau de mides %1 està malmesa: se suprimirà, i els %2 que conté se sobreescriuran.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 estava malmès (no era un fitxer normal, o era massa gran per a llegir-lo) i s&apos;ha suprimit.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 està malmès (massa gran per a llegir-lo) i s&apos;ha deixat tal com està.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Realment voleu suprimir de manera segura %Ln element de la paperera?</numerusform>
            <numerusform>Realment voleu suprimir de manera segura els %Ln elements de la paperera?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>També se suprimeix %Ln registre d&apos;un element que ja no és a la paperera, que encara indica d&apos;on provenia.</numerusform>
            <numerusform>També se suprimeixen %Ln registres d&apos;elements que ja no són a la paperera, que encara indiquen d&apos;on provenien.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>La paperera no conté cap element, però sí %Ln registre d&apos;un element que ja no hi és, que encara indica d&apos;on provenia. Realment voleu suprimir-lo de manera segura?</numerusform>
            <numerusform>La paperera no conté cap element, però sí %Ln registres d&apos;elements que ja no hi són, que encara indiquen d&apos;on provenien. Realment voleu suprimir-los de manera segura?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Realment voleu suprimir de manera segura tot el que hi ha a la paperera?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>La paperera és buida.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>No s&apos;ha suprimit res de la paperera.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>No hi ha cap pantalla on demanar confirmació: no s&apos;ha suprimit res.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 s&apos;ha deixat a la paperera tal com estava: hi ha muntat un altre sistema de fitxers (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>origen desconegut</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>La carpeta de paperera %1 s&apos;ha deixat tal com estava: altres usuaris poden canviar el nom del que hi ha a la carpeta superior, per tant no es pot assegurar que sigui vostra.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>La carpeta de paperera %1 s&apos;ha deixat tal com estava: és un enllaç a un altre lloc.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>El sistema de fitxers de %1 no ha respost: la vostra carpeta de paperera que hi pugui haver s&apos;ha deixat tal com estava.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>La carpeta de paperera %1 s&apos;ha deixat tal com estava: hi ha muntat un altre sistema de fitxers.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Escriptori</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Baixades</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Música</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imatges</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Públic</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Plantilles</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Aquí no hi ha cap sistema de fitxers l&apos;espai lliure del qual pugueu sobreescriure.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 lliures (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>De quin sistema de fitxers cal sobreescriure l&apos;espai lliure?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Voleu sobreescriure l&apos;espai lliure de %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 a %2 (%3): se sobreescriuran %4 lliures.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Com a mínim %1 que %2 reserva per a si mateix no es poden sobreescriure, ni tan sols com a root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 que ext4 reserva per a si mateix no es poden sobreescriure, ni tan sols com a root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Cap al final, el disc estarà ple durant un moment: és possible que llavors altres programes no puguin escriure.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 estan reservats per al sistema: només root els pot sobreescriure.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>En un emmagatzematge de còpia en escriptura (%1), el que encara contenen les instantànies no és lliure i no se sobreescriu.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Una unitat flaix conserva blocs de reserva als quals cap programa no pot accedir.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Els noms de fitxers suprimits que les carpetes encara conserven, i el que conté el diari del sistema de fitxers, no se sobreescriuen.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>No s&apos;ha escrit res: la carpeta indicada és un camí buit.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>No hi ha cap pantalla on demanar confirmació: no s&apos;ha escrit res.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>L&apos;espai lliure de %1 no se sobreescriu: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>No s&apos;ha sobreescrit res més: sobreescriure com a administrador requereix el pkexec del polkit, que no està instal·lat.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>No s&apos;ha sobreescrit res més: no s&apos;ha introduït la contrasenya de l&apos;administrador.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>No s&apos;ha sobreescrit res més: en aquesta sessió no s&apos;executa cap agent d&apos;autenticació que demani la contrasenya de l&apos;administrador.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>No s&apos;ha sobreescrit res més: l&apos;autenticació de l&apos;administrador ha fallat, o el polkit no ho permet.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>No s&apos;ha sobreescrit res més: el pkexec no ha iniciat l&apos;emplenament com a administrador (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>No s&apos;ha sobreescrit res més: no s&apos;ha pogut iniciar el pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>l&apos;emplenament com a administrador ha acabat sense indicar com ha anat.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>El sistema de fitxers ha canviat sota la carpeta.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>el sistema de fitxers ha deixat de respondre (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>una quota de disc ha aturat l&apos;emplenament, amb %1 de l&apos;espai lliure sense sobreescriure.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>no li queda cap inode lliure, per tant no es pot crear cap fitxer per a emplenar-lo.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>no es pot crear cap fitxer per a emplenar-lo (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Neteja de l&apos;espai lliure</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel·la</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>S&apos;està retornant l&apos;espai...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Progrés de la sobreescriptura</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Quina part de l&apos;espai lliure s&apos;ha sobreescrit</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Sobreescrit</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Temps restant</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Atura la sobreescriptura i retorna l&apos;espai immediatament</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>S&apos;està esperant la contrasenya de l&apos;administrador...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 de %2 sobreescrits</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>S&apos;ha indicat al dispositiu quins blocs són lliures (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>El dispositiu no accepta cap llista de blocs lliures: no calia indicar-li res més.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>No s&apos;ha indicat al dispositiu quins blocs són lliures: el seu sistema de fitxers (%1) no accepta aquesta mena de llista.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>No s&apos;ha indicat al dispositiu quins blocs són lliures: cal ser root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>No s&apos;ha escrit res: no s&apos;ha pogut iniciar l&apos;emplenament.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Potser s&apos;han assolit els límits del sistema de processos o de memòria.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 d&apos;aquest espai és espai lliure de metadades: %2 hi desa el contingut dels fitxers petits, de manera que el dels fitxers suprimits pot continuar sent llegible.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>No s&apos;han pogut sobreescriure com a mínim %1 que el sistema de fitxers reserva per a si mateix.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>No s&apos;han pogut sobreescriure %1 que el sistema de fitxers reserva per a si mateix.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>No s&apos;ha pogut sobreescriure %Ln inode lliure: %1 desa el contingut dels fitxers molt petits als seus inodes, de manera que el dels fitxers suprimits pot continuar sent llegible.</numerusform>
            <numerusform>No s&apos;han pogut sobreescriure %Ln inodes lliures: %1 desa el contingut dels fitxers molt petits als seus inodes, de manera que el dels fitxers suprimits pot continuar sent llegible.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Primer s&apos;ha suprimit %n fitxer que havia deixat un emplenament anterior.</numerusform>
            <numerusform>Primer s&apos;han suprimit %n fitxers que havia deixat un emplenament anterior.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Aturat: s&apos;havien sobreescrit %1 de %2. L&apos;espai torna a ser lliure.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Sobreescriu com a &amp;administrador</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 d&apos;espai lliure sobreescrits a %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>No s&apos;ha pogut sobreescriure l&apos;espai lliure de %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>S&apos;havien sobreescrit %1. L&apos;espai torna a ser lliure.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>S&apos;havien sobreescrit %1. Pot ser que l&apos;espai no torni a ser lliure: l&apos;emplenament com a administrador pot haver deixat fitxers amb noms ocults a %2, que la propera neteja de %2 com a administrador suprimeix.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>S&apos;havien sobreescrit %1. Pot ser que l&apos;espai no torni a ser lliure: la propera neteja d&apos;aquest sistema de fitxers retorna el que aquesta ha deixat.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>a l&apos;emplenament com a administrador no se li ha donat cap carpeta per a emplenar.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>la carpeta ja no és la que es va triar.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>a l&apos;emplenament com a administrador no se li ha indicat qui l&apos;ha demanat.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>l&apos;emplenament com a administrador no ha pogut comprovar si teniu permís per a escriure a %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>no s&apos;ha pogut iniciar l&apos;emplenament.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>l&apos;emplenament ha fallat sense indicar per què.</translation>
    </message>
</context>
</TS>
