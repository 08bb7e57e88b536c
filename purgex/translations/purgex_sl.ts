<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sl_SI">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln zapis na seznamu nedavnih datotek</numerusform>
            <numerusform>%Ln zapisa na seznamu nedavnih datotek</numerusform>
            <numerusform>%Ln zapisi na seznamu nedavnih datotek</numerusform>
            <numerusform>%Ln zapisov na seznamu nedavnih datotek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>in njena %Ln sličica in %1</numerusform>
            <numerusform>in njeni %Ln sličici in %1</numerusform>
            <numerusform>in njene %Ln sličice in %1</numerusform>
            <numerusform>in njenih %Ln sličic in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>in njena %Ln sličica in %1</numerusform>
            <numerusform>in njeni %Ln sličici in %1</numerusform>
            <numerusform>in njene %Ln sličice in %1</numerusform>
            <numerusform>in njenih %Ln sličic in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>in njihova %Ln sličica in %1</numerusform>
            <numerusform>in njihovi %Ln sličici in %1</numerusform>
            <numerusform>in njihove %Ln sličice in %1</numerusform>
            <numerusform>in njihovih %Ln sličic in %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>in njena %Ln sličica</numerusform>
            <numerusform>in njeni %Ln sličici</numerusform>
            <numerusform>in njene %Ln sličice</numerusform>
            <numerusform>in njenih %Ln sličic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>in njena %Ln sličica</numerusform>
            <numerusform>in njeni %Ln sličici</numerusform>
            <numerusform>in njene %Ln sličice</numerusform>
            <numerusform>in njenih %Ln sličic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>in njihova %Ln sličica</numerusform>
            <numerusform>in njihovi %Ln sličici</numerusform>
            <numerusform>in njihove %Ln sličice</numerusform>
            <numerusform>in njihovih %Ln sličic</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>in njen %Ln zapis na seznamu nedavnih datotek</numerusform>
            <numerusform>in njena %Ln zapisa na seznamu nedavnih datotek</numerusform>
            <numerusform>in njeni %Ln zapisi na seznamu nedavnih datotek</numerusform>
            <numerusform>in njenih %Ln zapisov na seznamu nedavnih datotek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>in njen %Ln zapis na seznamu nedavnih datotek</numerusform>
            <numerusform>in njena %Ln zapisa na seznamu nedavnih datotek</numerusform>
            <numerusform>in njeni %Ln zapisi na seznamu nedavnih datotek</numerusform>
            <numerusform>in njenih %Ln zapisov na seznamu nedavnih datotek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>in njihov %Ln zapis na seznamu nedavnih datotek</numerusform>
            <numerusform>in njihova %Ln zapisa na seznamu nedavnih datotek</numerusform>
            <numerusform>in njihovi %Ln zapisi na seznamu nedavnih datotek</numerusform>
            <numerusform>in njihovih %Ln zapisov na seznamu nedavnih datotek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>Ni mogoče izbrisati %n sličice ali zapisa na seznamu nedavnih datotek: nimate dovoljenja za spreminjanje mape, v kateri je.</numerusform>
            <numerusform>Ni mogoče izbrisati %n sličic ali zapisov na seznamu nedavnih datotek: nimate dovoljenja za spreminjanje map, v katerih sta.</numerusform>
            <numerusform>Ni mogoče izbrisati %n sličic ali zapisov na seznamu nedavnih datotek: nimate dovoljenja za spreminjanje map, v katerih so.</numerusform>
            <numerusform>Ni mogoče izbrisati %n sličic ali zapisov na seznamu nedavnih datotek: nimate dovoljenja za spreminjanje map, v katerih so.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Izbrisano tudi: %Ln sličica in %1.</numerusform>
            <numerusform>Izbrisano tudi: %Ln sličici in %1.</numerusform>
            <numerusform>Izbrisano tudi: %Ln sličice in %1.</numerusform>
            <numerusform>Izbrisano tudi: %Ln sličic in %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln zapis na seznamu nedavnih datotek</numerusform>
            <numerusform>%Ln zapisa na seznamu nedavnih datotek</numerusform>
            <numerusform>%Ln zapisi na seznamu nedavnih datotek</numerusform>
            <numerusform>%Ln zapisov na seznamu nedavnih datotek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Izbrisano tudi: %Ln sličica.</numerusform>
            <numerusform>Izbrisano tudi: %Ln sličici.</numerusform>
            <numerusform>Izbrisano tudi: %Ln sličice.</numerusform>
            <numerusform>Izbrisano tudi: %Ln sličic.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Izbrisano tudi: %Ln zapis na seznamu nedavnih datotek.</numerusform>
            <numerusform>Izbrisano tudi: %Ln zapisa na seznamu nedavnih datotek.</numerusform>
            <numerusform>Izbrisano tudi: %Ln zapisi na seznamu nedavnih datotek.</numerusform>
            <numerusform>Izbrisano tudi: %Ln zapisov na seznamu nedavnih datotek.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 prikazuje ali navaja izbrisano datoteko in ga ni bilo mogoče izbrisati.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 prikazuje ali navaja izbrisano datoteko in ima druga imena: njegova vsebina ostane pod njimi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln zapis izbrisane datoteke ostaja na seznamu nedavnih datotek.</numerusform>
            <numerusform>%Ln zapisa izbrisanih datotek ostajata na seznamu nedavnih datotek.</numerusform>
            <numerusform>%Ln zapisi izbrisanih datotek ostajajo na seznamu nedavnih datotek.</numerusform>
            <numerusform>%Ln zapisov izbrisanih datotek ostaja na seznamu nedavnih datotek.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Mapa sličic %1 je povezava: povezavi se ne sledi in mapa morda še vedno vsebuje sličice tistega, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Mapa sličic %1 je na drugem datotečnem sistemu: ne pregleduje se in morda še vedno vsebuje sličice tistega, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Mapa nedavnih dokumentov %1 je povezava: povezavi se ne sledi in mapa morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Mapa nedavnih dokumentov %1 je na drugem datotečnem sistemu: ne pregleduje se in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Mapa predpomnilnika %1 se ni odzvala: sličice tistega, kar je izbrisano, morda ostanejo v njej.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Podatkovna mapa %1 se ni odzvala: zapisi o tistem, kar je izbrisano, morda ostanejo v njej.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedavnih datotek %1 je povezava: ostaja nespremenjen in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedavnih datotek %1 pripada drugemu uporabniku: ostaja nespremenjen in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedavnih datotek %1 je večji od %2: ostaja nespremenjen in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedavnih datotek %1 ni navadna datoteka: ostaja nespremenjen in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Seznama nedavnih datotek %1 ni mogoče prebrati (%2): ostaja nespremenjen in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedavnih datotek %1 je poškodovan: ostaja nespremenjen in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedavnih datotek %1 je samo za branje: ostaja nespremenjen in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedavnih datotek %1 ima druga imena: ostaja nespremenjen in morda še vedno navaja tisto, kar je izbrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Seznama nedavnih datotek %1 ni bilo mogoče zapisati: %2. Ostal je nespremenjen.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Prejšnje vsebine seznama nedavnih datotek %1 ni bilo mogoče prepisati.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Seznam nedavnih datotek %1 se je ves čas spreminjal: ostal je nespremenjen.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Priklopljen je samo za branje.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Hranjen je v pomnilniku (%1): kar je bilo v njem izbrisano, izgine, ko se odklopi.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Je prekrivni datotečni sistem (%1): njegov prazen prostor je prazen prostor datotečnih sistemov pod njim.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Ni na disku tega računalnika (%1): o tem, kaj se ohrani, odloča strežnik ali program za njim.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Je jedrov pogled nase (%1): na disku nima datotek.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Nimate dovoljenja za pisanje v %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Njegovega datotečnega sistema ni v tabeli priklopov, ki jo vidi purgex, zato ni mogoče ugotoviti, kaj je.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 ni mapa, ki jo je mogoče brati.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 dodano v %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 dodano v %2 (znova zaženite %2, da bo vidno)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 dodano v %2 (zaženite &quot;nautilus -q&quot;, da se naloži)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 je že v %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 odstranjeno iz %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 v %2 ni bilo mogoče spremeniti</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 dodano v meni programov</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 je že v meniju programov</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 odstranjeno iz menija programov</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 v meniju programov ni bilo mogoče spremeniti</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Meniji upravljalnikov datotek so ostali nespremenjeni: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 ni mapa, ki bi pripadala samo vam</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>drug zagnan primerek jih še vedno spreminja</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 ni pravilno oblikovan (%2): ostaja nespremenjen.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 ni mogoče varno urediti (%2): ostaja nespremenjen.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 je samo za branje: ostaja nespremenjen.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Varno izprazni smeti</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Varno prepiši prazen prostor</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Prepiše vso vsebino smeti in jo izbriše, da je ni več mogoče prebrati</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>uniči;zbriši;izbriši;počisti;varno;smeti;koš;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Prepiše prazen prostor datotečnega sistema, da izbrisanih datotek ni več mogoče prebrati</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>uniči;zbriši;počisti;varno;prepiši;prazen prostor;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Prepiši smeti</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Prepiši prostor</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Spremenljivka HOME ni nastavljena: meniji upravljalnikov datotek so ostali nespremenjeni.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Prepis praznega prostora, do katerega lahko dostopa le skrbnik</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Za prepis praznega prostora kot skrbnik je zahtevana overitev; gre za datotečni sistem z mapo, ki jo navaja ta ukaz: $(command_line)</translation>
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
        <translation>Pokaži podrobnosti ...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Skrij podrobnosti ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>UPORABA: purgex [MOŽNOSTI]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>    ali: purgex DATOTEKA</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       prikaže to pomoč in konča</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  nastavi meni upravljalnika datotek</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Za več podrobnosti poskusite `purgex --help&apos;</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Varno izbriši</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potrditev</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>mapo</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datoteko</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Ali res želite izbrisati %1 %2?</translation>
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
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>V redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na datotečnem sistemu copy-on-write ali z dnevniško zgradbo (%1) prepisovanje ne more zagotoviti, da stare vsebine ni več.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na pomnilniku flash pogon hrani stare kopije tega, kar je prepisano: prepisovanje ne more zagotoviti, da stare vsebine ni več.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Na prekrivnem datotečnem sistemu (%1) prepisovanje doseže le njegovo zgornjo plast: spodnje plasti obdržijo svoje kopije.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na omrežnem datotečnem sistemu ali sistemu FUSE (%1) o tem, kaj se ohrani, odloča strežnik: prepisovanje ne more zagotoviti, da stare vsebine ni več.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 je vrh priklopljenega datotečnega sistema (%2): njegova vsebina bo izbrisana, sama priklopna točka pa ostane.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>neznan vir</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n datoteke ni mogoče prepisati: pripada drugemu uporabniku.</numerusform>
            <numerusform>%n datotek ni mogoče prepisati: pripadata drugemu uporabniku.</numerusform>
            <numerusform>%n datotek ni mogoče prepisati: pripadajo drugemu uporabniku.</numerusform>
            <numerusform>%n datotek ni mogoče prepisati: pripadajo drugemu uporabniku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n datoteke ni mogoče izbrisati: je nespremenljiva ali samo za dodajanje.</numerusform>
            <numerusform>%n datotek ni mogoče izbrisati: sta nespremenljivi ali samo za dodajanje.</numerusform>
            <numerusform>%n datotek ni mogoče izbrisati: so nespremenljive ali samo za dodajanje.</numerusform>
            <numerusform>%n datotek ni mogoče izbrisati: so nespremenljive ali samo za dodajanje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n predmeta ni mogoče izbrisati: nimate dovoljenja za spreminjanje mape, ki ga vsebuje. Brisanje se tam ustavi, preden bi bilo karkoli od njega prepisano.</numerusform>
            <numerusform>%n predmetov ni mogoče izbrisati: nimate dovoljenja za spreminjanje map, ki ju vsebujejo. Brisanje se tam ustavi, preden bi bilo karkoli od njiju prepisano.</numerusform>
            <numerusform>%n predmetov ni mogoče izbrisati: nimate dovoljenja za spreminjanje map, ki jih vsebujejo. Brisanje se tam ustavi, preden bi bilo karkoli od njih prepisano.</numerusform>
            <numerusform>%n predmetov ni mogoče izbrisati: nimate dovoljenja za spreminjanje map, ki jih vsebujejo. Brisanje se tam ustavi, preden bi bilo karkoli od njih prepisano.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n mape ni mogoče izprazniti: nimate dovoljenja za njeno spreminjanje.</numerusform>
            <numerusform>%n map ni mogoče izprazniti: nimate dovoljenja za njuno spreminjanje.</numerusform>
            <numerusform>%n map ni mogoče izprazniti: nimate dovoljenja za njihovo spreminjanje.</numerusform>
            <numerusform>%n map ni mogoče izprazniti: nimate dovoljenja za njihovo spreminjanje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n predmet v notranjosti je na drugem datotečnem sistemu: brisanje se tam ustavi.</numerusform>
            <numerusform>%n predmeta v notranjosti sta na drugem datotečnem sistemu: brisanje se ustavi pri prvem.</numerusform>
            <numerusform>%n predmeti v notranjosti so na drugem datotečnem sistemu: brisanje se ustavi pri prvem.</numerusform>
            <numerusform>%n predmetov v notranjosti je na drugem datotečnem sistemu: brisanje se ustavi pri prvem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>in še %Ln</numerusform>
            <numerusform>in še %Ln</numerusform>
            <numerusform>in še %Ln</numerusform>
            <numerusform>in še %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>To je vaša domača mapa.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 je vaša domača mapa.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>To je vaša mapa %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 je vaša mapa %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Ta mapa vsebuje vašo domačo mapo.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 vsebuje vašo domačo mapo.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln datoteka, %1</numerusform>
            <numerusform>%Ln datoteki, %1</numerusform>
            <numerusform>%Ln datoteke, %1</numerusform>
            <numerusform>%Ln datotek, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Vsaj %Ln datoteka, %1</numerusform>
            <numerusform>Vsaj %Ln datoteki, %1</numerusform>
            <numerusform>Vsaj %Ln datoteke, %1</numerusform>
            <numerusform>Vsaj %Ln datotek, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Štetje ... %Ln datoteka, %1</numerusform>
            <numerusform>Štetje ... %Ln datoteki, %1</numerusform>
            <numerusform>Štetje ... %Ln datoteke, %1</numerusform>
            <numerusform>Štetje ... %Ln datotek, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln mapi</numerusform>
            <numerusform>%Ln mapah</numerusform>
            <numerusform>%Ln mapah</numerusform>
            <numerusform>%Ln mapah</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln datoteka v %1, %2</numerusform>
            <numerusform>%Ln datoteki v %1, %2</numerusform>
            <numerusform>%Ln datoteke v %1, %2</numerusform>
            <numerusform>%Ln datotek v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Vsaj %Ln datoteka v %1, %2</numerusform>
            <numerusform>Vsaj %Ln datoteki v %1, %2</numerusform>
            <numerusform>Vsaj %Ln datoteke v %1, %2</numerusform>
            <numerusform>Vsaj %Ln datotek v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Štetje ... %Ln datoteka v %1, %2</numerusform>
            <numerusform>Štetje ... %Ln datoteki v %1, %2</numerusform>
            <numerusform>Štetje ... %Ln datoteke v %1, %2</numerusform>
            <numerusform>Štetje ... %Ln datotek v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Ali res želite izbrisati ta %Ln predmet?</numerusform>
            <numerusform>Ali res želite izbrisati ta %Ln predmeta?</numerusform>
            <numerusform>Ali res želite izbrisati te %Ln predmete?</numerusform>
            <numerusform>Ali res želite izbrisati teh %Ln predmetov?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Štetje ...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Ali res želite izbrisati mapo %1 in vse, kar vsebuje?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Varno je mogoče izbrisati samo datoteke na tem računalniku.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nič ni bilo izbrisano: %n od izbranih predmetov ne obstaja.</numerusform>
            <numerusform>Nič ni bilo izbrisano: %n od izbranih predmetov ne obstajata.</numerusform>
            <numerusform>Nič ni bilo izbrisano: %n od izbranih predmetov ne obstajajo.</numerusform>
            <numerusform>Nič ni bilo izbrisano: %n od izbranih predmetov ne obstaja.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nič ni bilo izbrisano: %1 ne obstaja.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ni zaslona, na katerem bi bilo mogoče zahtevati potrditev: nič ni bilo izbrisano.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Korenska mapa »/« se nikoli ne izbriše.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 iz %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 v smeteh</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 v smeteh, brez zapisa o tem, od kod izvira</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajta</numerusform>
            <numerusform>%Ln bajti</numerusform>
            <numerusform>%Ln bajtov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Varno brisanje</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Pred napako je bila izbrisana %Ln datoteka, prepisano %1.</numerusform>
            <numerusform>Pred napako sta bili izbrisani %Ln datoteki, prepisano %1.</numerusform>
            <numerusform>Pred napako so bile izbrisane %Ln datoteke, prepisano %1.</numerusform>
            <numerusform>Pred napako je bilo izbrisanih %Ln datotek, prepisano %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Izbrisana je %Ln datoteka, prepisano %1.</numerusform>
            <numerusform>Izbrisani sta %Ln datoteki, prepisano %1.</numerusform>
            <numerusform>Izbrisane so %Ln datoteke, prepisano %1.</numerusform>
            <numerusform>Izbrisanih je %Ln datotek, prepisano %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 ostane: nanj je priklopljen datotečni sistem.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n datoteka ima še vedno druga imena; njena vsebina ni bila prepisana.</numerusform>
            <numerusform>%n datoteki imata še vedno druga imena; njuna vsebina ni bila prepisana.</numerusform>
            <numerusform>%n datoteke imajo še vedno druga imena; njihova vsebina ni bila prepisana.</numerusform>
            <numerusform>%n datotek ima še vedno druga imena; njihova vsebina ni bila prepisana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Izbrisan je %Ln zapis o predmetu, ki ga ni več v smeteh.</numerusform>
            <numerusform>Izbrisana sta %Ln zapisa o predmetih, ki jih ni več v smeteh.</numerusform>
            <numerusform>Izbrisani so %Ln zapisi o predmetih, ki jih ni več v smeteh.</numerusform>
            <numerusform>Izbrisanih je %Ln zapisov o predmetih, ki jih ni več v smeteh.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 prikazuje ali navaja izbrisano datoteko in ima druga imena: njegova vsebina ostane pod njimi.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Ni bilo izbrisano vse: %Ln predmet se je po vprašanju spremenil ali izginil in je ostal nespremenjen.</numerusform>
            <numerusform>Ni bilo izbrisano vse: %Ln predmeta sta se po vprašanju spremenila ali izginila in sta ostala nespremenjena.</numerusform>
            <numerusform>Ni bilo izbrisano vse: %Ln predmeti so se po vprašanju spremenili ali izginili in so ostali nespremenjeni.</numerusform>
            <numerusform>Ni bilo izbrisano vse: %Ln predmetov se je po vprašanju spremenilo ali izginilo in je ostalo nespremenjenih.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Uspešno izbrisano</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Ni bilo izbrisano vse: nekaj je ostalo nespremenjeno.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln od izbranih predmetov še obstaja, v celoti ali delno.</numerusform>
            <numerusform>%Ln od izbranih predmetov še obstajata, v celoti ali delno.</numerusform>
            <numerusform>%Ln od izbranih predmetov še obstajajo, v celoti ali delno.</numerusform>
            <numerusform>%Ln od izbranih predmetov še obstaja, v celoti ali delno.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Ustavljeno: izbrisana je %Ln datoteka, prepisano %1.</numerusform>
            <numerusform>Ustavljeno: izbrisani sta %Ln datoteki, prepisano %1.</numerusform>
            <numerusform>Ustavljeno: izbrisane so %Ln datoteke, prepisano %1.</numerusform>
            <numerusform>Ustavljeno: izbrisanih je %Ln datotek, prepisano %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nič ni bilo izbrisano.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nič ni bilo izbrisano: brisanja ni bilo mogoče začeti.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Morda so bile dosežene sistemske omejitve procesov ali pomnilnika.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Ustavljanje po trenutni datoteki ...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Napredek brisanja</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Koliko izbora je že prepisanega in izbrisanega</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Koliko datotek je že izbrisanih in ime tiste, ki je na vrsti</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Približno koliko časa bo brisanje še trajalo</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Ustavi po trenutni datoteki: kar do takrat ni izbrisano, ostane</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>še približno %n sekunda</numerusform>
            <numerusform>še približno %n sekundi</numerusform>
            <numerusform>še približno %n sekunde</numerusform>
            <numerusform>še približno %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>še približno %n minuta</numerusform>
            <numerusform>še približno %n minuti</numerusform>
            <numerusform>še približno %n minute</numerusform>
            <numerusform>še približno %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>še približno %n ura</numerusform>
            <numerusform>še približno %n uri</numerusform>
            <numerusform>še približno %n ure</numerusform>
            <numerusform>še približno %n ur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 od %Ln datoteke - %2</numerusform>
            <numerusform>%L1 od %Ln datotek - %2</numerusform>
            <numerusform>%L1 od %Ln datotek - %2</numerusform>
            <numerusform>%L1 od %Ln datotek - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Izbrisana je %n datoteka - %1</numerusform>
            <numerusform>Izbrisani sta %n datoteki - %1</numerusform>
            <numerusform>Izbrisane so %n datoteke - %1</numerusform>
            <numerusform>Izbrisanih je %n datotek - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, prehod %2 od %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; Programa shred ni mogoče zagnati</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Mape %1 ni mogoče izbrisati</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Datoteke %1 ni mogoče izbrisati</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 je v shrambi copy-on-write: njeno prepisovanje zahteva %2, na voljo pa je %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 je redka datoteka: njeno prepisovanje zahteva %2, na voljo pa je %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Ni dovolj dovoljenj</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Predpomnilnik velikosti %1 je poškodovan in vsebuje več kot %2: ostal bo nespremenjen.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Predpomnilnik velikosti %1 je poškodovan: izbrisan bo, %2 njegove vsebine pa bo prepisano.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 je bil poškodovan (ni navadna datoteka ali je prevelik za branje) in je bil izbrisan.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 je poškodovan (prevelik za branje) in ostaja nespremenjen.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Ali res želite varno izbrisati %Ln predmet v smeteh?</numerusform>
            <numerusform>Ali res želite varno izbrisati %Ln predmeta v smeteh?</numerusform>
            <numerusform>Ali res želite varno izbrisati %Ln predmete v smeteh?</numerusform>
            <numerusform>Ali res želite varno izbrisati %Ln predmetov v smeteh?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Izbrisan bo tudi %Ln zapis o predmetu, ki ga ni več v smeteh; zapis še vedno navaja, od kod predmet izvira.</numerusform>
            <numerusform>Izbrisana bosta tudi %Ln zapisa o predmetih, ki jih ni več v smeteh; zapisa še vedno navajata, od kod predmeta izvirata.</numerusform>
            <numerusform>Izbrisani bodo tudi %Ln zapisi o predmetih, ki jih ni več v smeteh; zapisi še vedno navajajo, od kod predmeti izvirajo.</numerusform>
            <numerusform>Izbrisanih bo tudi %Ln zapisov o predmetih, ki jih ni več v smeteh; zapisi še vedno navajajo, od kod predmeti izvirajo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Smeti ne vsebujejo predmetov, le %Ln zapis o predmetu, ki ga ni več tam; zapis še vedno navaja, od kod predmet izvira. Ali ga res želite varno izbrisati?</numerusform>
            <numerusform>Smeti ne vsebujejo predmetov, le %Ln zapisa o predmetih, ki jih ni več tam; zapisa še vedno navajata, od kod predmeta izvirata. Ali ju res želite varno izbrisati?</numerusform>
            <numerusform>Smeti ne vsebujejo predmetov, le %Ln zapise o predmetih, ki jih ni več tam; zapisi še vedno navajajo, od kod predmeti izvirajo. Ali jih res želite varno izbrisati?</numerusform>
            <numerusform>Smeti ne vsebujejo predmetov, le %Ln zapisov o predmetih, ki jih ni več tam; zapisi še vedno navajajo, od kod predmeti izvirajo. Ali jih res želite varno izbrisati?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Ali res želite varno izbrisati vse v smeteh?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Smeti so prazne.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Iz smeti ni bilo nič izbrisano.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Ni zaslona, na katerem bi bilo mogoče zahtevati potrditev: nič ni bilo izbrisano.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 je ostal v smeteh nespremenjen: nanj je priklopljen drug datotečni sistem (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>neznan vir</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Mapa smeti %1 je ostala nespremenjena: drugi uporabniki lahko preimenujejo vsebino nadrejene mape, zato ni mogoče ugotoviti, ali je vaša.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Mapa smeti %1 je ostala nespremenjena: je povezava na drugo mesto.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Datotečni sistem na %1 se ni odzval: vaša morebitna mapa smeti na njem je ostala nespremenjena.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Mapa smeti %1 je ostala nespremenjena: nanjo je priklopljen drug datotečni sistem.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Namizje</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Prejemi</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Glasba</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Slike</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Javno</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Predloge</translation>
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
        <translation>Tu ni datotečnega sistema, katerega prazen prostor lahko prepišete.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: prosto %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Prazen prostor katerega datotečnega sistema naj bo prepisan?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Ali želite prepisati prazen prostor na %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 na %2 (%3): prepisano bo %4 praznega prostora.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Vsaj %1, ki ga %2 zadrži zase, ni mogoče prepisati, niti kot uporabnik root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, ki ga ext4 zadrži zase, ni mogoče prepisati, niti kot uporabnik root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Proti koncu bo disk za trenutek poln: drugim programom takrat pisanje morda ne bo uspelo.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 je pridržano za sistem: prepisati ga lahko le root.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Na shrambi copy-on-write (%1) tisto, kar še hranijo posnetki, ni prosto in se ne prepiše.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Pogon flash hrani rezervne bloke, do katerih ne more dostopati noben program.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Imena izbrisanih datotek, ki jih mape še hranijo, in vsebina dnevnika datotečnega sistema se ne prepišejo.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nič ni bilo zapisano: podana mapa je prazna pot.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Ni zaslona, na katerem bi bilo mogoče zahtevati potrditev: nič ni bilo zapisano.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Prazen prostor na %1 ni prepisan: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nič več ni bilo prepisano: prepisovanje kot skrbnik zahteva pkexec iz paketa polkit, ki ni nameščen.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nič več ni bilo prepisano: geslo skrbnika ni bilo vneseno.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nič več ni bilo prepisano: v tej seji ne teče noben agent za overitev, ki bi vprašal za geslo skrbnika.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nič več ni bilo prepisano: overitev skrbnika ni uspela ali pa je polkit ne dovoli.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nič več ni bilo prepisano: pkexec ni zagnal polnjenja s skrbniškimi pravicami (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nič več ni bilo prepisano: pkexec ni bilo mogoče zagnati.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>polnjenje s skrbniškimi pravicami se je končalo brez sporočila o izidu.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Datotečni sistem pod mapo se je spremenil.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>datotečni sistem se ni več odzival (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>diskovna kvota je ustavila polnjenje, %1 praznega prostora pa ni prepisano.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>nima več prostih i-vozlišč, zato ni mogoče ustvariti datoteke, ki bi ga zapolnila.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>ni mogoče ustvariti datoteke, ki bi ga zapolnila (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Prepisovanje praznega prostora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Prekliči</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Sproščanje prostora ...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Napredek prepisovanja</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Koliko praznega prostora je že prepisanega</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Prepisano</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Preostali čas</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Ustavi prepisovanje in takoj sprosti prostor</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Čakanje na geslo skrbnika ...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Prepisano %1 od %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Naprava je bila obveščena, kateri bloki so prosti (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Naprava ne sprejema seznama prostih blokov: ničesar več ji ni bilo treba sporočiti.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Naprava ni bila obveščena, kateri bloki so prosti: njen datotečni sistem (%1) takega seznama ne podpira.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Naprava ni bila obveščena, kateri bloki so prosti: za to so potrebne pravice uporabnika root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nič ni bilo zapisano: polnjenja ni bilo mogoče začeti.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Morda so bile dosežene sistemske omejitve procesov ali pomnilnika.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 od tega je prazen prostor za metapodatke: %2 tam hrani vsebino majhnih datotek, zato je vsebina izbrisanih morda še berljiva.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Vsaj %1, ki ga datotečni sistem zadrži zase, ni bilo mogoče prepisati.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, ki ga datotečni sistem zadrži zase, ni bilo mogoče prepisati.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln prostega i-vozlišča ni bilo mogoče prepisati: %1 hrani vsebino zelo majhnih datotek v njihovih i-vozliščih, zato je vsebina izbrisanih morda še berljiva.</numerusform>
            <numerusform>%Ln prostih i-vozlišč ni bilo mogoče prepisati: %1 hrani vsebino zelo majhnih datotek v njihovih i-vozliščih, zato je vsebina izbrisanih morda še berljiva.</numerusform>
            <numerusform>%Ln prostih i-vozlišč ni bilo mogoče prepisati: %1 hrani vsebino zelo majhnih datotek v njihovih i-vozliščih, zato je vsebina izbrisanih morda še berljiva.</numerusform>
            <numerusform>%Ln prostih i-vozlišč ni bilo mogoče prepisati: %1 hrani vsebino zelo majhnih datotek v njihovih i-vozliščih, zato je vsebina izbrisanih morda še berljiva.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Najprej je bila izbrisana %n datoteka, ki jo je pustilo prejšnje polnjenje.</numerusform>
            <numerusform>Najprej sta bili izbrisani %n datoteki, ki ju je pustilo prejšnje polnjenje.</numerusform>
            <numerusform>Najprej so bile izbrisane %n datoteke, ki jih je pustilo prejšnje polnjenje.</numerusform>
            <numerusform>Najprej je bilo izbrisanih %n datotek, ki jih je pustilo prejšnje polnjenje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Ustavljeno: prepisano %1 od %2. Prostor je znova na voljo.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Prepiši kot &amp;skrbnik</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Na %2 je bilo prepisano %1 praznega prostora.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Praznega prostora na %1 ni bilo mogoče prepisati: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Prepisano %1. Prostor je znova na voljo.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Prepisano %1. Prostor morda ni znova na voljo: polnjenje s skrbniškimi pravicami je morda pustilo v %2 datoteke s skritimi imeni, ki jih izbriše naslednje prepisovanje %2 kot skrbnik.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Prepisano %1. Prostor morda ni znova na voljo: naslednje prepisovanje tega datotečnega sistema sprosti, kar je pustilo to.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>polnjenje s skrbniškimi pravicami ni dobilo mape, ki naj jo zapolni.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>mapa ni več tista, ki je bila izbrana.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>polnjenje s skrbniškimi pravicami ni izvedelo, kdo ga je zahteval.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>polnjenje s skrbniškimi pravicami ni moglo preveriti, ali smete pisati v %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>polnjenja ni bilo mogoče začeti.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>polnjenje ni uspelo, ne da bi sporočilo vzrok.</translation>
    </message>
</context>
</TS>
