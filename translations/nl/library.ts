<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Backup</name>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>het bestand is in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>het bestand is beschadigd</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>het bestand is geen database</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>de schijf is vol</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>de kopie kan niet worden geschreven</translation>
    </message>
    <message>
        <source>a read or a write failed</source>
        <translation>lezen of schrijven is mislukt</translation>
    </message>
    <message>
        <source>the SQLite engine failed (error %1)</source>
        <extracomment>%1 is the engine&apos;s error number.</extracomment>
        <translation>de SQLite-engine is mislukt (fout %1)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file names, %3 the system&apos;s reason.</extracomment>
        <translation>kan %1 niet hernoemen naar %2: %3</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 bestaat al</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>de SQLite-engine kan het niet openen</translation>
    </message>
    <message>
        <source>it is damaged: PRAGMA quick_check reports &quot;%1&quot;</source>
        <extracomment>PRAGMA quick_check is the engine&apos;s command: it stays as it is; %1 is what it reports, in English.</extracomment>
        <translation>het bestand is beschadigd: PRAGMA quick_check meldt &quot;%1&quot;</translation>
    </message>
    <message>
        <source>cannot back up %1: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 why not.</extracomment>
        <translation>kan geen reservekopie maken van %1: %2</translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>kan de map voor reservekopieën %1 niet maken: %2</translation>
    </message>
    <message>
        <source>a backup named %1 already exists</source>
        <translation>er bestaat al een reservekopie met de naam %1</translation>
    </message>
    <message>
        <source>cannot write in the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>kan niet schrijven in de map voor reservekopieën %1: %2</translation>
    </message>
    <message>
        <source>the copy of %1 failed its check and was deleted: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 what the check found.</extracomment>
        <translation>de kopie van %1 heeft de controle niet doorstaan en is verwijderd: %2</translation>
    </message>
    <message>
        <source>cannot write the copy of %1 to the disk: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>kan de kopie van %1 niet naar de schijf schrijven: %2</translation>
    </message>
    <message>
        <source>cannot name the copy %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>kan de kopie niet %1 noemen: %2</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <extracomment>%1 is a file name, %2 why not.</extracomment>
        <translatorcomment>&quot;Aside&quot;: the file is renamed and kept beside the new one, not deleted.</translatorcomment>
        <translation>kan %1 niet opzijzetten: %2</translation>
    </message>
    <message>
        <source>cannot restore %1 from %2: %3</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the backup&apos;s, %3 why not.</extracomment>
        <translation>kan %1 niet herstellen uit %2: %3</translation>
    </message>
    <message>
        <source>the backup: %1</source>
        <extracomment>%1 says what is wrong with the backup file, such as &quot;no such file&quot;.</extracomment>
        <translation>de reservekopie: %1</translation>
    </message>
    <message>
        <source>they are the same file</source>
        <translation>het is hetzelfde bestand</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 is geen bestand</translation>
    </message>
    <message>
        <source>the backup is not usable: %1</source>
        <translation>de reservekopie is niet bruikbaar: %1</translation>
    </message>
    <message>
        <source>cannot copy the backup beside the diary: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>kan de reservekopie niet naast het dagboek kopiëren: %1</translation>
    </message>
    <message>
        <source>the diary is in use by another program</source>
        <translation>het dagboek is in gebruik door een ander programma</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Error while Query Execution...
</source>
        <extracomment>Followed on the next line by the SQL statement, which stays as it is.</extracomment>
        <translation>Fout bij het uitvoeren van de query…
