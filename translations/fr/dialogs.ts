<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Aucun nom de base de données indiqué...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données...</translation>
    </message>
    <message>
        <source>Error updating Medicine List...</source>
        <translation>Erreur lors de la mise à jour de la liste des médicaments...</translation>
    </message>
    <message>
        <source>Error updating Location List...</source>
        <translation>Erreur lors de la mise à jour de la liste des sites d&apos;injection...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Please type a name: an empty name would show as a blank line.</source>
        <translation>Veuillez saisir un nom&#xa0;: un nom vide s&apos;afficherait comme une ligne blanche.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in the list. Please choose another name: entries could never pick a second one.</source>
        <translation>«&#xa0;%1&#xa0;» figure déjà dans la liste. Veuillez choisir un autre nom&#xa0;: les entrées ne pourraient jamais choisir le second.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.</source>
        <translation>
            <numerusform>%n entrée utilise ce médicament, il ne peut donc pas être supprimé sans la masquer. Renommez-le plutôt.</numerusform>
            <numerusform>%n entrées utilisent ce médicament, il ne peut donc pas être supprimé sans les masquer. Renommez-le plutôt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</source>
        <translation>
            <numerusform>%n entrée utilise ce site, il ne peut donc pas être supprimé sans la masquer. Renommez-le plutôt&#xa0;; un nom commençant par «&#xa0;-&#xa0;» le retire du formulaire de saisie et conserve ses entrées.</numerusform>
            <numerusform>%n entrées utilisent ce site, il ne peut donc pas être supprimé sans les masquer. Renommez-le plutôt&#xa0;; un nom commençant par «&#xa0;-&#xa0;» le retire du formulaire de saisie et conserve ses entrées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: the name picked is no longer in the list.</source>
        <translation>Rien n&apos;a été modifié&#xa0;: le nom choisi ne figure plus dans la liste.</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Terminé&#xa0;!</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Erreur&#xa0;: aucune entrée enregistrée à supprimer.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the medicine&apos;s number in the diary.
