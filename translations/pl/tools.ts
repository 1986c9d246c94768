<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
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
        <translation>Kopiuje dzienniczek FILE do folderu DIR (domyślnie: backups obok FILE),
nadając kopii nazwę FILE i czasu lokalnego: z tresvn_diab.s3db powstaje
tresvn_diab-YYYY-MM-DD_HHMMSS.s3db. Kopia zawiera to, co zostało zapisane, a nie
niedokończoną zmianę innego programu, i jest sprawdzana (PRAGMA quick_check oraz
tabele dzienniczka), zanim otrzyma nazwę; kopia, która nie przejdzie
sprawdzenia, jest usuwana. Starsze kopie zapasowe pozostają nietknięte.

Opcje:
  -h, --help   wyświetla tę pomoc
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
        <translation>Zastępuje dzienniczek FILE kopią BACKUP. BACKUP jest najpierw sprawdzana
(PRAGMA quick_check oraz tabele dzienniczka). Obecny FILE, jeśli istnieje,
zostaje zachowany jako FILE.replaced-YYYY-MM-DD_HHMMSS. Dzienniczek używany
przez inny program jest odrzucany. W razie jakiegokolwiek błędu nic się nie
zmienia.

Opcje:
  -h, --help   wyświetla tę pomoc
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
        <translation>Wyświetla kopie zapasowe dzienniczka FILE w DIR (domyślnie: backups obok
FILE), od najnowszej: kiedy każda powstała, jej rozmiar w bajtach i liczbę
wpisów. Kopie zapasowe są tylko odczytywane.

Opcje:
  -h, --help   wyświetla tę pomoc
</translation>
    </message>
    <message>
        <source>Backed up %1 to %2</source>
        <extracomment>%1 is the diary, %2 the backup made of it.</extracomment>
        <translation>Utworzono kopię zapasową %1 w %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <extracomment>%1 is the diary, %2 the backup it was restored from.</extracomment>
        <translation>Przywrócono %1 z %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the diary it replaced is now %3</source>
        <translation>Przywrócono %1 z %2; zastąpiony dzienniczek to teraz %3</translation>
    </message>
    <message>
        <source>No backups of %1 in %2</source>
        <extracomment>%1 is the diary, %2 the folder looked in.</extracomment>
        <translation>Brak kopii zapasowych %1 w %2</translation>
    </message>
    <message>
        <source>%1 needs a BACKUP and a FILE</source>
        <translation>%1 wymaga argumentów BACKUP i FILE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option as typed, %2 the command (init, export, ...).</extracomment>
        <translation>nieznana opcja &apos;%1&apos; polecenia %2</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <extracomment>%1 is the command (restore); BACKUP and FILE are the names in its usage line: keep them.
----------
%1 is the command (import); FILE and IN are the names in its usage line: keep them.
----------
%1 is the command (init, check, backup, ...); FILE is the name in its usage line: keep it.</extracomment>
        <translation>%1 wymaga argumentu FILE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>nieoczekiwany argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option, such as --map.</extracomment>
        <translation>%1 wymaga wartości</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: no such file</source>
        <translation>&apos;%1&apos;: nie ma takiego pliku</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; nie jest zwykłym plikiem</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open &apos;%1&apos;</source>
        <translation>silnik SQLite nie może otworzyć &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not usable as a Tresvane diary (tresvane-db check tells why)</source>
        <translation>&apos;%1&apos; nie nadaje się na dzienniczek Tresvane (tresvane-db check poda przyczynę)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (%1)</source>
        <extracomment>%1 is the file of the SQLite library named in TRESVANE_SQLITE_LIBRARY.</extracomment>
        <translation>nie można załadować silnika SQLite (%1)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (libsqlite3.so.0); install the SQLite 3 library</source>
        <translation>nie można załadować silnika SQLite (libsqlite3.so.0); należy zainstalować bibliotekę SQLite 3</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s syntax, left in English (option names, FILE and the like). Lines after the first are set under it by the program.</extracomment>
        <translation>Użycie: %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more.</source>
        <extracomment>%1 is the command to type, such as &quot;tresvane-db --help&quot;; keep the quotes around it.</extracomment>
        <translation>Więcej informacji: &apos;%1&apos;.</translation>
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
        <translation>Tworzy i sprawdza pliki dzienniczka Tresvane.

