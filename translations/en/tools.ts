<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ExportCommand</name>
    <message numerus="yes">
        <source>Exported %n entries to %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>Exported %n entry to %1</numerusform>
            <numerusform>Exported %n entries to %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message numerus="yes">
        <source>Skipped: %n rows (%1), the first on line %2</source>
        <extracomment>Rows of a file that hold nothing to store (a setting, an alarm). %1 is the reason, %2 the line number of the first such row.</extracomment>
        <translation>
            <numerusform>Skipped: %n row (%1), the first on line %2</numerusform>
            <numerusform>Skipped: %n rows (%1), the first on line %2</numerusform>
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
        <extracomment>New entries that hold carbohydrates.</extracomment>
        <translation>
            <numerusform>%n with carbohydrates</numerusform>
            <numerusform>%n with carbohydrates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <extracomment>New entries that hold notes.</extracomment>
        <translation>
            <numerusform>%n with notes</numerusform>
            <numerusform>%n with notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n rows are refused; mend them, or give --skip-refused to import the others</source>
        <translation>
            <numerusform>nothing was imported: %n row is refused; mend it, or give --skip-refused to import the others</numerusform>
            <numerusform>nothing was imported: %n rows are refused; mend them, or give --skip-refused to import the others</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries into %1</source>
        <extracomment>%1 is the diary.</extracomment>
        <translation>
            <numerusform>Imported %n entry into %1</numerusform>
            <numerusform>Imported %n entries into %1</numerusform>
        </translation>
    </message>
</context>
</TS>
