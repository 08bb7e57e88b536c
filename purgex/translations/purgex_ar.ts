<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_EG">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln سجل في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجل في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجلين في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجلات في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجلًا في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجل في الملفات الأخيرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>مع %Ln مصغّرة له و%1</numerusform>
            <numerusform>مع %Ln مصغّرة له و%1</numerusform>
            <numerusform>مع %Ln مصغّرتين له و%1</numerusform>
            <numerusform>مع %Ln مصغّرات له و%1</numerusform>
            <numerusform>مع %Ln مصغّرةً له و%1</numerusform>
            <numerusform>مع %Ln مصغّرة له و%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>مع %Ln مصغّرة له و%1</numerusform>
            <numerusform>مع %Ln مصغّرة له و%1</numerusform>
            <numerusform>مع %Ln مصغّرتين له و%1</numerusform>
            <numerusform>مع %Ln مصغّرات له و%1</numerusform>
            <numerusform>مع %Ln مصغّرةً له و%1</numerusform>
            <numerusform>مع %Ln مصغّرة له و%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>مع %Ln مصغّرة لها و%1</numerusform>
            <numerusform>مع %Ln مصغّرة لها و%1</numerusform>
            <numerusform>مع %Ln مصغّرتين لها و%1</numerusform>
            <numerusform>مع %Ln مصغّرات لها و%1</numerusform>
            <numerusform>مع %Ln مصغّرةً لها و%1</numerusform>
            <numerusform>مع %Ln مصغّرة لها و%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>مع %Ln مصغّرة له</numerusform>
            <numerusform>مع %Ln مصغّرة له</numerusform>
            <numerusform>مع %Ln مصغّرتين له</numerusform>
            <numerusform>مع %Ln مصغّرات له</numerusform>
            <numerusform>مع %Ln مصغّرةً له</numerusform>
            <numerusform>مع %Ln مصغّرة له</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>مع %Ln مصغّرة له</numerusform>
            <numerusform>مع %Ln مصغّرة له</numerusform>
            <numerusform>مع %Ln مصغّرتين له</numerusform>
            <numerusform>مع %Ln مصغّرات له</numerusform>
            <numerusform>مع %Ln مصغّرةً له</numerusform>
            <numerusform>مع %Ln مصغّرة له</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>مع %Ln مصغّرة لها</numerusform>
            <numerusform>مع %Ln مصغّرة لها</numerusform>
            <numerusform>مع %Ln مصغّرتين لها</numerusform>
            <numerusform>مع %Ln مصغّرات لها</numerusform>
            <numerusform>مع %Ln مصغّرةً لها</numerusform>
            <numerusform>مع %Ln مصغّرة لها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>مع %Ln سجل له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجل له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلين له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلات له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلًا له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجل له في الملفات الأخيرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>مع %Ln سجل له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجل له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلين له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلات له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلًا له في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجل له في الملفات الأخيرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>مع %Ln سجل لها في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجل لها في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلين لها في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلات لها في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجلًا لها في الملفات الأخيرة</numerusform>
            <numerusform>مع %Ln سجل لها في الملفات الأخيرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>لا يمكن حذف %n مصغّرة أو سجل في الملفات الأخيرة: لا يحق لك تغيير المجلدات التي تحويها.</numerusform>
            <numerusform>لا يمكن حذف %n مصغّرة أو سجل في الملفات الأخيرة: لا يحق لك تغيير المجلد الذي يحويه.</numerusform>
            <numerusform>لا يمكن حذف %n مصغّرتين أو سجلين في الملفات الأخيرة: لا يحق لك تغيير المجلدين اللذين يحويانهما.</numerusform>
            <numerusform>لا يمكن حذف %n مصغّرات أو سجلات في الملفات الأخيرة: لا يحق لك تغيير المجلدات التي تحويها.</numerusform>
            <numerusform>لا يمكن حذف %n مصغّرةً أو سجلًا في الملفات الأخيرة: لا يحق لك تغيير المجلدات التي تحويها.</numerusform>
            <numerusform>لا يمكن حذف %n مصغّرة أو سجل في الملفات الأخيرة: لا يحق لك تغيير المجلدات التي تحويها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>حُذف أيضًا: %Ln مصغّرة و%1.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرة و%1.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرتان و%1.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرات و%1.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرةً و%1.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرة و%1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln سجل في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجل في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجلان في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجلات في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجلًا في الملفات الأخيرة</numerusform>
            <numerusform>%Ln سجل في الملفات الأخيرة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>حُذف أيضًا: %Ln مصغّرة.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرة.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرتان.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرات.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرةً.</numerusform>
            <numerusform>حُذف أيضًا: %Ln مصغّرة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>حُذف أيضًا: %Ln سجل في الملفات الأخيرة.</numerusform>
            <numerusform>حُذف أيضًا: %Ln سجل في الملفات الأخيرة.</numerusform>
            <numerusform>حُذف أيضًا: %Ln سجلان في الملفات الأخيرة.</numerusform>
            <numerusform>حُذف أيضًا: %Ln سجلات في الملفات الأخيرة.</numerusform>
            <numerusform>حُذف أيضًا: %Ln سجلًا في الملفات الأخيرة.</numerusform>
            <numerusform>حُذف أيضًا: %Ln سجل في الملفات الأخيرة.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 يعرض ملفًا محذوفًا أو يذكر اسمه، وتعذّر حذفه.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 يعرض ملفًا محذوفًا أو يذكر اسمه، وله أسماء أخرى: يبقى محتواه محفوظًا تحتها.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>يبقى %Ln سجل لملفات محذوفة في قائمة الملفات الأخيرة.</numerusform>
            <numerusform>يبقى %Ln سجل لملف محذوف في قائمة الملفات الأخيرة.</numerusform>
            <numerusform>يبقى %Ln سجلان لملفات محذوفة في قائمة الملفات الأخيرة.</numerusform>
            <numerusform>يبقى %Ln سجلات لملفات محذوفة في قائمة الملفات الأخيرة.</numerusform>
            <numerusform>يبقى %Ln سجلًا لملفات محذوفة في قائمة الملفات الأخيرة.</numerusform>
            <numerusform>يبقى %Ln سجل لملفات محذوفة في قائمة الملفات الأخيرة.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>مجلد المصغّرات %1 رابط: لم يُتبَع، وقد يظل يحوي مصغّرات لما حُذف.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>مجلد المصغّرات %1 على نظام ملفات آخر: لم يُفحص ما فيه، وقد يظل يحوي مصغّرات لما حُذف.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>مجلد المستندات الأخيرة %1 رابط: لم يُتبَع، وقد يظل يذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>مجلد المستندات الأخيرة %1 على نظام ملفات آخر: لم يُفحص ما فيه، وقد يظل يذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>لم يستجب مجلد الذاكرة المؤقتة %1: قد تبقى فيه مصغّرات لما حُذف.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>لم يستجب مجلد البيانات %1: قد تبقى فيه سجلات لما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>قائمة الملفات الأخيرة %1 رابط: تُركت كما هي، وقد تظل تذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>قائمة الملفات الأخيرة %1 ملك لمستخدم آخر: تُركت كما هي، وقد تظل تذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>قائمة الملفات الأخيرة %1 أكبر من %2: تُركت كما هي، وقد تظل تذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>قائمة الملفات الأخيرة %1 ليست ملفًا عاديًا: تُركت كما هي، وقد تظل تذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>تتعذّر قراءة قائمة الملفات الأخيرة %1 (%2): تُركت كما هي، وقد تظل تذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>قائمة الملفات الأخيرة %1 تالفة: تُركت كما هي، وقد تظل تذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>قائمة الملفات الأخيرة %1 للقراءة فقط: تُركت كما هي، وقد تظل تذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>لقائمة الملفات الأخيرة %1 أسماء أخرى: تُركت كما هي، وقد تظل تذكر ما حُذف.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>تعذّرت الكتابة في قائمة الملفات الأخيرة %1: %2. تُركت كما هي.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>تعذّرت الكتابة فوق المحتوى القديم لقائمة الملفات الأخيرة %1.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>ظلت قائمة الملفات الأخيرة %1 تتغيّر: تُركت كما هي.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>إنه موصول للقراءة فقط.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>إنه محفوظ في الذاكرة (%1): ما حُذف فيه يزول عند فصله.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>إنه نظام ملفات تراكبي (%1): مساحته الخالية هي مساحة أنظمة الملفات التي تحته.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>ليس على قرص في هذا الحاسوب (%1): الخادوم أو البرنامج الذي وراءه هو من يقرر ما يُحتفظ به.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>إنه عرض النواة لنفسها (%1): لا يحوي أي ملفات على قرص.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>لا يحق لك الكتابة في %1.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>نظام ملفاته ليس في جدول الوصل الذي يراه purgex، لذا لا يمكن معرفة نوعه.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 ليس مجلدًا يمكن قراءته.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>أُضيف %1 إلى %2</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>أُضيف %1 إلى %2 (أعد تشغيل %2 لتراه)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>أُضيف %1 إلى %2 (شغّل &quot;nautilus -q&quot; لتحميله)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 موجود مسبقًا في %2</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>حُذف %1 من %2</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>تعذّر تغيير %1 في %2</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>أُضيف %1 إلى قائمة التطبيقات</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 موجود مسبقًا في قائمة التطبيقات</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>حُذف %1 من قائمة التطبيقات</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>تعذّر تغيير %1 في قائمة التطبيقات</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>تُركت قوائم مديري الملفات كما هي: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 ليس مجلدًا خاصًا بك وحدك</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>تشغيل آخر ما زال يغيّرها</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 غير سليم البنية (%2): تُرك كما هو.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>لا يمكن تحرير %1 بأمان (%2): تُرك كما هو.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 للقراءة فقط: تُرك كما هو.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>أفرغ المهملات بأمان</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>امسح المساحة الخالية بأمان</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>اكتب فوق كل ما في المهملات واحذفه، بحيث تتعذّر قراءته مجددًا</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>تمزيق;محو;مسح;آمن;حذف;إزالة;المهملات;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>اكتب فوق المساحة الخالية لنظام ملفات، بحيث تتعذّر قراءة الملفات المحذوفة مجددًا</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>تمزيق;محو;مسح;آمن;الكتابة فوق;المساحة الخالية;قرص;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>تمزيق المهملات</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>مسح الفراغ</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>المتغير HOME غير معيّن: تُركت قوائم مديري الملفات كما هي.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>اكتب فوق المساحة الخالية التي لا يصل إليها إلا مدير النظام</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>المصادقة مطلوبة للكتابة، بصفة مدير النظام، فوق المساحة الخالية لنظام الملفات الذي يحوي المجلد الذي يذكره هذا الأمر: $(command_line)</translation>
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
        <translation>أظهر التّفاصيل...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>أخفِ التّفاصيل...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>الاستخدام: purgex [الخيارات]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   أو: purgex ملف</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       اعرض هذه المساعدة واخرج</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  اضبط قائمة مدير الملفات</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>جرّب `purgex --help&apos; لمزيد من المعلومات</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>احذف بأمان</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>المجلد</translation>
    </message>
    <message>
        <source>file</source>
        <translation>الملف</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>هل أنت متأكد من أنك تريد حذف %1 %2؟</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>في نظام ملفات يعتمد النسخ عند الكتابة أو البنية السجلّية (%1)، لا يمكن للكتابة فوق البيانات أن تضمن زوال المحتوى القديم.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>في وسائط التخزين الوميضية (فلاش) يحتفظ جهاز التخزين بنسخ قديمة مما يُكتب فوقه: لا يمكن للكتابة فوق البيانات أن تضمن زوال المحتوى القديم.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>في نظام ملفات تراكبي (%1)، لا تصل الكتابة فوق البيانات إلا إلى طبقته العليا: تحتفظ الطبقات السفلى بنسخها.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>في نظام ملفات شبكي أو من نوع FUSE (%1) يقرر الخادوم ما يُحتفظ به: لا يمكن للكتابة فوق البيانات أن تضمن زوال المحتوى القديم.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 هو جذر نظام ملفات موصول (%2): يُحذف ما يحويه، وتبقى نقطة الوصل نفسها.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>مصدر مجهول</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>لا يمكن الكتابة فوق %n ملف: إنها ملك لمستخدم آخر.</numerusform>
            <numerusform>لا يمكن الكتابة فوق %n ملف: إنه ملك لمستخدم آخر.</numerusform>
            <numerusform>لا يمكن الكتابة فوق %n ملفين: إنهما ملك لمستخدم آخر.</numerusform>
            <numerusform>لا يمكن الكتابة فوق %n ملفات: إنها ملك لمستخدم آخر.</numerusform>
            <numerusform>لا يمكن الكتابة فوق %n ملفًا: إنها ملك لمستخدم آخر.</numerusform>
            <numerusform>لا يمكن الكتابة فوق %n ملف: إنها ملك لمستخدم آخر.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>لا يمكن حذف %n ملف: عليها سمة منع التغيير أو الإلحاق فقط.</numerusform>
            <numerusform>لا يمكن حذف %n ملف: عليه سمة منع التغيير أو الإلحاق فقط.</numerusform>
            <numerusform>لا يمكن حذف %n ملفين: عليهما سمة منع التغيير أو الإلحاق فقط.</numerusform>
            <numerusform>لا يمكن حذف %n ملفات: عليها سمة منع التغيير أو الإلحاق فقط.</numerusform>
            <numerusform>لا يمكن حذف %n ملفًا: عليها سمة منع التغيير أو الإلحاق فقط.</numerusform>
            <numerusform>لا يمكن حذف %n ملف: عليها سمة منع التغيير أو الإلحاق فقط.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>لا يمكن حذف %n عنصر: لا يحق لك تغيير المجلدات التي تحويها. يتوقف الحذف هناك، قبل الكتابة فوق أي شيء منها.</numerusform>
            <numerusform>لا يمكن حذف %n عنصر: لا يحق لك تغيير المجلد الذي يحويه. يتوقف الحذف هناك، قبل الكتابة فوق أي شيء منه.</numerusform>
            <numerusform>لا يمكن حذف %n عنصرين: لا يحق لك تغيير المجلدات التي تحويهما. يتوقف الحذف هناك، قبل الكتابة فوق أي شيء منهما.</numerusform>
            <numerusform>لا يمكن حذف %n عناصر: لا يحق لك تغيير المجلدات التي تحويها. يتوقف الحذف هناك، قبل الكتابة فوق أي شيء منها.</numerusform>
            <numerusform>لا يمكن حذف %n عنصرًا: لا يحق لك تغيير المجلدات التي تحويها. يتوقف الحذف هناك، قبل الكتابة فوق أي شيء منها.</numerusform>
            <numerusform>لا يمكن حذف %n عنصر: لا يحق لك تغيير المجلدات التي تحويها. يتوقف الحذف هناك، قبل الكتابة فوق أي شيء منها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>لا يمكن إفراغ %n مجلد: لا يحق لك تغييرها.</numerusform>
            <numerusform>لا يمكن إفراغ %n مجلد: لا يحق لك تغييره.</numerusform>
            <numerusform>لا يمكن إفراغ %n مجلدين: لا يحق لك تغييرهما.</numerusform>
            <numerusform>لا يمكن إفراغ %n مجلدات: لا يحق لك تغييرها.</numerusform>
            <numerusform>لا يمكن إفراغ %n مجلدًا: لا يحق لك تغييرها.</numerusform>
            <numerusform>لا يمكن إفراغ %n مجلد: لا يحق لك تغييرها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>يوجد في الداخل %n عنصر على نظام ملفات آخر: يتوقف الحذف عند أولها.</numerusform>
            <numerusform>يوجد في الداخل %n عنصر على نظام ملفات آخر: يتوقف الحذف عنده.</numerusform>
            <numerusform>يوجد في الداخل %n عنصران على نظام ملفات آخر: يتوقف الحذف عند أولهما.</numerusform>
            <numerusform>يوجد في الداخل %n عناصر على نظام ملفات آخر: يتوقف الحذف عند أولها.</numerusform>
            <numerusform>يوجد في الداخل %n عنصرًا على نظام ملفات آخر: يتوقف الحذف عند أولها.</numerusform>
            <numerusform>يوجد في الداخل %n عنصر على نظام ملفات آخر: يتوقف الحذف عند أولها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>و%Ln أخرى</numerusform>
            <numerusform>و%Ln أخرى</numerusform>
            <numerusform>و%Ln أخرى</numerusform>
            <numerusform>و%Ln أخرى</numerusform>
            <numerusform>و%Ln أخرى</numerusform>
            <numerusform>و%Ln أخرى</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>هذا مجلد المنزل الخاص بك.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 هو مجلد المنزل الخاص بك.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>هذا مجلد %1 الخاص بك.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 هو مجلد %2 الخاص بك.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>هذا المجلد يحوي مجلد المنزل الخاص بك.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 يحوي مجلد المنزل الخاص بك.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln ملف، %1</numerusform>
            <numerusform>%Ln ملف، %1</numerusform>
            <numerusform>%Ln ملفان، %1</numerusform>
            <numerusform>%Ln ملفات، %1</numerusform>
            <numerusform>%Ln ملفًا، %1</numerusform>
            <numerusform>%Ln ملف، %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln ملف على الأقل، %1</numerusform>
            <numerusform>%Ln ملف على الأقل، %1</numerusform>
            <numerusform>%Ln ملفان على الأقل، %1</numerusform>
            <numerusform>%Ln ملفات على الأقل، %1</numerusform>
            <numerusform>%Ln ملفًا على الأقل، %1</numerusform>
            <numerusform>%Ln ملف على الأقل، %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>جارٍ العد... %Ln ملف، %1</numerusform>
            <numerusform>جارٍ العد... %Ln ملف، %1</numerusform>
            <numerusform>جارٍ العد... %Ln ملفان، %1</numerusform>
            <numerusform>جارٍ العد... %Ln ملفات، %1</numerusform>
            <numerusform>جارٍ العد... %Ln ملفًا، %1</numerusform>
            <numerusform>جارٍ العد... %Ln ملف، %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln مجلد</numerusform>
            <numerusform>%Ln مجلد</numerusform>
            <numerusform>%Ln مجلدين</numerusform>
            <numerusform>%Ln مجلدات</numerusform>
            <numerusform>%Ln مجلدًا</numerusform>
            <numerusform>%Ln مجلد</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln ملف في %1، %2</numerusform>
            <numerusform>%Ln ملف في %1، %2</numerusform>
            <numerusform>%Ln ملفان في %1، %2</numerusform>
            <numerusform>%Ln ملفات في %1، %2</numerusform>
            <numerusform>%Ln ملفًا في %1، %2</numerusform>
            <numerusform>%Ln ملف في %1، %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln ملف على الأقل في %1، %2</numerusform>
            <numerusform>%Ln ملف على الأقل في %1، %2</numerusform>
            <numerusform>%Ln ملفان على الأقل في %1، %2</numerusform>
            <numerusform>%Ln ملفات على الأقل في %1، %2</numerusform>
            <numerusform>%Ln ملفًا على الأقل في %1، %2</numerusform>
            <numerusform>%Ln ملف على الأقل في %1، %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>جارٍ العد... %Ln ملف في %1، %2</numerusform>
            <numerusform>جارٍ العد... %Ln ملف في %1، %2</numerusform>
            <numerusform>جارٍ العد... %Ln ملفان في %1، %2</numerusform>
            <numerusform>جارٍ العد... %Ln ملفات في %1، %2</numerusform>
            <numerusform>جارٍ العد... %Ln ملفًا في %1، %2</numerusform>
            <numerusform>جارٍ العد... %Ln ملف في %1، %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>هل أنت متأكد من أنك تريد حذف هذه العناصر (%Ln)؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف هذا العنصر (%Ln)؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف هذين العنصرين (%Ln)؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف هذه العناصر (%Ln)؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف هذه العناصر (%Ln)؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف هذه العناصر (%Ln)؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>جارٍ العد...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>هل أنت متأكد من أنك تريد حذف المجلد %1 نفسه، مع كل ما فيه؟</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>لا يمكن أن تُحذف بأمان إلا الملفات الموجودة على هذا الحاسوب.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>لم يُحذف شيء: %n من العناصر المحددة غير موجودة.</numerusform>
            <numerusform>لم يُحذف شيء: %n من العناصر المحددة غير موجود.</numerusform>
            <numerusform>لم يُحذف شيء: %n من العناصر المحددة غير موجودين.</numerusform>
            <numerusform>لم يُحذف شيء: %n من العناصر المحددة غير موجودة.</numerusform>
            <numerusform>لم يُحذف شيء: %n من العناصر المحددة غير موجودة.</numerusform>
            <numerusform>لم يُحذف شيء: %n من العناصر المحددة غير موجودة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>لم يُحذف شيء: %1 غير موجود.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>لا توجد شاشة لطلب التأكيد عليها: لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>لا يُحذف المجلد الجذر &quot;/&quot; أبدًا.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 من %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 في المهملات</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 في المهملات، دون سجل يبيّن من أين جاء</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln بايت</numerusform>
            <numerusform>%Ln بايت</numerusform>
            <numerusform>%Ln بايتان</numerusform>
            <numerusform>%Ln بايتات</numerusform>
            <numerusform>%Ln بايتًا</numerusform>
            <numerusform>%Ln بايت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>احذف بأمان</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>حُذف %Ln ملف قبل الإخفاق، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملف قبل الإخفاق، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملفان قبل الإخفاق، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملفات قبل الإخفاق، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملفًا قبل الإخفاق، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملف قبل الإخفاق، وكُتب فوق %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>حُذف %Ln ملف، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملف، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملفان، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملفات، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملفًا، وكُتب فوق %1.</numerusform>
            <numerusform>حُذف %Ln ملف، وكُتب فوق %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>يبقى %1: نظام ملفات موصول عليه.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>ما زال لـ%n ملف أسماء أخرى؛ لم يُكتب فوق محتواها.</numerusform>
            <numerusform>ما زال لـ%n ملف أسماء أخرى؛ لم يُكتب فوق محتواه.</numerusform>
            <numerusform>ما زال لـ%n ملفين أسماء أخرى؛ لم يُكتب فوق محتواهما.</numerusform>
            <numerusform>ما زال لـ%n ملفات أسماء أخرى؛ لم يُكتب فوق محتواها.</numerusform>
            <numerusform>ما زال لـ%n ملفًا أسماء أخرى؛ لم يُكتب فوق محتواها.</numerusform>
            <numerusform>ما زال لـ%n ملف أسماء أخرى؛ لم يُكتب فوق محتواها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>حُذف %Ln سجل لعناصر لم تعد في المهملات.</numerusform>
            <numerusform>حُذف %Ln سجل لعنصر لم يعد في المهملات.</numerusform>
            <numerusform>حُذف %Ln سجلان لعناصر لم تعد في المهملات.</numerusform>
            <numerusform>حُذف %Ln سجلات لعناصر لم تعد في المهملات.</numerusform>
            <numerusform>حُذف %Ln سجلًا لعناصر لم تعد في المهملات.</numerusform>
            <numerusform>حُذف %Ln سجل لعناصر لم تعد في المهملات.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 يعرض ملفًا محذوفًا أو يذكر اسمه، وله أسماء أخرى: يبقى محتواه محفوظًا تحتها.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>لم يُحذف كل شيء: تغيّر %Ln عنصر أو اختفى بعد السؤال، وتُركت كما هي.</numerusform>
            <numerusform>لم يُحذف كل شيء: تغيّر %Ln عنصر أو اختفى بعد السؤال، وتُرك كما هو.</numerusform>
            <numerusform>لم يُحذف كل شيء: تغيّر %Ln عنصران أو اختفى بعد السؤال، وتُركا كما هما.</numerusform>
            <numerusform>لم يُحذف كل شيء: تغيّر %Ln عناصر أو اختفى بعد السؤال، وتُركت كما هي.</numerusform>
            <numerusform>لم يُحذف كل شيء: تغيّر %Ln عنصرًا أو اختفى بعد السؤال، وتُركت كما هي.</numerusform>
            <numerusform>لم يُحذف كل شيء: تغيّر %Ln عنصر أو اختفى بعد السؤال، وتُركت كما هي.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>اكتمل الحذف بنجاح</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>لم يُحذف كل شيء: تُرك بعضه كما هو.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>ما زال %Ln من العناصر المختارة موجودة، كليًا أو جزئيًا.</numerusform>
            <numerusform>ما زال %Ln من العناصر المختارة موجودًا، كليًا أو جزئيًا.</numerusform>
            <numerusform>ما زال %Ln من العناصر المختارة موجودين، كليًا أو جزئيًا.</numerusform>
            <numerusform>ما زال %Ln من العناصر المختارة موجودة، كليًا أو جزئيًا.</numerusform>
            <numerusform>ما زال %Ln من العناصر المختارة موجودة، كليًا أو جزئيًا.</numerusform>
            <numerusform>ما زال %Ln من العناصر المختارة موجودة، كليًا أو جزئيًا.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>توقف: حُذف %Ln ملف، وكُتب فوق %1.</numerusform>
            <numerusform>توقف: حُذف %Ln ملف، وكُتب فوق %1.</numerusform>
            <numerusform>توقف: حُذف %Ln ملفان، وكُتب فوق %1.</numerusform>
            <numerusform>توقف: حُذف %Ln ملفات، وكُتب فوق %1.</numerusform>
            <numerusform>توقف: حُذف %Ln ملفًا، وكُتب فوق %1.</numerusform>
            <numerusform>توقف: حُذف %Ln ملف، وكُتب فوق %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>لم يُحذف شيء: تعذّر بدء الحذف.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>ربما بُلغت حدود النظام للعمليات أو الذاكرة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>جارٍ الإيقاف بعد الملف الحالي...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>تقدّم الحذف</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>مقدار ما كُتب فوقه وحُذف من التحديد</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>عدد الملفات التي زالت، واسم الملف الجاري</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>المدة التقريبية المتبقية للحذف</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>يتوقف بعد الملف الحالي: يبقى ما لم يُحذف حتى ذلك الحين</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>بقي نحو %n ثانية</numerusform>
            <numerusform>بقي نحو %n ثانية</numerusform>
            <numerusform>بقي نحو %n ثانيتان</numerusform>
            <numerusform>بقي نحو %n ثوانٍ</numerusform>
            <numerusform>بقي نحو %n ثانيةً</numerusform>
            <numerusform>بقي نحو %n ثانية</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>بقي نحو %n دقيقة</numerusform>
            <numerusform>بقي نحو %n دقيقة</numerusform>
            <numerusform>بقي نحو %n دقيقتان</numerusform>
            <numerusform>بقي نحو %n دقائق</numerusform>
            <numerusform>بقي نحو %n دقيقةً</numerusform>
            <numerusform>بقي نحو %n دقيقة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>بقي نحو %n ساعة</numerusform>
            <numerusform>بقي نحو %n ساعة</numerusform>
            <numerusform>بقي نحو %n ساعتان</numerusform>
            <numerusform>بقي نحو %n ساعات</numerusform>
            <numerusform>بقي نحو %n ساعةً</numerusform>
            <numerusform>بقي نحو %n ساعة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 من %Ln ملف - %2</numerusform>
            <numerusform>%L1 من %Ln ملف - %2</numerusform>
            <numerusform>%L1 من %Ln ملفين - %2</numerusform>
            <numerusform>%L1 من %Ln ملفات - %2</numerusform>
            <numerusform>%L1 من %Ln ملفًا - %2</numerusform>
            <numerusform>%L1 من %Ln ملف - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>حُذف %n ملف - %1</numerusform>
            <numerusform>حُذف %n ملف - %1</numerusform>
            <numerusform>حُذف %n ملفان - %1</numerusform>
            <numerusform>حُذف %n ملفات - %1</numerusform>
            <numerusform>حُذف %n ملفًا - %1</numerusform>
            <numerusform>حُذف %n ملف - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1، التمريرة %2 من %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; تعذّر بدء shred</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>لا يمكن حذف المجلد %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>لا يمكن حذف الملف %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 على تخزين بالنسخ عند الكتابة: تحتاج الكتابة فوقه إلى %2، والخالي %3.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 ملف متناثر: تحتاج الكتابة فوقه إلى %2، والخالي %3.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; الصلاحيات غير كافية</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>ذاكرة الأحجام المؤقتة %1 تالفة وتحوي أكثر من %2: ستُترك كما هي.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>ذاكرة الأحجام المؤقتة %1 تالفة: ستُحذف، ويُكتب فوق الـ%2 التي تحويها.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>كان %1 تالفًا (ليس ملفًا عاديًا، أو أكبر من أن يُقرأ) وحُذف.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 تالف (أكبر من أن يُقرأ) وتُرك كما هو.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>هل أنت متأكد من أنك تريد حذف %Ln عنصر في المهملات بأمان؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %Ln عنصر في المهملات بأمان؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %Ln عنصرين في المهملات بأمان؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %Ln عناصر في المهملات بأمان؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %Ln عنصرًا في المهملات بأمان؟</numerusform>
            <numerusform>هل أنت متأكد من أنك تريد حذف %Ln عنصر في المهملات بأمان؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>يُحذف أيضًا %Ln سجل لعناصر لم تعد في المهملات، تذكر من أين جاءت.</numerusform>
            <numerusform>يُحذف أيضًا %Ln سجل لعنصر لم يعد في المهملات، يذكر من أين جاء.</numerusform>
            <numerusform>يُحذف أيضًا %Ln سجلان لعناصر لم تعد في المهملات، يذكران من أين جاءت.</numerusform>
            <numerusform>يُحذف أيضًا %Ln سجلات لعناصر لم تعد في المهملات، تذكر من أين جاءت.</numerusform>
            <numerusform>يُحذف أيضًا %Ln سجلًا لعناصر لم تعد في المهملات، تذكر من أين جاءت.</numerusform>
            <numerusform>يُحذف أيضًا %Ln سجل لعناصر لم تعد في المهملات، تذكر من أين جاءت.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>لا تحوي المهملات أي عناصر، لكن فيها %Ln سجل لعناصر لم تعد فيها، تذكر من أين جاءت. هل أنت متأكد من أنك تريد حذفها بأمان؟</numerusform>
            <numerusform>لا تحوي المهملات أي عناصر، لكن فيها %Ln سجل لعنصر لم يعد فيها، يذكر من أين جاء. هل أنت متأكد من أنك تريد حذفه بأمان؟</numerusform>
            <numerusform>لا تحوي المهملات أي عناصر، لكن فيها %Ln سجلان لعناصر لم تعد فيها، يذكران من أين جاءت. هل أنت متأكد من أنك تريد حذفهما بأمان؟</numerusform>
            <numerusform>لا تحوي المهملات أي عناصر، لكن فيها %Ln سجلات لعناصر لم تعد فيها، تذكر من أين جاءت. هل أنت متأكد من أنك تريد حذفها بأمان؟</numerusform>
            <numerusform>لا تحوي المهملات أي عناصر، لكن فيها %Ln سجلًا لعناصر لم تعد فيها، تذكر من أين جاءت. هل أنت متأكد من أنك تريد حذفها بأمان؟</numerusform>
            <numerusform>لا تحوي المهملات أي عناصر، لكن فيها %Ln سجل لعناصر لم تعد فيها، تذكر من أين جاءت. هل أنت متأكد من أنك تريد حذفها بأمان؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>هل أنت متأكد من أنك تريد حذف كل ما في المهملات بأمان؟</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>المهملات فارغة.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>لم يُحذف شيء من المهملات.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>لا توجد شاشة لطلب التأكيد عليها: لم يُحذف شيء.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>تُرك %1 في المهملات كما هو: نظام ملفات آخر (%2) موصول عليه.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>مصدر مجهول</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>تُرك مجلد المهملات %1 كما هو: يمكن لمستخدمين آخرين إعادة تسمية ما في المجلد الذي فوقه، لذا لا يمكن التأكد من أنه لك.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>تُرك مجلد المهملات %1 كما هو: إنه رابط إلى مكان آخر.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>لم يستجب نظام الملفات على %1: تُرك مجلد المهملات الخاص بك هناك، إن وُجد، كما هو.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>تُرك مجلد المهملات %1 كما هو: نظام ملفات آخر موصول عليه.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>سطح المكتب</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>المستندات</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>التنزيلات</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>الصور</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>القوالب</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>الفيديو</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>لا يوجد هنا نظام ملفات يحق لك الكتابة فوق مساحته الخالية.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 خالية (%3، %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>أي نظام ملفات تُكتب فوق مساحته الخالية؟</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>أتريد الكتابة فوق المساحة الخالية في %1؟</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 على %2 (%3): سيُكتب فوق %4 من المساحة الخالية.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>لا يمكن الكتابة فوق %1 على الأقل يحتفظ بها %2 لنفسه، ولا حتى للمستخدم root.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>لا يمكن الكتابة فوق %1 يحتفظ بها ext4 لنفسه، ولا حتى للمستخدم root.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>سيمتلئ القرص للحظة قرب النهاية: قد تخفق برامج أخرى في الكتابة حينها.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 محجوزة للنظام: لا يمكن إلا للمستخدم root الكتابة فوقها.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>على التخزين بالنسخ عند الكتابة (%1)، ما تحتفظ به اللقطات ليس خاليًا، ولا يُكتب فوقه.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>يحتفظ محرك الفلاش بكتل احتياطية لا يصل إليها أي برنامج.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>لا يُكتب فوق أسماء الملفات المحذوفة التي ما زالت المجلدات تحتفظ بها، ولا فوق ما تحويه يومية نظام الملفات.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>لم يُكتب شيء: المجلد المعطى مسار فارغ.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>لا توجد شاشة لطلب التأكيد عليها: لم يُكتب شيء.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>لم يُكتب فوق المساحة الخالية في %1: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>لم يُكتب فوق شيء آخر: الكتابة فوق البيانات بصفة مدير النظام تحتاج إلى pkexec من polkit، وهو غير مثبّت.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>لم يُكتب فوق شيء آخر: لم تُعطَ كلمة مرور مدير النظام.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>لم يُكتب فوق شيء آخر: لا يعمل في هذه الجلسة أي وكيل مصادقة ليطلب كلمة مرور مدير النظام.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>لم يُكتب فوق شيء آخر: أخفقت مصادقة مدير النظام، أو أن polkit لا يسمح بها.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>لم يُكتب فوق شيء آخر: لم يبدأ pkexec عملية الملء الخاصة بمدير النظام (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>لم يُكتب فوق شيء آخر: تعذّر بدء pkexec.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>انتهت عملية الملء الخاصة بمدير النظام دون أن تذكر كيف جرت.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>تغيّر نظام الملفات تحت المجلد.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>توقف نظام الملفات عن الاستجابة (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>أوقفت حصة القرص عملية الملء، وبقي %1 من المساحة الخالية دون كتابة فوقه.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>لم تبقَ فيه أي عقدة فهرسة فارغة، لذا لا يمكن إنشاء ملف لملئه.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>لا يمكن إنشاء ملف لملئه (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>مسح المساحة الخالية</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ألغِ</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>جارٍ إعادة المساحة...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>تقدّم الكتابة فوق المساحة الخالية</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>مقدار ما كُتب فوقه من المساحة الخالية</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>ما كُتب فوقه</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>الوقت المتبقي</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>يوقف الكتابة فوق المساحة ويعيدها فورًا</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>جارٍ انتظار كلمة مرور مدير النظام...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>كُتب فوق %1 من %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>أُبلغ الجهاز بالكتل الخالية (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>لا يقبل الجهاز قائمة بالكتل الخالية: لم يبقَ ما يُبلَّغ به.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>لم يُبلَّغ الجهاز بالكتل الخالية: نظام ملفاته (%1) لا يقبل مثل هذه القائمة.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>لم يُبلَّغ الجهاز بالكتل الخالية: يتطلب ذلك صلاحيات root (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>لم يُكتب شيء: تعذّر بدء عملية الملء.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>ربما بُلغت حدود النظام للعمليات أو الذاكرة.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 من ذلك مساحة خالية للبيانات الوصفية: يحفظ %2 محتوى الملفات الصغيرة هناك، لذا قد يبقى محتوى المحذوف منها قابلًا للقراءة.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>تعذّرت الكتابة فوق %1 على الأقل يحتفظ بها نظام الملفات لنفسه.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>تعذّرت الكتابة فوق %1 يحتفظ بها نظام الملفات لنفسه.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>تعذّرت الكتابة فوق %Ln عقدة فهرسة فارغة: يحفظ %1 محتوى الملفات الصغيرة جدًا في عقد فهرستها، لذا قد يبقى محتوى المحذوف منها قابلًا للقراءة.</numerusform>
            <numerusform>تعذّرت الكتابة فوق %Ln عقدة فهرسة فارغة: يحفظ %1 محتوى الملفات الصغيرة جدًا في عقد فهرستها، لذا قد يبقى محتوى المحذوف منها قابلًا للقراءة.</numerusform>
            <numerusform>تعذّرت الكتابة فوق %Ln عقدتي فهرسة فارغتين: يحفظ %1 محتوى الملفات الصغيرة جدًا في عقد فهرستها، لذا قد يبقى محتوى المحذوف منها قابلًا للقراءة.</numerusform>
            <numerusform>تعذّرت الكتابة فوق %Ln عقد فهرسة فارغة: يحفظ %1 محتوى الملفات الصغيرة جدًا في عقد فهرستها، لذا قد يبقى محتوى المحذوف منها قابلًا للقراءة.</numerusform>
            <numerusform>تعذّرت الكتابة فوق %Ln عقدة فهرسة فارغة: يحفظ %1 محتوى الملفات الصغيرة جدًا في عقد فهرستها، لذا قد يبقى محتوى المحذوف منها قابلًا للقراءة.</numerusform>
            <numerusform>تعذّرت الكتابة فوق %Ln عقدة فهرسة فارغة: يحفظ %1 محتوى الملفات الصغيرة جدًا في عقد فهرستها، لذا قد يبقى محتوى المحذوف منها قابلًا للقراءة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>حُذف أولًا %n ملف تركتها عملية ملء سابقة.</numerusform>
            <numerusform>حُذف أولًا %n ملف تركته عملية ملء سابقة.</numerusform>
            <numerusform>حُذف أولًا %n ملفان تركتهما عملية ملء سابقة.</numerusform>
            <numerusform>حُذف أولًا %n ملفات تركتها عملية ملء سابقة.</numerusform>
            <numerusform>حُذف أولًا %n ملفًا تركتها عملية ملء سابقة.</numerusform>
            <numerusform>حُذف أولًا %n ملف تركتها عملية ملء سابقة.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>توقف: كان قد كُتب فوق %1 من %2. المساحة خالية من جديد.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>&amp;اكتب فوقها بصفة مدير النظام</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>كُتب فوق %1 من المساحة الخالية على %2.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>تعذّرت الكتابة فوق المساحة الخالية في %1: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>كان قد كُتب فوق %1. المساحة خالية من جديد.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>كان قد كُتب فوق %1. قد لا تكون المساحة خالية من جديد: ربما تركت عملية الملء الخاصة بمدير النظام ملفات بأسماء مخفية في %2، يحذفها المسح التالي لـ%2 بصفة مدير النظام.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>كان قد كُتب فوق %1. قد لا تكون المساحة خالية من جديد: المسح التالي لنظام الملفات هذا يعيد ما تركه هذا المسح.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>لم تُعطَ عملية الملء الخاصة بمدير النظام أي مجلد لملئه.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>لم يعد المجلد هو المجلد المختار.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>لم تُبلَّغ عملية الملء الخاصة بمدير النظام بمن طلبها.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>تعذّر على عملية الملء الخاصة بمدير النظام التحقق مما إذا كان يحق لك الكتابة في %1.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>تعذّر بدء عملية الملء.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>أخفقت عملية الملء دون ذكر السبب.</translation>
    </message>
</context>
</TS>
