<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tresvane</source>
        <translation>Über Tresvane</translation>
    </message>
    <message>
        <source>Tresvane - Diabetes v1.01</source>
        <extracomment>The program&apos;s name and version: keep &quot;Tresvane&quot; and &quot;v1.01&quot;.</extracomment>
        <translation>Tresvane - Diabetes v1.01</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tresvane team</source>
        <extracomment>Keep &quot;(C)&quot;, the year and the name Tresvane.</extracomment>
        <translation>Copyright (C) 2026 das Tresvane-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>https://tresvane.example.org</source>
        <extracomment>The program&apos;s web address: keep it as it is.</extracomment>
        <translation>https://tresvane.example.org</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>Configuration</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Remember last medication and suggest on startup?</source>
        <translation>Letztes Medikament merken und beim Start vorschlagen?</translation>
    </message>
    <message>
        <source>Suggest furthest location on startup?</source>
        <translation>Beim Start die am längsten nicht genutzte Stelle vorschlagen?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Art:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medikamente</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Injektionsstellen</translation>
    </message>
    <message>
        <source>Issue Warnings?</source>
        <extracomment>A check box kept hidden.</extracomment>
        <translation>Warnungen ausgeben?</translation>
    </message>
</context>
<context>
    <name>DiaryAtStart</name>
    <message>
        <source>Tresvane</source>
        <extracomment>The caption of the boxes at start-up: the program&apos;s name, kept as it is.</extracomment>
        <translation>Tresvane</translation>
    </message>
    <message>
        <source>The new diary could not be made: %1 is no longer an empty file.</source>
        <translation>Das neue Tagebuch konnte nicht angelegt werden: %1 ist keine leere Datei mehr.</translation>
    </message>
    <message>
        <source>The new diary could not be made in %1.</source>
        <translation>Das neue Tagebuch konnte nicht in %1 angelegt werden.</translation>
    </message>
    <message>
        <source>%1.

Make a new, empty diary in its place?</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop).</extracomment>
        <translation>%1.

An seiner Stelle ein neues, leeres Tagebuch anlegen?</translation>
    </message>
    <message>
        <source>Make a new diary</source>
        <translation>Neues Tagebuch anlegen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

Die neueste Sicherung vom %2 enthält %n Eintrag. Wiederherstellen? Die Datei %3 wird in ihrem jetzigen Zustand als %4 aufbewahrt.</numerusform>
            <numerusform>%1.

Die neueste Sicherung vom %2 enthält %n Einträge. Wiederherstellen? Die Datei %3 wird in ihrem jetzigen Zustand als %4 aufbewahrt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup could not be restored: %1.</source>
        <translation>Die Sicherung konnte nicht wiederhergestellt werden: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

Die neueste Sicherung vom %2 enthält %n Eintrag. Wiederherstellen? Die Datei %3 wird in ihrem jetzigen Zustand als %4 aufbewahrt.

Oder an seiner Stelle ein neues, leeres Tagebuch anlegen.</numerusform>
            <numerusform>%1.

Die neueste Sicherung vom %2 enthält %n Einträge. Wiederherstellen? Die Datei %3 wird in ihrem jetzigen Zustand als %4 aufbewahrt.

Oder an seiner Stelle ein neues, leeres Tagebuch anlegen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - %1</source>
        <extracomment>%1 is the reason, a whole sentence.</extracomment>
        <translation>Fehler - %1</translation>
    </message>
    <message>
        <source>Your diary was upgraded; the copy of it as it was is in backups/</source>
        <extracomment>&quot;backups/&quot; is the name of a folder: keep it.</extracomment>
        <translation>Ihr Tagebuch wurde aktualisiert; die Kopie im alten Zustand liegt in backups/</translation>
    </message>
    <message>
        <source>Because no backup could be made, your diary was not upgraded to hold insulin doses, and entries cannot be saved until it is.</source>
        <translation>Da keine Sicherung angelegt werden konnte, wurde Ihr Tagebuch nicht für Insulindosen aktualisiert, und Einträge können erst danach gespeichert werden.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1.

The diary itself is unchanged.</source>
        <translation>Die heutige Sicherung des Tagebuchs konnte nicht angelegt werden: %1.

