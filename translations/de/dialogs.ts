<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Kein Datenbankname angegeben...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden...</translation>
    </message>
    <message>
        <source>Error updating Medicine List...</source>
        <translation>Fehler beim Aktualisieren der Medikamentenliste...</translation>
    </message>
    <message>
        <source>Error updating Location List...</source>
        <translation>Fehler beim Aktualisieren der Liste der Injektionsstellen...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Please type a name: an empty name would show as a blank line.</source>
        <translation>Bitte geben Sie einen Namen ein: Ein leerer Name würde als leere Zeile erscheinen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in the list. Please choose another name: entries could never pick a second one.</source>
        <translation>„%1“ steht bereits in der Liste. Bitte wählen Sie einen anderen Namen: Einträge könnten einen zweiten nie auswählen.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.</source>
        <translation>
            <numerusform>%n Eintrag verwendet dieses Medikament, daher kann es nicht gelöscht werden, ohne diesen Eintrag auszublenden. Benennen Sie es stattdessen um.</numerusform>
            <numerusform>%n Einträge verwenden dieses Medikament, daher kann es nicht gelöscht werden, ohne die Einträge auszublenden. Benennen Sie es stattdessen um.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</source>
        <translation>
            <numerusform>%n Eintrag verwendet diese Injektionsstelle, daher kann sie nicht gelöscht werden, ohne diesen Eintrag auszublenden. Benennen Sie sie stattdessen um; ein Name, der mit „-“ beginnt, nimmt sie aus dem Eintragsformular und behält ihre Einträge.</numerusform>
            <numerusform>%n Einträge verwenden diese Injektionsstelle, daher kann sie nicht gelöscht werden, ohne die Einträge auszublenden. Benennen Sie sie stattdessen um; ein Name, der mit „-“ beginnt, nimmt sie aus dem Eintragsformular und behält ihre Einträge.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: the name picked is no longer in the list.</source>
        <translation>Es wurde nichts geändert: Der ausgewählte Name steht nicht mehr in der Liste.</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Erledigt!</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Fehler: Kein gespeicherter Eintrag zum Löschen gefunden.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the medicine&apos;s number in the diary.
