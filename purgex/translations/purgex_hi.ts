<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi_IN">
<context>
    <name>DesktopCopies</name>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;and its N thumbnails and&quot;</comment>
        <translation>
            <numerusform>हालिया फ़ाइलों की %Ln प्रविष्टि</numerusform>
            <numerusform>हालिया फ़ाइलों की %Ln प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>और उसका %Ln थंबनेल और %1</numerusform>
            <numerusform>और उसके %Ln थंबनेल और %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s) and %1</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>और उसका %Ln थंबनेल और %1</numerusform>
            <numerusform>और उसके %Ln थंबनेल और %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s) and %1</source>
        <translation>
            <numerusform>और उनका %Ln थंबनेल और %1</numerusform>
            <numerusform>और उनके %Ln थंबनेल और %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>और उसका %Ln थंबनेल</numerusform>
            <numerusform>और उसके %Ln थंबनेल</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln thumbnail(s)</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>और उसका %Ln थंबनेल</numerusform>
            <numerusform>और उसके %Ln थंबनेल</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln thumbnail(s)</source>
        <translation>
            <numerusform>और उनका %Ln थंबनेल</numerusform>
            <numerusform>और उनके %Ln थंबनेल</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one file</comment>
        <translation>
            <numerusform>और हालिया फ़ाइलों में उसकी %Ln प्रविष्टि</numerusform>
            <numerusform>और हालिया फ़ाइलों में उसकी %Ln प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and its %Ln record(s) of recent files</source>
        <comment>of one folder</comment>
        <translation>
            <numerusform>और हालिया फ़ाइलों में उसकी %Ln प्रविष्टि</numerusform>
            <numerusform>और हालिया फ़ाइलों में उसकी %Ln प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and their %Ln record(s) of recent files</source>
        <translation>
            <numerusform>और हालिया फ़ाइलों में उनकी %Ln प्रविष्टि</numerusform>
            <numerusform>और हालिया फ़ाइलों में उनकी %Ln प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n thumbnail(s) or record(s) of recent files can&apos;t be removed: you may not change the folders that hold them.</source>
        <translation>
            <numerusform>%n थंबनेल या हालिया फ़ाइलों की प्रविष्टि मिटाई नहीं जा सकती: आपको उसे रखने वाला फ़ोल्डर बदलने की अनुमति नहीं है।</numerusform>
            <numerusform>%n थंबनेल या हालिया फ़ाइलों की प्रविष्टियाँ मिटाई नहीं जा सकतीं: आपको उन्हें रखने वाले फ़ोल्डर बदलने की अनुमति नहीं है।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s) and %1.</source>
        <translation>
            <numerusform>ये भी मिटाए गए: %Ln थंबनेल और %1।</numerusform>
            <numerusform>ये भी मिटाए गए: %Ln थंबनेल और %1।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of recent files</source>
        <comment>after &quot;Also removed: N thumbnails and&quot;</comment>
        <translation>
            <numerusform>हालिया फ़ाइलों की %Ln प्रविष्टि</numerusform>
            <numerusform>हालिया फ़ाइलों की %Ln प्रविष्टियाँ</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln thumbnail(s).</source>
        <translation>
            <numerusform>यह भी मिटाया गया: %Ln थंबनेल।</numerusform>
            <numerusform>ये भी मिटाए गए: %Ln थंबनेल।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Also removed: %Ln record(s) of recent files.</source>
        <translation>
            <numerusform>यह भी मिटाई गई: हालिया फ़ाइलों की %Ln प्रविष्टि।</numerusform>
            <numerusform>ये भी मिटाई गईं: हालिया फ़ाइलों की %Ln प्रविष्टियाँ।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and could not be removed.</source>
        <translation>%1 किसी मिटाई गई फ़ाइल को दिखाता है या उसका नाम बताता है, और उसे मिटाया नहीं जा सका।</translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 किसी मिटाई गई फ़ाइल को दिखाता है या उसका नाम बताता है, और उसके अन्य नाम भी हैं: उसकी सामग्री उन नामों के अंतर्गत बनी रहती है।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of removed files stay in the list of recent files.</source>
        <translation>
            <numerusform>मिटाई गई फ़ाइल की %Ln प्रविष्टि हालिया फ़ाइलों की सूची में बनी रहती है।</numerusform>
            <numerusform>मिटाई गई फ़ाइलों की %Ln प्रविष्टियाँ हालिया फ़ाइलों की सूची में बनी रहती हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is a link: it is not followed, and may still hold thumbnails of what is removed.</source>
        <translation>थंबनेल फ़ोल्डर %1 एक लिंक है: उसका अनुसरण नहीं किया जाता, और उसमें अब भी मिटाई जा रही चीज़ों के थंबनेल हो सकते हैं।</translation>
    </message>
    <message>
        <source>The thumbnail folder %1 is on another file system: it is not looked into, and may still hold thumbnails of what is removed.</source>
        <translation>थंबनेल फ़ोल्डर %1 किसी अन्य फ़ाइल सिस्टम पर है: उसके भीतर नहीं देखा जाता, और उसमें अब भी मिटाई जा रही चीज़ों के थंबनेल हो सकते हैं।</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is a link: it is not followed, and may still name what is removed.</source>
        <translation>हालिया दस्तावेज़ों का फ़ोल्डर %1 एक लिंक है: उसका अनुसरण नहीं किया जाता, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The folder of recent documents %1 is on another file system: it is not looked into, and may still name what is removed.</source>
        <translation>हालिया दस्तावेज़ों का फ़ोल्डर %1 किसी अन्य फ़ाइल सिस्टम पर है: उसके भीतर नहीं देखा जाता, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The cache folder %1 did not answer: thumbnails of what is removed may stay there.</source>
        <translation>कैश फ़ोल्डर %1 ने उत्तर नहीं दिया: मिटाई जा रही चीज़ों के थंबनेल वहाँ बने रह सकते हैं।</translation>
    </message>
    <message>
        <source>The data folder %1 did not answer: records of what is removed may stay there.</source>
        <translation>डेटा फ़ोल्डर %1 ने उत्तर नहीं दिया: मिटाई जा रही चीज़ों की प्रविष्टियाँ वहाँ बनी रह सकती हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 is a link: it is left as it is, and may still name what is removed.</source>
        <translation>हालिया फ़ाइलों की सूची %1 एक लिंक है: उसे जैसी है वैसी छोड़ दिया गया है, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 belongs to another user: it is left as it is, and may still name what is removed.</source>
        <translation>हालिया फ़ाइलों की सूची %1 किसी अन्य उपयोक्ता की है: उसे जैसी है वैसी छोड़ दिया गया है, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 is larger than %2: it is left as it is, and may still name what is removed.</source>
        <translation>हालिया फ़ाइलों की सूची %1 %2 से बड़ी है: उसे जैसी है वैसी छोड़ दिया गया है, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 is not a plain file: it is left as it is, and may still name what is removed.</source>
        <translation>हालिया फ़ाइलों की सूची %1 सामान्य फ़ाइल नहीं है: उसे जैसी है वैसी छोड़ दिया गया है, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 can&apos;t be read (%2): it is left as it is, and may still name what is removed.</source>
        <translation>हालिया फ़ाइलों की सूची %1 पढ़ी नहीं जा सकती (%2): उसे जैसी है वैसी छोड़ दिया गया है, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 is damaged: it is left as it is, and may still name what is removed.</source>
        <translation>हालिया फ़ाइलों की सूची %1 क्षतिग्रस्त है: उसे जैसी है वैसी छोड़ दिया गया है, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 is read-only: it is left as it is, and may still name what is removed.</source>
        <translation>हालिया फ़ाइलों की सूची %1 केवल पढ़ने के लिए है: उसे जैसी है वैसी छोड़ दिया गया है, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 has other names: it is left as it is, and may still name what is removed.</source>
        <translation>हालिया फ़ाइलों की सूची %1 के अन्य नाम भी हैं: उसे जैसी है वैसी छोड़ दिया गया है, और उसमें अब भी मिटाई जा रही चीज़ों के नाम हो सकते हैं।</translation>
    </message>
    <message>
        <source>The list of recent files %1 could not be written: %2. It was left as it is.</source>
        <translation>हालिया फ़ाइलों की सूची %1 लिखी नहीं जा सकी: %2। उसे जैसी थी वैसी छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The old contents of the list of recent files %1 could not be overwritten.</source>
        <translation>हालिया फ़ाइलों की सूची %1 की पुरानी सामग्री अधिलेखित नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>The list of recent files %1 kept changing: it was left as it is.</source>
        <translation>हालिया फ़ाइलों की सूची %1 लगातार बदलती रही: उसे जैसी थी वैसी छोड़ दिया गया।</translation>
    </message>
