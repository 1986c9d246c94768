<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Backup</name>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>il file è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il file è danneggiato</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>il file non è un database</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>impossibile scrivere la copia</translation>
    </message>
    <message>
        <source>a read or a write failed</source>
        <translation>una lettura o una scrittura non è riuscita</translation>
    </message>
    <message>
        <source>the SQLite engine failed (error %1)</source>
        <extracomment>%1 is the engine&apos;s error number.</extracomment>
        <translation>il motore SQLite non è riuscito (errore %1)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>non è un file</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file names, %3 the system&apos;s reason.</extracomment>
        <translation>impossibile rinominare %1 in %2: %3</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 esiste già</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>il motore SQLite non riesce ad aprirlo</translation>
    </message>
    <message>
        <source>it is damaged: PRAGMA quick_check reports &quot;%1&quot;</source>
        <extracomment>PRAGMA quick_check is the engine&apos;s command: it stays as it is; %1 is what it reports, in English.</extracomment>
        <translation>il file è danneggiato: PRAGMA quick_check riporta «%1»</translation>
    </message>
    <message>
        <source>cannot back up %1: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 why not.</extracomment>
        <translation>impossibile fare una copia di sicurezza di %1: %2</translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile creare la cartella delle copie di sicurezza %1: %2</translation>
    </message>
    <message>
        <source>a backup named %1 already exists</source>
        <translation>esiste già una copia di sicurezza di nome %1</translation>
    </message>
    <message>
        <source>cannot write in the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere nella cartella delle copie di sicurezza %1: %2</translation>
    </message>
    <message>
        <source>the copy of %1 failed its check and was deleted: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 what the check found.</extracomment>
        <translation>la copia di %1 non ha superato il controllo ed è stata eliminata: %2</translation>
    </message>
    <message>
        <source>cannot write the copy of %1 to the disk: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile scrivere la copia di %1 sul disco: %2</translation>
    </message>
    <message>
        <source>cannot name the copy %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile dare alla copia il nome %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <extracomment>%1 is a file name, %2 why not.</extracomment>
        <translatorcomment>&quot;Aside&quot;: the file is renamed and kept beside the new one, not deleted.</translatorcomment>
        <translation>impossibile spostare da parte %1: %2</translation>
    </message>
    <message>
        <source>cannot restore %1 from %2: %3</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the backup&apos;s, %3 why not.</extracomment>
        <translation>impossibile ripristinare %1 da %2: %3</translation>
    </message>
    <message>
        <source>the backup: %1</source>
        <extracomment>%1 says what is wrong with the backup file, such as &quot;no such file&quot;.</extracomment>
        <translation>la copia di sicurezza: %1</translation>
    </message>
    <message>
        <source>they are the same file</source>
        <translation>sono lo stesso file</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 non è un file</translation>
    </message>
    <message>
        <source>the backup is not usable: %1</source>
        <translation>la copia di sicurezza non è utilizzabile: %1</translation>
    </message>
    <message>
        <source>cannot copy the backup beside the diary: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile copiare la copia di sicurezza accanto al diario: %1</translation>
    </message>
    <message>
        <source>the diary is in use by another program</source>
        <translation>il diario è in uso da parte di un altro programma</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Error while Query Execution...
</source>
        <extracomment>Followed on the next line by the SQL statement, which stays as it is.</extracomment>
        <translation>Errore durante l’esecuzione della query…
