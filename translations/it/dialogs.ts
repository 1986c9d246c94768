<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Nessun nome di database indicato...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Impossibile aprire il file del database...</translation>
    </message>
    <message>
        <source>Error updating Medicine List...</source>
        <translation>Errore durante l&apos;aggiornamento dell&apos;elenco dei farmaci...</translation>
    </message>
    <message>
        <source>Error updating Location List...</source>
        <translation>Errore durante l&apos;aggiornamento dell&apos;elenco dei siti di iniezione...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Please type a name: an empty name would show as a blank line.</source>
        <translation>Digitare un nome: un nome vuoto apparirebbe come una riga vuota.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in the list. Please choose another name: entries could never pick a second one.</source>
        <translation>«%1» è già nell&apos;elenco. Scegliere un altro nome: le voci non potrebbero mai selezionare il secondo.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.</source>
        <translation>
            <numerusform>%n voce usa questo farmaco, quindi non può essere eliminato senza nasconderla. Rinominarlo invece.</numerusform>
            <numerusform>%n voci usano questo farmaco, quindi non può essere eliminato senza nasconderle. Rinominarlo invece.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</source>
        <translation>
            <numerusform>%n voce usa questo sito, quindi non può essere eliminato senza nasconderla. Rinominarlo invece; un nome che inizia con «-» lo toglie dal modulo e ne conserva le voci.</numerusform>
            <numerusform>%n voci usano questo sito, quindi non può essere eliminato senza nasconderle. Rinominarlo invece; un nome che inizia con «-» lo toglie dal modulo e ne conserva le voci.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: the name picked is no longer in the list.</source>
        <translation>Non è stato modificato nulla: il nome scelto non è più nell&apos;elenco.</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Fatto!</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Errore: nessuna voce salvata da eliminare.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the medicine&apos;s number in the diary.
