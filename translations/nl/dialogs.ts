<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Geen databasenaam opgegeven...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Kan het databasebestand niet openen...</translation>
    </message>
    <message>
        <source>Error updating Medicine List...</source>
        <translation>Fout bij het bijwerken van de medicijnlijst...</translation>
    </message>
    <message>
        <source>Error updating Location List...</source>
        <translation>Fout bij het bijwerken van de lijst met injectieplaatsen...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Please type a name: an empty name would show as a blank line.</source>
        <translation>Typ een naam: een lege naam zou als een lege regel verschijnen.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in the list. Please choose another name: entries could never pick a second one.</source>
        <translation>“%1” staat al in de lijst. Kies een andere naam: invoer zou de tweede nooit kunnen kiezen.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.</source>
        <translation>
            <numerusform>%n invoer gebruikt dit medicijn, dus het kan niet worden verwijderd zonder die te verbergen. Hernoem het in plaats daarvan.</numerusform>
            <numerusform>%n invoeren gebruiken dit medicijn, dus het kan niet worden verwijderd zonder ze te verbergen. Hernoem het in plaats daarvan.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</source>
        <translation>
            <numerusform>%n invoer gebruikt deze injectieplaats, dus ze kan niet worden verwijderd zonder die te verbergen. Hernoem ze in plaats daarvan; een naam die met “-” begint, haalt ze van het invoerformulier en behoudt de invoer ervan.</numerusform>
            <numerusform>%n invoeren gebruiken deze injectieplaats, dus ze kan niet worden verwijderd zonder ze te verbergen. Hernoem ze in plaats daarvan; een naam die met “-” begint, haalt ze van het invoerformulier en behoudt de invoer ervan.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: the name picked is no longer in the list.</source>
        <translation>Er is niets gewijzigd: de gekozen naam staat niet meer in de lijst.</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Klaar!</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Fout: geen opgeslagen invoer gevonden om te verwijderen.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the medicine&apos;s number in the diary.