</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>table %1 lacks the column(s) %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a list of columns, as the file names them.</extracomment>
        <translation>tabel %1 mist de kolom(men) %2</translation>
    </message>
    <message>
        <source>table %1 must start with the columns %2 (it starts with %3)</source>
        <extracomment>%1 is a table&apos;s name, %2 and %3 lists of its columns, as the file names them.</extracomment>
        <translation>tabel %1 moet beginnen met de kolommen %2 (hij begint met %3)</translation>
    </message>
    <message>
        <source>the rows of table prefs cannot be read</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is.</extracomment>
        <translation>de rijen van tabel prefs kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>table prefs holds %1 rows; the diary needs exactly one</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is; %1 is a number of rows.</extracomment>
        <translatorcomment>pl: the count is not known to be plural here (it is not a %n); the wording avoids declining it.</translatorcomment>
        <translation>tabel prefs bevat %1 rijen; het dagboek heeft er precies één nodig</translation>
    </message>
    <message>
        <source>it is not a readable SQLite database</source>
        <translation>het bestand is geen leesbare SQLite-database</translation>
    </message>
    <message>
        <source>table %1 is missing</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>tabel %1 ontbreekt</translation>
    </message>
    <message>
        <source>the columns of table %1 cannot be read</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>de kolommen van tabel %1 kunnen niet worden gelezen</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>het is een map</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>de SQLite-engine kan het niet openen</translation>
    </message>
    <message>
        <source>it is a Tresvane diary</source>
        <translation>het bestand is een Tresvane-dagboek</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>het bestand bestaat niet</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>het is een leeg bestand</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>het bestand kan niet worden gelezen: %1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>het bestand is geen database</translation>
    </message>
    <message>
        <source>it is damaged: the SQLite engine cannot read it</source>
        <translation>het bestand is beschadigd: de SQLite-engine kan het niet lezen</translation>
    </message>
    <message>
        <source>it lacks the table %1</source>
        <extracomment>%1 names the table as the file does (entry, medtype, medlocation, prefs): it stays as it is.</extracomment>
        <translation>het bestand mist de tabel %1</translation>
    </message>
    <message>
        <source>it lacks the tables %1</source>
        <translation>het bestand mist de tabellen %1</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>het bestand is in gebruik door een ander programma</translation>
    </message>
    <message>
        <source>%1 is a Tresvane diary</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>%1 is een Tresvane-dagboek</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 bestaat niet</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 kan niet worden gelezen: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: the SQLite engine cannot read it</source>
        <translation>%1 is beschadigd: de SQLite-engine kan het niet lezen</translation>
    </message>
    <message>
        <source>%1 is in use by another program; try again when it has finished</source>
        <translation>%1 is in gebruik door een ander programma; probeer het opnieuw als dat klaar is</translation>
    </message>
    <message>
        <source>%1 is not a Tresvane diary: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it is not a diary, such as &quot;it is an empty file&quot;.</extracomment>
        <translation>%1 is geen Tresvane-dagboek: %2</translation>
    </message>
    <message>
        <source>the diary was made by a newer version of Tresvane, and this version does not change it, so that nothing in it is damaged</source>
        <translation>het dagboek is gemaakt door een nieuwere versie van Tresvane; deze versie wijzigt het niet, zodat er niets in beschadigd raakt</translation>
    </message>
    <message>
        <source>the diary could not be upgraded to hold insulin doses, because no backup of it could be made first</source>
        <translatorcomment>&quot;Upgraded&quot;: the diary file gains the columns for doses; not a program update.</translatorcomment>
        <translation>het dagboek kon niet worden bijgewerkt om insulinedoses te bewaren, omdat er eerst geen reservekopie van kon worden gemaakt</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>unbalanced quotes</source>
        <translation>ongepaarde aanhalingstekens</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>geen geldige UTF-8</translation>
    </message>
    <message>
        <source>a field over 10 MB</source>
        <translation>een veld groter dan 10 MB</translation>
    </message>
    <message>
        <source>not a date and time (YYYY-MM-DD HH:MM:SS): %1</source>
        <extracomment>YYYY-MM-DD HH:MM:SS is the form the file must hold; it stays as it is.</extracomment>
        <translatorcomment>YYYY-MM-DD HH:MM:SS is the form the file must hold, so it stays in English letters.</translatorcomment>
        <translation>geen datum en tijd (YYYY-MM-DD HH:MM:SS): %1</translation>
    </message>
    <message>
        <source>a text holds a NUL character</source>
        <translation>een tekst bevat een NUL-teken</translation>
    </message>
    <message>
        <source>%1 is not a number: %2</source>
        <extracomment>%1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it stays as it is. %2 is the value, quoted.</extracomment>
        <translation>%1 is geen getal: %2</translation>
    </message>
    <message>
        <source>medicine_kind is not one of rapid, long, mixed, other: %1</source>
        <extracomment>medicine_kind, rapid, long, mixed and other are the file&apos;s own words: they stay as they are.</extracomment>
        <translation>medicine_kind is niet een van rapid, long, mixed, other: %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>de SQLite-engine kan het dagboek niet openen</translation>
    </message>
    <message>
        <source>the entry of %1 holds text that is not valid UTF-8, which JSON cannot carry; export it as CSV</source>
        <extracomment>%1 is the entry&apos;s date and time as the diary stores it.</extracomment>
        <translation>de invoer van %1 bevat tekst die geen geldige UTF-8 is en die JSON niet kan bevatten; exporteer hem als CSV</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>de invoeren van het dagboek konden niet worden gelezen (een beschadigd bestand, of geen dagboek)</translation>
    </message>
    <message>
        <source>the export could not be written</source>
        <translation>de export kon niet worden geschreven</translation>
    </message>
