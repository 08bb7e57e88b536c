<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hr_HR">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln zapis nedavnih datoteka</numerusform>
            <numerusform>%Ln zapisa nedavnih datoteka</numerusform>
            <numerusform>%Ln zapisa nedavnih datoteka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i njezina %Ln minijatura i %1</numerusform>
            <numerusform>i njezine %Ln minijature i %1</numerusform>
            <numerusform>i njezinih %Ln minijatura i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i njezina %Ln minijatura i %1</numerusform>
            <numerusform>i njezine %Ln minijature i %1</numerusform>
            <numerusform>i njezinih %Ln minijatura i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>i njihova %Ln minijatura i %1</numerusform>
            <numerusform>i njihove %Ln minijature i %1</numerusform>
            <numerusform>i njihovih %Ln minijatura i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i njezina %Ln minijatura</numerusform>
            <numerusform>i njezine %Ln minijature</numerusform>
            <numerusform>i njezinih %Ln minijatura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i njezina %Ln minijatura</numerusform>
            <numerusform>i njezine %Ln minijature</numerusform>
            <numerusform>i njezinih %Ln minijatura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>i njihova %Ln minijatura</numerusform>
            <numerusform>i njihove %Ln minijature</numerusform>
            <numerusform>i njihovih %Ln minijatura</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i njezin %Ln zapis nedavnih datoteka</numerusform>
            <numerusform>i njezina %Ln zapisa nedavnih datoteka</numerusform>
            <numerusform>i njezinih %Ln zapisa nedavnih datoteka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i njezin %Ln zapis nedavnih datoteka</numerusform>
            <numerusform>i njezina %Ln zapisa nedavnih datoteka</numerusform>
            <numerusform>i njezinih %Ln zapisa nedavnih datoteka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>i njihov %Ln zapis nedavnih datoteka</numerusform>
            <numerusform>i njihova %Ln zapisa nedavnih datoteka</numerusform>
            <numerusform>i njihovih %Ln zapisa nedavnih datoteka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n minijatura ili zapis nedavnih datoteka ne može se obrisati: nemate dopuštenje mijenjati mapu u kojoj se nalazi.</numerusform>
            <numerusform>%n minijature ili zapisa nedavnih datoteka ne mogu se obrisati: nemate dopuštenje mijenjati mape u kojima se nalaze.</numerusform>
            <numerusform>%n minijatura ili zapisa nedavnih datoteka ne mogu se obrisati: nemate dopuštenje mijenjati mape u kojima se nalaze.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Također obrisano: %Ln minijatura i %1.</numerusform>
            <numerusform>Također obrisano: %Ln minijature i %1.</numerusform>
            <numerusform>Također obrisano: %Ln minijatura i %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln zapis nedavnih datoteka</numerusform>
            <numerusform>%Ln zapisa nedavnih datoteka</numerusform>
            <numerusform>%Ln zapisa nedavnih datoteka</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Također obrisano: %Ln minijatura.</numerusform>
            <numerusform>Također obrisano: %Ln minijature.</numerusform>
            <numerusform>Također obrisano: %Ln minijatura.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Također obrisano: %Ln zapis nedavnih datoteka.</numerusform>
            <numerusform>Također obrisano: %Ln zapisa nedavnih datoteka.</numerusform>
            <numerusform>Također obrisano: %Ln zapisa nedavnih datoteka.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 prikazuje ili navodi obrisanu datoteku, a brisanje nije uspjelo.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 prikazuje ili navodi obrisanu datoteku i ima druga imena: sadržaj ostaje pod njima.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln zapis o obrisanoj datoteci ostaje na popisu nedavnih datoteka.</numerusform>
            <numerusform>%Ln zapisa o obrisanim datotekama ostaju na popisu nedavnih datoteka.</numerusform>
            <numerusform>%Ln zapisa o obrisanim datotekama ostaju na popisu nedavnih datoteka.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Mapa minijatura %1 je poveznica: ne slijedi se i možda još sadrži minijature onoga što je obrisano.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Mapa minijatura %1 je na drugom datotečnom sustavu: ne pregledava se i možda još sadrži minijature onoga što je obrisano.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Mapa nedavnih dokumenata %1 je poveznica: ne slijedi se i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Mapa nedavnih dokumenata %1 je na drugom datotečnom sustavu: ne pregledava se i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Mapa predmemorije %1 nije odgovorila: minijature onoga što je obrisano možda ostaju ondje.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Mapa podataka %1 nije odgovorila: zapisi o onome što je obrisano možda ostaju ondje.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Popis nedavnih datoteka %1 je poveznica: ostavljen je nepromijenjen i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Popis nedavnih datoteka %1 pripada drugom korisniku: ostavljen je nepromijenjen i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Popis nedavnih datoteka %1 je veći od %2: ostavljen je nepromijenjen i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Popis nedavnih datoteka %1 nije obična datoteka: ostavljen je nepromijenjen i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Popis nedavnih datoteka %1 ne može se pročitati (%2): ostavljen je nepromijenjen i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Popis nedavnih datoteka %1 je oštećen: ostavljen je nepromijenjen i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Popis nedavnih datoteka %1 je samo za čitanje: ostavljen je nepromijenjen i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Popis nedavnih datoteka %1 ima druga imena: ostavljen je nepromijenjen i možda još navodi ono što je obrisano.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Popis nedavnih datoteka %1 nije se mogao zapisati: %2. Ostavljen je nepromijenjen.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Stari sadržaj popisa nedavnih datoteka %1 nije se mogao prebrisati.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Popis nedavnih datoteka %1 se neprestano mijenjao: ostavljen je nepromijenjen.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Montiran je samo za čitanje.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Nalazi se u memoriji (%1): ono što je ondje obrisano nestaje kad se odmontira.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>To je preklopni datotečni sustav (%1): njegov slobodan prostor je prostor datotečnih sustava ispod njega.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Nije na disku ovog računala (%1): poslužitelj ili program iza njega odlučuje što se čuva.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>To je prikaz koji jezgra ima o samoj sebi (%1): ne sadrži datoteke na disku.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Nemate dopuštenje pisati u %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Njezin datotečni sustav nije u tablici montiranja koju purgex vidi, pa se ne može utvrditi kakav je.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 nije mapa koja se može čitati.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>Dodano u %2: %1</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>Dodano u %2: %1 (ponovno pokrenite %2 da bi se prikazalo)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>Dodano u %2: %1 (pokrenite &quot;nautilus -q&quot; da bi se učitalo)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>Već postoji u %2: %1</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Uklonjeno iz %2: %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Nije se moglo promijeniti u %2: %1</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>Dodano u izbornik aplikacija: %1</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>Već postoji u izborniku aplikacija: %1</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>Uklonjeno iz izbornika aplikacija: %1</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Nije se moglo promijeniti u izborniku aplikacija: %1</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Izbornici upravitelja datoteka ostavljeni su nepromijenjeni: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 nije mapa koja pripada samo vama</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>drugo pokretanje ih još mijenja</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 nije ispravno oblikovan (%2): ostavljen je nepromijenjen.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 ne može se sigurno uređivati (%2): ostavljen je nepromijenjen.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 je samo za čitanje: ostavljen je nepromijenjen.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Sigurno isprazni smeće</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Sigurno očisti slobodan prostor</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Prebrisuje sve u smeću i briše ga, tako da se više ne može pročitati</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>uništi;obriši;izbriši;očisti;sigurno;brisanje;ukloni;smeće;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Prebrisuje slobodan prostor datotečnog sustava, tako da se obrisane datoteke više ne mogu pročitati</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>uništi;obriši;očisti;sigurno;prebriši;slobodan prostor;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Prebriši smeće</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Očisti prostor</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Varijabla HOME nije postavljena: izbornici upravitelja datoteka ostavljeni su nepromijenjeni.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Prebrisivanje slobodnog prostora do kojeg može doći samo administrator</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Potrebna je ovjera da biste kao administrator prebrisali slobodan prostor datotečnog sustava na kojem je mapa koju navodi ova naredba: $(command_line)</translation>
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
        <translation>Prikaži detalje …</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Sakrij detalje …</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>UPORABA: purgex [MOGUĆNOSTI]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   ili: purgex DATOTEKA</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       prikazuje ovu pomoć i izlazi</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  podešava izbornik upravitelja datoteka</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Pokušajte `purgex --help&apos; za više informacija</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Sigurno obriši</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrda</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>mapu</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datoteku</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Jeste li sigurni da želite obrisati %1 %2?</translation>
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
        <translation>U redu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na datotečnom sustavu s kopiranjem pri pisanju ili sa strukturom dnevnika (%1) prebrisivanje ne može jamčiti da je stari sadržaj nestao.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na flash pohrani uređaj čuva stare kopije onoga što se prebrisuje: prebrisivanje ne može jamčiti da je stari sadržaj nestao.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Na preklopnom datotečnom sustavu (%1) prebrisivanje doseže samo njegov gornji sloj: donji slojevi zadržavaju svoje kopije.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na mrežnom ili FUSE datotečnom sustavu (%1) poslužitelj odlučuje što se čuva: prebrisivanje ne može jamčiti da je stari sadržaj nestao.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 je vrh montiranog datotečnog sustava (%2): ono što sadrži briše se, a sama točka montiranja ostaje.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nepoznat izvor</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n datoteka ne može se prebrisati: pripada drugom korisniku.</numerusform>
            <numerusform>%n datoteke ne mogu se prebrisati: pripadaju drugom korisniku.</numerusform>
            <numerusform>%n datoteka ne mogu se prebrisati: pripadaju drugom korisniku.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n datoteka ne može se obrisati: nepromjenjiva je ili samo za dodavanje.</numerusform>
            <numerusform>%n datoteke ne mogu se obrisati: nepromjenjive su ili samo za dodavanje.</numerusform>
            <numerusform>%n datoteka ne mogu se obrisati: nepromjenjive su ili samo za dodavanje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n stavka ne može se obrisati: nemate dopuštenje mijenjati mapu u kojoj se nalazi. Brisanje se ondje zaustavlja, prije nego što se išta od nje prebriše.</numerusform>
            <numerusform>%n stavke ne mogu se obrisati: nemate dopuštenje mijenjati mape u kojima se nalaze. Brisanje se ondje zaustavlja, prije nego što se išta od njih prebriše.</numerusform>
            <numerusform>%n stavki ne mogu se obrisati: nemate dopuštenje mijenjati mape u kojima se nalaze. Brisanje se ondje zaustavlja, prije nego što se išta od njih prebriše.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n mapa ne može se isprazniti: nemate dopuštenje mijenjati je.</numerusform>
            <numerusform>%n mape ne mogu se isprazniti: nemate dopuštenje mijenjati ih.</numerusform>
            <numerusform>%n mapa ne mogu se isprazniti: nemate dopuštenje mijenjati ih.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n stavka unutra je na drugom datotečnom sustavu: brisanje se ondje zaustavlja.</numerusform>
            <numerusform>%n stavke unutra su na drugom datotečnom sustavu: brisanje se zaustavlja kod prve.</numerusform>
            <numerusform>%n stavki unutra je na drugom datotečnom sustavu: brisanje se zaustavlja kod prve.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>i još %Ln</numerusform>
            <numerusform>i još %Ln</numerusform>
            <numerusform>i još %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Ovo je vaša osobna mapa.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 je vaša osobna mapa.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Ovo je vaša mapa %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 je vaša mapa %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Ova mapa sadrži vašu osobnu mapu.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 sadrži vašu osobnu mapu.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln datoteka, %1</numerusform>
            <numerusform>%Ln datoteke, %1</numerusform>
            <numerusform>%Ln datoteka, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Najmanje %Ln datoteka, %1</numerusform>
            <numerusform>Najmanje %Ln datoteke, %1</numerusform>
            <numerusform>Najmanje %Ln datoteka, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Brojanje... %Ln datoteka, %1</numerusform>
            <numerusform>Brojanje... %Ln datoteke, %1</numerusform>
            <numerusform>Brojanje... %Ln datoteka, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln mapi</numerusform>
            <numerusform>%Ln mape</numerusform>
            <numerusform>%Ln mapa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln datoteka u %1, %2</numerusform>
            <numerusform>%Ln datoteke u %1, %2</numerusform>
            <numerusform>%Ln datoteka u %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Najmanje %Ln datoteka u %1, %2</numerusform>
            <numerusform>Najmanje %Ln datoteke u %1, %2</numerusform>
            <numerusform>Najmanje %Ln datoteka u %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Brojanje... %Ln datoteka u %1, %2</numerusform>
            <numerusform>Brojanje... %Ln datoteke u %1, %2</numerusform>
            <numerusform>Brojanje... %Ln datoteka u %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Jeste li sigurni da želite obrisati ovu %Ln stavku?</numerusform>
            <numerusform>Jeste li sigurni da želite obrisati ove %Ln stavke?</numerusform>
            <numerusform>Jeste li sigurni da želite obrisati ovih %Ln stavki?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Brojanje...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Jeste li sigurni da želite obrisati samu mapu %1, sa svime što sadrži?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Sigurno se mogu brisati samo datoteke na ovom računalu.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Ništa nije obrisano: %n od odabranih stavki ne postoji.</numerusform>
            <numerusform>Ništa nije obrisano: %n od odabranih stavki ne postoje.</numerusform>
            <numerusform>Ništa nije obrisano: %n od odabranih stavki ne postoji.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Ništa nije obrisano: %1 ne postoji.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nema zaslona na kojem bi se zatražila potvrda: ništa nije obrisano.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Korijenska mapa &quot;/&quot; nikada se ne briše.</translation>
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
        <translation>%1 u smeću</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 u smeću, bez zapisa o tome odakle potječe</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajta</numerusform>
            <numerusform>%Ln bajtova</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Sigurno brisanje</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Prije pogreške obrisana je %Ln datoteka, prebrisano %1.</numerusform>
            <numerusform>Prije pogreške obrisane su %Ln datoteke, prebrisano %1.</numerusform>
            <numerusform>Prije pogreške obrisano je %Ln datoteka, prebrisano %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Obrisana je %Ln datoteka, prebrisano %1.</numerusform>
            <numerusform>Obrisane su %Ln datoteke, prebrisano %1.</numerusform>
            <numerusform>Obrisano je %Ln datoteka, prebrisano %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 ostaje: na njemu je montiran datotečni sustav.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n datoteka još ima druga imena; njezin sadržaj nije prebrisan.</numerusform>
            <numerusform>%n datoteke još imaju druga imena; njihov sadržaj nije prebrisan.</numerusform>
            <numerusform>%n datoteka još imaju druga imena; njihov sadržaj nije prebrisan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Obrisan je %Ln zapis o stavci koja više nije u smeću.</numerusform>
            <numerusform>Obrisana su %Ln zapisa o stavkama koje više nisu u smeću.</numerusform>
            <numerusform>Obrisano je %Ln zapisa o stavkama koje više nisu u smeću.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 prikazuje ili navodi obrisanu datoteku i ima druga imena: sadržaj ostaje pod njima.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Nije sve obrisano: %Ln stavka se promijenila ili nestala nakon pitanja i ostavljena je nepromijenjena.</numerusform>
            <numerusform>Nije sve obrisano: %Ln stavke su se promijenile ili nestale nakon pitanja i ostavljene su nepromijenjene.</numerusform>
            <numerusform>Nije sve obrisano: %Ln stavki se promijenilo ili nestalo nakon pitanja i ostavljeno je nepromijenjeno.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Brisanje je uspjelo</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Nije sve obrisano: dio je ostavljen nepromijenjen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln od odabranih stavki još je ondje, u cijelosti ili djelomično.</numerusform>
            <numerusform>%Ln od odabranih stavki još su ondje, u cijelosti ili djelomično.</numerusform>
            <numerusform>%Ln od odabranih stavki još je ondje, u cijelosti ili djelomično.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Zaustavljeno: obrisana je %Ln datoteka, prebrisano %1.</numerusform>
            <numerusform>Zaustavljeno: obrisane su %Ln datoteke, prebrisano %1.</numerusform>
            <numerusform>Zaustavljeno: obrisano je %Ln datoteka, prebrisano %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Ništa nije obrisano.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Ništa nije obrisano: brisanje se nije moglo pokrenuti.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Možda su dosegnuta ograničenja sustava za procese ili memoriju.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Zaustavljanje nakon trenutne datoteke...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Napredak brisanja</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Koliki je dio odabira prebrisan i obrisan</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Koliko je datoteka obrisano i ime trenutne</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Otprilike koliko će brisanje još trajati</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Zaustavlja se nakon trenutne datoteke: ono što dotad nije obrisano ostaje</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>još oko %n sekunda</numerusform>
            <numerusform>još oko %n sekunde</numerusform>
            <numerusform>još oko %n sekundi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>još oko %n minuta</numerusform>
            <numerusform>još oko %n minute</numerusform>
            <numerusform>još oko %n minuta</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>još oko %n sat</numerusform>
            <numerusform>još oko %n sata</numerusform>
            <numerusform>još oko %n sati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 od %Ln datoteke - %2</numerusform>
            <numerusform>%L1 od %Ln datoteke - %2</numerusform>
            <numerusform>%L1 od %Ln datoteka - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n datoteka obrisana - %1</numerusform>
            <numerusform>%n datoteke obrisane - %1</numerusform>
            <numerusform>%n datoteka obrisano - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, prolaz %2 od %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred se ne može pokrenuti</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Mapa %1 ne može se obrisati</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Datoteka %1 ne može se obrisati</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 je na pohrani s kopiranjem pri pisanju: za njezino prebrisivanje potrebno je %2, a slobodno je %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 je rijetka datoteka: za njezino prebrisivanje potrebno je %2, a slobodno je %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Nedovoljno dopuštenja</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Predmemorija veličina %1 je oštećena i sadrži više od %2: bit će ostavljena nepromijenjena.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Predmemorija veličina %1 je oštećena: bit će obrisana, a %2 koje sadrži bit će prebrisano.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 je bio oštećen (nije obična datoteka ili je prevelik za čitanje) i obrisan je.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 je oštećen (prevelik za čitanje) i ostavljen je nepromijenjen.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Jeste li sigurni da želite sigurno obrisati %Ln stavku u smeću?</numerusform>
            <numerusform>Jeste li sigurni da želite sigurno obrisati %Ln stavke u smeću?</numerusform>
            <numerusform>Jeste li sigurni da želite sigurno obrisati %Ln stavki u smeću?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Briše se i %Ln zapis o stavci koja više nije u smeću, a još navodi odakle potječe.</numerusform>
            <numerusform>Brišu se i %Ln zapisa o stavkama koje više nisu u smeću, a još navode odakle potječu.</numerusform>
            <numerusform>Briše se i %Ln zapisa o stavkama koje više nisu u smeću, a još navode odakle potječu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>U smeću nema stavki, ali postoji %Ln zapis o stavci koja više nije ondje, a još navodi odakle potječe. Jeste li sigurni da ga želite sigurno obrisati?</numerusform>
            <numerusform>U smeću nema stavki, ali postoje %Ln zapisa o stavkama kojih više nema ondje, a još navode odakle potječu. Jeste li sigurni da ih želite sigurno obrisati?</numerusform>
            <numerusform>U smeću nema stavki, ali postoji %Ln zapisa o stavkama kojih više nema ondje, a još navode odakle potječu. Jeste li sigurni da ih želite sigurno obrisati?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Jeste li sigurni da želite sigurno obrisati sve iz smeća?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Smeće je prazno.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Ništa nije obrisano iz smeća.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nema zaslona na kojem bi se zatražila potvrda: ništa nije obrisano.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 ostavljen je u smeću nepromijenjen: na njemu je montiran drugi datotečni sustav (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nepoznat izvor</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Mapa smeća %1 ostavljena je nepromijenjena: drugi korisnici mogu preimenovati ono što je u mapi iznad nje, pa se ne može utvrditi da je vaša.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Mapa smeća %1 ostavljena je nepromijenjena: ona je poveznica na drugo mjesto.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Datotečni sustav na %1 nije odgovorio: vaša mapa smeća ondje, ako postoji, ostavljena je nepromijenjena.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Mapa smeća %1 ostavljena je nepromijenjena: na njoj je montiran drugi datotečni sustav.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Radna površina</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Preuzimanja</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Glazba</translation>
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
        <translation>Predlošci</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Snimke</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Ovdje nema datotečnog sustava čiji slobodan prostor smijete prebrisati.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 slobodno (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Slobodan prostor kojeg datotečnog sustava treba prebrisati?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Prebrisati slobodan prostor na %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 na %2 (%3): bit će prebrisano %4 slobodnog prostora.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Najmanje %1 koje %2 čuva za sebe ne može se prebrisati, čak ni kao root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 koje ext4 čuva za sebe ne može se prebrisati, čak ni kao root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Disk će pred kraj na trenutak biti pun: drugi programi tada možda neće moći pisati.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 zadržano je za sustav: samo root to može prebrisati.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Na pohrani s kopiranjem pri pisanju (%1) ono što snimke stanja još čuvaju nije slobodno i ne prebrisuje se.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Flash pogon čuva rezervne blokove do kojih nijedan program ne može doći.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Imena obrisanih datoteka koja mape još čuvaju i ono što sadrži dnevnik datotečnog sustava ne prebrisuju se.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Ništa nije zapisano: zadana mapa je prazna putanja.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Nema zaslona na kojem bi se zatražila potvrda: ništa nije zapisano.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Slobodan prostor na %1 nije prebrisan: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Ništa više nije prebrisano: prebrisivanje kao administrator zahtijeva pkexec iz polkita, koji nije instaliran.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Ništa više nije prebrisano: lozinka administratora nije unesena.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Ništa više nije prebrisano: u ovoj sesiji ne radi agent za ovjeru koji bi zatražio lozinku administratora.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Ništa više nije prebrisano: ovjera administratora nije uspjela ili je polkit ne dopušta.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Ništa više nije prebrisano: pkexec nije pokrenuo administratorovo popunjavanje (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Ništa više nije prebrisano: pkexec se nije mogao pokrenuti.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>administratorovo popunjavanje završilo je bez izvješća o tome kako je prošlo.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Datotečni sustav promijenio se ispod mape.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>datotečni sustav prestao je odgovarati (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>diskovna kvota zaustavila je popunjavanje, a %1 slobodnog prostora nije prebrisano.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>nema više slobodnih inodea, pa se ne može stvoriti datoteka koja bi ga popunila.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>ne može se stvoriti datoteka koja bi ga popunila (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Čišćenje slobodnog prostora</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Odustani</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Vraćanje prostora...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Napredak prebrisivanja</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Koliki je dio slobodnog prostora prebrisan</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Prebrisano</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Preostalo vrijeme</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Zaustavlja prebrisivanje i odmah vraća prostor</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Čeka se lozinka administratora...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 od %2 prebrisano</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Uređaju je javljeno koji su blokovi slobodni (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Uređaj ne prima popis slobodnih blokova: nije mu bilo ništa više za javiti.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Uređaju nije javljeno koji su blokovi slobodni: njegov datotečni sustav (%1) ne prima takav popis.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Uređaju nije javljeno koji su blokovi slobodni: za to je potreban root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Ništa nije zapisano: popunjavanje se nije moglo pokrenuti.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Možda su dosegnuta ograničenja sustava za procese ili memoriju.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 od toga je slobodan prostor za metapodatke: %2 ondje čuva sadržaj malih datoteka, pa sadržaj obrisanih može ostati čitljiv.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Najmanje %1 koje datotečni sustav čuva za sebe nije se moglo prebrisati.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 koje datotečni sustav čuva za sebe nije se moglo prebrisati.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln slobodan inode nije se mogao prebrisati: %1 čuva sadržaj sasvim malih datoteka u njihovim inodeima, pa sadržaj obrisanih može ostati čitljiv.</numerusform>
            <numerusform>%Ln slobodna inodea nisu se mogla prebrisati: %1 čuva sadržaj sasvim malih datoteka u njihovim inodeima, pa sadržaj obrisanih može ostati čitljiv.</numerusform>
            <numerusform>%Ln slobodnih inodea nije se moglo prebrisati: %1 čuva sadržaj sasvim malih datoteka u njihovim inodeima, pa sadržaj obrisanih može ostati čitljiv.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n datoteka koju je ostavilo ranije popunjavanje prvo je obrisana.</numerusform>
            <numerusform>%n datoteke koje je ostavilo ranije popunjavanje prvo su obrisane.</numerusform>
            <numerusform>%n datoteka koje je ostavilo ranije popunjavanje prvo je obrisano.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Zaustavljeno: prebrisano je %1 od %2. Prostor je ponovno slobodan.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Prebriši kao &amp;administrator</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Prebrisano je %1 slobodnog prostora na %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Slobodan prostor na %1 nije se mogao prebrisati: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Prebrisano je %1. Prostor je ponovno slobodan.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Prebrisano je %1. Prostor možda nije ponovno slobodan: administratorovo popunjavanje možda je ostavilo datoteke pod skrivenim imenima u %2, koje sljedeće čišćenje %2 kao administrator briše.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Prebrisano je %1. Prostor možda nije ponovno slobodan: sljedeće čišćenje ovog datotečnog sustava vraća ono što je ovo ostavilo.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>administratorovo popunjavanje nije dobilo mapu za popunjavanje.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>mapa više nije ona koja je odabrana.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>administratorovu popunjavanju nije rečeno tko ga je zatražio.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>administratorovo popunjavanje nije moglo provjeriti smijete li pisati u %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>popunjavanje se nije moglo pokrenuti.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>popunjavanje nije uspjelo, bez objašnjenja zašto.</translation>
    </message>
</context>
</TS>