</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>table %1 lacks the column(s) %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a list of columns, as the file names them.</extracomment>
        <translation>alla tabella %1 mancano le colonne %2</translation>
    </message>
    <message>
        <source>table %1 must start with the columns %2 (it starts with %3)</source>
        <extracomment>%1 is a table&apos;s name, %2 and %3 lists of its columns, as the file names them.</extracomment>
        <translation>la tabella %1 deve iniziare con le colonne %2 (inizia con %3)</translation>
    </message>
    <message>
        <source>the rows of table prefs cannot be read</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is.</extracomment>
        <translation>impossibile leggere le righe della tabella prefs</translation>
    </message>
    <message>
        <source>table prefs holds %1 rows; the diary needs exactly one</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is; %1 is a number of rows.</extracomment>
        <translatorcomment>pl: the count is not known to be plural here (it is not a %n); the wording avoids declining it.</translatorcomment>
        <translation>la tabella prefs contiene %1 righe; il diario ne richiede esattamente una</translation>
    </message>
    <message>
        <source>it is not a readable SQLite database</source>
        <translation>il file non è un database SQLite leggibile</translation>
    </message>
    <message>
        <source>table %1 is missing</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>manca la tabella %1</translation>
    </message>
    <message>
        <source>the columns of table %1 cannot be read</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>impossibile leggere le colonne della tabella %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>è una cartella</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>il motore SQLite non riesce ad aprirlo</translation>
    </message>
    <message>
        <source>it is a Tresvane diary</source>
        <translation>il file è un diario di Tresvane</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>il file non esiste</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>è un file vuoto</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile leggere il file: %1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>il file non è un database</translation>
    </message>
    <message>
        <source>it is damaged: the SQLite engine cannot read it</source>
        <translation>il file è danneggiato: il motore SQLite non riesce a leggerlo</translation>
    </message>
    <message>
        <source>it lacks the table %1</source>
        <extracomment>%1 names the table as the file does (entry, medtype, medlocation, prefs): it stays as it is.</extracomment>
        <translation>al file manca la tabella %1</translation>
    </message>
    <message>
        <source>it lacks the tables %1</source>
        <translation>al file mancano le tabelle %1</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>il file è in uso da parte di un altro programma</translation>
    </message>
    <message>
        <source>%1 is a Tresvane diary</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>%1 è un diario di Tresvane</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 non esiste</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>impossibile leggere %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: the SQLite engine cannot read it</source>
        <translation>%1 è danneggiato: il motore SQLite non riesce a leggerlo</translation>
    </message>
    <message>
        <source>%1 is in use by another program; try again when it has finished</source>
        <translation>%1 è in uso da parte di un altro programma; riprovare quando avrà finito</translation>
    </message>
    <message>
        <source>%1 is not a Tresvane diary: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it is not a diary, such as &quot;it is an empty file&quot;.</extracomment>
        <translation>%1 non è un diario di Tresvane: %2</translation>
    </message>
    <message>
        <source>the diary was made by a newer version of Tresvane, and this version does not change it, so that nothing in it is damaged</source>
        <translation>il diario è stato creato da una versione più recente di Tresvane e questa versione non lo modifica, per non danneggiarne il contenuto</translation>
    </message>
    <message>
        <source>the diary could not be upgraded to hold insulin doses, because no backup of it could be made first</source>
        <translatorcomment>&quot;Upgraded&quot;: the diary file gains the columns for doses; not a program update.</translatorcomment>
        <translation>non è stato possibile aggiornare il diario per registrare le dosi di insulina, perché prima non è stato possibile farne una copia di sicurezza</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>unbalanced quotes</source>
        <translation>virgolette non bilanciate</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 non valido</translation>
    </message>
    <message>
        <source>a field over 10 MB</source>
        <translation>un campo di oltre 10 MB</translation>
    </message>
    <message>
        <source>not a date and time (YYYY-MM-DD HH:MM:SS): %1</source>
        <extracomment>YYYY-MM-DD HH:MM:SS is the form the file must hold; it stays as it is.</extracomment>
        <translatorcomment>YYYY-MM-DD HH:MM:SS is the form the file must hold, so it stays in English letters.</translatorcomment>
        <translation>non è una data e ora (YYYY-MM-DD HH:MM:SS): %1</translation>
    </message>
    <message>
        <source>a text holds a NUL character</source>
        <translation>un testo contiene un carattere NUL</translation>
    </message>
    <message>
        <source>%1 is not a number: %2</source>
        <extracomment>%1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it stays as it is. %2 is the value, quoted.</extracomment>
        <translation>%1 non è un numero: %2</translation>
    </message>
    <message>
        <source>medicine_kind is not one of rapid, long, mixed, other: %1</source>
        <extracomment>medicine_kind, rapid, long, mixed and other are the file&apos;s own words: they stay as they are.</extracomment>
        <translation>medicine_kind non è uno tra rapid, long, mixed, other: %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>il motore SQLite non riesce ad aprire il diario</translation>
    </message>
    <message>
        <source>the entry of %1 holds text that is not valid UTF-8, which JSON cannot carry; export it as CSV</source>
        <extracomment>%1 is the entry&apos;s date and time as the diary stores it.</extracomment>
        <translation>la voce del %1 contiene testo non in UTF-8 valido, che JSON non può contenere; esportarla come CSV</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>non è stato possibile leggere le voci del diario (file danneggiato o non è un diario)</translation>
    </message>
    <message>
        <source>the export could not be written</source>
        <translation>non è stato possibile scrivere l’esportazione</translation>
    </message>