----------
%1 is the site&apos;s name.</extracomment>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Supprimer l&apos;entrée&#xa0;?</translation>
    </message>
    <message>
        <source>Error: No entry found to delete.</source>
        <translation>Erreur&#xa0;: aucune entrée à supprimer.</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Supprimé&#xa0;!</translation>
    </message>
    <message>
        <source>Rapid-acting (meals and corrections)</source>
        <extracomment>A kind of medicine: rapid-acting insulin, taken for meals and corrections.</extracomment>
        <translation>Rapide (repas et corrections)</translation>
    </message>
    <message>
        <source>Long-acting (basal)</source>
        <extracomment>A kind of medicine: long-acting (basal) insulin.</extracomment>
        <translation>Lente (basale)</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A kind of medicine: premixed insulin.</extracomment>
        <translation>Mélange</translation>
    </message>
    <message>
        <source>Other (not insulin)</source>
        <translation>Autre (pas d&apos;insuline)</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Erreur&#xa0;: problème lors du chargement des préférences.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Aucun nom de base de données indiqué...</translation>
    </message>
    <message>
        <source>The whole diary</source>
        <translation>Tout le carnet</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Entre deux dates</translation>
    </message>
    <message>
        <source>Export entries</source>
        <translation>Exporter les entrées</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON Lines (*.jsonl *.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>CSV (*.csv);;JSON Lines (*.jsonl *.json);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Tresvane cannot write to the folder of %1 (%2). Please choose another place.</source>
        <extracomment>%1 is the file chosen, %2 the system&apos;s reason.</extracomment>
        <translation>Tresvane ne peut pas écrire dans le dossier de %1 (%2). Veuillez choisir un autre emplacement.</translation>
    </message>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Exportation</translation>
    </message>
    <message>
        <source>Writing the entries...</source>
        <translation>Écriture des entrées...</translation>
    </message>
    <message>
        <source>the file could not be written (the disk may be full)</source>
        <extracomment>Shown after &quot;The export could not be written to &lt;file&gt;: &quot;.</extracomment>
        <translation>le fichier n&apos;a pas pu être écrit (le disque est peut-être plein)</translation>
    </message>
    <message>
        <source>The export was stopped; no file was written.</source>
        <translation>L&apos;exportation a été interrompue&#xa0;; aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>The export could not be written to %1: %2. No file was written.</source>
        <extracomment>%1 is the file chosen, %2 the reason.</extracomment>
        <translation>L&apos;exportation n&apos;a pas pu être écrite dans %1&#xa0;: %2. Aucun fichier n&apos;a été écrit.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are now in %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n entrée est maintenant dans %1.</numerusform>
            <numerusform>%n entrées sont maintenant dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name does not end in .csv or .jsonl, so they were written as CSV.</source>
        <translation>Le nom ne se termine pas par .csv ou .jsonl, elles ont donc été écrites au format CSV.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The first choice of a drop-down that may be left empty (no column, no medicine, no site).</extracomment>
        <translation>(aucun)</translation>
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
        <source>skipped: %1</source>
        <extracomment>%1 is why the rows were skipped (a text of the import), the line is that of the first.</extracomment>
        <translation>ignorée&#xa0;: %1</translation>
    </message>
    <message numerus="yes">
        <source>skipped: %1 (%n rows, this the first)</source>
        <translation>
            <numerusform>ignorées&#xa0;: %1 (%n ligne, celle-ci la première)</numerusform>
            <numerusform>ignorées&#xa0;: %1 (%n lignes, celle-ci la première)</numerusform>
        </translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Aucun nom de base de données indiqué...</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read.</extracomment>
        <translation>Tresvane ne peut pas lire %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: it is a JSON file, but not one Tresvane knows. It reads its own JSON Lines export and the JSON files of Nightscout, xDrip+ and AndroidAPS.</source>
        <translation>Tresvane ne peut pas lire %1&#xa0;: c&apos;est un fichier JSON, mais pas un de ceux que Tresvane connaît. Il lit son propre export JSON Lines et les fichiers JSON de Nightscout, xDrip+ et AndroidAPS.</translation>
    </message>
    <message>
        <source>Tresvane cannot import %1: %2. Nothing was written.</source>
        <extracomment>%1 is the file, %2 why it cannot be imported.</extracomment>
        <translation>Tresvane ne peut pas importer %1&#xa0;: %2. Rien n&apos;a été écrit.</translation>
    </message>
    <message>
        <source>Tresvane&apos;s CSV</source>
        <translation>CSV de Tresvane</translation>
    </message>
    <message>
        <source>JSON Lines</source>
        <translation>JSON Lines</translation>
    </message>
    <message>
        <source>another program&apos;s CSV</source>
        <translation>CSV d&apos;un autre programme</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The refused rows&apos; headings: the line in the file, and why it was refused.</extracomment>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>The headings of the names the import adds: the list (medicines or sites) and the name.</extracomment>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Copy refused rows</source>
        <translation>Copier les lignes refusées</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>delimiter</comment>
        <extracomment>The delimiter between a CSV file&apos;s columns.</extracomment>
        <translation>virgule</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>point-virgule</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulation</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>What comes before a number&apos;s decimals in the file: a point (6.1).</extracomment>
        <translation>point</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>decimal</comment>
        <extracomment>What comes before a number&apos;s decimals in the file: a comma (6,1).</extracomment>
        <translation>virgule</translation>
    </message>
    <message>
        <source>(not said)</source>
        <extracomment>The file does not say the glucose unit.</extracomment>
        <translation>(non indiquée)</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <extracomment>A column of the file without a title; %1 is its number.</extracomment>
        <translation>(colonne %1)</translation>
    </message>
    <message>
        <source>Read as: %1; glucose: %2</source>
        <extracomment>%1 describes how the columns are read, %2 the glucose unit (both texts of the import).</extracomment>
        <translation>Lu ainsi&#xa0;: %1&#xa0;; glucose&#xa0;: %2</translation>
    </message>
    <message>
        <source>Glucose: %1.</source>
        <extracomment>%1 describes the glucose unit (a text of the import).</extracomment>
        <translation>Glucose&#xa0;: %1.</translation>
    </message>
    <message>
        <source>The check was stopped. Change a choice to check the file again.</source>
        <translation>La vérification a été interrompue. Modifiez un choix pour vérifier à nouveau le fichier.</translation>
    </message>
    <message>
        <source>No day in this file is above 12, so its dates read both day first and month first: choose how they are written.</source>
        <translation>Aucun jour de ce fichier ne dépasse 12, ses dates se lisent donc jour en premier comme mois en premier&#xa0;: choisissez comment elles sont écrites.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Ce fichier ne peut pas être importé&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 (%2, %3, %4, %5), %6 already in the diary (left out), %7 skipped, %8.</source>
        <extracomment>The preview of a foreign file: %1 the new entries, %2 to %5 what they hold (readings, doses, with carbohydrates, with notes), %6 and %7 counts of entries, %8 the refused rows.</extracomment>
        <translation>%1 (%2, %3, %4, %5), %6 déjà dans le carnet (laissées de côté), %7 ignorées, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n new entries</source>
        <translation>
            <numerusform>%n nouvelle entrée</numerusform>
            <numerusform>%n nouvelles entrées</numerusform>
        </translation>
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
        <translation>
            <numerusform>%n avec glucides</numerusform>
            <numerusform>%n avec glucides</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <translation>
            <numerusform>%n avec notes</numerusform>
            <numerusform>%n avec notes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows</source>
        <translation>
            <numerusform>%n ligne refusée</numerusform>
            <numerusform>%n lignes refusées</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 already in the diary (left out), %3.</source>
        <extracomment>The preview of a file: %1 the new entries, %2 a count of entries, %3 the refused rows.</extracomment>
        <translation>%1, %2 déjà dans le carnet (laissées de côté), %3.</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Médicament</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The list of injection sites.</extracomment>
        <translation>Site d&apos;injection</translation>
    </message>
    <message>
        <source>Refused rows stop the import: mend them in the file, or tick the box above.</source>
        <translation>Les lignes refusées empêchent l&apos;importation&#xa0;: corrigez-les dans le fichier ou cochez la case ci-dessus.</translation>
    </message>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Importation</translation>
    </message>
    <message>
        <source>Checking the file...</source>
        <translation>Vérification du fichier...</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importation des entrées...</translation>
    </message>
    <message>
        <source>The import was stopped. Nothing was written; your diary is as it was.</source>
        <translation>L&apos;importation a été interrompue. Rien n&apos;a été écrit&#xa0;; votre carnet est inchangé.</translation>
    </message>
    <message>
        <source>The import could not be done: %1. Nothing was written; your diary is as it was.</source>
        <extracomment>%1 is why (a text of the import).</extracomment>
        <translation>L&apos;importation n&apos;a pas pu être effectuée&#xa0;: %1. Rien n&apos;a été écrit&#xa0;; votre carnet est inchangé.</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Importer des entrées</translation>
    </message>
    <message>
        <source>Entries (*.csv *.jsonl *.json *.txt);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>Entrées (*.csv *.jsonl *.json *.txt);;Tous les fichiers (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were added to your diary.</source>
        <translation>
            <numerusform>%n entrée a été ajoutée à votre carnet.</numerusform>
            <numerusform>%n entrées ont été ajoutées à votre carnet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were there already and were left out.</source>
        <translation>
            <numerusform>%n entrée était déjà présente et a été laissée de côté.</numerusform>
            <numerusform>%n entrées étaient déjà présentes et ont été laissées de côté.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows were left out.</source>
        <translation>
            <numerusform>%n ligne refusée a été laissée de côté.</numerusform>
            <numerusform>%n lignes refusées ont été laissées de côté.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tracking</name>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Erreur&#xa0;: aucune entrée enregistrée à supprimer.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the number of the entry in the diary.</extracomment>
        <translation>Voulez-vous vraiment supprimer %1&#xa0;?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Supprimer l&apos;entrée&#xa0;?</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Entrée supprimée&#xa0;!</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <extracomment>The entry list&apos;s headings: kept short, the columns are narrow.</extracomment>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Médicament</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>Insulin units (the dose).</extracomment>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Site</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-measured blood glucose: the reading.</extracomment>
        <translation>Glycémie</translation>
    </message>
    <message>
        <source>Cal</source>
        <extracomment>Calories, shortened.</extracomment>
        <translation>Cal</translation>
    </message>
    <message>
        <source>Carbs</source>
        <extracomment>Carbohydrates, shortened.</extracomment>
        <translation>Glucides</translation>
    </message>
    <message>
        <source>Decimals may follow a &quot;%1&quot; or a point, as in %2.</source>
        <extracomment>After a number field&apos;s message where decimals are written after a comma: %1 is that separator, %2 an example number written with it.</extracomment>
        <translation>Les décimales s&apos;écrivent après «&#xa0;%1&#xa0;» ou après un point, par exemple %2.</translation>
    </message>
    <message>
        <source>Pain Level should be whole number.</source>
        <extracomment>The SMBG (blood glucose) field holds something that is not a number.</extracomment>
        <translatorcomment>Le message anglais nomme un ancien champ ; la traduction dit ce qu&apos;est le champ : la glycémie.</translatorcomment>
        <translation>La glycémie doit être un nombre.</translation>
    </message>
    <message>
        <source>Pain Level Previous should be whole number.</source>
        <extracomment>The Calories field holds something that is not a number.</extracomment>
        <translation>Les calories doivent être un nombre.</translation>
    </message>
    <message>
        <source>Relief Level should be whole number.</source>
        <extracomment>The A1c field holds something that is not a number.</extracomment>
        <translation>L&apos;HbA1c doit être un nombre.</translation>
    </message>
    <message>
        <source>Relief Time should be whole number.</source>
        <extracomment>The Carbohydrates field holds something that is not a number.</extracomment>
        <translation>Les glucides doivent être un nombre.</translation>
    </message>
    <message>
        <source>Units should be a number above 0, such as %1, %2 or %3. Leave Units empty when you do not know the dose.</source>
        <extracomment>%1, %2 and %3 are example doses (8, 4.5 and 0.05) as the locale writes them.</extracomment>
        <translation>Les unités doivent être un nombre supérieur à 0, par exemple %1, %2 ou %3. Laissez le champ vide si vous ne connaissez pas la dose.</translation>
    </message>
    <message>
        <source>Did you select your medicine?</source>
        <translation>Avez-vous choisi votre médicament&#xa0;?</translation>
    </message>
    <message>
        <source>Did you select your location?</source>
        <translation>Avez-vous choisi le site d&apos;injection&#xa0;?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Entry %1 has the time stamp &quot;%2&quot;, which is not a valid date and time.
Date and Time still show what they showed before.</source>
        <extracomment>%1 is the entry&apos;s number, %2 its time stamp as stored.</extracomment>
        <translation>L&apos;entrée %1 a l&apos;horodatage «&#xa0;%2&#xa0;», qui n&apos;est pas une date et une heure valides.
La date et l&apos;heure affichent toujours ce qu&apos;elles affichaient avant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. &quot;%2&quot; is no longer in the list of locations. They may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <extracomment>%1 is a medicine&apos;s name, %2 an injection site&apos;s.</extracomment>
        <translation>«&#xa0;%1&#xa0;» ne figure plus dans la liste des médicaments. «&#xa0;%2&#xa0;» ne figure plus dans la liste des sites d&apos;injection. Ils ont peut-être été supprimés ou renommés dans une autre fenêtre de Tresvane. Veuillez choisir à nouveau&#xa0;; le reste de votre entrée est toujours dans le formulaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>«&#xa0;%1&#xa0;» ne figure plus dans la liste des médicaments. Il a peut-être été supprimé ou renommé dans une autre fenêtre de Tresvane. Veuillez choisir à nouveau&#xa0;; le reste de votre entrée est toujours dans le formulaire.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of locations. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>«&#xa0;%1&#xa0;» ne figure plus dans la liste des sites d&apos;injection. Il a peut-être été supprimé ou renommé dans une autre fenêtre de Tresvane. Veuillez choisir à nouveau&#xa0;; le reste de votre entrée est toujours dans le formulaire.</translation>
    </message>
    <message>
        <source>Nothing was saved; your entry is still in the form.</source>
        <translation>Rien n&apos;a été enregistré&#xa0;; votre entrée est toujours dans le formulaire.</translation>
    </message>
    <message>
        <source>Store %1 units?</source>
        <extracomment>%1 is a dose of insulin above 100 units, asked before it is stored.</extracomment>
        <translation>Enregistrer %1 unités&#xa0;?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Error - Are all Fields Filled?</source>
        <translation>Erreur – Tous les champs sont-ils remplis&#xa0;?</translation>
    </message>
    <message>
        <source>Error - This entry no longer exists in the diary, so nothing was saved.</source>
        <translation>Erreur – Cette entrée n&apos;existe plus dans le carnet, rien n&apos;a donc été enregistré.</translation>
    </message>
    <message>
        <source>Entry Saved!</source>
        <translation>Entrée enregistrée&#xa0;!</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Erreur&#xa0;: problème lors du chargement des préférences.</translation>
    </message>
    <message>
        <source>Tresvane - Suggestion</source>
        <translation>Tresvane – Suggestion</translation>
    </message>
    <message>
        <source>Error: Problem suggesting location.</source>
        <translation>Erreur&#xa0;: problème lors de la suggestion d&apos;un site d&apos;injection.</translation>
    </message>
    <message>
        <source>Anywhere because no recent injections.</source>
        <translation>N&apos;importe où, car aucune injection récente.</translation>
    </message>
    <message>
        <source>Your furthest/best choices are...

</source>
        <extracomment>Followed by up to three injection sites, each on a line of its own.</extracomment>
        <translation>Vos meilleurs choix (les moins utilisés récemment) sont...

</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Aucun nom de base de données indiqué...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données...</translation>
    </message>
    <message>
        <source>Discard the entry you have not saved?</source>
        <translation>Abandonner l&apos;entrée non enregistrée&#xa0;?</translation>
    </message>
    <message>
        <source>No injection</source>
        <extracomment>The first choice of the medicine drop-down: a reading stored without an injection.</extracomment>
        <translation>Pas d&apos;injection</translation>
    </message>
</context>
</TS>
