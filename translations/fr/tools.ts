<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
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
        <translation>Copie le carnet FILE dans le dossier DIR (par défaut : backups à côté de FILE),
sous le nom de FILE et l&apos;heure locale : tresvn_diab.s3db devient
tresvn_diab-YYYY-MM-DD_HHMMSS.s3db. La copie contient ce qui est enregistré, pas
la modification inachevée d&apos;un autre programme, et elle est vérifiée (PRAGMA
quick_check et les tables du carnet) avant de recevoir son nom ; une copie qui
échoue à la vérification est supprimée. Les sauvegardes plus anciennes ne sont
pas touchées.

Options :
  -h, --help   afficher cette aide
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
        <translation>Met une copie de BACKUP à la place du carnet FILE. BACKUP est d&apos;abord vérifiée
(PRAGMA quick_check et les tables du carnet). Le FILE actuel, s&apos;il existe, est
conservé sous le nom FILE.replaced-YYYY-MM-DD_HHMMSS. Un carnet utilisé par un
autre programme est refusé. En cas d&apos;échec, rien ne change.

Options :
  -h, --help   afficher cette aide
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
        <translation>Liste les sauvegardes du carnet FILE dans DIR (par défaut : backups à côté de
FILE), la plus récente d&apos;abord : quand chacune a été faite, sa taille en octets
et le nombre d&apos;entrées qu&apos;elle contient. Les sauvegardes sont seulement lues.

Options :
  -h, --help   afficher cette aide
</translation>
    </message>
    <message>
        <source>Backed up %1 to %2</source>
        <extracomment>%1 is the diary, %2 the backup made of it.</extracomment>
        <translation>%1 sauvegardé dans %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2</source>
        <extracomment>%1 is the diary, %2 the backup it was restored from.</extracomment>
        <translation>%1 restauré à partir de %2</translation>
    </message>
    <message>
        <source>Restored %1 from %2; the diary it replaced is now %3</source>
        <translation>%1 restauré à partir de %2 ; le carnet remplacé est maintenant %3</translation>
    </message>
    <message>
        <source>No backups of %1 in %2</source>
        <extracomment>%1 is the diary, %2 the folder looked in.</extracomment>
        <translation>Aucune sauvegarde de %1 dans %2</translation>
    </message>
    <message>
        <source>%1 needs a BACKUP and a FILE</source>
        <translation>%1 demande une BACKUP et un FILE</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option as typed, %2 the command (init, export, ...).</extracomment>
        <translation>option inconnue &apos;%1&apos; pour %2</translation>
    </message>
    <message>
        <source>%1 needs a FILE</source>
        <extracomment>%1 is the command (restore); BACKUP and FILE are the names in its usage line: keep them.
----------
%1 is the command (import); FILE and IN are the names in its usage line: keep them.
----------
%1 is the command (init, check, backup, ...); FILE is the name in its usage line: keep it.</extracomment>
        <translation>%1 demande un FILE</translation>
    </message>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <translation>argument inattendu &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <extracomment>%1 is the option, such as --map.</extracomment>
        <translation>%1 demande une valeur</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: no such file</source>
        <translation>&apos;%1&apos; : fichier introuvable</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a regular file</source>
        <translation>&apos;%1&apos; n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open &apos;%1&apos;</source>
        <translation>le moteur SQLite ne peut pas ouvrir &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not usable as a Tresvane diary (tresvane-db check tells why)</source>
        <translation>&apos;%1&apos; n&apos;est pas utilisable comme carnet Tresvane (tresvane-db check explique pourquoi)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (%1)</source>
        <extracomment>%1 is the file of the SQLite library named in TRESVANE_SQLITE_LIBRARY.</extracomment>
        <translation>impossible de charger le moteur SQLite (%1)</translation>
    </message>
    <message>
        <source>cannot load the SQLite engine (libsqlite3.so.0); install the SQLite 3 library</source>
        <translation>impossible de charger le moteur SQLite (libsqlite3.so.0) ; installez la bibliothèque SQLite 3</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>%1 is the command&apos;s syntax, left in English (option names, FILE and the like). Lines after the first are set under it by the program.</extracomment>
        <translation>Utilisation : %1</translation>
    </message>
    <message>
        <source>Try &apos;%1&apos; for more.</source>
        <extracomment>%1 is the command to type, such as &quot;tresvane-db --help&quot;; keep the quotes around it.</extracomment>
        <translation>Essayez &apos;%1&apos; pour en savoir plus.</translation>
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
        <translation>Crée et vérifie les fichiers de carnet de Tresvane.

