<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Backup</name>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>le fichier est endommagé</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>le fichier n’est pas une base de données</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the copy cannot be written</source>
        <translation>la copie ne peut pas être écrite</translation>
    </message>
    <message>
        <source>a read or a write failed</source>
        <translation>une lecture ou une écriture a échoué</translation>
    </message>
    <message>
        <source>the SQLite engine failed (error %1)</source>
        <extracomment>%1 is the engine&apos;s error number.</extracomment>
        <translation>le moteur SQLite a échoué (erreur %1)</translation>
    </message>
    <message>
        <source>no such file</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n’est pas un fichier</translation>
    </message>
    <message>
        <source>cannot rename %1 to %2: %3</source>
        <extracomment>%1 and %2 are file names, %3 the system&apos;s reason.</extracomment>
        <translation>impossible de renommer %1 en %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1 already exists</source>
        <translation>%1 existe déjà</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>le moteur SQLite ne peut pas l’ouvrir</translation>
    </message>
    <message>
        <source>it is damaged: PRAGMA quick_check reports &quot;%1&quot;</source>
        <extracomment>PRAGMA quick_check is the engine&apos;s command: it stays as it is; %1 is what it reports, in English.</extracomment>
        <translation>le fichier est endommagé&#xa0;: PRAGMA quick_check signale «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>cannot back up %1: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 why not.</extracomment>
        <translation>impossible de sauvegarder %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de créer le dossier de sauvegarde %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>a backup named %1 already exists</source>
        <translation>une sauvegarde nommée %1 existe déjà</translation>
    </message>
    <message>
        <source>cannot write in the backup folder %1: %2</source>
        <extracomment>%1 is a folder&apos;s name, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire dans le dossier de sauvegarde %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the copy of %1 failed its check and was deleted: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 what the check found.</extracomment>
        <translation>la copie de %1 n’a pas passé la vérification et a été supprimée&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot write the copy of %1 to the disk: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>impossible d’écrire la copie de %1 sur le disque&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot name the copy %1: %2</source>
        <extracomment>%1 is the copy&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>impossible de nommer la copie %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot move %1 aside: %2</source>
        <extracomment>%1 is a file name, %2 why not.</extracomment>
        <translatorcomment>&quot;Aside&quot;: the file is renamed and kept beside the new one, not deleted.</translatorcomment>
        <translation>impossible de mettre %1 de côté&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot restore %1 from %2: %3</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the backup&apos;s, %3 why not.</extracomment>
        <translation>impossible de restaurer %1 à partir de %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>the backup: %1</source>
        <extracomment>%1 says what is wrong with the backup file, such as &quot;no such file&quot;.</extracomment>
        <translation>la sauvegarde&#xa0;: %1</translation>
    </message>
    <message>
        <source>they are the same file</source>
        <translation>il s’agit du même fichier</translation>
    </message>
    <message>
        <source>%1 is not a file</source>
        <translation>%1 n’est pas un fichier</translation>
    </message>
    <message>
        <source>the backup is not usable: %1</source>
        <translation>la sauvegarde est inutilisable&#xa0;: %1</translation>
    </message>
    <message>
        <source>cannot copy the backup beside the diary: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>impossible de copier la sauvegarde à côté du carnet&#xa0;: %1</translation>
    </message>
    <message>
        <source>the diary is in use by another program</source>
        <translation>le carnet est utilisé par un autre programme</translation>
    </message>
</context>
<context>
    <name>Database</name>
    <message>
        <source>Error while Query Execution...
</source>
        <extracomment>Followed on the next line by the SQL statement, which stays as it is.</extracomment>
        <translation>Erreur lors de l’exécution de la requête…
</translation>
    </message>