----------
%1 is the site&apos;s name.</extracomment>
        <translation>Eliminare davvero %1?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Eliminare la voce?</translation>
    </message>
    <message>
        <source>Error: No entry found to delete.</source>
        <translation>Errore: nessuna voce da eliminare.</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Eliminato!</translation>
    </message>
    <message>
        <source>Rapid-acting (meals and corrections)</source>
        <extracomment>A kind of medicine: rapid-acting insulin, taken for meals and corrections.</extracomment>
        <translation>Rapida (pasti e correzioni)</translation>
    </message>
    <message>
        <source>Long-acting (basal)</source>
        <extracomment>A kind of medicine: long-acting (basal) insulin.</extracomment>
        <translation>Basale (lunga durata)</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A kind of medicine: premixed insulin.</extracomment>
        <translation>Miscela</translation>
    </message>
    <message>
        <source>Other (not insulin)</source>
        <translation>Altro (non insulina)</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Errore: problema durante il caricamento delle preferenze.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Nessun nome di database indicato...</translation>
    </message>
    <message>
        <source>The whole diary</source>
        <translation>Tutto il diario</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Tra due date</translation>
    </message>
    <message>
        <source>Export entries</source>
        <translation>Esporta voci</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON Lines (*.jsonl *.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>CSV (*.csv);;JSON Lines (*.jsonl *.json);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>Tresvane cannot write to the folder of %1 (%2). Please choose another place.</source>
        <extracomment>%1 is the file chosen, %2 the system&apos;s reason.</extracomment>
        <translation>Tresvane non può scrivere nella cartella di %1 (%2). Scegliere un&apos;altra posizione.</translation>
    </message>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Esportazione</translation>
    </message>
    <message>
        <source>Writing the entries...</source>
        <translation>Scrittura delle voci...</translation>
    </message>
    <message>
        <source>the file could not be written (the disk may be full)</source>
        <extracomment>Shown after &quot;The export could not be written to &lt;file&gt;: &quot;.</extracomment>
        <translation>impossibile scrivere il file (il disco potrebbe essere pieno)</translation>
    </message>
    <message>
        <source>The export was stopped; no file was written.</source>
        <translation>L&apos;esportazione è stata interrotta; non è stato scritto alcun file.</translation>
    </message>
    <message>
        <source>The export could not be written to %1: %2. No file was written.</source>
        <extracomment>%1 is the file chosen, %2 the reason.</extracomment>
        <translation>Impossibile scrivere l&apos;esportazione in %1: %2. Non è stato scritto alcun file.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are now in %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n voce è ora in %1.</numerusform>
            <numerusform>%n voci sono ora in %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name does not end in .csv or .jsonl, so they were written as CSV.</source>
        <translation>Il nome non termina con .csv o .jsonl, quindi sono state scritte come CSV.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The first choice of a drop-down that may be left empty (no column, no medicine, no site).</extracomment>
        <translation>(nessuno)</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>anno-mese-giorno</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>giorno/mese/anno</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mese/giorno/anno</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <extracomment>%1 is why the rows were skipped (a text of the import), the line is that of the first.</extracomment>
        <translation>saltata: %1</translation>
    </message>
    <message numerus="yes">
        <source>skipped: %1 (%n rows, this the first)</source>
        <translation>
            <numerusform>saltate: %1 (%n riga, questa è la prima)</numerusform>
            <numerusform>saltate: %1 (%n righe, questa è la prima)</numerusform>
        </translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Nessun nome di database indicato...</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read.</extracomment>
        <translation>Tresvane non può leggere %1: %2.</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: it is a JSON file, but not one Tresvane knows. It reads its own JSON Lines export and the JSON files of Nightscout, xDrip+ and AndroidAPS.</source>
        <translation>Tresvane non può leggere %1: è un file JSON, ma non uno che Tresvane conosce. Legge la propria esportazione JSON Lines e i file JSON di Nightscout, xDrip+ e AndroidAPS.</translation>
    </message>
    <message>
        <source>Tresvane cannot import %1: %2. Nothing was written.</source>
        <extracomment>%1 is the file, %2 why it cannot be imported.</extracomment>
        <translation>Tresvane non può importare %1: %2. Non è stato scritto nulla.</translation>
    </message>
    <message>
        <source>Tresvane&apos;s CSV</source>
        <translation>CSV di Tresvane</translation>
    </message>
    <message>
        <source>JSON Lines</source>
        <translation>JSON Lines</translation>
    </message>
    <message>
        <source>another program&apos;s CSV</source>
        <translation>CSV di un altro programma</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The refused rows&apos; headings: the line in the file, and why it was refused.</extracomment>
        <translation>Riga</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>The headings of the names the import adds: the list (medicines or sites) and the name.</extracomment>
        <translation>Elenco</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Copy refused rows</source>
        <translation>Copia le righe rifiutate</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>delimiter</comment>
        <extracomment>The delimiter between a CSV file&apos;s columns.</extracomment>
        <translation>virgola</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto e virgola</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulazione</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>What comes before a number&apos;s decimals in the file: a point (6.1).</extracomment>
        <translation>punto</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>decimal</comment>
        <extracomment>What comes before a number&apos;s decimals in the file: a comma (6,1).</extracomment>
        <translation>virgola</translation>
    </message>
    <message>
        <source>(not said)</source>
        <extracomment>The file does not say the glucose unit.</extracomment>
        <translation>(non indicata)</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <extracomment>A column of the file without a title; %1 is its number.</extracomment>
        <translation>(colonna %1)</translation>
    </message>
    <message>
        <source>Read as: %1; glucose: %2</source>
        <extracomment>%1 describes how the columns are read, %2 the glucose unit (both texts of the import).</extracomment>
        <translation>Letto come: %1; glucosio: %2</translation>
    </message>
    <message>
        <source>Glucose: %1.</source>
        <extracomment>%1 describes the glucose unit (a text of the import).</extracomment>
        <translation>Glucosio: %1.</translation>
    </message>
    <message>
        <source>The check was stopped. Change a choice to check the file again.</source>
        <translation>Il controllo è stato interrotto. Modificare una scelta per controllare di nuovo il file.</translation>
    </message>
    <message>
        <source>No day in this file is above 12, so its dates read both day first and month first: choose how they are written.</source>
        <translation>Nessun giorno in questo file supera 12, quindi le date si leggono sia con il giorno sia con il mese per primo: scegliere come sono scritte.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Questo file non può essere importato: %1.</translation>
    </message>
    <message>
        <source>%1 (%2, %3, %4, %5), %6 already in the diary (left out), %7 skipped, %8.</source>
        <extracomment>The preview of a foreign file: %1 the new entries, %2 to %5 what they hold (readings, doses, with carbohydrates, with notes), %6 and %7 counts of entries, %8 the refused rows.</extracomment>
        <translation>%1 (%2, %3, %4, %5), %6 già nel diario (escluse), %7 saltate, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n new entries</source>
        <translation>
            <numerusform>%n nuova voce</numerusform>
            <numerusform>%n nuove voci</numerusform>
        </translation>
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
        <translation>
            <numerusform>%n con carboidrati</numerusform>
            <numerusform>%n con carboidrati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <translation>
            <numerusform>%n con note</numerusform>
            <numerusform>%n con note</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows</source>
        <translation>
            <numerusform>%n riga rifiutata</numerusform>
            <numerusform>%n righe rifiutate</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 already in the diary (left out), %3.</source>
        <extracomment>The preview of a file: %1 the new entries, %2 a count of entries, %3 the refused rows.</extracomment>
        <translation>%1, %2 già nel diario (escluse), %3.</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Farmaco</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The list of injection sites.</extracomment>
        <translation>Sito di iniezione</translation>
    </message>
    <message>
        <source>Refused rows stop the import: mend them in the file, or tick the box above.</source>
        <translation>Le righe rifiutate bloccano l&apos;importazione: correggerle nel file o spuntare la casella qui sopra.</translation>
    </message>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Importazione</translation>
    </message>
    <message>
        <source>Checking the file...</source>
        <translation>Controllo del file...</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importazione delle voci...</translation>
    </message>
    <message>
        <source>The import was stopped. Nothing was written; your diary is as it was.</source>
        <translation>L&apos;importazione è stata interrotta. Non è stato scritto nulla; il diario è com&apos;era.</translation>
    </message>
    <message>
        <source>The import could not be done: %1. Nothing was written; your diary is as it was.</source>
        <extracomment>%1 is why (a text of the import).</extracomment>
        <translation>Impossibile eseguire l&apos;importazione: %1. Non è stato scritto nulla; il diario è com&apos;era.</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Importa voci</translation>
    </message>
    <message>
        <source>Entries (*.csv *.jsonl *.json *.txt);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>Voci (*.csv *.jsonl *.json *.txt);;Tutti i file (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were added to your diary.</source>
        <translation>
            <numerusform>%n voce è stata aggiunta al diario.</numerusform>
            <numerusform>%n voci sono state aggiunte al diario.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were there already and were left out.</source>
        <translation>
            <numerusform>%n voce era già presente ed è stata esclusa.</numerusform>
            <numerusform>%n voci erano già presenti e sono state escluse.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows were left out.</source>
        <translation>
            <numerusform>%n riga rifiutata è stata esclusa.</numerusform>
            <numerusform>%n righe rifiutate sono state escluse.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tracking</name>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Errore: nessuna voce salvata da eliminare.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the number of the entry in the diary.</extracomment>
        <translation>Eliminare davvero %1?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Eliminare la voce?</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Voce eliminata!</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <extracomment>The entry list&apos;s headings: kept short, the columns are narrow.</extracomment>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Farmaco</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>Insulin units (the dose).</extracomment>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Sito</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-measured blood glucose: the reading.</extracomment>
        <translation>Glicemia</translation>
    </message>
    <message>
        <source>Cal</source>
        <extracomment>Calories, shortened.</extracomment>
        <translation>Cal</translation>
    </message>
    <message>
        <source>Carbs</source>
        <extracomment>Carbohydrates, shortened.</extracomment>
        <translation>Carb.</translation>
    </message>
    <message>
        <source>Decimals may follow a &quot;%1&quot; or a point, as in %2.</source>
        <extracomment>After a number field&apos;s message where decimals are written after a comma: %1 is that separator, %2 an example number written with it.</extracomment>
        <translation>I decimali possono seguire «%1» o un punto, come in %2.</translation>
    </message>
    <message>
        <source>Pain Level should be whole number.</source>
        <extracomment>The SMBG (blood glucose) field holds something that is not a number.</extracomment>
        <translation>La glicemia deve essere un numero.</translation>
    </message>
    <message>
        <source>Pain Level Previous should be whole number.</source>
        <extracomment>The Calories field holds something that is not a number.</extracomment>
        <translation>Le calorie devono essere un numero.</translation>
    </message>
    <message>
        <source>Relief Level should be whole number.</source>
        <extracomment>The A1c field holds something that is not a number.</extracomment>
        <translation>L&apos;HbA1c deve essere un numero.</translation>
    </message>
    <message>
        <source>Relief Time should be whole number.</source>
        <extracomment>The Carbohydrates field holds something that is not a number.</extracomment>
        <translation>I carboidrati devono essere un numero.</translation>
    </message>
    <message>
        <source>Units should be a number above 0, such as %1, %2 or %3. Leave Units empty when you do not know the dose.</source>
        <extracomment>%1, %2 and %3 are example doses (8, 4.5 and 0.05) as the locale writes them.</extracomment>
        <translation>Le unità devono essere un numero maggiore di 0, ad esempio %1, %2 o %3. Lasciare il campo vuoto se la dose non è nota.</translation>
    </message>
    <message>
        <source>Did you select your medicine?</source>
        <translation>È stato scelto il farmaco?</translation>
    </message>
    <message>
        <source>Did you select your location?</source>
        <translation>È stato scelto il sito di iniezione?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>Entry %1 has the time stamp &quot;%2&quot;, which is not a valid date and time.
Date and Time still show what they showed before.</source>
        <extracomment>%1 is the entry&apos;s number, %2 its time stamp as stored.</extracomment>
        <translation>La voce %1 ha l&apos;indicazione temporale «%2», che non è una data e ora valida.
Data e Ora mostrano ancora ciò che mostravano prima.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. &quot;%2&quot; is no longer in the list of locations. They may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <extracomment>%1 is a medicine&apos;s name, %2 an injection site&apos;s.</extracomment>
        <translation>«%1» non è più nell&apos;elenco dei farmaci. «%2» non è più nell&apos;elenco dei siti di iniezione. Potrebbero essere stati rimossi o rinominati in un&apos;altra finestra di Tresvane. Scegliere di nuovo; il resto della voce è ancora nel modulo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>«%1» non è più nell&apos;elenco dei farmaci. Potrebbe essere stato rimosso o rinominato in un&apos;altra finestra di Tresvane. Scegliere di nuovo; il resto della voce è ancora nel modulo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of locations. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>«%1» non è più nell&apos;elenco dei siti di iniezione. Potrebbe essere stato rimosso o rinominato in un&apos;altra finestra di Tresvane. Scegliere di nuovo; il resto della voce è ancora nel modulo.</translation>
    </message>
    <message>
        <source>Nothing was saved; your entry is still in the form.</source>
        <translation>Non è stato salvato nulla; la voce è ancora nel modulo.</translation>
    </message>
    <message>
        <source>Store %1 units?</source>
        <extracomment>%1 is a dose of insulin above 100 units, asked before it is stored.</extracomment>
        <translation>Salvare %1 unità?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Error - Are all Fields Filled?</source>
        <translation>Errore - Tutti i campi sono compilati?</translation>
    </message>
    <message>
        <source>Error - This entry no longer exists in the diary, so nothing was saved.</source>
        <translation>Errore - Questa voce non esiste più nel diario, quindi non è stato salvato nulla.</translation>
    </message>
    <message>
        <source>Entry Saved!</source>
        <translation>Voce salvata!</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Errore: problema durante il caricamento delle preferenze.</translation>
    </message>
    <message>
        <source>Tresvane - Suggestion</source>
        <translation>Tresvane - Suggerimento</translation>
    </message>
    <message>
        <source>Error: Problem suggesting location.</source>
        <translation>Errore: problema durante il suggerimento del sito di iniezione.</translation>
    </message>
    <message>
        <source>Anywhere because no recent injections.</source>
        <translation>Ovunque, perché non ci sono iniezioni recenti.</translation>
    </message>
    <message>
        <source>Your furthest/best choices are...

</source>
        <extracomment>Followed by up to three injection sites, each on a line of its own.</extracomment>
        <translation>Le scelte migliori (inutilizzate da più tempo) sono...

</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Nessun nome di database indicato...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Impossibile aprire il file del database...</translation>
    </message>
    <message>
        <source>Discard the entry you have not saved?</source>
        <translation>Scartare la voce non salvata?</translation>
    </message>
    <message>
        <source>No injection</source>
        <extracomment>The first choice of the medicine drop-down: a reading stored without an injection.</extracomment>
        <translation>Nessuna iniezione</translation>
    </message>
</context>
</TS>
