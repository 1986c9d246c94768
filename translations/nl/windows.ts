<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tresvane</source>
        <translation>Over Tresvane</translation>
    </message>
    <message>
        <source>Tresvane - Diabetes v1.01</source>
        <extracomment>The program&apos;s name and version: keep &quot;Tresvane&quot; and &quot;v1.01&quot;.</extracomment>
        <translation>Tresvane - Diabetes v1.01</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tresvane team</source>
        <extracomment>Keep &quot;(C)&quot;, the year and the name Tresvane.</extracomment>
        <translation>Copyright (C) 2026 het Tresvane-team</translation>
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
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>Configuration</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Remember last medication and suggest on startup?</source>
        <translation>Laatste medicijn onthouden en bij het starten voorstellen?</translation>
    </message>
    <message>
        <source>Suggest furthest location on startup?</source>
        <translation>Bij het starten de langst niet gebruikte plaats voorstellen?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Soort:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medicijnen</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Injectieplaatsen</translation>
    </message>
    <message>
        <source>Issue Warnings?</source>
        <extracomment>A check box kept hidden.</extracomment>
        <translation>Waarschuwingen tonen?</translation>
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
        <translation>Het nieuwe dagboek kon niet worden gemaakt: %1 is geen leeg bestand meer.</translation>
    </message>
    <message>
        <source>The new diary could not be made in %1.</source>
        <translation>Het nieuwe dagboek kon niet in %1 worden gemaakt.</translation>
    </message>
    <message>
        <source>%1.

Make a new, empty diary in its place?</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop).</extracomment>
        <translation>%1.

Een nieuw, leeg dagboek op zijn plaats maken?</translation>
    </message>
    <message>
        <source>Make a new diary</source>
        <translation>Nieuw dagboek maken</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Afsluiten</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

De nieuwste reservekopie, gemaakt op %2, bevat %n invoer. Herstellen? Het bestand %3 wordt zoals het nu is bewaard als %4.</numerusform>
            <numerusform>%1.

De nieuwste reservekopie, gemaakt op %2, bevat %n invoeren. Herstellen? Het bestand %3 wordt zoals het nu is bewaard als %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup could not be restored: %1.</source>
        <translation>De reservekopie kon niet worden hersteld: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Herstellen</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

De nieuwste reservekopie, gemaakt op %2, bevat %n invoer. Herstellen? Het bestand %3 wordt zoals het nu is bewaard als %4.

Of maak een nieuw, leeg dagboek op zijn plaats.</numerusform>
            <numerusform>%1.

De nieuwste reservekopie, gemaakt op %2, bevat %n invoeren. Herstellen? Het bestand %3 wordt zoals het nu is bewaard als %4.

Of maak een nieuw, leeg dagboek op zijn plaats.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - %1</source>
        <extracomment>%1 is the reason, a whole sentence.</extracomment>
        <translation>Fout - %1</translation>
    </message>
    <message>
        <source>Your diary was upgraded; the copy of it as it was is in backups/</source>
        <extracomment>&quot;backups/&quot; is the name of a folder: keep it.</extracomment>
        <translation>Het dagboek is bijgewerkt; de kopie van hoe het was staat in backups/</translation>
    </message>
    <message>
        <source>Because no backup could be made, your diary was not upgraded to hold insulin doses, and entries cannot be saved until it is.</source>
        <translation>Omdat er geen reservekopie kon worden gemaakt, is het dagboek niet bijgewerkt voor insulinedoses, en kunnen er geen invoeren worden opgeslagen totdat dat gebeurd is.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1.

The diary itself is unchanged.</source>
        <translation>De reservekopie van vandaag kon niet worden gemaakt: %1.

