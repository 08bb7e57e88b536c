<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he_IL">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln רשומה ברשימת הקבצים האחרונים</numerusform>
            <numerusform>%Ln רשומות ברשימת הקבצים האחרונים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ו־%Ln תמונה ממוזערת שלו ו־%1</numerusform>
            <numerusform>ו־%Ln תמונות ממוזערות שלו ו־%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ו־%Ln תמונה ממוזערת שלה ו־%1</numerusform>
            <numerusform>ו־%Ln תמונות ממוזערות שלה ו־%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>ו־%Ln תמונה ממוזערת שלהם ו־%1</numerusform>
            <numerusform>ו־%Ln תמונות ממוזערות שלהם ו־%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ו־%Ln תמונה ממוזערת שלו</numerusform>
            <numerusform>ו־%Ln תמונות ממוזערות שלו</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ו־%Ln תמונה ממוזערת שלה</numerusform>
            <numerusform>ו־%Ln תמונות ממוזערות שלה</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>ו־%Ln תמונה ממוזערת שלהם</numerusform>
            <numerusform>ו־%Ln תמונות ממוזערות שלהם</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>ו־%Ln רשומה שלו ברשימת הקבצים האחרונים</numerusform>
            <numerusform>ו־%Ln רשומות שלו ברשימת הקבצים האחרונים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>ו־%Ln רשומה שלה ברשימת הקבצים האחרונים</numerusform>
            <numerusform>ו־%Ln רשומות שלה ברשימת הקבצים האחרונים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>ו־%Ln רשומה שלהם ברשימת הקבצים האחרונים</numerusform>
            <numerusform>ו־%Ln רשומות שלהם ברשימת הקבצים האחרונים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>לא ניתן למחוק %n תמונה ממוזערת או רשומה ברשימת הקבצים האחרונים: אין לך הרשאה לשנות את התיקייה שמכילה אותה.</numerusform>
            <numerusform>לא ניתן למחוק %n תמונות ממוזערות או רשומות ברשימת הקבצים האחרונים: אין לך הרשאה לשנות את התיקיות שמכילות אותן.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>נמחקו גם: %Ln תמונה ממוזערת ו־%1.</numerusform>
            <numerusform>נמחקו גם: %Ln תמונות ממוזערות ו־%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln רשומה ברשימת הקבצים האחרונים</numerusform>
            <numerusform>%Ln רשומות ברשימת הקבצים האחרונים</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>נמחקה גם: %Ln תמונה ממוזערת.</numerusform>
            <numerusform>נמחקו גם: %Ln תמונות ממוזערות.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>נמחקה גם: %Ln רשומה ברשימת הקבצים האחרונים.</numerusform>
            <numerusform>נמחקו גם: %Ln רשומות ברשימת הקבצים האחרונים.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 מציג או מזכיר קובץ שנמחק, ולא ניתן היה למחוק אותו.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 מציג או מזכיר קובץ שנמחק, ויש לו שמות נוספים: התוכן שלו נשאר תחת שמות אלה.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln רשומה של קובץ שנמחק נשארת ברשימת הקבצים האחרונים.</numerusform>
            <numerusform>%Ln רשומות של קבצים שנמחקו נשארות ברשימת הקבצים האחרונים.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>תיקיית התמונות הממוזערות %1 היא קישור: הקישור לא נעקב, וייתכן שהיא עדיין מכילה תמונות ממוזערות של מה שנמחק.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>תיקיית התמונות הממוזערות %1 נמצאת במערכת קבצים אחרת: לא נבדק מה יש בה, וייתכן שהיא עדיין מכילה תמונות ממוזערות של מה שנמחק.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>תיקיית המסמכים האחרונים %1 היא קישור: הקישור לא נעקב, וייתכן שהיא עדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>תיקיית המסמכים האחרונים %1 נמצאת במערכת קבצים אחרת: לא נבדק מה יש בה, וייתכן שהיא עדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>תיקיית המטמון %1 לא הגיבה: ייתכן שתמונות ממוזערות של מה שנמחק יישארו בה.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>תיקיית הנתונים %1 לא הגיבה: ייתכן שרשומות של מה שנמחק יישארו בה.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>רשימת הקבצים האחרונים %1 היא קישור: היא נשארה כפי שהיא, וייתכן שעדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>רשימת הקבצים האחרונים %1 שייכת למשתמש אחר: היא נשארה כפי שהיא, וייתכן שעדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>רשימת הקבצים האחרונים %1 גדולה מ־%2: היא נשארה כפי שהיא, וייתכן שעדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>רשימת הקבצים האחרונים %1 אינה קובץ רגיל: היא נשארה כפי שהיא, וייתכן שעדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>לא ניתן לקרוא את רשימת הקבצים האחרונים %1 (%2): היא נשארה כפי שהיא, וייתכן שעדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>רשימת הקבצים האחרונים %1 פגומה: היא נשארה כפי שהיא, וייתכן שעדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>רשימת הקבצים האחרונים %1 היא לקריאה בלבד: היא נשארה כפי שהיא, וייתכן שעדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>לרשימת הקבצים האחרונים %1 יש שמות נוספים: היא נשארה כפי שהיא, וייתכן שעדיין מזכירה את מה שנמחק.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>לא ניתן היה לכתוב את רשימת הקבצים האחרונים %1: %2. היא נשארה כפי שהיא.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>לא ניתן היה לשכתב את התוכן הישן של רשימת הקבצים האחרונים %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>רשימת הקבצים האחרונים %1 המשיכה להשתנות: היא נשארה כפי שהיא.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>היא מעוגנת לקריאה בלבד.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>היא מוחזקת בזיכרון (%1): מה שנמחק בה נעלם כשמנתקים אותה.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>היא מערכת קבצים בשכבות (%1): המקום הפנוי שלה הוא זה של מערכות הקבצים שמתחתיה.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>היא אינה נמצאת בדיסק של מחשב זה (%1): השרת או התוכנית שמאחוריה מחליטים מה נשמר.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>זו התצוגה של הליבה על עצמה (%1): אין בה קבצים בדיסק.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>אין לך הרשאה לכתוב ב־%1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>מערכת הקבצים שלה אינה בטבלת העגינה ש־purgex רואה, ולכן לא ניתן לדעת מה היא.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 אינה תיקייה שניתן לקרוא.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 נוסף אל %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 נוסף אל %2 (יש להפעיל מחדש את %2 כדי לראות אותו)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 נוסף אל %2 (יש להריץ &quot;nautilus -q&quot; כדי לטעון אותו)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 כבר נמצא ב־%2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 נמחק מ־%2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>לא ניתן היה לשנות את %1 ב־%2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 נוסף לתפריט היישומים</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 כבר נמצא בתפריט היישומים</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 נמחק מתפריט היישומים</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>לא ניתן היה לשנות את %1 בתפריט היישומים</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>התפריטים של מנהלי הקבצים נשארו כפי שהם: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 אינה תיקייה שלך בלבד</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>הרצה אחרת עדיין משנה אותם</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>המבנה של %1 אינו תקין (%2): הוא נשאר כפי שהוא.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>לא ניתן לערוך את %1 בבטחה (%2): הוא נשאר כפי שהוא.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 לקריאה בלבד: הוא נשאר כפי שהוא.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>פינוי מאובטח של האשפה</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>ניקוי מאובטח של המקום הפנוי</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>שכתוב כל מה שבאשפה ומחיקתו, כך שלא ניתן יהיה לקרוא אותו שוב</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>גריסה;מחיקה;ניקוי;מאובטח;אבטחה;הסרה;אשפה;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>שכתוב המקום הפנוי של מערכת קבצים, כך שלא ניתן יהיה לקרוא שוב קבצים שנמחקו</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>גריסה;מחיקה;ניקוי;מאובטח;שכתוב;מקום פנוי;דיסק;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>גריסת האשפה</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>ניקוי מקום פנוי</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME אינו מוגדר: התפריטים של מנהלי הקבצים נשארו כפי שהם.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>שכתוב המקום הפנוי שרק מנהל המערכת יכול להגיע אליו</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>נדרש אימות כדי לשכתב כמנהל המערכת את המקום הפנוי של מערכת הקבצים שמכילה את התיקייה שפקודה זו מציינת: $(command_line)</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <translation>RTL</translation>
    </message>
