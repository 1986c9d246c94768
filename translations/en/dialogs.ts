<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ConfigureWindow</name>
    <message numerus="yes">
        <source>%n entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.</source>
        <translation>
            <numerusform>%n entry uses this medicine, so it cannot be deleted without hiding them. Rename it instead.</numerusform>
            <numerusform>%n entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</source>
        <translation>
            <numerusform>%n entry uses this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</numerusform>
            <numerusform>%n entries use this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message numerus="yes">
        <source>%n entries are now in %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n entry is now in %1.</numerusform>
            <numerusform>%n entries are now in %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message numerus="yes">
        <source>skipped: %1 (%n rows, this the first)</source>
        <translation>
            <numerusform>skipped: %1 (%n row, this the first)</numerusform>
            <numerusform>skipped: %1 (%n rows, this the first)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n new entries</source>
        <translation>
            <numerusform>%n new entry</numerusform>
            <numerusform>%n new entries</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n reading</numerusform>
            <numerusform>%n readings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n dose</numerusform>
            <numerusform>%n doses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <translation>
            <numerusform>%n with carbohydrates</numerusform>
            <numerusform>%n with carbohydrates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <translation>
            <numerusform>%n with notes</numerusform>
            <numerusform>%n with notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows</source>
        <translation>
            <numerusform>%n refused row</numerusform>
            <numerusform>%n refused rows</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were added to your diary.</source>
        <translation>
            <numerusform>%n entry was added to your diary.</numerusform>
            <numerusform>%n entries were added to your diary.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were there already and were left out.</source>
        <translation>
            <numerusform>%n entry was there already and was left out.</numerusform>
            <numerusform>%n entries were there already and were left out.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows were left out.</source>
        <translation>
            <numerusform>%n refused row was left out.</numerusform>
            <numerusform>%n refused rows were left out.</numerusform>
        </translation>
    </message>
</context>
</TS>
