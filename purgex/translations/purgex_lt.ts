<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="lt_LT">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln nesenų failų įrašas</numerusform>
            <numerusform>%Ln nesenų failų įrašai</numerusform>
            <numerusform>%Ln nesenų failų įrašų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ir jo %Ln miniatiūra ir %1</numerusform>
            <numerusform>ir jo %Ln miniatiūros ir %1</numerusform>
            <numerusform>ir jo %Ln miniatiūrų ir %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ir jo %Ln miniatiūra ir %1</numerusform>
            <numerusform>ir jo %Ln miniatiūros ir %1</numerusform>
            <numerusform>ir jo %Ln miniatiūrų ir %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>ir jų %Ln miniatiūra ir %1</numerusform>
            <numerusform>ir jų %Ln miniatiūros ir %1</numerusform>
            <numerusform>ir jų %Ln miniatiūrų ir %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ir jo %Ln miniatiūra</numerusform>
            <numerusform>ir jo %Ln miniatiūros</numerusform>
            <numerusform>ir jo %Ln miniatiūrų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ir jo %Ln miniatiūra</numerusform>
            <numerusform>ir jo %Ln miniatiūros</numerusform>
            <numerusform>ir jo %Ln miniatiūrų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>ir jų %Ln miniatiūra</numerusform>
            <numerusform>ir jų %Ln miniatiūros</numerusform>
            <numerusform>ir jų %Ln miniatiūrų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ir jo %Ln nesenų failų įrašas</numerusform>
            <numerusform>ir jo %Ln nesenų failų įrašai</numerusform>
            <numerusform>ir jo %Ln nesenų failų įrašų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ir jo %Ln nesenų failų įrašas</numerusform>
            <numerusform>ir jo %Ln nesenų failų įrašai</numerusform>
            <numerusform>ir jo %Ln nesenų failų įrašų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>ir jų %Ln nesenų failų įrašas</numerusform>
            <numerusform>ir jų %Ln nesenų failų įrašai</numerusform>
            <numerusform>ir jų %Ln nesenų failų įrašų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatiūros ar nesenų failų įrašo ištrinti negalima: jums neleidžiama keisti aplanko, kuriame jis yra.</numerusform>
            <numerusform>%n miniatiūrų ar nesenų failų įrašų ištrinti negalima: jums neleidžiama keisti aplankų, kuriuose jie yra.</numerusform>
            <numerusform>%n miniatiūrų ar nesenų failų įrašų ištrinti negalima: jums neleidžiama keisti aplankų, kuriuose jie yra.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Taip pat ištrinta: %Ln miniatiūra ir %1.</numerusform>
            <numerusform>Taip pat ištrinta: %Ln miniatiūros ir %1.</numerusform>
            <numerusform>Taip pat ištrinta: %Ln miniatiūrų ir %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln nesenų failų įrašas</numerusform>
            <numerusform>%Ln nesenų failų įrašai</numerusform>
            <numerusform>%Ln nesenų failų įrašų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Taip pat ištrinta: %Ln miniatiūra.</numerusform>
            <numerusform>Taip pat ištrinta: %Ln miniatiūros.</numerusform>
            <numerusform>Taip pat ištrinta: %Ln miniatiūrų.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Taip pat ištrinta: %Ln nesenų failų įrašas.</numerusform>
            <numerusform>Taip pat ištrinta: %Ln nesenų failų įrašai.</numerusform>
            <numerusform>Taip pat ištrinta: %Ln nesenų failų įrašų.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 rodo arba nurodo ištrintą failą, ir jo ištrinti nepavyko.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 rodo arba nurodo ištrintą failą ir turi kitų pavadinimų: jo turinys lieka pasiekiamas tais pavadinimais.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln ištrinto failo įrašas lieka nesenų failų sąraše.</numerusform>
            <numerusform>%Ln ištrintų failų įrašai lieka nesenų failų sąraše.</numerusform>
            <numerusform>%Ln ištrintų failų įrašų lieka nesenų failų sąraše.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Miniatiūrų aplankas %1 yra nuoroda: ja nesekama, ir jame vis dar gali būti to, kas ištrinta, miniatiūrų.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Miniatiūrų aplankas %1 yra kitoje failų sistemoje: jis netikrinamas, ir jame vis dar gali būti to, kas ištrinta, miniatiūrų.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Neseniai naudotų dokumentų aplankas %1 yra nuoroda: ja nesekama, ir jis vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Neseniai naudotų dokumentų aplankas %1 yra kitoje failų sistemoje: jis netikrinamas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Podėlio aplankas %1 neatsakė: jame gali likti to, kas ištrinta, miniatiūrų.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Duomenų aplankas %1 neatsakė: jame gali likti įrašų apie tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Nesenų failų sąrašas %1 yra nuoroda: jis paliktas nepakeistas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Nesenų failų sąrašas %1 priklauso kitam naudotojui: jis paliktas nepakeistas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Nesenų failų sąrašas %1 yra didesnis nei %2: jis paliktas nepakeistas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Nesenų failų sąrašas %1 nėra paprastas failas: jis paliktas nepakeistas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Nesenų failų sąrašas %1 neperskaitomas (%2): jis paliktas nepakeistas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Nesenų failų sąrašas %1 sugadintas: jis paliktas nepakeistas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Nesenų failų sąrašas %1 yra tik skaitomas: jis paliktas nepakeistas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Nesenų failų sąrašas %1 turi kitų pavadinimų: jis paliktas nepakeistas ir vis dar gali nurodyti tai, kas ištrinta.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Nesenų failų sąrašo %1 nepavyko įrašyti: %2. Jis paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Senojo nesenų failų sąrašo %1 turinio nepavyko perrašyti.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Nesenų failų sąrašas %1 vis keitėsi: jis paliktas nepakeistas.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Ji prijungta tik skaitymui.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Ji laikoma atmintyje (%1): tai, kas joje ištrinta, išnyksta ją atjungus.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Tai perdengimo failų sistema (%1): jos laisva vieta yra po ja esančių failų sistemų laisva vieta.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Ji nėra šio kompiuterio diske (%1): kas išsaugoma, sprendžia už jos esantis serveris ar programa.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Tai pačio branduolio vaizdas į save (%1): jokie jos failai nelaikomi diske.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Jums neleidžiama rašyti į %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Jo failų sistemos nėra prijungimų lentelėje, kurią mato purgex, todėl negalima nustatyti, kokia ji.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 nėra aplankas, kurį galima skaityti.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>Įrašas %1 įtrauktas į programą %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>Įrašas %1 įtrauktas į programą %2 (paleiskite %2 iš naujo, kad jį pamatytumėte)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>Įrašas %1 įtrauktas į programą %2 (paleiskite &quot;nautilus -q&quot;, kad jis būtų įkeltas)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>Įrašas %1 jau yra programoje %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Įrašas %1 pašalintas iš programos %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Įrašo %1 programoje %2 pakeisti nepavyko</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>Įrašas %1 įtrauktas į programų meniu</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>Įrašas %1 jau yra programų meniu</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>Įrašas %1 pašalintas iš programų meniu</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Įrašo %1 programų meniu pakeisti nepavyko</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Failų tvarkytuvių meniu palikti nepakeisti: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 nėra tik jums priklausantis aplankas</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>kitas paleidimas vis dar juos keičia</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 nėra taisyklingai suformuotas (%2): jis paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 negalima saugiai redaguoti (%2): jis paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 yra tik skaitomas: jis paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Saugiai išvalyti šiukšlinę</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Saugiai išvalyti laisvą vietą</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Perrašo viską šiukšlinėje ir ištrina, kad to nebūtų galima vėl perskaityti</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>sunaikinti;ištrinti;trinti;išvalyti;saugiai;šalinti;šiukšlinė;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Perrašo failų sistemos laisvą vietą, kad ištrintų failų nebūtų galima vėl perskaityti</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>sunaikinti;trinti;išvalyti;saugiai;perrašyti;laisva vieta;diskas;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Perrašyti šiukšlinę</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Išvalyti vietą</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Kintamasis HOME nenustatytas: failų tvarkytuvių meniu palikti nepakeisti.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Perrašyti laisvą vietą, kurią pasiekti gali tik administratorius</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Reikia patvirtinti tapatybę, kad administratoriaus teisėmis perrašytumėte failų sistemos, kurioje yra šios komandos nurodytas aplankas, laisvą vietą: $(command_line)</translation>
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
        <translation>Rodyti išsamiau...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Slėpti išsamiau...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>NAUDOJIMAS: purgex [PARINKTYS]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   arba: purgex FAILAS</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       parodyti šį žinyną ir išeiti</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  konfigūruoti failų tvarkytuvės meniu</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Daugiau informacijos rasite paleidę `purgex --help&apos;</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Saugiai ištrinti</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Patvirtinimas</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>aplanką</translation>
    </message>
    <message>
        <source>file</source>
        <translation>failą</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Ar tikrai norite ištrinti %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Taip</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Gerai</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Failų sistemoje su kopijavimu rašant arba žurnalinės struktūros failų sistemoje (%1) perrašymas negali garantuoti, kad senas turinys išnyko.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Flash atmintinėje įrenginys saugo senas to, kas perrašoma, kopijas: perrašymas negali garantuoti, kad senas turinys išnyko.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Perdengimo failų sistemoje (%1) perrašymas pasiekia tik jos viršutinį sluoksnį: žemesni sluoksniai išlaiko savo kopijas.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Tinklo ar FUSE failų sistemoje (%1) tai, kas išsaugoma, sprendžia serveris: perrašymas negali garantuoti, kad senas turinys išnyko.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 yra prijungtos failų sistemos viršus (%2): tai, kas jame yra, ištrinama, o pats prijungimo taškas lieka.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nežinomas šaltinis</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n failo negalima perrašyti: jis priklauso kitam naudotojui.</numerusform>
            <numerusform>%n failų negalima perrašyti: jie priklauso kitam naudotojui.</numerusform>
            <numerusform>%n failų negalima perrašyti: jie priklauso kitam naudotojui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n failo negalima ištrinti: jis nekeičiamas arba skirtas tik papildymui.</numerusform>
            <numerusform>%n failų negalima ištrinti: jie nekeičiami arba skirti tik papildymui.</numerusform>
            <numerusform>%n failų negalima ištrinti: jie nekeičiami arba skirti tik papildymui.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n elemento negalima ištrinti: jums neleidžiama keisti jį talpinančio aplanko. Trynimas ten sustoja, dar prieš perrašant ką nors iš jo.</numerusform>
            <numerusform>%n elementų negalima ištrinti: jums neleidžiama keisti juos talpinančių aplankų. Trynimas ten sustoja, dar prieš perrašant ką nors iš jų.</numerusform>
            <numerusform>%n elementų negalima ištrinti: jums neleidžiama keisti juos talpinančių aplankų. Trynimas ten sustoja, dar prieš perrašant ką nors iš jų.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n aplanko negalima ištuštinti: jums neleidžiama jo keisti.</numerusform>
            <numerusform>%n aplankų negalima ištuštinti: jums neleidžiama jų keisti.</numerusform>
            <numerusform>%n aplankų negalima ištuštinti: jums neleidžiama jų keisti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n elementas viduje yra kitoje failų sistemoje: trynimas ten sustoja.</numerusform>
            <numerusform>%n elementai viduje yra kitoje failų sistemoje: trynimas sustoja ties pirmuoju.</numerusform>
            <numerusform>%n elementų viduje yra kitoje failų sistemoje: trynimas sustoja ties pirmuoju.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>ir dar %Ln</numerusform>
            <numerusform>ir dar %Ln</numerusform>
            <numerusform>ir dar %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Tai jūsų namų aplankas.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 yra jūsų namų aplankas.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Tai jūsų aplankas %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 yra jūsų aplankas %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Šiame aplanke yra jūsų namų aplankas.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>Aplanke %1 yra jūsų namų aplankas.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln failas, %1</numerusform>
            <numerusform>%Ln failai, %1</numerusform>
            <numerusform>%Ln failų, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Bent %Ln failas, %1</numerusform>
            <numerusform>Bent %Ln failai, %1</numerusform>
            <numerusform>Bent %Ln failų, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Skaičiuojama... %Ln failas, %1</numerusform>
            <numerusform>Skaičiuojama... %Ln failai, %1</numerusform>
            <numerusform>Skaičiuojama... %Ln failų, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln aplanke</numerusform>
            <numerusform>%Ln aplankuose</numerusform>
            <numerusform>%Ln aplankų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln failas %1, %2</numerusform>
            <numerusform>%Ln failai %1, %2</numerusform>
            <numerusform>%Ln failų %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Bent %Ln failas %1, %2</numerusform>
            <numerusform>Bent %Ln failai %1, %2</numerusform>
            <numerusform>Bent %Ln failų %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Skaičiuojama... %Ln failas %1, %2</numerusform>
            <numerusform>Skaičiuojama... %Ln failai %1, %2</numerusform>
            <numerusform>Skaičiuojama... %Ln failų %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Ar tikrai norite ištrinti šį %Ln elementą?</numerusform>
            <numerusform>Ar tikrai norite ištrinti šiuos %Ln elementus?</numerusform>
            <numerusform>Ar tikrai norite ištrinti šiuos %Ln elementų?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Skaičiuojama...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Ar tikrai norite ištrinti patį aplanką %1 su viskuo, kas jame yra?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Saugiai ištrinti galima tik šio kompiuterio failus.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Niekas neištrinta: %n iš pasirinktų elementų neegzistuoja.</numerusform>
            <numerusform>Niekas neištrinta: %n iš pasirinktų elementų neegzistuoja.</numerusform>
            <numerusform>Niekas neištrinta: %n iš pasirinktų elementų neegzistuoja.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Niekas neištrinta: %1 neegzistuoja.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nėra ekrano, kuriame būtų galima paprašyti patvirtinimo: niekas neištrinta.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Šakninis aplankas &quot;/&quot; niekada netrinamas.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 iš %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 šiukšlinėje</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 šiukšlinėje, be įrašo, iš kur jis atkeliavo</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln baitas</numerusform>
            <numerusform>%Ln baitai</numerusform>
            <numerusform>%Ln baitų</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Saugus ištrynimas</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Iki klaidos ištrintas %Ln failas, perrašyta %1.</numerusform>
            <numerusform>Iki klaidos ištrinti %Ln failai, perrašyta %1.</numerusform>
            <numerusform>Iki klaidos ištrinta %Ln failų, perrašyta %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Ištrintas %Ln failas, perrašyta %1.</numerusform>
            <numerusform>Ištrinti %Ln failai, perrašyta %1.</numerusform>
            <numerusform>Ištrinta %Ln failų, perrašyta %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 lieka: prie jo prijungta failų sistema.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n failas vis dar turi kitų pavadinimų; jo turinys nebuvo perrašytas.</numerusform>
            <numerusform>%n failai vis dar turi kitų pavadinimų; jų turinys nebuvo perrašytas.</numerusform>
            <numerusform>%n failų vis dar turi kitų pavadinimų; jų turinys nebuvo perrašytas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Ištrintas %Ln įrašas apie elementą, kurio nebėra šiukšlinėje.</numerusform>
            <numerusform>Ištrinti %Ln įrašai apie elementus, kurių nebėra šiukšlinėje.</numerusform>
            <numerusform>Ištrinta %Ln įrašų apie elementus, kurių nebėra šiukšlinėje.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 rodo arba nurodo ištrintą failą ir turi kitų pavadinimų: jo turinys lieka pasiekiamas tais pavadinimais.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Ne viskas ištrinta: %Ln elementas po klausimo pasikeitė arba dingo ir buvo paliktas nepakeistas.</numerusform>
            <numerusform>Ne viskas ištrinta: %Ln elementai po klausimo pasikeitė arba dingo ir buvo palikti nepakeisti.</numerusform>
            <numerusform>Ne viskas ištrinta: %Ln elementų po klausimo pasikeitė arba dingo ir buvo palikti nepakeisti.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Sėkmingai ištrinta</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Ne viskas ištrinta: dalis palikta nepakeista.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln iš pasirinktų elementų vis dar yra, visiškai arba iš dalies.</numerusform>
            <numerusform>%Ln iš pasirinktų elementų vis dar yra, visiškai arba iš dalies.</numerusform>
            <numerusform>%Ln iš pasirinktų elementų vis dar yra, visiškai arba iš dalies.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Sustabdyta: ištrintas %Ln failas, perrašyta %1.</numerusform>
            <numerusform>Sustabdyta: ištrinti %Ln failai, perrašyta %1.</numerusform>
            <numerusform>Sustabdyta: ištrinta %Ln failų, perrašyta %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Niekas neištrinta.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Niekas neištrinta: nepavyko pradėti trynimo.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Galbūt pasiektos sistemos procesų ar atminties ribos.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Sustojama po dabartinio failo...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Trynimo eiga</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Kokia pasirinkimo dalis jau perrašyta ir ištrinta</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Kiek failų jau ištrinta ir dabar apdorojamo failo pavadinimas</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Maždaug kiek dar truks trynimas</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Sustoja po dabartinio failo: kas iki tol neištrinta, lieka</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>liko apie %n sekundę</numerusform>
            <numerusform>liko apie %n sekundes</numerusform>
            <numerusform>liko apie %n sekundžių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>liko apie %n minutę</numerusform>
            <numerusform>liko apie %n minutes</numerusform>
            <numerusform>liko apie %n minučių</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>liko apie %n valandą</numerusform>
            <numerusform>liko apie %n valandas</numerusform>
            <numerusform>liko apie %n valandų</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 iš %Ln failo - %2</numerusform>
            <numerusform>%L1 iš %Ln failų - %2</numerusform>
            <numerusform>%L1 iš %Ln failų - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Ištrintas %n failas - %1</numerusform>
            <numerusform>Ištrinti %n failai - %1</numerusform>
            <numerusform>Ištrinta %n failų - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, perėjimas %2 iš %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; Nepavyksta paleisti shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Nepavyksta ištrinti aplanko %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Nepavyksta ištrinti failo %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 yra saugykloje su kopijavimu rašant: jam perrašyti reikia %2, o laisva %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 yra išretintas failas: jam perrašyti reikia %2, o laisva %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Nepakanka teisių</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Dydžių podėlis %1 sugadintas ir jame yra daugiau nei %2: jis bus paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Dydžių podėlis %1 sugadintas: jis bus ištrintas, o jame esantys %2 perrašyti.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 buvo sugadintas (ne paprastas failas arba per didelis perskaityti) ir buvo ištrintas.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 sugadintas (per didelis perskaityti) ir paliktas nepakeistas.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Ar tikrai norite saugiai ištrinti %Ln elementą šiukšlinėje?</numerusform>
            <numerusform>Ar tikrai norite saugiai ištrinti %Ln elementus šiukšlinėje?</numerusform>
            <numerusform>Ar tikrai norite saugiai ištrinti %Ln elementų šiukšlinėje?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Taip pat ištrinamas %Ln įrašas, kuris vis dar nurodo, iš kur atkeliavo elementas, kurio nebėra šiukšlinėje.</numerusform>
            <numerusform>Taip pat ištrinami %Ln įrašai, kurie vis dar nurodo, iš kur atkeliavo elementai, kurių nebėra šiukšlinėje.</numerusform>
            <numerusform>Taip pat ištrinama %Ln įrašų, kurie vis dar nurodo, iš kur atkeliavo elementai, kurių nebėra šiukšlinėje.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Šiukšlinėje nėra elementų, tik %Ln įrašas, kuris vis dar nurodo, iš kur atkeliavo jau nebesantis elementas. Ar tikrai norite jį saugiai ištrinti?</numerusform>
            <numerusform>Šiukšlinėje nėra elementų, tik %Ln įrašai, kurie vis dar nurodo, iš kur atkeliavo jau nebesantys elementai. Ar tikrai norite juos saugiai ištrinti?</numerusform>
            <numerusform>Šiukšlinėje nėra elementų, tik %Ln įrašų, kurie vis dar nurodo, iš kur atkeliavo jau nebesantys elementai. Ar tikrai norite juos saugiai ištrinti?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Ar tikrai norite saugiai ištrinti viską, kas yra šiukšlinėje?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Šiukšlinė tuščia.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Iš šiukšlinės niekas neištrinta.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nėra ekrano, kuriame būtų galima paprašyti patvirtinimo: niekas neištrinta.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 paliktas šiukšlinėje nepakeistas: prie jo prijungta kita failų sistema (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nežinomas šaltinis</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Šiukšlinės aplankas %1 paliktas nepakeistas: kiti naudotojai gali pervadinti tai, kas yra virš jo esančiame aplanke, todėl negalima nustatyti, kad jis jūsų.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Šiukšlinės aplankas %1 paliktas nepakeistas: jis yra nuoroda į kitą vietą.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Failų sistema, prijungta prie %1, neatsakė: jūsų šiukšlinės aplankas joje, jei toks yra, paliktas nepakeistas.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Šiukšlinės aplankas %1 paliktas nepakeistas: prie jo prijungta kita failų sistema.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Darbastalis</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumentai</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Atsiuntimai</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzika</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Paveikslėliai</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Vieša</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Šablonai</translation>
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
        <translation>Čia nėra failų sistemos, kurios laisvą vietą jums leidžiama perrašyti.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: laisva %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Kurios failų sistemos laisvą vietą perrašyti?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Perrašyti laisvą vietą failų sistemoje %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1, prijungimo taškas %2 (%3): bus perrašyta %4 laisvos vietos.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Bent %1, kuriuos %2 pasilieka sau, perrašyti negalima, net ir root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, kuriuos ext4 pasilieka sau, perrašyti negalima, net ir root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Netoli pabaigos diskas trumpam bus pilnas: tuo metu kitoms programoms gali nepavykti rašyti.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 rezervuota sistemai: perrašyti tai gali tik root.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Saugykloje su kopijavimu rašant (%1) tai, ką dar laiko momentinės kopijos, nėra laisva ir neperrašoma.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Flash atmintinė turi atsarginių blokų, kurių nepasiekia jokia programa.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Ištrintų failų pavadinimai, kuriuos aplankai dar saugo, ir tai, kas yra failų sistemos žurnale, neperrašomi.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Niekas neįrašyta: nurodytas aplankas yra tuščias kelias.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Nėra ekrano, kuriame būtų galima paprašyti patvirtinimo: niekas neįrašyta.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Laisva vieta failų sistemoje %1 neperrašyta: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Daugiau niekas neperrašyta: perrašymui administratoriaus teisėmis reikia polkit programos pkexec, kuri neįdiegta.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Daugiau niekas neperrašyta: administratoriaus slaptažodis nepateiktas.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Daugiau niekas neperrašyta: šiame seanse neveikia tapatybės patvirtinimo agentas, kuris paprašytų administratoriaus slaptažodžio.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Daugiau niekas neperrašyta: administratoriaus tapatybės patvirtinti nepavyko arba polkit to neleidžia.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Daugiau niekas neperrašyta: pkexec nepaleido administratoriaus užpildymo (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Daugiau niekas neperrašyta: nepavyko paleisti pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>administratoriaus užpildymas baigėsi nepranešęs, kaip sekėsi.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Failų sistema po aplanku pasikeitė.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>failų sistema nustojo atsakyti (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>disko kvota sustabdė užpildymą, liko neperrašyta %1 laisvos vietos.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>joje neliko laisvų i-mazgų, todėl negalima sukurti failo jai užpildyti.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>negalima sukurti failo jai užpildyti (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Laisvos vietos išvalymas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Atsisakyti</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Vieta grąžinama...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Perrašymo eiga</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Kokia laisvos vietos dalis jau perrašyta</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Perrašyta</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Liko laiko</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Sustabdo perrašymą ir iš karto grąžina vietą</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Laukiama administratoriaus slaptažodžio...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Perrašyta %1 iš %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Įrenginiui pranešta, kurie blokai laisvi (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Įrenginys nepriima laisvų blokų sąrašo: daugiau nebuvo ko jam pranešti.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Įrenginiui nepranešta, kurie blokai laisvi: jo failų sistema (%1) tokio sąrašo nepriima.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Įrenginiui nepranešta, kurie blokai laisvi: tam reikia root teisių (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Niekas neįrašyta: nepavyko pradėti užpildymo.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Galbūt pasiektos sistemos procesų ar atminties ribos.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 iš to yra laisva metaduomenų vieta: %2 ten laiko mažų failų turinį, todėl ištrintųjų turinys gali likti perskaitomas.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Bent %1, kuriuos failų sistema pasilieka sau, nepavyko perrašyti.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, kuriuos failų sistema pasilieka sau, nepavyko perrašyti.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln laisvo i-mazgo nepavyko perrašyti: %1 labai mažų failų turinį laiko jų i-mazguose, todėl ištrintųjų turinys gali likti perskaitomas.</numerusform>
            <numerusform>%Ln laisvų i-mazgų nepavyko perrašyti: %1 labai mažų failų turinį laiko jų i-mazguose, todėl ištrintųjų turinys gali likti perskaitomas.</numerusform>
            <numerusform>%Ln laisvų i-mazgų nepavyko perrašyti: %1 labai mažų failų turinį laiko jų i-mazguose, todėl ištrintųjų turinys gali likti perskaitomas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Pirmiausia ištrintas %n failas, kurį paliko ankstesnis užpildymas.</numerusform>
            <numerusform>Pirmiausia ištrinti %n failai, kuriuos paliko ankstesnis užpildymas.</numerusform>
            <numerusform>Pirmiausia ištrinta %n failų, kuriuos paliko ankstesnis užpildymas.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Sustabdyta: perrašyta %1 iš %2. Vieta vėl laisva.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Perrašyti kaip &amp;administratorius</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Failų sistemoje %2 perrašyta %1 laisvos vietos.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Laisvos vietos failų sistemoje %1 nepavyko perrašyti: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Perrašyta %1. Vieta vėl laisva.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Perrašyta %1. Vieta gali būti dar neatlaisvinta: administratoriaus užpildymas galėjo palikti failų paslėptais pavadinimais aplanke %2; juos ištrins kitas aplanko %2 išvalymas administratoriaus teisėmis.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Perrašyta %1. Vieta gali būti dar neatlaisvinta: kitas šios failų sistemos išvalymas grąžins tai, ką paliko šis.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>administratoriaus užpildymui nenurodytas aplankas, kurį užpildyti.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>aplankas nebėra tas, kuris buvo pasirinktas.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>administratoriaus užpildymui nepranešta, kas jo paprašė.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>administratoriaus užpildymas negalėjo patikrinti, ar jums leidžiama rašyti į %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>nepavyko pradėti užpildymo.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>užpildymas nepavyko, nepranešus kodėl.</translation>
    </message>
</context>
</TS>
