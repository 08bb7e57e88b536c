<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th_TH">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>บันทึกแฟ้มล่าสุด %Ln รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>และรูปย่อของแฟ้มนี้ %Ln รูป และ%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>และรูปย่อของโฟลเดอร์นี้ %Ln รูป และ%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>และรูปย่อของรายการเหล่านี้ %Ln รูป และ%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>และรูปย่อของแฟ้มนี้ %Ln รูป</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>และรูปย่อของโฟลเดอร์นี้ %Ln รูป</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>และรูปย่อของรายการเหล่านี้ %Ln รูป</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>และบันทึกแฟ้มล่าสุดของแฟ้มนี้ %Ln รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>และบันทึกแฟ้มล่าสุดของโฟลเดอร์นี้ %Ln รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>และบันทึกแฟ้มล่าสุดของรายการเหล่านี้ %Ln รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>ไม่สามารถลบรูปย่อหรือบันทึกแฟ้มล่าสุด %n รายการได้: คุณไม่มีสิทธิ์แก้ไขโฟลเดอร์ที่เก็บรายการเหล่านั้น</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>ลบไปด้วยเช่นกัน: รูปย่อ %Ln รูป และ%1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>บันทึกแฟ้มล่าสุด %Ln รายการ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>ลบไปด้วยเช่นกัน: รูปย่อ %Ln รูป</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>ลบไปด้วยเช่นกัน: บันทึกแฟ้มล่าสุด %Ln รายการ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 แสดงหรือระบุชื่อแฟ้มที่ถูกลบ และไม่สามารถลบได้</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 แสดงหรือระบุชื่อแฟ้มที่ถูกลบ และมีชื่ออื่นอยู่ด้วย: เนื้อหาของแฟ้มยังคงอยู่ภายใต้ชื่อเหล่านั้น</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>บันทึกของแฟ้มที่ถูกลบ %Ln รายการยังคงอยู่ในรายชื่อแฟ้มล่าสุด</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>โฟลเดอร์รูปย่อ %1 เป็นลิงก์: จะไม่ตามลิงก์นี้ไป และโฟลเดอร์นั้นอาจยังเก็บรูปย่อของสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>โฟลเดอร์รูปย่อ %1 อยู่บนระบบแฟ้มอื่น: จะไม่เข้าไปตรวจดู และโฟลเดอร์นั้นอาจยังเก็บรูปย่อของสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>โฟลเดอร์เอกสารล่าสุด %1 เป็นลิงก์: จะไม่ตามลิงก์นี้ไป และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>โฟลเดอร์เอกสารล่าสุด %1 อยู่บนระบบแฟ้มอื่น: จะไม่เข้าไปตรวจดู และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>โฟลเดอร์แคช %1 ไม่ตอบสนอง: รูปย่อของสิ่งที่ถูกลบอาจยังคงอยู่ที่นั่น</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>โฟลเดอร์ข้อมูล %1 ไม่ตอบสนอง: บันทึกของสิ่งที่ถูกลบอาจยังคงอยู่ที่นั่น</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 เป็นลิงก์: จึงปล่อยไว้ตามเดิม และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 เป็นของผู้ใช้อื่น: จึงปล่อยไว้ตามเดิม และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 มีขนาดใหญ่กว่า %2: จึงปล่อยไว้ตามเดิม และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 ไม่ใช่แฟ้มธรรมดา: จึงปล่อยไว้ตามเดิม และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 อ่านไม่ได้ (%2): จึงปล่อยไว้ตามเดิม และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 เสียหาย: จึงปล่อยไว้ตามเดิม และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 อ่านได้อย่างเดียว: จึงปล่อยไว้ตามเดิม และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 มีชื่ออื่นอยู่ด้วย: จึงปล่อยไว้ตามเดิม และอาจยังระบุชื่อสิ่งที่ถูกลบอยู่</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>ไม่สามารถเขียนรายชื่อแฟ้มล่าสุด %1 ได้: %2 จึงปล่อยไว้ตามเดิม</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>ไม่สามารถเขียนทับเนื้อหาเดิมของรายชื่อแฟ้มล่าสุด %1 ได้</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>รายชื่อแฟ้มล่าสุด %1 เปลี่ยนแปลงอยู่ตลอด: จึงปล่อยไว้ตามเดิม</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>ระบบแฟ้มนี้เมานท์แบบอ่านได้อย่างเดียว</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>ระบบแฟ้มนี้อยู่ในหน่วยความจำ (%1): สิ่งที่ลบไว้ที่นั่นจะหายไปเมื่อเลิกเมานท์</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>ระบบแฟ้มนี้เป็นแบบซ้อนทับ (%1): เนื้อที่ว่างของมันคือเนื้อที่ว่างของระบบแฟ้มที่อยู่ข้างใต้</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>ระบบแฟ้มนี้ไม่ได้อยู่บนดิสก์ของคอมพิวเตอร์เครื่องนี้ (%1): เซิร์ฟเวอร์หรือโปรแกรมที่อยู่เบื้องหลังเป็นผู้ตัดสินว่าจะเก็บอะไรไว้</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>ระบบแฟ้มนี้เป็นมุมมองที่เคอร์เนลแสดงตัวเอง (%1): ไม่มีแฟ้มใดเก็บอยู่บนดิสก์</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>คุณไม่มีสิทธิ์เขียนใน %1</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>ระบบแฟ้มของมันไม่อยู่ในตารางการเมานท์ที่ purgex เห็น จึงบอกไม่ได้ว่าเป็นระบบแฟ้มแบบใด</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 ไม่ใช่โฟลเดอร์ที่อ่านได้</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>เพิ่ม %1 ใน %2 แล้ว</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>เพิ่ม %1 ใน %2 แล้ว (เริ่ม %2 ใหม่เพื่อให้เห็น)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>เพิ่ม %1 ใน %2 แล้ว (สั่ง &quot;nautilus -q&quot; เพื่อโหลด)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 มีอยู่ใน %2 แล้ว</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>เอา %1 ออกจาก %2 แล้ว</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>ไม่สามารถเปลี่ยน %1 ใน %2 ได้</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>เพิ่ม %1 ในเมนูโปรแกรมแล้ว</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 มีอยู่ในเมนูโปรแกรมแล้ว</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>เอา %1 ออกจากเมนูโปรแกรมแล้ว</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>ไม่สามารถเปลี่ยน %1 ในเมนูโปรแกรมได้</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>ปล่อยเมนูของโปรแกรมจัดการแฟ้มไว้ตามเดิม: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 ไม่ใช่โฟลเดอร์ของคุณแต่เพียงผู้เดียว</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>purgex อีกตัวหนึ่งยังกำลังแก้ไขเมนูเหล่านั้นอยู่</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 มีรูปแบบไม่ถูกต้อง (%2): จึงปล่อยไว้ตามเดิม</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>ไม่สามารถแก้ไข %1 ได้อย่างปลอดภัย (%2): จึงปล่อยไว้ตามเดิม</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 อ่านได้อย่างเดียว: จึงปล่อยไว้ตามเดิม</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>เทขยะอย่างปลอดภัย</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>เขียนทับเนื้อที่ว่างอย่างปลอดภัย</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>เขียนทับทุกอย่างในถังขยะแล้วลบออก เพื่อไม่ให้อ่านกลับคืนมาได้</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>ย่อยทำลาย;ลบ;ลบถาวร;ล้าง;ปลอดภัย;ถังขยะ;ขยะ;เขียนทับ;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>เขียนทับเนื้อที่ว่างของระบบแฟ้ม เพื่อไม่ให้อ่านแฟ้มที่ถูกลบกลับคืนมาได้</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>ย่อยทำลาย;ลบ;ล้าง;ปลอดภัย;เขียนทับ;เนื้อที่ว่าง;ที่ว่าง;ดิสก์;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>ย่อยทำลายขยะ</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>ล้างเนื้อที่ว่าง</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>ไม่ได้ตั้งค่า HOME: ปล่อยเมนูของโปรแกรมจัดการแฟ้มไว้ตามเดิม</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>เขียนทับเนื้อที่ว่างที่มีเพียงผู้ดูแลระบบเท่านั้นที่เข้าถึงได้</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>ต้องยืนยันตัวบุคคลเพื่อเขียนทับเนื้อที่ว่างในฐานะผู้ดูแลระบบ บนระบบแฟ้มที่มีโฟลเดอร์ซึ่งคำสั่งนี้ระบุ: $(command_line)</translation>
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
        <translation>แสดงรายละเอียด...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>ซ่อนรายละเอียด...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>วิธีใช้: purgex [ตัวเลือก]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   หรือ: purgex แฟ้ม</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       แสดงวิธีใช้นี้แล้วจบการทำงาน</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  ตั้งค่าเมนูของโปรแกรมจัดการแฟ้ม</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>ลองสั่ง `purgex --help&apos; เพื่อดูข้อมูลเพิ่มเติม</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>ลบอย่างปลอดภัย</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>ยืนยัน</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>โฟลเดอร์</translation>
    </message>
    <message>
        <source>file</source>
        <translation>แฟ้ม</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบ%1 %2?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>ใ&amp;ช่</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>ไ&amp;ม่</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>บนระบบแฟ้มแบบ copy-on-write หรือแบบ log-structured (%1) การเขียนทับไม่สามารถรับประกันได้ว่าเนื้อหาเดิมหายไปแล้ว</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>บนหน่วยเก็บข้อมูลแบบแฟลช ไดรฟ์จะเก็บสำเนาเก่าของสิ่งที่ถูกเขียนทับไว้: การเขียนทับไม่สามารถรับประกันได้ว่าเนื้อหาเดิมหายไปแล้ว</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>บนระบบแฟ้มแบบซ้อนทับ (%1) การเขียนทับจะไปถึงเฉพาะชั้นบนสุด: ชั้นล่างยังคงเก็บสำเนาของตัวเองไว้</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>บนระบบแฟ้มเครือข่ายหรือ FUSE (%1) เซิร์ฟเวอร์เป็นผู้ตัดสินว่าจะเก็บอะไรไว้: การเขียนทับไม่สามารถรับประกันได้ว่าเนื้อหาเดิมหายไปแล้ว</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 เป็นจุดบนสุดของระบบแฟ้มที่เมานท์อยู่ (%2): สิ่งที่อยู่ข้างในจะถูกลบ แต่ตัวจุดเมานท์เองยังคงอยู่</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ไม่ทราบที่มา</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>ไม่สามารถเขียนทับแฟ้ม %n แฟ้มได้: แฟ้มเป็นของผู้ใช้อื่น</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>ไม่สามารถลบแฟ้ม %n แฟ้มได้: แฟ้มถูกตั้งเป็นห้ามเปลี่ยนแปลง (immutable) หรือเขียนต่อท้ายได้อย่างเดียว (append-only)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>ไม่สามารถลบ %n รายการได้: คุณไม่มีสิทธิ์แก้ไขโฟลเดอร์ที่เก็บรายการนั้น การลบจะหยุดที่จุดนั้น ก่อนที่ส่วนใดของรายการจะถูกเขียนทับ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>ไม่สามารถล้างโฟลเดอร์ %n โฟลเดอร์ให้ว่างได้: คุณไม่มีสิทธิ์แก้ไขโฟลเดอร์นั้น</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>มี %n รายการข้างในที่อยู่บนระบบแฟ้มอื่น: การลบจะหยุดที่รายการแรก</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>และอีก %Ln รายการ</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>นี่คือโฟลเดอร์บ้านของคุณ</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 คือโฟลเดอร์บ้านของคุณ</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>นี่คือโฟลเดอร์ %1 ของคุณ</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 คือโฟลเดอร์ %2 ของคุณ</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>โฟลเดอร์นี้มีโฟลเดอร์บ้านของคุณอยู่ข้างใน</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 มีโฟลเดอร์บ้านของคุณอยู่ข้างใน</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln แฟ้ม, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>อย่างน้อย %Ln แฟ้ม, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>กำลังนับ... %Ln แฟ้ม, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln โฟลเดอร์</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%Ln แฟ้มใน %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>อย่างน้อย %Ln แฟ้มใน %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>กำลังนับ... %Ln แฟ้มใน %1, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>คุณแน่ใจหรือไม่ว่าต้องการลบ %Ln รายการนี้?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>กำลังนับ...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบโฟลเดอร์ %1 เองพร้อมทุกอย่างที่อยู่ข้างใน?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>ลบอย่างปลอดภัยได้เฉพาะแฟ้มบนคอมพิวเตอร์เครื่องนี้เท่านั้น</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>ไม่ได้ลบสิ่งใด: รายการที่เลือกไว้ %n รายการไม่มีอยู่</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>ไม่ได้ลบสิ่งใด: ไม่มี %1 อยู่</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>ไม่มีหน้าจอสำหรับถามยืนยัน: ไม่ได้ลบสิ่งใด</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>โฟลเดอร์ราก &quot;/&quot; จะไม่ถูกลบเลย</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%1 จาก %2</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>%1 ในถังขยะ</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>%1 ในถังขยะ โดยไม่มีบันทึกว่ามาจากที่ใด</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln ไบต์</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>ลบอย่างปลอดภัย</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>ลบแฟ้มได้ %Ln แฟ้มก่อนเกิดความล้มเหลว เขียนทับแล้ว %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>ลบแฟ้มแล้ว %Ln แฟ้ม เขียนทับแล้ว %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 ยังคงอยู่: มีระบบแฟ้มเมานท์อยู่บนนั้น</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>แฟ้ม %n แฟ้มยังมีชื่ออื่นอยู่ เนื้อหาของแฟ้มเหล่านั้นไม่ได้ถูกเขียนทับ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>ลบแล้ว: บันทึกของรายการที่ไม่ได้อยู่ในถังขยะอีกต่อไป %Ln รายการ</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 แสดงหรือระบุชื่อแฟ้มที่ถูกลบ และมีชื่ออื่นอยู่ด้วย: เนื้อหาของแฟ้มยังคงอยู่ภายใต้ชื่อเหล่านั้น</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>ไม่ได้ลบทั้งหมด: %Ln รายการเปลี่ยนแปลงหรือหายไปหลังจากการถาม จึงปล่อยไว้ตามเดิม</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>ลบเรียบร้อยแล้ว</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>ไม่ได้ลบทั้งหมด: บางส่วนถูกปล่อยไว้ตามเดิม</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>รายการที่เลือกไว้ %Ln รายการยังคงอยู่ ทั้งหมดหรือบางส่วน</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>หยุดแล้ว: ลบแฟ้มแล้ว %Ln แฟ้ม เขียนทับแล้ว %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>ไม่ได้ลบสิ่งใด</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>ไม่ได้ลบสิ่งใด: ไม่สามารถเริ่มการลบได้</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>อาจถึงขีดจำกัดของระบบด้านโพรเซสหรือหน่วยความจำแล้ว</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>กำลังหยุดหลังจากแฟ้มปัจจุบัน...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>ความคืบหน้าการลบ</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>ส่วนที่เลือกไว้ถูกเขียนทับและลบไปแล้วเท่าใด</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>จำนวนแฟ้มที่ลบไปแล้ว และชื่อแฟ้มที่กำลังดำเนินการ</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>การลบจะใช้เวลาอีกประมาณเท่าใด</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>หยุดหลังจากแฟ้มปัจจุบัน: สิ่งที่ยังไม่ถูกลบจนถึงตอนนั้นจะยังคงอยู่</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>เหลืออีกประมาณ %n วินาที</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>เหลืออีกประมาณ %n นาที</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>เหลืออีกประมาณ %n ชั่วโมง</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%L1 จาก %Ln แฟ้ม - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>ลบแฟ้มแล้ว %n แฟ้ม - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, รอบที่ %2 จาก %3</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; ไม่สามารถเริ่ม shred ได้</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>ไม่สามารถลบโฟลเดอร์ %1</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>ไม่สามารถลบแฟ้ม %1</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 อยู่บนหน่วยเก็บข้อมูลแบบ copy-on-write: การเขียนทับต้องใช้ %2 และมีเนื้อที่ว่าง %3</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 เป็นแฟ้มแบบ sparse: การเขียนทับต้องใช้ %2 และมีเนื้อที่ว่าง %3</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; สิทธิ์ไม่เพียงพอ</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>แคชขนาด %1 เสียหายและมีข้อมูลมากกว่า %2: จะปล่อยไว้ตามเดิม</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>แคชขนาด %1 เสียหาย: จะถูกลบ และข้อมูล %2 ที่อยู่ในนั้นจะถูกเขียนทับ</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 เสียหาย (ไม่ใช่แฟ้มธรรมดา หรือใหญ่เกินกว่าจะอ่านได้) และถูกลบแล้ว</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 เสียหาย (ใหญ่เกินกว่าจะอ่านได้) และถูกปล่อยไว้ตามเดิม</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>คุณแน่ใจหรือไม่ว่าต้องการลบ %Ln รายการในถังขยะอย่างปลอดภัย?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>บันทึก %Ln รายการของสิ่งที่ไม่ได้อยู่ในถังขยะแล้ว ซึ่งยังระบุที่มาของสิ่งเหล่านั้น จะถูกลบไปด้วย</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>ถังขยะไม่มีรายการใด แต่มีบันทึก %Ln รายการของสิ่งที่ไม่ได้อยู่ในนั้นแล้ว ซึ่งยังระบุที่มาของสิ่งเหล่านั้น คุณแน่ใจหรือไม่ว่าต้องการลบบันทึกเหล่านี้อย่างปลอดภัย?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>คุณแน่ใจหรือไม่ว่าต้องการลบทุกอย่างในถังขยะอย่างปลอดภัย?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>ถังขยะว่างเปล่า</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>ไม่ได้ลบสิ่งใดออกจากถังขยะ</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>ไม่มีหน้าจอสำหรับถามยืนยัน: ไม่ได้ลบสิ่งใด</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 ถูกปล่อยไว้ในถังขยะตามเดิม: มีระบบแฟ้มอื่น (%2) เมานท์อยู่บนนั้น</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>ไม่ทราบที่มา</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>โฟลเดอร์ถังขยะ %1 ถูกปล่อยไว้ตามเดิม: ผู้ใช้อื่นอาจเปลี่ยนชื่อสิ่งที่อยู่ในโฟลเดอร์ชั้นบนได้ จึงบอกไม่ได้ว่าโฟลเดอร์นี้เป็นของคุณ</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>โฟลเดอร์ถังขยะ %1 ถูกปล่อยไว้ตามเดิม: เป็นลิงก์ไปยังที่อื่น</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>ระบบแฟ้มบน %1 ไม่ตอบสนอง: โฟลเดอร์ถังขยะของคุณที่นั่น (ถ้ามี) ถูกปล่อยไว้ตามเดิม</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>โฟลเดอร์ถังขยะ %1 ถูกปล่อยไว้ตามเดิม: มีระบบแฟ้มอื่นเมานท์อยู่บนนั้น</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>พื้นโต๊ะ</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>เอกสาร</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>ดาวน์โหลด</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>ดนตรี</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>รูปภาพ</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>สาธารณะ</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>เทมเพลต</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>วีดิทัศน์</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>ที่นี่ไม่มีระบบแฟ้มที่คุณมีสิทธิ์เขียนทับเนื้อที่ว่าง</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: ว่าง %2 (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>ต้องการเขียนทับเนื้อที่ว่างของระบบแฟ้มใด?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>เขียนทับเนื้อที่ว่างของ %1 หรือไม่?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%1 บน %2 (%3): เนื้อที่ว่าง %4 จะถูกเขียนทับ</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>เนื้อที่อย่างน้อย %1 ที่ %2 สงวนไว้ใช้เองไม่สามารถเขียนทับได้ แม้แต่โดย root</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>เนื้อที่ %1 ที่ ext4 สงวนไว้ใช้เองไม่สามารถเขียนทับได้ แม้แต่โดย root</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>ดิสก์จะเต็มชั่วขณะหนึ่งเมื่อใกล้เสร็จ: ในตอนนั้นโปรแกรมอื่นอาจเขียนข้อมูลไม่สำเร็จ</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>เนื้อที่ %1 สงวนไว้สำหรับระบบ: มีเพียง root เท่านั้นที่เขียนทับได้</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>บนหน่วยเก็บข้อมูลแบบ copy-on-write (%1) สิ่งที่สแนปช็อตยังเก็บไว้ไม่นับเป็นเนื้อที่ว่าง และจะไม่ถูกเขียนทับ</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>ไดรฟ์แฟลชมีบล็อกสำรองที่ไม่มีโปรแกรมใดเข้าถึงได้</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>ชื่อของแฟ้มที่ถูกลบซึ่งโฟลเดอร์ยังเก็บไว้ และสิ่งที่เจอร์นัลของระบบแฟ้มเก็บอยู่ จะไม่ถูกเขียนทับ</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>ไม่ได้เขียนสิ่งใด: โฟลเดอร์ที่ให้มาเป็นพาธว่าง</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>ไม่มีหน้าจอสำหรับถามยืนยัน: ไม่ได้เขียนสิ่งใด</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>เนื้อที่ว่างของ %1 ไม่ได้ถูกเขียนทับ: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>ไม่ได้เขียนทับสิ่งใดเพิ่มเติม: การเขียนทับในฐานะผู้ดูแลระบบต้องใช้ pkexec ของ polkit ซึ่งไม่ได้ติดตั้งไว้</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>ไม่ได้เขียนทับสิ่งใดเพิ่มเติม: ไม่ได้ให้รหัสผ่านของผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>ไม่ได้เขียนทับสิ่งใดเพิ่มเติม: ไม่มีตัวช่วยยืนยันตัวบุคคลทำงานอยู่ในวาระนี้เพื่อถามรหัสผ่านของผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>ไม่ได้เขียนทับสิ่งใดเพิ่มเติม: การยืนยันตัวบุคคลของผู้ดูแลระบบล้มเหลว หรือ polkit ไม่อนุญาต</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>ไม่ได้เขียนทับสิ่งใดเพิ่มเติม: pkexec ไม่ได้เริ่มการเติมในฐานะผู้ดูแลระบบ (%1)</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>ไม่ได้เขียนทับสิ่งใดเพิ่มเติม: ไม่สามารถเริ่ม pkexec ได้</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>การเติมในฐานะผู้ดูแลระบบจบลงโดยไม่ได้แจ้งว่าผลเป็นอย่างไร</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>ระบบแฟ้มใต้โฟลเดอร์เปลี่ยนไป</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>ระบบแฟ้มหยุดตอบสนอง (%1)</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>โควตาดิสก์หยุดการเติม โดยยังมีเนื้อที่ว่าง %1 ที่ไม่ได้ถูกเขียนทับ</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>ไม่มี inode ว่างเหลืออยู่ จึงสร้างแฟ้มเพื่อเติมเนื้อที่ไม่ได้</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>ไม่สามารถสร้างแฟ้มเพื่อเติมเนื้อที่ได้ (%1)</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>เขียนทับเนื้อที่ว่าง</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>กำลังคืนเนื้อที่...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>ความคืบหน้าการเขียนทับ</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>เนื้อที่ว่างถูกเขียนทับไปแล้วเท่าใด</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>เขียนทับแล้ว</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>เวลาที่เหลือ</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>หยุดการเขียนทับและคืนเนื้อที่ทันที</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>กำลังรอรหัสผ่านของผู้ดูแลระบบ...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>เขียนทับแล้ว %1 จาก %2</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>แจ้งอุปกรณ์แล้วว่าบล็อกใดว่าง (%1)</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>อุปกรณ์ไม่รับรายการบล็อกว่าง: ไม่มีอะไรต้องแจ้งเพิ่ม</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>ไม่ได้แจ้งอุปกรณ์ว่าบล็อกใดว่าง: ระบบแฟ้มของอุปกรณ์ (%1) ไม่รับรายการดังกล่าว</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>ไม่ได้แจ้งอุปกรณ์ว่าบล็อกใดว่าง: ต้องใช้สิทธิ์ root (&quot;sudo fstrim %1&quot;)</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>ไม่ได้เขียนสิ่งใด: ไม่สามารถเริ่มการเติมได้</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>อาจถึงขีดจำกัดของระบบด้านโพรเซสหรือหน่วยความจำแล้ว</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>ในจำนวนนั้น %1 เป็นเนื้อที่ว่างสำหรับเมทาดาทา: %2 เก็บเนื้อหาของแฟ้มขนาดเล็กไว้ที่นั่น เนื้อหาของแฟ้มที่ถูกลบจึงอาจยังอ่านได้</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>เนื้อที่อย่างน้อย %1 ที่ระบบแฟ้มสงวนไว้ใช้เองไม่สามารถเขียนทับได้</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>เนื้อที่ %1 ที่ระบบแฟ้มสงวนไว้ใช้เองไม่สามารถเขียนทับได้</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>ไม่สามารถเขียนทับ inode ว่าง %Ln รายการได้: %1 เก็บเนื้อหาของแฟ้มขนาดจิ๋วไว้ใน inode ของแฟ้มนั้นเอง เนื้อหาของแฟ้มที่ถูกลบจึงอาจยังอ่านได้</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>ลบแฟ้ม %n แฟ้มที่การเติมครั้งก่อนทิ้งไว้ก่อนแล้ว</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>หยุดแล้ว: เขียนทับไปแล้ว %1 จาก %2 เนื้อที่กลับมาว่างแล้ว</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>เขียนทับในฐานะ&amp;ผู้ดูแลระบบ</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>เขียนทับเนื้อที่ว่าง %1 บน %2 แล้ว</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>ไม่สามารถเขียนทับเนื้อที่ว่างของ %1 ได้: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>เขียนทับไปแล้ว %1 เนื้อที่กลับมาว่างแล้ว</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>เขียนทับไปแล้ว %1 เนื้อที่อาจยังไม่กลับมาว่าง: การเติมในฐานะผู้ดูแลระบบอาจทิ้งแฟ้มที่มีชื่อซ่อนไว้ใน %2 ซึ่งการเขียนทับเนื้อที่ว่างของ %2 ในฐานะผู้ดูแลระบบครั้งถัดไปจะลบออก</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>เขียนทับไปแล้ว %1 เนื้อที่อาจยังไม่กลับมาว่าง: การเขียนทับเนื้อที่ว่างของระบบแฟ้มนี้ครั้งถัดไปจะคืนสิ่งที่ครั้งนี้ทิ้งไว้</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>การเติมในฐานะผู้ดูแลระบบไม่ได้รับโฟลเดอร์ที่จะเติม</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>โฟลเดอร์ไม่ใช่โฟลเดอร์ที่เลือกไว้อีกต่อไป</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>การเติมในฐานะผู้ดูแลระบบไม่ได้รับแจ้งว่าใครเป็นผู้ร้องขอ</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>การเติมในฐานะผู้ดูแลระบบไม่สามารถตรวจสอบได้ว่าคุณมีสิทธิ์เขียนใน %1 หรือไม่</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>ไม่สามารถเริ่มการเติมได้</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>การเติมล้มเหลวโดยไม่ได้แจ้งสาเหตุ</translation>
    </message>
</context>
</TS>