----------
%1 is the site&apos;s name.</extracomment>
        <translation>%1 echt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Invoer verwijderen?</translation>
    </message>
    <message>
        <source>Error: No entry found to delete.</source>
        <translation>Fout: niets gevonden om te verwijderen.</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Verwijderd!</translation>
    </message>
    <message>
        <source>Rapid-acting (meals and corrections)</source>
        <extracomment>A kind of medicine: rapid-acting insulin, taken for meals and corrections.</extracomment>
        <translation>Snelwerkend (maaltijd, correctie)</translation>
    </message>
    <message>
        <source>Long-acting (basal)</source>
        <extracomment>A kind of medicine: long-acting (basal) insulin.</extracomment>
        <translation>Langwerkend (basaal)</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A kind of medicine: premixed insulin.</extracomment>
        <translation>Mengsel</translation>
    </message>
    <message>
        <source>Other (not insulin)</source>
        <translation>Anders (geen insuline)</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Fout: probleem bij het laden van de voorkeuren.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Geen databasenaam opgegeven...</translation>
    </message>
    <message>
        <source>The whole diary</source>
        <translation>Het hele dagboek</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Tussen datums</translation>
    </message>
    <message>
        <source>Export entries</source>
        <translation>Invoer exporteren</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON Lines (*.jsonl *.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>CSV (*.csv);;JSON Lines (*.jsonl *.json);;Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Tresvane cannot write to the folder of %1 (%2). Please choose another place.</source>
        <extracomment>%1 is the file chosen, %2 the system&apos;s reason.</extracomment>
        <translation>Tresvane kan niet schrijven in de map van %1 (%2). Kies een andere plaats.</translation>
    </message>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Exporteren</translation>
    </message>
    <message>
        <source>Writing the entries...</source>
        <translation>Invoer wordt geschreven...</translation>
    </message>
    <message>
        <source>the file could not be written (the disk may be full)</source>
        <extracomment>Shown after &quot;The export could not be written to &lt;file&gt;: &quot;.</extracomment>
        <translation>het bestand kon niet worden geschreven (de schijf is misschien vol)</translation>
    </message>
    <message>
        <source>The export was stopped; no file was written.</source>
        <translation>Het exporteren is gestopt; er is geen bestand geschreven.</translation>
    </message>
    <message>
        <source>The export could not be written to %1: %2. No file was written.</source>
        <extracomment>%1 is the file chosen, %2 the reason.</extracomment>
        <translation>De export kon niet naar %1 worden geschreven: %2. Er is geen bestand geschreven.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are now in %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n invoer staat nu in %1.</numerusform>
            <numerusform>%n invoeren staan nu in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name does not end in .csv or .jsonl, so they were written as CSV.</source>
        <translation>De naam eindigt niet op .csv of .jsonl, dus zijn ze als CSV geschreven.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The first choice of a drop-down that may be left empty (no column, no medicine, no site).</extracomment>
        <translation>(geen)</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>jaar-maand-dag</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dag/maand/jaar</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>maand/dag/jaar</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <extracomment>%1 is why the rows were skipped (a text of the import), the line is that of the first.</extracomment>
        <translation>overgeslagen: %1</translation>
    </message>
    <message numerus="yes">
        <source>skipped: %1 (%n rows, this the first)</source>
        <translation>
            <numerusform>overgeslagen: %1 (%n rij, dit is de eerste)</numerusform>
            <numerusform>overgeslagen: %1 (%n rijen, dit is de eerste)</numerusform>
        </translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Geen databasenaam opgegeven...</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read.</extracomment>
        <translation>Tresvane kan %1 niet lezen: %2.</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: it is a JSON file, but not one Tresvane knows. It reads its own JSON Lines export and the JSON files of Nightscout, xDrip+ and AndroidAPS.</source>
        <translation>Tresvane kan %1 niet lezen: het is een JSON-bestand, maar niet een dat Tresvane kent. Tresvane leest zijn eigen JSON Lines-export en de JSON-bestanden van Nightscout, xDrip+ en AndroidAPS.</translation>
    </message>
    <message>
        <source>Tresvane cannot import %1: %2. Nothing was written.</source>
        <extracomment>%1 is the file, %2 why it cannot be imported.</extracomment>
        <translation>Tresvane kan %1 niet importeren: %2. Er is niets geschreven.</translation>
    </message>
    <message>
        <source>Tresvane&apos;s CSV</source>
        <translation>CSV van Tresvane</translation>
    </message>
    <message>
        <source>JSON Lines</source>
        <translation>JSON Lines</translation>
    </message>
    <message>
        <source>another program&apos;s CSV</source>
        <translation>CSV van een ander programma</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The refused rows&apos; headings: the line in the file, and why it was refused.</extracomment>
        <translation>Regel</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>The headings of the names the import adds: the list (medicines or sites) and the name.</extracomment>
        <translation>Lijst</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Copy refused rows</source>
        <translation>Geweigerde rijen kopiëren</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>delimiter</comment>
        <extracomment>The delimiter between a CSV file&apos;s columns.</extracomment>
        <translation>komma</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>puntkomma</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tab</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>What comes before a number&apos;s decimals in the file: a point (6.1).</extracomment>
        <translation>punt</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>decimal</comment>
        <extracomment>What comes before a number&apos;s decimals in the file: a comma (6,1).</extracomment>
        <translation>komma</translation>
    </message>
    <message>
        <source>(not said)</source>
        <extracomment>The file does not say the glucose unit.</extracomment>
        <translation>(niet vermeld)</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <extracomment>A column of the file without a title; %1 is its number.</extracomment>
        <translation>(kolom %1)</translation>
    </message>
    <message>
        <source>Read as: %1; glucose: %2</source>
        <extracomment>%1 describes how the columns are read, %2 the glucose unit (both texts of the import).</extracomment>
        <translation>Gelezen als: %1; glucose: %2</translation>
    </message>
    <message>
        <source>Glucose: %1.</source>
        <extracomment>%1 describes the glucose unit (a text of the import).</extracomment>
        <translation>Glucose: %1.</translation>
    </message>
    <message>
        <source>The check was stopped. Change a choice to check the file again.</source>
        <translation>De controle is gestopt. Wijzig een keuze om het bestand opnieuw te controleren.</translation>
    </message>
    <message>
        <source>No day in this file is above 12, so its dates read both day first and month first: choose how they are written.</source>
        <translation>Geen enkele dag in dit bestand is hoger dan 12, dus de datums zijn zowel met de dag als met de maand eerst te lezen: kies hoe ze geschreven zijn.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Dit bestand kan niet worden geïmporteerd: %1.</translation>
    </message>
    <message>
        <source>%1 (%2, %3, %4, %5), %6 already in the diary (left out), %7 skipped, %8.</source>
        <extracomment>The preview of a foreign file: %1 the new entries, %2 to %5 what they hold (readings, doses, with carbohydrates, with notes), %6 and %7 counts of entries, %8 the refused rows.</extracomment>
        <translation>%1 (%2, %3, %4, %5), %6 al in het dagboek (weggelaten), %7 overgeslagen, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n new entries</source>
        <translatorcomment>Meervoud van invoer volgens de woordenlijst: invoeren.</translatorcomment>
        <translation>
            <numerusform>%n nieuwe invoer</numerusform>
            <numerusform>%n nieuwe invoeren</numerusform>
        </translation>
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
        <translation>
            <numerusform>%n met koolhydraten</numerusform>
            <numerusform>%n met koolhydraten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <translation>
            <numerusform>%n met notities</numerusform>
            <numerusform>%n met notities</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows</source>
        <translation>
            <numerusform>%n geweigerde rij</numerusform>
            <numerusform>%n geweigerde rijen</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 already in the diary (left out), %3.</source>
        <extracomment>The preview of a file: %1 the new entries, %2 a count of entries, %3 the refused rows.</extracomment>
        <translation>%1, %2 al in het dagboek (weggelaten), %3.</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicijn</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The list of injection sites.</extracomment>
        <translation>Injectieplaats</translation>
    </message>
    <message>
        <source>Refused rows stop the import: mend them in the file, or tick the box above.</source>
        <translation>Geweigerde rijen houden het importeren tegen: herstel ze in het bestand of vink het vakje hierboven aan.</translation>
    </message>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Importeren</translation>
    </message>
    <message>
        <source>Checking the file...</source>
        <translation>Bestand wordt gecontroleerd...</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Invoer wordt geïmporteerd...</translation>
    </message>
    <message>
        <source>The import was stopped. Nothing was written; your diary is as it was.</source>
        <translation>Het importeren is gestopt. Er is niets geschreven; het dagboek is ongewijzigd.</translation>
    </message>
    <message>
        <source>The import could not be done: %1. Nothing was written; your diary is as it was.</source>
        <extracomment>%1 is why (a text of the import).</extracomment>
        <translation>Het importeren is niet gelukt: %1. Er is niets geschreven; het dagboek is ongewijzigd.</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Invoer importeren</translation>
    </message>
    <message>
        <source>Entries (*.csv *.jsonl *.json *.txt);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>Invoer (*.csv *.jsonl *.json *.txt);;Alle bestanden (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were added to your diary.</source>
        <translation>
            <numerusform>%n invoer is aan het dagboek toegevoegd.</numerusform>
            <numerusform>%n invoeren zijn aan het dagboek toegevoegd.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were there already and were left out.</source>
        <translation>
            <numerusform>%n invoer was er al en is weggelaten.</numerusform>
            <numerusform>%n invoeren waren er al en zijn weggelaten.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows were left out.</source>
        <translation>
            <numerusform>%n geweigerde rij is weggelaten.</numerusform>
            <numerusform>%n geweigerde rijen zijn weggelaten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tracking</name>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Fout: geen opgeslagen invoer gevonden om te verwijderen.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the number of the entry in the diary.</extracomment>
        <translation>%1 echt verwijderen?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Invoer verwijderen?</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Verwijderd!</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <extracomment>The entry list&apos;s headings: kept short, the columns are narrow.</extracomment>
        <translation>Tijdstip</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicijn</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>Insulin units (the dose).</extracomment>
        <translatorcomment>E = eenheden; de kolom is smal.</translatorcomment>
        <translation>E</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Injectieplaats</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-measured blood glucose: the reading.</extracomment>
        <translatorcomment>Kolom is smal: Glucose in plaats van Bloedglucose.</translatorcomment>
        <translation>Glucose</translation>
    </message>
    <message>
        <source>Cal</source>
        <extracomment>Calories, shortened.</extracomment>
        <translation>Cal</translation>
    </message>
    <message>
        <source>Carbs</source>
        <extracomment>Carbohydrates, shortened.</extracomment>
        <translation>KH</translation>
    </message>
    <message>
        <source>Decimals may follow a &quot;%1&quot; or a point, as in %2.</source>
        <extracomment>After a number field&apos;s message where decimals are written after a comma: %1 is that separator, %2 an example number written with it.</extracomment>
        <translation>Decimalen mogen na een “%1” of een punt staan, zoals in %2.</translation>
    </message>
    <message>
        <source>Pain Level should be whole number.</source>
        <extracomment>The SMBG (blood glucose) field holds something that is not a number.</extracomment>
        <translation>Bloedglucose moet een getal zijn.</translation>
    </message>
    <message>
        <source>Pain Level Previous should be whole number.</source>
        <extracomment>The Calories field holds something that is not a number.</extracomment>
        <translation>Calorieën moet een getal zijn.</translation>
    </message>
    <message>
        <source>Relief Level should be whole number.</source>
        <extracomment>The A1c field holds something that is not a number.</extracomment>
        <translation>HbA1c moet een getal zijn.</translation>
    </message>
    <message>
        <source>Relief Time should be whole number.</source>
        <extracomment>The Carbohydrates field holds something that is not a number.</extracomment>
        <translation>Koolhydraten moet een getal zijn.</translation>
    </message>
    <message>
        <source>Units should be a number above 0, such as %1, %2 or %3. Leave Units empty when you do not know the dose.</source>
        <extracomment>%1, %2 and %3 are example doses (8, 4.5 and 0.05) as the locale writes them.</extracomment>
        <translation>Eenheden moet een getal boven 0 zijn, zoals %1, %2 of %3. Laat het veld leeg als de dosis niet bekend is.</translation>
    </message>
    <message>
        <source>Did you select your medicine?</source>
        <translation>Is het medicijn gekozen?</translation>
    </message>
    <message>
        <source>Did you select your location?</source>
        <translation>Is de injectieplaats gekozen?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Bijwerken</translation>
    </message>
    <message>
        <source>Entry %1 has the time stamp &quot;%2&quot;, which is not a valid date and time.
Date and Time still show what they showed before.</source>
        <extracomment>%1 is the entry&apos;s number, %2 its time stamp as stored.</extracomment>
        <translation>Invoer %1 heeft het tijdstip “%2”, dat geen geldige datum en tijd is.
Datum en Tijd tonen nog wat ze eerder toonden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. &quot;%2&quot; is no longer in the list of locations. They may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <extracomment>%1 is a medicine&apos;s name, %2 an injection site&apos;s.</extracomment>
        <translation>“%1” staat niet meer in de lijst met medicijnen. “%2” staat niet meer in de lijst met injectieplaatsen. Ze zijn misschien verwijderd of hernoemd in een ander Tresvane-venster. Kies opnieuw; de rest van de invoer staat nog in het formulier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>“%1” staat niet meer in de lijst met medicijnen. Het is misschien verwijderd of hernoemd in een ander Tresvane-venster. Kies opnieuw; de rest van de invoer staat nog in het formulier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of locations. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>“%1” staat niet meer in de lijst met injectieplaatsen. Het is misschien verwijderd of hernoemd in een ander Tresvane-venster. Kies opnieuw; de rest van de invoer staat nog in het formulier.</translation>
    </message>
    <message>
        <source>Nothing was saved; your entry is still in the form.</source>
        <translation>Er is niets opgeslagen; de invoer staat nog in het formulier.</translation>
    </message>
    <message>
        <source>Store %1 units?</source>
        <extracomment>%1 is a dose of insulin above 100 units, asked before it is stored.</extracomment>
        <translation>%1 eenheden opslaan?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nee</translation>
    </message>
    <message>
        <source>Error - Are all Fields Filled?</source>
        <translation>Fout - Zijn alle velden ingevuld?</translation>
    </message>
    <message>
        <source>Error - This entry no longer exists in the diary, so nothing was saved.</source>
        <translation>Fout - Deze invoer bestaat niet meer in het dagboek, dus er is niets opgeslagen.</translation>
    </message>
    <message>
        <source>Entry Saved!</source>
        <translation>Invoer opgeslagen!</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Fout: probleem bij het laden van de voorkeuren.</translation>
    </message>
    <message>
        <source>Tresvane - Suggestion</source>
        <translation>Tresvane - Suggestie</translation>
    </message>
    <message>
        <source>Error: Problem suggesting location.</source>
        <translation>Fout: probleem bij het voorstellen van een injectieplaats.</translation>
    </message>
    <message>
        <source>Anywhere because no recent injections.</source>
        <translation>Overal, want er zijn geen recente injecties.</translation>
    </message>
    <message>
        <source>Your furthest/best choices are...

</source>
        <extracomment>Followed by up to three injection sites, each on a line of its own.</extracomment>
        <translation>De beste keuzes (het langst niet gebruikt) zijn...

</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Geen databasenaam opgegeven...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Kan het databasebestand niet openen...</translation>
    </message>
    <message>
        <source>Discard the entry you have not saved?</source>
        <translation>De niet-opgeslagen invoer verwerpen?</translation>
    </message>
    <message>
        <source>No injection</source>
        <extracomment>The first choice of the medicine drop-down: a reading stored without an injection.</extracomment>
        <translatorcomment>Zoals in de woordenlijst: Geen injectie.</translatorcomment>
        <translation>Geen injectie</translation>
    </message>
</context>
</TS>
