<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Kopiert das Tagebuch FILE in den Ordner DIR (Vorgabe: backups neben FILE),
benannt nach FILE und der Ortszeit: aus tresvn_diab.s3db wird
tresvn_diab-YYYY-MM-DD_HHMMSS.s3db. Die Kopie enthält, was gespeichert ist,
nicht die unfertige Änderung eines anderen Programms, und wird geprüft
(PRAGMA quick_check und die Tabellen des Tagebuchs), bevor sie ihren Namen
erhält; eine Kopie, die die Prüfung nicht besteht, wird gelöscht. Ältere
Sicherungen bleiben unberührt.

Optionen:
  -h, --help   diese Hilfe zeigen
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
        <translation>Setzt eine Kopie von BACKUP an die Stelle des Tagebuchs FILE. BACKUP wird
zuerst geprüft (PRAGMA quick_check und die Tabellen des Tagebuchs). Das
bisherige FILE, falls vorhanden, bleibt als FILE.replaced-YYYY-MM-DD_HHMMSS
erhalten. Ein Tagebuch, das ein anderes Programm gerade benutzt, wird
abgelehnt. Bei jedem Fehler bleibt alles, wie es war.

Optionen:
  -h, --help   diese Hilfe zeigen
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
        <translation>Listet die Sicherungen des Tagebuchs FILE in DIR auf (Vorgabe: backups neben
FILE), die neueste zuerst: wann jede erstellt wurde, ihre Größe in Bytes und
wie viele Einträge sie enthält. Die Sicherungen werden nur gelesen.

Optionen:
  -h, --help   diese Hilfe zeigen
</translation>
    </message>
    <message>
        <source>Backed up %1 to %2</source>
        <extracomment>%1 is the diary, %2 the backup made of it.</extracomment>
        <translation>%1 gesichert nach %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <extracomment>%1 is the diary, %2 the backup it was restored from.</extracomment>
        <translation>%1 aus %2 wiederhergestellt</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the diary it replaced is now %3</source>
        <translation>%1 aus %2 wiederhergestellt; das ersetzte Tagebuch ist jetzt %3</translation>
    </message>
    <message>
        <source>No backups of %1 in %2</source>
        <extracomment>%1 is the diary, %2 the folder looked in.</extracomment>
        <translation>Keine Sicherungen von %1 in %2</translation>
    </message>
    <message>
        <source>%1 needs a BACKUP and a FILE</source>
        <translation>%1 braucht ein BACKUP und eine FILE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option as typed, %2 the command (init, export, ...).</extracomment>
        <translation>unbekannte Option &apos;%1&apos; für %2</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <extracomment>%1 is the command (restore); BACKUP and FILE are the names in its usage line: keep them.
----------
%1 is the command (import); FILE and IN are the names in its usage line: keep them.
----------
%1 is the command (init, check, backup, ...); FILE is the name in its usage line: keep it.</extracomment>
        <translation>%1 braucht eine FILE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>unerwartetes Argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option, such as --map.</extracomment>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: no such file</source>
        <translation>&apos;%1&apos;: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; ist keine reguläre Datei</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open &apos;%1&apos;</source>
        <translation>die SQLite-Bibliothek kann &apos;%1&apos; nicht öffnen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not usable as a Tresvane diary (tresvane-db check tells why)</source>
        <translation>&apos;%1&apos; ist als Tresvane-Tagebuch nicht verwendbar (tresvane-db check sagt, warum)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (%1)</source>
        <extracomment>%1 is the file of the SQLite library named in TRESVANE_SQLITE_LIBRARY.</extracomment>
        <translation>die SQLite-Bibliothek kann nicht geladen werden (%1)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (libsqlite3.so.0); install the SQLite 3 library</source>
        <translation>die SQLite-Bibliothek kann nicht geladen werden (libsqlite3.so.0); installieren Sie die Bibliothek SQLite 3</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s syntax, left in English (option names, FILE and the like). Lines after the first are set under it by the program.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more.</source>
        <extracomment>%1 is the command to type, such as &quot;tresvane-db --help&quot;; keep the quotes around it.</extracomment>
        <translation>Weitere Hinweise mit &apos;%1&apos;.</translation>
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
        <translation>Erstellt und prüft Tagebuchdateien von Tresvane.

