<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Backup</name>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>el archivo está en uso por otro programa</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>el archivo está dañado</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>el archivo no es una base de datos</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>no se puede escribir la copia</translation>
    </message>
    <message>
        <source>a read or a write failed</source>
        <translation>ha fallado una lectura o una escritura</translation>
    </message>
    <message>
        <source>the SQLite engine failed (error %1)</source>
        <extracomment>%1 is the engine&apos;s error number.</extracomment>
        <translation>el motor SQLite ha fallado (error %1)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file names, %3 the system&apos;s reason.</extracomment>
        <translation>no se puede cambiar el nombre de %1 a %2: %3</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 ya existe</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>el motor SQLite no puede abrirlo</translation>
    </message>
    <message>
        <source>it is damaged: PRAGMA quick_check reports &quot;%1&quot;</source>
        <extracomment>PRAGMA quick_check is the engine&apos;s command: it stays as it is; %1 is what it reports, in English.</extracomment>
        <translation>el archivo está dañado: PRAGMA quick_check informa «%1»</translation>
    </message>
    <message>
        <source>cannot back up %1: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 why not.</extracomment>
        <translation>no se puede hacer una copia de seguridad de %1: %2</translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede crear la carpeta de copias de seguridad %1: %2</translation>
    </message>
    <message>
        <source>a backup named %1 already exists</source>
        <translation>ya existe una copia de seguridad llamada %1</translation>
    </message>
    <message>
        <source>cannot write in the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir en la carpeta de copias de seguridad %1: %2</translation>
    </message>
    <message>
        <source>the copy of %1 failed its check and was deleted: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 what the check found.</extracomment>
        <translation>la copia de %1 no superó la comprobación y se ha eliminado: %2</translation>
    </message>
    <message>
        <source>cannot write the copy of %1 to the disk: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede escribir la copia de %1 en el disco: %2</translation>
    </message>
    <message>
        <source>cannot name the copy %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede dar a la copia el nombre %1: %2</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <extracomment>%1 is a file name, %2 why not.</extracomment>
        <translatorcomment>&quot;Aside&quot;: the file is renamed and kept beside the new one, not deleted.</translatorcomment>
        <translation>no se puede apartar %1: %2</translation>
    </message>
    <message>
        <source>cannot restore %1 from %2: %3</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the backup&apos;s, %3 why not.</extracomment>
        <translation>no se puede restaurar %1 desde %2: %3</translation>
    </message>
    <message>
        <source>the backup: %1</source>
        <extracomment>%1 says what is wrong with the backup file, such as &quot;no such file&quot;.</extracomment>
        <translation>la copia de seguridad: %1</translation>
    </message>
    <message>
        <source>they are the same file</source>
        <translation>son el mismo archivo</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 no es un archivo</translation>
    </message>
    <message>
        <source>the backup is not usable: %1</source>
        <translation>la copia de seguridad no se puede usar: %1</translation>
    </message>
    <message>
        <source>cannot copy the backup beside the diary: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede copiar la copia de seguridad junto al diario: %1</translation>
    </message>
    <message>
        <source>the diary is in use by another program</source>
        <translation>el diario está en uso por otro programa</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Error while Query Execution...
</source>
        <extracomment>Followed on the next line by the SQL statement, which stays as it is.</extracomment>
        <translation>Error al ejecutar la consulta…
