<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa_IR">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln سابقه در پرونده‌های اخیر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>و %Ln تصویر بندانگشتی آن و %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>و %Ln تصویر بندانگشتی آن و %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>و %Ln تصویر بندانگشتی آن‌ها و %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>و %Ln تصویر بندانگشتی آن</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>و %Ln تصویر بندانگشتی آن</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>و %Ln تصویر بندانگشتی آن‌ها</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>و %Ln سابقهٔ آن در پرونده‌های اخیر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>و %Ln سابقهٔ آن در پرونده‌های اخیر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>و %Ln سابقهٔ آن‌ها در پرونده‌های اخیر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>نمی‌توان %n تصویر بندانگشتی یا سابقه در پرونده‌های اخیر را حذف کرد: اجازهٔ تغییر پوشه‌هایی را که آن‌ها را در خود دارند ندارید.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>همچنین حذف شد: %Ln تصویر بندانگشتی و %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>%Ln سابقه در پرونده‌های اخیر</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>همچنین حذف شد: %Ln تصویر بندانگشتی.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>همچنین حذف شد: %Ln سابقه در پرونده‌های اخیر.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 یک پروندهٔ حذف‌شده را نشان می‌دهد یا نام می‌برد، و حذف آن ممکن نشد.</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 یک پروندهٔ حذف‌شده را نشان می‌دهد یا نام می‌برد، و نام‌های دیگری هم دارد: محتوای آن زیر آن نام‌ها باقی می‌ماند.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>%Ln سابقه از پرونده‌های حذف‌شده در فهرست پرونده‌های اخیر باقی می‌ماند.</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>پوشهٔ بندانگشتی‌ها %1 یک پیوند است: دنبال نشد و ممکن است هنوز بندانگشتی‌هایی از آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>پوشهٔ بندانگشتی‌ها %1 روی سامانهٔ پروندهٔ دیگری است: درون آن بررسی نشد و ممکن است هنوز بندانگشتی‌هایی از آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>پوشهٔ سندهای اخیر %1 یک پیوند است: دنبال نشد و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>پوشهٔ سندهای اخیر %1 روی سامانهٔ پروندهٔ دیگری است: درون آن بررسی نشد و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>پوشهٔ حافظهٔ نهان %1 پاسخ نداد: ممکن است بندانگشتی‌هایی از آنچه حذف شده در آن باقی بماند.</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>پوشهٔ داده‌ها %1 پاسخ نداد: ممکن است سوابقی از آنچه حذف شده در آن باقی بماند.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>فهرست پرونده‌های اخیر %1 یک پیوند است: دست‌نخورده ماند و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>فهرست پرونده‌های اخیر %1 متعلق به کاربر دیگری است: دست‌نخورده ماند و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>فهرست پرونده‌های اخیر %1 بزرگ‌تر از %2 است: دست‌نخورده ماند و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>فهرست پرونده‌های اخیر %1 یک پروندهٔ معمولی نیست: دست‌نخورده ماند و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>فهرست پرونده‌های اخیر %1 خوانده نمی‌شود (%2): دست‌نخورده ماند و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>فهرست پرونده‌های اخیر %1 آسیب دیده است: دست‌نخورده ماند و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>فهرست پرونده‌های اخیر %1 فقط‌خواندنی است: دست‌نخورده ماند و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>فهرست پرونده‌های اخیر %1 نام‌های دیگری هم دارد: دست‌نخورده ماند و ممکن است هنوز نام آنچه حذف شده را در خود داشته باشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>فهرست پرونده‌های اخیر %1 نوشته نشد: %2. دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>محتوای قدیمی فهرست پرونده‌های اخیر %1 بازنویسی نشد.</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>فهرست پرونده‌های اخیر %1 مدام تغییر می‌کرد: دست‌نخورده ماند.</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>فقط‌خواندنی سوار شده است.</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>در حافظه نگه داشته می‌شود (%1): آنچه آنجا حذف شده با پیاده کردن آن از بین می‌رود.</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>یک سامانهٔ پروندهٔ رویهم‌گذار است (%1): فضای آزاد آن همان فضای سامانه‌های پروندهٔ زیر آن است.</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>روی دیسکی از این رایانه نیست (%1): کارساز یا برنامهٔ پشت آن تعیین می‌کند چه چیزی نگه داشته شود.</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>نمای خود هسته از خودش است (%1): هیچ پرونده‌ای روی دیسک ندارد.</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>اجازهٔ نوشتن در %1 را ندارید.</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>سامانهٔ پروندهٔ آن در جدول سوارشده‌هایی که purgex می‌بیند نیست، پس نمی‌توان گفت چیست.</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 پوشه‌ای نیست که بتوان آن را خواند.</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 به %2 افزوده شد</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 به %2 افزوده شد (برای دیدن آن، %2 را دوباره راه‌اندازی کنید)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 به %2 افزوده شد (برای بار کردن آن &quot;nautilus -q&quot; را اجرا کنید)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 از قبل در %2 هست</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 از %2 حذف شد</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>تغییر %1 در %2 ممکن نشد</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 به منوی برنامه‌ها افزوده شد</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 از قبل در منوی برنامه‌ها هست</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 از منوی برنامه‌ها حذف شد</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>تغییر %1 در منوی برنامه‌ها ممکن نشد</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>منوهای مدیرهای پرونده دست‌نخورده ماندند: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 پوشه‌ای فقط از آنِ شما نیست</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>اجرای دیگری هنوز در حال تغییر آن‌هاست</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 ساختار درستی ندارد (%2): دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 را نمی‌توان بی‌خطر ویرایش کرد (%2): دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 فقط‌خواندنی است: دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>خالی کردن امن زباله‌دان</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>پاک‌سازی امن فضای آزاد</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>بازنویسی همهٔ محتوای زباله‌دان و حذف آن، تا دیگر قابل خواندن نباشد</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>امحا;پاک‌سازی;پاک کردن;امن;حذف;زباله‌دان;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>بازنویسی فضای آزاد یک سامانهٔ پرونده، تا پرونده‌های حذف‌شده دیگر قابل خواندن نباشند</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>امحا;پاک‌سازی;امن;بازنویسی;فضای آزاد;دیسک;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>امحای زباله‌دان</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>محو فضای آزاد</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME تنظیم نشده است: منوهای مدیرهای پرونده دست‌نخورده ماندند.</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>بازنویسی فضای آزادی که فقط مدیر سیستم به آن دسترسی دارد</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>برای بازنویسی فضای آزادِ سامانهٔ پرونده‌ای که پوشهٔ نام‌برده در این فرمان را در خود دارد، به‌عنوان مدیر سیستم، احراز هویت لازم است: $(command_line)</translation>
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
        <translation>نمایش جزئیات...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>مخفی کردن جزئیات...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>کاربرد: purgex [گزینه‌ها]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   یا: purgex پرونده</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       نمایش این راهنما و خروج</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  پیکربندی منوی مدیر پرونده</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>برای اطلاعات بیشتر `purgex --help&apos; را امتحان کنید</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>حذف امن</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>پوشهٔ</translation>
    </message>
    <message>
        <source>file</source>
        <translation>پروندهٔ</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>آیا مطمئن هستید که می‌خواهید %1 %2 را حذف کنید؟</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;بله</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;نه</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>روی سامانهٔ پرونده‌ای با کپی هنگام نوشتن یا ساختار گزارش‌محور (%1)، بازنویسی تضمین نمی‌کند که محتوای قدیمی از بین رفته باشد.</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>روی حافظهٔ فلش، درایو نسخه‌های قدیمی آنچه بازنویسی می‌شود را نگه می‌دارد: بازنویسی تضمین نمی‌کند که محتوای قدیمی از بین رفته باشد.</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>روی سامانهٔ پروندهٔ رویهم‌گذار (%1)، بازنویسی فقط به لایهٔ بالایی آن می‌رسد: لایه‌های زیرین نسخه‌های خود را نگه می‌دارند.</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>روی سامانهٔ پروندهٔ شبکه‌ای یا FUSE (%1) کارساز تعیین می‌کند چه چیزی نگه داشته شود: بازنویسی تضمین نمی‌کند که محتوای قدیمی از بین رفته باشد.</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 ریشهٔ یک سامانهٔ پروندهٔ سوارشده است (%2): آنچه در خود دارد حذف می‌شود، خود نقطهٔ سوار شدن باقی می‌ماند.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>منبع ناشناخته</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n پرونده را نمی‌توان بازنویسی کرد: مالک آن‌ها کاربر دیگری است.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n پرونده را نمی‌توان حذف کرد: تغییرناپذیر یا فقط‌افزودنی هستند.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n مورد را نمی‌توان حذف کرد: اجازهٔ تغییر پوشه‌ای را که آن‌ها را در خود دارد ندارید. حذف همان‌جا متوقف می‌شود، پیش از آنکه چیزی از آن‌ها بازنویسی شود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n پوشه را نمی‌توان خالی کرد: اجازهٔ تغییر آن‌ها را ندارید.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>%n مورد در داخل روی سامانهٔ پروندهٔ دیگری است: حذف در نخستین آن‌ها متوقف می‌شود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>و %Ln مورد دیگر</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>این پوشهٔ خانهٔ شماست.</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 پوشهٔ خانهٔ شماست.</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>این پوشهٔ %1 شماست.</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 پوشهٔ %2 شماست.</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>این پوشه، پوشهٔ خانهٔ شما را در خود دارد.</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 پوشهٔ خانهٔ شما را در خود دارد.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln پرونده، %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>دست‌کم %Ln پرونده، %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>در حال شمارش... %Ln پرونده، %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln پوشه</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln پرونده در %1، %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>دست‌کم %Ln پرونده در %1، %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>در حال شمارش... %Ln پرونده در %1، %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید این %Ln مورد را حذف کنید؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>در حال شمارش...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>آیا مطمئن هستید که می‌خواهید خودِ پوشهٔ %1 را با هر آنچه در آن است حذف کنید؟</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>فقط پرونده‌های روی این رایانه را می‌توان به‌طور امن حذف کرد.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>چیزی حذف نشد: %n مورد از موارد برگزیده وجود ندارد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>چیزی حذف نشد: %1 وجود ندارد.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>نمایشگری برای پرسیدن تأیید نیست: چیزی حذف نشد.</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>پوشهٔ ریشهٔ &quot;/&quot; هرگز حذف نمی‌شود.</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 از %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 در زباله‌دان</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 در زباله‌دان، بدون سابقه‌ای از اینکه از کجا آمده است</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln بایت</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>حذف امن</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln پرونده پیش از خطا حذف شد، %1 بازنویسی شد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln پرونده حذف شد، %1 بازنویسی شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 باقی می‌ماند: یک سامانهٔ پرونده روی آن سوار شده است.</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n پرونده هنوز نام‌های دیگری دارند؛ محتوای آن‌ها بازنویسی نشد.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>%Ln سابقه از مواردی که دیگر در زباله‌دان نیستند حذف شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 یک پروندهٔ حذف‌شده را نشان می‌دهد یا نام می‌برد، و نام‌های دیگری هم دارد: محتوای آن زیر آن نام‌ها باقی می‌ماند.</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>همه‌چیز حذف نشد: %Ln مورد پس از پرسش تغییر کرد یا از میان رفت، و دست‌نخورده ماند.</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>با موفقیت حذف شد</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>همه‌چیز حذف نشد: بخشی از آن دست‌نخورده ماند.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>%Ln مورد از موارد برگزیده هنوز، به‌طور کامل یا بخشی، باقی است.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>متوقف شد: %Ln پرونده حذف شد، %1 بازنویسی شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>چیزی حذف نشد.</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>چیزی حذف نشد: آغاز حذف ممکن نشد.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>ممکن است به محدودیت‌های سیستم برای فرایندها یا حافظه رسیده باشد.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>توقف پس از پروندهٔ کنونی...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>پیشرفت حذف</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>چه مقدار از موارد برگزیده بازنویسی و حذف شده است</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>چند پرونده از بین رفته‌اند، و نام پرونده‌ای که در دست است</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>حذف تقریباً چه مدت دیگر طول می‌کشد</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>پس از پروندهٔ کنونی متوقف می‌شود: آنچه تا آن زمان حذف نشده باشد باقی می‌ماند</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>حدود %n ثانیه باقی مانده</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>حدود %n دقیقه باقی مانده</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>حدود %n ساعت باقی مانده</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 از %Ln پرونده - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n پرونده حذف شد - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1، گذر %2 از %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; اجرای shred ممکن نیست</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>حذف پوشهٔ %1 ممکن نیست</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>حذف پروندهٔ %1 ممکن نیست</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 روی حافظه‌ای با کپی هنگام نوشتن است: بازنویسی آن به %2 نیاز دارد و %3 آزاد است.</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 یک پروندهٔ تُنُک است: بازنویسی آن به %2 نیاز دارد و %3 آزاد است.</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; مجوزهای کافی وجود ندارد</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>حافظهٔ نهان اندازه‌ها %1 آسیب دیده و بیش از %2 دارد: دست‌نخورده می‌ماند.</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>حافظهٔ نهان اندازه‌ها %1 آسیب دیده است: حذف می‌شود و %2 محتوای آن بازنویسی می‌شود.</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 آسیب دیده بود (پروندهٔ معمولی نبود، یا برای خواندن بیش از حد بزرگ بود) و حذف شد.</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 آسیب دیده است (برای خواندن بیش از حد بزرگ است) و دست‌نخورده ماند.</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>آیا مطمئن هستید که می‌خواهید %Ln مورد موجود در زباله‌دان را به‌طور امن حذف کنید؟</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>%Ln سابقه از مواردی که دیگر در زباله‌دان نیستند و هنوز نشان می‌دهند از کجا آمده‌اند نیز حذف می‌شود.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>زباله‌دان هیچ موردی ندارد، اما %Ln سابقه از مواردی که دیگر آنجا نیستند و هنوز نشان می‌دهند از کجا آمده‌اند در آن هست. آیا مطمئن هستید که می‌خواهید آن‌ها را به‌طور امن حذف کنید؟</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>آیا مطمئن هستید که می‌خواهید همه‌چیز را در زباله‌دان به‌طور امن حذف کنید؟</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>زباله‌دان خالی است.</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>چیزی از زباله‌دان حذف نشد.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>نمایشگری برای پرسیدن تأیید نیست: چیزی حذف نشد.</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 در زباله‌دان دست‌نخورده ماند: سامانهٔ پروندهٔ دیگری (%2) روی آن سوار شده است.</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>منبع ناشناخته</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>پوشهٔ زباله‌دان %1 دست‌نخورده ماند: کاربران دیگر می‌توانند محتوای پوشهٔ بالای آن را تغییر نام دهند، پس نمی‌توان گفت از آنِ شماست.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>پوشهٔ زباله‌دان %1 دست‌نخورده ماند: پیوندی به جای دیگر است.</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>سامانهٔ پرونده روی %1 پاسخ نداد: پوشهٔ زباله‌دان شما در آنجا، اگر باشد، دست‌نخورده ماند.</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>پوشهٔ زباله‌دان %1 دست‌نخورده ماند: سامانهٔ پروندهٔ دیگری روی آن سوار شده است.</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>میز‌کار</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>سند‌ها</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>بارگیری‌ها</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>موسیقی</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>عکس‌ها</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>عمومی</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>قالب‌ها</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>ویدیوها</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>اینجا سامانهٔ پرونده‌ای نیست که اجازهٔ بازنویسی فضای آزاد آن را داشته باشید.</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 آزاد (%3، %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>فضای آزاد کدام سامانهٔ پرونده بازنویسی شود؟</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>فضای آزاد %1 بازنویسی شود؟</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 روی %2 (%3): %4 فضای آزاد بازنویسی خواهد شد.</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>دست‌کم %1 که %2 برای خود نگه می‌دارد، حتی با root هم بازنویسی نمی‌شود.</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1 که ext4 برای خود نگه می‌دارد، حتی با root هم بازنویسی نمی‌شود.</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>دیسک نزدیک پایان برای لحظه‌ای پر خواهد شد: ممکن است برنامه‌های دیگر در آن لحظه نتوانند بنویسند.</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 برای سیستم نگه داشته می‌شود: فقط root می‌تواند آن را بازنویسی کند.</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>روی حافظه‌ای با کپی هنگام نوشتن (%1)، آنچه تصویرهای لحظه‌ای (snapshot) هنوز در خود دارند آزاد نیست و بازنویسی نمی‌شود.</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>درایو فلش بلوک‌های یدکی نگه می‌دارد که هیچ برنامه‌ای به آن‌ها دسترسی ندارد.</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>نام پرونده‌های حذف‌شده که پوشه‌ها هنوز نگه می‌دارند، و آنچه در ژورنال سامانهٔ پرونده هست، بازنویسی نمی‌شوند.</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>چیزی نوشته نشد: پوشهٔ داده‌شده یک مسیر خالی است.</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>نمایشگری برای پرسیدن تأیید نیست: چیزی نوشته نشد.</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>فضای آزاد %1 بازنویسی نمی‌شود: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>چیز دیگری بازنویسی نشد: بازنویسی به‌عنوان مدیر سیستم به pkexec از polkit نیاز دارد که نصب نیست.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>چیز دیگری بازنویسی نشد: گذرواژهٔ مدیر سیستم داده نشد.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>چیز دیگری بازنویسی نشد: در این نشست هیچ عامل احراز هویتی برای پرسیدن گذرواژهٔ مدیر سیستم اجرا نمی‌شود.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>چیز دیگری بازنویسی نشد: احراز هویت مدیر سیستم ناموفق بود، یا polkit اجازهٔ آن را نمی‌دهد.</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>چیز دیگری بازنویسی نشد: pkexec فرایند پرکردنِ مدیر سیستم را آغاز نکرد (%1).</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>چیز دیگری بازنویسی نشد: اجرای pkexec ممکن نشد.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>فرایند پرکردنِ مدیر سیستم بدون گزارش نتیجه پایان یافت.</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>سامانهٔ پرونده زیر پوشه تغییر کرد.</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>سامانهٔ پرونده از پاسخ دادن باز ماند (%1).</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>سهمیهٔ دیسک فرایند پرکردن را متوقف کرد، در حالی که %1 از فضای آزاد بازنویسی نشده بود.</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>هیچ inode آزادی در آن نمانده است، پس نمی‌توان پرونده‌ای برای پر کردن آن ساخت.</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>نمی‌توان پرونده‌ای برای پر کردن آن ساخت (%1).</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>پاک‌سازی فضای آزاد</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>در حال بازگرداندن فضا...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>پیشرفت بازنویسی</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>چه مقدار از فضای آزاد بازنویسی شده است</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>بازنویسی‌شده</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>زمان باقی‌مانده</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>بازنویسی را متوقف می‌کند و فضا را بی‌درنگ بازمی‌گرداند</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>در انتظار گذرواژهٔ مدیر سیستم...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%1 از %2 بازنویسی شد</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>به دستگاه گفته شد کدام بلوک‌ها آزادند (%1).</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>دستگاه فهرست بلوک‌های آزاد را نمی‌پذیرد: چیز دیگری برای گفتن به آن نبود.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>به دستگاه گفته نشد کدام بلوک‌ها آزادند: سامانهٔ پروندهٔ آن (%1) چنین فهرستی را نمی‌پذیرد.</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>به دستگاه گفته نشد کدام بلوک‌ها آزادند: این کار به root نیاز دارد (&quot;sudo fstrim %1&quot;).</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>چیزی نوشته نشد: فرایند پرکردن آغاز نشد.</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>ممکن است به محدودیت‌های سیستم برای فرایندها یا حافظه رسیده باشد.</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>%1 از آن فضای آزاد فراداده است: %2 محتوای پرونده‌های کوچک را آنجا نگه می‌دارد، پس محتوای پرونده‌های حذف‌شده ممکن است خواندنی بماند.</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>دست‌کم %1 که سامانهٔ پرونده برای خود نگه می‌دارد بازنویسی نشد.</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1 که سامانهٔ پرونده برای خود نگه می‌دارد بازنویسی نشد.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln inode آزاد بازنویسی نشد: %1 محتوای پرونده‌های بسیار کوچک را در inodeهای آن‌ها نگه می‌دارد، پس محتوای پرونده‌های حذف‌شده ممکن است خواندنی بماند.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>%n پرونده که یک پرکردنِ پیشین به جا گذاشته بود، ابتدا حذف شد.</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>متوقف شد: %1 از %2 بازنویسی شده بود. فضا دوباره آزاد است.</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>&amp;بازنویسی به‌عنوان مدیر سیستم</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%1 از فضای آزاد روی %2 بازنویسی شد.</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>فضای آزاد %1 بازنویسی نشد: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 بازنویسی شده بود. فضا دوباره آزاد است.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 بازنویسی شده بود. ممکن است فضا دوباره آزاد نشده باشد: فرایند پرکردنِ مدیر سیستم ممکن است پرونده‌هایی با نام‌های پنهان در %2 به جا گذاشته باشد که پاک‌سازی بعدی %2 به‌عنوان مدیر سیستم آن‌ها را حذف می‌کند.</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 بازنویسی شده بود. ممکن است فضا دوباره آزاد نشده باشد: پاک‌سازی بعدی این سامانهٔ پرونده آنچه را این یکی به جا گذاشته بازمی‌گرداند.</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>به فرایند پرکردنِ مدیر سیستم هیچ پوشه‌ای برای پر کردن داده نشد.</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>پوشه دیگر همان پوشهٔ برگزیده نیست.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>به فرایند پرکردنِ مدیر سیستم گفته نشد چه کسی آن را درخواست کرده است.</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>فرایند پرکردنِ مدیر سیستم نتوانست بررسی کند که آیا اجازهٔ نوشتن در %1 را دارید یا نه.</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>فرایند پرکردن آغاز نشد.</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>فرایند پرکردن بدون ذکر دلیل ناموفق بود.</translation>
    </message>
</context>
</TS>
