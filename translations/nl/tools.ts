<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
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
        <translation>Kopieert het dagboek FILE naar de map DIR (standaard: backups naast FILE),
genoemd naar FILE en de lokale tijd: tresvn_diab.s3db wordt
tresvn_diab-YYYY-MM-DD_HHMMSS.s3db. De kopie bevat wat opgeslagen is, niet de
onvoltooide wijziging van een ander programma, en wordt gecontroleerd (PRAGMA
quick_check en de tabellen van het dagboek) voordat ze haar naam krijgt; een
kopie die de controle niet doorstaat, wordt verwijderd. Oudere reservekopieën
blijven onaangeroerd.

Opties:
  -h, --help   deze hulp tonen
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
        <translation>Zet een kopie van BACKUP in de plaats van het dagboek FILE. BACKUP wordt eerst
gecontroleerd (PRAGMA quick_check en de tabellen van het dagboek). Het huidige
FILE wordt, als het bestaat, bewaard als FILE.replaced-YYYY-MM-DD_HHMMSS. Een
dagboek dat door een ander programma gebruikt wordt, wordt geweigerd. Bij
elke fout verandert er niets.

Opties:
  -h, --help   deze hulp tonen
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
        <translation>Toont de reservekopieën van het dagboek FILE in DIR (standaard: backups naast
FILE), de nieuwste eerst: wanneer elke kopie gemaakt is, haar grootte in bytes
en hoeveel invoeren ze bevat. De reservekopieën worden alleen gelezen.

Opties:
  -h, --help   deze hulp tonen
</translation>
    </message>
    <message>
        <source>Backed up %1 to %2</source>
        <extracomment>%1 is the diary, %2 the backup made of it.</extracomment>
        <translation>Reservekopie van %1 gemaakt in %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <extracomment>%1 is the diary, %2 the backup it was restored from.</extracomment>
        <translation>%1 hersteld uit %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the diary it replaced is now %3</source>
        <translation>%1 hersteld uit %2; het vervangen dagboek is nu %3</translation>
    </message>
    <message>
        <source>No backups of %1 in %2</source>
        <extracomment>%1 is the diary, %2 the folder looked in.</extracomment>
        <translation>Geen reservekopieën van %1 in %2</translation>
    </message>
    <message>
        <source>%1 needs a BACKUP and a FILE</source>
        <translation>%1 heeft een BACKUP en een FILE nodig</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option as typed, %2 the command (init, export, ...).</extracomment>
        <translation>onbekende optie &apos;%1&apos; voor %2</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <extracomment>%1 is the command (restore); BACKUP and FILE are the names in its usage line: keep them.
----------
%1 is the command (import); FILE and IN are the names in its usage line: keep them.
----------
%1 is the command (init, check, backup, ...); FILE is the name in its usage line: keep it.</extracomment>
        <translation>%1 heeft een FILE nodig</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>onverwacht argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option, such as --map.</extracomment>
        <translation>%1 heeft een waarde nodig</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: no such file</source>
        <translation>&apos;%1&apos;: bestand bestaat niet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; is geen gewoon bestand</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open &apos;%1&apos;</source>
        <translation>de SQLite-engine kan &apos;%1&apos; niet openen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not usable as a Tresvane diary (tresvane-db check tells why)</source>
        <translation>&apos;%1&apos; is niet bruikbaar als Tresvane-dagboek (tresvane-db check vertelt waarom)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (%1)</source>
        <extracomment>%1 is the file of the SQLite library named in TRESVANE_SQLITE_LIBRARY.</extracomment>
        <translation>kan de SQLite-engine niet laden (%1)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (libsqlite3.so.0); install the SQLite 3 library</source>
        <translation>kan de SQLite-engine niet laden (libsqlite3.so.0); installeer de SQLite 3-bibliotheek</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s syntax, left in English (option names, FILE and the like). Lines after the first are set under it by the program.</extracomment>
        <translation>Gebruik: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more.</source>
        <extracomment>%1 is the command to type, such as &quot;tresvane-db --help&quot;; keep the quotes around it.</extracomment>
        <translation>Typ &apos;%1&apos; voor meer informatie.</translation>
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
        <translation>Maakt en controleert dagboekbestanden van Tresvane.

