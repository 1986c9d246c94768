<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tresvane</source>
        <translation>À propos de Tresvane</translation>
    </message>
    <message>
        <source>Tresvane - Diabetes v1.01</source>
        <extracomment>The program&apos;s name and version: keep &quot;Tresvane&quot; and &quot;v1.01&quot;.</extracomment>
        <translation>Tresvane - Diabète v1.01</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tresvane team</source>
        <extracomment>Keep &quot;(C)&quot;, the year and the name Tresvane.</extracomment>
        <translation>Copyright (C) 2026 l&apos;équipe Tresvane</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>https://tresvane.example.org</source>
        <extracomment>The program&apos;s web address: keep it as it is.</extracomment>
        <translation>https://tresvane.example.org</translation>
    </message>
</context>
<context>
    <name>CDialog</name>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Remember last medication and suggest on startup?</source>
        <translation>Mémoriser le dernier médicament et le suggérer au démarrage&#xa0;?</translation>
    </message>
    <message>
        <source>Suggest furthest location on startup?</source>
        <translation>Suggérer au démarrage le site le moins récemment utilisé&#xa0;?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Type :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Médicaments</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Sites d&apos;injection</translation>
    </message>
    <message>
        <source>Issue Warnings?</source>
        <extracomment>A check box kept hidden.</extracomment>
        <translation>Afficher des avertissements&#xa0;?</translation>
    </message>
</context>
<context>
    <name>DiaryAtStart</name>
    <message>
        <source>Tresvane</source>
        <extracomment>The caption of the boxes at start-up: the program&apos;s name, kept as it is.</extracomment>
        <translation>Tresvane</translation>
    </message>
    <message>
        <source>The new diary could not be made: %1 is no longer an empty file.</source>
        <translation>Le nouveau carnet n&apos;a pas pu être créé&#xa0;: %1 n&apos;est plus un fichier vide.</translation>
    </message>
    <message>
        <source>The new diary could not be made in %1.</source>
        <translation>Le nouveau carnet n&apos;a pas pu être créé dans %1.</translation>
    </message>
    <message>
        <source>%1.

Make a new, empty diary in its place?</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop).</extracomment>
        <translation>%1.

Créer un nouveau carnet vide à sa place&#xa0;?</translation>
    </message>
    <message>
        <source>Make a new diary</source>
        <translation>Créer un nouveau carnet</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

La dernière sauvegarde, faite le %2, contient %n entrée. La restaurer&#xa0;? Le fichier %3, tel qu&apos;il est maintenant, sera conservé sous le nom %4.</numerusform>
            <numerusform>%1.

La dernière sauvegarde, faite le %2, contient %n entrées. La restaurer&#xa0;? Le fichier %3, tel qu&apos;il est maintenant, sera conservé sous le nom %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup could not be restored: %1.</source>
        <translation>La sauvegarde n&apos;a pas pu être restaurée&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

La dernière sauvegarde, faite le %2, contient %n entrée. La restaurer&#xa0;? Le fichier %3, tel qu&apos;il est maintenant, sera conservé sous le nom %4.

Ou créez un nouveau carnet vide à sa place.</numerusform>
            <numerusform>%1.

La dernière sauvegarde, faite le %2, contient %n entrées. La restaurer&#xa0;? Le fichier %3, tel qu&apos;il est maintenant, sera conservé sous le nom %4.

Ou créez un nouveau carnet vide à sa place.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - %1</source>
        <extracomment>%1 is the reason, a whole sentence.</extracomment>
        <translation>Erreur - %1</translation>
    </message>
    <message>
        <source>Your diary was upgraded; the copy of it as it was is in backups/</source>
        <extracomment>&quot;backups/&quot; is the name of a folder: keep it.</extracomment>
        <translation>Votre carnet a été mis à niveau ; la copie de son ancien état se trouve dans backups/</translation>
    </message>
    <message>
        <source>Because no backup could be made, your diary was not upgraded to hold insulin doses, and entries cannot be saved until it is.</source>
        <translation>Aucune sauvegarde n&apos;ayant pu être faite, votre carnet n&apos;a pas été mis à niveau pour contenir les doses d&apos;insuline, et les entrées ne peuvent pas être enregistrées tant qu&apos;il ne l&apos;est pas.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1.

The diary itself is unchanged.</source>
        <translation>La sauvegarde du jour n&apos;a pas pu être faite&#xa0;: %1.