Befehle:
  init [--empty] FILE   ein neues Tagebuch in FILE anlegen
  check FILE            prüfen, ob FILE alles hat, was das Tagebuch braucht
  backup FILE [DIR]     FILE nach DIR kopieren (Vorgabe: backups neben FILE)
  restore BACKUP FILE   eine Kopie von BACKUP an die Stelle von FILE setzen
  backups FILE [DIR]    die Sicherungen von FILE auflisten
  export FILE [-o OUT]  die Einträge von FILE als CSV oder JSON Lines schreiben
  import FILE IN        die Einträge der Datei IN zu FILE hinzufügen

Optionen:
  -h, --help            diese Hilfe zeigen, nach COMMAND die Hilfe des Befehls

Umgebung:
  TRESVANE_SQLITE_LIBRARY   die SQLite-Bibliothek, die statt libsqlite3.so.0
                            geladen wird

Rückgabewert: 0 bei Erfolg, 1 wenn der Befehl scheitert, 2 bei falschem Aufruf.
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
        <translation>Legt in FILE ein neues Tagebuch an, mit den Tabellen des Tagebuchs, der Zeile
der Einstellungen, den üblichen Insulinen unter ihren Wirkstoffnamen als
Medikamente und den üblichen Injektionsstellen. FILE darf noch nicht
existieren: init rührt nie eine vorhandene Datei oder einen Ordner an.

Optionen:
  --empty      die vorgegebenen Medikamente und Injektionsstellen weglassen
  -h, --help   diese Hilfe zeigen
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
        <translation>Prüft, ob FILE hat, was das Tagebuch braucht: die Tabellen entry, medtype,
medlocation und prefs mit ihren Spalten und genau eine Zeile der
Einstellungen. Listet alles Fehlende auf und endet dann mit 1. FILE wird nur
gelesen.

Ein verwendbares Tagebuch wird nach seiner Art genannt: eines der ersten Art,
ohne Insulindosen, das (nach der Sicherung des Tages) umgestellt wird, sobald
das Programm oder der Import es zum Schreiben öffnet; eines mit Insulindosen;
oder eines einer neueren Art, das diese Version liest, aber nicht ändert.

Optionen:
  -h, --help   diese Hilfe zeigen
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>Befehl fehlt</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>unbekannter Befehl &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine cannot open it; nothing was left behind</source>
        <translation>in &apos;%1&apos; kann kein Tagebuch angelegt werden: die SQLite-Bibliothek kann die Datei nicht öffnen; es wurde nichts zurückgelassen</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to make the tables; nothing was left behind</source>
        <translation>in &apos;%1&apos; kann kein Tagebuch angelegt werden: die SQLite-Bibliothek hat das Anlegen der Tabellen verweigert; es wurde nichts zurückgelassen</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default medicines; nothing was left behind</source>
        <translation>in &apos;%1&apos; kann kein Tagebuch angelegt werden: die SQLite-Bibliothek hat das Hinzufügen der vorgegebenen Medikamente verweigert; es wurde nichts zurückgelassen</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default locations; nothing was left behind</source>
        <translation>in &apos;%1&apos; kann kein Tagebuch angelegt werden: die SQLite-Bibliothek hat das Hinzufügen der vorgegebenen Injektionsstellen verweigert; es wurde nichts zurückgelassen</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1</source>
        <translation>Neues Tresvane-Tagebuch in %1 angelegt</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1 (without default medicines and locations)</source>
        <translation>Neues Tresvane-Tagebuch in %1 angelegt (ohne vorgegebene Medikamente und Injektionsstellen)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; init only makes new files and leaves existing ones alone</source>
        <translation>&apos;%1&apos; existiert bereits; init legt nur neue Dateien an und lässt vorhandene unberührt</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>&apos;%1&apos; kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>&apos;%1&apos; kann nicht untersucht werden: %2</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary, of the first kind, without insulin doses; it is upgraded when opened for writing</source>
        <translation>%1: ein verwendbares Tresvane-Tagebuch der ersten Art, ohne Insulindosen; es wird umgestellt, sobald es zum Schreiben geöffnet wird</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary with insulin doses</source>
        <translation>%1: ein verwendbares Tresvane-Tagebuch mit Insulindosen</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary of a newer kind (%2) than this version of Tresvane writes; it is read but not changed</source>
        <extracomment>%2 is the diary&apos;s version number.</extracomment>
        <translation>%1: ein verwendbares Tresvane-Tagebuch einer neueren Art (%2), als diese Version von Tresvane schreibt; es wird gelesen, aber nicht geändert</translation>
    </message>
    <message>
        <source>%1: not usable as a Tresvane diary:</source>
        <extracomment>Followed by the list of what is missing, one line each.</extracomment>
        <translation>%1: als Tresvane-Tagebuch nicht verwendbar:</translation>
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
        <translation>Schreibt die Einträge des Tagebuchs FILE, die ältesten zuerst, als CSV oder