Opdrachten:
  init [--empty] FILE   een nieuw dagboek maken in FILE
  check FILE            zeggen of FILE heeft wat het dagboek nodig heeft
  backup FILE [DIR]     FILE naar DIR kopiëren (standaard: backups naast FILE)
  restore BACKUP FILE   een kopie van BACKUP in de plaats van FILE zetten
  backups FILE [DIR]    de reservekopieën van FILE tonen
  export FILE [-o OUT]  de invoeren van FILE schrijven als CSV of JSON Lines
  import FILE IN        de invoeren van het bestand IN aan FILE toevoegen

Opties:
  -h, --help            deze hulp tonen, of de hulp van een opdracht na COMMAND

Omgeving:
  TRESVANE_SQLITE_LIBRARY   de SQLite-engine die in plaats van libsqlite3.so.0
                            geladen wordt

Afsluitstatus: 0 bij succes, 1 als de opdracht mislukt, 2 bij verkeerd gebruik.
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
        <translation>Maakt een nieuw dagboek in FILE met de tabellen van het dagboek, de rij met
voorkeuren, de gangbare insulines onder hun generieke naam als medicijnen en
de gangbare injectieplaatsen. FILE mag nog niet bestaan: init raakt nooit een
bestaand bestand of een bestaande map aan.

Opties:
  --empty      de standaardmedicijnen en -injectieplaatsen weglaten
  -h, --help   deze hulp tonen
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
        <translation>Zegt of FILE heeft wat het dagboek nodig heeft: de tabellen entry, medtype,
medlocation en prefs met hun kolommen, en precies één rij met voorkeuren.
Toont alles wat ontbreekt en eindigt dan met 1. FILE wordt alleen gelezen.

Een bruikbaar dagboek wordt naar zijn soort genoemd: een van de eerste soort,
zonder insulinedoses, dat (na de reservekopie van vandaag) bijgewerkt wordt
zodra het programma of de import het opent om te schrijven; een met
insulinedoses; of een van een nieuwere soort, dat deze versie leest maar niet
wijzigt.

Opties:
  -h, --help   deze hulp tonen
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>opdracht ontbreekt</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>onbekende opdracht &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine cannot open it; nothing was left behind</source>
        <translation>kan geen dagboek maken in &apos;%1&apos;: de SQLite-engine kan het niet openen; er is niets achtergebleven</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to make the tables; nothing was left behind</source>
        <translation>kan geen dagboek maken in &apos;%1&apos;: de SQLite-engine weigerde de tabellen te maken; er is niets achtergebleven</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default medicines; nothing was left behind</source>
        <translation>kan geen dagboek maken in &apos;%1&apos;: de SQLite-engine weigerde de standaardmedicijnen toe te voegen; er is niets achtergebleven</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default locations; nothing was left behind</source>
        <translation>kan geen dagboek maken in &apos;%1&apos;: de SQLite-engine weigerde de standaardinjectieplaatsen toe te voegen; er is niets achtergebleven</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1</source>
        <translation>Nieuw Tresvane-dagboek gemaakt in %1</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1 (without default medicines and locations)</source>
        <translation>Nieuw Tresvane-dagboek gemaakt in %1 (zonder standaardmedicijnen en -injectieplaatsen)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; init only makes new files and leaves existing ones alone</source>
        <translation>&apos;%1&apos; bestaat al; init maakt alleen nieuwe bestanden en laat bestaande met rust</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>kan &apos;%1&apos; niet maken: %2</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>kan &apos;%1&apos; niet bekijken: %2</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary, of the first kind, without insulin doses; it is upgraded when opened for writing</source>
        <translation>%1: een bruikbaar Tresvane-dagboek van de eerste soort, zonder insulinedoses; het wordt bijgewerkt zodra het geopend wordt om te schrijven</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary with insulin doses</source>
        <translation>%1: een bruikbaar Tresvane-dagboek met insulinedoses</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary of a newer kind (%2) than this version of Tresvane writes; it is read but not changed</source>
        <extracomment>%2 is the diary&apos;s version number.</extracomment>
        <translation>%1: een bruikbaar Tresvane-dagboek van een nieuwere soort (%2) dan deze versie van Tresvane schrijft; het wordt gelezen maar niet gewijzigd</translation>
    </message>
    <message>
        <source>%1: not usable as a Tresvane diary:</source>
        <extracomment>Followed by the list of what is missing, one line each.</extracomment>
        <translation>%1: niet bruikbaar als Tresvane-dagboek:</translation>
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
        <translation>Schrijft de invoeren van het dagboek FILE, de oudste eerst, als CSV of JSON