Das Tagebuch selbst ist unverändert.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Export</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Einträge:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>The file&apos;s name ending chooses the format: .csv or .jsonl.</source>
        <translation>Die Endung des Dateinamens bestimmt das Format: .csv oder .jsonl.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find Entry</source>
        <translation>Eintrag suchen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Import</translation>
    </message>
    <message>
        <source>Columns of this file</source>
        <translation>Spalten dieser Datei</translation>
    </message>
    <message>
        <source>Doses and dates of this file</source>
        <translation>Dosen und Datumsangaben dieser Datei</translation>
    </message>
    <message>
        <source>Rapid-acting insulin:</source>
        <translation>Schnell wirkendes Insulin:</translation>
    </message>
    <message>
        <source>Long-acting insulin:</source>
        <translation>Lang wirkendes Insulin:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <extracomment>How the dates of the imported file are written (day before month or month before day).</extracomment>
        <translation>Datumsformat:</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum und Uhrzeit:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Datumsreihenfolge:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <extracomment>The character between the columns of the imported file (comma, semicolon, tab).</extracomment>
        <translation>Trennzeichen:</translation>
    </message>
    <message>
        <source>Glucose:</source>
        <translation>Glukose:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Kohlenhydrate:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <extracomment>The decimal separator of the numbers in the imported file (point or comma).</extracomment>
        <translation>Dezimalzeichen:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Refused and skipped rows (line and reason):</source>
        <translation>Abgelehnte und übersprungene Zeilen (Zeile und Grund):</translation>
    </message>
    <message>
        <source>Names to add:</source>
        <translation>Hinzuzufügende Namen:</translation>
    </message>
    <message>
        <source>Medicine for rows that name none:</source>
        <translation>Medikament für Zeilen ohne Angabe:</translation>
    </message>
    <message>
        <source>Site for rows that name none:</source>
        <translation>Stelle für Zeilen ohne Angabe:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Import the sound rows and leave the refused ones out</source>
        <translation>Die fehlerfreien Zeilen importieren und die abgelehnten auslassen</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tresvane - Diabetes</source>
        <translation>Tresvane - Diabetes</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Schnelleingabe</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Zeit:</translation>
    </message>
    <message>
        <source>SMBG:</source>
        <extracomment>Self-monitored blood glucose: the reading of the meter. The field is narrow: keep it short (&quot;BZ:&quot; in German).</extracomment>
        <translation>BZ:</translation>
    </message>
    <message>
        <source>Calories:</source>
        <translation>Kalorien:</translation>
    </message>
    <message>
        <source>A1c:</source>
        <extracomment>The lab value HbA1c, in percent. Keep it short.</extracomment>
        <translation>HbA1c:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Kohlenhydrate:</translation>
    </message>
    <message>
        <source>Medicine:</source>
        <translation>Medikament:</translation>
    </message>
    <message>
        <source>Units:</source>
        <extracomment>The dose of the medicine, in insulin units. Keep it short.</extracomment>
        <translation>Einheiten:</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>Where the injection went (the injection site).</extracomment>
        <translation>Stelle:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>New/Suggest</source>
        <extracomment>Clears the form for a new entry and suggests the medicine and site. The button is narrow: keep it short.</extracomment>
        <translation>Neu/Vorschlag</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Berichte...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>Tresvane - Reports</source>
        <translation>Tresvane - Berichte</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Zeitraum:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Von:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Bis:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Einheit:</translation>
    </message>
    <message>
        <source>Target range from:</source>
        <translation>Zielbereich von:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>bis:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Heading of the list of hypoglycaemias (glucose below the target range).</extracomment>
        <translation>Unterzuckerungen</translation>
    </message>
    <message>
        <source>Lab A1c</source>
        <translation>Labor-HbA1c</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glukoseverlauf</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>A chart of every day&apos;s readings laid over one day of 24 hours.</extracomment>
        <translation>Tageszeit (modaler Tag)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insulin pro Tag</translation>
    </message>
    <message>
        <source>Readings in each range</source>
        <translation>Messwerte je Bereich</translation>
    </message>
    <message>
        <source>Injection sites: days since last use</source>
        <translation>Injektionsstellen: Tage seit letzter Nutzung</translation>
    </message>
    <message>
        <source>Other sites</source>
        <translation>Andere Stellen</translation>
    </message>
    <message>
        <source>Name on the report:</source>
        <translation>Name im Bericht:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <extracomment>The paper size of the printed report (A4, Letter).</extracomment>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>PDF speichern...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About VQ Revudez...</source>
        <extracomment>The About item of the main window&apos;s system menu; &quot;VQ Revudez&quot; is a name: keep it.</extracomment>
        <translation>&amp;Über VQ Revudez...</translation>
    </message>
    <message>
        <source>Error - The diary could not be written (it may be locked by another program, read-only or damaged).</source>
        <translation>Fehler - Das Tagebuch konnte nicht geschrieben werden (es ist vielleicht von einem anderen Programm gesperrt, schreibgeschützt oder beschädigt).</translation>
    </message>
</context>
</TS>
