<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>BackupCommand</name>
    <message>
        <source>Copies the diary FILE into the folder DIR (default: backups beside FILE),
named after FILE and the local time: tresvn_diab.s3db becomes
tresvn_diab-YYYY-MM-DD_HHMMSS.s3db. The copy holds what is committed, not
another program&apos;s unfinished change, and is checked (PRAGMA quick_check and the
diary&apos;s tables) before it gets its name; a copy that fails the check is
deleted. Older backups are left alone.

Options:
  -h, --help   show this help
</source>
        <extracomment>Keep FILE, DIR (the names of the usage line), backups (the folder), the file names and the YYYY-MM-DD_HHMMSS pattern, PRAGMA quick_check and the options as they are.</extracomment>
        <translation>Copia el diario FILE en la carpeta DIR (por omisión: backups junto a FILE),
con el nombre de FILE y la hora local: tresvn_diab.s3db pasa a ser
tresvn_diab-YYYY-MM-DD_HHMMSS.s3db. La copia contiene lo que está guardado, no
el cambio a medio hacer de otro programa, y se comprueba (PRAGMA quick_check y
las tablas del diario) antes de recibir su nombre; una copia que no supera la
comprobación se elimina. Las copias de seguridad anteriores no se tocan.

Opciones:
  -h, --help   mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>Puts a copy of BACKUP in place of the diary FILE. BACKUP is checked first
(PRAGMA quick_check and the diary&apos;s tables). The current FILE, if there is
one, is kept as FILE.replaced-YYYY-MM-DD_HHMMSS. A diary in use by another
program is refused. On any failure nothing changes.

Options:
  -h, --help   show this help
</source>
        <extracomment>Keep BACKUP, FILE (the names of the usage line), FILE.replaced-YYYY-MM-DD_HHMMSS, PRAGMA quick_check and the options as they are.</extracomment>
        <translation>Pone una copia de BACKUP en lugar del diario FILE. BACKUP se comprueba primero
(PRAGMA quick_check y las tablas del diario). El FILE actual, si existe, se
conserva como FILE.replaced-YYYY-MM-DD_HHMMSS. Un diario que otro programa está
usando se rechaza. Ante cualquier fallo, nada cambia.

Opciones:
  -h, --help   mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>Lists the backups of the diary FILE in DIR (default: backups beside FILE),
newest first: when each was made, its size in bytes and how many entries it
holds. The backups are only read.

Options:
  -h, --help   show this help
</source>
        <extracomment>Keep FILE, DIR (the names of the usage line), backups (the folder) and the options as they are.</extracomment>
        <translation>Lista las copias de seguridad del diario FILE en DIR (por omisión: backups
junto a FILE), la más reciente primero: cuándo se hizo cada una, su tamaño en
bytes y cuántos registros contiene. Las copias solo se leen.

Opciones:
  -h, --help   mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>Backed up %1 to %2</source>
        <extracomment>%1 is the diary, %2 the backup made of it.</extracomment>
        <translation>Copia de seguridad de %1 guardada en %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <extracomment>%1 is the diary, %2 the backup it was restored from.</extracomment>
        <translation>%1 restaurado desde %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the diary it replaced is now %3</source>
        <translation>%1 restaurado desde %2; el diario sustituido es ahora %3</translation>
    </message>
    <message>
        <source>No backups of %1 in %2</source>
        <extracomment>%1 is the diary, %2 the folder looked in.</extracomment>
        <translation>No hay copias de seguridad de %1 en %2</translation>
    </message>
    <message>
        <source>%1 needs a BACKUP and a FILE</source>
        <translation>%1 necesita un BACKUP y un FILE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option as typed, %2 the command (init, export, ...).</extracomment>
        <translation>opción desconocida &apos;%1&apos; para %2</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <extracomment>%1 is the command (restore); BACKUP and FILE are the names in its usage line: keep them.
