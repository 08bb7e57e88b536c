<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>QObject</name>
    <message>
        <source>Secure remove</source>
        <translation>Удалить &quot;$HOME&quot; `id` $(id) &apos;x&apos; \ / &amp; &lt;b&gt;</translation>
    </message>
</context>
</TS>
