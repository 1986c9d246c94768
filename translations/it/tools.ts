<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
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
        <translation>Copia il diario FILE nella cartella DIR (predefinita: backups accanto a FILE),
con il nome di FILE e l&apos;ora locale: tresvn_diab.s3db diventa
tresvn_diab-YYYY-MM-DD_HHMMSS.s3db. La copia contiene ciò che è salvato, non la
modifica incompiuta di un altro programma, e viene verificata (PRAGMA
quick_check e le tabelle del diario) prima di ricevere il suo nome; una copia
che non supera la verifica viene eliminata. Le copie di sicurezza precedenti
restano intatte.

Opzioni:
  -h, --help   mostrare questo aiuto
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
        <translation>Mette una copia di BACKUP al posto del diario FILE. BACKUP viene prima
verificato (PRAGMA quick_check e le tabelle del diario). Il FILE attuale, se
esiste, viene conservato come FILE.replaced-YYYY-MM-DD_HHMMSS. Un diario in uso
da parte di un altro programma viene rifiutato. In caso di errore non cambia
nulla.

Opzioni:
  -h, --help   mostrare questo aiuto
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
        <translation>Elenca le copie di sicurezza del diario FILE in DIR (predefinita: backups
accanto a FILE), dalla più recente: quando è stata fatta ciascuna, la sua
dimensione in byte e quante voci contiene. Le copie vengono solo lette.

Opzioni:
  -h, --help   mostrare questo aiuto
</translation>
    </message>
    <message>
        <source>Backed up %1 to %2</source>
        <extracomment>%1 is the diary, %2 the backup made of it.</extracomment>
        <translation>Copia di sicurezza di %1 salvata in %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <extracomment>%1 is the diary, %2 the backup it was restored from.</extracomment>
        <translation>%1 ripristinato da %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the diary it replaced is now %3</source>
        <translation>%1 ripristinato da %2; il diario sostituito ora è %3</translation>
    </message>
    <message>
        <source>No backups of %1 in %2</source>
        <extracomment>%1 is the diary, %2 the folder looked in.</extracomment>
        <translation>Nessuna copia di sicurezza di %1 in %2</translation>
    </message>
    <message>
        <source>%1 needs a BACKUP and a FILE</source>
        <translation>%1 richiede un BACKUP e un FILE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option as typed, %2 the command (init, export, ...).</extracomment>
        <translation>opzione sconosciuta &apos;%1&apos; per %2</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <extracomment>%1 is the command (restore); BACKUP and FILE are the names in its usage line: keep them.
----------
%1 is the command (import); FILE and IN are the names in its usage line: keep them.
----------
%1 is the command (init, check, backup, ...); FILE is the name in its usage line: keep it.</extracomment>
        <translation>%1 richiede un FILE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argomento inatteso &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option, such as --map.</extracomment>
        <translation>%1 richiede un valore</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: no such file</source>
        <translation>&apos;%1&apos;: file inesistente</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; non è un file regolare</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open &apos;%1&apos;</source>
        <translation>il motore SQLite non può aprire &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not usable as a Tresvane diary (tresvane-db check tells why)</source>
        <translation>&apos;%1&apos; non è utilizzabile come diario di Tresvane (tresvane-db check spiega perché)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (%1)</source>
        <extracomment>%1 is the file of the SQLite library named in TRESVANE_SQLITE_LIBRARY.</extracomment>
        <translation>impossibile caricare il motore SQLite (%1)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (libsqlite3.so.0); install the SQLite 3 library</source>
        <translation>impossibile caricare il motore SQLite (libsqlite3.so.0); installare la libreria SQLite 3</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s syntax, left in English (option names, FILE and the like). Lines after the first are set under it by the program.</extracomment>
        <translation>Uso: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more.</source>
        <extracomment>%1 is the command to type, such as &quot;tresvane-db --help&quot;; keep the quotes around it.</extracomment>
        <translation>Usare &apos;%1&apos; per maggiori informazioni.</translation>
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
        <translation>Crea e verifica i file di diario di Tresvane.