----------
%1 is the command (import); FILE and IN are the names in its usage line: keep them.
----------
%1 is the command (init, check, backup, ...); FILE is the name in its usage line: keep it.</extracomment>
        <translation>%1 necesita un FILE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argumento inesperado &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option, such as --map.</extracomment>
        <translation>%1 necesita un valor</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: no such file</source>
        <translation>&apos;%1&apos;: no existe el archivo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; no es un archivo normal</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open &apos;%1&apos;</source>
        <translation>el motor SQLite no puede abrir &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not usable as a Tresvane diary (tresvane-db check tells why)</source>
        <translation>&apos;%1&apos; no sirve como diario de Tresvane (tresvane-db check explica por qué)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (%1)</source>
        <extracomment>%1 is the file of the SQLite library named in TRESVANE_SQLITE_LIBRARY.</extracomment>
        <translation>no se puede cargar el motor SQLite (%1)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (libsqlite3.so.0); install the SQLite 3 library</source>
        <translation>no se puede cargar el motor SQLite (libsqlite3.so.0); instale la biblioteca SQLite 3</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s syntax, left in English (option names, FILE and the like). Lines after the first are set under it by the program.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more.</source>
        <extracomment>%1 is the command to type, such as &quot;tresvane-db --help&quot;; keep the quotes around it.</extracomment>
        <translation>Pruebe &apos;%1&apos; para más información.</translation>
    </message>
</context>
<context>
    <name>DiaryCommand</name>
    <message>
        <source>Makes and checks Tresvane diary files.

Commands:
  init [--empty] FILE   create a new diary file at FILE
  check FILE            tell whether FILE has what the diary needs
  backup FILE [DIR]     copy FILE into DIR (default: backups beside FILE)
  restore BACKUP FILE   put a copy of BACKUP in place of FILE
  backups FILE [DIR]    list the backups of FILE
  export FILE [-o OUT]  write the entries of FILE as CSV or JSON Lines
  import FILE IN        add the entries of the file IN to FILE

Options:
  -h, --help            show this help, or a command&apos;s own help after COMMAND

Environment:
  TRESVANE_SQLITE_LIBRARY   the SQLite engine to load instead of libsqlite3.so.0

Exit status: 0 on success, 1 when the command fails, 2 on wrong usage.
</source>
        <extracomment>The help of tresvane-db after its usage line. Keep the command names (init, check, ...), the options, FILE, DIR, BACKUP, OUT and IN (the names of the usage lines), TRESVANE_SQLITE_LIBRARY and libsqlite3.so.0 as they are; keep the two-column layout of the lists.</extracomment>
        <translation>Crea y comprueba archivos de diario de Tresvane.

Órdenes:
  init [--empty] FILE   crear un diario nuevo en FILE
  check FILE            decir si FILE tiene lo que el diario necesita
  backup FILE [DIR]     copiar FILE en DIR (por omisión: backups junto a FILE)
  restore BACKUP FILE   poner una copia de BACKUP en lugar de FILE
  backups FILE [DIR]    listar las copias de seguridad de FILE
  export FILE [-o OUT]  escribir los registros de FILE como CSV o JSON Lines
  import FILE IN        añadir a FILE los registros del archivo IN

Opciones:
  -h, --help            mostrar esta ayuda, o la de una orden tras COMMAND

Entorno:
  TRESVANE_SQLITE_LIBRARY   el motor SQLite que cargar en lugar de
                            libsqlite3.so.0

Estado de salida: 0 si todo va bien, 1 si la orden falla, 2 si el uso es
incorrecto.
</translation>
    </message>
    <message>
        <source>Creates a new diary file at FILE with the diary&apos;s tables, the preferences row,
the common insulins by their generic names as medicines and the common
injection sites as locations. FILE must not exist yet: init
never touches an existing file or folder.

Options:
  --empty      leave out the default medicines and locations
  -h, --help   show this help
</source>
        <extracomment>The help of tresvane-db init after its usage line. Keep FILE, init and the options as they are.</extracomment>
        <translation>Crea un diario nuevo en FILE con las tablas del diario, la fila de
preferencias, las insulinas habituales por su nombre genérico como
medicamentos y las zonas de inyección habituales. FILE aún no debe existir:
init nunca toca un archivo o una carpeta existentes.

Opciones:
  --empty      no añadir los medicamentos ni las zonas de inyección habituales
  -h, --help   mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>Tells whether FILE has what the diary needs: the tables entry, medtype,
medlocation and prefs with their columns, and exactly one preferences row.
Lists everything missing and exits with 1 then. FILE is only read.

A usable diary is told by its kind: one of the first kind, without insulin
doses, which is upgraded (after today&apos;s backup) when the program or import
opens it for writing; one with insulin doses; or one of a newer kind, which
this version reads but does not change.

Options:
  -h, --help   show this help
</source>
        <extracomment>The help of tresvane-db check after its usage line. Keep FILE, the table names (entry, medtype, medlocation, prefs) and the options as they are.</extracomment>
        <translation>Dice si FILE tiene lo que el diario necesita: las tablas entry, medtype,
medlocation y prefs con sus columnas, y exactamente una fila de preferencias.
Lista todo lo que falta y entonces termina con 1. FILE solo se lee.

