<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Backup</name>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>die Datei wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>die Datei ist beschädigt</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>die Kopie kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>a read or a write failed</source>
        <translation>ein Lese- oder Schreibvorgang ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>the SQLite engine failed (error %1)</source>
        <extracomment>%1 is the engine&apos;s error number.</extracomment>
        <translation>die SQLite-Engine ist gescheitert (Fehler %1)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file names, %3 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht in %2 umbenannt werden: %3</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existiert bereits</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>die SQLite-Engine kann die Datei nicht öffnen</translation>
    </message>
    <message>
        <source>it is damaged: PRAGMA quick_check reports &quot;%1&quot;</source>
        <extracomment>PRAGMA quick_check is the engine&apos;s command: it stays as it is; %1 is what it reports, in English.</extracomment>
        <translation>die Datei ist beschädigt: PRAGMA quick_check meldet „%1“</translation>
    </message>
    <message>
        <source>cannot back up %1: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 why not.</extracomment>
        <translation>%1 kann nicht gesichert werden: %2</translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>der Sicherungsordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>a backup named %1 already exists</source>
        <translation>eine Sicherung namens %1 existiert bereits</translation>
    </message>
    <message>
        <source>cannot write in the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>im Sicherungsordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the copy of %1 failed its check and was deleted: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 what the check found.</extracomment>
        <translation>die Kopie von %1 hat die Prüfung nicht bestanden und wurde gelöscht: %2</translation>
    </message>
    <message>
        <source>cannot write the copy of %1 to the disk: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>die Kopie von %1 kann nicht auf den Datenträger geschrieben werden: %2</translation>
    </message>
    <message>
        <source>cannot name the copy %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>die Kopie kann nicht in %1 umbenannt werden: %2</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <extracomment>%1 is a file name, %2 why not.</extracomment>
        <translatorcomment>&quot;Aside&quot;: the file is renamed and kept beside the new one, not deleted.</translatorcomment>
        <translation>%1 kann nicht beiseitegelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot restore %1 from %2: %3</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the backup&apos;s, %3 why not.</extracomment>
        <translation>%1 kann nicht aus %2 wiederhergestellt werden: %3</translation>
    </message>
    <message>
        <source>the backup: %1</source>
        <extracomment>%1 says what is wrong with the backup file, such as &quot;no such file&quot;.</extracomment>
        <translation>die Sicherung: %1</translation>
    </message>
    <message>
        <source>they are the same file</source>
        <translation>es ist dieselbe Datei</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
    <message>
        <source>the backup is not usable: %1</source>
        <translation>die Sicherung ist nicht verwendbar: %1</translation>
    </message>
    <message>
        <source>cannot copy the backup beside the diary: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Sicherung kann nicht neben das Tagebuch kopiert werden: %1</translation>
    </message>
    <message>
        <source>the diary is in use by another program</source>
        <translation>das Tagebuch wird von einem anderen Programm verwendet</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Error while Query Execution...
</source>
        <extracomment>Followed on the next line by the SQL statement, which stays as it is.</extracomment>
        <translation>Fehler beim Ausführen der Abfrage…