</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>table %1 lacks the column(s) %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a list of columns, as the file names them.</extracomment>
        <translation>a la tabla %1 le faltan las columnas %2</translation>
    </message>
    <message>
        <source>table %1 must start with the columns %2 (it starts with %3)</source>
        <extracomment>%1 is a table&apos;s name, %2 and %3 lists of its columns, as the file names them.</extracomment>
        <translation>la tabla %1 debe empezar por las columnas %2 (empieza por %3)</translation>
    </message>
    <message>
        <source>the rows of table prefs cannot be read</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is.</extracomment>
        <translation>no se pueden leer las filas de la tabla prefs</translation>
    </message>
    <message>
        <source>table prefs holds %1 rows; the diary needs exactly one</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is; %1 is a number of rows.</extracomment>
        <translatorcomment>pl: the count is not known to be plural here (it is not a %n); the wording avoids declining it.</translatorcomment>
        <translation>la tabla prefs tiene %1 filas; el diario necesita exactamente una</translation>
    </message>
    <message>
        <source>it is not a readable SQLite database</source>
        <translation>el archivo no es una base de datos SQLite legible</translation>
    </message>
    <message>
        <source>table %1 is missing</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>falta la tabla %1</translation>
    </message>
    <message>
        <source>the columns of table %1 cannot be read</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>no se pueden leer las columnas de la tabla %1</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>es una carpeta</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>el motor SQLite no puede abrirlo</translation>
    </message>
    <message>
        <source>it is a Tresvane diary</source>
        <translation>el archivo es un diario de Tresvane</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>el archivo no existe</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>es un archivo vacío</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>el archivo no es una base de datos</translation>
    </message>
    <message>
        <source>it is damaged: the SQLite engine cannot read it</source>
        <translation>el archivo está dañado: el motor SQLite no puede leerlo</translation>
    </message>
    <message>
        <source>it lacks the table %1</source>
        <extracomment>%1 names the table as the file does (entry, medtype, medlocation, prefs): it stays as it is.</extracomment>
        <translation>al archivo le falta la tabla %1</translation>
    </message>
    <message>
        <source>it lacks the tables %1</source>
        <translation>al archivo le faltan las tablas %1</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>el archivo está en uso por otro programa</translation>
    </message>
    <message>
        <source>%1 is a Tresvane diary</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>%1 es un diario de Tresvane</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 no existe</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>no se puede leer %1: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: the SQLite engine cannot read it</source>
        <translation>%1 está dañado: el motor SQLite no puede leerlo</translation>
    </message>
    <message>
        <source>%1 is in use by another program; try again when it has finished</source>
        <translation>%1 está en uso por otro programa; vuelva a intentarlo cuando haya terminado</translation>
    </message>
    <message>
        <source>%1 is not a Tresvane diary: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it is not a diary, such as &quot;it is an empty file&quot;.</extracomment>
        <translation>%1 no es un diario de Tresvane: %2</translation>
    </message>
    <message>
        <source>the diary was made by a newer version of Tresvane, and this version does not change it, so that nothing in it is damaged</source>
        <translation>el diario lo creó una versión más reciente de Tresvane, y esta versión no lo modifica para no dañar nada de su contenido</translation>
    </message>
    <message>
        <source>the diary could not be upgraded to hold insulin doses, because no backup of it could be made first</source>
        <translatorcomment>&quot;Upgraded&quot;: the diary file gains the columns for doses; not a program update.</translatorcomment>
        <translation>no se pudo actualizar el diario para guardar dosis de insulina, porque antes no se pudo hacer una copia de seguridad</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>unbalanced quotes</source>
        <translation>comillas desparejadas</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 no válido</translation>
    </message>
    <message>
        <source>a field over 10 MB</source>
        <translation>un campo de más de 10 MB</translation>
    </message>
    <message>
        <source>not a date and time (YYYY-MM-DD HH:MM:SS): %1</source>
        <extracomment>YYYY-MM-DD HH:MM:SS is the form the file must hold; it stays as it is.</extracomment>
        <translatorcomment>YYYY-MM-DD HH:MM:SS is the form the file must hold, so it stays in English letters.</translatorcomment>
        <translation>no es una fecha y hora (YYYY-MM-DD HH:MM:SS): %1</translation>
    </message>
    <message>
        <source>a text holds a NUL character</source>
        <translation>un texto contiene un carácter NUL</translation>
    </message>
    <message>
        <source>%1 is not a number: %2</source>
        <extracomment>%1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it stays as it is. %2 is the value, quoted.</extracomment>
        <translation>%1 no es un número: %2</translation>
    </message>
    <message>
        <source>medicine_kind is not one of rapid, long, mixed, other: %1</source>
        <extracomment>medicine_kind, rapid, long, mixed and other are the file&apos;s own words: they stay as they are.</extracomment>
        <translation>medicine_kind no es ninguno de rapid, long, mixed, other: %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>el motor SQLite no puede abrir el diario</translation>
    </message>
    <message>
        <source>the entry of %1 holds text that is not valid UTF-8, which JSON cannot carry; export it as CSV</source>
        <extracomment>%1 is the entry&apos;s date and time as the diary stores it.</extracomment>
        <translation>el registro del %1 contiene texto que no es UTF-8 válido, que JSON no puede llevar; expórtelo como CSV</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>no se pudieron leer los registros del diario (un archivo dañado, o no es un diario)</translation>
    </message>
    <message>
        <source>the export could not be written</source>
        <translation>no se pudo escribir la exportación</translation>
    </message>
