<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Import</name>
    <message numerus="yes">
        <source>wrong column count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the row, %1 are expected.</extracomment>
        <translatorcomment>English keeps &quot;fields&quot; for every count, as the program always wrote it.</translatorcomment>
        <translation>
            <numerusform>wrong column count: %n fields, %1 expected</numerusform>
            <numerusform>wrong column count: %n fields, %1 expected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong field count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the line, %1 are expected.</extracomment>
        <translatorcomment>English keeps &quot;fields&quot; for every count, as the program always wrote it.</translatorcomment>
        <translation>
            <numerusform>wrong field count: %n fields, %1 expected</numerusform>
            <numerusform>wrong field count: %n fields, %1 expected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, at least %1 expected</source>
        <extracomment>%n fields are in the row, at least %1 are expected.</extracomment>
        <translatorcomment>English keeps &quot;fields&quot; for every count, as the program always wrote it.</translatorcomment>
        <translation>
            <numerusform>wrong column count: %n fields, at least %1 expected</numerusform>
            <numerusform>wrong column count: %n fields, at least %1 expected</numerusform>
        </translation>
    </message>
</context>
</TS>