JSON Lines: jeden Wert, wie er gespeichert ist, sodass import sie unverändert
zurückbringt.

Version 2 des Formats. CSV (RFC 4180, UTF-8): die Kopfzeile
timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind
und eine Zeile je Eintrag. Ein leeres Feld ist ein fehlender Wert; &quot;&quot; ist ein
leerer Text. dose ist die Insulindosis in Einheiten; medicine_kind die Art des
Medikaments des Eintrags (rapid, long, mixed oder other), leer ohne
Medikament. JSON Lines: eine erste Zeile, die das Format und seine Version (2)
nennt, dann ein Objekt je Eintrag mit denselben Feldern. Ein Medikament oder
eine Injektionsstelle, deren Zeile es nicht mehr gibt, wird als leeres Feld
(null) geschrieben.

Optionen:
  --format csv|jsonl  das Format (Vorgabe: nach der Endung von OUT, .jsonl oder
                      .json, sonst csv)
  --from DATE         nur Einträge ab diesem Tag (YYYY-MM-DD)
  --to DATE           nur Einträge bis einschließlich diesem Tag (YYYY-MM-DD)
  -o OUT              in die Datei OUT statt auf die Standardausgabe schreiben
  -h, --help          diese Hilfe zeigen
</translation>
    </message>
    <message>
        <source>--format takes csv or jsonl, not &apos;%1&apos;</source>
        <translation>--format nimmt csv oder jsonl, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD)</source>
        <translation>&apos;%1&apos; ist kein Datum (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>&apos;%1&apos; kann nicht geschrieben werden</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries to %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n Eintrag nach %1 exportiert</numerusform>
            <numerusform>%n Einträge nach %1 exportiert</numerusform>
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
        <translation>Fügt die Einträge der Datei IN dem Tagebuch FILE hinzu, in einer Transaktion:
alle oder keine. IN wird an seinem Inhalt erkannt: die eigene CSV- oder JSON-
Lines-Datei von Tresvane; ein Export von FreeStyle Libre (LibreView oder die
Desktop-Software), Dexcom Clarity, Medtronic CareLink oder iPro2, mySugr,
Nightscout (darüber auch xDrip+ und AndroidAPS) oder eine Diaguard-Sicherung;
oder die CSV-Datei eines anderen Programms mit --map. Dateien in UTF-8 und
UTF-16 werden gelesen, mit oder ohne Byte-Order-Mark.

Dateien der Version 1 des Formats (ohne dose und medicine_kind) lassen sich
weiterhin importieren: ohne Dosis, und Medikamente behalten ihre Art. Ein
Tagebuch der ersten Art, ohne Insulindosen, wird zuerst umgestellt, nachdem
die Sicherung des Tages in backups daneben angelegt ist; ein Tagebuch einer
neueren Art wird nicht beschrieben.

Eine Zeile, die einem Eintrag gleicht, den das Tagebuch schon enthielt
(Zeitstempel, Medikament, Injektionsstelle, die vier Zahlen, Notizen und
Dosis), wird als Duplikat übersprungen; eine Datei zweimal zu importieren fügt
also nichts hinzu. Medikamente und Injektionsstellen, die IN nennt und die im
Tagebuch fehlen, werden unter genau ihrem Namen hinzugefügt; ein Medikament
erhält die Art, die die erste Zeile mit seinem Namen angibt. Eine Zeile wird
mit Zeilennummer und Grund abgelehnt, wenn ihre Spaltenzahl falsch ist, ihr
Datum und ihre Uhrzeit keine sind, eine Zahl keine ist (ein Vorzeichen nach
Wahl, Ziffern, höchstens ein Punkt), ihr medicine_kind keine der vier Arten
ist, ihre Anführungszeichen nicht aufgehen, sie kein gültiges UTF-8 ist oder
ein Feld größer als 10 MB ist. Bei abgelehnten Zeilen wird nichts geschrieben,
außer mit --skip-refused.

Dateien anderer Programme: Messwerte, Insulindosen, Kohlenhydrate und Notizen
werden zu Einträgen; ein Messwert wird ein Eintrag ohne Injektion. Zeilen ohne
etwas zu Speicherndes (eine Einstellung, ein Alarm, eine Basalrate, ein nur mit
&quot;Low&quot; oder &quot;High&quot; markierter Messwert) werden übersprungen und gezählt. Zeiten
mit Zeitzonenversatz oder Z werden in Ortszeit umgerechnet; andere gelten als
Ortszeit. Messwerte werden in die Einheit des Tagebuchs umgerechnet (18,016
mg/dL je mmol/L; mg/dL ganzzahlig, mmol/L auf eine Nachkommastelle). Ist jeder
Tag der Datei 12 oder kleiner, lassen sich ihre Daten auf beide Arten lesen,
und --date-order muss sagen, welche gilt.

Optionen:
  --dry-run          alles prüfen und zählen, nichts schreiben
  --skip-refused     die einwandfreien Zeilen importieren und die abgelehnten
                     auflisten
  --medicine NAME    das Medikament der Zeilen, die keines nennen (Vorgabe:
                     keines)
  --site NAME        die Injektionsstelle der Zeilen, die keine nennen
                     (Vorgabe: keine)
  --map MAPPING      die CSV-Datei eines anderen Programms lesen: date=COLUMN
                     (Pflicht), time=COLUMN, glucose=COLUMN, carbs=COLUMN,
                     notes=COLUMN, durch Kommas getrennt; eine COLUMN ist ihr
                     Spaltentitel (in doppelten Anführungszeichen, wenn er ein
                     Komma enthält) oder #N (ab 1). Die Kopfzeile darf in einer
                     der ersten 20 Zeilen stehen. Ohne Angabe geschätzt:
                     units=mgdl|mmol, delimiter=comma|semicolon|tab,
                     decimal=point|comma, dates=iso|dmy|mdy (Zeiten im
                     24-Stunden-Format oder mit AM/PM, mit oder ohne
                     UTC-Versatz)
  --format NAME      IN lesen als eines von: libreview, libre-desktop, dexcom,
                     carelink, ipro2, mysugr, nightscout, diaguard
  --date-order dmy|mdy
                     die Reihenfolge der Daten der Datei, wenn sie sich auf
                     beide Arten lesen lassen
  --units mgdl|mmol  die Blutzuckereinheit des Tagebuchs (Vorgabe: die seiner
                     Messwerte, sonst die der Datei)
  --rapid NAME       das Medikament der schnell wirkenden Dosen (Vorgabe: das
                     erste schnell wirkende Medikament des Tagebuchs, sonst ein
                     neues, &quot;schnell wirkendes Insulin&quot;)
  --long NAME        dasselbe für lang wirkende (Basal-)Dosen (&quot;lang wirkendes
                     Insulin&quot;)
  -h, --help         diese Hilfe zeigen
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2; nothing was imported</source>
        <extracomment>%1 is the file to import, %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;: %2; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>%1 needs a FILE and an IN</source>
        <translation>%1 braucht eine FILE und eine IN</translation>
    </message>
    <message numerus="yes">
        <source>Skipped: %n rows (%1), the first on line %2</source>
        <extracomment>Rows of a file that hold nothing to store (a setting, an alarm). %1 is the reason, %2 the line number of the first such row.</extracomment>
        <translation>
            <numerusform>Übersprungen: %n Zeile (%1), in Zeile %2</numerusform>
            <numerusform>Übersprungen: %n Zeilen (%1), die erste in Zeile %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the dates of &apos;%1&apos; read both day first and month first (no day is above 12); say which with --date-order dmy or --date-order mdy</source>
        <translation>die Daten von &apos;%1&apos; lassen sich mit dem Tag zuerst und mit dem Monat zuerst lesen (kein Tag ist größer als 12); sagen Sie mit --date-order dmy oder --date-order mdy, welches gilt</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a JSON file, but not one Tresvane reads: it takes its own JSON Lines export and the JSON of Nightscout, xDrip+ and AndroidAPS; nothing was imported</source>
        <translation>&apos;%1&apos; ist eine JSON-Datei, aber keine, die Tresvane liest: es nimmt seinen eigenen JSON-Lines-Export und das JSON von Nightscout, xDrip+ und AndroidAPS; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is empty or has no line naming its columns; nothing was imported</source>
        <translation>&apos;%1&apos; ist leer oder hat keine Zeile, die ihre Spalten benennt; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither Tresvane&apos;s own CSV nor a file of a program Tresvane knows; say which of its columns (%2) hold what with --map, for example --map &apos;%3&apos;; nothing was imported</source>
        <extracomment>%2 lists the file&apos;s column titles, %3 is a --map value to type (keep it and --map as they are).</extracomment>
        <translation>&apos;%1&apos; ist weder die eigene CSV-Datei von Tresvane noch eine Datei eines Programms, das Tresvane kennt; sagen Sie mit --map, welche ihrer Spalten (%2) was enthalten, zum Beispiel --map &apos;%3&apos;; es wurde nichts importiert</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <extracomment>%1 is the program whose file is read, such as &quot;Dexcom Clarity&quot;.</extracomment>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Mapping: %1</source>
        <extracomment>%1 tells which column holds what.</extracomment>
        <translation>Zuordnung: %1</translation>
    </message>
    <message>
        <source>Glucose: %1</source>
        <extracomment>%1 tells the file&apos;s glucose unit and the diary&apos;s.</extracomment>
        <translation>Blutzucker: %1</translation>
    </message>
    <message>
        <source>--map: %1</source>
        <extracomment>%1 says what is wrong with the value of --map.</extracomment>
        <translation>--map: %1</translation>
    </message>
    <message>
        <source>--map and --format name two readers of the file; give one</source>
        <translation>--map und --format nennen zwei Leser für die Datei; geben Sie nur eines an</translation>
    </message>
    <message>
        <source>--format takes one of %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the formats&apos; names to type (libreview, dexcom, ...).</extracomment>
        <translation>--format nimmt eines von %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--date-order takes dmy or mdy, not &apos;%1&apos;</source>
        <translation>--date-order nimmt dmy oder mdy, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--units takes mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units nimmt mgdl oder mmol, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Upgraded %1 to a diary with insulin doses; today&apos;s backup of it is in %2</source>
        <extracomment>%2 is the folder of the backup.</extracomment>
        <translation>%1 wurde zu einem Tagebuch mit Insulindosen umgestellt; die Sicherung des Tages liegt in %2</translation>
    </message>
    <message>
        <source>%1:%2: refused: %3</source>
        <extracomment>A row of the file the import refuses: %1 is the file, %2 the line, %3 the reason. Keep &quot;%1:%2: &quot; at the start: editors jump to the line by it.</extracomment>
        <translation>%1:%2: abgelehnt: %3</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 refused</source>
        <extracomment>The counts of the file&apos;s rows: new entries, rows equal to entries the diary holds, refused rows. Where the words would have to agree with the numbers, write them as labels (&quot;neu: %1, ...&quot;).</extracomment>
        <translation>neu: %1, doppelt: %2, abgelehnt: %3</translation>
    </message>
    <message>
        <source>New entries: %1, %2, %3, %4</source>
        <extracomment>%1 to %4 are the counts that follow: readings, doses, entries with carbohydrates, with notes.</extracomment>
        <translation>Neue Einträge: %1, %2, %3, %4</translation>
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
        <extracomment>New entries that hold carbohydrates.</extracomment>
        <translation>
            <numerusform>%n mit Kohlenhydraten</numerusform>
            <numerusform>%n mit Kohlenhydraten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <extracomment>New entries that hold notes.</extracomment>
        <translation>
            <numerusform>%n mit Notizen</numerusform>
            <numerusform>%n mit Notizen</numerusform>
        </translation>
    </message>
    <message>
        <source>New medicines: %1</source>
        <extracomment>%1 lists the medicines&apos; names, each in quotes.</extracomment>
        <translation>Neue Medikamente: %1</translation>
    </message>
    <message>
        <source>New sites: %1</source>
        <extracomment>%1 lists the injection sites&apos; names, each in quotes.</extracomment>
        <translation>Neue Injektionsstellen: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Probelauf: es wurde nichts geschrieben.</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n rows are refused; mend them, or give --skip-refused to import the others</source>
        <translation>
            <numerusform>es wurde nichts importiert: %n Zeile ist abgelehnt; berichtigen Sie sie oder geben Sie --skip-refused an, um die anderen zu importieren</numerusform>
            <numerusform>es wurde nichts importiert: %n Zeilen sind abgelehnt; berichtigen Sie sie oder geben Sie --skip-refused an, um die anderen zu importieren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries into %1</source>
        <extracomment>%1 is the diary.</extracomment>
        <translation>
            <numerusform>%n Eintrag in %1 importiert</numerusform>
            <numerusform>%n Einträge in %1 importiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>unbekannte Option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days erwartet eine ganze Zahl von 1 bis %1, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <extracomment>%1 is the option (--from or --to), %2 what was given; keep YYYY-MM-DD: dates are typed so.</extracomment>
        <translation>%1 erwartet ein Datum als YYYY-MM-DD, nicht &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--units wants mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units erwartet mgdl oder mmol, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target wants LOW-HIGH with LOW below HIGH, such as 70-180, not &apos;%1&apos;</source>
        <extracomment>Keep LOW-HIGH, LOW and HIGH: the names of the usage line.</extracomment>
        <translation>--target erwartet LOW-HIGH mit LOW unter HIGH, etwa 70-180, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--page wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--page erwartet a4 oder letter, nicht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days and --from/--to name the period twice; give one of them</source>
        <translation>--days und --from/--to nennen den Zeitraum doppelt; geben Sie nur eines davon an</translation>
    </message>
    <message>
        <source>--to needs --from</source>
        <translation>--to braucht --from</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>--from %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the first day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--from %1 liegt nach heute (%2), und ein Zeitraum endet spätestens heute</translation>
    </message>
    <message>
        <source>--to %1 comes before --from %2, and a period cannot end before it begins</source>
        <extracomment>%1 is the last day given, %2 the first, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 liegt vor --from %2, und ein Zeitraum kann nicht vor seinem Beginn enden</translation>
    </message>
    <message>
        <source>--to %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the last day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 liegt nach heute (%2), und ein Zeitraum endet spätestens heute</translation>
    </message>
    <message>
        <source>cannot read the entries of &apos;%1&apos;</source>
        <translation>die Einträge von &apos;%1&apos; können nicht gelesen werden</translation>
    </message>
    <message>
        <source>The report treats them as %1, so its ranges and GMI are likely wrong; if they were taken in %2, give --units %3.</source>
        <extracomment>Follows the sentence that the readings look like another unit. %1 and %2 are unit symbols (mg/dL, mmol/L), %3 the keyword to type (mgdl or mmol).</extracomment>
        <translation>Der Bericht behandelt sie als %1, daher sind seine Bereiche und der GMI wahrscheinlich falsch; wurden sie in %2 gemessen, geben Sie --units %3 an.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>Before a warning on the error stream.</extracomment>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%2 says why.</extracomment>
        <translation>&apos;%1&apos; kann nicht geschrieben werden: %2</translation>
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
Schreibt den Arztbericht eines Zeitraums eines Tresvane-Tagebuchs als PDF: eine
Übersichtsseite (Statistik, Bereiche, GMI, HbA1c aus dem Labor und Diagramme),
das Protokoll jedes Tages, die Unterzuckerungen und den Wechsel der
Injektionsstellen. Das Tagebuch wird nur gelesen, nie geändert. Es wird keine
Anzeige gebraucht.

Argumente:
  DIARY              die Tagebuchdatei (Vorgabe: tresvn_diab.s3db im aktuellen
                     Ordner)

Optionen:
  --days N           die letzten N Tage bis heute (Vorgabe: 30)
  --from YYYY-MM-DD  der erste Tag des Zeitraums
  --to YYYY-MM-DD    der letzte Tag des Zeitraums (Vorgabe mit --from: heute);
                     ein Zeitraum darf nicht vor seinem Beginn enden und nicht
                     nach heute
  --units mgdl|mmol  die Einheit der Messwerte (Vorgabe: aus ihnen geschätzt:
                     ein mittlerer Messwert unter 35 bedeutet mmol/L; ohne
                     Messwerte die Einheit des Landes der Locale); wenn die
                     Messwerte der angegebenen Einheit widersprechen (ein
                     mittlerer Messwert über 35 mit mmol, unter 25 mit mgdl),
                     wird der Bericht trotzdem geschrieben, und eine Warnung
                     geht auf die Standardfehlerausgabe und auf seine erste
                     Seite
  --target LOW-HIGH  der Zielbereich in dieser Einheit (Vorgabe: 70-180 mg/dL,
                     3.9-10.0 mmol/L)
  --name TEXT        der Name der Person auf der ersten Seite (Vorgabe: keiner)
  --page a4|letter   das Papier (Vorgabe: nach dem Land der Locale, Letter in
                     den Vereinigten Staaten, Kanada, Mexiko und den anderen
                     Letter-Ländern, sonst A4)
  -o FILE            das zu schreibende PDF (Vorgabe: tresvane-report.pdf); eine
                     vorhandene Datei wird erst ersetzt, wenn die neue
                     vollständig ist
  -h, --help         diese Hilfe zeigen
  --version          die Version zeigen

Umgebung:
  TRESVANE_SQLITE_LIBRARY   die SQLite-Bibliothek, die statt libsqlite3.so.0
                            geladen wird
  QT_QPA_PLATFORM           nicht gesetzt, ohne DISPLAY und WAYLAND_DISPLAY,
                            wird der Bericht ohne Bildschirm (offscreen)
                            gezeichnet

Ein Zeitraum, der vor dem ersten Eintrag des Tagebuchs beginnt, zählt seine
Tage ab diesem Eintrag, und der Bericht sagt das: &quot;Zeitraum: 2026-06-01 bis
2026-06-30; das Tagebuch beginnt am 2026-06-20 (11 Tage)&quot;. Messwerte je Tag
sind die Messwerte des Zeitraums geteilt durch diese Tage: vom späteren des
ersten Tags des Zeitraums und des Tags des ersten Eintrags im Tagebuch (jeder
Art, mit oder ohne Messwert) bis zum letzten Tag des Zeitraums, beide
eingeschlossen, Tage ohne Messwert mitgezählt.

Rückgabewert: 0, wenn das PDF geschrieben ist, 1, wenn das Tagebuch nicht
gelesen oder das PDF nicht geschrieben werden kann, 2 bei falschem Aufruf (eine
unbekannte Option, ein falsches Datum, ein Zeitraum, der vor seinem Beginn oder
nach heute endet).
</translation>
    </message>
</context>
</TS>
