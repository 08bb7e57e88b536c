<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lv_LV">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln neseno datņu ieraksts</numerusform>
            <numerusform>%Ln neseno datņu ieraksti</numerusform>
            <numerusform>%Ln neseno datņu ierakstu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>un tās %Ln sīktēls un %1</numerusform>
            <numerusform>un tās %Ln sīktēli un %1</numerusform>
            <numerusform>un tās %Ln sīktēlu un %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>un tās %Ln sīktēls un %1</numerusform>
            <numerusform>un tās %Ln sīktēli un %1</numerusform>
            <numerusform>un tās %Ln sīktēlu un %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>un to %Ln sīktēls un %1</numerusform>
            <numerusform>un to %Ln sīktēli un %1</numerusform>
            <numerusform>un to %Ln sīktēlu un %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>un tās %Ln sīktēls</numerusform>
            <numerusform>un tās %Ln sīktēli</numerusform>
            <numerusform>un tās %Ln sīktēlu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>un tās %Ln sīktēls</numerusform>
            <numerusform>un tās %Ln sīktēli</numerusform>
            <numerusform>un tās %Ln sīktēlu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>un to %Ln sīktēls</numerusform>
            <numerusform>un to %Ln sīktēli</numerusform>
            <numerusform>un to %Ln sīktēlu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>un tās %Ln neseno datņu ieraksts</numerusform>
            <numerusform>un tās %Ln neseno datņu ieraksti</numerusform>
            <numerusform>un tās %Ln neseno datņu ierakstu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>un tās %Ln neseno datņu ieraksts</numerusform>
            <numerusform>un tās %Ln neseno datņu ieraksti</numerusform>
            <numerusform>un tās %Ln neseno datņu ierakstu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>un to %Ln neseno datņu ieraksts</numerusform>
            <numerusform>un to %Ln neseno datņu ieraksti</numerusform>
            <numerusform>un to %Ln neseno datņu ierakstu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n sīktēlu vai neseno datņu ierakstu nevar izdzēst: jums nav atļaujas mainīt mapi, kurā tas atrodas.</numerusform>
            <numerusform>%n sīktēlus vai neseno datņu ierakstus nevar izdzēst: jums nav atļaujas mainīt mapes, kurās tie atrodas.</numerusform>
            <numerusform>%n sīktēlu vai neseno datņu ierakstu nevar izdzēst: jums nav atļaujas mainīt mapes, kurās tie atrodas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Izdzēsts arī: %Ln sīktēls un %1.</numerusform>
            <numerusform>Izdzēsti arī: %Ln sīktēli un %1.</numerusform>
            <numerusform>Izdzēsts arī: %Ln sīktēlu un %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln neseno datņu ieraksts</numerusform>
            <numerusform>%Ln neseno datņu ieraksti</numerusform>
            <numerusform>%Ln neseno datņu ierakstu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Izdzēsts arī: %Ln sīktēls.</numerusform>
            <numerusform>Izdzēsti arī: %Ln sīktēli.</numerusform>
            <numerusform>Izdzēsts arī: %Ln sīktēlu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Izdzēsts arī: %Ln neseno datņu ieraksts.</numerusform>
            <numerusform>Izdzēsti arī: %Ln neseno datņu ieraksti.</numerusform>
            <numerusform>Izdzēsts arī: %Ln neseno datņu ierakstu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 rāda vai nosauc izdzēstu datni, un to nevarēja izdzēst.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 rāda vai nosauc izdzēstu datni, un tam ir arī citi nosaukumi: tā saturs saglabājas ar tiem.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln izdzēstas datnes ieraksts paliek neseno datņu sarakstā.</numerusform>
            <numerusform>%Ln izdzēstu datņu ieraksti paliek neseno datņu sarakstā.</numerusform>
            <numerusform>%Ln izdzēstu datņu ierakstu paliek neseno datņu sarakstā.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Sīktēlu mape %1 ir saite: tai netiek sekots, un tajā joprojām var būt izdzēsto vienumu sīktēli.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Sīktēlu mape %1 atrodas citā datņu sistēmā: tās saturs netiek pārbaudīts, un tajā joprojām var būt izdzēsto vienumu sīktēli.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Neseno dokumentu mape %1 ir saite: tai netiek sekots, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Neseno dokumentu mape %1 atrodas citā datņu sistēmā: tās saturs netiek pārbaudīts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Kešatmiņas mape %1 neatbildēja: izdzēsto vienumu sīktēli var palikt tajā.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Datu mape %1 neatbildēja: izdzēsto vienumu ieraksti var palikt tajā.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Neseno datņu saraksts %1 ir saite: tas tiek atstāts neskarts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Neseno datņu saraksts %1 pieder citam lietotājam: tas tiek atstāts neskarts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Neseno datņu saraksts %1 ir lielāks par %2: tas tiek atstāts neskarts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Neseno datņu saraksts %1 nav parasta datne: tas tiek atstāts neskarts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Neseno datņu sarakstu %1 nevar nolasīt (%2): tas tiek atstāts neskarts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Neseno datņu saraksts %1 ir bojāts: tas tiek atstāts neskarts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Neseno datņu saraksts %1 ir tikai lasāms: tas tiek atstāts neskarts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Neseno datņu sarakstam %1 ir arī citi nosaukumi: tas tiek atstāts neskarts, un tajā joprojām var būt izdzēsto vienumu nosaukumi.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Neseno datņu sarakstā %1 nevarēja ierakstīt: %2. Tas tika atstāts neskarts.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Neseno datņu saraksta %1 veco saturu nevarēja pārrakstīt.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Neseno datņu saraksts %1 nepārtraukti mainījās: tas tika atstāts neskarts.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Tā ir piemontēta tikai lasīšanai.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Tā atrodas atmiņā (%1): tur izdzēstais pazūd, kad tā tiek nomontēta.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Tā ir pārklājuma (overlay) datņu sistēma (%1): tās brīvā vieta ir zem tās esošo datņu sistēmu brīvā vieta.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Tā neatrodas šī datora diskā (%1): to, kas tiek saglabāts, nosaka aiz tās esošais serveris vai programma.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Tā ir kodola paša skats uz sevi (%1): tajā nav nevienas datnes diskā.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Jums nav atļaujas rakstīt šeit: %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Tās datņu sistēma nav montējumu tabulā, ko redz purgex, tāpēc nevar noteikt, kas tā ir.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 nav mape, ko var nolasīt.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 pievienots programmā %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 pievienots programmā %2 (lai to redzētu, pārstartējiet %2)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 pievienots programmā %2 (lai to ielādētu, palaidiet &quot;nautilus -q&quot;)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 jau ir programmā %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 izņemts no programmas %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 nevarēja mainīt programmā %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 pievienots lietotņu izvēlnei</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 jau ir lietotņu izvēlnē</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 izņemts no lietotņu izvēlnes</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 nevarēja mainīt lietotņu izvēlnē</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Datņu pārvaldnieku izvēlnes tika atstātas neskartas: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 nav tikai jūsu mape</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>tās vēl maina cita šīs programmas palaišana</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 nav pareizi veidots (%2): tas tika atstāts neskarts.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 nevar droši rediģēt (%2): tas tika atstāts neskarts.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 ir tikai lasāms: tas tika atstāts neskarts.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Droši iztukšot miskasti</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Droši pārrakstīt brīvo vietu</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Pārrakstīt visu miskastē esošo un izdzēst, lai to vairs nevarētu nolasīt</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>smalcināt;dzēst;izdzēst;notīrīt;droši;miskaste;iztukšot;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Pārrakstīt datņu sistēmas brīvo vietu, lai izdzēstās datnes vairs nevarētu nolasīt</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>smalcināt;notīrīt;droši;pārrakstīt;brīvā vieta;disks;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Dzēst miskasti</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Tīrīt brīvo vietu</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME nav iestatīts: datņu pārvaldnieku izvēlnes tika atstātas neskartas.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Pārrakstīt brīvo vietu, kurai var piekļūt tikai administrators</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Nepieciešama autentifikācija, lai kā administrators pārrakstītu tās datņu sistēmas brīvo vietu, kurā atrodas šīs komandas norādītā mape: $(command_line)</translation>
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
        <translation>Rādīt sīkāku informāciju...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Slēpt sīkāku informāciju...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>LIETOŠANA: purgex [OPCIJAS]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   vai: purgex DATNE</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       parādīt šo palīdzību un iziet</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  konfigurēt datņu pārvaldnieka izvēlni</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Plašākai informācijai mēģiniet `purgex --help&apos;</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Droši dzēst</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Apstiprinājums</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>mapi</translation>
    </message>
    <message>
        <source>file</source>
        <translation>datni</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Vai tiešām vēlaties dzēst %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Jā</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nē</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Labi</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Copy-on-write vai žurnālstruktūras datņu sistēmā (%1) pārrakstīšana negarantē, ka vecais saturs ir zudis.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Zibatmiņā ierīce saglabā pārrakstītā vecās kopijas: pārrakstīšana negarantē, ka vecais saturs ir zudis.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Pārklājuma (overlay) datņu sistēmā (%1) pārrakstīšana sasniedz tikai tās augšējo slāni: apakšējie slāņi saglabā savas kopijas.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Tīkla vai FUSE datņu sistēmā (%1) to, kas tiek saglabāts, nosaka serveris: pārrakstīšana negarantē, ka vecais saturs ir zudis.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 ir piemontētas datņu sistēmas (%2) augšējā mape: tās saturs tiek izdzēsts, bet pats montēšanas punkts paliek.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nezināms avots</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n datni nevar pārrakstīt: tā pieder citam lietotājam.</numerusform>
            <numerusform>%n datnes nevar pārrakstīt: tās pieder citam lietotājam.</numerusform>
            <numerusform>%n datņu nevar pārrakstīt: tās pieder citam lietotājam.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n datni nevar izdzēst: tā ir nemaināma vai tikai papildināma.</numerusform>
            <numerusform>%n datnes nevar izdzēst: tās ir nemaināmas vai tikai papildināmas.</numerusform>
            <numerusform>%n datņu nevar izdzēst: tās ir nemaināmas vai tikai papildināmas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n vienumu nevar izdzēst: jums nav atļaujas mainīt mapi, kurā tas atrodas. Dzēšana apstājas tur, pirms kaut kas no tā tiek pārrakstīts.</numerusform>
            <numerusform>%n vienumus nevar izdzēst: jums nav atļaujas mainīt mapes, kurās tie atrodas. Dzēšana apstājas tur, pirms kaut kas no tiem tiek pārrakstīts.</numerusform>
            <numerusform>%n vienumu nevar izdzēst: jums nav atļaujas mainīt mapes, kurās tie atrodas. Dzēšana apstājas tur, pirms kaut kas no tiem tiek pārrakstīts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n mapi nevar iztukšot: jums nav atļaujas to mainīt.</numerusform>
            <numerusform>%n mapes nevar iztukšot: jums nav atļaujas tās mainīt.</numerusform>
            <numerusform>%n mapju nevar iztukšot: jums nav atļaujas tās mainīt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n tajā esošs vienums atrodas citā datņu sistēmā: dzēšana tur apstājas.</numerusform>
            <numerusform>%n tajā esoši vienumi atrodas citā datņu sistēmā: dzēšana apstājas pie pirmā no tiem.</numerusform>
            <numerusform>%n tajā esošu vienumu atrodas citā datņu sistēmā: dzēšana apstājas pie pirmā no tiem.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>un vēl %Ln</numerusform>
            <numerusform>un vēl %Ln</numerusform>
            <numerusform>un vēl %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Šī ir jūsu mājas mape.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 ir jūsu mājas mape.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Šī ir jūsu mape %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 ir jūsu mape %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Šajā mapē atrodas jūsu mājas mape.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 satur jūsu mājas mapi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln datne, %1</numerusform>
            <numerusform>%Ln datnes, %1</numerusform>
            <numerusform>%Ln datņu, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Vismaz %Ln datne, %1</numerusform>
            <numerusform>Vismaz %Ln datnes, %1</numerusform>
            <numerusform>Vismaz %Ln datņu, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Skaita... %Ln datne, %1</numerusform>
            <numerusform>Skaita... %Ln datnes, %1</numerusform>
            <numerusform>Skaita... %Ln datņu, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln mapē</numerusform>
            <numerusform>%Ln mapēs</numerusform>
            <numerusform>%Ln mapēs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln datne %1, %2</numerusform>
            <numerusform>%Ln datnes %1, %2</numerusform>
            <numerusform>%Ln datņu %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Vismaz %Ln datne %1, %2</numerusform>
            <numerusform>Vismaz %Ln datnes %1, %2</numerusform>
            <numerusform>Vismaz %Ln datņu %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Skaita... %Ln datne %1, %2</numerusform>
            <numerusform>Skaita... %Ln datnes %1, %2</numerusform>
            <numerusform>Skaita... %Ln datņu %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Vai tiešām vēlaties dzēst šo %Ln vienumu?</numerusform>
            <numerusform>Vai tiešām vēlaties dzēst šos %Ln vienumus?</numerusform>
            <numerusform>Vai tiešām vēlaties dzēst šos %Ln vienumus?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Skaita...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Vai tiešām vēlaties dzēst pašu mapi %1 ar visu tās saturu?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Droši izdzēst var tikai šī datora datnes.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nekas netika izdzēsts: %n no izvēlētajiem vienumiem nepastāv.</numerusform>
            <numerusform>Nekas netika izdzēsts: %n no izvēlētajiem vienumiem nepastāv.</numerusform>
            <numerusform>Nekas netika izdzēsts: %n no izvēlētajiem vienumiem nepastāv.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nekas netika izdzēsts: %1 nepastāv.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nav displeja, kurā prasīt apstiprinājumu: nekas netika izdzēsts.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Saknes mape &quot;/&quot; nekad netiek dzēsta.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 no %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 miskastē</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 miskastē, bez ieraksta par to, no kurienes tas nāk</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln baits</numerusform>
            <numerusform>%Ln baiti</numerusform>
            <numerusform>%Ln baitu</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Droši dzēst</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln datne izdzēsta pirms kļūmes, %1 pārrakstīts.</numerusform>
            <numerusform>%Ln datnes izdzēstas pirms kļūmes, %1 pārrakstīts.</numerusform>
            <numerusform>%Ln datņu izdzēsts pirms kļūmes, %1 pārrakstīts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln datne izdzēsta, %1 pārrakstīts.</numerusform>
            <numerusform>%Ln datnes izdzēstas, %1 pārrakstīts.</numerusform>
            <numerusform>%Ln datņu izdzēsts, %1 pārrakstīts.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 paliek: tajā ir piemontēta datņu sistēma.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n datnei joprojām ir citi nosaukumi; tās saturs netika pārrakstīts.</numerusform>
            <numerusform>%n datnēm joprojām ir citi nosaukumi; to saturs netika pārrakstīts.</numerusform>
            <numerusform>%n datņu joprojām ir citi nosaukumi; to saturs netika pārrakstīts.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Izdzēsts %Ln ieraksts par vienumu, kas vairs nav miskastē.</numerusform>
            <numerusform>Izdzēsti %Ln ieraksti par vienumiem, kas vairs nav miskastē.</numerusform>
            <numerusform>Izdzēsts %Ln ierakstu par vienumiem, kas vairs nav miskastē.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 rāda vai nosauc izdzēstu datni, un tam ir arī citi nosaukumi: tā saturs saglabājas ar tiem.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Ne viss tika izdzēsts: %Ln vienums pēc jautājuma mainījās vai pazuda, un tas tika atstāts neskarts.</numerusform>
            <numerusform>Ne viss tika izdzēsts: %Ln vienumi pēc jautājuma mainījās vai pazuda, un tie tika atstāti neskarti.</numerusform>
            <numerusform>Ne viss tika izdzēsts: %Ln vienumu pēc jautājuma mainījās vai pazuda, un tie tika atstāti neskarti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Veiksmīgi izdzēsts</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Ne viss tika izdzēsts: daļa tika atstāta neskarta.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln no izvēlētajiem vienumiem joprojām ir vietā, pilnībā vai daļēji.</numerusform>
            <numerusform>%Ln no izvēlētajiem vienumiem joprojām ir vietā, pilnībā vai daļēji.</numerusform>
            <numerusform>%Ln no izvēlētajiem vienumiem joprojām ir vietā, pilnībā vai daļēji.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Apturēts: %Ln datne izdzēsta, %1 pārrakstīts.</numerusform>
            <numerusform>Apturēts: %Ln datnes izdzēstas, %1 pārrakstīts.</numerusform>
            <numerusform>Apturēts: %Ln datņu izdzēsts, %1 pārrakstīts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nekas netika izdzēsts.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nekas netika izdzēsts: dzēšanu nevarēja sākt.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Iespējams, ir sasniegti sistēmas procesu vai atmiņas ierobežojumi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Apstājas pēc pašreizējās datnes...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Dzēšanas gaita</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Cik liela daļa atlases ir pārrakstīta un izdzēsta</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Cik datņu jau ir izdzēstas, un pašlaik apstrādātās datnes nosaukums</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Aptuveni cik ilgi vēl ilgs dzēšana</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Apstājas pēc pašreizējās datnes: tas, kas līdz tam nav izdzēsts, paliek</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>atlikusi aptuveni %n sekunde</numerusform>
            <numerusform>atlikušas aptuveni %n sekundes</numerusform>
            <numerusform>atlicis aptuveni %n sekunžu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>atlikusi aptuveni %n minūte</numerusform>
            <numerusform>atlikušas aptuveni %n minūtes</numerusform>
            <numerusform>atlicis aptuveni %n minūšu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>atlikusi aptuveni %n stunda</numerusform>
            <numerusform>atlikušas aptuveni %n stundas</numerusform>
            <numerusform>atlicis aptuveni %n stundu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 no %Ln datnes - %2</numerusform>
            <numerusform>%L1 no %Ln datnēm - %2</numerusform>
            <numerusform>%L1 no %Ln datnēm - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n datne izdzēsta - %1</numerusform>
            <numerusform>%n datnes izdzēstas - %1</numerusform>
            <numerusform>%n datņu izdzēsts - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, piegājiens %2 no %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred nevar palaist</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Nevar izdzēst mapi %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Nevar izdzēst datni %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 atrodas copy-on-write krātuvē: tās pārrakstīšanai vajag %2, un brīvā vieta ir %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 ir retināta datne: tās pārrakstīšanai vajag %2, un brīvā vieta ir %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Nepietiek atļauju</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Izmēru kešatmiņa %1 ir bojāta un satur vairāk nekā %2: tā tiks atstāta neskarta.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Izmēru kešatmiņa %1 ir bojāta: tā tiks izdzēsta, un tajā esošie %2 tiks pārrakstīti.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 bija bojāts (nav parasta datne vai ir pārāk liels, lai to nolasītu) un tika izdzēsts.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 ir bojāts (pārāk liels, lai to nolasītu) un tika atstāts neskarts.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Vai tiešām vēlaties droši dzēst %Ln vienumu miskastē?</numerusform>
            <numerusform>Vai tiešām vēlaties droši dzēst %Ln vienumus miskastē?</numerusform>
            <numerusform>Vai tiešām vēlaties droši dzēst %Ln vienumus miskastē?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Tiek dzēsts arī %Ln ieraksts par vienumu, kas vairs nav miskastē un kurā joprojām norādīts, no kurienes tas nāk.</numerusform>
            <numerusform>Tiek dzēsti arī %Ln ieraksti par vienumiem, kas vairs nav miskastē un kuros joprojām norādīts, no kurienes tie nāk.</numerusform>
            <numerusform>Tiek dzēsts arī %Ln ierakstu par vienumiem, kas vairs nav miskastē un kuros joprojām norādīts, no kurienes tie nāk.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Miskastē nav vienumu, bet ir %Ln ieraksts par vienumu, kas tur vairs nav un kurā joprojām norādīts, no kurienes tas nāk. Vai tiešām vēlaties to droši dzēst?</numerusform>
            <numerusform>Miskastē nav vienumu, bet ir %Ln ieraksti par vienumiem, kas tur vairs nav un kuros joprojām norādīts, no kurienes tie nāk. Vai tiešām vēlaties tos droši dzēst?</numerusform>
            <numerusform>Miskastē nav vienumu, bet ir %Ln ierakstu par vienumiem, kas tur vairs nav un kuros joprojām norādīts, no kurienes tie nāk. Vai tiešām vēlaties tos droši dzēst?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Vai tiešām vēlaties droši dzēst visu miskastē esošo?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Miskaste ir tukša.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>No miskastes nekas netika izdzēsts.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nav displeja, kurā prasīt apstiprinājumu: nekas netika izdzēsts.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 tika atstāts miskastē neskarts: tajā ir piemontēta cita datņu sistēma (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nezināms avots</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Miskastes mape %1 tika atstāta neskarta: citi lietotāji var pārdēvēt tās virsmapes saturu, tāpēc nevar noteikt, vai tā ir jūsu.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Miskastes mape %1 tika atstāta neskarta: tā ir saite uz citu vietu.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Datņu sistēma vietā %1 neatbildēja: jūsu miskastes mape tur, ja tāda ir, tika atstāta neskarta.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Miskastes mape %1 tika atstāta neskarta: tajā ir piemontēta cita datņu sistēma.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Darbvirsma</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenti</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Lejupielādes</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Mūzika</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Attēli</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiskie</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Veidnes</translation>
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
        <translation>Šeit nav datņu sistēmas, kuras brīvo vietu jūs drīkstētu pārrakstīt.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 brīvā vieta (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Kuras datņu sistēmas brīvo vietu pārrakstīt?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Pārrakstīt %1 brīvo vietu?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 vietā %2 (%3): tiks pārrakstīti %4 brīvās vietas.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Vismaz %1, ko %2 patur sev, nevar pārrakstīt pat root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, ko ext4 patur sev, nevar pārrakstīt pat root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Tuvu beigām disks uz brīdi būs pilns: citām programmām tad var neizdoties rakstīt.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 ir rezervēti sistēmai: tos var pārrakstīt tikai root.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Copy-on-write krātuvē (%1) tas, ko joprojām satur momentuzņēmumi, nav brīvs un netiek pārrakstīts.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Zibatmiņas diskam ir rezerves bloki, kuriem nevar piekļūt neviena programma.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Izdzēsto datņu nosaukumi, ko mapes joprojām glabā, un datņu sistēmas žurnāla saturs netiek pārrakstīti.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nekas netika ierakstīts: norādītā mape ir tukšs ceļš.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Nav displeja, kurā prasīt apstiprinājumu: nekas netika ierakstīts.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1 brīvā vieta netiek pārrakstīta: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nekas vairāk netika pārrakstīts: pārrakstīšanai ar administratora tiesībām vajag polkit pkexec, kas nav instalēts.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nekas vairāk netika pārrakstīts: administratora parole netika ievadīta.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nekas vairāk netika pārrakstīts: šajā sesijā nedarbojas autentifikācijas aģents, kas prasītu administratora paroli.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nekas vairāk netika pārrakstīts: administratora autentifikācija neizdevās, vai polkit to neatļauj.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nekas vairāk netika pārrakstīts: pkexec nepalaida administratora aizpildīšanu (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nekas vairāk netika pārrakstīts: pkexec nevarēja palaist.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>administratora aizpildīšana beidzās, nepaziņojot, kā tā noritēja.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Datņu sistēma zem mapes mainījās.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>datņu sistēma pārstāja atbildēt (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>diska kvota apturēja aizpildīšanu, un %1 brīvās vietas palika nepārrakstīti.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>tajā nav palicis neviena brīva i-mezgla, tāpēc nevar izveidot datni, lai to aizpildītu.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>nevar izveidot datni, lai to aizpildītu (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Notīrīt brīvo vietu</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atcelt</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Atbrīvo vietu...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Pārrakstīšanas gaita</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Cik liela daļa brīvās vietas ir pārrakstīta</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Pārrakstīts</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Atlikušais laiks</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Aptur pārrakstīšanu un uzreiz atbrīvo vietu</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Gaida administratora paroli...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 no %2 pārrakstīts</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Ierīcei tika paziņots, kuri bloki ir brīvi (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Ierīce nepieņem brīvo bloku sarakstu: tai nebija vairāk ko paziņot.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Ierīcei netika paziņots, kuri bloki ir brīvi: tās datņu sistēma (%1) nepieņem šādu sarakstu.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Ierīcei netika paziņots, kuri bloki ir brīvi: tam vajag root tiesības (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nekas netika ierakstīts: aizpildīšanu nevarēja sākt.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Iespējams, ir sasniegti sistēmas procesu vai atmiņas ierobežojumi.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 no tā ir brīva metadatu vieta: %2 tur glabā mazu datņu saturu, tāpēc izdzēsto datņu saturs var palikt nolasāms.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Vismaz %1, ko datņu sistēma patur sev, nevarēja pārrakstīt.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, ko datņu sistēma patur sev, nevarēja pārrakstīt.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln brīvo i-mezglu nevarēja pārrakstīt: %1 glabā ļoti mazu datņu saturu to i-mezglos, tāpēc izdzēsto datņu saturs var palikt nolasāms.</numerusform>
            <numerusform>%Ln brīvos i-mezglus nevarēja pārrakstīt: %1 glabā ļoti mazu datņu saturu to i-mezglos, tāpēc izdzēsto datņu saturs var palikt nolasāms.</numerusform>
            <numerusform>%Ln brīvo i-mezglu nevarēja pārrakstīt: %1 glabā ļoti mazu datņu saturu to i-mezglos, tāpēc izdzēsto datņu saturs var palikt nolasāms.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n datne, ko atstāja iepriekšēja aizpildīšana, vispirms tika izdzēsta.</numerusform>
            <numerusform>%n datnes, ko atstāja iepriekšēja aizpildīšana, vispirms tika izdzēstas.</numerusform>
            <numerusform>%n datņu, ko atstāja iepriekšēja aizpildīšana, vispirms tika izdzēsts.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Apturēts: bija pārrakstīts %1 no %2. Vieta atkal ir brīva.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Pārrakstīt kā &amp;administrators</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 brīvās vietas pārrakstīts vietā %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>%1 brīvo vietu nevarēja pārrakstīt: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Bija pārrakstīts %1. Vieta atkal ir brīva.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Bija pārrakstīts %1. Vieta var vēl nebūt brīva: administratora aizpildīšana varēja atstāt datnes ar slēptiem nosaukumiem vietā %2, un tās izdzēsīs nākamā %2 tīrīšana ar administratora tiesībām.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Bija pārrakstīts %1. Vieta var vēl nebūt brīva: nākamā šīs datņu sistēmas tīrīšana atbrīvos to, ko atstāja šī.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>administratora aizpildīšanai netika norādīta mape, ko aizpildīt.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>mape vairs nav tā, kas tika izvēlēta.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>administratora aizpildīšanai netika paziņots, kas to pieprasīja.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>administratora aizpildīšana nevarēja pārbaudīt, vai jūs drīkstat rakstīt vietā %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>aizpildīšanu nevarēja sākt.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>aizpildīšana neizdevās, nenorādot iemeslu.</translation>
    </message>
</context>
</TS>