</context>
<context>
    <name>DiaryFile</name>
    <message>
        <source>table %1 lacks the column(s) %2</source>
        <extracomment>%1 is a table&apos;s name, %2 a list of columns, as the file names them.</extracomment>
        <translation>il manque à la table %1 la ou les colonnes %2</translation>
    </message>
    <message>
        <source>table %1 must start with the columns %2 (it starts with %3)</source>
        <extracomment>%1 is a table&apos;s name, %2 and %3 lists of its columns, as the file names them.</extracomment>
        <translation>la table %1 doit commencer par les colonnes %2 (elle commence par %3)</translation>
    </message>
    <message>
        <source>the rows of table prefs cannot be read</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is.</extracomment>
        <translation>les lignes de la table prefs ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>table prefs holds %1 rows; the diary needs exactly one</source>
        <extracomment>prefs is the table&apos;s name: it stays as it is; %1 is a number of rows.</extracomment>
        <translatorcomment>pl: the count is not known to be plural here (it is not a %n); the wording avoids declining it.</translatorcomment>
        <translation>la table prefs contient %1 lignes&#xa0;; le carnet en exige exactement une</translation>
    </message>
    <message>
        <source>it is not a readable SQLite database</source>
        <translation>le fichier n’est pas une base de données SQLite lisible</translation>
    </message>
    <message>
        <source>table %1 is missing</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>la table %1 est absente</translation>
    </message>
    <message>
        <source>the columns of table %1 cannot be read</source>
        <extracomment>%1 is a table&apos;s name: it stays as it is.</extracomment>
        <translation>les colonnes de la table %1 ne peuvent pas être lues</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is not an ordinary file</source>
        <translation>ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open it</source>
        <translation>le moteur SQLite ne peut pas l’ouvrir</translation>
    </message>
    <message>
        <source>it is a Tresvane diary</source>
        <translation>le fichier est un carnet Tresvane</translation>
    </message>
    <message>
        <source>it does not exist</source>
        <translation>le fichier n’existe pas</translation>
    </message>
    <message>
        <source>it is an empty file</source>
        <translation>c’est un fichier vide</translation>
    </message>
    <message>
        <source>it cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>le fichier ne peut pas être lu&#xa0;: %1</translation>
    </message>
    <message>
        <source>it is not a database</source>
        <translation>le fichier n’est pas une base de données</translation>
    </message>
    <message>
        <source>it is damaged: the SQLite engine cannot read it</source>
        <translation>le fichier est endommagé&#xa0;: le moteur SQLite ne peut pas le lire</translation>
    </message>
    <message>
        <source>it lacks the table %1</source>
        <extracomment>%1 names the table as the file does (entry, medtype, medlocation, prefs): it stays as it is.</extracomment>
        <translation>il manque la table %1 au fichier</translation>
    </message>
    <message>
        <source>it lacks the tables %1</source>
        <translation>il manque les tables %1 au fichier</translation>
    </message>
    <message>
        <source>it is in use by another program</source>
        <translatorcomment>&quot;it&quot; is the file; named as such to avoid guessing its gender.</translatorcomment>
        <translation>le fichier est utilisé par un autre programme</translation>
    </message>
    <message>
        <source>%1 is a Tresvane diary</source>
        <extracomment>%1 is the diary&apos;s file name.</extracomment>
        <translation>%1 est un carnet Tresvane</translation>
    </message>
    <message>
        <source>%1 does not exist</source>
        <translation>%1 n’existe pas</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2</source>
        <extracomment>%1 is the diary&apos;s file name, %2 the system&apos;s reason.</extracomment>
        <translation>%1 ne peut pas être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 is damaged: the SQLite engine cannot read it</source>
        <translation>%1 est endommagé&#xa0;: le moteur SQLite ne peut pas le lire</translation>
    </message>
    <message>
        <source>%1 is in use by another program; try again when it has finished</source>
        <translation>%1 est utilisé par un autre programme&#xa0;; réessayez quand il aura terminé</translation>
    </message>
    <message>
        <source>%1 is not a Tresvane diary: %2</source>
        <extracomment>%1 is the file&apos;s name, %2 why it is not a diary, such as &quot;it is an empty file&quot;.</extracomment>
        <translation>%1 n’est pas un carnet Tresvane&#xa0;: %2</translation>
    </message>
    <message>
        <source>the diary was made by a newer version of Tresvane, and this version does not change it, so that nothing in it is damaged</source>
        <translation>le carnet a été créé par une version plus récente de Tresvane, et cette version ne le modifie pas afin de ne rien y endommager</translation>
    </message>
    <message>
        <source>the diary could not be upgraded to hold insulin doses, because no backup of it could be made first</source>
        <translatorcomment>&quot;Upgraded&quot;: the diary file gains the columns for doses; not a program update.</translatorcomment>
        <translation>le carnet n’a pas pu être mis à niveau pour enregistrer les doses d’insuline, car aucune sauvegarde n’a pu en être faite au préalable</translation>
    </message>