Polecenia:
  init [--empty] FILE   tworzy nowy dzienniczek w FILE
  check FILE            sprawdza, czy FILE ma wszystko, czego wymaga dzienniczek
  backup FILE [DIR]     kopiuje FILE do DIR (domyślnie: backups obok FILE)
  restore BACKUP FILE   zastępuje FILE kopią BACKUP
  backups FILE [DIR]    wyświetla kopie zapasowe FILE
  export FILE [-o OUT]  zapisuje wpisy z FILE jako CSV lub JSON Lines
  import FILE IN        dodaje do FILE wpisy z pliku IN

Opcje:
  -h, --help            wyświetla tę pomoc, a po COMMAND pomoc polecenia

Środowisko:
  TRESVANE_SQLITE_LIBRARY   silnik SQLite ładowany zamiast libsqlite3.so.0

Kod wyjścia: 0 po powodzeniu, 1 gdy polecenie się nie powiedzie, 2 przy
błędnym wywołaniu.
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
        <translation>Tworzy nowy dzienniczek w FILE z tabelami dzienniczka, wierszem ustawień,
popularnymi insulinami pod nazwami międzynarodowymi jako lekami i popularnymi
miejscami wstrzyknięcia. FILE nie może jeszcze istnieć: init nigdy nie
zmienia istniejącego pliku ani folderu.

Opcje:
  --empty      pomija domyślne leki i miejsca wstrzyknięcia
  -h, --help   wyświetla tę pomoc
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
        <translation>Sprawdza, czy FILE ma to, czego wymaga dzienniczek: tabele entry, medtype,
medlocation i prefs z ich kolumnami oraz dokładnie jeden wiersz ustawień.
Wymienia wszystko, czego brakuje, i wtedy kończy się kodem 1. FILE jest tylko
odczytywany.

Używalny dzienniczek jest określany rodzajem: pierwszego rodzaju, bez dawek
insuliny, który zostaje uaktualniony (po dzisiejszej kopii zapasowej), gdy
program lub import otworzy go do zapisu; z dawkami insuliny; albo nowszego
rodzaju, który ta wersja odczytuje, ale nie zmienia.

Opcje:
  -h, --help   wyświetla tę pomoc
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>brak polecenia</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>nieznane polecenie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine cannot open it; nothing was left behind</source>
        <translation>nie można utworzyć dzienniczka w &apos;%1&apos;: silnik SQLite nie może go otworzyć; nic nie pozostało</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to make the tables; nothing was left behind</source>
        <translation>nie można utworzyć dzienniczka w &apos;%1&apos;: silnik SQLite odmówił utworzenia tabel; nic nie pozostało</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default medicines; nothing was left behind</source>
        <translation>nie można utworzyć dzienniczka w &apos;%1&apos;: silnik SQLite odmówił dodania domyślnych leków; nic nie pozostało</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default locations; nothing was left behind</source>
        <translation>nie można utworzyć dzienniczka w &apos;%1&apos;: silnik SQLite odmówił dodania domyślnych miejsc wstrzyknięcia; nic nie pozostało</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1</source>
        <translation>Utworzono nowy dzienniczek Tresvane w %1</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1 (without default medicines and locations)</source>
        <translation>Utworzono nowy dzienniczek Tresvane w %1 (bez domyślnych leków i miejsc wstrzyknięcia)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; init only makes new files and leaves existing ones alone</source>
        <translation>&apos;%1&apos; już istnieje; init tworzy tylko nowe pliki i nie zmienia istniejących</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>nie można utworzyć &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>nie można sprawdzić &apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary, of the first kind, without insulin doses; it is upgraded when opened for writing</source>
        <translation>%1: używalny dzienniczek Tresvane pierwszego rodzaju, bez dawek insuliny; zostanie uaktualniony przy otwarciu do zapisu</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary with insulin doses</source>
        <translation>%1: używalny dzienniczek Tresvane z dawkami insuliny</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary of a newer kind (%2) than this version of Tresvane writes; it is read but not changed</source>
        <extracomment>%2 is the diary&apos;s version number.</extracomment>
        <translation>%1: używalny dzienniczek Tresvane nowszego rodzaju (%2) niż zapisuje ta wersja Tresvane; jest odczytywany, ale nie zmieniany</translation>
    </message>
    <message>
        <source>%1: not usable as a Tresvane diary:</source>
        <extracomment>Followed by the list of what is missing, one line each.</extracomment>
        <translation>%1: nie nadaje się na dzienniczek Tresvane:</translation>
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
        <translation>Zapisuje wpisy z dzienniczka FILE, od najstarszego, jako CSV lub JSON Lines:
