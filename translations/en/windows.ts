<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DiaryAtStart</name>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

The latest backup, made on %2, holds %n entry. Restore it? %3 as it is now will be kept as %4.</numerusform>
            <numerusform>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

The latest backup, made on %2, holds %n entry. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</numerusform>
            <numerusform>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</numerusform>
        </translation>
    </message>
</context>
</TS>