Le carnet lui-même n&apos;a pas changé.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Exportation</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Entrées :</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>The file&apos;s name ending chooses the format: .csv or .jsonl.</source>
        <translation>L&apos;extension du nom de fichier choisit le format&#xa0;: .csv ou .jsonl.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find Entry</source>
        <translation>Rechercher une entrée</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Importation</translation>
    </message>
    <message>
        <source>Columns of this file</source>
        <translation>Colonnes de ce fichier</translation>
    </message>
    <message>
        <source>Doses and dates of this file</source>
        <translation>Doses et dates de ce fichier</translation>
    </message>
    <message>
        <source>Rapid-acting insulin:</source>
        <translation>Insuline rapide :</translation>
    </message>
    <message>
        <source>Long-acting insulin:</source>
        <translation>Insuline lente :</translation>
    </message>
    <message>
        <source>Dates:</source>
        <extracomment>How the dates of the imported file are written (day before month or month before day).</extracomment>
        <translation>Dates :</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Date et heure :</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Ordre de la date :</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <extracomment>The character between the columns of the imported file (comma, semicolon, tab).</extracomment>
        <translation>Séparateur :</translation>
    </message>
    <message>
        <source>Glucose:</source>
        <translation>Glycémie :</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Glucides :</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <extracomment>The decimal separator of the numbers in the imported file (point or comma).</extracomment>
        <translation>Décimale :</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Refused and skipped rows (line and reason):</source>
        <translation>Lignes refusées et ignorées (ligne et raison) :</translation>
    </message>
    <message>
        <source>Names to add:</source>
        <translation>Noms à ajouter :</translation>
    </message>
    <message>
        <source>Medicine for rows that name none:</source>
        <translation>Médicament des lignes qui n&apos;en nomment aucun :</translation>
    </message>
    <message>
        <source>Site for rows that name none:</source>
        <translation>Site des lignes qui n&apos;en nomment aucun :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Import the sound rows and leave the refused ones out</source>
        <translation>Importer les lignes correctes et laisser de côté celles refusées</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tresvane - Diabetes</source>
        <translation>Tresvane - Diabète</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Saisie rapide</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Heure :</translation>
    </message>
    <message>
        <source>SMBG:</source>
        <extracomment>Self-monitored blood glucose: the reading of the meter. The field is narrow: keep it short (&quot;BZ:&quot; in German).</extracomment>
        <translation>Glycémie :</translation>
    </message>
    <message>
        <source>Calories:</source>
        <translation>Calories :</translation>
    </message>
    <message>
        <source>A1c:</source>
        <extracomment>The lab value HbA1c, in percent. Keep it short.</extracomment>
        <translation>HbA1c :</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Glucides :</translation>
    </message>
    <message>
        <source>Medicine:</source>
        <translation>Médicament :</translation>
    </message>
    <message>
        <source>Units:</source>
        <extracomment>The dose of the medicine, in insulin units. Keep it short.</extracomment>
        <translation>Unités :</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>Where the injection went (the injection site).</extracomment>
        <translation>Site :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>New/Suggest</source>
        <extracomment>Clears the form for a new entry and suggests the medicine and site. The button is narrow: keep it short.</extracomment>
        <translation>Nouveau/Suggérer</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Rapports...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>Tresvane - Reports</source>
        <translation>Tresvane - Rapports</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Période :</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Du :</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Au :</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unité :</translation>
    </message>
    <message>
        <source>Target range from:</source>
        <translation>Plage cible de :</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>à :</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Heading of the list of hypoglycaemias (glucose below the target range).</extracomment>
        <translation>Hypoglycémies</translation>
    </message>
    <message>
        <source>Lab A1c</source>
        <translation>HbA1c (laboratoire)</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glycémie dans le temps</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>A chart of every day&apos;s readings laid over one day of 24 hours.</extracomment>
        <translation>Heure de la journée (journée type)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insuline quotidienne</translation>
    </message>
    <message>
        <source>Readings in each range</source>
        <translation>Mesures par plage</translation>
    </message>
    <message>
        <source>Injection sites: days since last use</source>
        <translation>Sites d&apos;injection&#xa0;: jours depuis la dernière utilisation</translation>
    </message>
    <message>
        <source>Other sites</source>
        <translation>Autres sites</translation>
    </message>
    <message>
        <source>Name on the report:</source>
        <translation>Nom sur le rapport :</translation>
    </message>
    <message>
        <source>Paper:</source>
        <extracomment>The paper size of the printed report (A4, Letter).</extracomment>
        <translation>Papier :</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Enregistrer en PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About VQ Revudez...</source>
        <extracomment>The About item of the main window&apos;s system menu; &quot;VQ Revudez&quot; is a name: keep it.</extracomment>
        <translation>À &amp;propos de VQ Revudez...</translation>
    </message>
    <message>
        <source>Error - The diary could not be written (it may be locked by another program, read-only or damaged).</source>
        <translation>Erreur - Le carnet n&apos;a pas pu être écrit (il est peut-être verrouillé par un autre programme, en lecture seule ou endommagé).</translation>
    </message>
</context>
</TS>