</context>
<context>
    <name>FileSystemFacts</name>
    <message>
        <source>It is mounted read-only.</source>
        <translation>यह केवल पढ़ने के लिए माउंट है।</translation>
    </message>
    <message>
        <source>It is held in memory (%1): what was removed there is gone when it is unmounted.</source>
        <translation>यह मेमोरी में रखा गया है (%1): वहाँ जो मिटाया गया वह अनमाउंट होने पर समाप्त हो जाता है।</translation>
    </message>
    <message>
        <source>It is an overlay (%1): its free space is that of the file systems beneath it.</source>
        <translation>यह एक ओवरले है (%1): इसका खाली स्थान इसके नीचे के फ़ाइल सिस्टमों का खाली स्थान है।</translation>
    </message>
    <message>
        <source>It is not on a disk of this computer (%1): the server or program behind it decides what is kept.</source>
        <translation>यह इस कंप्यूटर की किसी डिस्क पर नहीं है (%1): इसके पीछे का सर्वर या प्रोग्राम तय करता है कि क्या रखा जाए।</translation>
    </message>
    <message>
        <source>It is the kernel&apos;s own view of itself (%1): it holds no files on a disk.</source>
        <translation>यह कर्नेल का अपने बारे में अपना दृश्य है (%1): इसमें डिस्क पर कोई फ़ाइल नहीं है।</translation>
    </message>
    <message>
        <source>You may not write in %1.</source>
        <translation>आपको %1 में लिखने की अनुमति नहीं है।</translation>
    </message>
    <message>
        <source>Its file system is not in the mount table that purgex sees, so what it is can&apos;t be told.</source>
        <translation>इसका फ़ाइल सिस्टम उस माउंट तालिका में नहीं है जिसे purgex देखता है, इसलिए यह नहीं बताया जा सकता कि वह क्या है।</translation>
    </message>
    <message>
        <source>%1 is not a folder that can be read.</source>
        <translation>%1 ऐसा फ़ोल्डर नहीं है जिसे पढ़ा जा सके।</translation>
    </message>
</context>
<context>
    <name>MenuConfig</name>
    <message>
        <source>%1 added to %2</source>
        <translation>%1 को %2 में जोड़ा गया</translation>
    </message>
    <message>
        <source>%1 added to %2 (restart %2 to see it)</source>
        <translation>%1 को %2 में जोड़ा गया (इसे देखने के लिए %2 को फिर से शुरू करें)</translation>
    </message>
    <message>
        <source>%1 added to %2 (run &quot;nautilus -q&quot; to load it)</source>
        <translation>%1 को %2 में जोड़ा गया (इसे लोड करने के लिए &quot;nautilus -q&quot; चलाएँ)</translation>
    </message>
    <message>
        <source>%1 is already in %2</source>
        <translation>%1 पहले से %2 में है</translation>
    </message>
    <message>
        <source>%1 removed from %2</source>
        <translation>%1 को %2 से हटाया गया</translation>
    </message>
    <message>
        <source>%1 could not be changed in %2</source>
        <translation>%1 को %2 में बदला नहीं जा सका</translation>
    </message>
    <message>
        <source>%1 added to the application menu</source>
        <translation>%1 को अनुप्रयोग मेनू में जोड़ा गया</translation>
    </message>
    <message>
        <source>%1 is already in the application menu</source>
        <translation>%1 पहले से अनुप्रयोग मेनू में है</translation>
    </message>
    <message>
        <source>%1 removed from the application menu</source>
        <translation>%1 को अनुप्रयोग मेनू से हटाया गया</translation>
    </message>
    <message>
        <source>%1 could not be changed in the application menu</source>
        <translation>%1 को अनुप्रयोग मेनू में बदला नहीं जा सका</translation>
    </message>
    <message>
        <source>The menus of the file managers were left as they are: %1</source>
        <translation>फ़ाइल प्रबंधकों के मेनू जैसे थे वैसे ही छोड़ दिए गए: %1</translation>
    </message>
    <message>
        <source>%1 is not a folder of yours alone</source>
        <translation>%1 केवल आपका फ़ोल्डर नहीं है</translation>
    </message>
    <message>
        <source>another run is still changing them</source>
        <translation>purgex की एक और प्रक्रिया अभी भी उन्हें बदल रही है</translation>
    </message>
    <message>
        <source>%1 is not well-formed (%2): it was left as it is.</source>
        <translation>%1 सही ढंग से बना नहीं है (%2): उसे जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>%1 can&apos;t be edited safely (%2): it was left as it is.</source>
        <translation>%1 को सुरक्षित रूप से संपादित नहीं किया जा सकता (%2): उसे जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>%1 is read-only: it was left as it is.</source>
        <translation>%1 केवल पढ़ने के लिए है: उसे जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>Securely empty Trash</source>
        <translation>रद्दी सुरक्षित रूप से खाली करें</translation>
    </message>
    <message>
        <source>Securely wipe free space</source>
        <translation>खाली स्थान सुरक्षित रूप से अधिलेखित करें</translation>
    </message>
    <message>
        <source>Overwrite everything in the Trash and remove it, so that it can&apos;t be read back</source>
        <translation>रद्दी में सब कुछ अधिलेखित करके मिटाएँ, ताकि उसे फिर से पढ़ा न जा सके</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;delete;remove;trash;</source>
        <translation>श्रेड;मिटाएँ;मिटाना;हटाएँ;सुरक्षित;रद्दी;ट्रैश;अधिलेखित;shred;wipe;</translation>
    </message>
    <message>
        <source>Overwrite the free space of a file system, so that removed files can&apos;t be read back</source>
        <translation>किसी फ़ाइल सिस्टम का खाली स्थान अधिलेखित करें, ताकि मिटाई गई फ़ाइलें फिर से पढ़ी न जा सकें</translation>
    </message>
    <message>
        <source>shred;erase;wipe;secure;overwrite;free space;disk;</source>
        <translation>श्रेड;मिटाएँ;सुरक्षित;अधिलेखित;अधिलेखन;खाली स्थान;डिस्क;shred;wipe;</translation>
    </message>
    <message>
        <source>Shred Trash</source>
        <translation>रद्दी श्रेडर</translation>
    </message>
    <message>
        <source>Wipe Free Space</source>
        <translation>खाली स्थान अधिलेखन</translation>
    </message>
    <message>
        <source>HOME is not set: the menus of the file managers were left as they are.</source>
        <translation>HOME सेट नहीं है: फ़ाइल प्रबंधकों के मेनू जैसे थे वैसे ही छोड़ दिए गए।</translation>
    </message>