Un diario utilizable se indica por su tipo: uno del primer tipo, sin dosis de
insulina, que se actualiza (tras la copia de seguridad del día) cuando el
programa o la importación lo abre para escribir; uno con dosis de insulina; o
uno de un tipo más reciente, que esta versión lee pero no modifica.

Opciones:
  -h, --help   mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>falta la orden</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>orden desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine cannot open it; nothing was left behind</source>
        <translation>no se puede crear un diario en &apos;%1&apos;: el motor SQLite no puede abrirlo; no ha quedado nada</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to make the tables; nothing was left behind</source>
        <translation>no se puede crear un diario en &apos;%1&apos;: el motor SQLite se negó a crear las tablas; no ha quedado nada</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default medicines; nothing was left behind</source>
        <translation>no se puede crear un diario en &apos;%1&apos;: el motor SQLite se negó a añadir los medicamentos habituales; no ha quedado nada</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default locations; nothing was left behind</source>
        <translation>no se puede crear un diario en &apos;%1&apos;: el motor SQLite se negó a añadir las zonas de inyección habituales; no ha quedado nada</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1</source>
        <translation>Se ha creado un diario de Tresvane nuevo en %1</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1 (without default medicines and locations)</source>
        <translation>Se ha creado un diario de Tresvane nuevo en %1 (sin medicamentos ni zonas de inyección habituales)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; init only makes new files and leaves existing ones alone</source>
        <translation>&apos;%1&apos; ya existe; init solo crea archivos nuevos y no toca los existentes</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede crear &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>no se puede examinar &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary, of the first kind, without insulin doses; it is upgraded when opened for writing</source>
        <translation>%1: un diario de Tresvane utilizable, del primer tipo, sin dosis de insulina; se actualiza al abrirlo para escribir</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary with insulin doses</source>
        <translation>%1: un diario de Tresvane utilizable con dosis de insulina</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary of a newer kind (%2) than this version of Tresvane writes; it is read but not changed</source>
        <extracomment>%2 is the diary&apos;s version number.</extracomment>
        <translation>%1: un diario de Tresvane utilizable de un tipo más reciente (%2) que el que escribe esta versión de Tresvane; se lee pero no se modifica</translation>
    </message>
    <message>
        <source>%1: not usable as a Tresvane diary:</source>
        <extracomment>Followed by the list of what is missing, one line each.</extracomment>
        <translation>%1: no sirve como diario de Tresvane:</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>Writes the entries of the diary FILE, oldest first, as CSV or JSON Lines:
every value as stored, so that import brings them back unchanged.

The format&apos;s version 2. CSV (RFC 4180, UTF-8): the header
timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind
and one row per entry. An empty field is an absent value; &quot;&quot; is an empty text.
dose is the insulin dose in units; medicine_kind the kind of the entry&apos;s
medicine (rapid, long, mixed or other), empty without a medicine.
JSON Lines: a first line naming the format and its version (2), then one
object per entry with the same fields. A medicine or site whose row no longer
exists is written as an empty field (null).

Options:
  --format csv|jsonl  the format (default: from OUT&apos;s extension .jsonl or .json,
                      else csv)
  --from DATE         only entries from this day on (YYYY-MM-DD)
  --to DATE           only entries up to and including this day (YYYY-MM-DD)
  -o OUT              write to the file OUT instead of standard output
  -h, --help          show this help
</source>
        <extracomment>Keep FILE, OUT, DATE (the names of the usage line), the CSV header line, the field names (dose, medicine_kind, ...), the kinds rapid, long, mixed and other, &quot;&quot; and null, the options, csv|jsonl, the extensions and YYYY-MM-DD as they are: they are what the file holds and what is typed.</extracomment>
        <translation>Escribe los registros del diario FILE, los más antiguos primero, como CSV o
JSON Lines: cada valor tal como está guardado, para que import los traiga de
vuelta sin cambios.

La versión 2 del formato. CSV (RFC 4180, UTF-8): la cabecera
timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind
y una fila por registro. Un campo vacío es un valor ausente; &quot;&quot; es un texto
vacío. dose es la dosis de insulina en unidades; medicine_kind el tipo del
medicamento del registro (rapid, long, mixed u other), vacío sin medicamento.
JSON Lines: una primera línea que nombra el formato y su versión (2), y luego
un objeto por registro con los mismos campos. Un medicamento o una zona cuya
fila ya no existe se escribe como un campo vacío (null).