</context>
<context>
    <name>EntryCheck</name>
    <message>
        <source>unbalanced quotes</source>
        <translation>guillemets non appariés</translation>
    </message>
    <message>
        <source>not valid UTF-8</source>
        <translation>UTF-8 non valide</translation>
    </message>
    <message>
        <source>a field over 10 MB</source>
        <translation>un champ de plus de 10 Mo</translation>
    </message>
    <message>
        <source>not a date and time (YYYY-MM-DD HH:MM:SS): %1</source>
        <extracomment>YYYY-MM-DD HH:MM:SS is the form the file must hold; it stays as it is.</extracomment>
        <translatorcomment>YYYY-MM-DD HH:MM:SS is the form the file must hold, so it stays in English letters.</translatorcomment>
        <translation>pas une date et une heure (YYYY-MM-DD HH:MM:SS)&#xa0;: %1</translation>
    </message>
    <message>
        <source>a text holds a NUL character</source>
        <translation>un texte contient un caractère NUL</translation>
    </message>
    <message>
        <source>%1 is not a number: %2</source>
        <extracomment>%1 names the field as the file or the mapping calls it (smbg, carbs, glucose, ...): it stays as it is. %2 is the value, quoted.</extracomment>
        <translation>%1 n’est pas un nombre&#xa0;: %2</translation>
    </message>
    <message>
        <source>medicine_kind is not one of rapid, long, mixed, other: %1</source>
        <extracomment>medicine_kind, rapid, long, mixed and other are the file&apos;s own words: they stay as they are.</extracomment>
        <translation>medicine_kind n’est pas l’une des valeurs rapid, long, mixed, other&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>Export</name>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>le moteur SQLite ne peut pas ouvrir le carnet</translation>
    </message>
    <message>
        <source>the entry of %1 holds text that is not valid UTF-8, which JSON cannot carry; export it as CSV</source>
        <extracomment>%1 is the entry&apos;s date and time as the diary stores it.</extracomment>
        <translation>l’entrée du %1 contient du texte en UTF-8 non valide, que JSON ne peut pas transporter&#xa0;; exportez-la en CSV</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>les entrées du carnet n’ont pas pu être lues (fichier endommagé, ou ce n’est pas un carnet)</translation>
    </message>
    <message>
        <source>the export could not be written</source>
        <translation>l’exportation n’a pas pu être écrite</translation>
    </message>