</context>
<context>
    <name>PolkitPolicy</name>
    <message>
        <source>Overwrite the free space that only the administrator can reach</source>
        <translation>वह खाली स्थान अधिलेखित करें जिस तक केवल प्रशासक पहुँच सकता है</translation>
    </message>
    <message>
        <source>Authentication is required to overwrite as administrator the free space of the file system that holds the folder this command names: $(command_line)</source>
        <translation>इस कमांड द्वारा बताया गया फ़ोल्डर जिस फ़ाइल सिस्टम पर है, उसके खाली स्थान को प्रशासक के रूप में अधिलेखित करने के लिए सत्यापन आवश्यक है: $(command_line)</translation>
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
        <translation>विवरण दिखाएँ...</translation>
    </message>
    <message>
        <source>Hide Details...</source>
        <translation>विवरण छिपाएँ...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>USAGE: purgex [OPTIONS]</source>
        <translation>उपयोग: purgex [विकल्प]</translation>
    </message>
    <message>
        <source>   or: purgex FILE</source>
        <translation>   या: purgex फ़ाइल</translation>
    </message>
    <message>
        <source>--help       display this help and exit</source>
        <translation>--help       यह सहायता दिखाएँ और बाहर निकलें</translation>
    </message>
    <message>
        <source>--configure  configure menu of file manager</source>
        <translation>--configure  फ़ाइल प्रबंधक का मेनू कॉन्फ़िगर करें</translation>
    </message>
    <message>
        <source>Try `purgex --help&apos; for more information</source>
        <translation>अधिक जानकारी के लिए `purgex --help&apos; आज़माएँ</translation>
    </message>
    <message>
        <source>Secure remove</source>
        <translation>सुरक्षित रूप से मिटाएँ</translation>
    </message>
    <message>
        <source>Confirmation</source>
        <translation>पुष्टि</translation>
    </message>
    <message>
        <source>folder</source>
        <translation>फ़ोल्डर</translation>
    </message>
    <message>
        <source>file</source>
        <translation>फ़ाइल</translation>
    </message>
    <message>
        <source>Are you shure to delete %1 %2</source>
        <translation>क्या आप वाकई %1 %2 को मिटाना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>&amp;Yes</source>
        <translation>हाँ (&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>नहीं (&amp;N)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ठीक</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
</context>
<context>
    <name>RemovalQuestion</name>
    <message>
        <source>On a copy-on-write or log-structured file system (%1), overwriting cannot guarantee that the old contents are gone.</source>
        <translation>कॉपी-ऑन-राइट या लॉग-संरचित फ़ाइल सिस्टम (%1) पर, अधिलेखन इस बात की गारंटी नहीं दे सकता कि पुरानी सामग्री चली गई है।</translation>
    </message>
    <message>
        <source>On flash storage the drive keeps old copies of what is overwritten: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>फ़्लैश स्टोरेज पर ड्राइव अधिलेखित की गई चीज़ों की पुरानी प्रतियाँ रखती है: अधिलेखन इस बात की गारंटी नहीं दे सकता कि पुरानी सामग्री चली गई है।</translation>
    </message>
    <message>
        <source>On an overlay file system (%1), overwriting reaches only its top layer: the lower layers keep their copies.</source>
        <translation>ओवरले फ़ाइल सिस्टम (%1) पर, अधिलेखन केवल उसकी सबसे ऊपरी परत तक पहुँचता है: निचली परतें अपनी प्रतियाँ रखती हैं।</translation>
    </message>
    <message>
        <source>On a network or FUSE file system (%1) the server decides what is kept: overwriting cannot guarantee that the old contents are gone.</source>
        <translation>नेटवर्क या FUSE फ़ाइल सिस्टम (%1) पर सर्वर तय करता है कि क्या रखा जाए: अधिलेखन इस बात की गारंटी नहीं दे सकता कि पुरानी सामग्री चली गई है।</translation>
    </message>
    <message>
        <source>%1 is the top of a mounted file system (%2): what it holds is removed, the mount point itself stays.</source>
        <translation>%1 एक माउंट किए गए फ़ाइल सिस्टम (%2) का शीर्ष है: उसमें जो कुछ है वह मिटाया जाता है, माउंट पॉइंट स्वयं बना रहता है।</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>अज्ञात स्रोत</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be overwritten: they belong to another user.</source>
        <translation>
            <numerusform>%n फ़ाइल अधिलेखित नहीं की जा सकती: वह किसी अन्य उपयोक्ता की है।</numerusform>
            <numerusform>%n फ़ाइलें अधिलेखित नहीं की जा सकतीं: वे किसी अन्य उपयोक्ता की हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) can&apos;t be removed: they are immutable or append-only.</source>
        <translation>
            <numerusform>%n फ़ाइल मिटाई नहीं जा सकती: वह अपरिवर्तनीय (immutable) या केवल जोड़ने योग्य (append-only) है।</numerusform>
            <numerusform>%n फ़ाइलें मिटाई नहीं जा सकतीं: वे अपरिवर्तनीय (immutable) या केवल जोड़ने योग्य (append-only) हैं।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) can&apos;t be removed: you may not change the folder that holds them. The removal stops there, before anything of theirs is overwritten.</source>
        <translation>
            <numerusform>%n वस्तु मिटाई नहीं जा सकती: आपको उसे रखने वाला फ़ोल्डर बदलने की अनुमति नहीं है। मिटाना वहीं रुक जाता है, उसका कुछ भी अधिलेखित होने से पहले।</numerusform>
            <numerusform>%n वस्तुएँ मिटाई नहीं जा सकतीं: आपको उन्हें रखने वाले फ़ोल्डर बदलने की अनुमति नहीं है। मिटाना वहीं रुक जाता है, उनका कुछ भी अधिलेखित होने से पहले।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n folder(s) can&apos;t be emptied: you may not change them.</source>
        <translation>
            <numerusform>%n फ़ोल्डर खाली नहीं किया जा सकता: आपको उसे बदलने की अनुमति नहीं है।</numerusform>
            <numerusform>%n फ़ोल्डर खाली नहीं किए जा सकते: आपको उन्हें बदलने की अनुमति नहीं है।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) inside are on another file system: the removal stops at the first.</source>
        <translation>
            <numerusform>भीतर की %n वस्तु किसी अन्य फ़ाइल सिस्टम पर है: मिटाना वहीं रुक जाता है।</numerusform>
            <numerusform>भीतर की %n वस्तुएँ किसी अन्य फ़ाइल सिस्टम पर हैं: मिटाना उनमें से पहली पर रुक जाता है।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>and %Ln more</source>
        <translation>
            <numerusform>और %Ln अन्य</numerusform>
            <numerusform>और %Ln अन्य</numerusform>
        </translation>
    </message>
    <message>
        <source>This is your home folder.</source>
        <translation>यह आपका होम फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>%1 is your home folder.</source>
        <translation>%1 आपका होम फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>This is your %1 folder.</source>
        <translation>यह आपका %1 फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>%1 is your %2 folder.</source>
        <translation>%1 आपका %2 फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>This folder holds your home folder.</source>
        <translation>इस फ़ोल्डर में आपका होम फ़ोल्डर है।</translation>
    </message>
    <message>
        <source>%1 holds your home folder.</source>
        <translation>%1 में आपका होम फ़ोल्डर है।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s), %1</source>
        <translation>
            <numerusform>%Ln फ़ाइल, %1</numerusform>
            <numerusform>%Ln फ़ाइलें, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s), %1</source>
        <translation>
            <numerusform>कम से कम %Ln फ़ाइल, %1</numerusform>
            <numerusform>कम से कम %Ln फ़ाइलें, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s), %1</source>
        <translation>
            <numerusform>गिनती हो रही है... %Ln फ़ाइल, %1</numerusform>
            <numerusform>गिनती हो रही है... %Ln फ़ाइलें, %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln folder(s)</source>
        <comment>after &quot;N files in&quot;</comment>
        <translation>
            <numerusform>%Ln फ़ोल्डर</numerusform>
            <numerusform>%Ln फ़ोल्डरों</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1 में %Ln फ़ाइल, %2</numerusform>
            <numerusform>%1 में %Ln फ़ाइलें, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>At least %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>%1 में कम से कम %Ln फ़ाइल, %2</numerusform>
            <numerusform>%1 में कम से कम %Ln फ़ाइलें, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Counting... %Ln file(s) in %1, %2</source>
        <translation>
            <numerusform>गिनती हो रही है... %1 में %Ln फ़ाइल, %2</numerusform>
            <numerusform>गिनती हो रही है... %1 में %Ln फ़ाइलें, %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to delete these %Ln items?</source>
        <translation>
            <numerusform>क्या आप वाकई इस %Ln वस्तु को मिटाना चाहते हैं?</numerusform>
            <numerusform>क्या आप वाकई इन %Ln वस्तुओं को मिटाना चाहते हैं?</numerusform>
        </translation>
    </message>
    <message>
        <source>Counting...</source>
        <translation>गिनती हो रही है...</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the folder %1 itself, with everything in it?</source>
        <translation>क्या आप वाकई फ़ोल्डर %1 को ही, उसके भीतर की हर चीज़ समेत, मिटाना चाहते हैं?</translation>
    </message>