Comandi:
  init [--empty] FILE   creare un nuovo diario in FILE
  check FILE            dire se FILE ha ciò che serve al diario
  backup FILE [DIR]     copiare FILE in DIR (predefinita: backups accanto a FILE)
  restore BACKUP FILE   mettere una copia di BACKUP al posto di FILE
  backups FILE [DIR]    elencare le copie di sicurezza di FILE
  export FILE [-o OUT]  scrivere le voci di FILE come CSV o JSON Lines
  import FILE IN        aggiungere a FILE le voci del file IN

Opzioni:
  -h, --help            mostrare questo aiuto, o dopo COMMAND quello del comando

Ambiente:
  TRESVANE_SQLITE_LIBRARY   il motore SQLite da caricare al posto di
                            libsqlite3.so.0

Stato di uscita: 0 in caso di successo, 1 se il comando non riesce, 2 in caso
di uso errato.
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
        <translation>Crea un nuovo diario in FILE con le tabelle del diario, la riga delle
preferenze, le insuline comuni con il loro nome generico come farmaci e i siti
di iniezione comuni. FILE non deve ancora esistere: init non tocca mai un file
o una cartella esistente.

Opzioni:
  --empty      non aggiungere i farmaci e i siti di iniezione predefiniti
  -h, --help   mostrare questo aiuto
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
        <translation>Dice se FILE ha ciò che serve al diario: le tabelle entry, medtype,
medlocation e prefs con le loro colonne, ed esattamente una riga delle
preferenze. Elenca tutto ciò che manca e in tal caso esce con 1. FILE viene
solo letto.

Un diario utilizzabile è indicato dal suo tipo: uno del primo tipo, senza dosi
di insulina, che viene aggiornato (dopo la copia di sicurezza del giorno)
quando il programma o l&apos;importazione lo apre in scrittura; uno con dosi di
insulina; oppure uno di un tipo più recente, che questa versione legge ma non
modifica.

Opzioni:
  -h, --help   mostrare questo aiuto
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>comando mancante</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>comando sconosciuto &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine cannot open it; nothing was left behind</source>
        <translation>impossibile creare un diario in &apos;%1&apos;: il motore SQLite non può aprirlo; non è rimasto nulla</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to make the tables; nothing was left behind</source>
        <translation>impossibile creare un diario in &apos;%1&apos;: il motore SQLite ha rifiutato di creare le tabelle; non è rimasto nulla</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default medicines; nothing was left behind</source>
        <translation>impossibile creare un diario in &apos;%1&apos;: il motore SQLite ha rifiutato di aggiungere i farmaci predefiniti; non è rimasto nulla</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default locations; nothing was left behind</source>
        <translation>impossibile creare un diario in &apos;%1&apos;: il motore SQLite ha rifiutato di aggiungere i siti di iniezione predefiniti; non è rimasto nulla</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1</source>
        <translation>Creato un nuovo diario di Tresvane in %1</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1 (without default medicines and locations)</source>
        <translation>Creato un nuovo diario di Tresvane in %1 (senza farmaci e siti di iniezione predefiniti)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; init only makes new files and leaves existing ones alone</source>
        <translation>&apos;%1&apos; esiste già; init crea solo file nuovi e non tocca quelli esistenti</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossibile creare &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossibile esaminare &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary, of the first kind, without insulin doses; it is upgraded when opened for writing</source>
        <translation>%1: un diario di Tresvane utilizzabile, del primo tipo, senza dosi di insulina; viene aggiornato quando lo si apre in scrittura</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary with insulin doses</source>
        <translation>%1: un diario di Tresvane utilizzabile con dosi di insulina</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary of a newer kind (%2) than this version of Tresvane writes; it is read but not changed</source>
        <extracomment>%2 is the diary&apos;s version number.</extracomment>
        <translation>%1: un diario di Tresvane utilizzabile di un tipo più recente (%2) di quello che scrive questa versione di Tresvane; viene letto ma non modificato</translation>
    </message>
    <message>
        <source>%1: not usable as a Tresvane diary:</source>
        <extracomment>Followed by the list of what is missing, one line each.</extracomment>
        <translation>%1: non utilizzabile come diario di Tresvane:</translation>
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
        <translation>Scrive le voci del diario FILE, dalla più vecchia, come CSV o JSON Lines:
ogni valore così come è salvato, perché import le riporti indietro invariate.