</context>
<context>
    <name>ForeignImport</name>
    <message>
        <source>a day&apos;s total of the pump&apos;s automatic insulin, not one dose</source>
        <translation>le total journalier de l’insuline automatique de la pompe, pas une dose</translation>
    </message>
    <message>
        <source>a bolus of which 0 U was delivered</source>
        <translation>un bolus dont 0 U a été délivrée</translation>
    </message>
    <message>
        <source>the pump&apos;s basal rate (%1 %2): a rate, not a dose</source>
        <extracomment>%1 is the export&apos;s column title, %2 the rate it holds.</extracomment>
        <translation>le débit basal de la pompe (%1 %2)&#xa0;: un débit, pas une dose</translation>
    </message>
    <message>
        <source>a recorder event (%1 %2)</source>
        <extracomment>%1 is the export&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>un événement de l’enregistreur (%1 %2)</translation>
    </message>
    <message>
        <source>a pump event (%1 %2)</source>
        <translation>un événement de la pompe (%1 %2)</translation>
    </message>
    <message>
        <source>a row without a reading, dose or carbohydrates</source>
        <translation>une ligne sans mesure, dose ni glucides</translation>
    </message>
    <message>
        <source>the file is not text (not UTF-8 or UTF-16)</source>
        <translation>le fichier n’est pas du texte (ni UTF-8 ni UTF-16)</translation>
    </message>
    <message>
        <source>UTF-16 cannot be converted on this computer (iconv: %1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>l’UTF-16 ne peut pas être converti sur cet ordinateur (iconv&#xa0;: %1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 but ends inside a character</source>
        <extracomment>%1 is the place in the file, counted in bytes from its start.</extracomment>
        <translation>le fichier est en UTF-16 mais se termine au milieu d’un caractère</translation>
    </message>
    <message>
        <source>the file is UTF-16 but holds a byte pair that is no character, at byte %1</source>
        <translation>le fichier est en UTF-16 mais contient une paire d’octets qui n’est pas un caractère, à l’octet %1</translation>
    </message>
    <message>
        <source>the file cannot be read (%1)</source>
        <extracomment>%1 is the system&apos;s reason.</extracomment>
        <translation>le fichier ne peut pas être lu (%1)</translation>
    </message>
    <message>
        <source>the file is UTF-16 and over 256 MB; save it as UTF-8 and import that</source>
        <translation>le fichier est en UTF-16 et dépasse 256 Mo&#xa0;; enregistrez-le en UTF-8 et importez ce dernier</translation>
    </message>
    <message>
        <source>the patient&apos;s details (%1)</source>
        <extracomment>%1 is the export&apos;s event type, such as FirstName.</extracomment>
        <translation>les données du patient (%1)</translation>
    </message>
    <message>
        <source>the details of a device</source>
        <translation>les données d’un appareil</translation>
    </message>
    <message>
        <source>an alert setting</source>
        <extracomment>%1 is the export&apos;s name of the alert, such as High.</extracomment>
        <translation>un réglage d’alerte</translation>
    </message>
    <message>
        <source>an alert setting (%1)</source>
        <translation>un réglage d’alerte (%1)</translation>
    </message>
    <message>
        <source>(none)</source>
        <extracomment>Stands for the event type of a row that gives none.</extracomment>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>an event of type %1</source>
        <extracomment>%1 is the export&apos;s event type, such as Exercise; %2 its subtype.</extracomment>
        <translation>un événement de type %1</translation>
    </message>
    <message>
        <source>an event of type %1 (%2)</source>
        <translation>un événement de type %1 (%2)</translation>
    </message>
    <message>
        <source>an event of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s event type, such as Insulin.</extracomment>
        <translation>un événement de type %1 sans valeur</translation>
    </message>
    <message>
        <source>the file is empty: a Diaguard backup starts with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>le fichier est vide&#xa0;: une sauvegarde Diaguard commence par sa ligne «&#xa0;meta&#xa0;»</translation>
    </message>
    <message>
        <source>the file is not a Diaguard backup: it does not start with its &quot;meta&quot; line</source>
        <extracomment>&quot;meta&quot; is the word the file&apos;s first line starts with: it stays as it is.</extracomment>
        <translation>le fichier n’est pas une sauvegarde Diaguard&#xa0;: il ne commence pas par la ligne «&#xa0;meta&#xa0;»</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; line before any &quot;entry&quot; line</source>
        <extracomment>%1 is the kind of line as the file names it (measurement, entryTag, foodEaten); &quot;entry&quot; stays as it is, too.</extracomment>
        <translation>une ligne «&#xa0;%1&#xa0;» avant toute ligne «&#xa0;entry&#xa0;»</translation>
    </message>
    <message>
        <source>an entry without its date and time</source>
        <translation>une entrée sans sa date ni son heure</translation>
    </message>
    <message>
        <source>line %1: the %2 value &quot;%3&quot; is not a number</source>
        <extracomment>%1 is a line number; %2 the measurement&apos;s category as the file names it (bloodsugar, insulin, meal, ...); %3 the value.</extracomment>
        <translation>ligne %1&#xa0;: la valeur %2 «&#xa0;%3&#xa0;» n’est pas un nombre</translation>
    </message>
    <message>
        <source>a meal without carbohydrates</source>
        <translation>un repas sans glucides</translation>
    </message>
    <message>
        <source>an entry without values</source>
        <translation>une entrée sans valeurs</translation>
    </message>
    <message>
        <source>FreeStyle Libre export (LibreView)</source>
        <translatorcomment>Brand names stay as they are; only the word export is translated.</translatorcomment>
        <translation>export FreeStyle Libre (LibreView)</translation>
    </message>
    <message>
        <source>FreeStyle Libre desktop software export</source>
        <translation>export du logiciel de bureau FreeStyle Libre</translation>
    </message>
    <message>
        <source>Dexcom Clarity export</source>
        <translation>export Dexcom Clarity</translation>
    </message>
    <message>
        <source>Medtronic CareLink export</source>
        <translation>export Medtronic CareLink</translation>
    </message>
    <message>
        <source>Medtronic iPro2 export</source>
        <translation>export Medtronic iPro2</translation>
    </message>
    <message>
        <source>mySugr export</source>
        <translation>export mySugr</translation>
    </message>
    <message>
        <source>Nightscout, xDrip+ or AndroidAPS export (JSON)</source>
        <translation>export Nightscout, xDrip+ ou AndroidAPS (JSON)</translation>
    </message>
    <message>
        <source>Diaguard backup (CSV)</source>
        <translation>sauvegarde Diaguard (CSV)</translation>
    </message>
    <message>
        <source>no glucose readings</source>
        <translation>aucune mesure de glycémie</translation>
    </message>
    <message>
        <source>readings in %1, as the diary</source>
        <extracomment>%1 is the glucose unit (mg/dL or mmol/L) of the file&apos;s readings and of the diary.</extracomment>
        <translation>mesures en %1, comme le carnet</translation>
    </message>
    <message>
        <source>converted from %1 to %2</source>
        <translatorcomment>The readings are what is converted (feminine plural in fr/es/it).</translatorcomment>
        <translation>converties de %1 en %2</translation>
    </message>
    <message>
        <source>the file does not say the unit of its readings; they are taken as %1</source>
        <extracomment>%1 is the diary&apos;s glucose unit (mg/dL or mmol/L).</extracomment>
        <translation>le fichier n’indique pas l’unité de ses mesures&#xa0;; elles sont lues en %1</translation>
    </message>
    <message>
        <source>the record type &quot;%1&quot; is not a number from 0 to 6</source>
        <extracomment>%1 is what the export&apos;s Record Type column holds.</extracomment>
        <translation>le type d’enregistrement «&#xa0;%1&#xa0;» n’est pas un nombre de 0 à 6</translation>
    </message>
    <message>
        <source>a blood ketone reading, which the diary does not keep</source>
        <translation>une mesure de cétonémie, que le carnet ne conserve pas</translation>
    </message>
    <message>
        <source>the reader&apos;s clock set from %1 to %2</source>
        <extracomment>%1 and %2 are the times as the export writes them.</extracomment>
        <translation>l’horloge du lecteur réglée de %1 à %2</translation>
    </message>
    <message>
        <source>a record of type %1, which holds nothing the diary keeps</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>un enregistrement de type %1, qui ne contient rien que le carnet conserve</translation>
    </message>
    <message>
        <source>a record of type %1 without a value</source>
        <extracomment>%1 is the export&apos;s record type, a number.</extracomment>
        <translation>un enregistrement de type %1 sans valeur</translation>
    </message>
    <message>
        <source>an entry without glucose, insulin, carbohydrates or a note (activity, weight, blood pressure and the like have no place in the diary)</source>
        <translation>une entrée sans glycémie, insuline, glucides ni note (l’activité, le poids, la tension artérielle et autres n’ont pas leur place dans le carnet)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry without a number in &quot;%1&quot;</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it (sgv, mbg): it stays as it is.</extracomment>
        <translatorcomment>An entry of the other program&apos;s file, not one of the diary.</translatorcomment>
        <translation>une entrée «&#xa0;%1&#xa0;» sans nombre dans «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>a sensor status code (sgv %1), not a reading</source>
        <extracomment>%1 is the code, a number; sgv is the file&apos;s word for a sensor reading.</extracomment>
        <translation>un code d’état du capteur (sgv %1), pas une mesure</translation>
    </message>
    <message>
        <source>a sensor calibration (cal)</source>
        <extracomment>%1 is the entry&apos;s type as the file writes it.</extracomment>
        <translation>un étalonnage du capteur (cal)</translation>
    </message>
    <message>
        <source>a &quot;%1&quot; entry</source>
        <translation>une entrée «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Temp Basal (a pump&apos;s basal rate, not a dose)</source>
        <extracomment>Temp Basal is the file&apos;s event type: it stays as it is.</extracomment>
        <translation>Temp Basal (un débit basal de pompe, pas une dose)</translation>
    </message>
    <message>
        <source>%1 (priming the pump)</source>
        <extracomment>%1 is the file&apos;s event type.</extracomment>
        <translation>%1 (amorçage de la pompe)</translation>
    </message>
    <message>
        <source>a treatment without insulin, carbs, glucose or notes</source>
        <extracomment>%1 is the file&apos;s event type, such as Meal Bolus.</extracomment>
        <translation>un traitement sans insuline, glucides, glycémie ni notes</translation>
    </message>
    <message>
        <source>%1 without insulin, carbs, glucose or notes</source>
        <translation>%1 sans insuline, glucides, glycémie ni notes</translation>
    </message>
    <message>
        <source>the file is empty</source>
        <translation>le fichier est vide</translation>
    </message>
    <message>
        <source>the file is not Nightscout&apos;s JSON: it does not start with [ or {</source>
        <translation>le fichier n’est pas du JSON de Nightscout&#xa0;: il ne commence pas par [ ou {</translation>
    </message>
    <message>
        <source>an element of the array that is not an object</source>
        <translation>un élément du tableau qui n’est pas un objet</translation>
    </message>
    <message>
        <source>the file ends inside this object: it may have been cut short</source>
        <translation>le fichier se termine au milieu de cet objet&#xa0;: il a peut-être été tronqué</translation>
    </message>
    <message>
        <source>an object over 1 MB, larger than any Nightscout entry or treatment</source>
        <translation>un objet de plus de 1 Mo, plus grand que toute entrée ou tout traitement Nightscout</translation>
    </message>
    <message>
        <source>this object is not valid JSON</source>
        <translation>cet objet n’est pas du JSON valide</translation>
    </message>
    <message>
        <source>an object without a time (no dateString, created_at, date or mills)</source>
        <extracomment>dateString, created_at, date and mills are the file&apos;s keys: they stay as they are.</extracomment>
        <translation>un objet sans heure (ni dateString, ni created_at, ni date, ni mills)</translation>
    </message>
    <message>
        <source>an object that is neither a Nightscout entry nor a treatment</source>
        <translation>un objet qui n’est ni une entrée ni un traitement Nightscout</translation>
    </message>
    <message>
        <source>the file ends before its closing bracket: it may have been cut short</source>
        <translation>le fichier se termine avant son crochet fermant&#xa0;: il a peut-être été tronqué</translation>
    </message>
    <message>
        <source>glucose is not a finite number</source>
        <translation>la glycémie n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>rapid-acting insulin is not a finite number</source>
        <translation>l’insuline rapide n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>long-acting insulin is not a finite number</source>
        <translation>l’insuline lente n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>insulin is not a finite number</source>
        <translation>l’insuline n’est pas un nombre fini</translation>
    </message>
    <message>
        <source>carbohydrates is not a finite number</source>
        <translation>les glucides ne sont pas un nombre fini</translation>
    </message>
    <message>
        <source>glucose is below zero: %1</source>
        <translation>la glycémie est inférieure à zéro&#xa0;: %1</translation>
    </message>
    <message>
        <source>rapid-acting insulin is below zero: %1</source>
        <translation>l’insuline rapide est inférieure à zéro&#xa0;: %1</translation>
    </message>
    <message>
        <source>long-acting insulin is below zero: %1</source>
        <translation>l’insuline lente est inférieure à zéro&#xa0;: %1</translation>
    </message>
    <message>
        <source>insulin is below zero: %1</source>
        <translation>l’insuline est inférieure à zéro&#xa0;: %1</translation>
    </message>
    <message>
        <source>carbohydrates is below zero: %1</source>
        <translation>les glucides sont inférieurs à zéro&#xa0;: %1</translation>
    </message>
    <message>
        <source>every date reads both as day/month/year and as month/day/year (no day is past the 12th); choose the order the file&apos;s dates are written in</source>
        <translation>chaque date se lit aussi bien jour/mois/année que mois/jour/année (aucun jour ne dépasse le 12)&#xa0;; choisissez l’ordre dans lequel les dates du fichier sont écrites</translation>
    </message>
    <message>
        <source>no value</source>
        <translation>aucune valeur</translation>
    </message>
    <message>
        <source>no date and time</source>
        <translation>ni date ni heure</translation>
    </message>
    <message>
        <source>not a date and time (%1): %2</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year; %2 is the file&apos;s text, quoted.</extracomment>
        <translation>pas une date et une heure (%1)&#xa0;: %2</translation>
    </message>
    <message>
        <source>not a date and time: %1</source>
        <translation>pas une date et une heure&#xa0;: %1</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2 or %3</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 and %3 are orders of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>l’ordre des dates n’est pas choisi, et %1 ne se lit que %2 ou %3</translation>
    </message>
    <message>
        <source>the date order is not chosen, and %1 reads only as %2</source>
        <extracomment>%1 is the file&apos;s text, quoted; %2 is an order of a date&apos;s fields, such as day/month/year.</extracomment>
        <translation>l’ordre des dates n’est pas choisi, et %1 ne se lit que %2</translation>
    </message>
    <message>
        <source>the row has no date and time</source>
        <translation>la ligne n’a ni date ni heure</translation>
    </message>
    <message>
        <source>no line among the first %1 has the columns %2 of a %3; only English exports are read: export the file again in English, or import it with a mapping of its columns</source>
        <extracomment>%1 is a number of lines, %2 the other program&apos;s column titles (they stay English), %3 the name of the export, such as &quot;Dexcom Clarity export&quot;.</extracomment>
        <translatorcomment>%3 is an export&apos;s name standing alone (after a colon), so it needs no case ending.</translatorcomment>
        <translation>aucune des %1 premières lignes ne contient les colonnes %2 (attendues pour&#xa0;: %3)&#xa0;; seuls les exports en anglais sont lus&#xa0;: exportez à nouveau le fichier en anglais, ou importez-le avec une correspondance de ses colonnes</translation>
    </message>
    <message>
        <source>%1 holds &quot;%2&quot;, which is not a number</source>
        <extracomment>%1 is the other program&apos;s column title, %2 what the row holds there.</extracomment>
        <translation>%1 contient «&#xa0;%2&#xa0;», qui n’est pas un nombre</translation>
    </message>
    <message>
        <source>a sensor reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <extracomment>%1 is what the file holds instead of a number, such as &quot;Lo&quot; or &quot;High&quot;.</extracomment>
        <translation>une mesure du capteur «&#xa0;%1&#xa0;», hors de la plage qu’il mesure&#xa0;: aucun nombre à enregistrer</translation>
    </message>
    <message>
        <source>a meter reading of &quot;%1&quot;, outside the range it measures: no number to store</source>
        <translation>une mesure du lecteur de glycémie «&#xa0;%1&#xa0;», hors de la plage qu’il mesure&#xa0;: aucun nombre à enregistrer</translation>
    </message>
</context>
<context>
    <name>Import</name>
    <message>
        <source>the first line is not the header %1 of a Tresvane CSV file; another program&apos;s CSV needs --map</source>
        <extracomment>%1 is the header line as the file must hold it; --map is an option of tresvane-db.</extracomment>
        <translation>la première ligne n’est pas l’en-tête %1 d’un fichier CSV de Tresvane&#xa0;; le CSV d’un autre programme nécessite --map</translation>
    </message>
    <message>
        <source>the diary is locked by another program, read-only or damaged</source>
        <translation>le carnet est verrouillé par un autre programme, en lecture seule ou endommagé</translation>
    </message>
    <message>
        <source>the SQLite engine refused to store the entries (the disk may be full)</source>
        <translation>le moteur SQLite a refusé d’enregistrer les entrées (le disque est peut-être plein)</translation>
    </message>
    <message>
        <source>the diary is not of the kind this program writes, and was not upgraded</source>
        <translation>le carnet n’est pas du type que ce programme écrit, et n’a pas été mis à niveau</translation>
    </message>
    <message>
        <source>the diary&apos;s entries could not be read (a damaged file, or not a diary)</source>
        <translation>les entrées du carnet n’ont pas pu être lues (fichier endommagé, ou ce n’est pas un carnet)</translation>
    </message>
    <message>
        <source>the SQLite engine could not commit the import; the diary is as it was</source>
        <translation>le moteur SQLite n’a pas pu valider l’importation&#xa0;; le carnet est inchangé</translation>
    </message>
    <message>
        <source>the SQLite engine cannot open the diary</source>
        <translation>le moteur SQLite ne peut pas ouvrir le carnet</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <translation>pas un objet JSON</translation>
    </message>
    <message>
        <source>the field %1 is missing</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, smbg, ...); it stays as it is.</extracomment>
        <translation>le champ %1 est absent</translation>
    </message>
    <message>
        <source>%1 is not a text</source>
        <extracomment>%1 is the field&apos;s name in the file (timestamp, medicine, ...); it stays as it is.</extracomment>
        <translation>%1 n’est pas un texte</translation>
    </message>
    <message>
        <source>the first line does not name the format %1</source>
        <extracomment>%1 is the format&apos;s name as the file writes it.</extracomment>
        <translation>la première ligne ne nomme pas le format %1</translation>
    </message>
    <message>
        <source>the file is of a later version of the format than this program reads</source>
        <translation>le fichier est d’une version du format plus récente que celle que lit ce programme</translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the row, %1 are expected.</extracomment>
        <translation>
            <numerusform>nombre de colonnes incorrect&#xa0;: %n champ, %1 attendus</numerusform>
            <numerusform>nombre de colonnes incorrect&#xa0;: %n champs, %1 attendus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong field count: %n fields, %1 expected</source>
        <extracomment>%n fields are in the line, %1 are expected.</extracomment>
        <translation>
            <numerusform>nombre de champs incorrect&#xa0;: %n champ, %1 attendus</numerusform>
            <numerusform>nombre de champs incorrect&#xa0;: %n champs, %1 attendus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>wrong column count: %n fields, at least %1 expected</source>
        <extracomment>%n fields are in the row, at least %1 are expected.</extracomment>
        <translation>
            <numerusform>nombre de colonnes incorrect&#xa0;: %n champ, au moins %1 attendus</numerusform>
            <numerusform>nombre de colonnes incorrect&#xa0;: %n champs, au moins %1 attendus</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Mapping</name>
    <message>
        <source>&apos;%1&apos; is not KEY=VALUE</source>
        <extracomment>KEY=VALUE is the form of the mapping&apos;s items, as the user types them: it stays as it is.</extracomment>
        <translatorcomment>KEY=VALUE is what is typed, so it stays in English.</translatorcomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas de la forme KEY=VALUE</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>année-mois-jour</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>jour/mois/année</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mois/jour/année</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has more after its closing quote</source>
        <translation>«&#xa0;%1&#xa0;» contient encore du texte après son guillemet fermant</translation>
    </message>
    <message>
        <source>&apos;%1&apos; has no closing quote</source>
        <translation>«&#xa0;%1&#xa0;» n’a pas de guillemet fermant</translation>
    </message>
    <message>
        <source>unknown mapping &apos;%1&apos; (keys: %2)</source>
        <extracomment>%2 lists the keys and their values, which stay as they are.</extracomment>
        <translation>correspondance inconnue «&#xa0;%1&#xa0;» (clés&#xa0;: %2)</translation>
    </message>
    <message>
        <source>the mapping needs date=COLUMN</source>
        <extracomment>date=COLUMN is what the user types: &quot;date&quot; stays as it is.</extracomment>
        <translatorcomment>date=COLUMN is what is typed, so it stays in English.</translatorcomment>
        <translation>la correspondance nécessite date=COLUMN</translation>
    </message>
    <message>
        <source>the file has no header line naming its columns</source>
        <translation>le fichier n’a pas de ligne d’en-tête nommant ses colonnes</translation>
    </message>
    <message>
        <source>the file has no column &apos;%1&apos;</source>
        <translation>le fichier n’a pas de colonne «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>delimiter: comma</source>
        <translation>séparateur&#xa0;: virgule</translation>
    </message>
    <message>
        <source>delimiter: semicolon</source>
        <translation>séparateur&#xa0;: point-virgule</translation>
    </message>
    <message>
        <source>delimiter: tab</source>
        <translation>séparateur&#xa0;: tabulation</translation>
    </message>
    <message>
        <source>decimal comma</source>
        <translation>virgule décimale</translation>
    </message>
    <message>
        <source>decimal point</source>
        <translation>point décimal</translation>
    </message>
    <message>
        <source>dates %1, AM/PM times</source>
        <extracomment>%1 is the order of the date&apos;s fields, such as day/month/year.</extracomment>
        <translation>dates %1, heures AM/PM</translation>
    </message>
    <message>
        <source>dates %1, 24-hour times</source>
        <translation>dates %1, heures sur 24 heures</translation>
    </message>
    <message>
        <source>header on line %1</source>
        <translation>en-tête à la ligne %1</translation>
    </message>
    <message>
        <source>glucose in mg/dL</source>
        <translation>glycémie en mg/dL</translation>
    </message>
    <message>
        <source>glucose in mmol/L</source>
        <translation>glycémie en mmol/L</translation>
    </message>
</context>
</TS>