</context>
<context>
    <name>RemovalRequest</name>
    <message>
        <source>Only files on this computer can be removed securely.</source>
        <translation>केवल इस कंप्यूटर की फ़ाइलें ही सुरक्षित रूप से मिटाई जा सकती हैं।</translation>
    </message>
    <message numerus="yes">
        <source>Nothing was removed: %n of the selected items do not exist.</source>
        <translation>
            <numerusform>कुछ भी नहीं मिटाया गया: चुनी गई वस्तुओं में से %n मौजूद नहीं है।</numerusform>
            <numerusform>कुछ भी नहीं मिटाया गया: चुनी गई वस्तुओं में से %n मौजूद नहीं हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed: %1 does not exist.</source>
        <translation>कुछ भी नहीं मिटाया गया: %1 मौजूद नहीं है।</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>पुष्टि माँगने के लिए कोई डिस्प्ले नहीं है: कुछ भी नहीं मिटाया गया।</translation>
    </message>
    <message>
        <source>The root folder &quot;/&quot; is never removed.</source>
        <translation>रूट फ़ोल्डर &quot;/&quot; कभी नहीं मिटाया जाता।</translation>
    </message>
</context>
<context>
    <name>RemovalTarget</name>
    <message>
        <source>%1 from %2</source>
        <translation>%2 से %1</translation>
    </message>
    <message>
        <source>%1 in the Trash</source>
        <translation>रद्दी में %1</translation>
    </message>
    <message>
        <source>%1 in the Trash, with no record of where it came from</source>
        <translation>रद्दी में %1, इसके मूल स्थान की कोई प्रविष्टि नहीं</translation>
    </message>