</context>
<context>
    <name>ForeignImport</name>
    <message>
        <source>a day&apos;s total of the pump&apos;s automatic insulin, not one dose</source>
        <translation>el total diario de la insulina automática de la bomba, no una dosis</translation>
    </message>
    <message>
        <source>a bolus of which 0 U was delivered</source>
        <translation>un bolo del que se administraron 0 UI</translation>
    </message>
    <message>
        <source>the pump&apos;s basal rate (%1 %2): a rate, not a dose</source>
        <extracomment>%1 is the export&apos;s column title, %2 the rate it holds.</extracomment>
        <translation>la tasa basal de la bomba (%1 %2): una tasa, no una dosis</translation>
    </message>
    <message>
        <source>a recorder event (%1 %2)</source>
        <extracomment>%1 is the export&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>un evento del registrador (%1 %2)</translation>
    </message>
    <message>
        <source>a pump event (%1 %2)</source>
        <translation>un evento de la bomba (%1 %2)</translation>
    </message>
    <message>
        <source>a row without a reading, dose or carbohydrates</source>
        <translation>una fila sin medición, dosis ni hidratos de carbono</translation>
    </message>
    <message>
        <source>the file is not text (not UTF-8 or UTF-16)</source>
        <translation>el archivo no es texto (ni UTF-8 ni UTF-16)</translation>
    </message>
    <message>
        <source>UTF-16 cannot be converted on this computer (iconv: %1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede convertir UTF-16 en este equipo (iconv: %1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 but ends inside a character</source>
        <extracomment>%1 is the place in the file, counted in bytes from its start.</extracomment>
        <translation>el archivo es UTF-16 pero termina en mitad de un carácter</translation>
    </message>
    <message>
        <source>the file is UTF-16 but holds a byte pair that is no character, at byte %1</source>
        <translation>el archivo es UTF-16 pero contiene un par de bytes que no es un carácter, en el byte %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>no se puede leer el archivo (%1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 and over 256 MB; save it as UTF-8 and import that</source>
        <translation>el archivo es UTF-16 y ocupa más de 256 MB; guárdelo como UTF-8 e importe ese</translation>
    </message>
    <message>
        <source>the patient&apos;s details (%1)</source>
        <extracomment>%1 is the export&apos;s event type, such as FirstName.</extracomment>
        <translation>los datos del paciente (%1)</translation>
    </message>
    <message>
        <source>the details of a device</source>
        <translation>los datos de un dispositivo</translation>
    </message>
    <message>
        <source>an alert setting</source>
        <extracomment>%1 is the export&apos;s name of the alert, such as High.</extracomment>
        <translation>un ajuste de alerta</translation>
    </message>
    <message>
        <source>an alert setting (%1)</source>
        <translation>un ajuste de alerta (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Stands for the event type of a row that gives none.</extracomment>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>an event of type %1</source>
        <extracomment>%1 is the export&apos;s event type, such as Exercise; %2 its subtype.</extracomment>
        <translation>un evento de tipo %1</translation>
    </message>
    <message>
        <source>an event of type %1 (%2)</source>
        <translation>un evento de tipo %1 (%2)</translation>
    </message>
    <message>
        <source>an event of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s event type, such as Insulin.</extracomment>
        <translation>un evento de tipo %1 sin valor</translation>
    </message>
    <message>
        <source>the file is empty: a Diaguard backup starts with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>el archivo está vacío: una copia de seguridad de Diaguard empieza por su línea «meta»</translation>
    </message>
    <message>
        <source>the file is not a Diaguard backup: it does not start with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>el archivo no es una copia de seguridad de Diaguard: no empieza por la línea «meta»</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; line before any &quot;entry&quot; line</source>
        <extracomment>%1 is the kind of line as the file names it (measurement, entryTag, foodEaten); &quot;entry&quot; stays as it is, too.</extracomment>
        <translation>una línea «%1» antes de cualquier línea «entry»</translation>
    </message>
    <message>
        <source>an entry without its date and time</source>
        <translation>un registro sin fecha ni hora</translation>
    </message>
    <message>
        <source>line %1: the %2 value &quot;%3&quot; is not a number</source>
        <extracomment>%1 is a line number; %2 the measurement&apos;s category as the file names it (bloodsugar, insulin, meal, ...); %3 the value.</extracomment>
        <translation>línea %1: el valor de %2 «%3» no es un número</translation>
    </message>
    <message>
        <source>a meal without carbohydrates</source>
        <translation>una comida sin hidratos de carbono</translation>
    </message>
    <message>
        <source>an entry without values</source>
        <translation>un registro sin valores</translation>
    </message>
    <message>
        <source>FreeStyle Libre export (LibreView)</source>
        <translatorcomment>Brand names stay as they are; only the word export is translated.</translatorcomment>
        <translation>exportación de FreeStyle Libre (LibreView)</translation>
    </message>
    <message>
        <source>FreeStyle Libre desktop software export</source>
        <translation>exportación del software de escritorio de FreeStyle Libre</translation>
    </message>
    <message>
        <source>Dexcom Clarity export</source>
        <translation>exportación de Dexcom Clarity</translation>
    </message>
    <message>
        <source>Medtronic CareLink export</source>
        <translation>exportación de Medtronic CareLink</translation>
    </message>
    <message>
        <source>Medtronic iPro2 export</source>
        <translation>exportación de Medtronic iPro2</translation>
    </message>
    <message>
        <source>mySugr export</source>
        <translation>exportación de mySugr</translation>
    </message>
    <message>
        <source>Nightscout, xDrip+ or AndroidAPS export (JSON)</source>
        <translation>exportación de Nightscout, xDrip+ o AndroidAPS (JSON)</translation>
    </message>
    <message>
        <source>Diaguard backup (CSV)</source>
        <translation>copia de seguridad de Diaguard (CSV)</translation>
    </message>
    <message>
        <source>no glucose readings</source>
        <translation>ninguna medición de glucosa</translation>
    </message>
    <message>
        <source>readings in %1, as the diary</source>
        <extracomment>%1 is the glucose unit (mg/dL or mmol/L) of the file&apos;s readings and of the diary.</extracomment>
        <translation>mediciones en %1, como el diario</translation>
    </message>
    <message>
        <source>converted from %1 to %2</source>
        <translatorcomment>The readings are what is converted (feminine plural in fr/es/it).</translatorcomment>
        <translation>convertidas de %1 a %2</translation>
    </message>
    <message>
        <source>the file does not say the unit of its readings; they are taken as %1</source>
        <extracomment>%1 is the diary&apos;s glucose unit (mg/dL or mmol/L).</extracomment>
        <translation>el archivo no indica la unidad de sus mediciones; se toman como %1</translation>
    </message>
    <message>
        <source>the record type &quot;%1&quot; is not a number from 0 to 6</source>
        <extracomment>%1 is what the export&apos;s Record Type column holds.</extracomment>
        <translation>el tipo de registro «%1» no es un número del 0 al 6</translation>
    </message>
    <message>
        <source>a blood ketone reading, which the diary does not keep</source>
        <translation>una medición de cetonas en sangre, que el diario no guarda</translation>
    </message>
    <message>
        <source>the reader&apos;s clock set from %1 to %2</source>
        <extracomment>%1 and %2 are the times as the export writes them.</extracomment>
        <translation>el reloj del lector cambiado de %1 a %2</translation>
    </message>
    <message>
        <source>a record of type %1, which holds nothing the diary keeps</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>un registro de tipo %1, que no contiene nada que el diario guarde</translation>
    </message>
    <message>
        <source>a record of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>un registro de tipo %1 sin valor</translation>
    </message>
    <message>
        <source>an entry without glucose, insulin, carbohydrates or a note (activity, weight, blood pressure and the like have no place in the diary)</source>
        <translation>un registro sin glucosa, insulina, hidratos de carbono ni nota (la actividad, el peso, la tensión arterial y similares no tienen cabida en el diario)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry without a number in &quot;%1&quot;</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it (sgv, mbg): it stays as it is.</extracomment>
        <translatorcomment>An entry of the other program&apos;s file, not one of the diary.</translatorcomment>
        <translation>una entrada «%1» sin número en «%1»</translation>
    </message>
    <message>
        <source>a sensor status code (sgv %1), not a reading</source>
        <extracomment>%1 is the code, a number; sgv is the file&apos;s word for a sensor reading.</extracomment>
        <translation>un código de estado del sensor (sgv %1), no una medición</translation>
    </message>
    <message>
        <source>a sensor calibration (cal)</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it.</extracomment>
        <translation>una calibración del sensor (cal)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry</source>
        <translation>una entrada «%1»</translation>
    </message>
    <message>
        <source>Temp Basal (a pump&apos;s basal rate, not a dose)</source>
        <extracomment>Temp Basal is the file&apos;s event type: it stays as it is.</extracomment>
        <translation>Temp Basal (una tasa basal de la bomba, no una dosis)</translation>
    </message>
    <message>
        <source>%1 (priming the pump)</source>
        <extracomment>%1 is the file&apos;s event type.</extracomment>
        <translation>%1 (cebado de la bomba)</translation>
    </message>
    <message>
        <source>a treatment without insulin, carbs, glucose or notes</source>
        <extracomment>%1 is the file&apos;s event type, such as Meal Bolus.</extracomment>
        <translation>un tratamiento sin insulina, hidratos, glucosa ni notas</translation>
    </message>
    <message>
        <source>%1 without insulin, carbs, glucose or notes</source>
        <translation>%1 sin insulina, hidratos, glucosa ni notas</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>el archivo está vacío</translation>
    </message>
    <message>
        <source>the file is not Nightscout&apos;s JSON: it does not start with [ or {</source>
        <translation>el archivo no es JSON de Nightscout: no empieza por [ ni por {</translation>
    </message>
    <message>
        <source>an element of the array that is not an object</source>
        <translation>un elemento de la matriz que no es un objeto</translation>
    </message>
    <message>
        <source>the file ends inside this object: it may have been cut short</source>
        <translation>el archivo termina dentro de este objeto: puede que se haya cortado</translation>
    </message>
    <message>
        <source>an object over 1 MB, larger than any Nightscout entry or treatment</source>
        <translation>un objeto de más de 1 MB, mayor que cualquier entrada o tratamiento de Nightscout</translation>
    </message>
    <message>
        <source>this object is not valid JSON</source>
        <translation>este objeto no es JSON válido</translation>
    </message>
    <message>
        <source>an object without a time (no dateString, created_at, date or mills)</source>
        <extracomment>dateString, created_at, date and mills are the file&apos;s keys: they stay as they are.</extracomment>
        <translation>un objeto sin hora (sin dateString, created_at, date ni mills)</translation>
    </message>
    <message>
        <source>an object that is neither a Nightscout entry nor a treatment</source>
        <translation>un objeto que no es ni una entrada ni un tratamiento de Nightscout</translation>
    </message>
    <message>
        <source>the file ends before its closing bracket: it may have been cut short</source>
        <translation>el archivo termina antes de su corchete de cierre: puede que se haya cortado</translation>
    </message>
    <message>
        <source>glucose is not a finite number</source>
        <translation>la glucosa no es un número finito</translation>
    </message>
    <message>
        <source>rapid-acting insulin is not a finite number</source>
        <translation>la insulina rápida no es un número finito</translation>
    </message>
    <message>
        <source>long-acting insulin is not a finite number</source>
        <translation>la insulina basal no es un número finito</translation>
    </message>
    <message>
        <source>insulin is not a finite number</source>
        <translation>la insulina no es un número finito</translation>
    </message>
    <message>
        <source>carbohydrates is not a finite number</source>
        <translation>los hidratos de carbono no son un número finito</translation>
    </message>
    <message>
        <source>glucose is below zero: %1</source>
        <translation>la glucosa es menor que cero: %1</translation>
    </message>
    <message>
        <source>rapid-acting insulin is below zero: %1</source>
        <translation>la insulina rápida es menor que cero: %1</translation>
    </message>
    <message>
        <source>long-acting insulin is below zero: %1</source>
        <translation>la insulina basal es menor que cero: %1</translation>
    </message>
    <message>
        <source>insulin is below zero: %1</source>
        <translation>la insulina es menor que cero: %1</translation>
    </message>
    <message>
        <source>carbohydrates is below zero: %1</source>
        <translation>los hidratos de carbono son menores que cero: %1</translation>
    </message>
    <message>
        <source>every date reads both as day/month/year and as month/day/year (no day is past the 12th); choose the order the file&apos;s dates are written in</source>
        <translation>todas las fechas se leen tanto día/mes/año como mes/día/año (ningún día pasa del 12); elija el orden en que están escritas las fechas del archivo</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>sin valor</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>sin fecha ni hora</translation>
    </message>
    <message>
        <source>not a date and time (%1): %2</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year; %2 is the file&apos;s text, quoted.</extracomment>
        <translation>no es una fecha y hora (%1): %2</translation>
    </message>
    <message>
        <source>not a date and time: %1</source>
        <translation>no es una fecha y hora: %1</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2 or %3</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 and %3 are orders of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>no se ha elegido el orden de las fechas, y %1 solo se lee como %2 o %3</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 is an order of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>no se ha elegido el orden de las fechas, y %1 solo se lee como %2</translation>
    </message>
    <message>
        <source>the row has no date and time</source>
        <translation>la fila no tiene fecha ni hora</translation>
    </message>
    <message>
        <source>no line among the first %1 has the columns %2 of a %3; only English exports are read: export the file again in English, or import it with a mapping of its columns</source>
        <extracomment>%1 is a number of lines, %2 the other program&apos;s column titles (they stay English), %3 the name of the export, such as &quot;Dexcom Clarity export&quot;.</extracomment>
        <translatorcomment>%3 is an export&apos;s name standing alone (after a colon), so it needs no case ending.</translatorcomment>
        <translation>ninguna de las primeras %1 líneas tiene las columnas %2 (esperadas en: %3); solo se leen exportaciones en inglés: vuelva a exportar el archivo en inglés o impórtelo con una asignación de sus columnas</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number</source>
        <extracomment>%1 is the other program&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>%1 contiene «%2», que no es un número</translation>
    </message>
    <message>
        <source>a sensor reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <extracomment>%1 is what the file holds instead of a number, such as &quot;Lo&quot; or &quot;High&quot;.</extracomment>
        <translation>una medición del sensor de «%1», fuera del rango que mide: ningún número que guardar</translation>
    </message>
    <message>
        <source>a meter reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <translation>una medición del glucómetro de «%1», fuera del rango que mide: ningún número que guardar</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the first line is not the header %1 of a Tresvane CSV file; another program&apos;s CSV needs --map</source>
        <extracomment>%1 is the header line as the file must hold it; --map is an option of tresvane-db.</extracomment>
        <translation>la primera línea no es la cabecera %1 de un archivo CSV de Tresvane; el CSV de otro programa necesita --map</translation>
    </message>
    <message>
        <source>the diary is locked by another program, read-only or damaged</source>
        <translation>el diario está bloqueado por otro programa, es de solo lectura o está dañado</translation>
    </message>
    <message>
        <source>the SQLite engine refused to store the entries (the disk may be full)</source>
        <translation>el motor SQLite se negó a guardar los registros (puede que el disco esté lleno)</translation>
    </message>
    <message>
        <source>the diary is not of the kind this program writes, and was not upgraded</source>
        <translation>el diario no es del tipo que escribe este programa, y no se ha actualizado</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>no se pudieron leer los registros del diario (un archivo dañado, o no es un diario)</translation>
    </message>
    <message>
        <source>the SQLite engine could not commit the import; the diary is as it was</source>
        <translation>el motor SQLite no pudo confirmar la importación; el diario sigue como estaba</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>el motor SQLite no puede abrir el diario</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, smbg, ...); it stays as it is.</extracomment>
        <translation>falta el campo %1</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, medicine, ...); it stays as it is.</extracomment>
        <translation>%1 no es un texto</translation>
    </message>
    <message>
        <source>the first line does not name the format %1</source>
        <extracomment>%1 is the format&apos;s name as the file writes it.</extracomment>
        <translation>la primera línea no nombra el formato %1</translation>
    </message>
    <message>
        <source>the file is of a later version of the format than this program reads</source>
        <translation>el archivo es de una versión del formato posterior a la que lee este programa</translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the row, %1 are expected.</extracomment>
        <translation>
            <numerusform>número de columnas incorrecto: %n campo, se esperaban %1</numerusform>
            <numerusform>número de columnas incorrecto: %n campos, se esperaban %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong field count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the line, %1 are expected.</extracomment>
        <translation>
            <numerusform>número de campos incorrecto: %n campo, se esperaban %1</numerusform>
            <numerusform>número de campos incorrecto: %n campos, se esperaban %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, at least %1 expected</source>
        <extracomment>%n fields are in the row, at least %1 are expected.</extracomment>
        <translation>
            <numerusform>número de columnas incorrecto: %n campo, se esperaban al menos %1</numerusform>
            <numerusform>número de columnas incorrecto: %n campos, se esperaban al menos %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mapping</name>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <extracomment>KEY=VALUE is the form of the mapping&apos;s items, as the user types them: it stays as it is.</extracomment>
        <translatorcomment>KEY=VALUE is what is typed, so it stays in English.</translatorcomment>
        <translation>«%1» no tiene la forma KEY=VALUE</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>año-mes-día</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>día/mes/año</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mes/día/año</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more after its closing quote</source>
        <translation>«%1» tiene más texto tras las comillas de cierre</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no closing quote</source>
        <translation>«%1» no tiene comillas de cierre</translation>
    </message>
    <message>
        <source>unknown mapping &apos;%1&apos; (keys: %2)</source>
        <extracomment>%2 lists the keys and their values, which stay as they are.</extracomment>
        <translation>asignación desconocida «%1» (claves: %2)</translation>
    </message>
    <message>
        <source>the mapping needs date=COLUMN</source>
        <extracomment>date=COLUMN is what the user types: &quot;date&quot; stays as it is.</extracomment>
        <translatorcomment>date=COLUMN is what is typed, so it stays in English.</translatorcomment>
        <translation>la asignación necesita date=COLUMN</translation>
    </message>
    <message>
        <source>the file has no header line naming its columns</source>
        <translation>el archivo no tiene una línea de cabecera que nombre sus columnas</translation>
    </message>
    <message>
        <source>the file has no column &apos;%1&apos;</source>
        <translation>el archivo no tiene ninguna columna «%1»</translation>
    </message>
    <message>
        <source>delimiter: comma</source>
        <translation>separador: coma</translation>
    </message>
    <message>
        <source>delimiter: semicolon</source>
        <translation>separador: punto y coma</translation>
    </message>
    <message>
        <source>delimiter: tab</source>
        <translation>separador: tabulador</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>coma decimal</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>punto decimal</translation>
    </message>
    <message>
        <source>dates %1, AM/PM times</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year.</extracomment>
        <translation>fechas %1, horas AM/PM</translation>
    </message>
    <message>
        <source>dates %1, 24-hour times</source>
        <translation>fechas %1, horas en formato de 24 horas</translation>
    </message>
    <message>
        <source>header on line %1</source>
        <translation>cabecera en la línea %1</translation>
    </message>
    <message>
        <source>glucose in mg/dL</source>
        <translation>glucosa en mg/dL</translation>
    </message>
    <message>
        <source>glucose in mmol/L</source>
        <translation>glucosa en mmol/L</translation>
    </message>
</context>
</TS>