Opciones:
  --format csv|jsonl  el formato (por omisión: según la extensión de OUT,
                      .jsonl o .json; si no, csv)
  --from DATE         solo los registros desde este día (YYYY-MM-DD)
  --to DATE           solo los registros hasta este día incluido (YYYY-MM-DD)
  -o OUT              escribir en el archivo OUT en vez de en la salida estándar
  -h, --help          mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>--format takes csv or jsonl, not &apos;%1&apos;</source>
        <translation>--format admite csv o jsonl, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD)</source>
        <translation>&apos;%1&apos; no es una fecha (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>no se puede escribir &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries to %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>Se ha exportado %n registro a %1</numerusform>
            <numerusform>Se han exportado %n registros a %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Adds the entries of the file IN to the diary FILE, in one transaction: all
or nothing. IN is told by its content: Tresvane&apos;s own CSV or JSON Lines; an
export of FreeStyle Libre (LibreView or the desktop software), Dexcom Clarity,
Medtronic CareLink or iPro2, mySugr, Nightscout (also xDrip+ and AndroidAPS
through it) or a Diaguard backup; or another program&apos;s CSV with --map. UTF-8
and UTF-16 files are read, with or without a byte-order mark.

Files of the format&apos;s version 1 (without dose and medicine_kind) still import:
no dose, and medicines keep their kinds. A diary of the first kind, without
insulin doses, is upgraded first, after today&apos;s backup is made in backups
beside it; a diary of a newer kind is not written.

A row equal to an entry the diary held before (time stamp, medicine, site, the
four numbers, notes and dose) is skipped as a duplicate, so importing a file
twice adds nothing. Medicines and sites named in IN and missing from the diary
are added by their exact names; a medicine takes the kind the first row naming
it gives. A row is refused, with its line number and reason, when its column
count is wrong, its date and time is not one, a number is not one (an optional
sign, digits, at most one point), its medicine_kind is not one of the four, its
quotes are unbalanced, it is not valid UTF-8 or a field is over 10 MB. With refused rows nothing is
written unless --skip-refused is given.

Other programs&apos; files: readings, insulin doses, carbohydrates and notes become
entries; a reading is one without an injection. Rows with nothing to store (a
setting, an alarm, a basal rate, a reading marked only &quot;Low&quot; or &quot;High&quot;) are
skipped and counted. Times with an offset or Z become local time; others are
taken as local. Readings are converted into the diary&apos;s unit (18.016 mg/dL per
mmol/L; mg/dL whole, mmol/L to one decimal). When every day of the file is 12
or less, its dates read both ways and --date-order must say which.

Options:
  --dry-run          check and count everything, write nothing
  --skip-refused     import the sound rows and list the refused ones
  --medicine NAME    the medicine of rows that name none (default: none)
  --site NAME        the site of rows that name none (default: none)
  --map MAPPING      read another program&apos;s CSV: date=COLUMN (required),
                     time=COLUMN, glucose=COLUMN, carbs=COLUMN, notes=COLUMN,
                     split by commas; a COLUMN is its header text (in double
                     quotes when it holds a comma) or #N (from 1). The header
                     may be on any of the first 20 lines. Guessed unless
                     given: units=mgdl|mmol, delimiter=comma|semicolon|tab,
                     decimal=point|comma, dates=iso|dmy|mdy (times 24-hour
                     or with AM/PM, with or without a UTC offset)
  --format NAME      read IN as one of: libreview, libre-desktop, dexcom,
                     carelink, ipro2, mysugr, nightscout, diaguard
  --date-order dmy|mdy
                     the order of the file&apos;s dates when they read both ways
  --units mgdl|mmol  the diary&apos;s glucose unit (default: its readings&apos;, else
                     the file&apos;s)
  --rapid NAME       the medicine of rapid-acting doses (default: the diary&apos;s
                     first rapid-acting medicine, else a new one, &quot;rapid-acting
                     insulin&quot;)
  --long NAME        the same for long-acting (basal) doses (&quot;long-acting
                     insulin&quot;)
  -h, --help         show this help
</source>
        <extracomment>Keep FILE, IN, MAPPING, NAME, COLUMN, #N (the names of the usage line), the options and their keywords (date=, time=, glucose=, carbs=, notes=, units=mgdl|mmol, delimiter=comma|semicolon|tab, decimal=point|comma, dates=iso|dmy|mdy, libreview, ...), the field names dose and medicine_kind, the folder backups, &quot;Low&quot;, &quot;High&quot;, Z, AM/PM, UTC and the program names as they are: they are typed or stand in the files. The default medicine names &quot;rapid-acting insulin&quot; and &quot;long-acting insulin&quot; are the names the import gives: translate them as the import does.</extracomment>
        <translation>Añade los registros del archivo IN al diario FILE en una sola transacción:
todos o ninguno. IN se reconoce por su contenido: el CSV o el JSON Lines
propios de Tresvane; una exportación de FreeStyle Libre (LibreView o el
programa de escritorio), Dexcom Clarity, Medtronic CareLink o iPro2, mySugr,
Nightscout (y a través de él xDrip+ y AndroidAPS) o una copia de seguridad de
Diaguard; o el CSV de otro programa con --map. Se leen archivos UTF-8 y
UTF-16, con o sin marca de orden de bytes (BOM).

Los archivos de la versión 1 del formato (sin dose ni medicine_kind) se siguen
importando: sin dosis, y los medicamentos conservan su tipo. Un diario del
primer tipo, sin dosis de insulina, se actualiza primero, después de hacer la
copia de seguridad del día en backups junto a él; en un diario de un tipo más
reciente no se escribe.

Una fila igual a un registro que el diario ya tenía (marca de tiempo,
medicamento, zona, los cuatro números, notas y dosis) se omite como duplicada,
así que importar dos veces un archivo no añade nada. Los medicamentos y zonas
nombrados en IN que faltan en el diario se añaden con su nombre exacto; un
medicamento toma el tipo que indica la primera fila que lo nombra. Una fila se
rechaza, con su número de línea y el motivo, cuando su número de columnas es
incorrecto, su fecha y hora no lo son, un número no lo es (un signo opcional,
dígitos, como mucho un punto), su medicine_kind no es uno de los cuatro, sus
comillas no están equilibradas, no es UTF-8 válido o un campo supera los 10 MB.
Con filas rechazadas no se escribe nada, salvo que se indique --skip-refused.

Archivos de otros programas: las mediciones, las dosis de insulina, los
hidratos de carbono y las notas pasan a ser registros; una medición es un
registro sin inyección. Las filas sin nada que guardar (un ajuste, una alarma,
una tasa basal, una medición marcada solo como &quot;Low&quot; o &quot;High&quot;) se omiten y se
cuentan. Las horas con desfase o Z se pasan a hora local; las demás se toman
como locales. Las mediciones se convierten a la unidad del diario (18,016 mg/dL
por mmol/L; mg/dL enteros, mmol/L con un decimal). Cuando todos los días del
archivo son 12 o menos, sus fechas se leen de las dos maneras y --date-order
debe decir cuál.

Opciones:
  --dry-run          comprobar y contar todo, no escribir nada
  --skip-refused     importar las filas correctas y listar las rechazadas
  --medicine NAME    el medicamento de las filas que no nombran ninguno (por
                     omisión: ninguno)
  --site NAME        la zona de las filas que no nombran ninguna (por omisión:
                     ninguna)
  --map MAPPING      leer el CSV de otro programa: date=COLUMN (obligatorio),
                     time=COLUMN, glucose=COLUMN, carbs=COLUMN, notes=COLUMN,
                     separados por comas; una COLUMN es el texto de su cabecera
                     (entre comillas dobles si contiene una coma) o #N (desde
                     1). La cabecera puede estar en cualquiera de las 20
                     primeras líneas. Se deducen si no se indican:
                     units=mgdl|mmol, delimiter=comma|semicolon|tab,
                     decimal=point|comma, dates=iso|dmy|mdy (horas en formato
                     de 24 horas o con AM/PM, con o sin desfase UTC)
  --format NAME      leer IN como uno de: libreview, libre-desktop, dexcom,
                     carelink, ipro2, mysugr, nightscout, diaguard
  --date-order dmy|mdy
                     el orden de las fechas del archivo cuando se leen de las
                     dos maneras
  --units mgdl|mmol  la unidad de glucosa del diario (por omisión: la de sus
                     mediciones; si no, la del archivo)
  --rapid NAME       el medicamento de las dosis rápidas (por omisión: el
                     primer medicamento rápido del diario; si no, uno nuevo,
                     &quot;insulina rápida&quot;)
  --long NAME        lo mismo para las dosis basales (de acción prolongada)
                     (&quot;insulina basal&quot;)
  -h, --help         mostrar esta ayuda
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2; nothing was imported</source>
        <extracomment>%1 is the file to import, %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;: %2; no se ha importado nada</translation>
    </message>
    <message>
        <source>%1 needs a FILE and an IN</source>
        <translation>%1 necesita un FILE y un IN</translation>
    </message>
    <message numerus="yes">
        <source>Skipped: %n rows (%1), the first on line %2</source>
        <extracomment>Rows of a file that hold nothing to store (a setting, an alarm). %1 is the reason, %2 the line number of the first such row.</extracomment>
        <translation>
            <numerusform>Omitida: %n fila (%1), en la línea %2</numerusform>
            <numerusform>Omitidas: %n filas (%1), la primera en la línea %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the dates of &apos;%1&apos; read both day first and month first (no day is above 12); say which with --date-order dmy or --date-order mdy</source>
        <translation>las fechas de &apos;%1&apos; se leen tanto con el día primero como con el mes primero (ningún día pasa de 12); indique cuál con --date-order dmy o --date-order mdy</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a JSON file, but not one Tresvane reads: it takes its own JSON Lines export and the JSON of Nightscout, xDrip+ and AndroidAPS; nothing was imported</source>
        <translation>&apos;%1&apos; es un archivo JSON, pero no uno que Tresvane lea: admite su propia exportación JSON Lines y el JSON de Nightscout, xDrip+ y AndroidAPS; no se ha importado nada</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is empty or has no line naming its columns; nothing was imported</source>
        <translation>&apos;%1&apos; está vacío o no tiene una línea que nombre sus columnas; no se ha importado nada</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither Tresvane&apos;s own CSV nor a file of a program Tresvane knows; say which of its columns (%2) hold what with --map, for example --map &apos;%3&apos;; nothing was imported</source>
        <extracomment>%2 lists the file&apos;s column titles, %3 is a --map value to type (keep it and --map as they are).</extracomment>
        <translation>&apos;%1&apos; no es ni el CSV propio de Tresvane ni un archivo de un programa que Tresvane conozca; indique con --map qué contiene cada una de sus columnas (%2), por ejemplo --map &apos;%3&apos;; no se ha importado nada</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <extracomment>%1 is the program whose file is read, such as &quot;Dexcom Clarity&quot;.</extracomment>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Mapping: %1</source>
        <extracomment>%1 tells which column holds what.</extracomment>
        <translation>Correspondencia: %1</translation>
    </message>
    <message>
        <source>Glucose: %1</source>
        <extracomment>%1 tells the file&apos;s glucose unit and the diary&apos;s.</extracomment>
        <translation>Glucosa: %1</translation>
    </message>
    <message>
        <source>--map: %1</source>
        <extracomment>%1 says what is wrong with the value of --map.</extracomment>
        <translation>--map: %1</translation>
    </message>
    <message>
        <source>--map and --format name two readers of the file; give one</source>
        <translation>--map y --format indican dos lectores del archivo; indique solo uno</translation>
    </message>
    <message>
        <source>--format takes one of %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the formats&apos; names to type (libreview, dexcom, ...).</extracomment>
        <translation>--format admite uno de %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--date-order takes dmy or mdy, not &apos;%1&apos;</source>
        <translation>--date-order admite dmy o mdy, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--units takes mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units admite mgdl o mmol, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Upgraded %1 to a diary with insulin doses; today&apos;s backup of it is in %2</source>
        <extracomment>%2 is the folder of the backup.</extracomment>
        <translation>%1 se ha actualizado a un diario con dosis de insulina; su copia de seguridad del día está en %2</translation>
    </message>
    <message>
        <source>%1:%2: refused: %3</source>
        <extracomment>A row of the file the import refuses: %1 is the file, %2 the line, %3 the reason. Keep &quot;%1:%2: &quot; at the start: editors jump to the line by it.</extracomment>
        <translation>%1:%2: rechazada: %3</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 refused</source>
        <extracomment>The counts of the file&apos;s rows: new entries, rows equal to entries the diary holds, refused rows. Where the words would have to agree with the numbers, write them as labels (&quot;neu: %1, ...&quot;).</extracomment>
        <translation>nuevos: %1, duplicados: %2, rechazados: %3</translation>
    </message>
    <message>
        <source>New entries: %1, %2, %3, %4</source>
        <extracomment>%1 to %4 are the counts that follow: readings, doses, entries with carbohydrates, with notes.</extracomment>
        <translation>Registros nuevos: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n medición</numerusform>
            <numerusform>%n mediciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n dosis</numerusform>
            <numerusform>%n dosis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <extracomment>New entries that hold carbohydrates.</extracomment>
        <translation>
            <numerusform>%n con hidratos de carbono</numerusform>
            <numerusform>%n con hidratos de carbono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <extracomment>New entries that hold notes.</extracomment>
        <translation>
            <numerusform>%n con notas</numerusform>
            <numerusform>%n con notas</numerusform>
        </translation>
    </message>
    <message>
        <source>New medicines: %1</source>
        <extracomment>%1 lists the medicines&apos; names, each in quotes.</extracomment>
        <translation>Medicamentos nuevos: %1</translation>
    </message>
    <message>
        <source>New sites: %1</source>
        <extracomment>%1 lists the injection sites&apos; names, each in quotes.</extracomment>
        <translation>Zonas de inyección nuevas: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Prueba: no se ha escrito nada.</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n rows are refused; mend them, or give --skip-refused to import the others</source>
        <translation>
            <numerusform>no se ha importado nada: se rechaza %n fila; corríjala o indique --skip-refused para importar las demás</numerusform>
            <numerusform>no se ha importado nada: se rechazan %n filas; corríjalas o indique --skip-refused para importar las demás</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries into %1</source>
        <extracomment>%1 is the diary.</extracomment>
        <translation>
            <numerusform>Se ha importado %n registro en %1</numerusform>
            <numerusform>Se han importado %n registros en %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opción desconocida &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days requiere un número entero de 1 a %1, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <extracomment>%1 is the option (--from or --to), %2 what was given; keep YYYY-MM-DD: dates are typed so.</extracomment>
        <translation>%1 requiere una fecha como YYYY-MM-DD, no &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--units wants mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units requiere mgdl o mmol, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target wants LOW-HIGH with LOW below HIGH, such as 70-180, not &apos;%1&apos;</source>
        <extracomment>Keep LOW-HIGH, LOW and HIGH: the names of the usage line.</extracomment>
        <translation>--target requiere LOW-HIGH con LOW menor que HIGH, como 70-180, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--page wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--page requiere a4 o letter, no &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days and --from/--to name the period twice; give one of them</source>
        <translation>--days y --from/--to indican el periodo dos veces; indique solo uno de ellos</translation>
    </message>
    <message>
        <source>--to needs --from</source>
        <translation>--to requiere --from</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o requiere un nombre de archivo</translation>
    </message>
    <message>
        <source>--from %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the first day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--from %1 es posterior a hoy (%2), y un periodo termina hoy como muy tarde</translation>
    </message>
    <message>
        <source>--to %1 comes before --from %2, and a period cannot end before it begins</source>
        <extracomment>%1 is the last day given, %2 the first, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 es anterior a --from %2, y un periodo no puede terminar antes de empezar</translation>
    </message>
    <message>
        <source>--to %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the last day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 es posterior a hoy (%2), y un periodo termina hoy como muy tarde</translation>
    </message>
    <message>
        <source>cannot read the entries of &apos;%1&apos;</source>
        <translation>no se pueden leer los registros de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The report treats them as %1, so its ranges and GMI are likely wrong; if they were taken in %2, give --units %3.</source>
        <extracomment>Follows the sentence that the readings look like another unit. %1 and %2 are unit symbols (mg/dL, mmol/L), %3 the keyword to type (mgdl or mmol).</extracomment>
        <translation>El informe las trata como %1, así que sus rangos y su GMI probablemente son erróneos; si se tomaron en %2, indique --units %3.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>Before a warning on the error stream.</extracomment>
        <translation>aviso: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%2 says why.</extracomment>
        <translation>no se puede escribir &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>