</context>
<context>
    <name>Shown</name>
    <message numerus="yes">
        <source>%Ln bytes</source>
        <translation>
            <numerusform>%Ln बाइट</numerusform>
            <numerusform>%Ln बाइट</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ShredDialog</name>
    <message>
        <source>Secure remove</source>
        <translation>सुरक्षित रूप से मिटाएँ</translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed before the failure, %1 overwritten.</source>
        <translation>
            <numerusform>विफलता से पहले %Ln फ़ाइल मिटाई गई, %1 अधिलेखित।</numerusform>
            <numerusform>विफलता से पहले %Ln फ़ाइलें मिटाई गईं, %1 अधिलेखित।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>%Ln फ़ाइल मिटाई गई, %1 अधिलेखित।</numerusform>
            <numerusform>%Ln फ़ाइलें मिटाई गईं, %1 अधिलेखित।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 stays: a file system is mounted on it.</source>
        <translation>%1 बना रहता है: उस पर एक फ़ाइल सिस्टम माउंट है।</translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) still have other names; their contents were not overwritten.</source>
        <translation>
            <numerusform>%n फ़ाइल के अब भी अन्य नाम हैं; उसकी सामग्री अधिलेखित नहीं की गई।</numerusform>
            <numerusform>%n फ़ाइलों के अब भी अन्य नाम हैं; उनकी सामग्री अधिलेखित नहीं की गई।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash removed.</source>
        <translation>
            <numerusform>उस वस्तु की %Ln प्रविष्टि मिटाई गई जो अब रद्दी में नहीं है।</numerusform>
            <numerusform>उन वस्तुओं की %Ln प्रविष्टियाँ मिटाई गईं जो अब रद्दी में नहीं हैं।</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 shows or names a removed file, and has other names: its contents stay under them.</source>
        <translation>%1 किसी मिटाई गई फ़ाइल को दिखाता है या उसका नाम बताता है, और उसके अन्य नाम भी हैं: उसकी सामग्री उन नामों के अंतर्गत बनी रहती है।</translation>
    </message>
    <message numerus="yes">
        <source>Not everything was removed: %Ln item(s) changed or went away after the question, and were left as they are.</source>
        <translation>
            <numerusform>सब कुछ नहीं मिटाया गया: %Ln वस्तु प्रश्न के बाद बदल गई या हट गई, और उसे जैसी थी वैसी छोड़ दिया गया।</numerusform>
            <numerusform>सब कुछ नहीं मिटाया गया: %Ln वस्तुएँ प्रश्न के बाद बदल गईं या हट गईं, और उन्हें जैसी थीं वैसी छोड़ दिया गया।</numerusform>
        </translation>
    </message>
    <message>
        <source>Moving off successful</source>
        <translation>सफलतापूर्वक मिटाया गया</translation>
    </message>
    <message>
        <source>Not everything was removed: some of it was left as it is.</source>
        <translation>सब कुछ नहीं मिटाया गया: उसका कुछ भाग जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln of the chosen item(s) are still there, whole or in part.</source>
        <translation>
            <numerusform>चुनी गई वस्तुओं में से %Ln अब भी मौजूद है, पूरी या आंशिक रूप से।</numerusform>
            <numerusform>चुनी गई वस्तुओं में से %Ln अब भी मौजूद हैं, पूरी या आंशिक रूप से।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Stopped: %Ln file(s) removed, %1 overwritten.</source>
        <translation>
            <numerusform>रोका गया: %Ln फ़ाइल मिटाई गई, %1 अधिलेखित।</numerusform>
            <numerusform>रोका गया: %Ln फ़ाइलें मिटाई गईं, %1 अधिलेखित।</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was removed.</source>
        <translation>कुछ भी नहीं मिटाया गया।</translation>
    </message>
    <message>
        <source>Nothing was removed: the removal could not be started.</source>
        <translation>कुछ भी नहीं मिटाया गया: मिटाना शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>संभव है कि प्रक्रियाओं या मेमोरी पर सिस्टम की सीमाएँ पूरी हो गई हों।</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Stopping after the current file...</source>
        <translation>मौजूदा फ़ाइल के बाद रोका जा रहा है...</translation>
    </message>
    <message>
        <source>Removal progress</source>
        <translation>मिटाने की प्रगति</translation>
    </message>
    <message>
        <source>How much of the selection has been overwritten and removed</source>
        <translation>चयन का कितना भाग अधिलेखित करके मिटाया जा चुका है</translation>
    </message>
    <message>
        <source>How many files are gone, and the name of the one at hand</source>
        <translation>कितनी फ़ाइलें जा चुकी हैं, और जिस फ़ाइल पर काम चल रहा है उसका नाम</translation>
    </message>
    <message>
        <source>About how long the removal still takes</source>
        <translation>मिटाने में लगभग कितना समय और लगेगा</translation>
    </message>
    <message>
        <source>Stops after the current file: what is not removed by then stays</source>
        <translation>मौजूदा फ़ाइल के बाद रुकता है: तब तक जो नहीं मिटाया गया वह बना रहता है</translation>
    </message>
    <message numerus="yes">
        <source>about %n second(s) left</source>
        <translation>
            <numerusform>लगभग %n सेकंड शेष</numerusform>
            <numerusform>लगभग %n सेकंड शेष</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n minute(s) left</source>
        <translation>
            <numerusform>लगभग %n मिनट शेष</numerusform>
            <numerusform>लगभग %n मिनट शेष</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>about %n hour(s) left</source>
        <translation>
            <numerusform>लगभग %n घंटा शेष</numerusform>
            <numerusform>लगभग %n घंटे शेष</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%L1 of %Ln file(s) - %2</source>
        <translation>
            <numerusform>%Ln फ़ाइल में से %L1 - %2</numerusform>
            <numerusform>%Ln फ़ाइलों में से %L1 - %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) removed - %1</source>
        <translation>
            <numerusform>%n फ़ाइल मिटाई गई - %1</numerusform>
            <numerusform>%n फ़ाइलें मिटाई गईं - %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, pass %2 of %3</source>
        <translation>%1, %3 में से दौर %2</translation>
    </message>
</context>
<context>
    <name>ShredThread</name>
    <message>
        <source>&lt;br&gt; shred cannot be started</source>
        <translation>&lt;br&gt; shred शुरू नहीं किया जा सकता</translation>
    </message>
    <message>
        <source>Can&apos;t remove folder %1</source>
        <translation>फ़ोल्डर %1 को मिटाया नहीं जा सकता</translation>
    </message>
    <message>
        <source>Can&apos;t remove file %1</source>
        <translation>फ़ाइल %1 को मिटाया नहीं जा सकता</translation>
    </message>
    <message>
        <source>%1 is on copy-on-write storage: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 कॉपी-ऑन-राइट स्टोरेज पर है: उसे अधिलेखित करने के लिए %2 चाहिए, और %3 खाली है।</translation>
    </message>
    <message>
        <source>%1 is a sparse file: overwriting it needs %2, and %3 are free.</source>
        <translation>%1 एक स्पार्स फ़ाइल है: उसे अधिलेखित करने के लिए %2 चाहिए, और %3 खाली है।</translation>
    </message>
    <message>
        <source>&lt;br&gt; Not enough permissions</source>
        <translation>&lt;br&gt; पर्याप्त अनुमतियाँ नहीं हैं</translation>
    </message>
