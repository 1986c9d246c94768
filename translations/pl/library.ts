<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Backup</name>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>plik jest używany przez inny program</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>plik jest uszkodzony</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>plik nie jest bazą danych</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>nie można zapisać kopii</translation>
    </message>
    <message>
        <source>a read or a write failed</source>
        <translation>odczyt lub zapis nie powiódł się</translation>
    </message>
    <message>
        <source>the SQLite engine failed (error %1)</source>
        <extracomment>%1 is the engine&apos;s error number.</extracomment>
        <translation>silnik SQLite zawiódł (błąd %1)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>nie ma takiego pliku</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>to nie jest plik</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file names, %3 the system&apos;s reason.</extracomment>
        <translation>nie można zmienić nazwy %1 na %2: %3</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 już istnieje</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>silnik SQLite nie może go otworzyć</translation>
    </message>
    <message>
        <source>it is damaged: PRAGMA quick_check reports &quot;%1&quot;</source>
        <extracomment>PRAGMA quick_check is the engine&apos;s command: it stays as it is; %1 is what it reports, in English.</extracomment>
        <translation>plik jest uszkodzony: PRAGMA quick_check zgłasza „%1”</translation>
    </message>
    <message>
        <source>cannot back up %1: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 why not.</extracomment>
        <translation>nie można utworzyć kopii zapasowej %1: %2</translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można utworzyć folderu kopii zapasowych %1: %2</translation>
    </message>
    <message>
        <source>a backup named %1 already exists</source>
        <translation>kopia zapasowa o nazwie %1 już istnieje</translation>
    </message>
    <message>
        <source>cannot write in the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można zapisywać w folderze kopii zapasowych %1: %2</translation>
    </message>
    <message>
        <source>the copy of %1 failed its check and was deleted: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 what the check found.</extracomment>
        <translation>kopia %1 nie przeszła sprawdzenia i została usunięta: %2</translation>
    </message>
    <message>
        <source>cannot write the copy of %1 to the disk: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można zapisać kopii %1 na dysku: %2</translation>
    </message>
    <message>
        <source>cannot name the copy %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można nadać kopii nazwy %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <extracomment>%1 is a file name, %2 why not.</extracomment>
        <translatorcomment>&quot;Aside&quot;: the file is renamed and kept beside the new one, not deleted.</translatorcomment>
        <translation>nie można odłożyć %1 na bok: %2</translation>
    </message>
    <message>
        <source>cannot restore %1 from %2: %3</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the backup&apos;s, %3 why not.</extracomment>
        <translation>nie można przywrócić %1 z %2: %3</translation>
    </message>
    <message>
        <source>the backup: %1</source>
        <extracomment>%1 says what is wrong with the backup file, such as &quot;no such file&quot;.</extracomment>
        <translation>kopia zapasowa: %1</translation>
    </message>
    <message>
        <source>they are the same file</source>
        <translation>to ten sam plik</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 nie jest plikiem</translation>
    </message>
    <message>
        <source>the backup is not usable: %1</source>
        <translation>kopii zapasowej nie można użyć: %1</translation>
    </message>
    <message>
        <source>cannot copy the backup beside the diary: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można skopiować kopii zapasowej obok dzienniczka: %1</translation>
    </message>
    <message>
        <source>the diary is in use by another program</source>
        <translation>dzienniczek jest używany przez inny program</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Error while Query Execution...
</source>
        <extracomment>Followed on the next line by the SQL statement, which stays as it is.</extracomment>
        <translation>Błąd podczas wykonywania zapytania…