</context>
<context>
    <name>QMessageBox</name>
    <message>
        <source>Show Details...</source>
        <translation>הצג פרטים...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>הסתר פרטים...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>שימוש: purgex [אפשרויות]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   או: purgex קובץ</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       הצגת עזרה זו ויציאה</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  הגדרת התפריט של מנהל הקבצים</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>יש לנסות `purgex --help&apos; למידע נוסף</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>מחיקה מאובטחת</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>התיקייה</translation>
    </message>
    <message>
        <source>file</source>
        <translation>הקובץ</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>האם אכן למחוק את %1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>במערכת קבצים מסוג העתקה־בעת־כתיבה או בעלת מבנה יומן (%1), שכתוב אינו מבטיח שהתוכן הישן נעלם.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>באחסון הבזק (flash) הכונן שומר עותקים ישנים של מה שמשוכתב: שכתוב אינו מבטיח שהתוכן הישן נעלם.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>במערכת קבצים בשכבות (%1), השכתוב מגיע רק לשכבה העליונה: השכבות התחתונות שומרות את העותקים שלהן.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>במערכת קבצים ברשת או מסוג FUSE (%1) השרת מחליט מה נשמר: שכתוב אינו מבטיח שהתוכן הישן נעלם.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 הוא ראש של מערכת קבצים מעוגנת (%2): מה שהוא מכיל נמחק, ונקודת העגינה עצמה נשארת.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>מקור לא ידוע</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>לא ניתן לשכתב %n קובץ: הוא שייך למשתמש אחר.</numerusform>
            <numerusform>לא ניתן לשכתב %n קבצים: הם שייכים למשתמש אחר.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>לא ניתן למחוק %n קובץ: הוא מוגן משינוי או מיועד להוספה בלבד.</numerusform>
            <numerusform>לא ניתן למחוק %n קבצים: הם מוגנים משינוי או מיועדים להוספה בלבד.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>לא ניתן למחוק %n פריט: אין לך הרשאה לשנות את התיקייה שמכילה אותו. המחיקה נעצרת שם, לפני שמשהו ממנו משוכתב.</numerusform>
            <numerusform>לא ניתן למחוק %n פריטים: אין לך הרשאה לשנות את התיקיות שמכילות אותם. המחיקה נעצרת שם, לפני שמשהו מהם משוכתב.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>לא ניתן לרוקן %n תיקייה: אין לך הרשאה לשנות אותה.</numerusform>
            <numerusform>לא ניתן לרוקן %n תיקיות: אין לך הרשאה לשנות אותן.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n פריט בפנים נמצא במערכת קבצים אחרת: המחיקה נעצרת שם.</numerusform>
            <numerusform>%n פריטים בפנים נמצאים במערכת קבצים אחרת: המחיקה נעצרת בראשון שבהם.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>ועוד %Ln</numerusform>
            <numerusform>ועוד %Ln</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>זו תיקיית הבית שלך.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 היא תיקיית הבית שלך.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>זו תיקיית %1 שלך.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 היא תיקיית %2 שלך.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>תיקייה זו מכילה את תיקיית הבית שלך.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 מכילה את תיקיית הבית שלך.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln קובץ, %1</numerusform>
            <numerusform>%Ln קבצים, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>לפחות %Ln קובץ, %1</numerusform>
            <numerusform>לפחות %Ln קבצים, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>מתבצעת ספירה... %Ln קובץ, %1</numerusform>
            <numerusform>מתבצעת ספירה... %Ln קבצים, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln תיקייה</numerusform>
            <numerusform>%Ln תיקיות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln קובץ ב־%1, %2</numerusform>
            <numerusform>%Ln קבצים ב־%1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>לפחות %Ln קובץ ב־%1, %2</numerusform>
            <numerusform>לפחות %Ln קבצים ב־%1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>מתבצעת ספירה... %Ln קובץ ב־%1, %2</numerusform>
            <numerusform>מתבצעת ספירה... %Ln קבצים ב־%1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>האם אכן למחוק פריט זה (%Ln)?</numerusform>
            <numerusform>האם אכן למחוק %Ln פריטים אלה?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>מתבצעת ספירה...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>האם אכן למחוק את התיקייה %1 עצמה, עם כל מה שבתוכה?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>ניתן למחוק באופן מאובטח רק קבצים שנמצאים במחשב זה.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>לא נמחק דבר: %n מהפריטים שנבחרו אינו קיים.</numerusform>
            <numerusform>לא נמחק דבר: %n מהפריטים שנבחרו אינם קיימים.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>לא נמחק דבר: %1 אינו קיים.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>אין תצוגה שבה ניתן לבקש אישור: לא נמחק דבר.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>תיקיית השורש &quot;/&quot; לעולם אינה נמחקת.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 מ־%2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 באשפה</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 באשפה, ללא רשומה של המקום שממנו הגיע</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln בית</numerusform>
            <numerusform>%Ln בתים</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>מחיקה מאובטחת</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln קובץ נמחק לפני הכשל, שוכתבו %1.</numerusform>
            <numerusform>%Ln קבצים נמחקו לפני הכשל, שוכתבו %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln קובץ נמחק, שוכתבו %1.</numerusform>
            <numerusform>%Ln קבצים נמחקו, שוכתבו %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 נשאר: מערכת קבצים מעוגנת עליו.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>ל־%n קובץ עדיין יש שמות נוספים; התוכן שלו לא שוכתב.</numerusform>
            <numerusform>ל־%n קבצים עדיין יש שמות נוספים; התוכן שלהם לא שוכתב.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln רשומה של פריט שכבר אינו באשפה נמחקה.</numerusform>
            <numerusform>%Ln רשומות של פריטים שכבר אינם באשפה נמחקו.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 מציג או מזכיר קובץ שנמחק, ויש לו שמות נוספים: התוכן שלו נשאר תחת שמות אלה.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>לא הכול נמחק: %Ln פריט השתנה או נעלם לאחר השאלה, והוא נשאר כפי שהוא.</numerusform>
            <numerusform>לא הכול נמחק: %Ln פריטים השתנו או נעלמו לאחר השאלה, והם נשארו כפי שהם.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>המחיקה הושלמה בהצלחה</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>לא הכול נמחק: חלק ממנו נשאר כפי שהוא.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln מהפריטים שנבחרו עדיין קיים, כולו או חלקו.</numerusform>
            <numerusform>%Ln מהפריטים שנבחרו עדיין קיימים, כולם או חלקם.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>נעצר: %Ln קובץ נמחק, שוכתבו %1.</numerusform>
            <numerusform>נעצר: %Ln קבצים נמחקו, שוכתבו %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>לא נמחק דבר.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>לא נמחק דבר: לא ניתן היה להתחיל את המחיקה.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>ייתכן שהושגו מגבלות המערכת על תהליכים או זיכרון.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>עצירה לאחר הקובץ הנוכחי...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>התקדמות המחיקה</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>כמה מהבחירה כבר שוכתב ונמחק</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>כמה קבצים כבר נעלמו, ושם הקובץ המטופל כעת</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>כמה זמן בערך המחיקה עוד תימשך</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>עוצר לאחר הקובץ הנוכחי: מה שלא נמחק עד אז נשאר</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>נותרה בערך %n שנייה</numerusform>
            <numerusform>נותרו בערך %n שניות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>נותרה בערך %n דקה</numerusform>
            <numerusform>נותרו בערך %n דקות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>נותרה בערך %n שעה</numerusform>
            <numerusform>נותרו בערך %n שעות</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 מתוך %Ln קובץ - %2</numerusform>
            <numerusform>%L1 מתוך %Ln קבצים - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n קובץ נמחק - %1</numerusform>
            <numerusform>%n קבצים נמחקו - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, מעבר %2 מתוך %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; לא ניתן להפעיל את shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>לא ניתן למחוק את התיקייה %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>לא ניתן למחוק את הקובץ %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 נמצא באחסון מסוג העתקה־בעת־כתיבה: שכתובו דורש %2, ופנויים %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 הוא קובץ דליל: שכתובו דורש %2, ופנויים %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; אין מספיק הרשאות</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>מטמון הגדלים %1 פגום ומכיל יותר מ־%2: הוא יישאר כפי שהוא.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>מטמון הגדלים %1 פגום: הוא יימחק, וה־%2 שהוא מכיל ישוכתבו.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 היה פגום (לא קובץ רגיל, או גדול מכדי לקרוא אותו) ונמחק.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 פגום (גדול מכדי לקרוא אותו) ונשאר כפי שהוא.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>האם אכן למחוק באופן מאובטח את הפריט שבאשפה (%Ln)?</numerusform>
            <numerusform>האם אכן למחוק באופן מאובטח את %Ln הפריטים שבאשפה?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln רשומה של פריט שכבר אינו באשפה, שעדיין מציינת מאין הגיע, נמחקת גם היא.</numerusform>
            <numerusform>%Ln רשומות של פריטים שכבר אינם באשפה, שעדיין מציינות מאין הגיעו, נמחקות גם הן.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>האשפה אינה מכילה פריטים, אך יש בה %Ln רשומה של פריט שכבר אינו שם, שעדיין מציינת מאין הגיע. האם אכן למחוק אותה באופן מאובטח?</numerusform>
            <numerusform>האשפה אינה מכילה פריטים, אך יש בה %Ln רשומות של פריטים שכבר אינם שם, שעדיין מציינות מאין הגיעו. האם אכן למחוק אותן באופן מאובטח?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>האם אכן למחוק באופן מאובטח את כל מה שבאשפה?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>האשפה ריקה.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>לא נמחק דבר מהאשפה.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>אין תצוגה שבה ניתן לבקש אישור: לא נמחק דבר.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 נשאר באשפה כפי שהוא: מערכת קבצים אחרת (%2) מעוגנת עליו.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>מקור לא ידוע</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>תיקיית האשפה %1 נשארה כפי שהיא: משתמשים אחרים יכולים לשנות את השמות של מה שנמצא בתיקייה שמעליה, ולכן לא ניתן לקבוע שהיא שלך.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>תיקיית האשפה %1 נשארה כפי שהיא: היא קישור למקום אחר.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>מערכת הקבצים ב־%1 לא הגיבה: תיקיית אשפה שלך שם, אם יש כזו, נשארה כפי שהיא.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>תיקיית האשפה %1 נשארה כפי שהיא: מערכת קבצים אחרת מעוגנת עליה.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>שולחן עבודה</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>מסמכים</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>הורדות</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>מוסיקה</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>תמונות</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>ציבורי</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>תבניות</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>וידאו</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>אין כאן מערכת קבצים שמותר לך לשכתב את המקום הפנוי שלה.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 פנויים (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>את המקום הפנוי של איזו מערכת קבצים לשכתב?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>לשכתב את המקום הפנוי של %1?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 ב־%2 (%3): %4 פנויים ישוכתבו.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>לפחות %1 ש־%2 שומרת לעצמה אינם ניתנים לשכתוב, אפילו לא על ידי root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 ש־ext4 שומרת לעצמה אינם ניתנים לשכתוב, אפילו לא על ידי root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>הדיסק יהיה מלא לרגע קרוב לסוף: תוכניות אחרות עלולות להיכשל בכתיבה באותו רגע.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 שמורים למערכת: רק root יכול לשכתב אותם.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>באחסון מסוג העתקה־בעת־כתיבה (%1), מה שתמונות מצב (snapshots) עדיין מחזיקות אינו פנוי, ואינו משוכתב.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>כונן הבזק שומר בלוקים רזרביים שאף תוכנית אינה יכולה להגיע אליהם.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>שמות של קבצים שנמחקו שתיקיות עדיין שומרות, ומה שיומן מערכת הקבצים מכיל, אינם משוכתבים.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>לא נכתב דבר: התיקייה שניתנה היא נתיב ריק.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>אין תצוגה שבה ניתן לבקש אישור: לא נכתב דבר.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>המקום הפנוי של %1 אינו משוכתב: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>לא שוכתב דבר נוסף: שכתוב כמנהל המערכת דורש את pkexec של polkit, שאינו מותקן.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>לא שוכתב דבר נוסף: הססמה של מנהל המערכת לא ניתנה.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>לא שוכתב דבר נוסף: אין בהפעלה זו סוכן אימות שיבקש את הססמה של מנהל המערכת.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>לא שוכתב דבר נוסף: האימות של מנהל המערכת נכשל, או ש־polkit אינו מתיר זאת.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>לא שוכתב דבר נוסף: pkexec לא הפעיל את המילוי של מנהל המערכת (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>לא שוכתב דבר נוסף: לא ניתן היה להפעיל את pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>המילוי של מנהל המערכת הסתיים בלי לדווח איך עבר.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>מערכת הקבצים השתנתה מתחת לתיקייה.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>מערכת הקבצים הפסיקה להגיב (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>מכסת דיסק עצרה את המילוי, כש־%1 מהמקום הפנוי לא שוכתבו.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>לא נותר בה אף inode פנוי, ולכן לא ניתן ליצור קובץ כדי למלא אותה.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>לא ניתן ליצור קובץ כדי למלא אותה (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>ניקוי המקום הפנוי</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>המקום מוחזר...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>התקדמות השכתוב</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>כמה מהמקום הפנוי כבר שוכתב</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>שוכתב</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>הזמן שנותר</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>עוצר את השכתוב ומחזיר את המקום מיד</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>בהמתנה לססמה של מנהל המערכת...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 מתוך %2 שוכתבו</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>ההתקן קיבל הודעה אילו בלוקים פנויים (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>ההתקן אינו מקבל רשימה של בלוקים פנויים: לא היה עוד מה להודיע לו.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>ההתקן לא קיבל הודעה אילו בלוקים פנויים: מערכת הקבצים שלו (%1) אינה מקבלת רשימה כזו.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>ההתקן לא קיבל הודעה אילו בלוקים פנויים: הדבר דורש root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>לא נכתב דבר: לא ניתן היה להתחיל את המילוי.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>ייתכן שהושגו מגבלות המערכת על תהליכים או זיכרון.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 מזה הם מקום פנוי של מטא־נתונים: %2 שומרת שם את התוכן של קבצים קטנים, ולכן התוכן של קבצים שנמחקו עשוי להישאר קריא.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>לא ניתן היה לשכתב לפחות %1 שמערכת הקבצים שומרת לעצמה.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>לא ניתן היה לשכתב %1 שמערכת הקבצים שומרת לעצמה.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>לא ניתן היה לשכתב %Ln inode פנוי: %1 שומרת את התוכן של קבצים זעירים ב־inode שלהם, ולכן התוכן של קבצים שנמחקו עשוי להישאר קריא.</numerusform>
            <numerusform>לא ניתן היה לשכתב %Ln inodes פנויים: %1 שומרת את התוכן של קבצים זעירים ב־inode שלהם, ולכן התוכן של קבצים שנמחקו עשוי להישאר קריא.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n קובץ שמילוי קודם השאיר נמחק תחילה.</numerusform>
            <numerusform>%n קבצים שמילוי קודם השאיר נמחקו תחילה.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>נעצר: %1 מתוך %2 שוכתבו. המקום פנוי שוב.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>&amp;שכתוב כמנהל המערכת</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 של מקום פנוי שוכתבו ב־%2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>לא ניתן היה לשכתב את המקום הפנוי של %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 שוכתבו. המקום פנוי שוב.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 שוכתבו. ייתכן שהמקום אינו פנוי שוב: ייתכן שהמילוי של מנהל המערכת השאיר קבצים בשמות מוסתרים ב־%2, שהניקוי הבא של %2 כמנהל המערכת ימחק.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 שוכתבו. ייתכן שהמקום אינו פנוי שוב: הניקוי הבא של מערכת קבצים זו יחזיר את מה שהניקוי הזה השאיר.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>המילוי של מנהל המערכת לא קיבל תיקייה למלא.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>התיקייה כבר אינה זו שנבחרה.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>המילוי של מנהל המערכת לא קיבל מידע מי ביקש אותו.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>המילוי של מנהל המערכת לא הצליח לבדוק אם מותר לך לכתוב ב־%1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>לא ניתן היה להתחיל את המילוי.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>המילוי נכשל בלי לציין סיבה.</translation>
    </message>
</context>
</TS>