Writes the clinic report of a period of a Tresvane diary as a PDF: a summary
page (statistics, ranges, GMI, lab A1c and charts), the logbook of every day,
the lows and the site rotation. The diary is only read, never changed. No
display is needed.

Arguments:
  DIARY              the diary file (default: tresvn_diab.s3db in the current folder)

Options:
  --days N           the last N days up to today (default: 30)
  --from YYYY-MM-DD  the first day of the period
  --to YYYY-MM-DD    the last day of the period (default with --from: today);
                     a period must not end before it begins, nor after today
  --units mgdl|mmol  the unit the readings are in (default: guessed from them:
                     a middle reading below 35 means mmol/L; without readings,
                     the unit of the locale&apos;s territory); when the readings
                     contradict the unit given (a middle reading above 35 with
                     mmol, below 25 with mgdl), the report is still written and
                     a warning goes to standard error and onto its first page
  --target LOW-HIGH  the target range in that unit (default: 70-180 mg/dL,
                     3.9-10.0 mmol/L)
  --name TEXT        the person&apos;s name on the first page (default: none)
  --page a4|letter   the paper (default: from the locale&apos;s territory, Letter in
                     the United States, Canada, Mexico and the other Letter
                     countries, A4 elsewhere)
  -o FILE            the PDF to write (default: tresvane-report.pdf); an
                     existing file is replaced only once the new one is whole
  -h, --help         show this help
  --version          show the version

