<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MenuEntry</name>
    <message>
        <source>Diabetes Diary</source>
        <translation>Diabetes-Tagebuch</translation>
    </message>
    <message>
        <source>Record injections and blood glucose readings, and see how they go</source>
        <translation>Injektionen und Blutzuckerwerte festhalten und sehen, wie es läuft</translation>
    </message>
    <message>
        <source>diabetes;diary;insulin;glucose;injection;blood sugar;A1c;</source>
        <extracomment>Search words of the menu entry: keep the semicolons, add your language&apos;s words for these.</extracomment>
        <translation>Diabetes;Tagebuch;Insulin;Glukose;Injektion;Blutzucker;HbA1c;diabetes;diary;insulin;glucose;</translation>
    </message>
    <message>
        <source>Diabetes diary for injections and blood glucose</source>
        <translation>Diabetes-Tagebuch für Injektionen und Blutzucker</translation>
    </message>
    <message>
        <source>Tresvane is a diabetes diary for the desktop. For every injection or measurement you record one entry: date and time, medicine and dose, injection site, blood glucose, calories, A1c, carbohydrates and notes. Entries are listed newest first, can be recalled for correction, deleted and searched by text.</source>
        <translation>Tresvane ist ein Diabetes-Tagebuch für den Computer. Für jede Injektion und jede Messung halten Sie einen Eintrag fest: Datum und Uhrzeit, Medikament und Dosis, Injektionsstelle, Blutzucker, Kalorien, HbA1c, Kohlenhydrate und Notizen. Die Einträge stehen mit dem neuesten zuerst in der Liste, lassen sich zum Korrigieren wieder aufrufen, löschen und nach Text durchsuchen.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funktionen:</translation>
    </message>
    <message>
        <source>suggests the injection sites you rested longest, to help you rotate them</source>
        <translation>schlägt die Injektionsstellen vor, die am längsten geruht haben, damit Sie sie leichter wechseln</translation>
    </message>
    <message>
        <source>reports of a period: statistics, glucose over time and by time of day, time in range, lows and a map of the injection sites</source>
        <translation>Berichte über einen Zeitraum: Statistiken, der Blutzucker im Verlauf und nach Tageszeit, Zeit im Zielbereich, Unterzuckerungen und eine Karte der Injektionsstellen</translation>
    </message>
    <message>
        <source>export and import as CSV or JSON Lines, and import of the files of glucose meters, sensors and other diabetes apps</source>
        <translation>Export und Import als CSV oder JSON Lines sowie Import der Dateien von Blutzuckermessgeräten, Sensoren und anderen Diabetes-Apps</translation>
    </message>
    <message>
        <source>speaks English, German, French, Spanish, Italian, Dutch and Polish, with numbers and dates as you write them</source>
        <translation>spricht Deutsch, Englisch, Französisch, Spanisch, Italienisch, Niederländisch und Polnisch, mit Zahlen und Datumsangaben so, wie Sie sie schreiben</translation>
    </message>
    <message>
        <source>a checked backup of the diary every day</source>
        <translation>jeden Tag eine geprüfte Sicherung des Tagebuchs</translation>
    </message>
    <message>
        <source>The figures are there to help you and your care team talk about how things are going; they are not advice.</source>
        <translation>Die Zahlen sollen Ihnen und Ihrem Behandlungsteam helfen, darüber zu sprechen, wie es läuft; sie sind kein ärztlicher Rat.</translation>
    </message>
    <message>
        <source>The diary window with a few entries</source>
        <translation>Das Tagebuchfenster mit einigen Einträgen</translation>
    </message>
    <message>
        <source>The Reports window on 90 days of readings</source>
        <translation>Das Berichtsfenster mit den Messwerten von 90 Tagen</translation>
    </message>
    <message>
        <source>The first release as an installable program: a menu entry, manual pages and a Debian package.</source>
        <translation>Die erste Ausgabe als installierbares Programm: ein Menüeintrag, Handbuchseiten und ein Debian-Paket.</translation>
    </message>
</context>
</TS>