La versione 2 del formato. CSV (RFC 4180, UTF-8): l&apos;intestazione
timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind
e una riga per voce. Un campo vuoto è un valore assente; &quot;&quot; è un testo vuoto.
dose è la dose di insulina in unità; medicine_kind il tipo del farmaco della
voce (rapid, long, mixed o other), vuoto senza farmaco. JSON Lines: una prima
riga che indica il formato e la sua versione (2), poi un oggetto per voce con
gli stessi campi. Un farmaco o un sito la cui riga non esiste più viene scritto
come campo vuoto (null).

Opzioni:
  --format csv|jsonl  il formato (predefinito: dall&apos;estensione di OUT, .jsonl o
                      .json, altrimenti csv)
  --from DATE         solo le voci da questo giorno in poi (YYYY-MM-DD)
  --to DATE           solo le voci fino a questo giorno compreso (YYYY-MM-DD)
  -o OUT              scrivere nel file OUT invece che sull&apos;output standard
  -h, --help          mostrare questo aiuto
</translation>
    </message>
    <message>
        <source>--format takes csv or jsonl, not &apos;%1&apos;</source>
        <translation>--format accetta csv o jsonl, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD)</source>
        <translation>&apos;%1&apos; non è una data (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>impossibile scrivere &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries to %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>Esportata %n voce in %1</numerusform>
            <numerusform>Esportate %n voci in %1</numerusform>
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
        <translation>Aggiunge le voci del file IN al diario FILE, in un&apos;unica transazione: tutte
o nessuna. IN viene riconosciuto dal contenuto: il CSV o il JSON Lines di
Tresvane; un&apos;esportazione di FreeStyle Libre (LibreView o il software desktop),
Dexcom Clarity, Medtronic CareLink o iPro2, mySugr, Nightscout (e tramite esso
xDrip+ e AndroidAPS) o una copia di sicurezza di Diaguard; oppure il CSV di un
altro programma con --map. Vengono letti file UTF-8 e UTF-16, con o senza
indicatore dell&apos;ordine dei byte (BOM).

I file della versione 1 del formato (senza dose e medicine_kind) si importano
ancora: senza dose, e i farmaci mantengono il loro tipo. Un diario del primo
tipo, senza dosi di insulina, viene prima aggiornato, dopo aver fatto la copia
di sicurezza del giorno in backups accanto a esso; un diario di un tipo più
recente non viene scritto.

Una riga uguale a una voce che il diario conteneva già (data e ora, farmaco,
sito, i quattro numeri, note e dose) viene saltata come duplicato, quindi
importare due volte un file non aggiunge nulla. I farmaci e i siti nominati in
IN e assenti dal diario vengono aggiunti con il loro nome esatto; un farmaco
prende il tipo indicato dalla prima riga che lo nomina. Una riga viene
rifiutata, con il numero di riga e il motivo, quando il numero di colonne è
sbagliato, la data e ora non è valida, un numero non è un numero (un segno
facoltativo, cifre, al massimo un punto), il suo medicine_kind non è uno dei
quattro, le virgolette non sono bilanciate, non è UTF-8 valido o un campo
supera 10 MB. Con righe rifiutate non viene scritto nulla, a meno che non si
indichi --skip-refused.

File di altri programmi: misurazioni, dosi di insulina, carboidrati e note
diventano voci; una misurazione è una voce senza iniezione. Le righe senza
nulla da salvare (un&apos;impostazione, un allarme, una velocità basale, una
misurazione segnata solo &quot;Low&quot; o &quot;High&quot;) vengono saltate e contate. Gli orari
con uno scostamento o Z diventano ora locale; gli altri sono presi come ora
locale. Le misurazioni vengono convertite nell&apos;unità del diario (18,016 mg/dL
per mmol/L; mg/dL interi, mmol/L con un decimale). Quando ogni giorno del file
è 12 o meno, le sue date si leggono in entrambi i modi e --date-order deve
dire quale.

Opzioni:
  --dry-run          verificare e contare tutto, non scrivere nulla
  --skip-refused     importare le righe corrette ed elencare quelle rifiutate
  --medicine NAME    il farmaco delle righe che non ne nominano nessuno
                     (predefinito: nessuno)
  --site NAME        il sito delle righe che non ne nominano nessuno
                     (predefinito: nessuno)
  --map MAPPING      leggere il CSV di un altro programma: date=COLUMN
                     (obbligatorio), time=COLUMN, glucose=COLUMN,
                     carbs=COLUMN, notes=COLUMN, separati da virgole; una
                     COLUMN è il testo della sua intestazione (tra virgolette
                     doppie se contiene una virgola) o #N (da 1).
                     L&apos;intestazione può trovarsi in una qualsiasi delle prime
                     20 righe. Dedotti se non indicati: units=mgdl|mmol,
                     delimiter=comma|semicolon|tab, decimal=point|comma,
                     dates=iso|dmy|mdy (orari nel formato 24 ore o con AM/PM,
                     con o senza scostamento UTC)
  --format NAME      leggere IN come uno di: libreview, libre-desktop, dexcom,
                     carelink, ipro2, mysugr, nightscout, diaguard
  --date-order dmy|mdy
                     l&apos;ordine delle date del file quando si leggono in
                     entrambi i modi
  --units mgdl|mmol  l&apos;unità di glicemia del diario (predefinita: quella delle
                     sue misurazioni, altrimenti quella del file)
  --rapid NAME       il farmaco delle dosi rapide (predefinito: il primo
                     farmaco rapido del diario, altrimenti uno nuovo,
                     &quot;insulina rapida&quot;)
  --long NAME        lo stesso per le dosi basali (a lunga durata d&apos;azione)
                     (&quot;insulina basale&quot;)
  -h, --help         mostrare questo aiuto
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2; nothing was imported</source>
        <extracomment>%1 is the file to import, %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;: %2; non è stato importato nulla</translation>
    </message>
    <message>
        <source>%1 needs a FILE and an IN</source>
        <translation>%1 richiede un FILE e un IN</translation>
    </message>
    <message numerus="yes">
        <source>Skipped: %n rows (%1), the first on line %2</source>
        <extracomment>Rows of a file that hold nothing to store (a setting, an alarm). %1 is the reason, %2 the line number of the first such row.</extracomment>
        <translation>
            <numerusform>Saltata: %n riga (%1), alla riga %2</numerusform>
            <numerusform>Saltate: %n righe (%1), la prima alla riga %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the dates of &apos;%1&apos; read both day first and month first (no day is above 12); say which with --date-order dmy or --date-order mdy</source>
        <translation>le date di &apos;%1&apos; si leggono sia con il giorno prima sia con il mese prima (nessun giorno supera 12); indicare quale con --date-order dmy o --date-order mdy</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a JSON file, but not one Tresvane reads: it takes its own JSON Lines export and the JSON of Nightscout, xDrip+ and AndroidAPS; nothing was imported</source>
        <translation>&apos;%1&apos; è un file JSON, ma non uno che Tresvane legge: accetta la propria esportazione JSON Lines e il JSON di Nightscout, xDrip+ e AndroidAPS; non è stato importato nulla</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is empty or has no line naming its columns; nothing was imported</source>
        <translation>&apos;%1&apos; è vuoto o non ha una riga che nomini le sue colonne; non è stato importato nulla</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither Tresvane&apos;s own CSV nor a file of a program Tresvane knows; say which of its columns (%2) hold what with --map, for example --map &apos;%3&apos;; nothing was imported</source>
        <extracomment>%2 lists the file&apos;s column titles, %3 is a --map value to type (keep it and --map as they are).</extracomment>
        <translation>&apos;%1&apos; non è né il CSV di Tresvane né un file di un programma che Tresvane conosce; indicare con --map che cosa contengono le sue colonne (%2), per esempio --map &apos;%3&apos;; non è stato importato nulla</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <extracomment>%1 is the program whose file is read, such as &quot;Dexcom Clarity&quot;.</extracomment>
        <translation>Formato: %1</translation>
    </message>
    <message>
        <source>Mapping: %1</source>
        <extracomment>%1 tells which column holds what.</extracomment>
        <translation>Corrispondenza: %1</translation>
    </message>
    <message>
        <source>Glucose: %1</source>
        <extracomment>%1 tells the file&apos;s glucose unit and the diary&apos;s.</extracomment>
        <translation>Glicemia: %1</translation>
    </message>
    <message>
        <source>--map: %1</source>
        <extracomment>%1 says what is wrong with the value of --map.</extracomment>
        <translation>--map: %1</translation>
    </message>
    <message>
        <source>--map and --format name two readers of the file; give one</source>
        <translation>--map e --format indicano due lettori del file; indicarne uno solo</translation>
    </message>
    <message>
        <source>--format takes one of %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the formats&apos; names to type (libreview, dexcom, ...).</extracomment>
        <translation>--format accetta uno tra %1, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--date-order takes dmy or mdy, not &apos;%1&apos;</source>
        <translation>--date-order accetta dmy o mdy, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--units takes mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units accetta mgdl o mmol, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Upgraded %1 to a diary with insulin doses; today&apos;s backup of it is in %2</source>
        <extracomment>%2 is the folder of the backup.</extracomment>
        <translation>%1 aggiornato a un diario con dosi di insulina; la sua copia di sicurezza del giorno è in %2</translation>
    </message>
    <message>
        <source>%1:%2: refused: %3</source>
        <extracomment>A row of the file the import refuses: %1 is the file, %2 the line, %3 the reason. Keep &quot;%1:%2: &quot; at the start: editors jump to the line by it.</extracomment>
        <translation>%1:%2: rifiutata: %3</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 refused</source>
        <extracomment>The counts of the file&apos;s rows: new entries, rows equal to entries the diary holds, refused rows. Where the words would have to agree with the numbers, write them as labels (&quot;neu: %1, ...&quot;).</extracomment>
        <translation>nuove: %1, duplicate: %2, rifiutate: %3</translation>
    </message>
    <message>
        <source>New entries: %1, %2, %3, %4</source>
        <extracomment>%1 to %4 are the counts that follow: readings, doses, entries with carbohydrates, with notes.</extracomment>
        <translation>Nuove voci: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n misurazione</numerusform>
            <numerusform>%n misurazioni</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n dose</numerusform>
            <numerusform>%n dosi</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <extracomment>New entries that hold carbohydrates.</extracomment>
        <translation>
            <numerusform>%n con carboidrati</numerusform>
            <numerusform>%n con carboidrati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <extracomment>New entries that hold notes.</extracomment>
        <translation>
            <numerusform>%n con note</numerusform>
            <numerusform>%n con note</numerusform>
        </translation>
    </message>
    <message>
        <source>New medicines: %1</source>
        <extracomment>%1 lists the medicines&apos; names, each in quotes.</extracomment>
        <translation>Nuovi farmaci: %1</translation>
    </message>
    <message>
        <source>New sites: %1</source>
        <extracomment>%1 lists the injection sites&apos; names, each in quotes.</extracomment>
        <translation>Nuovi siti di iniezione: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Prova: non è stato scritto nulla.</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n rows are refused; mend them, or give --skip-refused to import the others</source>
        <translation>
            <numerusform>non è stato importato nulla: %n riga è rifiutata; correggerla, o indicare --skip-refused per importare le altre</numerusform>
            <numerusform>non è stato importato nulla: %n righe sono rifiutate; correggerle, o indicare --skip-refused per importare le altre</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries into %1</source>
        <extracomment>%1 is the diary.</extracomment>
        <translation>
            <numerusform>Importata %n voce in %1</numerusform>
            <numerusform>Importate %n voci in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>opzione sconosciuta &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days richiede un numero intero da 1 a %1, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <extracomment>%1 is the option (--from or --to), %2 what was given; keep YYYY-MM-DD: dates are typed so.</extracomment>
        <translation>%1 richiede una data come YYYY-MM-DD, non &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--units wants mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units richiede mgdl o mmol, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target wants LOW-HIGH with LOW below HIGH, such as 70-180, not &apos;%1&apos;</source>
        <extracomment>Keep LOW-HIGH, LOW and HIGH: the names of the usage line.</extracomment>
        <translation>--target richiede LOW-HIGH con LOW minore di HIGH, come 70-180, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--page wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--page richiede a4 o letter, non &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days and --from/--to name the period twice; give one of them</source>
        <translation>--days e --from/--to indicano il periodo due volte; indicarne solo uno</translation>
    </message>
    <message>
        <source>--to needs --from</source>
        <translation>--to richiede --from</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o richiede un nome di file</translation>
    </message>
    <message>
        <source>--from %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the first day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--from %1 è dopo oggi (%2), e un periodo finisce al più tardi oggi</translation>
    </message>
    <message>
        <source>--to %1 comes before --from %2, and a period cannot end before it begins</source>
        <extracomment>%1 is the last day given, %2 the first, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 viene prima di --from %2, e un periodo non può finire prima di iniziare</translation>
    </message>
    <message>
        <source>--to %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the last day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 è dopo oggi (%2), e un periodo finisce al più tardi oggi</translation>
    </message>
    <message>
        <source>cannot read the entries of &apos;%1&apos;</source>
        <translation>impossibile leggere le voci di &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The report treats them as %1, so its ranges and GMI are likely wrong; if they were taken in %2, give --units %3.</source>
        <extracomment>Follows the sentence that the readings look like another unit. %1 and %2 are unit symbols (mg/dL, mmol/L), %3 the keyword to type (mgdl or mmol).</extracomment>
        <translation>Il report le tratta come %1, quindi i suoi intervalli e il GMI sono probabilmente errati; se sono state misurate in %2, indicare --units %3.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>Before a warning on the error stream.</extracomment>
        <translation>avviso: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%2 says why.</extracomment>
        <translation>impossibile scrivere &apos;%1&apos;: %2</translation>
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
Scrive in PDF il report clinico di un periodo di un diario di Tresvane: una
pagina di riepilogo (statistiche, intervalli, GMI, HbA1c di laboratorio e
grafici), il registro di ogni giorno, le ipoglicemie e la rotazione dei siti di
iniezione. Il diario viene solo letto, mai modificato. Non serve uno schermo.

Argomenti:
  DIARY              il file del diario (predefinito: tresvn_diab.s3db nella
                     cartella corrente)

Opzioni:
  --days N           gli ultimi N giorni fino a oggi (predefinito: 30)
  --from YYYY-MM-DD  il primo giorno del periodo
  --to YYYY-MM-DD    l&apos;ultimo giorno del periodo (predefinito con --from:
                     oggi); un periodo non deve finire prima di iniziare, né
                     dopo oggi
  --units mgdl|mmol  l&apos;unità delle misurazioni (predefinita: dedotta da esse:
                     una misurazione mediana sotto 35 significa mmol/L; senza
                     misurazioni, l&apos;unità del paese della locale); quando
                     le misurazioni contraddicono l&apos;unità indicata (una
                     misurazione mediana sopra 35 con mmol, sotto 25 con
                     mgdl), il report viene comunque scritto e un avviso va
                     sullo standard error e sulla sua prima pagina
  --target LOW-HIGH  l&apos;intervallo target in quell&apos;unità (predefinito: 70-180
                     mg/dL, 3.9-10.0 mmol/L)
  --name TEXT        il nome della persona sulla prima pagina (predefinito:
                     nessuno)
  --page a4|letter   la carta (predefinita: secondo il paese delle
                     impostazioni locali, Letter negli Stati Uniti, in Canada,
                     in Messico e negli altri paesi del formato Letter, A4
                     altrove)
  -o FILE            il PDF da scrivere (predefinito: tresvane-report.pdf); un
                     file esistente viene sostituito solo quando quello nuovo
                     è completo
  -h, --help         mostrare questo aiuto
  --version          mostrare la versione

Ambiente:
  TRESVANE_SQLITE_LIBRARY   il motore SQLite da caricare al posto di
                            libsqlite3.so.0
  QT_QPA_PLATFORM           se non impostata, senza DISPLAY e WAYLAND_DISPLAY,
                            il report viene disegnato fuori schermo
                            (offscreen)

Un periodo che inizia prima della prima voce del diario conta i suoi giorni da
quella voce, e il report lo dice: &quot;Periodo: dal 2026-06-01 al 2026-06-30; il
diario inizia il 2026-06-20 (11 giorni)&quot;. Le misurazioni al giorno sono le
misurazioni del periodo divise per quei giorni: dal più tardi tra il primo
giorno del periodo e il giorno della prima voce del diario (di qualsiasi tipo,
con o senza misurazione) all&apos;ultimo giorno del periodo, entrambi inclusi,
contando anche i giorni senza misurazione.

Stato di uscita: 0 quando il PDF è scritto, 1 quando il diario non può essere
letto o il PDF non può essere scritto, 2 in caso di uso errato (un&apos;opzione
sconosciuta, una data errata, un periodo che finisce prima di iniziare o dopo
oggi).
</translation>
    </message>
</context>
</TS>