Environment:
  TRESVANE_SQLITE_LIBRARY   the SQLite engine to load instead of libsqlite3.so.0
  QT_QPA_PLATFORM           left unset without DISPLAY and WAYLAND_DISPLAY, the
                            report is drawn offscreen

A period that begins before the diary&apos;s first entry counts its days from that
entry, and the report says so: &quot;Period: 2026-06-01 to 2026-06-30; the diary
begins on 2026-06-20 (11 days)&quot;. Readings per day are the readings of the
period divided by those days: from the later of the period&apos;s first day and
the day of the diary&apos;s first entry (of any kind, with a reading or not) to the
period&apos;s last day, both included, days without a reading counted too.

Exit status: 0 when the PDF is written, 1 when the diary cannot be read or the
PDF cannot be written, 2 on wrong usage (an unknown option, a bad date, a
period that ends before it begins or after today).
</source>
        <extracomment>Keep DIARY, N, FILE, TEXT, LOW-HIGH, YYYY-MM-DD (the names of the usage line), the options and their keywords (mgdl|mmol, a4|letter), tresvn_diab.s3db, tresvane-report.pdf, the environment variables and the unit symbols as they are. The quoted &quot;Period: ...&quot; line is what the report says: word it as the report&apos;s translation does, with the dates as given.</extracomment>
        <translation>
