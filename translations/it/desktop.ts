<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>MenuEntry</name>
    <message>
        <source>Diabetes Diary</source>
        <translation>Diario del diabete</translation>
    </message>
    <message>
        <source>Record injections and blood glucose readings, and see how they go</source>
        <translation>Registra iniezioni e misurazioni della glicemia, e guarda come vanno</translation>
    </message>
    <message>
        <source>diabetes;diary;insulin;glucose;injection;blood sugar;A1c;</source>
        <extracomment>Search words of the menu entry: keep the semicolons, add your language&apos;s words for these.</extracomment>
        <translation>diabete;diario;insulina;glucosio;glicemia;iniezione;zucchero;HbA1c;diabetes;diary;</translation>
    </message>
    <message>
        <source>Diabetes diary for injections and blood glucose</source>
        <translation>Diario del diabete per iniezioni e glicemia</translation>
    </message>
    <message>
        <source>Tresvane is a diabetes diary for the desktop. For every injection or measurement you record one entry: date and time, medicine and dose, injection site, blood glucose, calories, A1c, carbohydrates and notes. Entries are listed newest first, can be recalled for correction, deleted and searched by text.</source>
        <translation>Tresvane è un diario del diabete per il computer. Per ogni iniezione o misurazione si registra una voce: data e ora, farmaco e dose, sito di iniezione, glicemia, calorie, HbA1c, carboidrati e note. Le voci sono elencate dalla più recente, si possono richiamare per correggerle, eliminare e cercare per testo.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funzioni:</translation>
    </message>
    <message>
        <source>suggests the injection sites you rested longest, to help you rotate them</source>
        <translation>suggerisce i siti di iniezione a riposo da più tempo, per aiutarti a alternarli</translation>
    </message>
    <message>
        <source>reports of a period: statistics, glucose over time and by time of day, time in range, lows and a map of the injection sites</source>
        <translation>report di un periodo: statistiche, glicemia nel tempo e per ora del giorno, tempo nel range, ipoglicemie e una mappa dei siti di iniezione</translation>
    </message>
    <message>
        <source>export and import as CSV or JSON Lines, and import of the files of glucose meters, sensors and other diabetes apps</source>
        <translation>esportazione e importazione in CSV o JSON Lines, e importazione dei file di glucometri, sensori e altre app per il diabete</translation>
    </message>
    <message>
        <source>speaks English, German, French, Spanish, Italian, Dutch and Polish, with numbers and dates as you write them</source>
        <translation>parla italiano, inglese, tedesco, francese, spagnolo, olandese e polacco, con numeri e date scritti come li scrivi tu</translation>
    </message>
    <message>
        <source>a checked backup of the diary every day</source>
        <translation>ogni giorno una copia di sicurezza verificata del diario</translation>
    </message>
    <message>
        <source>The figures are there to help you and your care team talk about how things are going; they are not advice.</source>
        <translation>I numeri servono ad aiutare te e il tuo team di cura a parlare di come vanno le cose; non sono consigli medici.</translation>
    </message>
    <message>
        <source>The diary window with a few entries</source>
        <translation>La finestra del diario con alcune voci</translation>
    </message>
    <message>
        <source>The Reports window on 90 days of readings</source>
        <translation>La finestra dei report su 90 giorni di misurazioni</translation>
    </message>
    <message>
        <source>The first release as an installable program: a menu entry, manual pages and a Debian package.</source>
        <translation>La prima versione come programma installabile: una voce di menu, pagine di manuale e un pacchetto Debian.</translation>
    </message>
</context>
</TS>