każdą wartość tak, jak jest przechowywana, aby import przywrócił je bez zmian.

Wersja 2 formatu. CSV (RFC 4180, UTF-8): nagłówek
timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind
i jeden wiersz na wpis. Puste pole to brak wartości; &quot;&quot; to pusty tekst. dose
to dawka insuliny w jednostkach; medicine_kind to rodzaj leku wpisu (rapid,
long, mixed lub other), puste bez leku. JSON Lines: pierwszy wiersz podaje
format i jego wersję (2), potem jeden obiekt na wpis z tymi samymi polami. Lek
lub miejsce, których wiersz już nie istnieje, zapisuje się jako puste pole
(null).

Opcje:
  --format csv|jsonl  format (domyślnie: według rozszerzenia OUT, .jsonl lub
                      .json, w przeciwnym razie csv)
  --from DATE         tylko wpisy od tego dnia (YYYY-MM-DD)
  --to DATE           tylko wpisy do tego dnia włącznie (YYYY-MM-DD)
  -o OUT              zapisuje do pliku OUT zamiast na standardowe wyjście
  -h, --help          wyświetla tę pomoc
</translation>
    </message>
    <message>
        <source>--format takes csv or jsonl, not &apos;%1&apos;</source>
        <translation>--format przyjmuje csv lub jsonl, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD)</source>
        <translation>&apos;%1&apos; nie jest datą (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>nie można zapisać &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries to %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>Wyeksportowano %n wpis do %1</numerusform>
            <numerusform>Wyeksportowano %n wpisy do %1</numerusform>
            <numerusform>Wyeksportowano %n wpisów do %1</numerusform>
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
        <translation>Dodaje wpisy z pliku IN do dzienniczka FILE w jednej transakcji: wszystkie
albo żaden. Rodzaj IN rozpoznaje się po zawartości: własny CSV lub JSON Lines
Tresvane; eksport z FreeStyle Libre (LibreView lub programu na komputer),
Dexcom Clarity, Medtronic CareLink lub iPro2, mySugr, Nightscout (przez niego
także xDrip+ i AndroidAPS) albo kopia zapasowa Diaguard; albo CSV innego
programu z --map. Odczytywane są pliki UTF-8 i UTF-16, ze znacznikiem
kolejności bajtów (BOM) lub bez niego.

Pliki wersji 1 formatu (bez dose i medicine_kind) nadal można importować: bez
dawki, a leki zachowują swoje rodzaje. Dzienniczek pierwszego rodzaju, bez
dawek insuliny, jest najpierw uaktualniany, po utworzeniu dzisiejszej kopii
zapasowej w backups obok niego; dzienniczek nowszego rodzaju nie jest
zapisywany.

Wiersz równy wpisowi, który dzienniczek już zawierał (znacznik czasu, lek,
miejsce, cztery liczby, notatki i dawka), jest pomijany jako duplikat, więc
dwukrotny import pliku niczego nie dodaje. Leki i miejsca wymienione w IN,
których brakuje w dzienniczku, są dodawane pod dokładnie tymi nazwami; lek
otrzymuje rodzaj podany w pierwszym wierszu, który go wymienia. Wiersz jest
odrzucany, z numerem wiersza i przyczyną, gdy ma złą liczbę kolumn, jego data
i godzina nie są poprawne, liczba nie jest liczbą (opcjonalny znak, cyfry,
najwyżej jedna kropka), jego medicine_kind nie jest jednym z czterech, jego
cudzysłowy nie są zrównoważone, nie jest poprawnym UTF-8 lub pole przekracza
10 MB. Przy odrzuconych wierszach nic nie jest zapisywane, chyba że podano
--skip-refused.

Pliki innych programów: pomiary, dawki insuliny, węglowodany i notatki stają
się wpisami; pomiar staje się wpisem bez wstrzyknięcia. Wiersze bez niczego do
zapisania (ustawienie, alarm, dawka bazowa, pomiar oznaczony tylko &quot;Low&quot; lub
&quot;High&quot;) są pomijane i liczone. Czasy z przesunięciem lub Z są przeliczane na
czas lokalny; pozostałe są traktowane jako lokalne. Pomiary są przeliczane na
jednostkę dzienniczka (18,016 mg/dL na mmol/L; mg/dL w całości, mmol/L z jednym
miejscem po przecinku). Gdy każdy dzień w pliku wynosi 12 lub mniej, jego daty
można odczytać na dwa sposoby i --date-order musi wskazać, który obowiązuje.

Opcje:
  --dry-run          sprawdza i liczy wszystko, niczego nie zapisuje
  --skip-refused     importuje poprawne wiersze i wymienia odrzucone
  --medicine NAME    lek wierszy, które go nie podają (domyślnie: brak)
  --site NAME        miejsce wierszy, które go nie podają (domyślnie: brak)
  --map MAPPING      odczytuje CSV innego programu: date=COLUMN (wymagane),
                     time=COLUMN, glucose=COLUMN, carbs=COLUMN, notes=COLUMN,
                     rozdzielone przecinkami; COLUMN to tekst nagłówka kolumny
                     (w cudzysłowie, gdy zawiera przecinek) lub #N (od 1).
                     Nagłówek może być w dowolnym z pierwszych 20 wierszy.
                     Odgadywane, jeśli nie podano: units=mgdl|mmol,
                     delimiter=comma|semicolon|tab, decimal=point|comma,
                     dates=iso|dmy|mdy (czasy 24-godzinne lub z AM/PM, z
                     przesunięciem UTC lub bez)
  --format NAME      odczytuje IN jako jeden z: libreview, libre-desktop,
                     dexcom, carelink, ipro2, mysugr, nightscout, diaguard
  --date-order dmy|mdy
                     kolejność dat w pliku, gdy można je odczytać na dwa
                     sposoby
  --units mgdl|mmol  jednostka glikemii dzienniczka (domyślnie: jednostka jego
                     pomiarów, w przeciwnym razie pliku)
  --rapid NAME       lek dawek szybkodziałających (domyślnie: pierwszy lek
                     szybkodziałający dzienniczka, w przeciwnym razie nowy,
                     &quot;insulina szybkodziałająca&quot;)
  --long NAME        to samo dla dawek długodziałających (bazalnych)
                     (&quot;insulina długodziałająca&quot;)
  -h, --help         wyświetla tę pomoc
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2; nothing was imported</source>
        <extracomment>%1 is the file to import, %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos;: %2; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>%1 needs a FILE and an IN</source>
        <translation>%1 wymaga argumentów FILE i IN</translation>
    </message>
    <message numerus="yes">
        <source>Skipped: %n rows (%1), the first on line %2</source>
        <extracomment>Rows of a file that hold nothing to store (a setting, an alarm). %1 is the reason, %2 the line number of the first such row.</extracomment>
        <translation>
            <numerusform>Pominięto: %n wiersz (%1), w wierszu %2</numerusform>
            <numerusform>Pominięto: %n wiersze (%1), pierwszy w wierszu %2</numerusform>
            <numerusform>Pominięto: %n wierszy (%1), pierwszy w wierszu %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the dates of &apos;%1&apos; read both day first and month first (no day is above 12); say which with --date-order dmy or --date-order mdy</source>
        <translation>daty w &apos;%1&apos; można odczytać z dniem na początku i z miesiącem na początku (żaden dzień nie przekracza 12); należy to wskazać opcją --date-order dmy lub --date-order mdy</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos;: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a JSON file, but not one Tresvane reads: it takes its own JSON Lines export and the JSON of Nightscout, xDrip+ and AndroidAPS; nothing was imported</source>
        <translation>&apos;%1&apos; to plik JSON, ale nie taki, który Tresvane odczytuje: przyjmuje własny eksport JSON Lines oraz JSON z Nightscout, xDrip+ i AndroidAPS; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is empty or has no line naming its columns; nothing was imported</source>
        <translation>&apos;%1&apos; jest pusty lub nie ma wiersza z nazwami kolumn; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither Tresvane&apos;s own CSV nor a file of a program Tresvane knows; say which of its columns (%2) hold what with --map, for example --map &apos;%3&apos;; nothing was imported</source>
        <extracomment>%2 lists the file&apos;s column titles, %3 is a --map value to type (keep it and --map as they are).</extracomment>
        <translation>&apos;%1&apos; nie jest ani własnym CSV Tresvane, ani plikiem programu znanego Tresvane; należy wskazać opcją --map, co zawierają jego kolumny (%2), na przykład --map &apos;%3&apos;; niczego nie zaimportowano</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <extracomment>%1 is the program whose file is read, such as &quot;Dexcom Clarity&quot;.</extracomment>
        <translation>Format: %1</translation>
    </message>
    <message>
        <source>Mapping: %1</source>
        <extracomment>%1 tells which column holds what.</extracomment>
        <translation>Przyporządkowanie: %1</translation>
    </message>
    <message>
        <source>Glucose: %1</source>
        <extracomment>%1 tells the file&apos;s glucose unit and the diary&apos;s.</extracomment>
        <translation>Glikemia: %1</translation>
    </message>
    <message>
        <source>--map: %1</source>
        <extracomment>%1 says what is wrong with the value of --map.</extracomment>
        <translation>--map: %1</translation>
    </message>
    <message>
        <source>--map and --format name two readers of the file; give one</source>
        <translation>--map i --format wskazują dwa sposoby odczytu pliku; należy podać jeden</translation>
    </message>
    <message>
        <source>--format takes one of %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the formats&apos; names to type (libreview, dexcom, ...).</extracomment>
        <translation>--format przyjmuje jeden z: %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--date-order takes dmy or mdy, not &apos;%1&apos;</source>
        <translation>--date-order przyjmuje dmy lub mdy, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--units takes mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units przyjmuje mgdl lub mmol, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Upgraded %1 to a diary with insulin doses; today&apos;s backup of it is in %2</source>
        <extracomment>%2 is the folder of the backup.</extracomment>
        <translation>Uaktualniono %1 do dzienniczka z dawkami insuliny; dzisiejsza kopia zapasowa jest w %2</translation>
    </message>
    <message>
        <source>%1:%2: refused: %3</source>
        <extracomment>A row of the file the import refuses: %1 is the file, %2 the line, %3 the reason. Keep &quot;%1:%2: &quot; at the start: editors jump to the line by it.</extracomment>
        <translation>%1:%2: odrzucono: %3</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 refused</source>
        <extracomment>The counts of the file&apos;s rows: new entries, rows equal to entries the diary holds, refused rows. Where the words would have to agree with the numbers, write them as labels (&quot;neu: %1, ...&quot;).</extracomment>
        <translation>nowe: %1, duplikaty: %2, odrzucone: %3</translation>
    </message>
    <message>
        <source>New entries: %1, %2, %3, %4</source>
        <extracomment>%1 to %4 are the counts that follow: readings, doses, entries with carbohydrates, with notes.</extracomment>
        <translation>Nowe wpisy: %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n pomiar</numerusform>
            <numerusform>%n pomiary</numerusform>
            <numerusform>%n pomiarów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n dawka</numerusform>
            <numerusform>%n dawki</numerusform>
            <numerusform>%n dawek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <extracomment>New entries that hold carbohydrates.</extracomment>
        <translation>
            <numerusform>%n z węglowodanami</numerusform>
            <numerusform>%n z węglowodanami</numerusform>
            <numerusform>%n z węglowodanami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <extracomment>New entries that hold notes.</extracomment>
        <translation>
            <numerusform>%n z notatkami</numerusform>
            <numerusform>%n z notatkami</numerusform>
            <numerusform>%n z notatkami</numerusform>
        </translation>
    </message>
    <message>
        <source>New medicines: %1</source>
        <extracomment>%1 lists the medicines&apos; names, each in quotes.</extracomment>
        <translation>Nowe leki: %1</translation>
    </message>
    <message>
        <source>New sites: %1</source>
        <extracomment>%1 lists the injection sites&apos; names, each in quotes.</extracomment>
        <translation>Nowe miejsca wstrzyknięcia: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Próba: niczego nie zapisano.</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n rows are refused; mend them, or give --skip-refused to import the others</source>
        <translation>
            <numerusform>niczego nie zaimportowano: %n wiersz jest odrzucony; należy go poprawić lub podać --skip-refused, aby zaimportować pozostałe</numerusform>
            <numerusform>niczego nie zaimportowano: %n wiersze są odrzucone; należy je poprawić lub podać --skip-refused, aby zaimportować pozostałe</numerusform>
            <numerusform>niczego nie zaimportowano: %n wierszy jest odrzuconych; należy je poprawić lub podać --skip-refused, aby zaimportować pozostałe</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries into %1</source>
        <extracomment>%1 is the diary.</extracomment>
        <translation>
            <numerusform>Zaimportowano %n wpis do %1</numerusform>
            <numerusform>Zaimportowano %n wpisy do %1</numerusform>
            <numerusform>Zaimportowano %n wpisów do %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>nieznana opcja &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days wymaga liczby całkowitej od 1 do %1, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <extracomment>%1 is the option (--from or --to), %2 what was given; keep YYYY-MM-DD: dates are typed so.</extracomment>
        <translation>%1 wymaga daty w postaci YYYY-MM-DD, a nie &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--units wants mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units wymaga mgdl lub mmol, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target wants LOW-HIGH with LOW below HIGH, such as 70-180, not &apos;%1&apos;</source>
        <extracomment>Keep LOW-HIGH, LOW and HIGH: the names of the usage line.</extracomment>
        <translation>--target wymaga LOW-HIGH z LOW mniejszym od HIGH, na przykład 70-180, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--page wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--page wymaga a4 lub letter, a nie &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days and --from/--to name the period twice; give one of them</source>
        <translation>--days i --from/--to podają okres dwukrotnie; należy podać jedno z nich</translation>
    </message>
    <message>
        <source>--to needs --from</source>
        <translation>--to wymaga --from</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o wymaga nazwy pliku</translation>
    </message>
    <message>
        <source>--from %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the first day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--from %1 jest po dzisiejszym dniu (%2), a okres kończy się najpóźniej dzisiaj</translation>
    </message>
    <message>
        <source>--to %1 comes before --from %2, and a period cannot end before it begins</source>
        <extracomment>%1 is the last day given, %2 the first, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 jest przed --from %2, a okres nie może kończyć się przed swoim początkiem</translation>
    </message>
    <message>
        <source>--to %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the last day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 jest po dzisiejszym dniu (%2), a okres kończy się najpóźniej dzisiaj</translation>
    </message>
    <message>
        <source>cannot read the entries of &apos;%1&apos;</source>
        <translation>nie można odczytać wpisów z &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The report treats them as %1, so its ranges and GMI are likely wrong; if they were taken in %2, give --units %3.</source>
        <extracomment>Follows the sentence that the readings look like another unit. %1 and %2 are unit symbols (mg/dL, mmol/L), %3 the keyword to type (mgdl or mmol).</extracomment>
        <translation>Raport traktuje je jako %1, więc jego zakresy i GMI są prawdopodobnie błędne; jeśli pomiary wykonano w %2, należy podać --units %3.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>Before a warning on the error stream.</extracomment>
        <translation>ostrzeżenie: %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%2 says why.</extracomment>
        <translation>nie można zapisać &apos;%1&apos;: %2</translation>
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
Zapisuje raport dla lekarza z okresu dzienniczka Tresvane jako PDF: stronę
podsumowania (statystyki, zakresy, GMI, HbA1c z laboratorium i wykresy),
dziennik każdego dnia, hipoglikemie i rotację miejsc wstrzyknięcia. Dzienniczek
jest tylko odczytywany, nigdy zmieniany. Ekran nie jest potrzebny.

Argumenty:
  DIARY              plik dzienniczka (domyślnie: tresvn_diab.s3db w bieżącym
                     folderze)

Opcje:
  --days N           ostatnie N dni do dzisiaj (domyślnie: 30)
  --from YYYY-MM-DD  pierwszy dzień okresu
  --to YYYY-MM-DD    ostatni dzień okresu (domyślnie z --from: dzisiaj); okres
                     nie może kończyć się przed swoim początkiem ani po dniu
                     dzisiejszym
  --units mgdl|mmol  jednostka pomiarów (domyślnie: odgadnięta z nich: mediana
                     poniżej 35 oznacza mmol/L; bez pomiarów jednostka kraju
                     z ustawień regionalnych); gdy pomiary przeczą podanej
                     jednostce (mediana powyżej 35 przy mmol, poniżej 25 przy
                     mgdl), raport i tak zostaje zapisany, a ostrzeżenie trafia
                     na standardowe wyjście błędów i na jego pierwszą stronę
  --target LOW-HIGH  zakres docelowy w tej jednostce (domyślnie: 70-180 mg/dL,
                     3.9-10.0 mmol/L)
  --name TEXT        imię i nazwisko osoby na pierwszej stronie (domyślnie:
                     brak)
  --page a4|letter   papier (domyślnie: według kraju ustawień regionalnych,
                     Letter w Stanach Zjednoczonych, Kanadzie, Meksyku i innych
                     krajach formatu Letter, A4 w pozostałych)
  -o FILE            zapisywany PDF (domyślnie: tresvane-report.pdf); istniejący
                     plik jest zastępowany dopiero, gdy nowy jest kompletny
  -h, --help         wyświetla tę pomoc
  --version          wyświetla wersję

Środowisko:
  TRESVANE_SQLITE_LIBRARY   silnik SQLite ładowany zamiast libsqlite3.so.0
  QT_QPA_PLATFORM           jeśli nie jest ustawiona, bez DISPLAY i
                            WAYLAND_DISPLAY raport jest rysowany poza ekranem
                            (offscreen)

Okres, który zaczyna się przed pierwszym wpisem dzienniczka, liczy swoje dni od
tego wpisu, a raport to podaje: &quot;Okres: od 2026-06-01 do 2026-06-30; dzienniczek
zaczyna się 2026-06-20 (11 dni)&quot;. Pomiary na dzień to pomiary z okresu
podzielone przez te dni: od późniejszego z dni: pierwszego dnia okresu i dnia
pierwszego wpisu dzienniczka (dowolnego rodzaju, z pomiarem lub bez), do
ostatniego dnia okresu, oba włącznie, wliczając dni bez pomiaru.

Kod wyjścia: 0 gdy PDF zostanie zapisany, 1 gdy nie można odczytać dzienniczka
lub zapisać PDF, 2 przy błędnym wywołaniu (nieznana opcja, błędna data, okres
kończący się przed swoim początkiem lub po dniu dzisiejszym).
</translation>
    </message>
</context>
</TS>
