<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln viimeisimpien tiedostojen merkintä</numerusform>
            <numerusform>%Ln viimeisimpien tiedostojen merkintää</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ja sen %Ln pienoiskuva ja %1</numerusform>
            <numerusform>ja sen %Ln pienoiskuvaa ja %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ja sen %Ln pienoiskuva ja %1</numerusform>
            <numerusform>ja sen %Ln pienoiskuvaa ja %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>ja niiden %Ln pienoiskuva ja %1</numerusform>
            <numerusform>ja niiden %Ln pienoiskuvaa ja %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ja sen %Ln pienoiskuva</numerusform>
            <numerusform>ja sen %Ln pienoiskuvaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ja sen %Ln pienoiskuva</numerusform>
            <numerusform>ja sen %Ln pienoiskuvaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>ja niiden %Ln pienoiskuva</numerusform>
            <numerusform>ja niiden %Ln pienoiskuvaa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ja sen %Ln viimeisimpien tiedostojen merkintä</numerusform>
            <numerusform>ja sen %Ln viimeisimpien tiedostojen merkintää</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ja sen %Ln viimeisimpien tiedostojen merkintä</numerusform>
            <numerusform>ja sen %Ln viimeisimpien tiedostojen merkintää</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>ja niiden %Ln viimeisimpien tiedostojen merkintä</numerusform>
            <numerusform>ja niiden %Ln viimeisimpien tiedostojen merkintää</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n pienoiskuvaa tai viimeisimpien tiedostojen merkintää ei voi poistaa: sinulla ei ole oikeutta muuttaa kansiota, jossa se on.</numerusform>
            <numerusform>%n pienoiskuvaa tai viimeisimpien tiedostojen merkintää ei voi poistaa: sinulla ei ole oikeutta muuttaa kansioita, joissa ne ovat.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Poistettiin myös: %Ln pienoiskuva ja %1.</numerusform>
            <numerusform>Poistettiin myös: %Ln pienoiskuvaa ja %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln viimeisimpien tiedostojen merkintä</numerusform>
            <numerusform>%Ln viimeisimpien tiedostojen merkintää</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Poistettiin myös: %Ln pienoiskuva.</numerusform>
            <numerusform>Poistettiin myös: %Ln pienoiskuvaa.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Poistettiin myös: %Ln viimeisimpien tiedostojen merkintä.</numerusform>
            <numerusform>Poistettiin myös: %Ln viimeisimpien tiedostojen merkintää.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 näyttää poistetun tiedoston tai mainitsee sen nimen, eikä sitä voitu poistaa.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 näyttää poistetun tiedoston tai mainitsee sen nimen, ja sillä on muitakin nimiä: sen sisältö säilyy niillä nimillä.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln poistetun tiedoston merkintä jää viimeisimpien tiedostojen luetteloon.</numerusform>
            <numerusform>%Ln poistettujen tiedostojen merkintää jää viimeisimpien tiedostojen luetteloon.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Pienoiskuvakansio %1 on linkki: sitä ei seurata, ja siinä voi yhä olla poistettujen kohteiden pienoiskuvia.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Pienoiskuvakansio %1 on toisessa tiedostojärjestelmässä: sen sisältöä ei tutkita, ja siinä voi yhä olla poistettujen kohteiden pienoiskuvia.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Viimeisimpien asiakirjojen kansio %1 on linkki: sitä ei seurata, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Viimeisimpien asiakirjojen kansio %1 on toisessa tiedostojärjestelmässä: sen sisältöä ei tutkita, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Välimuistikansio %1 ei vastannut: poistettujen kohteiden pienoiskuvia voi jäädä sinne.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Datakansio %1 ei vastannut: poistettujen kohteiden merkintöjä voi jäädä sinne.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Viimeisimpien tiedostojen luettelo %1 on linkki: se jätetään ennalleen, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Viimeisimpien tiedostojen luettelo %1 kuuluu toiselle käyttäjälle: se jätetään ennalleen, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Viimeisimpien tiedostojen luettelo %1 on suurempi kuin %2: se jätetään ennalleen, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Viimeisimpien tiedostojen luettelo %1 ei ole tavallinen tiedosto: se jätetään ennalleen, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Viimeisimpien tiedostojen luetteloa %1 ei voi lukea (%2): se jätetään ennalleen, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Viimeisimpien tiedostojen luettelo %1 on vioittunut: se jätetään ennalleen, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Viimeisimpien tiedostojen luettelo %1 on kirjoitussuojattu: se jätetään ennalleen, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Viimeisimpien tiedostojen luettelolla %1 on muitakin nimiä: se jätetään ennalleen, ja se voi yhä sisältää poistettujen kohteiden nimiä.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Viimeisimpien tiedostojen luetteloon %1 ei voitu kirjoittaa: %2. Se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Viimeisimpien tiedostojen luettelon %1 vanhaa sisältöä ei voitu ylikirjoittaa.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Viimeisimpien tiedostojen luettelo %1 muuttui jatkuvasti: se jätettiin ennalleen.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Se on liitetty vain luku -tilaan.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Se on muistissa (%1): siellä poistettu katoaa, kun se irrotetaan.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Se on overlay-tiedostojärjestelmä (%1): sen vapaa tila on sen alla olevien tiedostojärjestelmien vapaata tilaa.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Se ei ole tämän tietokoneen levyllä (%1): sen takana oleva palvelin tai ohjelma päättää, mitä säilytetään.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Se on ytimen oma näkymä itseensä (%1): siinä ei ole levyllä olevia tiedostoja.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Sinulla ei ole oikeutta kirjoittaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Sen tiedostojärjestelmä ei ole purgexin näkemässä liitostaulussa, joten ei voi selvittää, mikä se on.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 ei ole kansio, jota voi lukea.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 lisättiin ohjelmaan %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 lisättiin ohjelmaan %2 (käynnistä %2 uudelleen nähdäksesi sen)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 lisättiin ohjelmaan %2 (lataa se suorittamalla &quot;nautilus -q&quot;)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 on jo ohjelmassa %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 poistettiin ohjelmasta %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Kohdetta %1 ei voitu muuttaa ohjelmassa %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 lisättiin sovellusvalikkoon</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 on jo sovellusvalikossa</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 poistettiin sovellusvalikosta</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Kohdetta %1 ei voitu muuttaa sovellusvalikossa</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Tiedostonhallintojen valikot jätettiin ennalleen: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 ei ole yksin sinun kansiosi</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>toinen suorituskerta muuttaa niitä parhaillaan</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 ei ole muodoltaan kelvollinen (%2): se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>Kohdetta %1 ei voi muokata turvallisesti (%2): se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 on kirjoitussuojattu: se jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Tyhjennä roskakori turvallisesti</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Ylikirjoita vapaa tila turvallisesti</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Ylikirjoita kaikki roskakorissa oleva ja poista se, ettei sitä voi enää lukea</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>silppua;poista;pyyhi;turvallinen;tuhoa;roskakori;tyhjennä;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Ylikirjoita tiedostojärjestelmän vapaa tila, ettei poistettuja tiedostoja voi enää lukea</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>silppua;pyyhi;turvallinen;tuhoa;ylikirjoita;vapaa tila;levy;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Silppua roskakori</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Pyyhi vapaa tila</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME-muuttujaa ei ole asetettu: tiedostonhallintojen valikot jätettiin ennalleen.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Ylikirjoita vapaa tila, johon vain pääkäyttäjä pääsee käsiksi</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Tunnistautuminen vaaditaan, jotta pääkäyttäjänä voidaan ylikirjoittaa sen tiedostojärjestelmän vapaa tila, jossa on tämän komennon nimeämä kansio: $(command_line)</translation>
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
        <translation>Näytä yksityiskohdat…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Piilota yksityiskohdat…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>KÄYTTÖ: purgex [VALITSIMET]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   tai: purgex TIEDOSTO</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       näytä tämä ohje ja lopeta</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  määritä tiedostonhallinnan valikko</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Lisätietoja saat komennolla `purgex --help&apos;</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Poista turvallisesti</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Vahvistus</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>kansion</translation>
    </message>
    <message>
        <source>file</source>
        <translation>tiedoston</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Haluatko varmasti poistaa %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Copy-on-write- tai lokirakenteisessa tiedostojärjestelmässä (%1) ylikirjoittaminen ei takaa, että vanha sisältö on poissa.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Flash-muistissa asema säilyttää vanhoja kopioita ylikirjoitetusta: ylikirjoittaminen ei takaa, että vanha sisältö on poissa.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Overlay-tiedostojärjestelmässä (%1) ylikirjoittaminen ulottuu vain sen ylimpään kerrokseen: alemmat kerrokset säilyttävät kopionsa.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Verkko- tai FUSE-tiedostojärjestelmässä (%1) palvelin päättää, mitä säilytetään: ylikirjoittaminen ei takaa, että vanha sisältö on poissa.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 on liitetyn tiedostojärjestelmän (%2) juuri: sen sisältö poistetaan, mutta itse liitoskohta säilyy.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>tuntematon lähde</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n tiedostoa ei voi ylikirjoittaa: se kuuluu toiselle käyttäjälle.</numerusform>
            <numerusform>%n tiedostoa ei voi ylikirjoittaa: ne kuuluvat toiselle käyttäjälle.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n tiedostoa ei voi poistaa: se on merkitty muuttumattomaksi tai vain lisättäväksi.</numerusform>
            <numerusform>%n tiedostoa ei voi poistaa: ne on merkitty muuttumattomiksi tai vain lisättäviksi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n kohdetta ei voi poistaa: sinulla ei ole oikeutta muuttaa kansiota, jossa se on. Poisto pysähtyy siihen, ennen kuin siitä ylikirjoitetaan mitään.</numerusform>
            <numerusform>%n kohdetta ei voi poistaa: sinulla ei ole oikeutta muuttaa kansioita, joissa ne ovat. Poisto pysähtyy siihen, ennen kuin niistä ylikirjoitetaan mitään.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n kansiota ei voi tyhjentää: sinulla ei ole oikeutta muuttaa sitä.</numerusform>
            <numerusform>%n kansiota ei voi tyhjentää: sinulla ei ole oikeutta muuttaa niitä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n sisällä oleva kohde on toisessa tiedostojärjestelmässä: poisto pysähtyy siihen.</numerusform>
            <numerusform>%n sisällä olevaa kohdetta on toisessa tiedostojärjestelmässä: poisto pysähtyy ensimmäiseen niistä.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>ja %Ln muu</numerusform>
            <numerusform>ja %Ln muuta</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Tämä on kotikansiosi.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 on kotikansiosi.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Tämä on %1-kansiosi.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 on %2-kansiosi.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Tämä kansio sisältää kotikansiosi.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 sisältää kotikansiosi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln tiedosto, %1</numerusform>
            <numerusform>%Ln tiedostoa, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Vähintään %Ln tiedosto, %1</numerusform>
            <numerusform>Vähintään %Ln tiedostoa, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Lasketaan... %Ln tiedosto, %1</numerusform>
            <numerusform>Lasketaan... %Ln tiedostoa, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln kansiossa</numerusform>
            <numerusform>%Ln kansiossa</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln tiedosto %1, %2</numerusform>
            <numerusform>%Ln tiedostoa %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Vähintään %Ln tiedosto %1, %2</numerusform>
            <numerusform>Vähintään %Ln tiedostoa %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Lasketaan... %Ln tiedosto %1, %2</numerusform>
            <numerusform>Lasketaan... %Ln tiedostoa %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Haluatko varmasti poistaa tämän %Ln kohteen?</numerusform>
            <numerusform>Haluatko varmasti poistaa nämä %Ln kohdetta?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Lasketaan...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Haluatko varmasti poistaa itse kansion %1 ja kaiken sen sisällön?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Vain tämän tietokoneen tiedostoja voi poistaa turvallisesti.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Mitään ei poistettu: %n valituista kohteista ei ole olemassa.</numerusform>
            <numerusform>Mitään ei poistettu: %n valituista kohteista ei ole olemassa.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Mitään ei poistettu: %1 ei ole olemassa.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Vahvistuksen kysymiseen ei ole näyttöä: mitään ei poistettu.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Juurikansiota &quot;/&quot; ei koskaan poisteta.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 sijainnista %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 roskakorissa</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 roskakorissa, ilman tietoa sen alkuperäisestä sijainnista</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln tavu</numerusform>
            <numerusform>%Ln tavua</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Poista turvallisesti</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln tiedosto poistettu ennen virhettä, %1 ylikirjoitettu.</numerusform>
            <numerusform>%Ln tiedostoa poistettu ennen virhettä, %1 ylikirjoitettu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln tiedosto poistettu, %1 ylikirjoitettu.</numerusform>
            <numerusform>%Ln tiedostoa poistettu, %1 ylikirjoitettu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 säilyy: siihen on liitetty tiedostojärjestelmä.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n tiedostolla on yhä muita nimiä; sen sisältöä ei ylikirjoitettu.</numerusform>
            <numerusform>%n tiedostolla on yhä muita nimiä; niiden sisältöä ei ylikirjoitettu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Poistettiin %Ln merkintä kohteesta, jota ei enää ole roskakorissa.</numerusform>
            <numerusform>Poistettiin %Ln merkintää kohteista, joita ei enää ole roskakorissa.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 näyttää poistetun tiedoston tai mainitsee sen nimen, ja sillä on muitakin nimiä: sen sisältö säilyy niillä nimillä.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Kaikkea ei poistettu: %Ln kohde muuttui tai katosi kysymyksen jälkeen, ja se jätettiin ennalleen.</numerusform>
            <numerusform>Kaikkea ei poistettu: %Ln kohdetta muuttui tai katosi kysymyksen jälkeen, ja ne jätettiin ennalleen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Poisto onnistui</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Kaikkea ei poistettu: osa jätettiin ennalleen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln valituista kohteista on yhä jäljellä kokonaan tai osittain.</numerusform>
            <numerusform>%Ln valituista kohteista on yhä jäljellä kokonaan tai osittain.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Pysäytetty: %Ln tiedosto poistettu, %1 ylikirjoitettu.</numerusform>
            <numerusform>Pysäytetty: %Ln tiedostoa poistettu, %1 ylikirjoitettu.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Mitään ei poistettu.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Mitään ei poistettu: poistoa ei voitu aloittaa.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Järjestelmän prosessi- tai muistirajat ovat ehkä tulleet vastaan.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Pysäytetään nykyisen tiedoston jälkeen...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Poiston edistyminen</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Kuinka suuri osa valinnasta on ylikirjoitettu ja poistettu</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Montako tiedostoa on poistettu, ja käsiteltävän tiedoston nimi</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Arvio siitä, kauanko poisto vielä kestää</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Pysähtyy nykyisen tiedoston jälkeen: se, mitä ei siihen mennessä ole poistettu, säilyy</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>noin %n sekunti jäljellä</numerusform>
            <numerusform>noin %n sekuntia jäljellä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>noin %n minuutti jäljellä</numerusform>
            <numerusform>noin %n minuuttia jäljellä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>noin %n tunti jäljellä</numerusform>
            <numerusform>noin %n tuntia jäljellä</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1/%Ln tiedostosta - %2</numerusform>
            <numerusform>%L1/%Ln tiedostosta - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n tiedosto poistettu - %1</numerusform>
            <numerusform>%n tiedostoa poistettu - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, kierros %2/%3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred-ohjelmaa ei voi käynnistää</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Kansiota %1 ei voi poistaa</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Tiedostoa %1 ei voi poistaa</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 on copy-on-write-tallennustilassa: sen ylikirjoittaminen vaatii %2, ja vapaata on %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 on harva tiedosto: sen ylikirjoittaminen vaatii %2, ja vapaata on %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Ei riittäviä oikeuksia</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Kokovälimuisti %1 on vioittunut ja sisältää yli %2: se jätetään ennalleen.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Kokovälimuisti %1 on vioittunut: se poistetaan, ja sen sisältämät %2 ylikirjoitetaan.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 oli vioittunut (ei tavallinen tiedosto tai liian suuri luettavaksi) ja se poistettiin.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 on vioittunut (liian suuri luettavaksi) ja se jätettiin ennalleen.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Haluatko varmasti poistaa turvallisesti roskakorissa olevan %Ln kohteen?</numerusform>
            <numerusform>Haluatko varmasti poistaa turvallisesti roskakorissa olevat %Ln kohdetta?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Myös %Ln merkintä kohteesta, jota ei enää ole roskakorissa ja joka yhä kertoo sen alkuperäisen sijainnin, poistetaan.</numerusform>
            <numerusform>Myös %Ln merkintää kohteista, joita ei enää ole roskakorissa ja jotka yhä kertovat niiden alkuperäisen sijainnin, poistetaan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Roskakorissa ei ole kohteita, mutta siinä on %Ln merkintä kohteesta, jota ei enää ole siellä ja joka yhä kertoo sen alkuperäisen sijainnin. Haluatko varmasti poistaa sen turvallisesti?</numerusform>
            <numerusform>Roskakorissa ei ole kohteita, mutta siinä on %Ln merkintää kohteista, joita ei enää ole siellä ja jotka yhä kertovat niiden alkuperäisen sijainnin. Haluatko varmasti poistaa ne turvallisesti?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Haluatko varmasti poistaa turvallisesti kaiken roskakorissa olevan?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Roskakori on tyhjä.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Roskakorista ei poistettu mitään.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Vahvistuksen kysymiseen ei ole näyttöä: mitään ei poistettu.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 jätettiin roskakoriin ennalleen: siihen on liitetty toinen tiedostojärjestelmä (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>tuntematon lähde</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Roskakorikansio %1 jätettiin ennalleen: muut käyttäjät voivat nimetä uudelleen sen yläkansion sisältöä, joten ei voida varmistaa, että se on sinun.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Roskakorikansio %1 jätettiin ennalleen: se on linkki toiseen paikkaan.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Tiedostojärjestelmä kohteessa %1 ei vastannut: siellä mahdollisesti oleva roskakorikansiosi jätettiin ennalleen.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Roskakorikansio %1 jätettiin ennalleen: siihen on liitetty toinen tiedostojärjestelmä.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Työpöytä</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Asiakirjat</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Lataukset</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Musiikki</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Kuvat</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Julkinen</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Mallit</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videot</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Täällä ei ole tiedostojärjestelmää, jonka vapaan tilan voisit ylikirjoittaa.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 vapaana (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Minkä tiedostojärjestelmän vapaa tila ylikirjoitetaan?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Ylikirjoitetaanko kohteen %1 vapaa tila?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 kohteessa %2 (%3): ylikirjoitetaan %4 vapaata tilaa.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Vähintään %1 tilaa, jonka %2 varaa itselleen, ei voi ylikirjoittaa edes rootina.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 tilaa, jonka ext4 varaa itselleen, ei voi ylikirjoittaa edes rootina.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Levy on lopussa hetken täynnä: muiden ohjelmien kirjoitukset voivat silloin epäonnistua.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 on varattu järjestelmälle: vain root voi ylikirjoittaa sen.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Copy-on-write-tallennustilassa (%1) se, mitä tilannevedokset yhä sisältävät, ei ole vapaata eikä sitä ylikirjoiteta.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Flash-asema säilyttää varalohkoja, joihin mikään ohjelma ei pääse käsiksi.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Poistettujen tiedostojen nimiä, joita kansiot yhä säilyttävät, ja tiedostojärjestelmän lokin sisältöä ei ylikirjoiteta.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Mitään ei kirjoitettu: annettu kansio on tyhjä polku.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Vahvistuksen kysymiseen ei ole näyttöä: mitään ei kirjoitettu.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Kohteen %1 vapaata tilaa ei ylikirjoiteta: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Enempää ei ylikirjoitettu: pääkäyttäjänä ylikirjoittaminen vaatii polkitin pkexec-ohjelman, jota ei ole asennettu.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Enempää ei ylikirjoitettu: pääkäyttäjän salasanaa ei annettu.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Enempää ei ylikirjoitettu: tässä istunnossa ei ole käynnissä tunnistautumisagenttia, joka kysyisi pääkäyttäjän salasanaa.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Enempää ei ylikirjoitettu: pääkäyttäjän tunnistautuminen epäonnistui, tai polkit ei salli sitä.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Enempää ei ylikirjoitettu: pkexec ei käynnistänyt pääkäyttäjän täyttöä (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Enempää ei ylikirjoitettu: pkexeciä ei voitu käynnistää.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>pääkäyttäjän täyttö päättyi kertomatta, miten se onnistui.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Tiedostojärjestelmä muuttui kansion alla.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>tiedostojärjestelmä lakkasi vastaamasta (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>levykiintiö pysäytti täytön, ja %1 vapaasta tilasta jäi ylikirjoittamatta.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>siinä ei ole yhtään vapaata i-solmua, joten sen täyttämiseen ei voi luoda tiedostoa.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>sen täyttämiseen ei voi luoda tiedostoa (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Pyyhi vapaa tila</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Peru</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Vapautetaan tilaa...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Ylikirjoituksen edistyminen</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Kuinka suuri osa vapaasta tilasta on ylikirjoitettu</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Ylikirjoitettu</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Aikaa jäljellä</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Lopettaa ylikirjoittamisen ja vapauttaa tilan heti</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Odotetaan pääkäyttäjän salasanaa...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 / %2 ylikirjoitettu</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Laitteelle kerrottiin, mitkä lohkot ovat vapaita (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Laite ei ota vastaan vapaiden lohkojen luetteloa: sille ei ollut enempää kerrottavaa.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Laitteelle ei kerrottu, mitkä lohkot ovat vapaita: sen tiedostojärjestelmä (%1) ei tue tällaista luetteloa.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Laitteelle ei kerrottu, mitkä lohkot ovat vapaita: se vaatii root-oikeudet (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Mitään ei kirjoitettu: täyttöä ei voitu aloittaa.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Järjestelmän prosessi- tai muistirajat ovat ehkä tulleet vastaan.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>Tästä %1 on vapaata metatietotilaa: %2 säilyttää siellä pienten tiedostojen sisällön, joten poistettujen tiedostojen sisältö voi jäädä luettavaksi.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Vähintään %1 tilaa, jonka tiedostojärjestelmä varaa itselleen, jäi ylikirjoittamatta.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 tilaa, jonka tiedostojärjestelmä varaa itselleen, jäi ylikirjoittamatta.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln vapaata i-solmua ei voitu ylikirjoittaa: %1 säilyttää hyvin pienten tiedostojen sisällön niiden i-solmuissa, joten poistettujen tiedostojen sisältö voi jäädä luettavaksi.</numerusform>
            <numerusform>%Ln vapaata i-solmua ei voitu ylikirjoittaa: %1 säilyttää hyvin pienten tiedostojen sisällön niiden i-solmuissa, joten poistettujen tiedostojen sisältö voi jäädä luettavaksi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n aiemman täytön jättämä tiedosto poistettiin ensin.</numerusform>
            <numerusform>%n aiemman täytön jättämää tiedostoa poistettiin ensin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Pysäytetty: %1 / %2 oli ylikirjoitettu. Tila on taas vapaana.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Ylikirjoita &amp;pääkäyttäjänä</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 vapaata tilaa ylikirjoitettu kohteessa %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Kohteen %1 vapaata tilaa ei voitu ylikirjoittaa: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 oli ylikirjoitettu. Tila on taas vapaana.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 oli ylikirjoitettu. Tila ei ehkä ole taas vapaana: pääkäyttäjän täyttö on voinut jättää tiedostoja piilonimillä kohteeseen %2, ja seuraava kohteen %2 pyyhintä pääkäyttäjänä poistaa ne.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 oli ylikirjoitettu. Tila ei ehkä ole taas vapaana: tämän tiedostojärjestelmän seuraava pyyhintä vapauttaa sen, minkä tämä jätti.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>pääkäyttäjän täytölle ei annettu täytettävää kansiota.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>kansio ei ole enää sama kuin valittu.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>pääkäyttäjän täytölle ei kerrottu, kuka sitä pyysi.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>pääkäyttäjän täyttö ei voinut tarkistaa, saatko kirjoittaa kohteeseen %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>täyttöä ei voitu aloittaa.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>täyttö epäonnistui kertomatta syytä.</translation>
    </message>
</context>
</TS>
