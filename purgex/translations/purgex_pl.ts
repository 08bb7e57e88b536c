<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln wpis na liście ostatnio używanych plików</numerusform>
            <numerusform>%Ln wpisy na liście ostatnio używanych plików</numerusform>
            <numerusform>%Ln wpisów na liście ostatnio używanych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i jego %Ln miniatura i %1</numerusform>
            <numerusform>i jego %Ln miniatury i %1</numerusform>
            <numerusform>i jego %Ln miniatur i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i jego %Ln miniatura i %1</numerusform>
            <numerusform>i jego %Ln miniatury i %1</numerusform>
            <numerusform>i jego %Ln miniatur i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>i ich %Ln miniatura i %1</numerusform>
            <numerusform>i ich %Ln miniatury i %1</numerusform>
            <numerusform>i ich %Ln miniatur i %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i jego %Ln miniatura</numerusform>
            <numerusform>i jego %Ln miniatury</numerusform>
            <numerusform>i jego %Ln miniatur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i jego %Ln miniatura</numerusform>
            <numerusform>i jego %Ln miniatury</numerusform>
            <numerusform>i jego %Ln miniatur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>i ich %Ln miniatura</numerusform>
            <numerusform>i ich %Ln miniatury</numerusform>
            <numerusform>i ich %Ln miniatur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>i jego %Ln wpis na liście ostatnio używanych plików</numerusform>
            <numerusform>i jego %Ln wpisy na liście ostatnio używanych plików</numerusform>
            <numerusform>i jego %Ln wpisów na liście ostatnio używanych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>i jego %Ln wpis na liście ostatnio używanych plików</numerusform>
            <numerusform>i jego %Ln wpisy na liście ostatnio używanych plików</numerusform>
            <numerusform>i jego %Ln wpisów na liście ostatnio używanych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>i ich %Ln wpis na liście ostatnio używanych plików</numerusform>
            <numerusform>i ich %Ln wpisy na liście ostatnio używanych plików</numerusform>
            <numerusform>i ich %Ln wpisów na liście ostatnio używanych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>Nie można usunąć %n miniatury lub wpisu na liście ostatnio używanych plików: nie możesz zmieniać katalogu, w którym się znajduje.</numerusform>
            <numerusform>Nie można usunąć %n miniatur lub wpisów na liście ostatnio używanych plików: nie możesz zmieniać katalogów, które je zawierają.</numerusform>
            <numerusform>Nie można usunąć %n miniatur lub wpisów na liście ostatnio używanych plików: nie możesz zmieniać katalogów, które je zawierają.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Usunięto także: %Ln miniaturę i %1.</numerusform>
            <numerusform>Usunięto także: %Ln miniatury i %1.</numerusform>
            <numerusform>Usunięto także: %Ln miniatur i %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln wpis na liście ostatnio używanych plików</numerusform>
            <numerusform>%Ln wpisy na liście ostatnio używanych plików</numerusform>
            <numerusform>%Ln wpisów na liście ostatnio używanych plików</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Usunięto także: %Ln miniaturę.</numerusform>
            <numerusform>Usunięto także: %Ln miniatury.</numerusform>
            <numerusform>Usunięto także: %Ln miniatur.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Usunięto także: %Ln wpis na liście ostatnio używanych plików.</numerusform>
            <numerusform>Usunięto także: %Ln wpisy na liście ostatnio używanych plików.</numerusform>
            <numerusform>Usunięto także: %Ln wpisów na liście ostatnio używanych plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 pokazuje lub wymienia usunięty plik i nie udało się go usunąć.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 pokazuje lub wymienia usunięty plik i ma inne nazwy: jego zawartość pozostaje pod nimi.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln wpis usuniętego pliku pozostaje na liście ostatnio używanych plików.</numerusform>
            <numerusform>%Ln wpisy usuniętych plików pozostają na liście ostatnio używanych plików.</numerusform>
            <numerusform>%Ln wpisów usuniętych plików pozostaje na liście ostatnio używanych plików.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Katalog miniatur %1 jest dowiązaniem: nie jest śledzony i może nadal zawierać miniatury tego, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Katalog miniatur %1 znajduje się w innym systemie plików: nie jest przeglądany i może nadal zawierać miniatury tego, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Katalog ostatnich dokumentów %1 jest dowiązaniem: nie jest śledzony i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Katalog ostatnich dokumentów %1 znajduje się w innym systemie plików: nie jest przeglądany i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Katalog pamięci podręcznej %1 nie odpowiedział: mogą w nim pozostać miniatury tego, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Katalog danych %1 nie odpowiedział: mogą w nim pozostać wpisy o tym, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Lista ostatnio używanych plików %1 jest dowiązaniem: pozostaje bez zmian i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Lista ostatnio używanych plików %1 należy do innego użytkownika: pozostaje bez zmian i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Lista ostatnio używanych plików %1 jest większa niż %2: pozostaje bez zmian i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Lista ostatnio używanych plików %1 nie jest zwykłym plikiem: pozostaje bez zmian i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Nie można odczytać listy ostatnio używanych plików %1 (%2): pozostaje ona bez zmian i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Lista ostatnio używanych plików %1 jest uszkodzona: pozostaje bez zmian i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Lista ostatnio używanych plików %1 jest tylko do odczytu: pozostaje bez zmian i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Lista ostatnio używanych plików %1 ma inne nazwy: pozostaje bez zmian i może nadal wymieniać to, co zostało usunięte.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Nie udało się zapisać listy ostatnio używanych plików %1: %2. Pozostawiono ją bez zmian.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Nie udało się nadpisać poprzedniej zawartości listy ostatnio używanych plików %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Lista ostatnio używanych plików %1 ciągle się zmieniała: pozostawiono ją bez zmian.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Jest zamontowany tylko do odczytu.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Jest przechowywany w pamięci (%1): to, co w nim usunięto, znika po jego odmontowaniu.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Jest nakładką (%1): jego wolne miejsce to wolne miejsce systemów plików pod nim.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Nie znajduje się na dysku tego komputera (%1): o tym, co zostaje zachowane, decyduje serwer lub program, który za nim stoi.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Jest to widok jądra na samo siebie (%1): nie zawiera plików na dysku.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Nie możesz zapisywać w %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Jego systemu plików nie ma w tablicy montowania widzianej przez purgex, więc nie można określić, czym jest.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 nie jest katalogiem, który można odczytać.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>Dodano %1 do %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>Dodano %1 do %2 (uruchom ponownie %2, aby to zobaczyć)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>Dodano %1 do %2 (uruchom &quot;nautilus -q&quot;, aby to wczytać)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 jest już w %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>Usunięto %1 z %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Nie udało się zmienić %1 w %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>Dodano %1 do menu programów</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 jest już w menu programów</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>Usunięto %1 z menu programów</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Nie udało się zmienić %1 w menu programów</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Menu menedżerów plików pozostawiono bez zmian: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 nie jest katalogiem należącym wyłącznie do ciebie</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>inne uruchomienie programu nadal je zmienia</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 ma nieprawidłową strukturę (%2): pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>Nie można bezpiecznie edytować %1 (%2): pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 jest tylko do odczytu: pozostawiono go bez zmian.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Bezpiecznie opróżnij kosz</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Bezpiecznie nadpisz wolne miejsce</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Nadpisuje całą zawartość kosza i usuwa ją, aby nie dało się jej odczytać</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>usuń;wymaż;zniszcz;niszczarka;bezpieczne;usuwanie;kosz;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Nadpisuje wolne miejsce systemu plików, aby nie dało się odczytać usuniętych plików</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>wymaż;zniszcz;bezpieczne;nadpisz;wolne miejsce;dysk;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Wymaż kosz</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Nadpisz miejsce</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Zmienna HOME nie jest ustawiona: menu menedżerów plików pozostawiono bez zmian.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Nadpisanie wolnego miejsca dostępnego tylko dla administratora</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Wymagane jest uwierzytelnienie, aby nadpisać jako administrator wolne miejsce systemu plików zawierającego katalog wskazany przez to polecenie: $(command_line)</translation>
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
        <translation>Pokaż szczegóły...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Ukryj szczegóły...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>UŻYCIE: purgex [OPCJE]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   lub: purgex PLIK</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       wyświetla tę pomoc i kończy działanie</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  konfiguruje menu menedżera plików</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Polecenie `purgex --help&apos; wyświetli więcej informacji</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Bezpiecznie usuń</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Potwierdzenie</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>katalog</translation>
    </message>
    <message>
        <source>file</source>
        <translation>plik</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Czy na pewno usunąć %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>W systemie plików typu copy-on-write lub o strukturze dziennika (%1) nadpisanie nie gwarantuje, że poprzednia zawartość zniknie.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>W pamięci flash napęd przechowuje stare kopie tego, co zostało nadpisane: nadpisanie nie gwarantuje, że poprzednia zawartość zniknie.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>W systemie plików typu overlay (%1) nadpisanie obejmuje tylko jego górną warstwę: niższe warstwy zachowują swoje kopie.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>W sieciowym systemie plików lub FUSE (%1) o tym, co zostaje zachowane, decyduje serwer: nadpisanie nie gwarantuje, że poprzednia zawartość zniknie.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 jest katalogiem głównym zamontowanego systemu plików (%2): jego zawartość zostanie usunięta, sam punkt montowania pozostanie.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nieznane źródło</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n pliku nie można nadpisać: należy do innego użytkownika.</numerusform>
            <numerusform>%n plików nie można nadpisać: należą do innego użytkownika.</numerusform>
            <numerusform>%n plików nie można nadpisać: należą do innego użytkownika.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n pliku nie można usunąć: jest oznaczony jako niezmienny lub tylko do dopisywania.</numerusform>
            <numerusform>%n plików nie można usunąć: są oznaczone jako niezmienne lub tylko do dopisywania.</numerusform>
            <numerusform>%n plików nie można usunąć: są oznaczone jako niezmienne lub tylko do dopisywania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n elementu nie można usunąć: nie możesz zmieniać katalogu, który go zawiera. Usuwanie zatrzymuje się na nim, zanim cokolwiek z niego zostanie nadpisane.</numerusform>
            <numerusform>%n elementów nie można usunąć: nie możesz zmieniać katalogów, które je zawierają. Usuwanie zatrzymuje się na nich, zanim cokolwiek z nich zostanie nadpisane.</numerusform>
            <numerusform>%n elementów nie można usunąć: nie możesz zmieniać katalogów, które je zawierają. Usuwanie zatrzymuje się na nich, zanim cokolwiek z nich zostanie nadpisane.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n katalogu nie można opróżnić: nie możesz go zmieniać.</numerusform>
            <numerusform>%n katalogów nie można opróżnić: nie możesz ich zmieniać.</numerusform>
            <numerusform>%n katalogów nie można opróżnić: nie możesz ich zmieniać.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n element wewnątrz znajduje się w innym systemie plików: usuwanie zatrzymuje się na nim.</numerusform>
            <numerusform>%n elementy wewnątrz znajdują się w innym systemie plików: usuwanie zatrzymuje się na pierwszym z nich.</numerusform>
            <numerusform>%n elementów wewnątrz znajduje się w innym systemie plików: usuwanie zatrzymuje się na pierwszym z nich.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>i jeszcze %Ln</numerusform>
            <numerusform>i jeszcze %Ln</numerusform>
            <numerusform>i jeszcze %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>To jest twój katalog domowy.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 to twój katalog domowy.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>To jest twój katalog %1.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 to twój katalog %2.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Ten katalog zawiera twój katalog domowy.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 zawiera twój katalog domowy.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln plik, %1</numerusform>
            <numerusform>%Ln pliki, %1</numerusform>
            <numerusform>%Ln plików, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Co najmniej %Ln plik, %1</numerusform>
            <numerusform>Co najmniej %Ln pliki, %1</numerusform>
            <numerusform>Co najmniej %Ln plików, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Liczenie... %Ln plik, %1</numerusform>
            <numerusform>Liczenie... %Ln pliki, %1</numerusform>
            <numerusform>Liczenie... %Ln plików, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln katalogu</numerusform>
            <numerusform>%Ln katalogach</numerusform>
            <numerusform>%Ln katalogach</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln plik w %1, %2</numerusform>
            <numerusform>%Ln pliki w %1, %2</numerusform>
            <numerusform>%Ln plików w %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Co najmniej %Ln plik w %1, %2</numerusform>
            <numerusform>Co najmniej %Ln pliki w %1, %2</numerusform>
            <numerusform>Co najmniej %Ln plików w %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Liczenie... %Ln plik w %1, %2</numerusform>
            <numerusform>Liczenie... %Ln pliki w %1, %2</numerusform>
            <numerusform>Liczenie... %Ln plików w %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Czy na pewno usunąć ten %Ln element?</numerusform>
            <numerusform>Czy na pewno usunąć te %Ln elementy?</numerusform>
            <numerusform>Czy na pewno usunąć tych %Ln elementów?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Liczenie...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Czy na pewno usunąć sam katalog %1 wraz z całą zawartością?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Bezpiecznie można usuwać tylko pliki na tym komputerze.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Niczego nie usunięto: %n z zaznaczonych elementów nie istnieje.</numerusform>
            <numerusform>Niczego nie usunięto: %n z zaznaczonych elementów nie istnieją.</numerusform>
            <numerusform>Niczego nie usunięto: %n z zaznaczonych elementów nie istnieje.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Niczego nie usunięto: %1 nie istnieje.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Brak ekranu, na którym można poprosić o potwierdzenie: niczego nie usunięto.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Katalog główny „/” nigdy nie jest usuwany.</translation>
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
        <translation>%1 w koszu</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 w koszu, bez informacji o pierwotnym położeniu</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln bajt</numerusform>
            <numerusform>%Ln bajty</numerusform>
            <numerusform>%Ln bajtów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Bezpieczne usuwanie</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>Przed błędem usunięto %Ln plik, nadpisano %1.</numerusform>
            <numerusform>Przed błędem usunięto %Ln pliki, nadpisano %1.</numerusform>
            <numerusform>Przed błędem usunięto %Ln plików, nadpisano %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Usunięto %Ln plik, nadpisano %1.</numerusform>
            <numerusform>Usunięto %Ln pliki, nadpisano %1.</numerusform>
            <numerusform>Usunięto %Ln plików, nadpisano %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 pozostaje: zamontowano na nim system plików.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n plik nadal ma inne nazwy; jego zawartość nie została nadpisana.</numerusform>
            <numerusform>%n pliki nadal mają inne nazwy; ich zawartość nie została nadpisana.</numerusform>
            <numerusform>%n plików nadal ma inne nazwy; ich zawartość nie została nadpisana.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Usunięto %Ln wpis elementu, którego nie ma już w koszu.</numerusform>
            <numerusform>Usunięto %Ln wpisy elementów, których nie ma już w koszu.</numerusform>
            <numerusform>Usunięto %Ln wpisów elementów, których nie ma już w koszu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 pokazuje lub wymienia usunięty plik i ma inne nazwy: jego zawartość pozostaje pod nimi.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Nie wszystko zostało usunięte: %Ln element zmienił się lub zniknął po pytaniu i pozostawiono go bez zmian.</numerusform>
            <numerusform>Nie wszystko zostało usunięte: %Ln elementy zmieniły się lub zniknęły po pytaniu i pozostawiono je bez zmian.</numerusform>
            <numerusform>Nie wszystko zostało usunięte: %Ln elementów zmieniło się lub zniknęło po pytaniu i pozostawiono je bez zmian.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Usunięto pomyślnie</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Nie wszystko zostało usunięte: część pozostawiono bez zmian.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln z wybranych elementów nadal istnieje, w całości lub w części.</numerusform>
            <numerusform>%Ln z wybranych elementów nadal istnieją, w całości lub w części.</numerusform>
            <numerusform>%Ln z wybranych elementów nadal istnieje, w całości lub w części.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Zatrzymano: usunięto %Ln plik, nadpisano %1.</numerusform>
            <numerusform>Zatrzymano: usunięto %Ln pliki, nadpisano %1.</numerusform>
            <numerusform>Zatrzymano: usunięto %Ln plików, nadpisano %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Niczego nie usunięto.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Niczego nie usunięto: nie udało się rozpocząć usuwania.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Mogły zostać osiągnięte systemowe limity procesów lub pamięci.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Zatrzymywanie po bieżącym pliku...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Postęp usuwania</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Jaka część zaznaczenia została nadpisana i usunięta</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Ile plików już usunięto i nazwa bieżącego pliku</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Ile mniej więcej potrwa jeszcze usuwanie</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Zatrzymuje po bieżącym pliku: to, czego do tego czasu nie usunięto, pozostaje</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>pozostało około %n sekundy</numerusform>
            <numerusform>pozostało około %n sekund</numerusform>
            <numerusform>pozostało około %n sekund</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>pozostało około %n minuty</numerusform>
            <numerusform>pozostało około %n minut</numerusform>
            <numerusform>pozostało około %n minut</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>pozostało około %n godziny</numerusform>
            <numerusform>pozostało około %n godzin</numerusform>
            <numerusform>pozostało około %n godzin</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 z %Ln pliku - %2</numerusform>
            <numerusform>%L1 z %Ln plików - %2</numerusform>
            <numerusform>%L1 z %Ln plików - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Usunięto %n plik - %1</numerusform>
            <numerusform>Usunięto %n pliki - %1</numerusform>
            <numerusform>Usunięto %n plików - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, przebieg %2 z %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; Nie można uruchomić programu shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Nie można usunąć katalogu %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Nie można usunąć pliku %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 znajduje się w pamięci typu copy-on-write: nadpisanie go wymaga %2, a wolne jest %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 jest plikiem rzadkim: nadpisanie go wymaga %2, a wolne jest %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Niewystarczające uprawnienia</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Pamięć podręczna rozmiarów %1 jest uszkodzona i zawiera więcej niż %2: zostanie pozostawiona bez zmian.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Pamięć podręczna rozmiarów %1 jest uszkodzona: zostanie usunięta, a zawarte w niej %2 zostanie nadpisane.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 był uszkodzony (nie jest zwykłym plikiem lub jest zbyt duży, aby go odczytać) i został usunięty.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 jest uszkodzony (zbyt duży, aby go odczytać) i pozostawiono go bez zmian.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Czy na pewno bezpiecznie usunąć %Ln element z kosza?</numerusform>
            <numerusform>Czy na pewno bezpiecznie usunąć %Ln elementy z kosza?</numerusform>
            <numerusform>Czy na pewno bezpiecznie usunąć %Ln elementów z kosza?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Usunięty zostanie także %Ln wpis elementu, którego nie ma już w koszu, a który nadal wskazuje jego pierwotne położenie.</numerusform>
            <numerusform>Usunięte zostaną także %Ln wpisy elementów, których nie ma już w koszu, a które nadal wskazują ich pierwotne położenie.</numerusform>
            <numerusform>Usuniętych zostanie także %Ln wpisów elementów, których nie ma już w koszu, a które nadal wskazują ich pierwotne położenie.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>Kosz nie zawiera żadnych elementów, ale jest w nim %Ln wpis elementu, którego już tam nie ma, a który nadal wskazuje jego pierwotne położenie. Czy na pewno bezpiecznie go usunąć?</numerusform>
            <numerusform>Kosz nie zawiera żadnych elementów, ale są w nim %Ln wpisy elementów, których już tam nie ma, a które nadal wskazują ich pierwotne położenie. Czy na pewno bezpiecznie je usunąć?</numerusform>
            <numerusform>Kosz nie zawiera żadnych elementów, ale jest w nim %Ln wpisów elementów, których już tam nie ma, a które nadal wskazują ich pierwotne położenie. Czy na pewno bezpiecznie je usunąć?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Czy na pewno bezpiecznie usunąć całą zawartość kosza?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Kosz jest pusty.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Niczego nie usunięto z kosza.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Brak ekranu, na którym można poprosić o potwierdzenie: niczego nie usunięto.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 pozostawiono w koszu bez zmian: zamontowano na nim inny system plików (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>nieznane źródło</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Katalog kosza %1 pozostawiono bez zmian: inni użytkownicy mogą zmieniać nazwy elementów w katalogu nadrzędnym, więc nie można stwierdzić, że należy do ciebie.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Katalog kosza %1 pozostawiono bez zmian: jest dowiązaniem do innego miejsca.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>System plików w %1 nie odpowiedział: twój katalog kosza w nim, jeśli istnieje, pozostawiono bez zmian.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Katalog kosza %1 pozostawiono bez zmian: zamontowano na nim inny system plików.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Pulpit</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Dokumenty</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Pobrane</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Muzyka</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Obrazy</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Publiczny</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Szablony</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Wideo</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Nie ma tu systemu plików, którego wolne miejsce możesz nadpisać.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: wolne %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Wolne miejsce którego systemu plików ma zostać nadpisane?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Nadpisać wolne miejsce %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 w %2 (%3): zostanie nadpisane %4 wolnego miejsca.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Co najmniej %1, które %2 zachowuje dla siebie, nie może zostać nadpisane, nawet przez użytkownika root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, które ext4 zachowuje dla siebie, nie może zostać nadpisane, nawet przez użytkownika root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Pod koniec dysk będzie przez chwilę pełny: inne programy mogą wtedy nie zdołać zapisać danych.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 jest zarezerwowane dla systemu: tylko użytkownik root może je nadpisać.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>W pamięci typu copy-on-write (%1) to, co nadal przechowują migawki, nie jest wolne i nie jest nadpisywane.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Pamięć flash ma zapasowe bloki, do których nie ma dostępu żaden program.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Nazwy usuniętych plików, które nadal przechowują katalogi, oraz zawartość dziennika systemu plików nie są nadpisywane.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Niczego nie zapisano: podany katalog jest pustą ścieżką.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Brak ekranu, na którym można poprosić o potwierdzenie: niczego nie zapisano.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Wolne miejsce %1 nie zostało nadpisane: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Niczego więcej nie nadpisano: nadpisywanie jako administrator wymaga programu pkexec z pakietu polkit, który nie jest zainstalowany.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Niczego więcej nie nadpisano: nie podano hasła administratora.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Niczego więcej nie nadpisano: w tej sesji nie działa agent uwierzytelniania, który mógłby poprosić o hasło administratora.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Niczego więcej nie nadpisano: uwierzytelnienie administratora się nie powiodło lub polkit na to nie pozwala.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Niczego więcej nie nadpisano: pkexec nie uruchomił wypełniania z uprawnieniami administratora (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Niczego więcej nie nadpisano: nie można uruchomić pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>wypełnianie z uprawnieniami administratora zakończyło się bez informacji o wyniku.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>System plików pod katalogiem się zmienił.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>system plików przestał odpowiadać (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>limit dyskowy zatrzymał wypełnianie, a %1 wolnego miejsca nie zostało nadpisane.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>nie ma w nim wolnych i-węzłów, więc nie można utworzyć pliku, aby go wypełnić.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>nie można utworzyć pliku, aby go wypełnić (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Nadpisywanie wolnego miejsca</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Zwalnianie miejsca...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Postęp nadpisywania</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Jaka część wolnego miejsca została nadpisana</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Nadpisano</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Pozostały czas</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Zatrzymuje nadpisywanie i od razu zwalnia miejsce</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Oczekiwanie na hasło administratora...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Nadpisano %1 z %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Urządzenie otrzymało informację, które bloki są wolne (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Urządzenie nie przyjmuje listy wolnych bloków: nie było nic więcej do przekazania.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Urządzenie nie otrzymało informacji, które bloki są wolne: jego system plików (%1) nie obsługuje takiej listy.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Urządzenie nie otrzymało informacji, które bloki są wolne: wymaga to uprawnień użytkownika root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Niczego nie zapisano: nie udało się rozpocząć wypełniania.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Mogły zostać osiągnięte systemowe limity procesów lub pamięci.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 z tego to wolne miejsce na metadane: %2 przechowuje tam zawartość małych plików, więc zawartość usuniętych może pozostać możliwa do odczytania.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Co najmniej %1, które system plików zachowuje dla siebie, nie mogło zostać nadpisane.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, które system plików zachowuje dla siebie, nie mogło zostać nadpisane.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln wolnego i-węzła nie udało się nadpisać: %1 przechowuje zawartość bardzo małych plików w ich i-węzłach, więc zawartość usuniętych może pozostać możliwa do odczytania.</numerusform>
            <numerusform>%Ln wolnych i-węzłów nie udało się nadpisać: %1 przechowuje zawartość bardzo małych plików w ich i-węzłach, więc zawartość usuniętych może pozostać możliwa do odczytania.</numerusform>
            <numerusform>%Ln wolnych i-węzłów nie udało się nadpisać: %1 przechowuje zawartość bardzo małych plików w ich i-węzłach, więc zawartość usuniętych może pozostać możliwa do odczytania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Najpierw usunięto %n plik pozostawiony przez wcześniejsze wypełnianie.</numerusform>
            <numerusform>Najpierw usunięto %n pliki pozostawione przez wcześniejsze wypełnianie.</numerusform>
            <numerusform>Najpierw usunięto %n plików pozostawionych przez wcześniejsze wypełnianie.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Zatrzymano: nadpisano %1 z %2. Miejsce jest znów wolne.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Nadpisz jako &amp;administrator</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Nadpisano %1 wolnego miejsca w %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Nie udało się nadpisać wolnego miejsca %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Nadpisano %1. Miejsce jest znów wolne.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Nadpisano %1. Miejsce może nie być znów wolne: wypełnianie z uprawnieniami administratora mogło pozostawić w %2 pliki o ukrytych nazwach, które usunie następne nadpisywanie %2 jako administrator.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Nadpisano %1. Miejsce może nie być znów wolne: następne nadpisywanie tego systemu plików zwolni to, co pozostawiło obecne.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>wypełnianie z uprawnieniami administratora nie otrzymało katalogu do wypełnienia.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>katalog nie jest już tym, który wybrano.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>wypełnianie z uprawnieniami administratora nie otrzymało informacji, kto o nie poprosił.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>wypełnianie z uprawnieniami administratora nie mogło sprawdzić, czy możesz zapisywać w %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>nie udało się rozpocząć wypełniania.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>wypełnianie nie powiodło się bez podania przyczyny.</translation>
    </message>
</context>
</TS>