----------
%1 is the site&apos;s name.</extracomment>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>Error: No entry found to delete.</source>
        <translation>Fehler: Kein Eintrag zum Löschen gefunden.</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Gelöscht!</translation>
    </message>
    <message>
        <source>Rapid-acting (meals and corrections)</source>
        <extracomment>A kind of medicine: rapid-acting insulin, taken for meals and corrections.</extracomment>
        <translation>Schnell wirkend (Mahlzeit, Korrektur)</translation>
    </message>
    <message>
        <source>Long-acting (basal)</source>
        <extracomment>A kind of medicine: long-acting (basal) insulin.</extracomment>
        <translation>Lang wirkend (basal)</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A kind of medicine: premixed insulin.</extracomment>
        <translatorcomment>Mischinsulin: vorgemischtes Insulin aus Basal- und Bolusanteil.</translatorcomment>
        <translation>Mischinsulin</translation>
    </message>
    <message>
        <source>Other (not insulin)</source>
        <translation>Anderes (kein Insulin)</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Fehler: Die Einstellungen konnten nicht geladen werden.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Kein Datenbankname angegeben...</translation>
    </message>
    <message>
        <source>The whole diary</source>
        <translation>Das ganze Tagebuch</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Zwischen zwei Daten</translation>
    </message>
    <message>
        <source>Export entries</source>
        <translation>Einträge exportieren</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON Lines (*.jsonl *.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>CSV (*.csv);;JSON Lines (*.jsonl *.json);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Tresvane cannot write to the folder of %1 (%2). Please choose another place.</source>
        <extracomment>%1 is the file chosen, %2 the system&apos;s reason.</extracomment>
        <translation>Tresvane kann nicht in den Ordner von %1 schreiben (%2). Bitte wählen Sie einen anderen Ort.</translation>
    </message>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Export</translation>
    </message>
    <message>
        <source>Writing the entries...</source>
        <translation>Die Einträge werden geschrieben...</translation>
    </message>
    <message>
        <source>the file could not be written (the disk may be full)</source>
        <extracomment>Shown after &quot;The export could not be written to &lt;file&gt;: &quot;.</extracomment>
        <translation>die Datei konnte nicht geschrieben werden (der Datenträger ist vielleicht voll)</translation>
    </message>
    <message>
        <source>The export was stopped; no file was written.</source>
        <translation>Der Export wurde abgebrochen; es wurde keine Datei geschrieben.</translation>
    </message>
    <message>
        <source>The export could not be written to %1: %2. No file was written.</source>
        <extracomment>%1 is the file chosen, %2 the reason.</extracomment>
        <translation>Der Export konnte nicht nach %1 geschrieben werden: %2. Es wurde keine Datei geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are now in %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n Eintrag steht jetzt in %1.</numerusform>
            <numerusform>%n Einträge stehen jetzt in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name does not end in .csv or .jsonl, so they were written as CSV.</source>
        <translation>Der Name endet nicht auf .csv oder .jsonl, daher wurden sie als CSV geschrieben.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The first choice of a drop-down that may be left empty (no column, no medicine, no site).</extracomment>
        <translation>(keine)</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>Jahr-Monat-Tag</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>Tag/Monat/Jahr</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>Monat/Tag/Jahr</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <extracomment>%1 is why the rows were skipped (a text of the import), the line is that of the first.</extracomment>
        <translation>übersprungen: %1</translation>
    </message>
    <message numerus="yes">
        <source>skipped: %1 (%n rows, this the first)</source>
        <translation>
            <numerusform>übersprungen: %1 (%n Zeile, dies die erste)</numerusform>
            <numerusform>übersprungen: %1 (%n Zeilen, dies die erste)</numerusform>
        </translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Kein Datenbankname angegeben...</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read.</extracomment>
        <translation>Tresvane kann %1 nicht lesen: %2.</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: it is a JSON file, but not one Tresvane knows. It reads its own JSON Lines export and the JSON files of Nightscout, xDrip+ and AndroidAPS.</source>
        <translation>Tresvane kann %1 nicht lesen: Es ist eine JSON-Datei, aber keine, die Tresvane kennt. Tresvane liest seinen eigenen JSON-Lines-Export und die JSON-Dateien von Nightscout, xDrip+ und AndroidAPS.</translation>
    </message>
    <message>
        <source>Tresvane cannot import %1: %2. Nothing was written.</source>
        <extracomment>%1 is the file, %2 why it cannot be imported.</extracomment>
        <translation>Tresvane kann %1 nicht importieren: %2. Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Tresvane&apos;s CSV</source>
        <translation>CSV von Tresvane</translation>
    </message>
    <message>
        <source>JSON Lines</source>
        <translation>JSON Lines</translation>
    </message>
    <message>
        <source>another program&apos;s CSV</source>
        <translation>CSV eines anderen Programms</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The refused rows&apos; headings: the line in the file, and why it was refused.</extracomment>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>The headings of the names the import adds: the list (medicines or sites) and the name.</extracomment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Copy refused rows</source>
        <translation>Abgelehnte Zeilen kopieren</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>delimiter</comment>
        <extracomment>The delimiter between a CSV file&apos;s columns.</extracomment>
        <translation>Komma</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>Semikolon</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>What comes before a number&apos;s decimals in the file: a point (6.1).</extracomment>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>decimal</comment>
        <extracomment>What comes before a number&apos;s decimals in the file: a comma (6,1).</extracomment>
        <translation>Komma</translation>
    </message>
    <message>
        <source>(not said)</source>
        <extracomment>The file does not say the glucose unit.</extracomment>
        <translation>(nicht angegeben)</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <extracomment>A column of the file without a title; %1 is its number.</extracomment>
        <translation>(Spalte %1)</translation>
    </message>
    <message>
        <source>Read as: %1; glucose: %2</source>
        <extracomment>%1 describes how the columns are read, %2 the glucose unit (both texts of the import).</extracomment>
        <translation>Gelesen als: %1; Glukose: %2</translation>
    </message>
    <message>
        <source>Glucose: %1.</source>
        <extracomment>%1 describes the glucose unit (a text of the import).</extracomment>
        <translation>Glukose: %1.</translation>
    </message>
    <message>
        <source>The check was stopped. Change a choice to check the file again.</source>
        <translation>Die Prüfung wurde abgebrochen. Ändern Sie eine Auswahl, um die Datei erneut zu prüfen.</translation>
    </message>
    <message>
        <source>No day in this file is above 12, so its dates read both day first and month first: choose how they are written.</source>
        <translation>Kein Tag in dieser Datei liegt über 12, daher lassen sich die Daten mit dem Tag oder mit dem Monat zuerst lesen: Wählen Sie, wie sie geschrieben sind.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Diese Datei kann nicht importiert werden: %1.</translation>
    </message>
    <message>
        <source>%1 (%2, %3, %4, %5), %6 already in the diary (left out), %7 skipped, %8.</source>
        <extracomment>The preview of a foreign file: %1 the new entries, %2 to %5 what they hold (readings, doses, with carbohydrates, with notes), %6 and %7 counts of entries, %8 the refused rows.</extracomment>
        <translation>%1 (%2, %3, %4, %5), %6 bereits im Tagebuch (ausgelassen), %7 übersprungen, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n new entries</source>
        <translation>
            <numerusform>%n neuer Eintrag</numerusform>
            <numerusform>%n neue Einträge</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n Messwert</numerusform>
            <numerusform>%n Messwerte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n Dosis</numerusform>
            <numerusform>%n Dosen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <translation>
            <numerusform>%n mit Kohlenhydraten</numerusform>
            <numerusform>%n mit Kohlenhydraten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <translation>
            <numerusform>%n mit Notizen</numerusform>
            <numerusform>%n mit Notizen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows</source>
        <translation>
            <numerusform>%n abgelehnte Zeile</numerusform>
            <numerusform>%n abgelehnte Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 already in the diary (left out), %3.</source>
        <extracomment>The preview of a file: %1 the new entries, %2 a count of entries, %3 the refused rows.</extracomment>
        <translation>%1, %2 bereits im Tagebuch (ausgelassen), %3.</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medikament</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The list of injection sites.</extracomment>
        <translation>Injektionsstelle</translation>
    </message>
    <message>
        <source>Refused rows stop the import: mend them in the file, or tick the box above.</source>
        <translation>Abgelehnte Zeilen verhindern den Import: Korrigieren Sie sie in der Datei oder setzen Sie oben das Häkchen.</translation>
    </message>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Import</translation>
    </message>
    <message>
        <source>Checking the file...</source>
        <translation>Die Datei wird geprüft...</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Die Einträge werden importiert...</translation>
    </message>
    <message>
        <source>The import was stopped. Nothing was written; your diary is as it was.</source>
        <translation>Der Import wurde abgebrochen. Es wurde nichts geschrieben; Ihr Tagebuch ist unverändert.</translation>
    </message>
    <message>
        <source>The import could not be done: %1. Nothing was written; your diary is as it was.</source>
        <extracomment>%1 is why (a text of the import).</extracomment>
        <translation>Der Import war nicht möglich: %1. Es wurde nichts geschrieben; Ihr Tagebuch ist unverändert.</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Einträge importieren</translation>
    </message>
    <message>
        <source>Entries (*.csv *.jsonl *.json *.txt);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>Einträge (*.csv *.jsonl *.json *.txt);;Alle Dateien (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were added to your diary.</source>
        <translation>
            <numerusform>%n Eintrag wurde dem Tagebuch hinzugefügt.</numerusform>
            <numerusform>%n Einträge wurden dem Tagebuch hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were there already and were left out.</source>
        <translation>
            <numerusform>%n Eintrag war bereits vorhanden und wurde ausgelassen.</numerusform>
            <numerusform>%n Einträge waren bereits vorhanden und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows were left out.</source>
        <translation>
            <numerusform>%n abgelehnte Zeile wurde ausgelassen.</numerusform>
            <numerusform>%n abgelehnte Zeilen wurden ausgelassen.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tracking</name>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Fehler: Kein gespeicherter Eintrag zum Löschen gefunden.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the number of the entry in the diary.</extracomment>
        <translation>Möchten Sie %1 wirklich löschen?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Gelöscht!</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <extracomment>The entry list&apos;s headings: kept short, the columns are narrow.</extracomment>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medikament</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>Insulin units (the dose).</extracomment>
        <translatorcomment>IE = Internationale Einheiten; die Spalte ist schmal.</translatorcomment>
        <translation>IE</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Injektionsstelle</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-measured blood glucose: the reading.</extracomment>
        <translatorcomment>BZ = Blutzucker, kurz für die schmale Spalte.</translatorcomment>
        <translation>BZ</translation>
    </message>
    <message>
        <source>Cal</source>
        <extracomment>Calories, shortened.</extracomment>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Carbs</source>
        <extracomment>Carbohydrates, shortened.</extracomment>
        <translation>KH</translation>
    </message>
    <message>
        <source>Decimals may follow a &quot;%1&quot; or a point, as in %2.</source>
        <extracomment>After a number field&apos;s message where decimals are written after a comma: %1 is that separator, %2 an example number written with it.</extracomment>
        <translation>Nachkommastellen dürfen nach „%1“ oder einem Punkt stehen, z.&#xa0;B. %2.</translation>
    </message>
    <message>
        <source>Pain Level should be whole number.</source>
        <extracomment>The SMBG (blood glucose) field holds something that is not a number.</extracomment>
        <translatorcomment>Die englische Meldung nennt ein altes Feld; übersetzt ist, was das Feld heute ist: Blutzucker.</translatorcomment>
        <translation>Der Blutzucker sollte eine Zahl sein.</translation>
    </message>
    <message>
        <source>Pain Level Previous should be whole number.</source>
        <extracomment>The Calories field holds something that is not a number.</extracomment>
        <translation>Die Kalorien sollten eine Zahl sein.</translation>
    </message>
    <message>
        <source>Relief Level should be whole number.</source>
        <extracomment>The A1c field holds something that is not a number.</extracomment>
        <translation>Der HbA1c-Wert sollte eine Zahl sein.</translation>
    </message>
    <message>
        <source>Relief Time should be whole number.</source>
        <extracomment>The Carbohydrates field holds something that is not a number.</extracomment>
        <translation>Die Kohlenhydrate sollten eine Zahl sein.</translation>
    </message>
    <message>
        <source>Units should be a number above 0, such as %1, %2 or %3. Leave Units empty when you do not know the dose.</source>
        <extracomment>%1, %2 and %3 are example doses (8, 4.5 and 0.05) as the locale writes them.</extracomment>
        <translation>Die Einheiten sollten eine Zahl über 0 sein, etwa %1, %2 oder %3. Lassen Sie das Feld leer, wenn Sie die Dosis nicht kennen.</translation>
    </message>
    <message>
        <source>Did you select your medicine?</source>
        <translation>Haben Sie Ihr Medikament ausgewählt?</translation>
    </message>
    <message>
        <source>Did you select your location?</source>
        <translation>Haben Sie die Injektionsstelle ausgewählt?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Entry %1 has the time stamp &quot;%2&quot;, which is not a valid date and time.
Date and Time still show what they showed before.</source>
        <extracomment>%1 is the entry&apos;s number, %2 its time stamp as stored.</extracomment>
        <translation>Eintrag %1 hat den Zeitstempel „%2“, der kein gültiges Datum mit Uhrzeit ist.
Datum und Uhrzeit zeigen weiterhin, was sie vorher zeigten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. &quot;%2&quot; is no longer in the list of locations. They may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <extracomment>%1 is a medicine&apos;s name, %2 an injection site&apos;s.</extracomment>
        <translation>„%1“ steht nicht mehr in der Liste der Medikamente. „%2“ steht nicht mehr in der Liste der Injektionsstellen. Die Namen wurden vielleicht in einem anderen Tresvane-Fenster entfernt oder umbenannt. Bitte wählen Sie erneut; der Rest Ihres Eintrags steht noch im Formular.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>„%1“ steht nicht mehr in der Liste der Medikamente. Der Name wurde vielleicht in einem anderen Tresvane-Fenster entfernt oder umbenannt. Bitte wählen Sie erneut; der Rest Ihres Eintrags steht noch im Formular.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of locations. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>„%1“ steht nicht mehr in der Liste der Injektionsstellen. Der Name wurde vielleicht in einem anderen Tresvane-Fenster entfernt oder umbenannt. Bitte wählen Sie erneut; der Rest Ihres Eintrags steht noch im Formular.</translation>
    </message>
    <message>
        <source>Nothing was saved; your entry is still in the form.</source>
        <translation>Es wurde nichts gespeichert; Ihr Eintrag steht noch im Formular.</translation>
    </message>
    <message>
        <source>Store %1 units?</source>
        <extracomment>%1 is a dose of insulin above 100 units, asked before it is stored.</extracomment>
        <translation>%1 Einheiten speichern?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Error - Are all Fields Filled?</source>
        <translation>Fehler – Sind alle Felder ausgefüllt?</translation>
    </message>
    <message>
        <source>Error - This entry no longer exists in the diary, so nothing was saved.</source>
        <translation>Fehler – Dieser Eintrag ist nicht mehr im Tagebuch, daher wurde nichts gespeichert.</translation>
    </message>
    <message>
        <source>Entry Saved!</source>
        <translation>Eintrag gespeichert!</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Fehler: Die Einstellungen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Tresvane - Suggestion</source>
        <translation>Tresvane – Vorschlag</translation>
    </message>
    <message>
        <source>Error: Problem suggesting location.</source>
        <translation>Fehler: Es konnte keine Injektionsstelle vorgeschlagen werden.</translation>
    </message>
    <message>
        <source>Anywhere because no recent injections.</source>
        <translation>Überall, da es keine kürzlichen Injektionen gibt.</translation>
    </message>
    <message>
        <source>Your furthest/best choices are...

</source>
        <extracomment>Followed by up to three injection sites, each on a line of its own.</extracomment>
        <translatorcomment>„furthest“ = am längsten nicht benutzt, also am besten geschont.</translatorcomment>
        <translation>Ihre am längsten geschonten Stellen sind...

</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Kein Datenbankname angegeben...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden...</translation>
    </message>
    <message>
        <source>Discard the entry you have not saved?</source>
        <translation>Den nicht gespeicherten Eintrag verwerfen?</translation>
    </message>
    <message>
        <source>No injection</source>
        <extracomment>The first choice of the medicine drop-down: a reading stored without an injection.</extracomment>
        <translatorcomment>Wie im Glossar: Keine Injektion (nicht „Keine Spritze“).</translatorcomment>
        <translation>Keine Injektion</translation>
    </message>
</context>
</TS>
