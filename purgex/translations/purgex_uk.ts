<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n мініатюру або запис про нещодавні файли не можна видалити: вам не можна змінювати батьківську теку.</numerusform>
            <numerusform>%n мініатюри або записи про нещодавні файли не можна видалити: вам не можна змінювати батьківські теки.</numerusform>
            <numerusform>%n мініатюр або записів про нещодавні файли не можна видалити: вам не можна змінювати батьківські теки.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 показує або називає видалений файл, і його не вдалося видалити.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 показує або називає видалений файл і має інші імена: під ними його вміст залишається.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln запис про видалений файл залишається в списку нещодавніх файлів.</numerusform>
            <numerusform>%Ln записи про видалені файли залишаються в списку нещодавніх файлів.</numerusform>
            <numerusform>%Ln записів про видалені файли залишаються в списку нещодавніх файлів.</numerusform>
        </translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>Список нещодавніх файлів %1 — це посилання: він залишається як є і може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>Список нещодавніх файлів %1 належить іншому користувачеві: він залишається як є і може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>Список нещодавніх файлів %1 займає понад %2: він залишається як є і може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>Список нещодавніх файлів %1 — не звичайний файл: він залишається як є і може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>Список нещодавніх файлів %1 не вдається прочитати (%2): він залишається як є і може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>Список нещодавніх файлів %1 пошкоджено: він залишається як є і може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>Список нещодавніх файлів %1 доступний лише для читання: він залишається як є і може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>Список нещодавніх файлів %1 має інші імена: він залишається як є і може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>Тека мініатюр %1 — це посилання: за ним не переходять, і вона може й далі містити мініатюри того, що видаляється.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>Тека мініатюр %1 розташована в іншій файловій системі: її вміст не переглядається, і вона може й далі містити мініатюри того, що видаляється.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>Тека нещодавніх документів %1 — це посилання: за ним не переходять, і вона може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>Тека нещодавніх документів %1 розташована в іншій файловій системі: її вміст не переглядається, і вона може й далі називати те, що видаляється.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>Тека кешу %1 не відповіла: там можуть залишитися мініатюри того, що видаляється.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>Тека даних %1 не відповіла: там можуть залишитися записи про те, що видаляється.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>Не вдалося записати список нещодавніх файлів %1: %2. Його залишено як є.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>Не вдалося перезаписати попередній вміст списку нещодавніх файлів %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>Список нещодавніх файлів %1 постійно змінювався: його залишено як є.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln запис про нещодавні файли</numerusform>
            <numerusform>%Ln записи про нещодавні файли</numerusform>
            <numerusform>%Ln записів про нещодавні файли</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>і його %Ln мініатюра і %1</numerusform>
            <numerusform>і його %Ln мініатюри і %1</numerusform>
            <numerusform>і його %Ln мініатюр і %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>і її %Ln мініатюра і %1</numerusform>
            <numerusform>і її %Ln мініатюри і %1</numerusform>
            <numerusform>і її %Ln мініатюр і %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>і їхня %Ln мініатюра і %1</numerusform>
            <numerusform>і їхні %Ln мініатюри і %1</numerusform>
            <numerusform>і їхні %Ln мініатюр і %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>і його %Ln мініатюра</numerusform>
            <numerusform>і його %Ln мініатюри</numerusform>
            <numerusform>і його %Ln мініатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>і її %Ln мініатюра</numerusform>
            <numerusform>і її %Ln мініатюри</numerusform>
            <numerusform>і її %Ln мініатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>і їхня %Ln мініатюра</numerusform>
            <numerusform>і їхні %Ln мініатюри</numerusform>
            <numerusform>і їхні %Ln мініатюр</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>і його %Ln запис про нещодавні файли</numerusform>
            <numerusform>і його %Ln записи про нещодавні файли</numerusform>
            <numerusform>і його %Ln записів про нещодавні файли</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>і її %Ln запис про нещодавні файли</numerusform>
            <numerusform>і її %Ln записи про нещодавні файли</numerusform>
            <numerusform>і її %Ln записів про нещодавні файли</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>і їхній %Ln запис про нещодавні файли</numerusform>
            <numerusform>і їхні %Ln записи про нещодавні файли</numerusform>
            <numerusform>і їхні %Ln записів про нещодавні файли</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>Також видалено %Ln мініатюру і %1.</numerusform>
            <numerusform>Також видалено %Ln мініатюри і %1.</numerusform>
            <numerusform>Також видалено %Ln мініатюр і %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln запис про нещодавні файли</numerusform>
            <numerusform>%Ln записи про нещодавні файли</numerusform>
            <numerusform>%Ln записів про нещодавні файли</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>Також видалено %Ln мініатюру.</numerusform>
            <numerusform>Також видалено %Ln мініатюри.</numerusform>
            <numerusform>Також видалено %Ln мініатюр.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>Також видалено %Ln запис про нещодавні файли.</numerusform>
            <numerusform>Також видалено %Ln записи про нещодавні файли.</numerusform>
            <numerusform>Також видалено %Ln записів про нещодавні файли.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>Її змонтовано лише для читання.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>Вона в пам’яті (%1): вилучене там зникає під час демонтування.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>Це накладання (%1): її вільне місце — це місце файлових систем під нею.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>Вона не на диску цього комп’ютера (%1): що збережеться, вирішує сервер чи програма за нею.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>Це власне подання ядра про себе (%1): у ньому немає файлів на диску.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>Вам не можна писати в %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>Його файлової системи немає в таблиці монтування, яку бачить purgex, тож не можна сказати, що це за система.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 — не тека, яку можна прочитати.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>«%1» додано до %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>«%1» додано до %2 (перезапустіть %2, щоб побачити)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>«%1» додано до %2 (виконайте «nautilus -q», щоб завантажити)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>«%1» вже є в %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>«%1» прибрано з %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>Не вдалося змінити «%1» у %2</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>Меню файлових менеджерів залишено без змін: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 — не ваш особистий каталог</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>їх ще змінює інший запуск</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 — некоректний XML (%2): файл залишено без змін.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 не можна безпечно змінити (%2): файл залишено без змін.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 доступний лише для читання: файл залишено без змін.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>Безпечно спорожнити смітник</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>Безпечно стерти вільне місце</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>Перезаписати й видалити весь вміст смітника, щоб його не можна було прочитати</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>шредер;стерти;безпечно;видалити;смітник;перезаписати;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>Перезаписати вільне місце файлової системи, щоб видалені файли не можна було прочитати</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>шредер;стерти;безпечно;перезаписати;вільне місце;диск;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>Стерти смітник</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>Вільне місце</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>Змінну HOME не задано: меню файлових менеджерів не змінено.</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>«%1» додано до меню програм</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>«%1» вже є в меню програм</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>«%1» прибрано з меню програм</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>Не вдалося змінити «%1» у меню програм</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>Перезаписати вільне місце, доступне лише адміністраторові</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>Для перезапису від імені адміністратора вільного місця файлової системи, у якій розташована тека, названа в цій команді, потрібна автентифікація: $(command_line)</translation>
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
        <translation>Показати деталі...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>Приховати деталі...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>Спробуйте «purgex --help», щоб дізнатися більше</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>теку</translation>
    </message>
    <message>
        <source>file</source>
        <translation>файл</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>Ви справді бажаєте вилучити %1 %2?</translation>
    </message>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>ВИКОРИСТАННЯ: purgex [ПАРАМЕТРИ]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>         або: purgex ФАЙЛ</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       показати цю довідку і вийти</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  налаштувати меню файлового менеджера</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>Безпечне вилучення</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>Т&amp;ак</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>У файловій системі з копіюванням під час запису або журнальною структурою (%1) перезапис не гарантує, що попередній вміст зник.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>На флеш-накопичувачі пристрій зберігає старі копії перезаписаних даних: перезапис не гарантує, що попередній вміст зник.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>У накладеній файловій системі (%1) перезапис зачіпає лише верхній шар: нижні шари зберігають свої копії.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>У мережевій файловій системі або FUSE (%1) сервер вирішує, що зберегти: перезапис не гарантує, що попередній вміст зник.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 — корінь змонтованої файлової системи (%2): її вміст буде видалено, сама точка монтування залишиться.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>джерело невідоме</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n файл не можна перезаписати: він належить іншому користувачеві.</numerusform>
            <numerusform>%n файли не можна перезаписати: вони належать іншому користувачеві.</numerusform>
            <numerusform>%n файлів не можна перезаписати: вони належать іншому користувачеві.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n файл не можна вилучити: він незмінний або лише для доповнення.</numerusform>
            <numerusform>%n файли не можна вилучити: вони незмінні або лише для доповнення.</numerusform>
            <numerusform>%n файлів не можна вилучити: вони незмінні або лише для доповнення.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n елемент не можна видалити: вам не можна змінювати теку, у якій він лежить. Видалення зупиниться на ньому, нічого в ньому не перезаписавши.</numerusform>
            <numerusform>%n елементи не можна видалити: вам не можна змінювати теки, у яких вони лежать. Видалення зупиниться на них, нічого в них не перезаписавши.</numerusform>
            <numerusform>%n елементів не можна видалити: вам не можна змінювати теки, у яких вони лежать. Видалення зупиниться на них, нічого в них не перезаписавши.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n каталог не можна очистити: вам не дозволено його змінювати.</numerusform>
            <numerusform>%n каталоги не можна очистити: вам не дозволено їх змінювати.</numerusform>
            <numerusform>%n каталогів не можна очистити: вам не дозволено їх змінювати.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n об’єкт усередині розташований в іншій файловій системі: видалення на ньому зупиниться.</numerusform>
            <numerusform>%n об’єкти всередині розташовані в іншій файловій системі: видалення зупиниться на першому.</numerusform>
            <numerusform>%n об’єктів усередині розташовані в іншій файловій системі: видалення зупиниться на першому.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>і ще %Ln</numerusform>
            <numerusform>і ще %Ln</numerusform>
            <numerusform>і ще %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>Це ваша домашня тека.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 — ваша домашня тека.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>Це ваша тека «%1».</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 — ваша тека «%2».</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>Ця тека містить вашу домашню теку.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 містить вашу домашню теку.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln файл, %1</numerusform>
            <numerusform>%Ln файли, %1</numerusform>
            <numerusform>%Ln файлів, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>Ви справді хочете вилучити цей %Ln елемент?</numerusform>
            <numerusform>Ви справді хочете вилучити ці %Ln елементи?</numerusform>
            <numerusform>Ви справді хочете вилучити ці %Ln елементів?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>Підрахунок…</translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>Щонайменше %Ln файл, %1</numerusform>
            <numerusform>Щонайменше %Ln файли, %1</numerusform>
            <numerusform>Щонайменше %Ln файлів, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>Підрахунок… %Ln файл, %1</numerusform>
            <numerusform>Підрахунок… %Ln файли, %1</numerusform>
            <numerusform>Підрахунок… %Ln файлів, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln теці</numerusform>
            <numerusform>%Ln теках</numerusform>
            <numerusform>%Ln теках</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln файл у %1, %2</numerusform>
            <numerusform>%Ln файли у %1, %2</numerusform>
            <numerusform>%Ln файлів у %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Щонайменше %Ln файл у %1, %2</numerusform>
            <numerusform>Щонайменше %Ln файли у %1, %2</numerusform>
            <numerusform>Щонайменше %Ln файлів у %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>Підрахунок… %Ln файл у %1, %2</numerusform>
            <numerusform>Підрахунок… %Ln файли у %1, %2</numerusform>
            <numerusform>Підрахунок… %Ln файлів у %1, %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>Ви справді бажаєте вилучити саму теку %1 з усім її вмістом?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>Безпечно вилучити можна лише файли на цьому комп’ютері.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>Нічого не вилучено: %n з вибраних об’єктів не існує.</numerusform>
            <numerusform>Нічого не вилучено: %n з вибраних об’єктів не існують.</numerusform>
            <numerusform>Нічого не вилучено: %n з вибраних об’єктів не існують.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>Нічого не видалено: %1 не існує.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Немає дисплея, на якому можна запитати підтвердження: нічого не вилучено.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>Коренева тека «/» ніколи не вилучається.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 з %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 у смітнику</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 у смітнику, без запису про те, звідки він</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln байт</numerusform>
            <numerusform>%Ln байти</numerusform>
            <numerusform>%Ln байтів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>Безпечне вилучення</translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>Вилучення успішно завершено</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>У %n файлу залишилися інші імена; його вміст не перезаписано.</numerusform>
            <numerusform>У %n файлів залишилися інші імена; їхній вміст не перезаписано.</numerusform>
            <numerusform>У %n файлів залишилися інші імена; їхній вміст не перезаписано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>Вилучено %n файл – %1</numerusform>
            <numerusform>Вилучено %n файли – %1</numerusform>
            <numerusform>Вилучено %n файлів – %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 залишається: на ньому змонтовано файлову систему.</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>Зупинка після поточного файлу…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Вилучено %Ln файл, перезаписано %1.</numerusform>
            <numerusform>Вилучено %Ln файли, перезаписано %1.</numerusform>
            <numerusform>Вилучено %Ln файлів, перезаписано %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>До збою вилучено %Ln файл, перезаписано %1.</numerusform>
            <numerusform>До збою вилучено %Ln файли, перезаписано %1.</numerusform>
            <numerusform>До збою вилучено %Ln файлів, перезаписано %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>Перебіг вилучення</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>Яку частину вибраного перезаписано й вилучено</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>Скільки файлів вилучено, і назва поточного</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>Приблизно скільки ще триватиме вилучення</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>Зупиняється після поточного файлу: те, що на той час не вилучено, залишається</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>залишилося близько %n секунди</numerusform>
            <numerusform>залишилося близько %n секунд</numerusform>
            <numerusform>залишилося близько %n секунд</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>залишилося близько %n хвилини</numerusform>
            <numerusform>залишилося близько %n хвилин</numerusform>
            <numerusform>залишилося близько %n хвилин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>залишилося близько %n години</numerusform>
            <numerusform>залишилося близько %n годин</numerusform>
            <numerusform>залишилося близько %n годин</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 з %Ln файлу - %2</numerusform>
            <numerusform>%L1 з %Ln файлів - %2</numerusform>
            <numerusform>%L1 з %Ln файлів - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>Вилучено %Ln запис про об’єкт, якого вже немає в смітнику.</numerusform>
            <numerusform>Вилучено %Ln записи про об’єкти, яких уже немає в смітнику.</numerusform>
            <numerusform>Вилучено %Ln записів про об’єкти, яких уже немає в смітнику.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>Вилучено не все: %Ln об’єкт змінився або зник після запитання і залишився як є.</numerusform>
            <numerusform>Вилучено не все: %Ln об’єкти змінилися або зникли після запитання і залишилися як є.</numerusform>
            <numerusform>Вилучено не все: %Ln об’єктів змінилися або зникли після запитання і залишилися як є.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>Нічого не видалено.</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>Видалено не все: частину залишено як є.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln з вибраних елементів ще на місці, повністю або частково.</numerusform>
            <numerusform>%Ln з вибраних елементів ще на місці, повністю або частково.</numerusform>
            <numerusform>%Ln з вибраних елементів ще на місці, повністю або частково.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>Зупинено: видалено %Ln файл, перезаписано %1.</numerusform>
            <numerusform>Зупинено: видалено %Ln файли, перезаписано %1.</numerusform>
            <numerusform>Зупинено: видалено %Ln файлів, перезаписано %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>Нічого не вилучено: вилучення не вдалося запустити.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Можливо, досягнуто системних обмежень на процеси або пам’ять.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 показує або називає видалений файл і має інші імена: під ними його вміст залишається.</translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, прохід %2 з %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>Не вдалося вилучити теку %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>Не вдалося вилучити файл %1</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; Недостатньо прав доступу</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 — розріджений файл: для перезапису потрібно %2, а вільно %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; не вдається запустити shred</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 — на сховищі з копіюванням під час запису: для перезапису потрібно %2, а вільно %3.</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>Кеш розмірів %1 пошкоджено, і він займає понад %2: його буде залишено як є.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>Кеш розмірів %1 пошкоджено: його буде вилучено, а зайняті ним %2 перезаписано.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 був пошкоджений (не звичайний файл або завеликий для читання) і його вилучено.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 пошкоджено (завеликий, щоб прочитати) і залишено як є.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>Безпечно вилучити %Ln об’єкт зі смітника?</numerusform>
            <numerusform>Безпечно вилучити %Ln об’єкти зі смітника?</numerusform>
            <numerusform>Безпечно вилучити %Ln об’єктів зі смітника?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>Також буде вилучено %Ln запис про об’єкт, якого вже немає в смітнику, але який ще вказує, звідки його вилучено.</numerusform>
            <numerusform>Також буде вилучено %Ln записи про об’єкти, яких уже немає в смітнику, але які ще вказують, звідки їх вилучено.</numerusform>
            <numerusform>Також буде вилучено %Ln записів про об’єкти, яких уже немає в смітнику, але які ще вказують, звідки їх вилучено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>У смітнику немає об’єктів, але є %Ln запис про об’єкт, якого там уже немає; він ще вказує, звідки його вилучено. Безпечно вилучити його?</numerusform>
            <numerusform>У смітнику немає об’єктів, але є %Ln записи про об’єкти, яких там уже немає; вони ще вказують, звідки їх вилучено. Безпечно вилучити їх?</numerusform>
            <numerusform>У смітнику немає об’єктів, але є %Ln записів про об’єкти, яких там уже немає; вони ще вказують, звідки їх вилучено. Безпечно вилучити їх?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>Ви впевнені, що хочете надійно видалити весь вміст кошика?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>Смітник порожній.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>Зі смітника нічого не видалено.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>Немає дисплея, на якому можна запитати підтвердження: нічого не вилучено.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 залишено у смітнику як є: на ньому змонтовано іншу файлову систему (%2).</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>джерело невідоме</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>Теку смітника %1 залишено як є: інші користувачі можуть перейменовувати те, що лежить у теці над нею, тож не можна сказати, що вона ваша.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>Теку смітника %1 залишено як є: це посилання на інше місце.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>Файлова система на %1 не відповіла: вашу теку смітника там, якщо вона є, залишено як є.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>Теку смітника %1 залишено як є: на ній змонтовано іншу файлову систему.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>Стільниця</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>Документи</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Завантаження</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>Музика</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>Загальнодоступне</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Шаблони</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>Відео</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>Тут немає файлової системи, вільне місце якої ви можете перезаписати.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: вільно %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>Вільне місце якої файлової системи перезаписати?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>Перезаписати вільне місце на %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 на %2 (%3): буде перезаписано %4 вільного місця.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>Щонайменше %1, які %2 залишає для себе, не можна перезаписати навіть від імені root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, які ext4 залишає для себе, не можна перезаписати навіть від імені root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>Ближче до кінця диск на мить заповниться: інші програми тоді можуть не змогти записати.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 зарезервовано для системи: перезаписати це може лише root.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>На сховищі з копіюванням під час запису (%1) те, що утримують знімки, не вільне й не перезаписується.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>Флеш-накопичувач зберігає резервні блоки, до яких не дістатися жодній програмі.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>Назви вилучених файлів, які ще зберігають теки, і вміст журналу файлової системи не перезаписуються.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>Нічого не записано: вказана тека — порожній шлях.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>Немає екрана для запитання: нічого не записано.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>Вільне місце на %1 не перезаписується: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>Більше нічого не перезаписано: для перезапису від імені адміністратора потрібен pkexec із polkit, а його не встановлено.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>Більше нічого не перезаписано: пароль адміністратора не було введено.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>Більше нічого не перезаписано: у цьому сеансі не запущено агента автентифікації, який запитав би пароль адміністратора.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>Більше нічого не перезаписано: автентифікація адміністратора не вдалася, або polkit цього не дозволяє.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>Більше нічого не перезаписано: pkexec не запустив заповнення від імені адміністратора (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>Більше нічого не перезаписано: не вдалося запустити pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>заповнення від імені адміністратора завершилося, не повідомивши, чим скінчилося.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>Файлова система теки змінилася.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>файлова система перестала відповідати (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>заповнення зупинила дискова квота: %1 вільного місця не перезаписано.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>у ній не лишилося вільних індексних дескрипторів, тож не можна створити файл для заповнення.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>не можна створити файл для заповнення (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>Безпечно стерти вільне місце</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>Місце звільняється…</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>Перебіг перезапису</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>Скільки вільного місця вже перезаписано</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>Перезаписано</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>Залишилося часу</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>Припиняє перезапис і одразу звільняє місце</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>Очікування пароля адміністратора...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>Перезаписано %1 з %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>Пристрою повідомлено, які блоки вільні (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>Пристрій не приймає списку вільних блоків: більше повідомляти не було чого.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>Пристрою не повідомлено, які блоки вільні: його файлова система (%1) не приймає такого списку.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>Пристрою не повідомлено, які блоки вільні: для цього потрібен root («sudo fstrim %1»).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>Нічого не записано: заповнення не вдалося запустити.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>Можливо, досягнуто системних обмежень на процеси або пам’ять.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>З них %1 — вільне місце для метаданих: %2 зберігає там вміст невеликих файлів, тож вміст видалених може залишитися читабельним.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>Щонайменше %1, які файлова система залишає для себе, перезаписати не вдалося.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, які файлова система залишає для себе, перезаписати не вдалося.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln вільний індексний дескриптор перезаписати не вдалося: %1 зберігає вміст крихітних файлів у їхніх індексних дескрипторах, тож вміст видалених може залишитися читабельним.</numerusform>
            <numerusform>%Ln вільні індексні дескриптори перезаписати не вдалося: %1 зберігає вміст крихітних файлів у їхніх індексних дескрипторах, тож вміст видалених може залишитися читабельним.</numerusform>
            <numerusform>%Ln вільних індексних дескрипторів перезаписати не вдалося: %1 зберігає вміст крихітних файлів у їхніх індексних дескрипторах, тож вміст видалених може залишитися читабельним.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>Спершу вилучено %n файл, що лишився від попереднього заповнення.</numerusform>
            <numerusform>Спершу вилучено %n файли, що лишилися від попереднього заповнення.</numerusform>
            <numerusform>Спершу вилучено %n файлів, що лишилися від попереднього заповнення.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>Зупинено: було перезаписано %1 з %2. Місце знову вільне.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>Перезаписати від імені &amp;адміністратора</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>Перезаписано %1 вільного місця на %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>Не вдалося перезаписати вільне місце на %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>Було перезаписано %1. Місце знову вільне.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>Було перезаписано %1. Місце, можливо, не звільнено: заповнення від імені адміністратора могло залишити в %2 файли з прихованими іменами, які вилучить наступне очищення %2 від імені адміністратора.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>Було перезаписано %1. Місце, можливо, не звільнено: наступне очищення цієї файлової системи звільнить те, що лишилося від цього.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>заповненню від імені адміністратора не вказано теку.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>тека вже не та, що була вибрана.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>заповненню від імені адміністратора не повідомлено, хто його запросив.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>заповнення від імені адміністратора не змогло перевірити, чи можна вам писати в %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>заповнення не вдалося запустити.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>заповнення не вдалося, причину не повідомлено.</translation>
    </message>
</context>
</TS>