</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>table %1 lacks the column(s) %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a list of columns, as the file names them.</extracomment>
        <translation>w tabeli %1 brakuje kolumn %2</translation>
    </message>
    <message>
        <source>table %1 must start with the columns %2 (it starts with %3)</source>
        <extracomment>%1 is a table&apos;s name, %2 and %3 lists of its columns, as the file names them.</extracomment>
        <translation>tabela %1 musi zaczynać się od kolumn %2 (zaczyna się od %3)</translation>
    </message>
    <message>
        <source>the rows of table prefs cannot be read</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is.</extracomment>
        <translation>nie można odczytać wierszy tabeli prefs</translation>
    </message>
    <message>
        <source>table prefs holds %1 rows; the diary needs exactly one</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is; %1 is a number of rows.</extracomment>
        <translatorcomment>pl: the count is not known to be plural here (it is not a %n); the wording avoids declining it.</translatorcomment>
        <translation>tabela prefs zawiera następującą liczbę wierszy: %1; dzienniczek wymaga dokładnie jednego</translation>
    </message>
    <message>
        <source>it is not a readable SQLite database</source>
        <translation>plik nie jest czytelną bazą danych SQLite</translation>
    </message>
    <message>
        <source>table %1 is missing</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>brak tabeli %1</translation>
    </message>
    <message>
        <source>the columns of table %1 cannot be read</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>nie można odczytać kolumn tabeli %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>to jest folder</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>to nie jest zwykły plik</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>silnik SQLite nie może go otworzyć</translation>
    </message>
    <message>
        <source>it is a Tresvane diary</source>
        <translation>plik jest dzienniczkiem Tresvane</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>plik nie istnieje</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>to pusty plik</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można odczytać pliku: %1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>plik nie jest bazą danych</translation>
    </message>
    <message>
        <source>it is damaged: the SQLite engine cannot read it</source>
        <translation>plik jest uszkodzony: silnik SQLite nie może go odczytać</translation>
    </message>
    <message>
        <source>it lacks the table %1</source>
        <extracomment>%1 names the table as the file does (entry, medtype, medlocation, prefs): it stays as it is.</extracomment>
        <translation>w pliku brakuje tabeli %1</translation>
    </message>
    <message>
        <source>it lacks the tables %1</source>
        <translation>w pliku brakuje tabel %1</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>plik jest używany przez inny program</translation>
    </message>
    <message>
        <source>%1 is a Tresvane diary</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>%1 jest dzienniczkiem Tresvane</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 nie istnieje</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>nie można odczytać %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: the SQLite engine cannot read it</source>
        <translation>plik %1 jest uszkodzony: silnik SQLite nie może go odczytać</translation>
    </message>
    <message>
        <source>%1 is in use by another program; try again when it has finished</source>
        <translation>plik %1 jest używany przez inny program; spróbuj ponownie, gdy skończy</translation>
    </message>
    <message>
        <source>%1 is not a Tresvane diary: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it is not a diary, such as &quot;it is an empty file&quot;.</extracomment>
        <translation>plik %1 nie jest dzienniczkiem Tresvane: %2</translation>
    </message>
    <message>
        <source>the diary was made by a newer version of Tresvane, and this version does not change it, so that nothing in it is damaged</source>
        <translation>dzienniczek został utworzony przez nowszą wersję programu Tresvane, a ta wersja go nie zmienia, aby niczego w nim nie uszkodzić</translation>
    </message>
    <message>
        <source>the diary could not be upgraded to hold insulin doses, because no backup of it could be made first</source>
        <translatorcomment>&quot;Upgraded&quot;: the diary file gains the columns for doses; not a program update.</translatorcomment>
        <translation>nie można było uaktualnić dzienniczka, aby przechowywał dawki insuliny, ponieważ nie udało się najpierw utworzyć jego kopii zapasowej</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>unbalanced quotes</source>
        <translation>niesparowane cudzysłowy</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>nieprawidłowy UTF-8</translation>
    </message>
    <message>
        <source>a field over 10 MB</source>
        <translation>pole większe niż 10 MB</translation>
    </message>
    <message>
        <source>not a date and time (YYYY-MM-DD HH:MM:SS): %1</source>
        <extracomment>YYYY-MM-DD HH:MM:SS is the form the file must hold; it stays as it is.</extracomment>
        <translatorcomment>YYYY-MM-DD HH:MM:SS is the form the file must hold, so it stays in English letters.</translatorcomment>
        <translation>to nie jest data i godzina (YYYY-MM-DD HH:MM:SS): %1</translation>
    </message>
    <message>
        <source>a text holds a NUL character</source>
        <translation>tekst zawiera znak NUL</translation>
    </message>
    <message>
        <source>%1 is not a number: %2</source>
        <extracomment>%1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it stays as it is. %2 is the value, quoted.</extracomment>
        <translation>%1 nie jest liczbą: %2</translation>
    </message>
    <message>
        <source>medicine_kind is not one of rapid, long, mixed, other: %1</source>
        <extracomment>medicine_kind, rapid, long, mixed and other are the file&apos;s own words: they stay as they are.</extracomment>
        <translation>medicine_kind nie jest jedną z wartości rapid, long, mixed, other: %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>silnik SQLite nie może otworzyć dzienniczka</translation>
    </message>
    <message>
        <source>the entry of %1 holds text that is not valid UTF-8, which JSON cannot carry; export it as CSV</source>
        <extracomment>%1 is the entry&apos;s date and time as the diary stores it.</extracomment>
        <translation>wpis z %1 zawiera tekst, który nie jest prawidłowym UTF-8, a tego JSON nie przeniesie; wyeksportuj go jako CSV</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>nie można było odczytać wpisów dzienniczka (uszkodzony plik albo to nie jest dzienniczek)</translation>
    </message>
    <message>
        <source>the export could not be written</source>
        <translation>nie można było zapisać eksportu</translation>
    </message>