</context>
<context>
    <name>ForeignImport</name>
    <message>
        <source>a day&apos;s total of the pump&apos;s automatic insulin, not one dose</source>
        <translation>het dagtotaal van de automatische insuline van de pomp, geen afzonderlijke dosis</translation>
    </message>
    <message>
        <source>a bolus of which 0 U was delivered</source>
        <translation>een bolus waarvan 0 E is toegediend</translation>
    </message>
    <message>
        <source>the pump&apos;s basal rate (%1 %2): a rate, not a dose</source>
        <extracomment>%1 is the export&apos;s column title, %2 the rate it holds.</extracomment>
        <translation>de basaalstand van de pomp (%1 %2): een snelheid, geen dosis</translation>
    </message>
    <message>
        <source>a recorder event (%1 %2)</source>
        <extracomment>%1 is the export&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>een gebeurtenis van de recorder (%1 %2)</translation>
    </message>
    <message>
        <source>a pump event (%1 %2)</source>
        <translation>een gebeurtenis van de pomp (%1 %2)</translation>
    </message>
    <message>
        <source>a row without a reading, dose or carbohydrates</source>
        <translation>een rij zonder meting, dosis of koolhydraten</translation>
    </message>
    <message>
        <source>the file is not text (not UTF-8 or UTF-16)</source>
        <translation>het bestand is geen tekst (geen UTF-8 of UTF-16)</translation>
    </message>
    <message>
        <source>UTF-16 cannot be converted on this computer (iconv: %1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>UTF-16 kan op deze computer niet worden omgezet (iconv: %1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 but ends inside a character</source>
        <extracomment>%1 is the place in the file, counted in bytes from its start.</extracomment>
        <translation>het bestand is UTF-16 maar eindigt midden in een teken</translation>
    </message>
    <message>
        <source>the file is UTF-16 but holds a byte pair that is no character, at byte %1</source>
        <translation>het bestand is UTF-16 maar bevat bij byte %1 een bytepaar dat geen teken is</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>het bestand kan niet worden gelezen (%1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 and over 256 MB; save it as UTF-8 and import that</source>
        <translation>het bestand is UTF-16 en groter dan 256 MB; sla het op als UTF-8 en importeer dat</translation>
    </message>
    <message>
        <source>the patient&apos;s details (%1)</source>
        <extracomment>%1 is the export&apos;s event type, such as FirstName.</extracomment>
        <translation>de gegevens van de patiënt (%1)</translation>
    </message>
    <message>
        <source>the details of a device</source>
        <translation>de gegevens van een apparaat</translation>
    </message>
    <message>
        <source>an alert setting</source>
        <extracomment>%1 is the export&apos;s name of the alert, such as High.</extracomment>
        <translation>een waarschuwingsinstelling</translation>
    </message>
    <message>
        <source>an alert setting (%1)</source>
        <translation>een waarschuwingsinstelling (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Stands for the event type of a row that gives none.</extracomment>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>an event of type %1</source>
        <extracomment>%1 is the export&apos;s event type, such as Exercise; %2 its subtype.</extracomment>
        <translation>een gebeurtenis van type %1</translation>
    </message>
    <message>
        <source>an event of type %1 (%2)</source>
        <translation>een gebeurtenis van type %1 (%2)</translation>
    </message>
    <message>
        <source>an event of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s event type, such as Insulin.</extracomment>
        <translation>een gebeurtenis van type %1 zonder waarde</translation>
    </message>
    <message>
        <source>the file is empty: a Diaguard backup starts with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>het bestand is leeg: een Diaguard-reservekopie begint met de regel &quot;meta&quot;</translation>
    </message>
    <message>
        <source>the file is not a Diaguard backup: it does not start with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>het bestand is geen Diaguard-reservekopie: het begint niet met de regel &quot;meta&quot;</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; line before any &quot;entry&quot; line</source>
        <extracomment>%1 is the kind of line as the file names it (measurement, entryTag, foodEaten); &quot;entry&quot; stays as it is, too.</extracomment>
        <translation>een regel &quot;%1&quot; vóór elke regel &quot;entry&quot;</translation>
    </message>
    <message>
        <source>an entry without its date and time</source>
        <translation>een invoer zonder datum en tijd</translation>
    </message>
    <message>
        <source>line %1: the %2 value &quot;%3&quot; is not a number</source>
        <extracomment>%1 is a line number; %2 the measurement&apos;s category as the file names it (bloodsugar, insulin, meal, ...); %3 the value.</extracomment>
        <translation>regel %1: de %2-waarde &quot;%3&quot; is geen getal</translation>
    </message>
    <message>
        <source>a meal without carbohydrates</source>
        <translation>een maaltijd zonder koolhydraten</translation>
    </message>
    <message>
        <source>an entry without values</source>
        <translation>een invoer zonder waarden</translation>
    </message>
    <message>
        <source>FreeStyle Libre export (LibreView)</source>
        <translatorcomment>Brand names stay as they are; only the word export is translated.</translatorcomment>
        <translation>FreeStyle Libre-export (LibreView)</translation>
    </message>
    <message>
        <source>FreeStyle Libre desktop software export</source>
        <translation>export van de FreeStyle Libre-desktopsoftware</translation>
    </message>
    <message>
        <source>Dexcom Clarity export</source>
        <translation>Dexcom Clarity-export</translation>
    </message>
    <message>
        <source>Medtronic CareLink export</source>
        <translation>Medtronic CareLink-export</translation>
    </message>
    <message>
        <source>Medtronic iPro2 export</source>
        <translation>Medtronic iPro2-export</translation>
    </message>
    <message>
        <source>mySugr export</source>
        <translation>mySugr-export</translation>
    </message>
    <message>
        <source>Nightscout, xDrip+ or AndroidAPS export (JSON)</source>
        <translation>export van Nightscout, xDrip+ of AndroidAPS (JSON)</translation>
    </message>
    <message>
        <source>Diaguard backup (CSV)</source>
        <translation>Diaguard-reservekopie (CSV)</translation>
    </message>
    <message>
        <source>no glucose readings</source>
        <translation>geen glucosemetingen</translation>
    </message>
    <message>
        <source>readings in %1, as the diary</source>
        <extracomment>%1 is the glucose unit (mg/dL or mmol/L) of the file&apos;s readings and of the diary.</extracomment>
        <translation>metingen in %1, zoals het dagboek</translation>
    </message>
    <message>
        <source>converted from %1 to %2</source>
        <translatorcomment>The readings are what is converted (feminine plural in fr/es/it).</translatorcomment>
        <translation>omgerekend van %1 naar %2</translation>
    </message>
    <message>
        <source>the file does not say the unit of its readings; they are taken as %1</source>
        <extracomment>%1 is the diary&apos;s glucose unit (mg/dL or mmol/L).</extracomment>
        <translation>het bestand vermeldt de eenheid van de metingen niet; ze worden gelezen als %1</translation>
    </message>
    <message>
        <source>the record type &quot;%1&quot; is not a number from 0 to 6</source>
        <extracomment>%1 is what the export&apos;s Record Type column holds.</extracomment>
        <translation>het recordtype &quot;%1&quot; is geen getal van 0 tot en met 6</translation>
    </message>
    <message>
        <source>a blood ketone reading, which the diary does not keep</source>
        <translation>een bloedketonmeting, die het dagboek niet bewaart</translation>
    </message>
    <message>
        <source>the reader&apos;s clock set from %1 to %2</source>
        <extracomment>%1 and %2 are the times as the export writes them.</extracomment>
        <translation>de klok van de lezer verzet van %1 naar %2</translation>
    </message>
    <message>
        <source>a record of type %1, which holds nothing the diary keeps</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>een record van type %1, dat niets bevat wat het dagboek bewaart</translation>
    </message>
    <message>
        <source>a record of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>een record van type %1 zonder waarde</translation>
    </message>
    <message>
        <source>an entry without glucose, insulin, carbohydrates or a note (activity, weight, blood pressure and the like have no place in the diary)</source>
        <translation>een invoer zonder glucose, insuline, koolhydraten of notitie (activiteit, gewicht, bloeddruk en dergelijke horen niet in het dagboek)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry without a number in &quot;%1&quot;</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it (sgv, mbg): it stays as it is.</extracomment>
        <translatorcomment>An entry of the other program&apos;s file, not one of the diary.</translatorcomment>
        <translation>een &quot;%1&quot;-item zonder getal in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>a sensor status code (sgv %1), not a reading</source>
        <extracomment>%1 is the code, a number; sgv is the file&apos;s word for a sensor reading.</extracomment>
        <translation>een statuscode van de sensor (sgv %1), geen meting</translation>
    </message>
    <message>
        <source>a sensor calibration (cal)</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it.</extracomment>
        <translation>een kalibratie van de sensor (cal)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry</source>
        <translation>een &quot;%1&quot;-item</translation>
    </message>
    <message>
        <source>Temp Basal (a pump&apos;s basal rate, not a dose)</source>
        <extracomment>Temp Basal is the file&apos;s event type: it stays as it is.</extracomment>
        <translation>Temp Basal (een basaalstand van de pomp, geen dosis)</translation>
    </message>
    <message>
        <source>%1 (priming the pump)</source>
        <extracomment>%1 is the file&apos;s event type.</extracomment>
        <translation>%1 (vullen van de pomp)</translation>
    </message>
    <message>
        <source>a treatment without insulin, carbs, glucose or notes</source>
        <extracomment>%1 is the file&apos;s event type, such as Meal Bolus.</extracomment>
        <translation>een behandeling zonder insuline, koolhydraten, glucose of notities</translation>
    </message>
    <message>
        <source>%1 without insulin, carbs, glucose or notes</source>
        <translation>%1 zonder insuline, koolhydraten, glucose of notities</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>het bestand is leeg</translation>
    </message>
    <message>
        <source>the file is not Nightscout&apos;s JSON: it does not start with [ or {</source>
        <translation>het bestand is geen JSON van Nightscout: het begint niet met [ of {</translation>
    </message>
    <message>
        <source>an element of the array that is not an object</source>
        <translation>een element van de array dat geen object is</translation>
    </message>
    <message>
        <source>the file ends inside this object: it may have been cut short</source>
        <translation>het bestand eindigt midden in dit object: het is misschien afgebroken</translation>
    </message>
    <message>
        <source>an object over 1 MB, larger than any Nightscout entry or treatment</source>
        <translation>een object groter dan 1 MB, groter dan elk item of elke behandeling van Nightscout</translation>
    </message>
    <message>
        <source>this object is not valid JSON</source>
        <translation>dit object is geen geldige JSON</translation>
    </message>
    <message>
        <source>an object without a time (no dateString, created_at, date or mills)</source>
        <extracomment>dateString, created_at, date and mills are the file&apos;s keys: they stay as they are.</extracomment>
        <translation>een object zonder tijd (geen dateString, created_at, date of mills)</translation>
    </message>
    <message>
        <source>an object that is neither a Nightscout entry nor a treatment</source>
        <translation>een object dat geen item en geen behandeling van Nightscout is</translation>
    </message>
    <message>
        <source>the file ends before its closing bracket: it may have been cut short</source>
        <translation>het bestand eindigt vóór de sluitende haak: het is misschien afgebroken</translation>
    </message>
    <message>
        <source>glucose is not a finite number</source>
        <translation>glucose is geen eindig getal</translation>
    </message>
    <message>
        <source>rapid-acting insulin is not a finite number</source>
        <translation>snelwerkende insuline is geen eindig getal</translation>
    </message>
    <message>
        <source>long-acting insulin is not a finite number</source>
        <translation>langwerkende insuline is geen eindig getal</translation>
    </message>
    <message>
        <source>insulin is not a finite number</source>
        <translation>insuline is geen eindig getal</translation>
    </message>
    <message>
        <source>carbohydrates is not a finite number</source>
        <translation>koolhydraten is geen eindig getal</translation>
    </message>
    <message>
        <source>glucose is below zero: %1</source>
        <translation>glucose is kleiner dan nul: %1</translation>
    </message>
    <message>
        <source>rapid-acting insulin is below zero: %1</source>
        <translation>snelwerkende insuline is kleiner dan nul: %1</translation>
    </message>
    <message>
        <source>long-acting insulin is below zero: %1</source>
        <translation>langwerkende insuline is kleiner dan nul: %1</translation>
    </message>
    <message>
        <source>insulin is below zero: %1</source>
        <translation>insuline is kleiner dan nul: %1</translation>
    </message>
    <message>
        <source>carbohydrates is below zero: %1</source>
        <translation>koolhydraten is kleiner dan nul: %1</translation>
    </message>
    <message>
        <source>every date reads both as day/month/year and as month/day/year (no day is past the 12th); choose the order the file&apos;s dates are written in</source>
        <translation>elke datum is te lezen als dag/maand/jaar en als maand/dag/jaar (geen dag ligt na de 12e); kies de volgorde waarin de datums van het bestand zijn geschreven</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>geen waarde</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>geen datum en tijd</translation>
    </message>
    <message>
        <source>not a date and time (%1): %2</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year; %2 is the file&apos;s text, quoted.</extracomment>
        <translation>geen datum en tijd (%1): %2</translation>
    </message>
    <message>
        <source>not a date and time: %1</source>
        <translation>geen datum en tijd: %1</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2 or %3</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 and %3 are orders of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>de datumvolgorde is niet gekozen, en %1 is alleen te lezen als %2 of %3</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 is an order of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>de datumvolgorde is niet gekozen, en %1 is alleen te lezen als %2</translation>
    </message>
    <message>
        <source>the row has no date and time</source>
        <translation>de rij heeft geen datum en tijd</translation>
    </message>
    <message>
        <source>no line among the first %1 has the columns %2 of a %3; only English exports are read: export the file again in English, or import it with a mapping of its columns</source>
        <extracomment>%1 is a number of lines, %2 the other program&apos;s column titles (they stay English), %3 the name of the export, such as &quot;Dexcom Clarity export&quot;.</extracomment>
        <translatorcomment>%3 is an export&apos;s name standing alone (after a colon), so it needs no case ending.</translatorcomment>
        <translation>geen van de eerste %1 regels heeft de kolommen %2 (verwacht voor: %3); alleen Engelstalige exports worden gelezen: exporteer het bestand opnieuw in het Engels, of importeer het met een koppeling van de kolommen</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number</source>
        <extracomment>%1 is the other program&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>%1 bevat &quot;%2&quot;, wat geen getal is</translation>
    </message>
    <message>
        <source>a sensor reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <extracomment>%1 is what the file holds instead of a number, such as &quot;Lo&quot; or &quot;High&quot;.</extracomment>
        <translation>een sensormeting van &quot;%1&quot;, buiten het bereik dat hij meet: geen getal om op te slaan</translation>
    </message>
    <message>
        <source>a meter reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <translation>een meting van de bloedglucosemeter van &quot;%1&quot;, buiten het bereik dat hij meet: geen getal om op te slaan</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the first line is not the header %1 of a Tresvane CSV file; another program&apos;s CSV needs --map</source>
        <extracomment>%1 is the header line as the file must hold it; --map is an option of tresvane-db.</extracomment>
        <translation>de eerste regel is niet de kopregel %1 van een Tresvane-CSV-bestand; de CSV van een ander programma heeft --map nodig</translation>
    </message>
    <message>
        <source>the diary is locked by another program, read-only or damaged</source>
        <translation>het dagboek is vergrendeld door een ander programma, alleen-lezen of beschadigd</translation>
    </message>
    <message>
        <source>the SQLite engine refused to store the entries (the disk may be full)</source>
        <translation>de SQLite-engine weigerde de invoeren op te slaan (de schijf is misschien vol)</translation>
    </message>
    <message>
        <source>the diary is not of the kind this program writes, and was not upgraded</source>
        <translation>het dagboek is niet van het soort dat dit programma schrijft, en is niet bijgewerkt</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>de invoeren van het dagboek konden niet worden gelezen (een beschadigd bestand, of geen dagboek)</translation>
    </message>
    <message>
        <source>the SQLite engine could not commit the import; the diary is as it was</source>
        <translation>de SQLite-engine kon de import niet vastleggen; het dagboek is ongewijzigd</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>de SQLite-engine kan het dagboek niet openen</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>geen JSON-object</translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, smbg, ...); it stays as it is.</extracomment>
        <translation>het veld %1 ontbreekt</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, medicine, ...); it stays as it is.</extracomment>
        <translation>%1 is geen tekst</translation>
    </message>
    <message>
        <source>the first line does not name the format %1</source>
        <extracomment>%1 is the format&apos;s name as the file writes it.</extracomment>
        <translation>de eerste regel noemt het formaat %1 niet</translation>
    </message>
    <message>
        <source>the file is of a later version of the format than this program reads</source>
        <translation>het bestand heeft een latere versie van het formaat dan dit programma leest</translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the row, %1 are expected.</extracomment>
        <translation>
            <numerusform>verkeerd aantal kolommen: %n veld, %1 verwacht</numerusform>
            <numerusform>verkeerd aantal kolommen: %n velden, %1 verwacht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong field count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the line, %1 are expected.</extracomment>
        <translation>
            <numerusform>verkeerd aantal velden: %n veld, %1 verwacht</numerusform>
            <numerusform>verkeerd aantal velden: %n velden, %1 verwacht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, at least %1 expected</source>
        <extracomment>%n fields are in the row, at least %1 are expected.</extracomment>
        <translation>
            <numerusform>verkeerd aantal kolommen: %n veld, minstens %1 verwacht</numerusform>
            <numerusform>verkeerd aantal kolommen: %n velden, minstens %1 verwacht</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mapping</name>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <extracomment>KEY=VALUE is the form of the mapping&apos;s items, as the user types them: it stays as it is.</extracomment>
        <translatorcomment>KEY=VALUE is what is typed, so it stays in English.</translatorcomment>
        <translation>&apos;%1&apos; heeft niet de vorm KEY=VALUE</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>jaar-maand-dag</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dag/maand/jaar</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>maand/dag/jaar</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more after its closing quote</source>
        <translation>&apos;%1&apos; heeft nog meer na het sluitende aanhalingsteken</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no closing quote</source>
        <translation>&apos;%1&apos; heeft geen sluitend aanhalingsteken</translation>
    </message>
    <message>
        <source>unknown mapping &apos;%1&apos; (keys: %2)</source>
        <extracomment>%2 lists the keys and their values, which stay as they are.</extracomment>
        <translation>onbekende koppeling &apos;%1&apos; (sleutels: %2)</translation>
    </message>
    <message>
        <source>the mapping needs date=COLUMN</source>
        <extracomment>date=COLUMN is what the user types: &quot;date&quot; stays as it is.</extracomment>
        <translatorcomment>date=COLUMN is what is typed, so it stays in English.</translatorcomment>
        <translation>de koppeling heeft date=COLUMN nodig</translation>
    </message>
    <message>
        <source>the file has no header line naming its columns</source>
        <translation>het bestand heeft geen kopregel met de namen van de kolommen</translation>
    </message>
    <message>
        <source>the file has no column &apos;%1&apos;</source>
        <translation>het bestand heeft geen kolom &apos;%1&apos;</translation>
    </message>
    <message>
        <source>delimiter: comma</source>
        <translation>scheidingsteken: komma</translation>
    </message>
    <message>
        <source>delimiter: semicolon</source>
        <translation>scheidingsteken: puntkomma</translation>
    </message>
    <message>
        <source>delimiter: tab</source>
        <translation>scheidingsteken: tab</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>decimale komma</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>decimale punt</translation>
    </message>
    <message>
        <source>dates %1, AM/PM times</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year.</extracomment>
        <translation>datums %1, tijden met AM/PM</translation>
    </message>
    <message>
        <source>dates %1, 24-hour times</source>
        <translation>datums %1, tijden in 24-uursnotatie</translation>
    </message>
    <message>
        <source>header on line %1</source>
        <translation>kopregel op regel %1</translation>
    </message>
    <message>
        <source>glucose in mg/dL</source>
        <translation>glucose in mg/dL</translation>
    </message>
    <message>
        <source>glucose in mmol/L</source>
        <translation>glucose in mmol/L</translation>
    </message>
</context>
</TS>