</context>
<context>
    <name>TrashCaches</name>
    <message>
        <source>The size cache %1 is damaged and holds more than %2: it will be left as it is.</source>
        <translation>आकार कैश %1 क्षतिग्रस्त है और उसमें %2 से अधिक है: उसे जैसा है वैसा छोड़ दिया जाएगा।</translation>
    </message>
    <message>
        <source>The size cache %1 is damaged: it will be removed, and the %2 it holds overwritten.</source>
        <translation>आकार कैश %1 क्षतिग्रस्त है: उसे मिटाया जाएगा, और उसमें मौजूद %2 अधिलेखित किया जाएगा।</translation>
    </message>
    <message>
        <source>%1 was damaged (no plain file, or too large to read) and was removed.</source>
        <translation>%1 क्षतिग्रस्त था (सामान्य फ़ाइल नहीं, या पढ़ने के लिए बहुत बड़ा) और उसे मिटा दिया गया।</translation>
    </message>
    <message>
        <source>%1 is damaged (too large to read) and was left as it is.</source>
        <translation>%1 क्षतिग्रस्त है (पढ़ने के लिए बहुत बड़ा) और उसे जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
</context>
<context>
    <name>TrashFlow</name>
    <message numerus="yes">
        <source>Are you sure you want to securely remove the %Ln item(s) in the Trash?</source>
        <translation>
            <numerusform>क्या आप वाकई रद्दी में मौजूद %Ln वस्तु को सुरक्षित रूप से मिटाना चाहते हैं?</numerusform>
            <numerusform>क्या आप वाकई रद्दी में मौजूद %Ln वस्तुओं को सुरक्षित रूप से मिटाना चाहते हैं?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln record(s) of items no longer in the Trash, which still name where they came from, go too.</source>
        <translation>
            <numerusform>रद्दी में अब न रही एक वस्तु की %Ln प्रविष्टि, जो अब भी बताती है कि वह वस्तु कहाँ से आई थी, वह भी मिटाई जाएगी।</numerusform>
            <numerusform>रद्दी में अब न रहीं वस्तुओं की %Ln प्रविष्टियाँ, जो अब भी बताती हैं कि वे वस्तुएँ कहाँ से आई थीं, वे भी मिटाई जाएँगी।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The Trash holds no items, but %Ln record(s) of items no longer there, which still name where they came from. Are you sure you want to securely remove them?</source>
        <translation>
            <numerusform>रद्दी में कोई वस्तु नहीं है, पर उसमें अब न रही एक वस्तु की %Ln प्रविष्टि है, जो अब भी बताती है कि वह वस्तु कहाँ से आई थी। क्या आप वाकई उसे सुरक्षित रूप से मिटाना चाहते हैं?</numerusform>
            <numerusform>रद्दी में कोई वस्तु नहीं है, पर उसमें अब न रहीं वस्तुओं की %Ln प्रविष्टियाँ हैं, जो अब भी बताती हैं कि वे वस्तुएँ कहाँ से आई थीं। क्या आप वाकई उन्हें सुरक्षित रूप से मिटाना चाहते हैं?</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure you want to securely remove everything in the Trash?</source>
        <translation>क्या आप वाकई रद्दी में मौजूद सब कुछ सुरक्षित रूप से मिटाना चाहते हैं?</translation>
    </message>
    <message>
        <source>The Trash is empty.</source>
        <translation>रद्दी खाली है।</translation>
    </message>
    <message>
        <source>Nothing was removed from the Trash.</source>
        <translation>रद्दी से कुछ भी नहीं मिटाया गया।</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was removed.</source>
        <translation>पुष्टि माँगने के लिए कोई डिस्प्ले नहीं है: कुछ भी नहीं मिटाया गया।</translation>
    </message>
    <message>
        <source>%1 was left in the Trash as it is: another file system (%2) is mounted on it.</source>
        <translation>%1 को रद्दी में जैसा था वैसा छोड़ दिया गया: उस पर एक अन्य फ़ाइल सिस्टम (%2) माउंट है।</translation>
    </message>
    <message>
        <source>unknown source</source>
        <translation>अज्ञात स्रोत</translation>
    </message>
</context>
<context>
    <name>TrashFolders</name>
    <message>
        <source>The trash folder %1 was left as it is: other users may rename what is in the folder above it, so it can&apos;t be told to be yours.</source>
        <translation>रद्दी फ़ोल्डर %1 को जैसा था वैसा छोड़ दिया गया: अन्य उपयोक्ता उसके ऊपर वाले फ़ोल्डर की चीज़ों का नाम बदल सकते हैं, इसलिए यह तय नहीं किया जा सकता कि वह आपका है।</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: it is a link to another place.</source>
        <translation>रद्दी फ़ोल्डर %1 को जैसा था वैसा छोड़ दिया गया: वह किसी अन्य स्थान का लिंक है।</translation>
    </message>
    <message>
        <source>The file system on %1 did not answer: a trash folder of yours there, if any, was left as it is.</source>
        <translation>%1 पर फ़ाइल सिस्टम ने उत्तर नहीं दिया: वहाँ आपका रद्दी फ़ोल्डर, यदि कोई है, जैसा था वैसा छोड़ दिया गया।</translation>
    </message>
    <message>
        <source>The trash folder %1 was left as it is: another file system is mounted on it.</source>
        <translation>रद्दी फ़ोल्डर %1 को जैसा था वैसा छोड़ दिया गया: उस पर एक अन्य फ़ाइल सिस्टम माउंट है।</translation>
    </message>
</context>
<context>
    <name>UserFolders</name>
    <message>
        <source>Desktop</source>
        <translation>डेस्कटॉप</translation>
    </message>
    <message>
        <source>Documents</source>
        <translation>दस्तावेज़</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>डाउनलोड</translation>
    </message>
    <message>
        <source>Music</source>
        <translation>संगीत</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>तस्वीर</translation>
    </message>
    <message>
        <source>Public</source>
        <translation>सार्वजनिक</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>नमूना ख़ाका</translation>
    </message>
    <message>
        <source>Videos</source>
        <translation>वीडियो</translation>
    </message>