</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>table %1 lacks the column(s) %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a list of columns, as the file names them.</extracomment>
        <translation>der Tabelle %1 fehlen die Spalten %2</translation>
    </message>
    <message>
        <source>table %1 must start with the columns %2 (it starts with %3)</source>
        <extracomment>%1 is a table&apos;s name, %2 and %3 lists of its columns, as the file names them.</extracomment>
        <translation>die Tabelle %1 muss mit den Spalten %2 beginnen (sie beginnt mit %3)</translation>
    </message>
    <message>
        <source>the rows of table prefs cannot be read</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is.</extracomment>
        <translation>die Zeilen der Tabelle prefs können nicht gelesen werden</translation>
    </message>
    <message>
        <source>table prefs holds %1 rows; the diary needs exactly one</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is; %1 is a number of rows.</extracomment>
        <translatorcomment>pl: the count is not known to be plural here (it is not a %n); the wording avoids declining it.</translatorcomment>
        <translation>die Tabelle prefs enthält %1 Zeilen; das Tagebuch braucht genau eine</translation>
    </message>
    <message>
        <source>it is not a readable SQLite database</source>
        <translation>die Datei ist keine lesbare SQLite-Datenbank</translation>
    </message>
    <message>
        <source>table %1 is missing</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>die Tabelle %1 fehlt</translation>
    </message>
    <message>
        <source>the columns of table %1 cannot be read</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>die Spalten der Tabelle %1 können nicht gelesen werden</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>die SQLite-Engine kann die Datei nicht öffnen</translation>
    </message>
    <message>
        <source>it is a Tresvane diary</source>
        <translation>die Datei ist ein Tresvane-Tagebuch</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>die Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>es ist eine leere Datei</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>die Datei ist keine Datenbank</translation>
    </message>
    <message>
        <source>it is damaged: the SQLite engine cannot read it</source>
        <translation>die Datei ist beschädigt: die SQLite-Engine kann sie nicht lesen</translation>
    </message>
    <message>
        <source>it lacks the table %1</source>
        <extracomment>%1 names the table as the file does (entry, medtype, medlocation, prefs): it stays as it is.</extracomment>
        <translation>der Datei fehlt die Tabelle %1</translation>
    </message>
    <message>
        <source>it lacks the tables %1</source>
        <translation>der Datei fehlen die Tabellen %1</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>die Datei wird von einem anderen Programm verwendet</translation>
    </message>
    <message>
        <source>%1 is a Tresvane diary</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>%1 ist ein Tresvane-Tagebuch</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 existiert nicht</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: the SQLite engine cannot read it</source>
        <translation>%1 ist beschädigt: die SQLite-Engine kann die Datei nicht lesen</translation>
    </message>
    <message>
        <source>%1 is in use by another program; try again when it has finished</source>
        <translation>%1 wird von einem anderen Programm verwendet; versuchen Sie es erneut, wenn es fertig ist</translation>
    </message>
    <message>
        <source>%1 is not a Tresvane diary: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it is not a diary, such as &quot;it is an empty file&quot;.</extracomment>
        <translation>%1 ist kein Tresvane-Tagebuch: %2</translation>
    </message>
    <message>
        <source>the diary was made by a newer version of Tresvane, and this version does not change it, so that nothing in it is damaged</source>
        <translation>das Tagebuch wurde von einer neueren Version von Tresvane angelegt; diese Version ändert es nicht, damit nichts darin beschädigt wird</translation>
    </message>
    <message>
        <source>the diary could not be upgraded to hold insulin doses, because no backup of it could be made first</source>
        <translatorcomment>&quot;Upgraded&quot;: the diary file gains the columns for doses; not a program update.</translatorcomment>
        <translation>das Tagebuch konnte nicht für Insulindosen erweitert werden, weil vorher keine Sicherung davon angelegt werden konnte</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>unbalanced quotes</source>
        <translation>Anführungszeichen nicht geschlossen</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>a field over 10 MB</source>
        <translation>ein Feld über 10 MB</translation>
    </message>
    <message>
        <source>not a date and time (YYYY-MM-DD HH:MM:SS): %1</source>
        <extracomment>YYYY-MM-DD HH:MM:SS is the form the file must hold; it stays as it is.</extracomment>
        <translatorcomment>YYYY-MM-DD HH:MM:SS is the form the file must hold, so it stays in English letters.</translatorcomment>
        <translation>kein Datum mit Uhrzeit (YYYY-MM-DD HH:MM:SS): %1</translation>
    </message>
    <message>
        <source>a text holds a NUL character</source>
        <translation>ein Text enthält ein NUL-Zeichen</translation>
    </message>
    <message>
        <source>%1 is not a number: %2</source>
        <extracomment>%1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it stays as it is. %2 is the value, quoted.</extracomment>
        <translation>%1 ist keine Zahl: %2</translation>
    </message>
    <message>
        <source>medicine_kind is not one of rapid, long, mixed, other: %1</source>
        <extracomment>medicine_kind, rapid, long, mixed and other are the file&apos;s own words: they stay as they are.</extracomment>
        <translation>medicine_kind ist nicht rapid, long, mixed oder other: %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>die SQLite-Engine kann das Tagebuch nicht öffnen</translation>
    </message>
    <message>
        <source>the entry of %1 holds text that is not valid UTF-8, which JSON cannot carry; export it as CSV</source>
        <extracomment>%1 is the entry&apos;s date and time as the diary stores it.</extracomment>
        <translation>der Eintrag vom %1 enthält Text, der kein gültiges UTF-8 ist und den JSON nicht aufnehmen kann; exportieren Sie ihn als CSV</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>die Einträge des Tagebuchs konnten nicht gelesen werden (eine beschädigte Datei oder kein Tagebuch)</translation>
    </message>
    <message>
        <source>the export could not be written</source>
        <translation>der Export konnte nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ForeignImport</name>
    <message>
        <source>a day&apos;s total of the pump&apos;s automatic insulin, not one dose</source>
        <translation>die Tagessumme des automatisch abgegebenen Insulins der Pumpe, keine einzelne Dosis</translation>
    </message>
    <message>
        <source>a bolus of which 0 U was delivered</source>
        <translation>ein Bolus, von dem 0 IE abgegeben wurden</translation>
    </message>
    <message>
        <source>the pump&apos;s basal rate (%1 %2): a rate, not a dose</source>
        <extracomment>%1 is the export&apos;s column title, %2 the rate it holds.</extracomment>
        <translation>die Basalrate der Pumpe (%1 %2): eine Rate, keine Dosis</translation>
    </message>
    <message>
        <source>a recorder event (%1 %2)</source>
        <extracomment>%1 is the export&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>ein Ereignis des Rekorders (%1 %2)</translation>
    </message>
    <message>
        <source>a pump event (%1 %2)</source>
        <translation>ein Ereignis der Pumpe (%1 %2)</translation>
    </message>
    <message>
        <source>a row without a reading, dose or carbohydrates</source>
        <translation>eine Zeile ohne Messwert, Dosis oder Kohlenhydrate</translation>
    </message>
    <message>
        <source>the file is not text (not UTF-8 or UTF-16)</source>
        <translation>die Datei ist kein Text (weder UTF-8 noch UTF-16)</translation>
    </message>
    <message>
        <source>UTF-16 cannot be converted on this computer (iconv: %1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>UTF-16 kann auf diesem Computer nicht umgewandelt werden (iconv: %1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 but ends inside a character</source>
        <extracomment>%1 is the place in the file, counted in bytes from its start.</extracomment>
        <translation>die Datei ist UTF-16, endet aber mitten in einem Zeichen</translation>
    </message>
    <message>
        <source>the file is UTF-16 but holds a byte pair that is no character, at byte %1</source>
        <translation>die Datei ist UTF-16, enthält aber bei Byte %1 ein Bytepaar, das kein Zeichen ist</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>die Datei kann nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 and over 256 MB; save it as UTF-8 and import that</source>
        <translation>die Datei ist UTF-16 und größer als 256 MB; speichern Sie sie als UTF-8 und importieren Sie diese</translation>
    </message>
    <message>
        <source>the patient&apos;s details (%1)</source>
        <extracomment>%1 is the export&apos;s event type, such as FirstName.</extracomment>
        <translation>die Angaben zur Person (%1)</translation>
    </message>
    <message>
        <source>the details of a device</source>
        <translation>die Angaben zu einem Gerät</translation>
    </message>
    <message>
        <source>an alert setting</source>
        <extracomment>%1 is the export&apos;s name of the alert, such as High.</extracomment>
        <translation>eine Alarmeinstellung</translation>
    </message>
    <message>
        <source>an alert setting (%1)</source>
        <translation>eine Alarmeinstellung (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Stands for the event type of a row that gives none.</extracomment>
        <translation>(keiner)</translation>
    </message>
    <message>
        <source>an event of type %1</source>
        <extracomment>%1 is the export&apos;s event type, such as Exercise; %2 its subtype.</extracomment>
        <translation>ein Ereignis vom Typ %1</translation>
    </message>
    <message>
        <source>an event of type %1 (%2)</source>
        <translation>ein Ereignis vom Typ %1 (%2)</translation>
    </message>
    <message>
        <source>an event of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s event type, such as Insulin.</extracomment>
        <translation>ein Ereignis vom Typ %1 ohne Wert</translation>
    </message>
    <message>
        <source>the file is empty: a Diaguard backup starts with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>die Datei ist leer: eine Diaguard-Sicherung beginnt mit ihrer „meta“-Zeile</translation>
    </message>
    <message>
        <source>the file is not a Diaguard backup: it does not start with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>die Datei ist keine Diaguard-Sicherung: sie beginnt nicht mit der „meta“-Zeile</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; line before any &quot;entry&quot; line</source>
        <extracomment>%1 is the kind of line as the file names it (measurement, entryTag, foodEaten); &quot;entry&quot; stays as it is, too.</extracomment>
        <translation>eine „%1“-Zeile vor jeder „entry“-Zeile</translation>
    </message>
    <message>
        <source>an entry without its date and time</source>
        <translation>ein Eintrag ohne Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>line %1: the %2 value &quot;%3&quot; is not a number</source>
        <extracomment>%1 is a line number; %2 the measurement&apos;s category as the file names it (bloodsugar, insulin, meal, ...); %3 the value.</extracomment>
        <translation>Zeile %1: der %2-Wert „%3“ ist keine Zahl</translation>
    </message>
    <message>
        <source>a meal without carbohydrates</source>
        <translation>eine Mahlzeit ohne Kohlenhydrate</translation>
    </message>
    <message>
        <source>an entry without values</source>
        <translation>ein Eintrag ohne Werte</translation>
    </message>
    <message>
        <source>FreeStyle Libre export (LibreView)</source>
        <translatorcomment>Brand names stay as they are; only the word export is translated.</translatorcomment>
        <translation>FreeStyle-Libre-Export (LibreView)</translation>
    </message>
    <message>
        <source>FreeStyle Libre desktop software export</source>
        <translation>Export der FreeStyle-Libre-Desktopsoftware</translation>
    </message>
    <message>
        <source>Dexcom Clarity export</source>
        <translation>Dexcom-Clarity-Export</translation>
    </message>
    <message>
        <source>Medtronic CareLink export</source>
        <translation>Medtronic-CareLink-Export</translation>
    </message>
    <message>
        <source>Medtronic iPro2 export</source>
        <translation>Medtronic-iPro2-Export</translation>
    </message>
    <message>
        <source>mySugr export</source>
        <translation>mySugr-Export</translation>
    </message>
    <message>
        <source>Nightscout, xDrip+ or AndroidAPS export (JSON)</source>
        <translation>Export aus Nightscout, xDrip+ oder AndroidAPS (JSON)</translation>
    </message>
    <message>
        <source>Diaguard backup (CSV)</source>
        <translation>Diaguard-Sicherung (CSV)</translation>
    </message>
    <message>
        <source>no glucose readings</source>
        <translation>keine Glukose-Messwerte</translation>
    </message>
    <message>
        <source>readings in %1, as the diary</source>
        <extracomment>%1 is the glucose unit (mg/dL or mmol/L) of the file&apos;s readings and of the diary.</extracomment>
        <translation>Messwerte in %1, wie das Tagebuch</translation>
    </message>
    <message>
        <source>converted from %1 to %2</source>
        <translatorcomment>The readings are what is converted (feminine plural in fr/es/it).</translatorcomment>
        <translation>umgerechnet von %1 in %2</translation>
    </message>
    <message>
        <source>the file does not say the unit of its readings; they are taken as %1</source>
        <extracomment>%1 is the diary&apos;s glucose unit (mg/dL or mmol/L).</extracomment>
        <translation>die Datei nennt die Einheit ihrer Messwerte nicht; sie werden als %1 gelesen</translation>
    </message>
    <message>
        <source>the record type &quot;%1&quot; is not a number from 0 to 6</source>
        <extracomment>%1 is what the export&apos;s Record Type column holds.</extracomment>
        <translation>der Datensatztyp „%1“ ist keine Zahl von 0 bis 6</translation>
    </message>
    <message>
        <source>a blood ketone reading, which the diary does not keep</source>
        <translation>ein Blutketon-Messwert, den das Tagebuch nicht speichert</translation>
    </message>
    <message>
        <source>the reader&apos;s clock set from %1 to %2</source>
        <extracomment>%1 and %2 are the times as the export writes them.</extracomment>
        <translation>die Uhr des Lesegeräts wurde von %1 auf %2 gestellt</translation>
    </message>
    <message>
        <source>a record of type %1, which holds nothing the diary keeps</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>ein Datensatz vom Typ %1, der nichts enthält, was das Tagebuch speichert</translation>
    </message>
    <message>
        <source>a record of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>ein Datensatz vom Typ %1 ohne Wert</translation>
    </message>
    <message>
        <source>an entry without glucose, insulin, carbohydrates or a note (activity, weight, blood pressure and the like have no place in the diary)</source>
        <translation>ein Eintrag ohne Glukose, Insulin, Kohlenhydrate oder Notiz (Aktivität, Gewicht, Blutdruck und Ähnliches haben im Tagebuch keinen Platz)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry without a number in &quot;%1&quot;</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it (sgv, mbg): it stays as it is.</extracomment>
        <translatorcomment>An entry of the other program&apos;s file, not one of the diary.</translatorcomment>
        <translation>ein „%1“-Eintrag ohne Zahl in „%1“</translation>
    </message>
    <message>
        <source>a sensor status code (sgv %1), not a reading</source>
        <extracomment>%1 is the code, a number; sgv is the file&apos;s word for a sensor reading.</extracomment>
        <translation>ein Statuscode des Sensors (sgv %1), kein Messwert</translation>
    </message>
    <message>
        <source>a sensor calibration (cal)</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it.</extracomment>
        <translation>eine Kalibrierung des Sensors (cal)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry</source>
        <translation>ein „%1“-Eintrag</translation>
    </message>
    <message>
        <source>Temp Basal (a pump&apos;s basal rate, not a dose)</source>
        <extracomment>Temp Basal is the file&apos;s event type: it stays as it is.</extracomment>
        <translation>Temp Basal (eine Basalrate der Pumpe, keine Dosis)</translation>
    </message>
    <message>
        <source>%1 (priming the pump)</source>
        <extracomment>%1 is the file&apos;s event type.</extracomment>
        <translation>%1 (Befüllen der Pumpe)</translation>
    </message>
    <message>
        <source>a treatment without insulin, carbs, glucose or notes</source>
        <extracomment>%1 is the file&apos;s event type, such as Meal Bolus.</extracomment>
        <translation>eine Behandlung ohne Insulin, Kohlenhydrate, Glukose oder Notizen</translation>
    </message>
    <message>
        <source>%1 without insulin, carbs, glucose or notes</source>
        <translation>%1 ohne Insulin, Kohlenhydrate, Glukose oder Notizen</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>die Datei ist leer</translation>
    </message>
    <message>
        <source>the file is not Nightscout&apos;s JSON: it does not start with [ or {</source>
        <translation>die Datei ist kein JSON von Nightscout: sie beginnt nicht mit [ oder {</translation>
    </message>
    <message>
        <source>an element of the array that is not an object</source>
        <translation>ein Element des Arrays, das kein Objekt ist</translation>
    </message>
    <message>
        <source>the file ends inside this object: it may have been cut short</source>
        <translation>die Datei endet mitten in diesem Objekt: sie wurde vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>an object over 1 MB, larger than any Nightscout entry or treatment</source>
        <translation>ein Objekt über 1 MB, größer als jeder Eintrag oder jede Behandlung von Nightscout</translation>
    </message>
    <message>
        <source>this object is not valid JSON</source>
        <translation>dieses Objekt ist kein gültiges JSON</translation>
    </message>
    <message>
        <source>an object without a time (no dateString, created_at, date or mills)</source>
        <extracomment>dateString, created_at, date and mills are the file&apos;s keys: they stay as they are.</extracomment>
        <translation>ein Objekt ohne Zeitangabe (kein dateString, created_at, date oder mills)</translation>
    </message>
    <message>
        <source>an object that is neither a Nightscout entry nor a treatment</source>
        <translation>ein Objekt, das weder ein Eintrag noch eine Behandlung von Nightscout ist</translation>
    </message>
    <message>
        <source>the file ends before its closing bracket: it may have been cut short</source>
        <translation>die Datei endet vor ihrer schließenden Klammer: sie wurde vielleicht abgeschnitten</translation>
    </message>
    <message>
        <source>glucose is not a finite number</source>
        <translation>Glukose ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>rapid-acting insulin is not a finite number</source>
        <translation>schnell wirkendes Insulin ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>long-acting insulin is not a finite number</source>
        <translation>lang wirkendes Insulin ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>insulin is not a finite number</source>
        <translation>Insulin ist keine endliche Zahl</translation>
    </message>
    <message>
        <source>carbohydrates is not a finite number</source>
        <translation>Kohlenhydrate sind keine endliche Zahl</translation>
    </message>
    <message>
        <source>glucose is below zero: %1</source>
        <translation>Glukose ist kleiner als null: %1</translation>
    </message>
    <message>
        <source>rapid-acting insulin is below zero: %1</source>
        <translation>schnell wirkendes Insulin ist kleiner als null: %1</translation>
    </message>
    <message>
        <source>long-acting insulin is below zero: %1</source>
        <translation>lang wirkendes Insulin ist kleiner als null: %1</translation>
    </message>
    <message>
        <source>insulin is below zero: %1</source>
        <translation>Insulin ist kleiner als null: %1</translation>
    </message>
    <message>
        <source>carbohydrates is below zero: %1</source>
        <translation>Kohlenhydrate sind kleiner als null: %1</translation>
    </message>
    <message>
        <source>every date reads both as day/month/year and as month/day/year (no day is past the 12th); choose the order the file&apos;s dates are written in</source>
        <translation>jedes Datum lässt sich als Tag/Monat/Jahr wie als Monat/Tag/Jahr lesen (kein Tag liegt nach dem 12.); wählen Sie die Reihenfolge, in der die Daten der Datei geschrieben sind</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>kein Wert</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>not a date and time (%1): %2</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year; %2 is the file&apos;s text, quoted.</extracomment>
        <translation>kein Datum mit Uhrzeit (%1): %2</translation>
    </message>
    <message>
        <source>not a date and time: %1</source>
        <translation>kein Datum mit Uhrzeit: %1</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2 or %3</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 and %3 are orders of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>die Reihenfolge im Datum ist nicht gewählt, und %1 lässt sich nur als %2 oder %3 lesen</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 is an order of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>die Reihenfolge im Datum ist nicht gewählt, und %1 lässt sich nur als %2 lesen</translation>
    </message>
    <message>
        <source>the row has no date and time</source>
        <translation>die Zeile hat kein Datum und keine Uhrzeit</translation>
    </message>
    <message>
        <source>no line among the first %1 has the columns %2 of a %3; only English exports are read: export the file again in English, or import it with a mapping of its columns</source>
        <extracomment>%1 is a number of lines, %2 the other program&apos;s column titles (they stay English), %3 the name of the export, such as &quot;Dexcom Clarity export&quot;.</extracomment>
        <translatorcomment>%3 is an export&apos;s name standing alone (after a colon), so it needs no case ending.</translatorcomment>
        <translation>keine der ersten %1 Zeilen enthält die Spalten %2 (erwartet für: %3); nur englischsprachige Exporte werden gelesen: Exportieren Sie die Datei erneut auf Englisch oder importieren Sie sie mit einer Zuordnung ihrer Spalten</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number</source>
        <extracomment>%1 is the other program&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>%1 enthält „%2“, was keine Zahl ist</translation>
    </message>
    <message>
        <source>a sensor reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <extracomment>%1 is what the file holds instead of a number, such as &quot;Lo&quot; or &quot;High&quot;.</extracomment>
        <translation>ein Sensor-Messwert „%1“ außerhalb seines Messbereichs: keine Zahl zum Speichern</translation>
    </message>
    <message>
        <source>a meter reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <translation>ein Messgerät-Messwert „%1“ außerhalb seines Messbereichs: keine Zahl zum Speichern</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the first line is not the header %1 of a Tresvane CSV file; another program&apos;s CSV needs --map</source>
        <extracomment>%1 is the header line as the file must hold it; --map is an option of tresvane-db.</extracomment>
        <translation>die erste Zeile ist nicht die Kopfzeile %1 einer Tresvane-CSV-Datei; die CSV-Datei eines anderen Programms braucht --map</translation>
    </message>
    <message>
        <source>the diary is locked by another program, read-only or damaged</source>
        <translation>das Tagebuch ist von einem anderen Programm gesperrt, schreibgeschützt oder beschädigt</translation>
    </message>
    <message>
        <source>the SQLite engine refused to store the entries (the disk may be full)</source>
        <translation>die SQLite-Engine hat das Speichern der Einträge verweigert (der Datenträger ist vielleicht voll)</translation>
    </message>
    <message>
        <source>the diary is not of the kind this program writes, and was not upgraded</source>
        <translation>das Tagebuch ist nicht von der Art, die dieses Programm schreibt, und wurde nicht erweitert</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>die Einträge des Tagebuchs konnten nicht gelesen werden (eine beschädigte Datei oder kein Tagebuch)</translation>
    </message>
    <message>
        <source>the SQLite engine could not commit the import; the diary is as it was</source>
        <translation>die SQLite-Engine konnte den Import nicht abschließen; das Tagebuch ist unverändert</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>die SQLite-Engine kann das Tagebuch nicht öffnen</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, smbg, ...); it stays as it is.</extracomment>
        <translation>das Feld %1 fehlt</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, medicine, ...); it stays as it is.</extracomment>
        <translation>%1 ist kein Text</translation>
    </message>
    <message>
        <source>the first line does not name the format %1</source>
        <extracomment>%1 is the format&apos;s name as the file writes it.</extracomment>
        <translation>die erste Zeile nennt nicht das Format %1</translation>
    </message>
    <message>
        <source>the file is of a later version of the format than this program reads</source>
        <translation>die Datei hat eine neuere Version des Formats, als dieses Programm lesen kann</translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the row, %1 are expected.</extracomment>
        <translation>
            <numerusform>falsche Spaltenzahl: %n Feld, %1 erwartet</numerusform>
            <numerusform>falsche Spaltenzahl: %n Felder, %1 erwartet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong field count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the line, %1 are expected.</extracomment>
        <translation>
            <numerusform>falsche Feldanzahl: %n Feld, %1 erwartet</numerusform>
            <numerusform>falsche Feldanzahl: %n Felder, %1 erwartet</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, at least %1 expected</source>
        <extracomment>%n fields are in the row, at least %1 are expected.</extracomment>
        <translation>
            <numerusform>falsche Spaltenzahl: %n Feld, mindestens %1 erwartet</numerusform>
            <numerusform>falsche Spaltenzahl: %n Felder, mindestens %1 erwartet</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mapping</name>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <extracomment>KEY=VALUE is the form of the mapping&apos;s items, as the user types them: it stays as it is.</extracomment>
        <translatorcomment>KEY=VALUE is what is typed, so it stays in English.</translatorcomment>
        <translation>„%1“ hat nicht die Form KEY=VALUE</translation>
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
        <source>&apos;%1&apos; has more after its closing quote</source>
        <translation>„%1“ hat nach dem schließenden Anführungszeichen noch mehr</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no closing quote</source>
        <translation>„%1“ hat kein schließendes Anführungszeichen</translation>
    </message>
    <message>
        <source>unknown mapping &apos;%1&apos; (keys: %2)</source>
        <extracomment>%2 lists the keys and their values, which stay as they are.</extracomment>
        <translation>unbekannte Zuordnung „%1“ (Schlüssel: %2)</translation>
    </message>
    <message>
        <source>the mapping needs date=COLUMN</source>
        <extracomment>date=COLUMN is what the user types: &quot;date&quot; stays as it is.</extracomment>
        <translatorcomment>date=COLUMN is what is typed, so it stays in English.</translatorcomment>
        <translation>die Zuordnung braucht date=COLUMN</translation>
    </message>
    <message>
        <source>the file has no header line naming its columns</source>
        <translation>die Datei hat keine Kopfzeile mit den Namen ihrer Spalten</translation>
    </message>
    <message>
        <source>the file has no column &apos;%1&apos;</source>
        <translation>die Datei hat keine Spalte „%1“</translation>
    </message>
    <message>
        <source>delimiter: comma</source>
        <translation>Trennzeichen: Komma</translation>
    </message>
    <message>
        <source>delimiter: semicolon</source>
        <translation>Trennzeichen: Semikolon</translation>
    </message>
    <message>
        <source>delimiter: tab</source>
        <translation>Trennzeichen: Tabulator</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>Dezimalkomma</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>Dezimalpunkt</translation>
    </message>
    <message>
        <source>dates %1, AM/PM times</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year.</extracomment>
        <translation>Datum %1, Uhrzeit mit AM/PM</translation>
    </message>
    <message>
        <source>dates %1, 24-hour times</source>
        <translation>Datum %1, Uhrzeit im 24-Stunden-Format</translation>
    </message>
    <message>
        <source>header on line %1</source>
        <translation>Kopfzeile in Zeile %1</translation>
    </message>
    <message>
        <source>glucose in mg/dL</source>
        <translation>Glukose in mg/dL</translation>
    </message>
    <message>
        <source>glucose in mmol/L</source>
        <translation>Glukose in mmol/L</translation>
    </message>
</context>
</TS>
