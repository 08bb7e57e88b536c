<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sk_SK">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln záznam v zozname nedávnych súborov</numerusform>
            <numerusform>%Ln záznamy v zozname nedávnych súborov</numerusform>
            <numerusform>%Ln záznamov v zozname nedávnych súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>a jeho %Ln miniatúra a %1</numerusform>
            <numerusform>a jeho %Ln miniatúry a %1</numerusform>
            <numerusform>a jeho %Ln miniatúr a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>a jeho %Ln miniatúra a %1</numerusform>
            <numerusform>a jeho %Ln miniatúry a %1</numerusform>
            <numerusform>a jeho %Ln miniatúr a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>a ich %Ln miniatúra a %1</numerusform>
            <numerusform>a ich %Ln miniatúry a %1</numerusform>
            <numerusform>a ich %Ln miniatúr a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>a jeho %Ln miniatúra</numerusform>
            <numerusform>a jeho %Ln miniatúry</numerusform>
            <numerusform>a jeho %Ln miniatúr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>a jeho %Ln miniatúra</numerusform>
            <numerusform>a jeho %Ln miniatúry</numerusform>
            <numerusform>a jeho %Ln miniatúr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>a ich %Ln miniatúra</numerusform>
            <numerusform>a ich %Ln miniatúry</numerusform>
            <numerusform>a ich %Ln miniatúr</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>a jeho %Ln záznam v zozname nedávnych súborov</numerusform>
            <numerusform>a jeho %Ln záznamy v zozname nedávnych súborov</numerusform>
            <numerusform>a jeho %Ln záznamov v zozname nedávnych súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>a jeho %Ln záznam v zozname nedávnych súborov</numerusform>
            <numerusform>a jeho %Ln záznamy v zozname nedávnych súborov</numerusform>
            <numerusform>a jeho %Ln záznamov v zozname nedávnych súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>a ich %Ln záznam v zozname nedávnych súborov</numerusform>
            <numerusform>a ich %Ln záznamy v zozname nedávnych súborov</numerusform>
            <numerusform>a ich %Ln záznamov v zozname nedávnych súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n miniatúru alebo záznam v zozname nedávnych súborov nemožno odstrániť: nemáte oprávnenie meniť priečinok, v ktorom sa nachádza.</numerusform>
            <numerusform>%n miniatúry alebo záznamy v zozname nedávnych súborov nemožno odstrániť: nemáte oprávnenie meniť priečinky, v ktorých sa nachádzajú.</numerusform>
            <numerusform>%n miniatúr alebo záznamov v zozname nedávnych súborov nemožno odstrániť: nemáte oprávnenie meniť priečinky, v ktorých sa nachádzajú.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Odstránené aj: %Ln miniatúra a %1.</numerusform>
            <numerusform>Odstránené aj: %Ln miniatúry a %1.</numerusform>
            <numerusform>Odstránené aj: %Ln miniatúr a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln záznam v zozname nedávnych súborov</numerusform>
            <numerusform>%Ln záznamy v zozname nedávnych súborov</numerusform>
            <numerusform>%Ln záznamov v zozname nedávnych súborov</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Odstránené aj: %Ln miniatúra.</numerusform>
            <numerusform>Odstránené aj: %Ln miniatúry.</numerusform>
            <numerusform>Odstránené aj: %Ln miniatúr.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Odstránené aj: %Ln záznam v zozname nedávnych súborov.</numerusform>
            <numerusform>Odstránené aj: %Ln záznamy v zozname nedávnych súborov.</numerusform>
            <numerusform>Odstránené aj: %Ln záznamov v zozname nedávnych súborov.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 zobrazuje alebo uvádza odstránený súbor a nepodarilo sa ho odstrániť.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 zobrazuje alebo uvádza odstránený súbor a má ďalšie názvy: jeho obsah pod nimi zostáva.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln záznam odstráneného súboru zostáva v zozname nedávnych súborov.</numerusform>
            <numerusform>%Ln záznamy odstránených súborov zostávajú v zozname nedávnych súborov.</numerusform>
            <numerusform>%Ln záznamov odstránených súborov zostáva v zozname nedávnych súborov.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Priečinok miniatúr %1 je odkaz: nesleduje sa a môže ďalej obsahovať miniatúry toho, čo je odstránené.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Priečinok miniatúr %1 je v inom súborovom systéme: neprechádza sa a môže ďalej obsahovať miniatúry toho, čo je odstránené.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Priečinok nedávnych dokumentov %1 je odkaz: nesleduje sa a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Priečinok nedávnych dokumentov %1 je v inom súborovom systéme: neprechádza sa a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Priečinok vyrovnávacej pamäte %1 neodpovedal: miniatúry toho, čo je odstránené, v ňom môžu zostať.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Priečinok údajov %1 neodpovedal: záznamy o tom, čo je odstránené, v ňom môžu zostať.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Zoznam nedávnych súborov %1 je odkaz: zostáva bez zmeny a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Zoznam nedávnych súborov %1 patrí inému používateľovi: zostáva bez zmeny a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Zoznam nedávnych súborov %1 je väčší ako %2: zostáva bez zmeny a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Zoznam nedávnych súborov %1 nie je bežný súbor: zostáva bez zmeny a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Zoznam nedávnych súborov %1 nemožno prečítať (%2): zostáva bez zmeny a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Zoznam nedávnych súborov %1 je poškodený: zostáva bez zmeny a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Zoznam nedávnych súborov %1 je len na čítanie: zostáva bez zmeny a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Zoznam nedávnych súborov %1 má ďalšie názvy: zostáva bez zmeny a môže ďalej uvádzať to, čo je odstránené.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Zoznam nedávnych súborov %1 sa nepodarilo zapísať: %2. Zostal bez zmeny.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Predchádzajúci obsah zoznamu nedávnych súborov %1 sa nepodarilo prepísať.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Zoznam nedávnych súborov %1 sa neustále menil: zostal bez zmeny.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Je pripojený len na čítanie.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Je uložený v pamäti (%1): čo sa v ňom odstráni, zmizne pri jeho odpojení.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Je to prekrývací súborový systém (%1): jeho voľné miesto je voľným miestom súborových systémov pod ním.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Nie je na disku tohto počítača (%1): o tom, čo sa uchová, rozhoduje server alebo program, ktorý za ním stojí.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Je to pohľad jadra na seba samé (%1): neobsahuje žiadne súbory na disku.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Nemáte oprávnenie zapisovať do %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Jeho súborový systém nie je v tabuľke pripojení, ktorú purgex vidí, preto nemožno určiť, o čo ide.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 nie je priečinok, ktorý možno čítať.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 pridané do %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 pridané do %2 (reštartujte %2, aby sa zobrazilo)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 pridané do %2 (spustite &quot;nautilus -q&quot;, aby sa načítalo)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 už je v %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 odobrané z %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 sa v %2 nepodarilo zmeniť</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 pridané do ponuky aplikácií</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 už je v ponuke aplikácií</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 odobrané z ponuky aplikácií</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 sa v ponuke aplikácií nepodarilo zmeniť</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Ponuky správcov súborov zostali bez zmeny: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 nie je priečinok patriaci len vám</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>iná spustená inštancia ich stále mení</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 nemá správny formát (%2): zostáva bez zmeny.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 nemožno bezpečne upraviť (%2): zostáva bez zmeny.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 je len na čítanie: zostáva bez zmeny.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Bezpečne vyprázdniť kôš</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Bezpečne prepísať voľné miesto</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Prepíše celý obsah koša a odstráni ho, aby ho nebolo možné znova prečítať</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>skartovať;vymazať;odstrániť;zmazať;bezpečne;kôš;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Prepíše voľné miesto súborového systému, aby odstránené súbory nebolo možné znova prečítať</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>skartovať;vymazať;bezpečne;prepísať;voľné miesto;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Skartovať kôš</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Prepísať miesto</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Premenná HOME nie je nastavená: ponuky správcov súborov zostali bez zmeny.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Prepísať voľné miesto, ku ktorému má prístup len správca</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Je potrebné overenie totožnosti, aby bolo možné ako správca prepísať voľné miesto súborového systému, na ktorom je priečinok uvedený v tomto príkaze: $(command_line)</translation>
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
        <translation>Zobraziť detaily…</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Skryť detaily…</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>POUŽITIE: purgex [VOĽBY]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   alebo: purgex SÚBOR</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       zobrazí tohto pomocníka a skončí</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  nastaví ponuku správcu súborov</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Ďalšie informácie získate príkazom `purgex --help&apos;</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Bezpečne odstrániť</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrdenie</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>priečinok</translation>
    </message>
    <message>
        <source>file</source>
        <translation>súbor</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Naozaj chcete odstrániť %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Áno</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>V súborovom systéme typu copy-on-write alebo so štruktúrou logu (%1) prepísanie nemôže zaručiť, že pôvodný obsah zmizne.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na flash úložisku si jednotka uchováva staré kópie toho, čo sa prepisuje: prepísanie nemôže zaručiť, že pôvodný obsah zmizne.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>V prekrývacom súborovom systéme (%1) zasiahne prepísanie len jeho hornú vrstvu: nižšie vrstvy si ponechajú svoje kópie.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>V sieťovom súborovom systéme alebo FUSE (%1) rozhoduje o tom, čo sa uchová, server: prepísanie nemôže zaručiť, že pôvodný obsah zmizne.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 je koreň pripojeného súborového systému (%2): jeho obsah bude odstránený, samotný bod pripojenia zostane.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>neznámy zdroj</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n súbor nemožno prepísať: patrí inému používateľovi.</numerusform>
            <numerusform>%n súbory nemožno prepísať: patria inému používateľovi.</numerusform>
            <numerusform>%n súborov nemožno prepísať: patria inému používateľovi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n súbor nemožno odstrániť: je nemenný alebo len na pripájanie.</numerusform>
            <numerusform>%n súbory nemožno odstrániť: sú nemenné alebo len na pripájanie.</numerusform>
            <numerusform>%n súborov nemožno odstrániť: sú nemenné alebo len na pripájanie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n položku nemožno odstrániť: nemáte oprávnenie meniť priečinok, ktorý ju obsahuje. Odstraňovanie sa pri nej zastaví skôr, než sa z nej čokoľvek prepíše.</numerusform>
            <numerusform>%n položky nemožno odstrániť: nemáte oprávnenie meniť priečinky, ktoré ich obsahujú. Odstraňovanie sa pri nich zastaví skôr, než sa z nich čokoľvek prepíše.</numerusform>
            <numerusform>%n položiek nemožno odstrániť: nemáte oprávnenie meniť priečinky, ktoré ich obsahujú. Odstraňovanie sa pri nich zastaví skôr, než sa z nich čokoľvek prepíše.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n priečinok nemožno vyprázdniť: nemáte oprávnenie ho meniť.</numerusform>
            <numerusform>%n priečinky nemožno vyprázdniť: nemáte oprávnenie ich meniť.</numerusform>
            <numerusform>%n priečinkov nemožno vyprázdniť: nemáte oprávnenie ich meniť.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n položka vnútri je v inom súborovom systéme: odstraňovanie sa pri nej zastaví.</numerusform>
            <numerusform>%n položky vnútri sú v inom súborovom systéme: odstraňovanie sa zastaví pri prvej z nich.</numerusform>
            <numerusform>%n položiek vnútri je v inom súborovom systéme: odstraňovanie sa zastaví pri prvej z nich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>a ešte %Ln</numerusform>
            <numerusform>a ešte %Ln</numerusform>
            <numerusform>a ešte %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Toto je váš domovský priečinok.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 je váš domovský priečinok.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Toto je váš priečinok %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 je váš priečinok %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Tento priečinok obsahuje váš domovský priečinok.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 obsahuje váš domovský priečinok.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln súbor, %1</numerusform>
            <numerusform>%Ln súbory, %1</numerusform>
            <numerusform>%Ln súborov, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Najmenej %Ln súbor, %1</numerusform>
            <numerusform>Najmenej %Ln súbory, %1</numerusform>
            <numerusform>Najmenej %Ln súborov, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Počítanie... %Ln súbor, %1</numerusform>
            <numerusform>Počítanie... %Ln súbory, %1</numerusform>
            <numerusform>Počítanie... %Ln súborov, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln priečinku</numerusform>
            <numerusform>%Ln priečinkoch</numerusform>
            <numerusform>%Ln priečinkoch</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln súbor v %1, %2</numerusform>
            <numerusform>%Ln súbory v %1, %2</numerusform>
            <numerusform>%Ln súborov v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Najmenej %Ln súbor v %1, %2</numerusform>
            <numerusform>Najmenej %Ln súbory v %1, %2</numerusform>
            <numerusform>Najmenej %Ln súborov v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Počítanie... %Ln súbor v %1, %2</numerusform>
            <numerusform>Počítanie... %Ln súbory v %1, %2</numerusform>
            <numerusform>Počítanie... %Ln súborov v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Naozaj chcete odstrániť túto %Ln položku?</numerusform>
            <numerusform>Naozaj chcete odstrániť tieto %Ln položky?</numerusform>
            <numerusform>Naozaj chcete odstrániť týchto %Ln položiek?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Počítanie...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Naozaj chcete odstrániť samotný priečinok %1 so všetkým, čo obsahuje?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Bezpečne odstrániť možno len súbory na tomto počítači.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nič nebolo odstránené: %n z vybraných položiek neexistuje.</numerusform>
            <numerusform>Nič nebolo odstránené: %n z vybraných položiek neexistujú.</numerusform>
            <numerusform>Nič nebolo odstránené: %n z vybraných položiek neexistuje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nič nebolo odstránené: %1 neexistuje.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nie je k dispozícii obrazovka, na ktorej by bolo možné požiadať o potvrdenie: nič nebolo odstránené.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Koreňový priečinok „/“ sa nikdy neodstraňuje.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 z %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 v koši</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 v koši, bez záznamu o tom, odkiaľ pochádza</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajty</numerusform>
            <numerusform>%Ln bajtov</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Bezpečné odstraňovanie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Pred zlyhaním odstránený %Ln súbor, prepísané %1.</numerusform>
            <numerusform>Pred zlyhaním odstránené %Ln súbory, prepísané %1.</numerusform>
            <numerusform>Pred zlyhaním odstránených %Ln súborov, prepísané %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Odstránený %Ln súbor, prepísané %1.</numerusform>
            <numerusform>Odstránené %Ln súbory, prepísané %1.</numerusform>
            <numerusform>Odstránených %Ln súborov, prepísané %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 zostáva: je na ňom pripojený súborový systém.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n súbor má stále ďalšie názvy; jeho obsah nebol prepísaný.</numerusform>
            <numerusform>%n súbory majú stále ďalšie názvy; ich obsah nebol prepísaný.</numerusform>
            <numerusform>%n súborov má stále ďalšie názvy; ich obsah nebol prepísaný.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Odstránený %Ln záznam o položke, ktorá už nie je v koši.</numerusform>
            <numerusform>Odstránené %Ln záznamy o položkách, ktoré už nie sú v koši.</numerusform>
            <numerusform>Odstránených %Ln záznamov o položkách, ktoré už nie sú v koši.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 zobrazuje alebo uvádza odstránený súbor a má ďalšie názvy: jeho obsah pod nimi zostáva.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Nebolo odstránené všetko: %Ln položka sa po otázke zmenila alebo zmizla a zostala bez zmeny.</numerusform>
            <numerusform>Nebolo odstránené všetko: %Ln položky sa po otázke zmenili alebo zmizli a zostali bez zmeny.</numerusform>
            <numerusform>Nebolo odstránené všetko: %Ln položiek sa po otázke zmenilo alebo zmizlo a zostalo bez zmeny.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Úspešne odstránené</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Nebolo odstránené všetko: časť zostala bez zmeny.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln z vybraných položiek stále existuje, úplne alebo sčasti.</numerusform>
            <numerusform>%Ln z vybraných položiek stále existujú, úplne alebo sčasti.</numerusform>
            <numerusform>%Ln z vybraných položiek stále existuje, úplne alebo sčasti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Zastavené: odstránený %Ln súbor, prepísané %1.</numerusform>
            <numerusform>Zastavené: odstránené %Ln súbory, prepísané %1.</numerusform>
            <numerusform>Zastavené: odstránených %Ln súborov, prepísané %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nič nebolo odstránené.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nič nebolo odstránené: odstraňovanie sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Možno boli dosiahnuté systémové limity pre procesy alebo pamäť.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Zastavovanie po aktuálnom súbore...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Priebeh odstraňovania</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Aká časť výberu bola prepísaná a odstránená</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Koľko súborov už je preč a názov práve spracovávaného</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Ako dlho ešte odstraňovanie približne potrvá</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Zastaví po aktuálnom súbore: čo dovtedy nebude odstránené, zostane</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>zostáva asi %n sekunda</numerusform>
            <numerusform>zostávajú asi %n sekundy</numerusform>
            <numerusform>zostáva asi %n sekúnd</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>zostáva asi %n minúta</numerusform>
            <numerusform>zostávajú asi %n minúty</numerusform>
            <numerusform>zostáva asi %n minút</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>zostáva asi %n hodina</numerusform>
            <numerusform>zostávajú asi %n hodiny</numerusform>
            <numerusform>zostáva asi %n hodín</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 z %Ln súboru - %2</numerusform>
            <numerusform>%L1 z %Ln súborov - %2</numerusform>
            <numerusform>%L1 z %Ln súborov - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Odstránený %n súbor - %1</numerusform>
            <numerusform>Odstránené %n súbory - %1</numerusform>
            <numerusform>Odstránených %n súborov - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, prechod %2 z %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; Nemožno spustiť shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Nemožno odstrániť priečinok %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Nemožno odstrániť súbor %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 je na úložisku typu copy-on-write: jeho prepísanie vyžaduje %2 a voľných je %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 je riedky súbor: jeho prepísanie vyžaduje %2 a voľných je %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Nedostatočné oprávnenia</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Vyrovnávacia pamäť veľkostí %1 je poškodená a obsahuje viac ako %2: zostane bez zmeny.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Vyrovnávacia pamäť veľkostí %1 je poškodená: bude odstránená a %2, ktoré obsahuje, sa prepíše.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 bol poškodený (nie je bežný súbor alebo je príliš veľký na prečítanie) a bol odstránený.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 je poškodený (príliš veľký na prečítanie) a zostáva bez zmeny.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Naozaj chcete bezpečne odstrániť %Ln položku v koši?</numerusform>
            <numerusform>Naozaj chcete bezpečne odstrániť %Ln položky v koši?</numerusform>
            <numerusform>Naozaj chcete bezpečne odstrániť %Ln položiek v koši?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Odstráni sa aj %Ln záznam o položke, ktorá už v koši nie je; záznam stále uvádza, odkiaľ položka pochádza.</numerusform>
            <numerusform>Odstránia sa aj %Ln záznamy o položkách, ktoré už v koši nie sú; záznamy stále uvádzajú, odkiaľ položky pochádzajú.</numerusform>
            <numerusform>Odstráni sa aj %Ln záznamov o položkách, ktoré už v koši nie sú; záznamy stále uvádzajú, odkiaľ položky pochádzajú.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Kôš neobsahuje žiadne položky, len %Ln záznam o položke, ktorá v ňom už nie je; záznam stále uvádza, odkiaľ položka pochádza. Naozaj ho chcete bezpečne odstrániť?</numerusform>
            <numerusform>Kôš neobsahuje žiadne položky, len %Ln záznamy o položkách, ktoré v ňom už nie sú; záznamy stále uvádzajú, odkiaľ položky pochádzajú. Naozaj ich chcete bezpečne odstrániť?</numerusform>
            <numerusform>Kôš neobsahuje žiadne položky, len %Ln záznamov o položkách, ktoré v ňom už nie sú; záznamy stále uvádzajú, odkiaľ položky pochádzajú. Naozaj ich chcete bezpečne odstrániť?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Naozaj chcete bezpečne odstrániť všetko v koši?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Kôš je prázdny.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Z koša nebolo nič odstránené.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Nie je k dispozícii obrazovka, na ktorej by bolo možné požiadať o potvrdenie: nič nebolo odstránené.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 zostáva v koši bez zmeny: je na ňom pripojený iný súborový systém (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>neznámy zdroj</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Priečinok koša %1 zostal bez zmeny: ostatní používatelia môžu premenovávať obsah nadradeného priečinka, preto nemožno určiť, či patrí vám.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Priečinok koša %1 zostal bez zmeny: je to odkaz na iné miesto.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Súborový systém na %1 neodpovedal: váš prípadný priečinok koša na ňom zostal bez zmeny.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Priečinok koša %1 zostal bez zmeny: je na ňom pripojený iný súborový systém.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Stiahnuté</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Hudba</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrázky</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Verejné</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Šablóny</translation>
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
        <translation>Nie je tu žiadny súborový systém, ktorého voľné miesto môžete prepísať.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: voľných %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Voľné miesto ktorého súborového systému sa má prepísať?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Prepísať voľné miesto na %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 na %2 (%3): prepíše sa %4 voľného miesta.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Najmenej %1, ktoré si %2 vyhradzuje pre seba, nemožno prepísať, ani ako používateľ root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, ktoré si ext4 vyhradzuje pre seba, nemožno prepísať, ani ako používateľ root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Ku koncu bude disk na okamih plný: ostatným programom sa vtedy nemusí podariť zapisovať.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 je vyhradené pre systém: prepísať to môže len root.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Na úložisku typu copy-on-write (%1) nie je to, čo stále držia snímky, voľné a neprepisuje sa.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Flash jednotka uchováva náhradné bloky, ku ktorým žiadny program nemá prístup.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Názvy odstránených súborov, ktoré si priečinky stále uchovávajú, a obsah žurnálu súborového systému sa neprepisujú.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nič nebolo zapísané: zadaný priečinok je prázdna cesta.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Nie je k dispozícii obrazovka, na ktorej by bolo možné požiadať o potvrdenie: nič nebolo zapísané.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Voľné miesto na %1 nie je prepísané: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nič ďalšie nebolo prepísané: prepisovanie ako správca vyžaduje pkexec z balíka polkit, ktorý nie je nainštalovaný.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nič ďalšie nebolo prepísané: heslo správcu nebolo zadané.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nič ďalšie nebolo prepísané: v tejto relácii nebeží žiadny agent overenia totožnosti, ktorý by požiadal o heslo správcu.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nič ďalšie nebolo prepísané: overenie totožnosti správcu zlyhalo alebo to polkit nepovoľuje.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nič ďalšie nebolo prepísané: pkexec nespustil vypĺňanie s právami správcu (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nič ďalšie nebolo prepísané: pkexec nemožno spustiť.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>vypĺňanie s právami správcu skončilo bez informácie o výsledku.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Súborový systém pod priečinkom sa zmenil.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>súborový systém prestal odpovedať (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>disková kvóta zastavila vypĺňanie a %1 voľného miesta zostalo neprepísané.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>nemá žiadny voľný i-uzol, preto nemožno vytvoriť súbor, ktorý by ho vyplnil.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>nemožno vytvoriť súbor, ktorý by ho vyplnil (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Prepísanie voľného miesta</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušiť</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Uvoľňovanie miesta...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Priebeh prepisovania</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Aká časť voľného miesta už bola prepísaná</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Prepísané</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Zostávajúci čas</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Zastaví prepisovanie a ihneď miesto uvoľní</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Čaká sa na heslo správcu...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Prepísané %1 z %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Zariadenie bolo informované, ktoré bloky sú voľné (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Zariadenie neprijíma zoznam voľných blokov: nebolo mu už čo oznámiť.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Zariadenie nebolo informované, ktoré bloky sú voľné: jeho súborový systém (%1) taký zoznam nepodporuje.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Zariadenie nebolo informované, ktoré bloky sú voľné: to vyžaduje práva používateľa root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nič nebolo zapísané: vypĺňanie sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Možno boli dosiahnuté systémové limity pre procesy alebo pamäť.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 z toho je voľné miesto pre metaúdaje: %2 tam ukladá obsah malých súborov, preto obsah odstránených môže zostať čitateľný.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Najmenej %1, ktoré si súborový systém vyhradzuje pre seba, sa nepodarilo prepísať.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, ktoré si súborový systém vyhradzuje pre seba, sa nepodarilo prepísať.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln voľný i-uzol sa nepodarilo prepísať: %1 ukladá obsah veľmi malých súborov priamo do ich i-uzlov, preto obsah odstránených môže zostať čitateľný.</numerusform>
            <numerusform>%Ln voľné i-uzly sa nepodarilo prepísať: %1 ukladá obsah veľmi malých súborov priamo do ich i-uzlov, preto obsah odstránených môže zostať čitateľný.</numerusform>
            <numerusform>%Ln voľných i-uzlov sa nepodarilo prepísať: %1 ukladá obsah veľmi malých súborov priamo do ich i-uzlov, preto obsah odstránených môže zostať čitateľný.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Najprv bol odstránený %n súbor, ktorý zanechalo predchádzajúce vypĺňanie.</numerusform>
            <numerusform>Najprv boli odstránené %n súbory, ktoré zanechalo predchádzajúce vypĺňanie.</numerusform>
            <numerusform>Najprv bolo odstránených %n súborov, ktoré zanechalo predchádzajúce vypĺňanie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Zastavené: prepísané %1 z %2. Miesto je opäť voľné.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Prepísať ako &amp;správca</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Na %2 prepísané %1 voľného miesta.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Voľné miesto na %1 sa nepodarilo prepísať: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Prepísané %1. Miesto je opäť voľné.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Prepísané %1. Miesto nemusí byť opäť voľné: vypĺňanie s právami správcu mohlo v %2 zanechať súbory so skrytými názvami, ktoré odstráni nasledujúce prepísanie %2 ako správca.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Prepísané %1. Miesto nemusí byť opäť voľné: nasledujúce prepísanie tohto súborového systému uvoľní, čo zanechalo toto.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>vypĺňanie s právami správcu nedostalo žiadny priečinok na vyplnenie.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>priečinok už nie je ten, ktorý bol vybraný.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>vypĺňanie s právami správcu nedostalo informáciu, kto oň požiadal.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>vypĺňanie s právami správcu nemohlo overiť, či máte oprávnenie zapisovať do %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>vypĺňanie sa nepodarilo spustiť.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>vypĺňanie zlyhalo bez udania dôvodu.</translation>
    </message>
</context>
</TS>