</context>
<context>
    <name>WipeFlow</name>
    <message>
        <source>There is no file system here whose free space you may overwrite.</source>
        <translation>यहाँ ऐसा कोई फ़ाइल सिस्टम नहीं है जिसका खाली स्थान आप अधिलेखित कर सकें।</translation>
    </message>
    <message>
        <source>%1: %2 free (%3, %4)</source>
        <translation>%1: %2 खाली (%3, %4)</translation>
    </message>
    <message>
        <source>Which file system&apos;s free space should be overwritten?</source>
        <translation>किस फ़ाइल सिस्टम का खाली स्थान अधिलेखित किया जाए?</translation>
    </message>
    <message>
        <source>Overwrite the free space of %1?</source>
        <translation>%1 का खाली स्थान अधिलेखित करें?</translation>
    </message>
    <message>
        <source>%1 on %2 (%3): %4 free will be overwritten.</source>
        <translation>%2 पर %1 (%3): %4 खाली स्थान अधिलेखित किया जाएगा।</translation>
    </message>
    <message>
        <source>At least %1 that %2 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>कम से कम %1, जिसे %2 अपने लिए रखता है, अधिलेखित नहीं किया जा सकता, root द्वारा भी नहीं।</translation>
    </message>
    <message>
        <source>%1 that ext4 keeps for itself can&apos;t be overwritten, not even by root.</source>
        <translation>%1, जिसे ext4 अपने लिए रखता है, अधिलेखित नहीं किया जा सकता, root द्वारा भी नहीं।</translation>
    </message>
    <message>
        <source>The disk will be full for a moment near the end: other programs may fail to write then.</source>
        <translation>अंत के पास कुछ क्षण के लिए डिस्क भर जाएगी: उस समय अन्य प्रोग्राम लिखने में विफल हो सकते हैं।</translation>
    </message>
    <message>
        <source>%1 are kept for the system: only root can overwrite them.</source>
        <translation>%1 सिस्टम के लिए आरक्षित हैं: केवल root उन्हें अधिलेखित कर सकता है।</translation>
    </message>
    <message>
        <source>On copy-on-write storage (%1), what snapshots still hold is not free, and is not overwritten.</source>
        <translation>कॉपी-ऑन-राइट स्टोरेज (%1) पर, स्नैपशॉट में जो अब भी है वह खाली नहीं है, और अधिलेखित नहीं किया जाता।</translation>
    </message>
    <message>
        <source>A flash drive keeps spare blocks that no program can reach.</source>
        <translation>फ़्लैश ड्राइव अतिरिक्त ब्लॉक रखती है जिन तक कोई प्रोग्राम नहीं पहुँच सकता।</translation>
    </message>
    <message>
        <source>Names of removed files that folders still keep, and what the file system&apos;s journal holds, are not overwritten.</source>
        <translation>मिटाई गई फ़ाइलों के वे नाम जो फ़ोल्डर अब भी रखते हैं, और फ़ाइल सिस्टम के जर्नल में जो है, अधिलेखित नहीं किए जाते।</translation>
    </message>
    <message>
        <source>Nothing was written: the folder given is an empty path.</source>
        <translation>कुछ भी नहीं लिखा गया: दिया गया फ़ोल्डर एक खाली पथ है।</translation>
    </message>
    <message>
        <source>No display to ask for confirmation on: nothing was written.</source>
        <translation>पुष्टि माँगने के लिए कोई डिस्प्ले नहीं है: कुछ भी नहीं लिखा गया।</translation>
    </message>
    <message>
        <source>The free space of %1 is not overwritten: %2</source>
        <translation>%1 का खाली स्थान अधिलेखित नहीं किया जाता: %2</translation>
    </message>
</context>
<context>
    <name>purgex::AdminWipe</name>
    <message>
        <source>Nothing more was overwritten: overwriting as administrator needs polkit&apos;s pkexec, which is not installed.</source>
        <translation>और कुछ अधिलेखित नहीं किया गया: प्रशासक के रूप में अधिलेखन के लिए polkit का pkexec चाहिए, जो स्थापित नहीं है।</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s password was not given.</source>
        <translation>और कुछ अधिलेखित नहीं किया गया: प्रशासक का कूटशब्द नहीं दिया गया।</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: no authentication agent runs in this session to ask for the administrator&apos;s password.</source>
        <translation>और कुछ अधिलेखित नहीं किया गया: इस सत्र में प्रशासक का कूटशब्द माँगने के लिए कोई सत्यापन एजेंट नहीं चल रहा है।</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: the administrator&apos;s authentication failed, or polkit does not allow it.</source>
        <translation>और कुछ अधिलेखित नहीं किया गया: प्रशासक का सत्यापन विफल रहा, या polkit इसकी अनुमति नहीं देता।</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec did not start the administrator&apos;s fill (%1).</source>
        <translation>और कुछ अधिलेखित नहीं किया गया: pkexec ने प्रशासक के रूप में भराई शुरू नहीं की (%1)।</translation>
    </message>
    <message>
        <source>Nothing more was overwritten: pkexec could not be started.</source>
        <translation>और कुछ अधिलेखित नहीं किया गया: pkexec शुरू नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill ended without saying how it went.</source>
        <translation>प्रशासक के रूप में भराई यह बताए बिना समाप्त हो गई कि वह कैसी रही।</translation>
    </message>
</context>
<context>
    <name>purgex::FreeSpaceWiper</name>
    <message>
        <source>The file system changed under the folder.</source>
        <translation>फ़ोल्डर के नीचे फ़ाइल सिस्टम बदल गया।</translation>
    </message>
    <message>
        <source>the file system stopped answering (%1).</source>
        <translation>फ़ाइल सिस्टम ने उत्तर देना बंद कर दिया (%1)।</translation>
    </message>
    <message>
        <source>a disk quota stopped the fill, with %1 of the free space not overwritten.</source>
        <translation>डिस्क कोटा ने भराई रोक दी, और खाली स्थान का %1 अधिलेखित नहीं हुआ।</translation>
    </message>
    <message>
        <source>it has no free inode left, so no file can be made to fill it.</source>
        <translation>इसमें कोई खाली inode नहीं बचा है, इसलिए इसे भरने के लिए कोई फ़ाइल नहीं बनाई जा सकती।</translation>
    </message>
    <message>
        <source>no file can be made to fill it (%1).</source>
        <translation>इसे भरने के लिए कोई फ़ाइल नहीं बनाई जा सकती (%1)।</translation>
    </message>