Lines: elke waarde zoals ze opgeslagen is, zodat import ze ongewijzigd
terugbrengt.

Versie 2 van het formaat. CSV (RFC 4180, UTF-8): de kopregel
timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind
en één rij per invoer. Een leeg veld is een ontbrekende waarde; &quot;&quot; is een lege
tekst. dose is de insulinedosis in eenheden; medicine_kind de soort van het
medicijn van de invoer (rapid, long, mixed of other), leeg zonder medicijn.
JSON Lines: een eerste regel die het formaat en zijn versie (2) noemt, dan één
object per invoer met dezelfde velden. Een medicijn of injectieplaats waarvan
de rij niet meer bestaat, wordt geschreven als leeg veld (null).

Opties:
  --format csv|jsonl  het formaat (standaard: naar de extensie van OUT, .jsonl
                      of .json, anders csv)
  --from DATE         alleen invoeren vanaf deze dag (YYYY-MM-DD)
  --to DATE           alleen invoeren tot en met deze dag (YYYY-MM-DD)
  -o OUT              naar het bestand OUT schrijven in plaats van naar de
                      standaarduitvoer
  -h, --help          deze hulp tonen
</translation>
    </message>
    <message>
        <source>--format takes csv or jsonl, not &apos;%1&apos;</source>
        <translation>--format neemt csv of jsonl, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD)</source>
        <translation>&apos;%1&apos; is geen datum (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>kan &apos;%1&apos; niet schrijven</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries to %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n invoer geëxporteerd naar %1</numerusform>
            <numerusform>%n invoeren geëxporteerd naar %1</numerusform>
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
        <translation>Voegt de invoeren van het bestand IN toe aan het dagboek FILE, in één
transactie: alles of niets. IN wordt herkend aan de inhoud: de eigen CSV of
JSON Lines van Tresvane; een export van FreeStyle Libre (LibreView of de
desktopsoftware), Dexcom Clarity, Medtronic CareLink of iPro2, mySugr,
Nightscout (daarlangs ook xDrip+ en AndroidAPS) of een Diaguard-reservekopie;
of de CSV van een ander programma met --map. UTF-8- en UTF-16-bestanden worden
gelezen, met of zonder byte-order-mark.

Bestanden van versie 1 van het formaat (zonder dose en medicine_kind) worden
nog steeds geïmporteerd: zonder dosis, en medicijnen houden hun soort. Een
dagboek van de eerste soort, zonder insulinedoses, wordt eerst bijgewerkt, na
de reservekopie van vandaag in backups ernaast; in een dagboek van een
nieuwere soort wordt niet geschreven.

Een rij gelijk aan een invoer die het dagboek al bevatte (tijdstempel,
medicijn, injectieplaats, de vier getallen, notities en dosis) wordt als
duplicaat overgeslagen, dus een bestand twee keer importeren voegt niets toe.
Medicijnen en injectieplaatsen die IN noemt en die in het dagboek ontbreken,
worden onder hun exacte naam toegevoegd; een medicijn krijgt de soort die de
eerste rij met zijn naam opgeeft. Een rij wordt geweigerd, met regelnummer en
reden, als het aantal kolommen niet klopt, de datum en tijd er geen zijn, een
getal er geen is (een optioneel teken, cijfers, hoogstens één punt), de
medicine_kind niet een van de vier is, de aanhalingstekens niet sluiten, de
rij geen geldige UTF-8 is of een veld groter is dan 10 MB. Met geweigerde
rijen wordt niets geschreven, tenzij --skip-refused gegeven is.

Bestanden van andere programma&apos;s: metingen, insulinedoses, koolhydraten en
notities worden invoeren; een meting wordt een invoer zonder injectie. Rijen
zonder iets om op te slaan (een instelling, een alarm, een basaalsnelheid, een
meting die alleen &quot;Low&quot; of &quot;High&quot; is gemarkeerd) worden overgeslagen en
geteld. Tijden met een verschuiving of Z worden lokale tijd; andere worden als
lokaal genomen. Metingen worden omgerekend naar de eenheid van het dagboek
(18,016 mg/dL per mmol/L; mg/dL heel, mmol/L op één decimaal). Als elke dag
van het bestand 12 of minder is, lezen de datums op beide manieren en moet
--date-order zeggen welke.

Opties:
  --dry-run          alles controleren en tellen, niets schrijven
  --skip-refused     de goede rijen importeren en de geweigerde tonen
  --medicine NAME    het medicijn van rijen die er geen noemen (standaard:
                     geen)
  --site NAME        de injectieplaats van rijen die er geen noemen
                     (standaard: geen)
  --map MAPPING      de CSV van een ander programma lezen: date=COLUMN
                     (verplicht), time=COLUMN, glucose=COLUMN, carbs=COLUMN,
                     notes=COLUMN, gescheiden door komma&apos;s; een COLUMN is de
                     tekst van de kolomkop (tussen dubbele aanhalingstekens als
                     die een komma bevat) of #N (vanaf 1). De kopregel mag op
                     een van de eerste 20 regels staan. Geraden tenzij gegeven:
                     units=mgdl|mmol, delimiter=comma|semicolon|tab,
                     decimal=point|comma, dates=iso|dmy|mdy (tijden in
                     24-uursnotatie of met AM/PM, met of zonder
                     UTC-verschuiving)
  --format NAME      IN lezen als een van: libreview, libre-desktop, dexcom,
                     carelink, ipro2, mysugr, nightscout, diaguard
  --date-order dmy|mdy
                     de volgorde van de datums van het bestand als ze op beide
                     manieren lezen
  --units mgdl|mmol  de glucose-eenheid van het dagboek (standaard: die van
                     zijn metingen, anders die van het bestand)
  --rapid NAME       het medicijn van snelwerkende doses (standaard: het eerste
                     snelwerkende medicijn van het dagboek, anders een nieuw,
                     &quot;snelwerkende insuline&quot;)
  --long NAME        hetzelfde voor langwerkende (basale) doses (&quot;langwerkende
                     insuline&quot;)
  -h, --help         deze hulp tonen
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2; nothing was imported</source>
        <extracomment>%1 is the file to import, %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;: %2; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>%1 needs a FILE and an IN</source>
        <translation>%1 heeft een FILE en een IN nodig</translation>
    </message>
    <message numerus="yes">
        <source>Skipped: %n rows (%1), the first on line %2</source>
        <extracomment>Rows of a file that hold nothing to store (a setting, an alarm). %1 is the reason, %2 the line number of the first such row.</extracomment>
        <translation>
            <numerusform>Overgeslagen: %n rij (%1), op regel %2</numerusform>
            <numerusform>Overgeslagen: %n rijen (%1), de eerste op regel %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the dates of &apos;%1&apos; read both day first and month first (no day is above 12); say which with --date-order dmy or --date-order mdy</source>
        <translation>de datums van &apos;%1&apos; lezen zowel met de dag eerst als met de maand eerst (geen dag is hoger dan 12); zeg welke met --date-order dmy of --date-order mdy</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a JSON file, but not one Tresvane reads: it takes its own JSON Lines export and the JSON of Nightscout, xDrip+ and AndroidAPS; nothing was imported</source>
        <translation>&apos;%1&apos; is een JSON-bestand, maar niet een dat Tresvane leest: het neemt zijn eigen JSON Lines-export en de JSON van Nightscout, xDrip+ en AndroidAPS; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is empty or has no line naming its columns; nothing was imported</source>
        <translation>&apos;%1&apos; is leeg of heeft geen regel die de kolommen noemt; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither Tresvane&apos;s own CSV nor a file of a program Tresvane knows; say which of its columns (%2) hold what with --map, for example --map &apos;%3&apos;; nothing was imported</source>
        <extracomment>%2 lists the file&apos;s column titles, %3 is a --map value to type (keep it and --map as they are).</extracomment>
        <translation>&apos;%1&apos; is noch de eigen CSV van Tresvane noch een bestand van een programma dat Tresvane kent; zeg met --map welke van de kolommen (%2) wat bevatten, bijvoorbeeld --map &apos;%3&apos;; er is niets geïmporteerd</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <extracomment>%1 is the program whose file is read, such as &quot;Dexcom Clarity&quot;.</extracomment>
        <translation>Formaat: %1</translation>
    </message>
    <message>
        <source>Mapping: %1</source>
        <extracomment>%1 tells which column holds what.</extracomment>
        <translation>Koppeling: %1</translation>
    </message>
    <message>
        <source>Glucose: %1</source>
        <extracomment>%1 tells the file&apos;s glucose unit and the diary&apos;s.</extracomment>
        <translation>Bloedglucose: %1</translation>
    </message>
    <message>
        <source>--map: %1</source>
        <extracomment>%1 says what is wrong with the value of --map.</extracomment>
        <translation>--map: %1</translation>
    </message>
    <message>
        <source>--map and --format name two readers of the file; give one</source>
        <translation>--map en --format noemen twee lezers van het bestand; geef er één</translation>
    </message>
    <message>
        <source>--format takes one of %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the formats&apos; names to type (libreview, dexcom, ...).</extracomment>
        <translation>--format neemt een van %1, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--date-order takes dmy or mdy, not &apos;%1&apos;</source>
        <translation>--date-order neemt dmy of mdy, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--units takes mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units neemt mgdl of mmol, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Upgraded %1 to a diary with insulin doses; today&apos;s backup of it is in %2</source>
        <extracomment>%2 is the folder of the backup.</extracomment>
        <translation>%1 bijgewerkt tot een dagboek met insulinedoses; de reservekopie van vandaag staat in %2</translation>
    </message>
    <message>
        <source>%1:%2: refused: %3</source>
        <extracomment>A row of the file the import refuses: %1 is the file, %2 the line, %3 the reason. Keep &quot;%1:%2: &quot; at the start: editors jump to the line by it.</extracomment>
        <translation>%1:%2: geweigerd: %3</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 refused</source>
        <extracomment>The counts of the file&apos;s rows: new entries, rows equal to entries the diary holds, refused rows. Where the words would have to agree with the numbers, write them as labels (&quot;neu: %1, ...&quot;).</extracomment>
        <translation>nieuw: %1, duplicaat: %2, geweigerd: %3</translation>
    </message>
    <message>
        <source>New entries: %1, %2, %3, %4</source>
        <extracomment>%1 to %4 are the counts that follow: readings, doses, entries with carbohydrates, with notes.</extracomment>
        <translation>Nieuwe invoeren: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n meting</numerusform>
            <numerusform>%n metingen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n dosis</numerusform>
            <numerusform>%n doses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <extracomment>New entries that hold carbohydrates.</extracomment>
        <translation>
            <numerusform>%n met koolhydraten</numerusform>
            <numerusform>%n met koolhydraten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <extracomment>New entries that hold notes.</extracomment>
        <translation>
            <numerusform>%n met notities</numerusform>
            <numerusform>%n met notities</numerusform>
        </translation>
    </message>
    <message>
        <source>New medicines: %1</source>
        <extracomment>%1 lists the medicines&apos; names, each in quotes.</extracomment>
        <translation>Nieuwe medicijnen: %1</translation>
    </message>
    <message>
        <source>New sites: %1</source>
        <extracomment>%1 lists the injection sites&apos; names, each in quotes.</extracomment>
        <translation>Nieuwe injectieplaatsen: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Proefrun: er is niets geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n rows are refused; mend them, or give --skip-refused to import the others</source>
        <translation>
            <numerusform>er is niets geïmporteerd: %n rij is geweigerd; verbeter die, of geef --skip-refused om de andere te importeren</numerusform>
            <numerusform>er is niets geïmporteerd: %n rijen zijn geweigerd; verbeter ze, of geef --skip-refused om de andere te importeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries into %1</source>
        <extracomment>%1 is the diary.</extracomment>
        <translation>
            <numerusform>%n invoer geïmporteerd in %1</numerusform>
            <numerusform>%n invoeren geïmporteerd in %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>onbekende optie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days verwacht een geheel getal van 1 tot %1, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <extracomment>%1 is the option (--from or --to), %2 what was given; keep YYYY-MM-DD: dates are typed so.</extracomment>
        <translation>%1 verwacht een datum als YYYY-MM-DD, niet &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--units wants mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units verwacht mgdl of mmol, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target wants LOW-HIGH with LOW below HIGH, such as 70-180, not &apos;%1&apos;</source>
        <extracomment>Keep LOW-HIGH, LOW and HIGH: the names of the usage line.</extracomment>
        <translation>--target verwacht LOW-HIGH met LOW onder HIGH, zoals 70-180, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--page wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--page verwacht a4 of letter, niet &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days and --from/--to name the period twice; give one of them</source>
        <translation>--days en --from/--to noemen de periode twee keer; geef er één</translation>
    </message>
    <message>
        <source>--to needs --from</source>
        <translation>--to heeft --from nodig</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o heeft een bestandsnaam nodig</translation>
    </message>
    <message>
        <source>--from %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the first day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--from %1 ligt na vandaag (%2), en een periode eindigt uiterlijk vandaag</translation>
    </message>
    <message>
        <source>--to %1 comes before --from %2, and a period cannot end before it begins</source>
        <extracomment>%1 is the last day given, %2 the first, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 ligt vóór --from %2, en een periode kan niet eindigen voordat ze begint</translation>
    </message>
    <message>
        <source>--to %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the last day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 ligt na vandaag (%2), en een periode eindigt uiterlijk vandaag</translation>
    </message>
    <message>
        <source>cannot read the entries of &apos;%1&apos;</source>
        <translation>kan de invoeren van &apos;%1&apos; niet lezen</translation>
    </message>
    <message>
        <source>The report treats them as %1, so its ranges and GMI are likely wrong; if they were taken in %2, give --units %3.</source>
        <extracomment>Follows the sentence that the readings look like another unit. %1 and %2 are unit symbols (mg/dL, mmol/L), %3 the keyword to type (mgdl or mmol).</extracomment>
        <translation>Het rapport behandelt ze als %1, dus de bereiken en de GMI zijn waarschijnlijk fout; als ze in %2 gemeten zijn, geef dan --units %3.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>Before a warning on the error stream.</extracomment>
        <translation>waarschuwing: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%2 says why.</extracomment>
        <translation>kan &apos;%1&apos; niet schrijven: %2</translation>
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
Schrijft het artsenrapport van een periode van een Tresvane-dagboek als PDF: een
overzichtspagina (statistieken, bereiken, GMI, HbA1c van het lab en grafieken),
het logboek van elke dag, de hypo&apos;s en de wisseling van de injectieplaatsen.
Het dagboek wordt alleen gelezen, nooit gewijzigd. Er is geen beeldscherm
nodig.

Argumenten:
  DIARY              het dagboekbestand (standaard: tresvn_diab.s3db in de
                     huidige map)

Opties:
  --days N           de laatste N dagen tot vandaag (standaard: 30)
  --from YYYY-MM-DD  de eerste dag van de periode
  --to YYYY-MM-DD    de laatste dag van de periode (standaard met --from:
                     vandaag); een periode mag niet eindigen voordat ze begint,
                     en niet na vandaag
  --units mgdl|mmol  de eenheid van de metingen (standaard: eruit geraden: een
                     middelste meting onder 35 betekent mmol/L; zonder metingen
                     de eenheid van het land van de locale); als de
                     metingen de gegeven eenheid tegenspreken (een middelste
                     meting boven 35 met mmol, onder 25 met mgdl), wordt het
                     rapport toch geschreven en gaat er een waarschuwing naar
                     de standaardfoutuitvoer en op de eerste pagina
  --target LOW-HIGH  het streefbereik in die eenheid (standaard: 70-180 mg/dL,
                     3.9-10.0 mmol/L)
  --name TEXT        de naam van de persoon op de eerste pagina (standaard:
                     geen)
  --page a4|letter   het papier (standaard: naar het land van de locale, Letter
                     in de Verenigde Staten, Canada, Mexico en de andere
                     Letter-landen, elders A4)
  -o FILE            de te schrijven PDF (standaard: tresvane-report.pdf); een
                     bestaand bestand wordt pas vervangen als het nieuwe
                     volledig is
  -h, --help         deze hulp tonen
  --version          de versie tonen

Omgeving:
  TRESVANE_SQLITE_LIBRARY   de SQLite-engine die in plaats van libsqlite3.so.0
                            geladen wordt
  QT_QPA_PLATFORM           niet ingesteld, zonder DISPLAY en WAYLAND_DISPLAY,
                            wordt het rapport buiten beeld (offscreen)
                            getekend

Een periode die begint vóór de eerste invoer van het dagboek, telt haar dagen
vanaf die invoer, en het rapport zegt dat: &quot;Periode: 2026-06-01 tot en met
2026-06-30; het dagboek begint op 2026-06-20 (11 dagen)&quot;. Metingen per dag zijn
de metingen van de periode gedeeld door die dagen: van de latere van de eerste
dag van de periode en de dag van de eerste invoer van het dagboek (van elke
soort, met of zonder meting) tot de laatste dag van de periode, beide
inbegrepen, dagen zonder meting meegeteld.

Afsluitstatus: 0 als de PDF geschreven is, 1 als het dagboek niet gelezen of
de PDF niet geschreven kan worden, 2 bij verkeerd gebruik (een onbekende
optie, een foute datum, een periode die eindigt voordat ze begint of na
vandaag).
</translation>
    </message>
</context>
</TS>