</context>
<context>
    <name>ForeignImport</name>
    <message>
        <source>a day&apos;s total of the pump&apos;s automatic insulin, not one dose</source>
        <translation>dzienna suma automatycznej insuliny z pompy, a nie pojedyncza dawka</translation>
    </message>
    <message>
        <source>a bolus of which 0 U was delivered</source>
        <translation>bolus, z którego podano 0 j.</translation>
    </message>
    <message>
        <source>the pump&apos;s basal rate (%1 %2): a rate, not a dose</source>
        <extracomment>%1 is the export&apos;s column title, %2 the rate it holds.</extracomment>
        <translation>przepływ bazowy pompy (%1 %2): szybkość podawania, a nie dawka</translation>
    </message>
    <message>
        <source>a recorder event (%1 %2)</source>
        <extracomment>%1 is the export&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>zdarzenie rejestratora (%1 %2)</translation>
    </message>
    <message>
        <source>a pump event (%1 %2)</source>
        <translation>zdarzenie pompy (%1 %2)</translation>
    </message>
    <message>
        <source>a row without a reading, dose or carbohydrates</source>
        <translation>wiersz bez pomiaru, dawki ani węglowodanów</translation>
    </message>
    <message>
        <source>the file is not text (not UTF-8 or UTF-16)</source>
        <translation>plik nie jest tekstem (ani UTF-8, ani UTF-16)</translation>
    </message>
    <message>
        <source>UTF-16 cannot be converted on this computer (iconv: %1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>na tym komputerze nie można przekształcić UTF-16 (iconv: %1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 but ends inside a character</source>
        <extracomment>%1 is the place in the file, counted in bytes from its start.</extracomment>
        <translation>plik jest w UTF-16, ale kończy się w środku znaku</translation>
    </message>
    <message>
        <source>the file is UTF-16 but holds a byte pair that is no character, at byte %1</source>
        <translation>plik jest w UTF-16, ale zawiera parę bajtów, która nie jest znakiem, w bajcie %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>nie można odczytać pliku (%1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 and over 256 MB; save it as UTF-8 and import that</source>
        <translation>plik jest w UTF-16 i ma ponad 256 MB; zapisz go jako UTF-8 i zaimportuj ten plik</translation>
    </message>
    <message>
        <source>the patient&apos;s details (%1)</source>
        <extracomment>%1 is the export&apos;s event type, such as FirstName.</extracomment>
        <translation>dane pacjenta (%1)</translation>
    </message>
    <message>
        <source>the details of a device</source>
        <translation>dane urządzenia</translation>
    </message>
    <message>
        <source>an alert setting</source>
        <extracomment>%1 is the export&apos;s name of the alert, such as High.</extracomment>
        <translation>ustawienie alarmu</translation>
    </message>
    <message>
        <source>an alert setting (%1)</source>
        <translation>ustawienie alarmu (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Stands for the event type of a row that gives none.</extracomment>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>an event of type %1</source>
        <extracomment>%1 is the export&apos;s event type, such as Exercise; %2 its subtype.</extracomment>
        <translation>zdarzenie typu %1</translation>
    </message>
    <message>
        <source>an event of type %1 (%2)</source>
        <translation>zdarzenie typu %1 (%2)</translation>
    </message>
    <message>
        <source>an event of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s event type, such as Insulin.</extracomment>
        <translation>zdarzenie typu %1 bez wartości</translation>
    </message>
    <message>
        <source>the file is empty: a Diaguard backup starts with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>plik jest pusty: kopia zapasowa Diaguard zaczyna się od wiersza „meta”</translation>
    </message>
    <message>
        <source>the file is not a Diaguard backup: it does not start with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>plik nie jest kopią zapasową Diaguard: nie zaczyna się od wiersza „meta”</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; line before any &quot;entry&quot; line</source>
        <extracomment>%1 is the kind of line as the file names it (measurement, entryTag, foodEaten); &quot;entry&quot; stays as it is, too.</extracomment>
        <translation>wiersz „%1” przed jakimkolwiek wierszem „entry”</translation>
    </message>
    <message>
        <source>an entry without its date and time</source>
        <translation>wpis bez daty i godziny</translation>
    </message>
    <message>
        <source>line %1: the %2 value &quot;%3&quot; is not a number</source>
        <extracomment>%1 is a line number; %2 the measurement&apos;s category as the file names it (bloodsugar, insulin, meal, ...); %3 the value.</extracomment>
        <translation>wiersz %1: wartość %2 „%3” nie jest liczbą</translation>
    </message>
    <message>
        <source>a meal without carbohydrates</source>
        <translation>posiłek bez węglowodanów</translation>
    </message>
    <message>
        <source>an entry without values</source>
        <translation>wpis bez wartości</translation>
    </message>
    <message>
        <source>FreeStyle Libre export (LibreView)</source>
        <translatorcomment>Brand names stay as they are; only the word export is translated.</translatorcomment>
        <translation>eksport FreeStyle Libre (LibreView)</translation>
    </message>
    <message>
        <source>FreeStyle Libre desktop software export</source>
        <translation>eksport z programu FreeStyle Libre na komputer</translation>
    </message>
    <message>
        <source>Dexcom Clarity export</source>
        <translation>eksport Dexcom Clarity</translation>
    </message>
    <message>
        <source>Medtronic CareLink export</source>
        <translation>eksport Medtronic CareLink</translation>
    </message>
    <message>
        <source>Medtronic iPro2 export</source>
        <translation>eksport Medtronic iPro2</translation>
    </message>
    <message>
        <source>mySugr export</source>
        <translation>eksport mySugr</translation>
    </message>
    <message>
        <source>Nightscout, xDrip+ or AndroidAPS export (JSON)</source>
        <translation>eksport z Nightscout, xDrip+ lub AndroidAPS (JSON)</translation>
    </message>
    <message>
        <source>Diaguard backup (CSV)</source>
        <translation>kopia zapasowa Diaguard (CSV)</translation>
    </message>
    <message>
        <source>no glucose readings</source>
        <translation>brak pomiarów glikemii</translation>
    </message>
    <message>
        <source>readings in %1, as the diary</source>
        <extracomment>%1 is the glucose unit (mg/dL or mmol/L) of the file&apos;s readings and of the diary.</extracomment>
        <translation>pomiary w %1, tak jak w dzienniczku</translation>
    </message>
    <message>
        <source>converted from %1 to %2</source>
        <translatorcomment>The readings are what is converted (feminine plural in fr/es/it).</translatorcomment>
        <translation>przeliczone z %1 na %2</translation>
    </message>
    <message>
        <source>the file does not say the unit of its readings; they are taken as %1</source>
        <extracomment>%1 is the diary&apos;s glucose unit (mg/dL or mmol/L).</extracomment>
        <translation>plik nie podaje jednostki pomiarów; zostaną odczytane jako %1</translation>
    </message>
    <message>
        <source>the record type &quot;%1&quot; is not a number from 0 to 6</source>
        <extracomment>%1 is what the export&apos;s Record Type column holds.</extracomment>
        <translation>typ rekordu „%1” nie jest liczbą od 0 do 6</translation>
    </message>
    <message>
        <source>a blood ketone reading, which the diary does not keep</source>
        <translation>pomiar ketonów we krwi, którego dzienniczek nie przechowuje</translation>
    </message>
    <message>
        <source>the reader&apos;s clock set from %1 to %2</source>
        <extracomment>%1 and %2 are the times as the export writes them.</extracomment>
        <translation>zegar czytnika przestawiony z %1 na %2</translation>
    </message>
    <message>
        <source>a record of type %1, which holds nothing the diary keeps</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>rekord typu %1, który nie zawiera niczego, co przechowuje dzienniczek</translation>
    </message>
    <message>
        <source>a record of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>rekord typu %1 bez wartości</translation>
    </message>
    <message>
        <source>an entry without glucose, insulin, carbohydrates or a note (activity, weight, blood pressure and the like have no place in the diary)</source>
        <translation>wpis bez glukozy, insuliny, węglowodanów ani notatki (aktywność, waga, ciśnienie krwi i podobne nie mają miejsca w dzienniczku)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry without a number in &quot;%1&quot;</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it (sgv, mbg): it stays as it is.</extracomment>
        <translatorcomment>An entry of the other program&apos;s file, not one of the diary.</translatorcomment>
        <translation>wpis „%1” bez liczby w „%1”</translation>
    </message>
    <message>
        <source>a sensor status code (sgv %1), not a reading</source>
        <extracomment>%1 is the code, a number; sgv is the file&apos;s word for a sensor reading.</extracomment>
        <translation>kod stanu sensora (sgv %1), a nie pomiar</translation>
    </message>
    <message>
        <source>a sensor calibration (cal)</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it.</extracomment>
        <translation>kalibracja sensora (cal)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry</source>
        <translation>wpis „%1”</translation>
    </message>
    <message>
        <source>Temp Basal (a pump&apos;s basal rate, not a dose)</source>
        <extracomment>Temp Basal is the file&apos;s event type: it stays as it is.</extracomment>
        <translation>Temp Basal (przepływ bazowy pompy, a nie dawka)</translation>
    </message>
    <message>
        <source>%1 (priming the pump)</source>
        <extracomment>%1 is the file&apos;s event type.</extracomment>
        <translation>%1 (napełnianie pompy)</translation>
    </message>
    <message>
        <source>a treatment without insulin, carbs, glucose or notes</source>
        <extracomment>%1 is the file&apos;s event type, such as Meal Bolus.</extracomment>
        <translation>leczenie bez insuliny, węglowodanów, glukozy ani notatek</translation>
    </message>
    <message>
        <source>%1 without insulin, carbs, glucose or notes</source>
        <translation>%1 bez insuliny, węglowodanów, glukozy ani notatek</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>plik jest pusty</translation>
    </message>
    <message>
        <source>the file is not Nightscout&apos;s JSON: it does not start with [ or {</source>
        <translation>plik nie jest plikiem JSON z Nightscout: nie zaczyna się od [ ani {</translation>
    </message>
    <message>
        <source>an element of the array that is not an object</source>
        <translation>element tablicy, który nie jest obiektem</translation>
    </message>
    <message>
        <source>the file ends inside this object: it may have been cut short</source>
        <translation>plik kończy się wewnątrz tego obiektu: mógł zostać obcięty</translation>
    </message>
    <message>
        <source>an object over 1 MB, larger than any Nightscout entry or treatment</source>
        <translation>obiekt większy niż 1 MB, większy niż jakikolwiek wpis lub leczenie z Nightscout</translation>
    </message>
    <message>
        <source>this object is not valid JSON</source>
        <translation>ten obiekt nie jest prawidłowym JSON</translation>
    </message>
    <message>
        <source>an object without a time (no dateString, created_at, date or mills)</source>
        <extracomment>dateString, created_at, date and mills are the file&apos;s keys: they stay as they are.</extracomment>
        <translation>obiekt bez czasu (brak dateString, created_at, date ani mills)</translation>
    </message>
    <message>
        <source>an object that is neither a Nightscout entry nor a treatment</source>
        <translation>obiekt, który nie jest ani wpisem, ani leczeniem z Nightscout</translation>
    </message>
    <message>
        <source>the file ends before its closing bracket: it may have been cut short</source>
        <translation>plik kończy się przed nawiasem zamykającym: mógł zostać obcięty</translation>
    </message>
    <message>
        <source>glucose is not a finite number</source>
        <translation>glukoza nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>rapid-acting insulin is not a finite number</source>
        <translation>insulina szybkodziałająca nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>long-acting insulin is not a finite number</source>
        <translation>insulina długodziałająca nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>insulin is not a finite number</source>
        <translation>insulina nie jest liczbą skończoną</translation>
    </message>
    <message>
        <source>carbohydrates is not a finite number</source>
        <translation>węglowodany nie są liczbą skończoną</translation>
    </message>
    <message>
        <source>glucose is below zero: %1</source>
        <translation>glukoza jest mniejsza od zera: %1</translation>
    </message>
    <message>
        <source>rapid-acting insulin is below zero: %1</source>
        <translation>insulina szybkodziałająca jest mniejsza od zera: %1</translation>
    </message>
    <message>
        <source>long-acting insulin is below zero: %1</source>
        <translation>insulina długodziałająca jest mniejsza od zera: %1</translation>
    </message>
    <message>
        <source>insulin is below zero: %1</source>
        <translation>insulina jest mniejsza od zera: %1</translation>
    </message>
    <message>
        <source>carbohydrates is below zero: %1</source>
        <translation>węglowodany są mniejsze od zera: %1</translation>
    </message>
    <message>
        <source>every date reads both as day/month/year and as month/day/year (no day is past the 12th); choose the order the file&apos;s dates are written in</source>
        <translation>każdą datę można odczytać jako dzień/miesiąc/rok i jako miesiąc/dzień/rok (żaden dzień nie przekracza 12); wybierz kolejność, w jakiej zapisano daty w pliku</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>brak wartości</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>brak daty i godziny</translation>
    </message>
    <message>
        <source>not a date and time (%1): %2</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year; %2 is the file&apos;s text, quoted.</extracomment>
        <translation>to nie jest data i godzina (%1): %2</translation>
    </message>
    <message>
        <source>not a date and time: %1</source>
        <translation>to nie jest data i godzina: %1</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2 or %3</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 and %3 are orders of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>nie wybrano kolejności w dacie, a %1 można odczytać tylko jako %2 lub %3</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 is an order of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>nie wybrano kolejności w dacie, a %1 można odczytać tylko jako %2</translation>
    </message>
    <message>
        <source>the row has no date and time</source>
        <translation>wiersz nie ma daty i godziny</translation>
    </message>
    <message>
        <source>no line among the first %1 has the columns %2 of a %3; only English exports are read: export the file again in English, or import it with a mapping of its columns</source>
        <extracomment>%1 is a number of lines, %2 the other program&apos;s column titles (they stay English), %3 the name of the export, such as &quot;Dexcom Clarity export&quot;.</extracomment>
        <translatorcomment>%3 is an export&apos;s name standing alone (after a colon), so it needs no case ending.</translatorcomment>
        <translation>żaden z pierwszych wierszy (%1) nie ma kolumn %2 (oczekiwanych dla: %3); odczytywane są tylko eksporty w języku angielskim: wyeksportuj plik ponownie po angielsku albo zaimportuj go z przypisaniem kolumn</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number</source>
        <extracomment>%1 is the other program&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>%1 zawiera „%2”, co nie jest liczbą</translation>
    </message>
    <message>
        <source>a sensor reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <extracomment>%1 is what the file holds instead of a number, such as &quot;Lo&quot; or &quot;High&quot;.</extracomment>
        <translation>pomiar sensora „%1” poza zakresem, który mierzy: brak liczby do zapisania</translation>
    </message>
    <message>
        <source>a meter reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <translation>pomiar glukometru „%1” poza zakresem, który mierzy: brak liczby do zapisania</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the first line is not the header %1 of a Tresvane CSV file; another program&apos;s CSV needs --map</source>
        <extracomment>%1 is the header line as the file must hold it; --map is an option of tresvane-db.</extracomment>
        <translation>pierwszy wiersz nie jest nagłówkiem %1 pliku CSV programu Tresvane; plik CSV innego programu wymaga --map</translation>
    </message>
    <message>
        <source>the diary is locked by another program, read-only or damaged</source>
        <translation>dzienniczek jest zablokowany przez inny program, tylko do odczytu albo uszkodzony</translation>
    </message>
    <message>
        <source>the SQLite engine refused to store the entries (the disk may be full)</source>
        <translation>silnik SQLite odmówił zapisania wpisów (dysk może być pełny)</translation>
    </message>
    <message>
        <source>the diary is not of the kind this program writes, and was not upgraded</source>
        <translation>dzienniczek nie jest tego rodzaju, jaki zapisuje ten program, i nie został uaktualniony</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>nie można było odczytać wpisów dzienniczka (uszkodzony plik albo to nie jest dzienniczek)</translation>
    </message>
    <message>
        <source>the SQLite engine could not commit the import; the diary is as it was</source>
        <translation>silnik SQLite nie mógł zatwierdzić importu; dzienniczek pozostał bez zmian</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>silnik SQLite nie może otworzyć dzienniczka</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>to nie jest obiekt JSON</translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, smbg, ...); it stays as it is.</extracomment>
        <translation>brak pola %1</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, medicine, ...); it stays as it is.</extracomment>
        <translation>%1 nie jest tekstem</translation>
    </message>
    <message>
        <source>the first line does not name the format %1</source>
        <extracomment>%1 is the format&apos;s name as the file writes it.</extracomment>
        <translation>pierwszy wiersz nie podaje formatu %1</translation>
    </message>
    <message>
        <source>the file is of a later version of the format than this program reads</source>
        <translation>plik jest w nowszej wersji formatu niż ta, którą odczytuje ten program</translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the row, %1 are expected.</extracomment>
        <translation>
            <numerusform>nieprawidłowa liczba kolumn: %n pole, oczekiwano %1</numerusform>
            <numerusform>nieprawidłowa liczba kolumn: %n pola, oczekiwano %1</numerusform>
            <numerusform>nieprawidłowa liczba kolumn: %n pól, oczekiwano %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong field count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the line, %1 are expected.</extracomment>
        <translation>
            <numerusform>nieprawidłowa liczba pól: %n pole, oczekiwano %1</numerusform>
            <numerusform>nieprawidłowa liczba pól: %n pola, oczekiwano %1</numerusform>
            <numerusform>nieprawidłowa liczba pól: %n pól, oczekiwano %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, at least %1 expected</source>
        <extracomment>%n fields are in the row, at least %1 are expected.</extracomment>
        <translation>
            <numerusform>nieprawidłowa liczba kolumn: %n pole, oczekiwano co najmniej %1</numerusform>
            <numerusform>nieprawidłowa liczba kolumn: %n pola, oczekiwano co najmniej %1</numerusform>
            <numerusform>nieprawidłowa liczba kolumn: %n pól, oczekiwano co najmniej %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mapping</name>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <extracomment>KEY=VALUE is the form of the mapping&apos;s items, as the user types them: it stays as it is.</extracomment>
        <translatorcomment>KEY=VALUE is what is typed, so it stays in English.</translatorcomment>
        <translation>„%1” nie ma postaci KEY=VALUE</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>rok-miesiąc-dzień</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dzień/miesiąc/rok</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>miesiąc/dzień/rok</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more after its closing quote</source>
        <translation>„%1” ma coś jeszcze po cudzysłowie zamykającym</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no closing quote</source>
        <translation>„%1” nie ma cudzysłowu zamykającego</translation>
    </message>
    <message>
        <source>unknown mapping &apos;%1&apos; (keys: %2)</source>
        <extracomment>%2 lists the keys and their values, which stay as they are.</extracomment>
        <translation>nieznane przypisanie „%1” (klucze: %2)</translation>
    </message>
    <message>
        <source>the mapping needs date=COLUMN</source>
        <extracomment>date=COLUMN is what the user types: &quot;date&quot; stays as it is.</extracomment>
        <translatorcomment>date=COLUMN is what is typed, so it stays in English.</translatorcomment>
        <translation>przypisanie wymaga date=COLUMN</translation>
    </message>
    <message>
        <source>the file has no header line naming its columns</source>
        <translation>plik nie ma wiersza nagłówka z nazwami kolumn</translation>
    </message>
    <message>
        <source>the file has no column &apos;%1&apos;</source>
        <translation>plik nie ma kolumny „%1”</translation>
    </message>
    <message>
        <source>delimiter: comma</source>
        <translation>separator: przecinek</translation>
    </message>
    <message>
        <source>delimiter: semicolon</source>
        <translation>separator: średnik</translation>
    </message>
    <message>
        <source>delimiter: tab</source>
        <translation>separator: tabulator</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>przecinek dziesiętny</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>kropka dziesiętna</translation>
    </message>
    <message>
        <source>dates %1, AM/PM times</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year.</extracomment>
        <translation>daty %1, godziny AM/PM</translation>
    </message>
    <message>
        <source>dates %1, 24-hour times</source>
        <translation>daty %1, godziny w formacie 24-godzinnym</translation>
    </message>
    <message>
        <source>header on line %1</source>
        <translation>nagłówek w wierszu %1</translation>
    </message>
    <message>
        <source>glucose in mg/dL</source>
        <translation>glukoza w mg/dL</translation>
    </message>
    <message>
        <source>glucose in mmol/L</source>
        <translation>glukoza w mmol/L</translation>
    </message>
</context>
</TS>
