<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n units</source>
        <extracomment>Insulin units.</extracomment>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2; the diary begins on %3 (%n days)</source>
        <extracomment>%n counts the days from the diary&apos;s first entry to the period&apos;s last day.</extracomment>
        <translation>
            <numerusform>Period: %1 to %2; the diary begins on %3 (%n day)</numerusform>
            <numerusform>Period: %1 to %2; the diary begins on %3 (%n days)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2 (%n days)</source>
        <translation>
            <numerusform>Period: %1 to %2 (%n day)</numerusform>
            <numerusform>Period: %1 to %2 (%n days)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SiteMap</name>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
</context>
</TS>