Het dagboek zelf is ongewijzigd.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Exporteren</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Invoer:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>The file&apos;s name ending chooses the format: .csv or .jsonl.</source>
        <translation>De extensie van de bestandsnaam bepaalt de indeling: .csv of .jsonl.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find Entry</source>
        <translation>Invoer zoeken</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Zoeken naar:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Hoofdlettergevoelig</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Importeren</translation>
    </message>
    <message>
        <source>Columns of this file</source>
        <translation>Kolommen van dit bestand</translation>
    </message>
    <message>
        <source>Doses and dates of this file</source>
        <translation>Doses en datums van dit bestand</translation>
    </message>
    <message>
        <source>Rapid-acting insulin:</source>
        <translation>Snelwerkende insuline:</translation>
    </message>
    <message>
        <source>Long-acting insulin:</source>
        <translation>Langwerkende insuline:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <extracomment>How the dates of the imported file are written (day before month or month before day).</extracomment>
        <translation>Datums:</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Datum en tijd:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Datumvolgorde:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <extracomment>The character between the columns of the imported file (comma, semicolon, tab).</extracomment>
        <translation>Scheidingsteken:</translation>
    </message>
    <message>
        <source>Glucose:</source>
        <translation>Glucose:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Koolhydraten:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <extracomment>The decimal separator of the numbers in the imported file (point or comma).</extracomment>
        <translation>Decimaalteken:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notities:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>Refused and skipped rows (line and reason):</source>
        <translation>Geweigerde en overgeslagen rijen (regel en reden):</translation>
    </message>
    <message>
        <source>Names to add:</source>
        <translation>Toe te voegen namen:</translation>
    </message>
    <message>
        <source>Medicine for rows that name none:</source>
        <translation>Medicijn voor rijen zonder medicijn:</translation>
    </message>
    <message>
        <source>Site for rows that name none:</source>
        <translation>Plaats voor rijen zonder plaats:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Import the sound rows and leave the refused ones out</source>
        <translation>De correcte rijen importeren en de geweigerde weglaten</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importeren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tresvane - Diabetes</source>
        <translation>Tresvane - Diabetes</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Snelle invoer</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Tijd:</translation>
    </message>
    <message>
        <source>SMBG:</source>
        <extracomment>Self-monitored blood glucose: the reading of the meter. The field is narrow: keep it short (&quot;BZ:&quot; in German).</extracomment>
        <translation>Bloedglucose:</translation>
    </message>
    <message>
        <source>Calories:</source>
        <translation>Calorieën:</translation>
    </message>
    <message>
        <source>A1c:</source>
        <extracomment>The lab value HbA1c, in percent. Keep it short.</extracomment>
        <translation>HbA1c:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Koolhydraten:</translation>
    </message>
    <message>
        <source>Medicine:</source>
        <translation>Medicijn:</translation>
    </message>
    <message>
        <source>Units:</source>
        <extracomment>The dose of the medicine, in insulin units. Keep it short.</extracomment>
        <translation>Eenheden:</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>Where the injection went (the injection site).</extracomment>
        <translation>Plaats:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Zoeken</translation>
    </message>
    <message>
        <source>New/Suggest</source>
        <extracomment>Clears the form for a new entry and suggests the medicine and site. The button is narrow: keep it short.</extracomment>
        <translation>Nieuw/Voorstel</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Rapporten...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporteren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importeren...</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>Tresvane - Reports</source>
        <translation>Tresvane - Rapporten</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periode:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Van:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Tot:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Eenheid:</translation>
    </message>
    <message>
        <source>Target range from:</source>
        <translation>Streefbereik van:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>tot:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Heading of the list of hypoglycaemias (glucose below the target range).</extracomment>
        <translation>Hypo&apos;s</translation>
    </message>
    <message>
        <source>Lab A1c</source>
        <translation>Lab-HbA1c</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glucose in de tijd</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>A chart of every day&apos;s readings laid over one day of 24 hours.</extracomment>
        <translation>Tijd van de dag (modale dag)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insuline per dag</translation>
    </message>
    <message>
        <source>Readings in each range</source>
        <translation>Metingen per bereik</translation>
    </message>
    <message>
        <source>Injection sites: days since last use</source>
        <translation>Injectieplaatsen: dagen sinds laatste gebruik</translation>
    </message>
    <message>
        <source>Other sites</source>
        <translation>Andere plaatsen</translation>
    </message>
    <message>
        <source>Name on the report:</source>
        <translation>Naam op het rapport:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <extracomment>The paper size of the printed report (A4, Letter).</extracomment>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiëren</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>PDF opslaan...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Afdrukken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About VQ Revudez...</source>
        <extracomment>The About item of the main window&apos;s system menu; &quot;VQ Revudez&quot; is a name: keep it.</extracomment>
        <translation>&amp;Over VQ Revudez...</translation>
    </message>
    <message>
        <source>Error - The diary could not be written (it may be locked by another program, read-only or damaged).</source>
        <translation>Fout - Het dagboek kon niet worden geschreven (het is misschien vergrendeld door een ander programma, alleen-lezen of beschadigd).</translation>
    </message>
</context>
</TS>
