<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln záznam v seznamu nedávných souborů</numerusform>
            <numerusform>%Ln záznamy v seznamu nedávných souborů</numerusform>
            <numerusform>%Ln záznamů v seznamu nedávných souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>a jeho %Ln náhled a %1</numerusform>
            <numerusform>a jeho %Ln náhledy a %1</numerusform>
            <numerusform>a jeho %Ln náhledů a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>a její %Ln náhled a %1</numerusform>
            <numerusform>a její %Ln náhledy a %1</numerusform>
            <numerusform>a její %Ln náhledů a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>a jejich %Ln náhled a %1</numerusform>
            <numerusform>a jejich %Ln náhledy a %1</numerusform>
            <numerusform>a jejich %Ln náhledů a %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>a jeho %Ln náhled</numerusform>
            <numerusform>a jeho %Ln náhledy</numerusform>
            <numerusform>a jeho %Ln náhledů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>a její %Ln náhled</numerusform>
            <numerusform>a její %Ln náhledy</numerusform>
            <numerusform>a její %Ln náhledů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>a jejich %Ln náhled</numerusform>
            <numerusform>a jejich %Ln náhledy</numerusform>
            <numerusform>a jejich %Ln náhledů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>a jeho %Ln záznam v seznamu nedávných souborů</numerusform>
            <numerusform>a jeho %Ln záznamy v seznamu nedávných souborů</numerusform>
            <numerusform>a jeho %Ln záznamů v seznamu nedávných souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>a její %Ln záznam v seznamu nedávných souborů</numerusform>
            <numerusform>a její %Ln záznamy v seznamu nedávných souborů</numerusform>
            <numerusform>a její %Ln záznamů v seznamu nedávných souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>a jejich %Ln záznam v seznamu nedávných souborů</numerusform>
            <numerusform>a jejich %Ln záznamy v seznamu nedávných souborů</numerusform>
            <numerusform>a jejich %Ln záznamů v seznamu nedávných souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n náhled nebo záznam v seznamu nedávných souborů nelze smazat: nemáte oprávnění měnit složku, ve které se nachází.</numerusform>
            <numerusform>%n náhledy nebo záznamy v seznamu nedávných souborů nelze smazat: nemáte oprávnění měnit složky, ve kterých se nacházejí.</numerusform>
            <numerusform>%n náhledů nebo záznamů v seznamu nedávných souborů nelze smazat: nemáte oprávnění měnit složky, ve kterých se nacházejí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Smazáno také: %Ln náhled a %1.</numerusform>
            <numerusform>Smazáno také: %Ln náhledy a %1.</numerusform>
            <numerusform>Smazáno také: %Ln náhledů a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln záznam v seznamu nedávných souborů</numerusform>
            <numerusform>%Ln záznamy v seznamu nedávných souborů</numerusform>
            <numerusform>%Ln záznamů v seznamu nedávných souborů</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Smazáno také: %Ln náhled.</numerusform>
            <numerusform>Smazáno také: %Ln náhledy.</numerusform>
            <numerusform>Smazáno také: %Ln náhledů.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Smazáno také: %Ln záznam v seznamu nedávných souborů.</numerusform>
            <numerusform>Smazáno také: %Ln záznamy v seznamu nedávných souborů.</numerusform>
            <numerusform>Smazáno také: %Ln záznamů v seznamu nedávných souborů.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 zobrazuje nebo uvádí smazaný soubor a nepodařilo se jej smazat.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 zobrazuje nebo uvádí smazaný soubor a má další názvy: jeho obsah pod nimi zůstává.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln záznam smazaného souboru zůstává v seznamu nedávných souborů.</numerusform>
            <numerusform>%Ln záznamy smazaných souborů zůstávají v seznamu nedávných souborů.</numerusform>
            <numerusform>%Ln záznamů smazaných souborů zůstává v seznamu nedávných souborů.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Složka náhledů %1 je odkaz: nesleduje se a může dál obsahovat náhledy toho, co je smazáno.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Složka náhledů %1 je v jiném systému souborů: neprochází se a může dál obsahovat náhledy toho, co je smazáno.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Složka nedávných dokumentů %1 je odkaz: nesleduje se a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Složka nedávných dokumentů %1 je v jiném systému souborů: neprochází se a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Složka mezipaměti %1 neodpověděla: náhledy toho, co je smazáno, v ní mohou zůstat.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Datová složka %1 neodpověděla: záznamy o tom, co je smazáno, v ní mohou zůstat.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedávných souborů %1 je odkaz: zůstává beze změny a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedávných souborů %1 patří jinému uživateli: zůstává beze změny a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedávných souborů %1 je větší než %2: zůstává beze změny a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedávných souborů %1 není běžný soubor: zůstává beze změny a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedávných souborů %1 nelze přečíst (%2): zůstává beze změny a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedávných souborů %1 je poškozený: zůstává beze změny a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedávných souborů %1 je jen pro čtení: zůstává beze změny a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Seznam nedávných souborů %1 má další názvy: zůstává beze změny a může dál uvádět to, co je smazáno.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Seznam nedávných souborů %1 se nepodařilo zapsat: %2. Zůstal beze změny.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Dřívější obsah seznamu nedávných souborů %1 se nepodařilo přepsat.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Seznam nedávných souborů %1 se stále měnil: zůstal beze změny.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Je připojen jen pro čtení.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Je uložen v paměti (%1): co se na něm smaže, zmizí při jeho odpojení.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Je to překryvný systém souborů (%1): jeho volné místo je volným místem systémů souborů pod ním.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Není na disku tohoto počítače (%1): o tom, co se uchová, rozhoduje server nebo program, který za ním stojí.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Je to pohled jádra na sebe samo (%1): neobsahuje žádné soubory na disku.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Nemáte oprávnění zapisovat do %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Jeho systém souborů není v tabulce připojení, kterou purgex vidí, takže nelze určit, o co jde.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 není složka, kterou lze číst.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 přidáno do %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 přidáno do %2 (restartujte %2, aby se zobrazilo)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 přidáno do %2 (spusťte &quot;nautilus -q&quot;, aby se načetlo)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 už je v %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 odebráno z %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 se v %2 nepodařilo změnit</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 přidáno do nabídky aplikací</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 už je v nabídce aplikací</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 odebráno z nabídky aplikací</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 se v nabídce aplikací nepodařilo změnit</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Nabídky správců souborů zůstaly beze změny: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 není složka patřící jen vám</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>jiná spuštěná instance je stále mění</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 nemá správný formát (%2): zůstává beze změny.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 nelze bezpečně upravit (%2): zůstává beze změny.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 je jen pro čtení: zůstává beze změny.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Bezpečně vyprázdnit koš</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Bezpečně přepsat volné místo</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Přepíše celý obsah koše a smaže jej, aby jej nebylo možné znovu přečíst</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>skartovat;vymazat;smazat;odstranit;bezpečně;koš;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Přepíše volné místo systému souborů, aby smazané soubory nebylo možné znovu přečíst</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>skartovat;vymazat;bezpečně;přepsat;volné místo;disk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Skartovat koš</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Přepsat místo</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Proměnná HOME není nastavena: nabídky správců souborů zůstaly beze změny.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Přepsat volné místo, ke kterému má přístup jen správce</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Je vyžadováno ověření, aby bylo možné jako správce přepsat volné místo systému souborů, na kterém je složka uvedená v tomto příkazu: $(command_line)</translation>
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
        <translation>Ukázat podrobnosti...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Skrýt podrobnosti...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>POUŽITÍ: purgex [VOLBY]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   nebo: purgex SOUBOR</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       zobrazí tuto nápovědu a skončí</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  nastaví nabídku správce souborů</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Další informace získáte příkazem `purgex --help&apos;</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Bezpečně smazat</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>složku</translation>
    </message>
    <message>
        <source>file</source>
        <translation>soubor</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Opravdu chcete smazat %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na systému souborů typu copy-on-write nebo se strukturou logu (%1) nemůže přepsání zaručit, že původní obsah zmizí.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na flashovém úložišti si jednotka uchovává staré kopie toho, co se přepisuje: přepsání nemůže zaručit, že původní obsah zmizí.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>Na překryvném systému souborů (%1) zasáhne přepsání jen jeho horní vrstvu: nižší vrstvy si ponechají své kopie.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>Na síťovém systému souborů nebo FUSE (%1) rozhoduje o tom, co se uchová, server: přepsání nemůže zaručit, že původní obsah zmizí.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 je kořen připojeného systému souborů (%2): jeho obsah bude smazán, samotný přípojný bod zůstane.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>neznámý zdroj</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n soubor nelze přepsat: patří jinému uživateli.</numerusform>
            <numerusform>%n soubory nelze přepsat: patří jinému uživateli.</numerusform>
            <numerusform>%n souborů nelze přepsat: patří jinému uživateli.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n soubor nelze smazat: je neměnný nebo jen pro připisování.</numerusform>
            <numerusform>%n soubory nelze smazat: jsou neměnné nebo jen pro připisování.</numerusform>
            <numerusform>%n souborů nelze smazat: jsou neměnné nebo jen pro připisování.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n položku nelze smazat: nemáte oprávnění měnit složku, která ji obsahuje. Mazání se u ní zastaví dřív, než se z ní cokoli přepíše.</numerusform>
            <numerusform>%n položky nelze smazat: nemáte oprávnění měnit složky, které je obsahují. Mazání se u nich zastaví dřív, než se z nich cokoli přepíše.</numerusform>
            <numerusform>%n položek nelze smazat: nemáte oprávnění měnit složky, které je obsahují. Mazání se u nich zastaví dřív, než se z nich cokoli přepíše.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n složku nelze vyprázdnit: nemáte oprávnění ji měnit.</numerusform>
            <numerusform>%n složky nelze vyprázdnit: nemáte oprávnění je měnit.</numerusform>
            <numerusform>%n složek nelze vyprázdnit: nemáte oprávnění je měnit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n položka uvnitř je v jiném systému souborů: mazání se u ní zastaví.</numerusform>
            <numerusform>%n položky uvnitř jsou v jiném systému souborů: mazání se zastaví u první z nich.</numerusform>
            <numerusform>%n položek uvnitř je v jiném systému souborů: mazání se zastaví u první z nich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>a %Ln další</numerusform>
            <numerusform>a %Ln další</numerusform>
            <numerusform>a %Ln dalších</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Toto je vaše domovská složka.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 je vaše domovská složka.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Toto je vaše složka %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 je vaše složka %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Tato složka obsahuje vaši domovskou složku.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 obsahuje vaši domovskou složku.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln soubor, %1</numerusform>
            <numerusform>%Ln soubory, %1</numerusform>
            <numerusform>%Ln souborů, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Nejméně %Ln soubor, %1</numerusform>
            <numerusform>Nejméně %Ln soubory, %1</numerusform>
            <numerusform>Nejméně %Ln souborů, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Počítání... %Ln soubor, %1</numerusform>
            <numerusform>Počítání... %Ln soubory, %1</numerusform>
            <numerusform>Počítání... %Ln souborů, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln složce</numerusform>
            <numerusform>%Ln složkách</numerusform>
            <numerusform>%Ln složkách</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln soubor v %1, %2</numerusform>
            <numerusform>%Ln soubory v %1, %2</numerusform>
            <numerusform>%Ln souborů v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Nejméně %Ln soubor v %1, %2</numerusform>
            <numerusform>Nejméně %Ln soubory v %1, %2</numerusform>
            <numerusform>Nejméně %Ln souborů v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Počítání... %Ln soubor v %1, %2</numerusform>
            <numerusform>Počítání... %Ln soubory v %1, %2</numerusform>
            <numerusform>Počítání... %Ln souborů v %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Opravdu chcete smazat tuto %Ln položku?</numerusform>
            <numerusform>Opravdu chcete smazat tyto %Ln položky?</numerusform>
            <numerusform>Opravdu chcete smazat těchto %Ln položek?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Počítání...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Opravdu chcete smazat samotnou složku %1 i se vším, co obsahuje?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Bezpečně smazat lze jen soubory na tomto počítači.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Nic nebylo smazáno: %n z vybraných položek neexistuje.</numerusform>
            <numerusform>Nic nebylo smazáno: %n z vybraných položek neexistují.</numerusform>
            <numerusform>Nic nebylo smazáno: %n z vybraných položek neexistuje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Nic nebylo smazáno: %1 neexistuje.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Není k dispozici obrazovka, na které by bylo možné požádat o potvrzení: nic nebylo smazáno.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Kořenová složka „/“ se nikdy nemaže.</translation>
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
        <translation>%1 v koši, bez záznamu o tom, odkud pochází</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajty</numerusform>
            <numerusform>%Ln bajtů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Bezpečné mazání</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Před selháním smazán %Ln soubor, přepsáno %1.</numerusform>
            <numerusform>Před selháním smazány %Ln soubory, přepsáno %1.</numerusform>
            <numerusform>Před selháním smazáno %Ln souborů, přepsáno %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Smazán %Ln soubor, přepsáno %1.</numerusform>
            <numerusform>Smazány %Ln soubory, přepsáno %1.</numerusform>
            <numerusform>Smazáno %Ln souborů, přepsáno %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 zůstává: je na něm připojen systém souborů.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n soubor má stále další názvy; jeho obsah nebyl přepsán.</numerusform>
            <numerusform>%n soubory mají stále další názvy; jejich obsah nebyl přepsán.</numerusform>
            <numerusform>%n souborů má stále další názvy; jejich obsah nebyl přepsán.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Smazán %Ln záznam o položce, která už není v koši.</numerusform>
            <numerusform>Smazány %Ln záznamy o položkách, které už nejsou v koši.</numerusform>
            <numerusform>Smazáno %Ln záznamů o položkách, které už nejsou v koši.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 zobrazuje nebo uvádí smazaný soubor a má další názvy: jeho obsah pod nimi zůstává.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Nebylo smazáno vše: %Ln položka se po dotazu změnila nebo zmizela a zůstala beze změny.</numerusform>
            <numerusform>Nebylo smazáno vše: %Ln položky se po dotazu změnily nebo zmizely a zůstaly beze změny.</numerusform>
            <numerusform>Nebylo smazáno vše: %Ln položek se po dotazu změnilo nebo zmizelo a zůstalo beze změny.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Úspěšně smazáno</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Nebylo smazáno vše: část zůstala beze změny.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln z vybraných položek stále existuje, zcela nebo zčásti.</numerusform>
            <numerusform>%Ln z vybraných položek stále existují, zcela nebo zčásti.</numerusform>
            <numerusform>%Ln z vybraných položek stále existuje, zcela nebo zčásti.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Zastaveno: smazán %Ln soubor, přepsáno %1.</numerusform>
            <numerusform>Zastaveno: smazány %Ln soubory, přepsáno %1.</numerusform>
            <numerusform>Zastaveno: smazáno %Ln souborů, přepsáno %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Nic nebylo smazáno.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Nic nebylo smazáno: mazání se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Možná byly dosaženy systémové limity pro procesy nebo paměť.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Zastavování po aktuálním souboru...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Průběh mazání</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Jak velká část výběru byla přepsána a smazána</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Kolik souborů už je pryč a název právě zpracovávaného</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Jak dlouho ještě mazání přibližně potrvá</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Zastaví po aktuálním souboru: co do té doby nebude smazáno, zůstane</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>zbývá asi %n sekunda</numerusform>
            <numerusform>zbývají asi %n sekundy</numerusform>
            <numerusform>zbývá asi %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>zbývá asi %n minuta</numerusform>
            <numerusform>zbývají asi %n minuty</numerusform>
            <numerusform>zbývá asi %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>zbývá asi %n hodina</numerusform>
            <numerusform>zbývají asi %n hodiny</numerusform>
            <numerusform>zbývá asi %n hodin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 z %Ln souboru - %2</numerusform>
            <numerusform>%L1 z %Ln souborů - %2</numerusform>
            <numerusform>%L1 z %Ln souborů - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Smazán %n soubor - %1</numerusform>
            <numerusform>Smazány %n soubory - %1</numerusform>
            <numerusform>Smazáno %n souborů - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, průchod %2 z %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; Nelze spustit shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Nelze smazat složku %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Nelze smazat soubor %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 je na úložišti typu copy-on-write: jeho přepsání vyžaduje %2 a volných je %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 je řídký soubor: jeho přepsání vyžaduje %2 a volných je %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Nedostatečná oprávnění</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Mezipaměť velikostí %1 je poškozená a obsahuje více než %2: zůstane beze změny.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Mezipaměť velikostí %1 je poškozená: bude smazána a %2, které obsahuje, bude přepsáno.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 byl poškozený (není běžný soubor nebo je příliš velký na přečtení) a byl smazán.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 je poškozený (příliš velký na přečtení) a zůstává beze změny.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Opravdu chcete bezpečně smazat %Ln položku v koši?</numerusform>
            <numerusform>Opravdu chcete bezpečně smazat %Ln položky v koši?</numerusform>
            <numerusform>Opravdu chcete bezpečně smazat %Ln položek v koši?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Smaže se také %Ln záznam o položce, která už v koši není; záznam stále uvádí, odkud položka pochází.</numerusform>
            <numerusform>Smažou se také %Ln záznamy o položkách, které už v koši nejsou; záznamy stále uvádějí, odkud položky pocházejí.</numerusform>
            <numerusform>Smaže se také %Ln záznamů o položkách, které už v koši nejsou; záznamy stále uvádějí, odkud položky pocházejí.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Koš neobsahuje žádné položky, jen %Ln záznam o položce, která v něm už není; záznam stále uvádí, odkud položka pochází. Opravdu jej chcete bezpečně smazat?</numerusform>
            <numerusform>Koš neobsahuje žádné položky, jen %Ln záznamy o položkách, které v něm už nejsou; záznamy stále uvádějí, odkud položky pocházejí. Opravdu je chcete bezpečně smazat?</numerusform>
            <numerusform>Koš neobsahuje žádné položky, jen %Ln záznamů o položkách, které v něm už nejsou; záznamy stále uvádějí, odkud položky pocházejí. Opravdu je chcete bezpečně smazat?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Opravdu chcete bezpečně smazat vše v koši?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Koš je prázdný.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Z koše nebylo nic smazáno.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Není k dispozici obrazovka, na které by bylo možné požádat o potvrzení: nic nebylo smazáno.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 zůstává v koši beze změny: je na něm připojen jiný systém souborů (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>neznámý zdroj</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Složka koše %1 zůstala beze změny: ostatní uživatelé mohou přejmenovávat obsah nadřazené složky, takže nelze určit, zda patří vám.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Složka koše %1 zůstala beze změny: je to odkaz na jiné místo.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Systém souborů na %1 neodpověděl: vaše případná složka koše na něm zůstala beze změny.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Složka koše %1 zůstala beze změny: je na ní připojen jiný systém souborů.</translation>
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
        <translation>Stažené</translation>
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
        <translation>Veřejné</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Šablony</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Videa</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Není zde žádný systém souborů, jehož volné místo můžete přepsat.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: volno %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Volné místo kterého systému souborů se má přepsat?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Přepsat volné místo na %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 na %2 (%3): přepíše se %4 volného místa.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Nejméně %1, které si %2 vyhrazuje pro sebe, nelze přepsat, ani uživatelem root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, které si ext4 vyhrazuje pro sebe, nelze přepsat, ani uživatelem root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Ke konci bude disk na okamžik plný: ostatním programům se v tu chvíli nemusí podařit zapisovat.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 je vyhrazeno pro systém: přepsat to může jen root.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>Na úložišti typu copy-on-write (%1) není to, co stále drží snímky, volné a nepřepisuje se.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Flashová jednotka uchovává náhradní bloky, ke kterým žádný program nemá přístup.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Názvy smazaných souborů, které si složky stále uchovávají, a obsah žurnálu systému souborů se nepřepisují.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Nic nebylo zapsáno: zadaná složka je prázdná cesta.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Není k dispozici obrazovka, na které by bylo možné požádat o potvrzení: nic nebylo zapsáno.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Volné místo na %1 není přepsáno: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Nic dalšího nebylo přepsáno: přepisování jako správce vyžaduje pkexec z balíku polkit, který není nainstalován.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Nic dalšího nebylo přepsáno: heslo správce nebylo zadáno.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Nic dalšího nebylo přepsáno: v této relaci neběží žádný ověřovací agent, který by požádal o heslo správce.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Nic dalšího nebylo přepsáno: ověření správce selhalo nebo to polkit nepovoluje.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Nic dalšího nebylo přepsáno: pkexec nespustil vyplňování s právy správce (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Nic dalšího nebylo přepsáno: pkexec nelze spustit.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>vyplňování s právy správce skončilo bez informace o výsledku.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Systém souborů pod složkou se změnil.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>systém souborů přestal odpovídat (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>disková kvóta zastavila vyplňování a %1 volného místa zůstalo nepřepsáno.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>nemá žádný volný i-uzel, takže nelze vytvořit soubor, který by jej vyplnil.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>nelze vytvořit soubor, který by jej vyplnil (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Přepsání volného místa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Uvolňování místa...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Průběh přepisování</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Jak velká část volného místa už byla přepsána</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Přepsáno</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Zbývající čas</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Zastaví přepisování a ihned místo uvolní</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Čeká se na heslo správce...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Přepsáno %1 z %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Zařízení bylo informováno, které bloky jsou volné (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Zařízení nepřijímá seznam volných bloků: nebylo mu už co sdělit.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Zařízení nebylo informováno, které bloky jsou volné: jeho systém souborů (%1) takový seznam nepodporuje.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Zařízení nebylo informováno, které bloky jsou volné: to vyžaduje práva uživatele root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Nic nebylo zapsáno: vyplňování se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Možná byly dosaženy systémové limity pro procesy nebo paměť.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 z toho je volné místo pro metadata: %2 tam ukládá obsah malých souborů, takže obsah smazaných může zůstat čitelný.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Nejméně %1, které si systém souborů vyhrazuje pro sebe, se nepodařilo přepsat.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, které si systém souborů vyhrazuje pro sebe, se nepodařilo přepsat.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln volný i-uzel se nepodařilo přepsat: %1 ukládá obsah velmi malých souborů přímo do jejich i-uzlů, takže obsah smazaných může zůstat čitelný.</numerusform>
            <numerusform>%Ln volné i-uzly se nepodařilo přepsat: %1 ukládá obsah velmi malých souborů přímo do jejich i-uzlů, takže obsah smazaných může zůstat čitelný.</numerusform>
            <numerusform>%Ln volných i-uzlů se nepodařilo přepsat: %1 ukládá obsah velmi malých souborů přímo do jejich i-uzlů, takže obsah smazaných může zůstat čitelný.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Nejprve byl smazán %n soubor, který zanechalo dřívější vyplňování.</numerusform>
            <numerusform>Nejprve byly smazány %n soubory, které zanechalo dřívější vyplňování.</numerusform>
            <numerusform>Nejprve bylo smazáno %n souborů, které zanechalo dřívější vyplňování.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Zastaveno: přepsáno %1 z %2. Místo je opět volné.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Přepsat jako &amp;správce</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Na %2 přepsáno %1 volného místa.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Volné místo na %1 se nepodařilo přepsat: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Přepsáno %1. Místo je opět volné.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Přepsáno %1. Místo nemusí být opět volné: vyplňování s právy správce mohlo v %2 zanechat soubory se skrytými názvy, které smaže příští přepsání %2 jako správce.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Přepsáno %1. Místo nemusí být opět volné: příští přepsání tohoto systému souborů uvolní, co zanechalo toto.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>vyplňování s právy správce nedostalo žádnou složku k vyplnění.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>složka už není ta, která byla vybrána.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>vyplňování s právy správce nedostalo informaci, kdo o ně požádal.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>vyplňování s právy správce nemohlo ověřit, zda máte oprávnění zapisovat do %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>vyplňování se nepodařilo spustit.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>vyplňování selhalo bez udání důvodu.</translation>
    </message>
</context>
</TS>