</context>
<context>
    <name>ForeignImport</name>
    <message>
        <source>a day&apos;s total of the pump&apos;s automatic insulin, not one dose</source>
        <translation>il totale giornaliero dell’insulina automatica del microinfusore, non una dose</translation>
    </message>
    <message>
        <source>a bolus of which 0 U was delivered</source>
        <translation>un bolo di cui sono state erogate 0 U</translation>
    </message>
    <message>
        <source>the pump&apos;s basal rate (%1 %2): a rate, not a dose</source>
        <extracomment>%1 is the export&apos;s column title, %2 the rate it holds.</extracomment>
        <translation>la velocità basale del microinfusore (%1 %2): una velocità, non una dose</translation>
    </message>
    <message>
        <source>a recorder event (%1 %2)</source>
        <extracomment>%1 is the export&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>un evento del registratore (%1 %2)</translation>
    </message>
    <message>
        <source>a pump event (%1 %2)</source>
        <translation>un evento del microinfusore (%1 %2)</translation>
    </message>
    <message>
        <source>a row without a reading, dose or carbohydrates</source>
        <translation>una riga senza misurazione, dose o carboidrati</translation>
    </message>
    <message>
        <source>the file is not text (not UTF-8 or UTF-16)</source>
        <translation>il file non è testo (né UTF-8 né UTF-16)</translation>
    </message>
    <message>
        <source>UTF-16 cannot be converted on this computer (iconv: %1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile convertire UTF-16 su questo computer (iconv: %1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 but ends inside a character</source>
        <extracomment>%1 is the place in the file, counted in bytes from its start.</extracomment>
        <translation>il file è UTF-16 ma termina a metà di un carattere</translation>
    </message>
    <message>
        <source>the file is UTF-16 but holds a byte pair that is no character, at byte %1</source>
        <translation>il file è UTF-16 ma contiene una coppia di byte che non è un carattere, al byte %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossibile leggere il file (%1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 and over 256 MB; save it as UTF-8 and import that</source>
        <translation>il file è UTF-16 e supera 256 MB; salvarlo come UTF-8 e importare quello</translation>
    </message>
    <message>
        <source>the patient&apos;s details (%1)</source>
        <extracomment>%1 is the export&apos;s event type, such as FirstName.</extracomment>
        <translation>i dati del paziente (%1)</translation>
    </message>
    <message>
        <source>the details of a device</source>
        <translation>i dati di un dispositivo</translation>
    </message>
    <message>
        <source>an alert setting</source>
        <extracomment>%1 is the export&apos;s name of the alert, such as High.</extracomment>
        <translation>un’impostazione di avviso</translation>
    </message>
    <message>
        <source>an alert setting (%1)</source>
        <translation>un’impostazione di avviso (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Stands for the event type of a row that gives none.</extracomment>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>an event of type %1</source>
        <extracomment>%1 is the export&apos;s event type, such as Exercise; %2 its subtype.</extracomment>
        <translation>un evento di tipo %1</translation>
    </message>
    <message>
        <source>an event of type %1 (%2)</source>
        <translation>un evento di tipo %1 (%2)</translation>
    </message>
    <message>
        <source>an event of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s event type, such as Insulin.</extracomment>
        <translation>un evento di tipo %1 senza valore</translation>
    </message>
    <message>
        <source>the file is empty: a Diaguard backup starts with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>il file è vuoto: una copia di sicurezza di Diaguard inizia con la sua riga «meta»</translation>
    </message>
    <message>
        <source>the file is not a Diaguard backup: it does not start with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>il file non è una copia di sicurezza di Diaguard: non inizia con la riga «meta»</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; line before any &quot;entry&quot; line</source>
        <extracomment>%1 is the kind of line as the file names it (measurement, entryTag, foodEaten); &quot;entry&quot; stays as it is, too.</extracomment>
        <translation>una riga «%1» prima di qualsiasi riga «entry»</translation>
    </message>
    <message>
        <source>an entry without its date and time</source>
        <translation>una voce senza data e ora</translation>
    </message>
    <message>
        <source>line %1: the %2 value &quot;%3&quot; is not a number</source>
        <extracomment>%1 is a line number; %2 the measurement&apos;s category as the file names it (bloodsugar, insulin, meal, ...); %3 the value.</extracomment>
        <translation>riga %1: il valore %2 «%3» non è un numero</translation>
    </message>
    <message>
        <source>a meal without carbohydrates</source>
        <translation>un pasto senza carboidrati</translation>
    </message>
    <message>
        <source>an entry without values</source>
        <translation>una voce senza valori</translation>
    </message>
    <message>
        <source>FreeStyle Libre export (LibreView)</source>
        <translatorcomment>Brand names stay as they are; only the word export is translated.</translatorcomment>
        <translation>esportazione di FreeStyle Libre (LibreView)</translation>
    </message>
    <message>
        <source>FreeStyle Libre desktop software export</source>
        <translation>esportazione del software desktop di FreeStyle Libre</translation>
    </message>
    <message>
        <source>Dexcom Clarity export</source>
        <translation>esportazione di Dexcom Clarity</translation>
    </message>
    <message>
        <source>Medtronic CareLink export</source>
        <translation>esportazione di Medtronic CareLink</translation>
    </message>
    <message>
        <source>Medtronic iPro2 export</source>
        <translation>esportazione di Medtronic iPro2</translation>
    </message>
    <message>
        <source>mySugr export</source>
        <translation>esportazione di mySugr</translation>
    </message>
    <message>
        <source>Nightscout, xDrip+ or AndroidAPS export (JSON)</source>
        <translation>esportazione di Nightscout, xDrip+ o AndroidAPS (JSON)</translation>
    </message>
    <message>
        <source>Diaguard backup (CSV)</source>
        <translation>copia di sicurezza di Diaguard (CSV)</translation>
    </message>
    <message>
        <source>no glucose readings</source>
        <translation>nessuna misurazione della glicemia</translation>
    </message>
    <message>
        <source>readings in %1, as the diary</source>
        <extracomment>%1 is the glucose unit (mg/dL or mmol/L) of the file&apos;s readings and of the diary.</extracomment>
        <translation>misurazioni in %1, come il diario</translation>
    </message>
    <message>
        <source>converted from %1 to %2</source>
        <translatorcomment>The readings are what is converted (feminine plural in fr/es/it).</translatorcomment>
        <translation>convertite da %1 a %2</translation>
    </message>
    <message>
        <source>the file does not say the unit of its readings; they are taken as %1</source>
        <extracomment>%1 is the diary&apos;s glucose unit (mg/dL or mmol/L).</extracomment>
        <translation>il file non indica l’unità delle sue misurazioni; vengono lette come %1</translation>
    </message>
    <message>
        <source>the record type &quot;%1&quot; is not a number from 0 to 6</source>
        <extracomment>%1 is what the export&apos;s Record Type column holds.</extracomment>
        <translation>il tipo di record «%1» non è un numero da 0 a 6</translation>
    </message>
    <message>
        <source>a blood ketone reading, which the diary does not keep</source>
        <translation>una misurazione dei chetoni nel sangue, che il diario non conserva</translation>
    </message>
    <message>
        <source>the reader&apos;s clock set from %1 to %2</source>
        <extracomment>%1 and %2 are the times as the export writes them.</extracomment>
        <translation>l’orologio del lettore impostato da %1 a %2</translation>
    </message>
    <message>
        <source>a record of type %1, which holds nothing the diary keeps</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>un record di tipo %1, che non contiene nulla che il diario conservi</translation>
    </message>
    <message>
        <source>a record of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>un record di tipo %1 senza valore</translation>
    </message>
    <message>
        <source>an entry without glucose, insulin, carbohydrates or a note (activity, weight, blood pressure and the like have no place in the diary)</source>
        <translation>una voce senza glicemia, insulina, carboidrati o nota (attività, peso, pressione sanguigna e simili non trovano posto nel diario)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry without a number in &quot;%1&quot;</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it (sgv, mbg): it stays as it is.</extracomment>
        <translatorcomment>An entry of the other program&apos;s file, not one of the diary.</translatorcomment>
        <translation>una voce «%1» senza numero in «%1»</translation>
    </message>
    <message>
        <source>a sensor status code (sgv %1), not a reading</source>
        <extracomment>%1 is the code, a number; sgv is the file&apos;s word for a sensor reading.</extracomment>
        <translation>un codice di stato del sensore (sgv %1), non una misurazione</translation>
    </message>
    <message>
        <source>a sensor calibration (cal)</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it.</extracomment>
        <translation>una calibrazione del sensore (cal)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry</source>
        <translation>una voce «%1»</translation>
    </message>
    <message>
        <source>Temp Basal (a pump&apos;s basal rate, not a dose)</source>
        <extracomment>Temp Basal is the file&apos;s event type: it stays as it is.</extracomment>
        <translation>Temp Basal (una velocità basale del microinfusore, non una dose)</translation>
    </message>
    <message>
        <source>%1 (priming the pump)</source>
        <extracomment>%1 is the file&apos;s event type.</extracomment>
        <translation>%1 (riempimento del microinfusore)</translation>
    </message>
    <message>
        <source>a treatment without insulin, carbs, glucose or notes</source>
        <extracomment>%1 is the file&apos;s event type, such as Meal Bolus.</extracomment>
        <translation>un trattamento senza insulina, carboidrati, glicemia o note</translation>
    </message>
    <message>
        <source>%1 without insulin, carbs, glucose or notes</source>
        <translation>%1 senza insulina, carboidrati, glicemia o note</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>il file è vuoto</translation>
    </message>
    <message>
        <source>the file is not Nightscout&apos;s JSON: it does not start with [ or {</source>
        <translation>il file non è JSON di Nightscout: non inizia con [ o {</translation>
    </message>
    <message>
        <source>an element of the array that is not an object</source>
        <translation>un elemento dell’array che non è un oggetto</translation>
    </message>
    <message>
        <source>the file ends inside this object: it may have been cut short</source>
        <translation>il file termina all’interno di questo oggetto: potrebbe essere stato troncato</translation>
    </message>
    <message>
        <source>an object over 1 MB, larger than any Nightscout entry or treatment</source>
        <translation>un oggetto di oltre 1 MB, più grande di qualsiasi voce o trattamento di Nightscout</translation>
    </message>
    <message>
        <source>this object is not valid JSON</source>
        <translation>questo oggetto non è JSON valido</translation>
    </message>
    <message>
        <source>an object without a time (no dateString, created_at, date or mills)</source>
        <extracomment>dateString, created_at, date and mills are the file&apos;s keys: they stay as they are.</extracomment>
        <translation>un oggetto senza orario (nessun dateString, created_at, date o mills)</translation>
    </message>
    <message>
        <source>an object that is neither a Nightscout entry nor a treatment</source>
        <translation>un oggetto che non è né una voce né un trattamento di Nightscout</translation>
    </message>
    <message>
        <source>the file ends before its closing bracket: it may have been cut short</source>
        <translation>il file termina prima della parentesi quadra di chiusura: potrebbe essere stato troncato</translation>
    </message>
    <message>
        <source>glucose is not a finite number</source>
        <translation>la glicemia non è un numero finito</translation>
    </message>
    <message>
        <source>rapid-acting insulin is not a finite number</source>
        <translation>l’insulina rapida non è un numero finito</translation>
    </message>
    <message>
        <source>long-acting insulin is not a finite number</source>
        <translation>l’insulina basale non è un numero finito</translation>
    </message>
    <message>
        <source>insulin is not a finite number</source>
        <translation>l’insulina non è un numero finito</translation>
    </message>
    <message>
        <source>carbohydrates is not a finite number</source>
        <translation>i carboidrati non sono un numero finito</translation>
    </message>
    <message>
        <source>glucose is below zero: %1</source>
        <translation>la glicemia è sotto zero: %1</translation>
    </message>
    <message>
        <source>rapid-acting insulin is below zero: %1</source>
        <translation>l’insulina rapida è sotto zero: %1</translation>
    </message>
    <message>
        <source>long-acting insulin is below zero: %1</source>
        <translation>l’insulina basale è sotto zero: %1</translation>
    </message>
    <message>
        <source>insulin is below zero: %1</source>
        <translation>l’insulina è sotto zero: %1</translation>
    </message>
    <message>
        <source>carbohydrates is below zero: %1</source>
        <translation>i carboidrati sono sotto zero: %1</translation>
    </message>
    <message>
        <source>every date reads both as day/month/year and as month/day/year (no day is past the 12th); choose the order the file&apos;s dates are written in</source>
        <translation>ogni data si legge sia come giorno/mese/anno sia come mese/giorno/anno (nessun giorno supera il 12); scegliere l’ordine in cui sono scritte le date del file</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>nessun valore</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>nessuna data e ora</translation>
    </message>
    <message>
        <source>not a date and time (%1): %2</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year; %2 is the file&apos;s text, quoted.</extracomment>
        <translation>non è una data e ora (%1): %2</translation>
    </message>
    <message>
        <source>not a date and time: %1</source>
        <translation>non è una data e ora: %1</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2 or %3</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 and %3 are orders of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>l’ordine delle date non è scelto e %1 si legge solo come %2 o %3</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 is an order of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>l’ordine delle date non è scelto e %1 si legge solo come %2</translation>
    </message>
    <message>
        <source>the row has no date and time</source>
        <translation>la riga non ha data e ora</translation>
    </message>
    <message>
        <source>no line among the first %1 has the columns %2 of a %3; only English exports are read: export the file again in English, or import it with a mapping of its columns</source>
        <extracomment>%1 is a number of lines, %2 the other program&apos;s column titles (they stay English), %3 the name of the export, such as &quot;Dexcom Clarity export&quot;.</extracomment>
        <translatorcomment>%3 is an export&apos;s name standing alone (after a colon), so it needs no case ending.</translatorcomment>
        <translation>nessuna delle prime %1 righe ha le colonne %2 (previste per: %3); si leggono solo esportazioni in inglese: esportare di nuovo il file in inglese o importarlo con una mappatura delle sue colonne</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number</source>
        <extracomment>%1 is the other program&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>%1 contiene «%2», che non è un numero</translation>
    </message>
    <message>
        <source>a sensor reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <extracomment>%1 is what the file holds instead of a number, such as &quot;Lo&quot; or &quot;High&quot;.</extracomment>
        <translation>una misurazione del sensore di «%1», fuori dall’intervallo che misura: nessun numero da salvare</translation>
    </message>
    <message>
        <source>a meter reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <translation>una misurazione del glucometro di «%1», fuori dall’intervallo che misura: nessun numero da salvare</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the first line is not the header %1 of a Tresvane CSV file; another program&apos;s CSV needs --map</source>
        <extracomment>%1 is the header line as the file must hold it; --map is an option of tresvane-db.</extracomment>
        <translation>la prima riga non è l’intestazione %1 di un file CSV di Tresvane; il CSV di un altro programma richiede --map</translation>
    </message>
    <message>
        <source>the diary is locked by another program, read-only or damaged</source>
        <translation>il diario è bloccato da un altro programma, è di sola lettura o è danneggiato</translation>
    </message>
    <message>
        <source>the SQLite engine refused to store the entries (the disk may be full)</source>
        <translation>il motore SQLite ha rifiutato di salvare le voci (il disco potrebbe essere pieno)</translation>
    </message>
    <message>
        <source>the diary is not of the kind this program writes, and was not upgraded</source>
        <translation>il diario non è del tipo che questo programma scrive e non è stato aggiornato</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>non è stato possibile leggere le voci del diario (file danneggiato o non è un diario)</translation>
    </message>
    <message>
        <source>the SQLite engine could not commit the import; the diary is as it was</source>
        <translation>il motore SQLite non è riuscito a confermare l’importazione; il diario è rimasto com’era</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>il motore SQLite non riesce ad aprire il diario</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>non è un oggetto JSON</translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, smbg, ...); it stays as it is.</extracomment>
        <translation>manca il campo %1</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, medicine, ...); it stays as it is.</extracomment>
        <translation>%1 non è un testo</translation>
    </message>
    <message>
        <source>the first line does not name the format %1</source>
        <extracomment>%1 is the format&apos;s name as the file writes it.</extracomment>
        <translation>la prima riga non indica il formato %1</translation>
    </message>
    <message>
        <source>the file is of a later version of the format than this program reads</source>
        <translation>il file è di una versione del formato più recente di quella che questo programma legge</translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the row, %1 are expected.</extracomment>
        <translation>
            <numerusform>numero di colonne errato: %n campo, previsti %1</numerusform>
            <numerusform>numero di colonne errato: %n campi, previsti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong field count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the line, %1 are expected.</extracomment>
        <translation>
            <numerusform>numero di campi errato: %n campo, previsti %1</numerusform>
            <numerusform>numero di campi errato: %n campi, previsti %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, at least %1 expected</source>
        <extracomment>%n fields are in the row, at least %1 are expected.</extracomment>
        <translation>
            <numerusform>numero di colonne errato: %n campo, previsti almeno %1</numerusform>
            <numerusform>numero di colonne errato: %n campi, previsti almeno %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mapping</name>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <extracomment>KEY=VALUE is the form of the mapping&apos;s items, as the user types them: it stays as it is.</extracomment>
        <translatorcomment>KEY=VALUE is what is typed, so it stays in English.</translatorcomment>
        <translation>«%1» non è nella forma KEY=VALUE</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>anno-mese-giorno</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>giorno/mese/anno</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mese/giorno/anno</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more after its closing quote</source>
        <translation>«%1» ha altro testo dopo le virgolette di chiusura</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no closing quote</source>
        <translation>«%1» non ha le virgolette di chiusura</translation>
    </message>
    <message>
        <source>unknown mapping &apos;%1&apos; (keys: %2)</source>
        <extracomment>%2 lists the keys and their values, which stay as they are.</extracomment>
        <translation>mappatura sconosciuta «%1» (chiavi: %2)</translation>
    </message>
    <message>
        <source>the mapping needs date=COLUMN</source>
        <extracomment>date=COLUMN is what the user types: &quot;date&quot; stays as it is.</extracomment>
        <translatorcomment>date=COLUMN is what is typed, so it stays in English.</translatorcomment>
        <translation>la mappatura richiede date=COLUMN</translation>
    </message>
    <message>
        <source>the file has no header line naming its columns</source>
        <translation>il file non ha una riga di intestazione che nomini le sue colonne</translation>
    </message>
    <message>
        <source>the file has no column &apos;%1&apos;</source>
        <translation>il file non ha nessuna colonna «%1»</translation>
    </message>
    <message>
        <source>delimiter: comma</source>
        <translation>separatore: virgola</translation>
    </message>
    <message>
        <source>delimiter: semicolon</source>
        <translation>separatore: punto e virgola</translation>
    </message>
    <message>
        <source>delimiter: tab</source>
        <translation>separatore: tabulazione</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>virgola decimale</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>punto decimale</translation>
    </message>
    <message>
        <source>dates %1, AM/PM times</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year.</extracomment>
        <translation>date %1, orari AM/PM</translation>
    </message>
    <message>
        <source>dates %1, 24-hour times</source>
        <translation>date %1, orari nel formato 24 ore</translation>
    </message>
    <message>
        <source>header on line %1</source>
        <translation>intestazione alla riga %1</translation>
    </message>
    <message>
        <source>glucose in mg/dL</source>
        <translation>glicemia in mg/dL</translation>
    </message>
    <message>
        <source>glucose in mmol/L</source>
        <translation>glicemia in mmol/L</translation>
    </message>
</context>
</TS>