</context>
<context>
    <name>purgex::WipeDialog</name>
    <message>
        <source>Wipe free space</source>
        <translation>खाली स्थान अधिलेखित करें</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message>
        <source>Giving the space back...</source>
        <translation>स्थान वापस दिया जा रहा है...</translation>
    </message>
    <message>
        <source>Overwriting progress</source>
        <translation>अधिलेखन की प्रगति</translation>
    </message>
    <message>
        <source>How much of the free space has been overwritten</source>
        <translation>खाली स्थान का कितना भाग अधिलेखित हो चुका है</translation>
    </message>
    <message>
        <source>Overwritten</source>
        <translation>अधिलेखित</translation>
    </message>
    <message>
        <source>Time left</source>
        <translation>शेष समय</translation>
    </message>
    <message>
        <source>Stops overwriting and gives the space back at once</source>
        <translation>अधिलेखन रोकता है और स्थान तुरंत वापस देता है</translation>
    </message>
    <message>
        <source>Waiting for the administrator&apos;s password...</source>
        <translation>प्रशासक के कूटशब्द की प्रतीक्षा की जा रही है...</translation>
    </message>
    <message>
        <source>%1 of %2 overwritten</source>
        <translation>%2 में से %1 अधिलेखित</translation>
    </message>
    <message>
        <source>The device was told which blocks are free (%1).</source>
        <translation>डिवाइस को बताया गया कि कौन से ब्लॉक खाली हैं (%1)।</translation>
    </message>
    <message>
        <source>The device takes no list of free blocks: there was nothing more to tell it.</source>
        <translation>डिवाइस खाली ब्लॉकों की सूची नहीं लेता: उसे बताने के लिए और कुछ नहीं था।</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: its file system (%1) takes no such list.</source>
        <translation>डिवाइस को नहीं बताया गया कि कौन से ब्लॉक खाली हैं: उसका फ़ाइल सिस्टम (%1) ऐसी कोई सूची नहीं लेता।</translation>
    </message>
    <message>
        <source>The device was not told which blocks are free: that needs root (&quot;sudo fstrim %1&quot;).</source>
        <translation>डिवाइस को नहीं बताया गया कि कौन से ब्लॉक खाली हैं: इसके लिए root चाहिए (&quot;sudo fstrim %1&quot;)।</translation>
    </message>
    <message>
        <source>Nothing was written: the fill could not be started.</source>
        <translation>कुछ भी नहीं लिखा गया: भराई शुरू नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>The system&apos;s limits on processes or memory may have been reached.</source>
        <translation>संभव है कि प्रक्रियाओं या मेमोरी पर सिस्टम की सीमाएँ पूरी हो गई हों।</translation>
    </message>
    <message>
        <source>%1 of that is free metadata space: %2 keeps the contents of small files there, so those of removed ones may stay readable.</source>
        <translation>उसमें से %1 खाली मेटाडेटा स्थान है: %2 छोटी फ़ाइलों की सामग्री वहीं रखता है, इसलिए मिटाई गई फ़ाइलों की सामग्री पढ़ने योग्य रह सकती है।</translation>
    </message>
    <message>
        <source>At least %1 that the file system keeps for itself could not be overwritten.</source>
        <translation>कम से कम %1, जिसे फ़ाइल सिस्टम अपने लिए रखता है, अधिलेखित नहीं किया जा सका।</translation>
    </message>
    <message>
        <source>%1 that the file system keeps for itself could not be overwritten.</source>
        <translation>%1, जिसे फ़ाइल सिस्टम अपने लिए रखता है, अधिलेखित नहीं किया जा सका।</translation>
    </message>
    <message numerus="yes">
        <source>%Ln free inode(s) could not be overwritten: %1 keeps the contents of tiny files in their inodes, so those of removed ones may stay readable.</source>
        <translation>
            <numerusform>%Ln खाली inode अधिलेखित नहीं किया जा सका: %1 बहुत छोटी फ़ाइलों की सामग्री उनके inode में ही रखता है, इसलिए मिटाई गई फ़ाइलों की सामग्री पढ़ने योग्य रह सकती है।</numerusform>
            <numerusform>%Ln खाली inode अधिलेखित नहीं किए जा सके: %1 बहुत छोटी फ़ाइलों की सामग्री उनके inode में ही रखता है, इसलिए मिटाई गई फ़ाइलों की सामग्री पढ़ने योग्य रह सकती है।</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n file(s) that an earlier fill left were removed first.</source>
        <translation>
            <numerusform>पिछली भराई द्वारा छोड़ी गई %n फ़ाइल पहले मिटाई गई।</numerusform>
            <numerusform>पिछली भराई द्वारा छोड़ी गई %n फ़ाइलें पहले मिटाई गईं।</numerusform>
        </translation>
    </message>
    <message>
        <source>Stopped: %1 of %2 had been overwritten. The space is free again.</source>
        <translation>रोका गया: %2 में से %1 अधिलेखित हो चुका था। स्थान फिर से खाली है।</translation>
    </message>
    <message>
        <source>Overwrite as &amp;administrator</source>
        <translation>प्रशासक के रूप में अधिलेखित करें (&amp;A)</translation>
    </message>
    <message>
        <source>%1 of free space overwritten on %2.</source>
        <translation>%2 पर %1 खाली स्थान अधिलेखित किया गया।</translation>
    </message>
    <message>
        <source>The free space of %1 could not be overwritten: %2</source>
        <translation>%1 का खाली स्थान अधिलेखित नहीं किया जा सका: %2</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space is free again.</source>
        <translation>%1 अधिलेखित हो चुका था। स्थान फिर से खाली है।</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the administrator&apos;s fill may have left files under hidden names in %2, which the next wipe of %2 as administrator removes.</source>
        <translation>%1 अधिलेखित हो चुका था। हो सकता है कि स्थान फिर से खाली न हो: प्रशासक के रूप में भराई ने %2 में छिपे नामों वाली फ़ाइलें छोड़ी हो सकती हैं, जिन्हें %2 का अगला प्रशासक के रूप में अधिलेखन मिटा देगा।</translation>
    </message>
    <message>
        <source>%1 had been overwritten. The space may not be free again: the next wipe of this file system gives back what this one left.</source>
        <translation>%1 अधिलेखित हो चुका था। हो सकता है कि स्थान फिर से खाली न हो: इस फ़ाइल सिस्टम का अगला अधिलेखन वह वापस दे देगा जो इस बार छूट गया।</translation>
    </message>
</context>
<context>
    <name>purgex::WipeJob</name>
    <message>
        <source>the administrator&apos;s fill was given no folder to fill.</source>
        <translation>प्रशासक के रूप में भराई को भरने के लिए कोई फ़ोल्डर नहीं दिया गया।</translation>
    </message>
    <message>
        <source>the folder is no longer the one chosen.</source>
        <translation>फ़ोल्डर अब वह नहीं है जिसे चुना गया था।</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill was not told who asked for it.</source>
        <translation>प्रशासक के रूप में भराई को यह नहीं बताया गया कि इसे किसने माँगा।</translation>
    </message>
    <message>
        <source>the administrator&apos;s fill could not check whether you may write in %1.</source>
        <translation>प्रशासक के रूप में भराई यह जाँच नहीं सकी कि आपको %1 में लिखने की अनुमति है या नहीं।</translation>
    </message>
    <message>
        <source>the fill could not be started.</source>
        <translation>भराई शुरू नहीं की जा सकी।</translation>
    </message>
    <message>
        <source>the fill failed without saying why.</source>
        <translation>भराई बिना कारण बताए विफल हो गई।</translation>
    </message>
</context>
</TS>