Escribe en PDF el informe clínico de un periodo de un diario de Tresvane: una
página de resumen (estadísticas, rangos, GMI, HbA1c de laboratorio y
gráficos), el registro de cada día, las hipoglucemias y la rotación de las
zonas de inyección. El diario solo se lee, nunca se modifica. No hace falta
pantalla.

Argumentos:
  DIARY              el archivo del diario (por omisión: tresvn_diab.s3db en la
                     carpeta actual)

Opciones:
  --days N           los últimos N días hasta hoy (por omisión: 30)
  --from YYYY-MM-DD  el primer día del periodo
  --to YYYY-MM-DD    el último día del periodo (por omisión con --from: hoy);
                     un periodo no debe terminar antes de empezar ni después
                     de hoy
  --units mgdl|mmol  la unidad de las mediciones (por omisión: deducida de
                     ellas: una medición mediana por debajo de 35 significa
                     mmol/L; sin mediciones, la unidad del país de la locale); cuando las mediciones contradicen la unidad
                     indicada (una medición mediana por encima de 35 con mmol,
                     por debajo de 25 con mgdl), el informe se escribe igual y
                     se muestra un aviso en la salida de error y en su primera
                     página
  --target LOW-HIGH  el rango objetivo en esa unidad (por omisión: 70-180 mg/dL,
                     3.9-10.0 mmol/L)
  --name TEXT        el nombre de la persona en la primera página (por
                     omisión: ninguno)
  --page a4|letter   el papel (por omisión: según el país de la configuración
                     regional, Letter en Estados Unidos, Canadá, México y los
                     demás países de Letter, A4 en el resto)
  -o FILE            el PDF que escribir (por omisión: tresvane-report.pdf); un
                     archivo existente solo se sustituye cuando el nuevo está
                     completo
  -h, --help         mostrar esta ayuda
  --version          mostrar la versión

Entorno:
  TRESVANE_SQLITE_LIBRARY   el motor SQLite que cargar en lugar de
                            libsqlite3.so.0
  QT_QPA_PLATFORM           si no está definida, sin DISPLAY ni
                            WAYLAND_DISPLAY, el informe se dibuja fuera de
                            pantalla (offscreen)

Un periodo que empieza antes del primer registro del diario cuenta sus días
desde ese registro, y el informe lo dice: &quot;Periodo: del 2026-06-01 al
2026-06-30; el diario empieza el 2026-06-20 (11 días)&quot;. Las mediciones por día
son las mediciones del periodo divididas entre esos días: desde el más tardío
entre el primer día del periodo y el día del primer registro del diario (de
cualquier tipo, con medición o sin ella) hasta el último día del periodo,
ambos incluidos, contando también los días sin medición.

Estado de salida: 0 cuando se escribe el PDF, 1 cuando no se puede leer el
diario o escribir el PDF, 2 si el uso es incorrecto (una opción desconocida,
una fecha errónea, un periodo que termina antes de empezar o después de hoy).
</translation>
    </message>
</context>
</TS>