Commandes :
  init [--empty] FILE   créer un nouveau carnet dans FILE
  check FILE            dire si FILE a ce dont le carnet a besoin
  backup FILE [DIR]     copier FILE dans DIR (par défaut : backups à côté de
                        FILE)
  restore BACKUP FILE   mettre une copie de BACKUP à la place de FILE
  backups FILE [DIR]    lister les sauvegardes de FILE
  export FILE [-o OUT]  écrire les entrées de FILE en CSV ou en JSON Lines
  import FILE IN        ajouter à FILE les entrées du fichier IN

Options :
  -h, --help            afficher cette aide, ou après COMMAND l&apos;aide de la
                        commande

Environnement :
  TRESVANE_SQLITE_LIBRARY   le moteur SQLite à charger à la place de
                            libsqlite3.so.0

Code de sortie : 0 en cas de réussite, 1 si la commande échoue, 2 en cas
d&apos;utilisation incorrecte.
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
        <translation>Crée un nouveau carnet dans FILE avec les tables du carnet, la ligne des
préférences, les insulines courantes sous leur nom générique comme médicaments
et les sites d&apos;injection courants. FILE ne doit pas encore exister : init ne
touche jamais à un fichier ou un dossier existant.

Options :
  --empty      ne pas ajouter les médicaments et sites d&apos;injection par défaut
  -h, --help   afficher cette aide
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
        <translation>Dit si FILE a ce dont le carnet a besoin : les tables entry, medtype,
medlocation et prefs avec leurs colonnes, et exactement une ligne de
préférences. Liste tout ce qui manque et se termine alors avec 1. FILE est
seulement lu.

Un carnet utilisable est désigné par son type : un carnet du premier type, sans
doses d&apos;insuline, qui est mis à niveau (après la sauvegarde du jour) quand le
programme ou l&apos;importation l&apos;ouvre en écriture ; un carnet avec doses
d&apos;insuline ; ou un carnet d&apos;un type plus récent, que cette version lit mais ne
modifie pas.

Options :
  -h, --help   afficher cette aide
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>commande manquante</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <translation>commande inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine cannot open it; nothing was left behind</source>
        <translation>impossible de créer un carnet dans &apos;%1&apos; : le moteur SQLite ne peut pas l&apos;ouvrir ; rien n&apos;a été laissé</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to make the tables; nothing was left behind</source>
        <translation>impossible de créer un carnet dans &apos;%1&apos; : le moteur SQLite a refusé de créer les tables ; rien n&apos;a été laissé</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default medicines; nothing was left behind</source>
        <translation>impossible de créer un carnet dans &apos;%1&apos; : le moteur SQLite a refusé d&apos;ajouter les médicaments par défaut ; rien n&apos;a été laissé</translation>
    </message>
    <message>
        <source>cannot create a diary at &apos;%1&apos;: the SQLite engine refused to add the default locations; nothing was left behind</source>
        <translation>impossible de créer un carnet dans &apos;%1&apos; : le moteur SQLite a refusé d&apos;ajouter les sites d&apos;injection par défaut ; rien n&apos;a été laissé</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1</source>
        <translation>Nouveau carnet Tresvane créé dans %1</translation>
    </message>
    <message>
        <source>Created a new Tresvane diary at %1 (without default medicines and locations)</source>
        <translation>Nouveau carnet Tresvane créé dans %1 (sans médicaments ni sites d&apos;injection par défaut)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; already exists; init only makes new files and leaves existing ones alone</source>
        <translation>&apos;%1&apos; existe déjà ; init ne crée que de nouveaux fichiers et ne touche pas aux fichiers existants</translation>
    </message>
    <message>
        <source>cannot create &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossible de créer &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>cannot look at &apos;%1&apos;: %2</source>
        <extracomment>%2 is the system&apos;s reason, such as &quot;Permission denied&quot;.</extracomment>
        <translation>impossible d&apos;examiner &apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary, of the first kind, without insulin doses; it is upgraded when opened for writing</source>
        <translation>%1 : un carnet Tresvane utilisable, du premier type, sans doses d&apos;insuline ; il est mis à niveau à son ouverture en écriture</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary with insulin doses</source>
        <translation>%1 : un carnet Tresvane utilisable, avec doses d&apos;insuline</translation>
    </message>
    <message>
        <source>%1: a usable Tresvane diary of a newer kind (%2) than this version of Tresvane writes; it is read but not changed</source>
        <extracomment>%2 is the diary&apos;s version number.</extracomment>
        <translation>%1 : un carnet Tresvane utilisable, d&apos;un type plus récent (%2) que celui qu&apos;écrit cette version de Tresvane ; il est lu mais pas modifié</translation>
    </message>
    <message>
        <source>%1: not usable as a Tresvane diary:</source>
        <extracomment>Followed by the list of what is missing, one line each.</extracomment>
        <translation>%1 : inutilisable comme carnet Tresvane :</translation>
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
        <translation>Écrit les entrées du carnet FILE, les plus anciennes d&apos;abord, en CSV ou en JSON
Lines : chaque valeur telle qu&apos;elle est enregistrée, pour que import les
ramène inchangées.

La version 2 du format. CSV (RFC 4180, UTF-8) : l&apos;en-tête
timestamp,medicine,site,smbg,calories,a1c,carbs,notes,dose,medicine_kind
et une ligne par entrée. Un champ vide est une valeur absente ; &quot;&quot; est un texte
vide. dose est la dose d&apos;insuline en unités ; medicine_kind le type du
médicament de l&apos;entrée (rapid, long, mixed ou other), vide sans médicament.
JSON Lines : une première ligne qui nomme le format et sa version (2), puis un
objet par entrée avec les mêmes champs. Un médicament ou un site dont la ligne
n&apos;existe plus est écrit comme un champ vide (null).

Options :
  --format csv|jsonl  le format (par défaut : selon l&apos;extension de OUT, .jsonl
                      ou .json, sinon csv)
  --from DATE         seulement les entrées à partir de ce jour (YYYY-MM-DD)
  --to DATE           seulement les entrées jusqu&apos;à ce jour inclus (YYYY-MM-DD)
  -o OUT              écrire dans le fichier OUT au lieu de la sortie standard
  -h, --help          afficher cette aide
</translation>
    </message>
    <message>
        <source>--format takes csv or jsonl, not &apos;%1&apos;</source>
        <translation>--format accepte csv ou jsonl, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a date (YYYY-MM-DD)</source>
        <translation>&apos;%1&apos; n&apos;est pas une date (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;</source>
        <translation>impossible d&apos;écrire &apos;%1&apos;</translation>
    </message>
    <message numerus="yes">
        <source>Exported %n entries to %1</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n entrée exportée dans %1</numerusform>
            <numerusform>%n entrées exportées dans %1</numerusform>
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
        <translation>Ajoute les entrées du fichier IN au carnet FILE, en une seule transaction :
tout ou rien. IN est reconnu à son contenu : le CSV ou le JSON Lines de
Tresvane ; un export de FreeStyle Libre (LibreView ou le logiciel de bureau),
Dexcom Clarity, Medtronic CareLink ou iPro2, mySugr, Nightscout (et par lui
xDrip+ et AndroidAPS) ou une sauvegarde Diaguard ; ou le CSV d&apos;un autre
programme avec --map. Les fichiers UTF-8 et UTF-16 sont lus, avec ou sans
indicateur d&apos;ordre des octets (BOM).

Les fichiers de la version 1 du format (sans dose ni medicine_kind) s&apos;importent
toujours : sans dose, et les médicaments gardent leur type. Un carnet du premier
type, sans doses d&apos;insuline, est d&apos;abord mis à niveau, après la sauvegarde du
jour dans backups à côté de lui ; un carnet d&apos;un type plus récent n&apos;est pas
modifié.

Une ligne égale à une entrée que le carnet contenait déjà (horodatage,
médicament, site, les quatre nombres, notes et dose) est ignorée comme doublon :
importer deux fois un fichier n&apos;ajoute rien. Les médicaments et sites nommés
dans IN et absents du carnet sont ajoutés sous leur nom exact ; un médicament
prend le type que lui donne la première ligne qui le nomme. Une ligne est
refusée, avec son numéro et la raison, quand son nombre de colonnes est faux,
que sa date et heure n&apos;en est pas une, qu&apos;un nombre n&apos;en est pas un (un signe
facultatif, des chiffres, au plus un point), que son medicine_kind n&apos;est pas
l&apos;un des quatre, que ses guillemets ne sont pas équilibrés, qu&apos;elle n&apos;est pas
en UTF-8 valide ou qu&apos;un champ dépasse 10 Mo. S&apos;il y a des lignes refusées,
rien n&apos;est écrit, sauf avec --skip-refused.

Fichiers d&apos;autres programmes : les mesures, doses d&apos;insuline, glucides et notes
deviennent des entrées ; une mesure devient une entrée sans injection. Les
lignes sans rien à enregistrer (un réglage, une alarme, un débit basal, une
mesure marquée seulement &quot;Low&quot; ou &quot;High&quot;) sont ignorées et comptées. Les heures
avec un décalage ou Z passent en heure locale ; les autres sont prises comme
heure locale. Les mesures sont converties dans l&apos;unité du carnet (18,016 mg/dL
par mmol/L ; mg/dL en entier, mmol/L à une décimale). Quand chaque jour du
fichier vaut 12 ou moins, ses dates se lisent dans les deux sens et
--date-order doit dire lequel.

Options :
  --dry-run          tout vérifier et compter, ne rien écrire
  --skip-refused     importer les lignes correctes et lister les refusées
  --medicine NAME    le médicament des lignes qui n&apos;en nomment aucun (par
                     défaut : aucun)
  --site NAME        le site des lignes qui n&apos;en nomment aucun (par défaut :
                     aucun)
  --map MAPPING      lire le CSV d&apos;un autre programme : date=COLUMN
                     (obligatoire), time=COLUMN, glucose=COLUMN, carbs=COLUMN,
                     notes=COLUMN, séparés par des virgules ; une COLUMN est le
                     texte de son en-tête (entre guillemets doubles s&apos;il
                     contient une virgule) ou #N (à partir de 1). L&apos;en-tête peut
                     être sur l&apos;une des 20 premières lignes. Devinés sauf s&apos;ils
                     sont donnés : units=mgdl|mmol,
                     delimiter=comma|semicolon|tab, decimal=point|comma,
                     dates=iso|dmy|mdy (heures sur 24 heures ou avec AM/PM,
                     avec ou sans décalage UTC)
  --format NAME      lire IN comme l&apos;un de : libreview, libre-desktop, dexcom,
                     carelink, ipro2, mysugr, nightscout, diaguard
  --date-order dmy|mdy
                     l&apos;ordre des dates du fichier quand elles se lisent dans
                     les deux sens
  --units mgdl|mmol  l&apos;unité de glycémie du carnet (par défaut : celle de ses
                     mesures, sinon celle du fichier)
  --rapid NAME       le médicament des doses rapides (par défaut : le premier
                     médicament rapide du carnet, sinon un nouveau, &quot;insuline
                     rapide&quot;)
  --long NAME        de même pour les doses lentes (basales) (&quot;insuline lente&quot;)
  -h, --help         afficher cette aide
</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2; nothing was imported</source>
        <extracomment>%1 is the file to import, %2 what is wrong with it.</extracomment>
        <translation>&apos;%1&apos; : %2 ; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>%1 needs a FILE and an IN</source>
        <translation>%1 demande un FILE et un IN</translation>
    </message>
    <message numerus="yes">
        <source>Skipped: %n rows (%1), the first on line %2</source>
        <extracomment>Rows of a file that hold nothing to store (a setting, an alarm). %1 is the reason, %2 the line number of the first such row.</extracomment>
        <translation>
            <numerusform>Ignorée : %n ligne (%1), à la ligne %2</numerusform>
            <numerusform>Ignorées : %n lignes (%1), la première à la ligne %2</numerusform>
        </translation>
    </message>
    <message>
        <source>the dates of &apos;%1&apos; read both day first and month first (no day is above 12); say which with --date-order dmy or --date-order mdy</source>
        <translation>les dates de &apos;%1&apos; se lisent avec le jour d&apos;abord comme avec le mois d&apos;abord (aucun jour ne dépasse 12) ; indiquez lequel avec --date-order dmy ou --date-order mdy</translation>
    </message>
    <message>
        <source>&apos;%1&apos;: %2</source>
        <translation>&apos;%1&apos; : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a JSON file, but not one Tresvane reads: it takes its own JSON Lines export and the JSON of Nightscout, xDrip+ and AndroidAPS; nothing was imported</source>
        <translation>&apos;%1&apos; est un fichier JSON, mais pas un que Tresvane lit : il prend son propre export JSON Lines et le JSON de Nightscout, xDrip+ et AndroidAPS ; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is empty or has no line naming its columns; nothing was imported</source>
        <translation>&apos;%1&apos; est vide ou n&apos;a pas de ligne qui nomme ses colonnes ; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is neither Tresvane&apos;s own CSV nor a file of a program Tresvane knows; say which of its columns (%2) hold what with --map, for example --map &apos;%3&apos;; nothing was imported</source>
        <extracomment>%2 lists the file&apos;s column titles, %3 is a --map value to type (keep it and --map as they are).</extracomment>
        <translation>&apos;%1&apos; n&apos;est ni le CSV de Tresvane ni le fichier d&apos;un programme que Tresvane connaît ; indiquez avec --map ce que contiennent ses colonnes (%2), par exemple --map &apos;%3&apos; ; rien n&apos;a été importé</translation>
    </message>
    <message>
        <source>Format: %1</source>
        <extracomment>%1 is the program whose file is read, such as &quot;Dexcom Clarity&quot;.</extracomment>
        <translation>Format : %1</translation>
    </message>
    <message>
        <source>Mapping: %1</source>
        <extracomment>%1 tells which column holds what.</extracomment>
        <translation>Correspondance : %1</translation>
    </message>
    <message>
        <source>Glucose: %1</source>
        <extracomment>%1 tells the file&apos;s glucose unit and the diary&apos;s.</extracomment>
        <translation>Glycémie : %1</translation>
    </message>
    <message>
        <source>--map: %1</source>
        <extracomment>%1 says what is wrong with the value of --map.</extracomment>
        <translation>--map : %1</translation>
    </message>
    <message>
        <source>--map and --format name two readers of the file; give one</source>
        <translation>--map et --format désignent deux lecteurs du fichier ; donnez-en un seul</translation>
    </message>
    <message>
        <source>--format takes one of %1, not &apos;%2&apos;</source>
        <extracomment>%1 lists the formats&apos; names to type (libreview, dexcom, ...).</extracomment>
        <translation>--format accepte l&apos;un de %1, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--date-order takes dmy or mdy, not &apos;%1&apos;</source>
        <translation>--date-order accepte dmy ou mdy, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--units takes mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units accepte mgdl ou mmol, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Upgraded %1 to a diary with insulin doses; today&apos;s backup of it is in %2</source>
        <extracomment>%2 is the folder of the backup.</extracomment>
        <translation>%1 a été mis à niveau vers un carnet avec doses d&apos;insuline ; sa sauvegarde du jour est dans %2</translation>
    </message>
    <message>
        <source>%1:%2: refused: %3</source>
        <extracomment>A row of the file the import refuses: %1 is the file, %2 the line, %3 the reason. Keep &quot;%1:%2: &quot; at the start: editors jump to the line by it.</extracomment>
        <translation>%1:%2: refusée : %3</translation>
    </message>
    <message>
        <source>%1 new, %2 duplicate, %3 refused</source>
        <extracomment>The counts of the file&apos;s rows: new entries, rows equal to entries the diary holds, refused rows. Where the words would have to agree with the numbers, write them as labels (&quot;neu: %1, ...&quot;).</extracomment>
        <translation>nouvelles : %1, doublons : %2, refusées : %3</translation>
    </message>
    <message>
        <source>New entries: %1, %2, %3, %4</source>
        <extracomment>%1 to %4 are the counts that follow: readings, doses, entries with carbohydrates, with notes.</extracomment>
        <translation>Nouvelles entrées : %1, %2, %3, %4</translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n mesure</numerusform>
            <numerusform>%n mesures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n dose</numerusform>
            <numerusform>%n doses</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <extracomment>New entries that hold carbohydrates.</extracomment>
        <translation>
            <numerusform>%n avec glucides</numerusform>
            <numerusform>%n avec glucides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <extracomment>New entries that hold notes.</extracomment>
        <translation>
            <numerusform>%n avec notes</numerusform>
            <numerusform>%n avec notes</numerusform>
        </translation>
    </message>
    <message>
        <source>New medicines: %1</source>
        <extracomment>%1 lists the medicines&apos; names, each in quotes.</extracomment>
        <translation>Nouveaux médicaments : %1</translation>
    </message>
    <message>
        <source>New sites: %1</source>
        <extracomment>%1 lists the injection sites&apos; names, each in quotes.</extracomment>
        <translation>Nouveaux sites d&apos;injection : %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was written.</source>
        <translation>Essai : rien n&apos;a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>nothing was imported: %n rows are refused; mend them, or give --skip-refused to import the others</source>
        <translation>
            <numerusform>rien n&apos;a été importé : %n ligne est refusée ; corrigez-la, ou donnez --skip-refused pour importer les autres</numerusform>
            <numerusform>rien n&apos;a été importé : %n lignes sont refusées ; corrigez-les, ou donnez --skip-refused pour importer les autres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Imported %n entries into %1</source>
        <extracomment>%1 is the diary.</extracomment>
        <translation>
            <numerusform>%n entrée importée dans %1</numerusform>
            <numerusform>%n entrées importées dans %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ReportCommand</name>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <translation>option inconnue &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days wants a whole number from 1 to %1, not &apos;%2&apos;</source>
        <translation>--days attend un nombre entier de 1 à %1, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>%1 wants a date as YYYY-MM-DD, not &apos;%2&apos;</source>
        <extracomment>%1 is the option (--from or --to), %2 what was given; keep YYYY-MM-DD: dates are typed so.</extracomment>
        <translation>%1 attend une date au format YYYY-MM-DD, pas &apos;%2&apos;</translation>
    </message>
    <message>
        <source>--units wants mgdl or mmol, not &apos;%1&apos;</source>
        <translation>--units attend mgdl ou mmol, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--target wants LOW-HIGH with LOW below HIGH, such as 70-180, not &apos;%1&apos;</source>
        <extracomment>Keep LOW-HIGH, LOW and HIGH: the names of the usage line.</extracomment>
        <translation>--target attend LOW-HIGH avec LOW inférieur à HIGH, par exemple 70-180, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--page wants a4 or letter, not &apos;%1&apos;</source>
        <translation>--page attend a4 ou letter, pas &apos;%1&apos;</translation>
    </message>
    <message>
        <source>--days and --from/--to name the period twice; give one of them</source>
        <translation>--days et --from/--to désignent deux fois la période ; donnez l&apos;un ou l&apos;autre</translation>
    </message>
    <message>
        <source>--to needs --from</source>
        <translation>--to demande --from</translation>
    </message>
    <message>
        <source>-o needs a file name</source>
        <translation>-o demande un nom de fichier</translation>
    </message>
    <message>
        <source>--from %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the first day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--from %1 est après aujourd&apos;hui (%2), et une période finit au plus tard aujourd&apos;hui</translation>
    </message>
    <message>
        <source>--to %1 comes before --from %2, and a period cannot end before it begins</source>
        <extracomment>%1 is the last day given, %2 the first, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 vient avant --from %2, et une période ne peut pas finir avant de commencer</translation>
    </message>
    <message>
        <source>--to %1 is after today (%2), and a period ends today at the latest</source>
        <extracomment>%1 is the last day given, %2 today, both as YYYY-MM-DD.</extracomment>
        <translation>--to %1 est après aujourd&apos;hui (%2), et une période finit au plus tard aujourd&apos;hui</translation>
    </message>
    <message>
        <source>cannot read the entries of &apos;%1&apos;</source>
        <translation>impossible de lire les entrées de &apos;%1&apos;</translation>
    </message>
    <message>
        <source>The report treats them as %1, so its ranges and GMI are likely wrong; if they were taken in %2, give --units %3.</source>
        <extracomment>Follows the sentence that the readings look like another unit. %1 and %2 are unit symbols (mg/dL, mmol/L), %3 the keyword to type (mgdl or mmol).</extracomment>
        <translation>Le rapport les traite comme des %1 : ses plages et son GMI sont donc probablement faux ; si elles ont été prises en %2, donnez --units %3.</translation>
    </message>
    <message>
        <source>warning: %1</source>
        <extracomment>Before a warning on the error stream.</extracomment>
        <translation>avertissement : %1</translation>
    </message>
    <message>
        <source>cannot write &apos;%1&apos;: %2</source>
        <extracomment>%2 says why.</extracomment>
        <translation>impossible d&apos;écrire &apos;%1&apos; : %2</translation>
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
Écrit en PDF le rapport médical d&apos;une période d&apos;un carnet Tresvane : une page de
synthèse (statistiques, plages, GMI, HbA1c de laboratoire et graphiques), le
journal de chaque jour, les hypoglycémies et la rotation des sites
d&apos;injection. Le carnet est seulement lu, jamais modifié. Aucun écran n&apos;est
nécessaire.

Arguments :
  DIARY              le fichier du carnet (par défaut : tresvn_diab.s3db dans le
                     dossier courant)

Options :
  --days N           les N derniers jours jusqu&apos;à aujourd&apos;hui (par défaut : 30)
  --from YYYY-MM-DD  le premier jour de la période
  --to YYYY-MM-DD    le dernier jour de la période (par défaut avec --from :
                     aujourd&apos;hui) ; une période ne doit pas finir avant de
                     commencer, ni après aujourd&apos;hui
  --units mgdl|mmol  l&apos;unité des mesures (par défaut : devinée d&apos;après elles :
                     une mesure médiane inférieure à 35 signifie mmol/L ; sans
                     mesures, l&apos;unité du pays de la locale) ;
                     quand les mesures contredisent l&apos;unité donnée (une mesure
                     médiane supérieure à 35 avec mmol, inférieure à 25 avec
                     mgdl), le rapport est tout de même écrit et un
                     avertissement va sur la sortie d&apos;erreur et sur sa première
                     page
  --target LOW-HIGH  la plage cible dans cette unité (par défaut : 70-180 mg/dL,
                     3.9-10.0 mmol/L)
  --name TEXT        le nom de la personne sur la première page (par défaut :
                     aucun)
  --page a4|letter   le papier (par défaut : selon le pays de la locale, Letter
                     aux États-Unis, au Canada, au Mexique et dans les autres
                     pays du format Letter, A4 ailleurs)
  -o FILE            le PDF à écrire (par défaut : tresvane-report.pdf) ; un
                     fichier existant n&apos;est remplacé qu&apos;une fois le nouveau
                     complet
  -h, --help         afficher cette aide
  --version          afficher la version

Environnement :
  TRESVANE_SQLITE_LIBRARY   le moteur SQLite à charger à la place de
                            libsqlite3.so.0
  QT_QPA_PLATFORM           s&apos;il n&apos;est pas défini, sans DISPLAY ni
                            WAYLAND_DISPLAY, le rapport est dessiné hors écran
                            (offscreen)

Une période qui commence avant la première entrée du carnet compte ses jours à
partir de cette entrée, et le rapport le dit : &quot;Période : du 2026-06-01 au
2026-06-30 ; le carnet commence le 2026-06-20 (11 jours)&quot;. Les mesures par jour
sont les mesures de la période divisées par ces jours : du plus tardif entre le
premier jour de la période et le jour de la première entrée du carnet (de tout
type, avec ou sans mesure) jusqu&apos;au dernier jour de la période, tous deux
inclus, les jours sans mesure comptés aussi.

Code de sortie : 0 quand le PDF est écrit, 1 quand le carnet ne peut pas être
lu ou le PDF ne peut pas être écrit, 2 en cas d&apos;utilisation incorrecte (une
option inconnue, une date invalide, une période qui finit avant de commencer
ou après aujourd&apos;hui).
</translation>
    </message>
</context>
</TS>
