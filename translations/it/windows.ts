<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tresvane</source>
        <translation>Informazioni su Tresvane</translation>
    </message>
    <message>
        <source>Tresvane - Diabetes v1.01</source>
        <extracomment>The program&apos;s name and version: keep &quot;Tresvane&quot; and &quot;v1.01&quot;.</extracomment>
        <translation>Tresvane - Diabete v1.01</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tresvane team</source>
        <extracomment>Keep &quot;(C)&quot;, the year and the name Tresvane.</extracomment>
        <translation>Copyright (C) 2026 il team di Tresvane</translation>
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
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>Configuration</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Remember last medication and suggest on startup?</source>
        <translation>Ricordare l&apos;ultimo farmaco e suggerirlo all&apos;avvio?</translation>
    </message>
    <message>
        <source>Suggest furthest location on startup?</source>
        <translation>Suggerire all&apos;avvio il sito usato meno di recente?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Svuota</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Tipo:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Farmaci</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Siti di iniezione</translation>
    </message>
    <message>
        <source>Issue Warnings?</source>
        <extracomment>A check box kept hidden.</extracomment>
        <translation>Mostrare avvisi?</translation>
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
        <translation>Impossibile creare il nuovo diario: %1 non è più un file vuoto.</translation>
    </message>
    <message>
        <source>The new diary could not be made in %1.</source>
        <translation>Impossibile creare il nuovo diario in %1.</translation>
    </message>
    <message>
        <source>%1.

Make a new, empty diary in its place?</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop).</extracomment>
        <translation>%1.

Creare al suo posto un nuovo diario vuoto?</translation>
    </message>
    <message>
        <source>Make a new diary</source>
        <translation>Crea un nuovo diario</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Esci</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

La copia di sicurezza più recente, fatta il %2, contiene %n voce. Ripristinarla? Il file %3, così com&apos;è ora, sarà conservato come %4.</numerusform>
            <numerusform>%1.

La copia di sicurezza più recente, fatta il %2, contiene %n voci. Ripristinarla? Il file %3, così com&apos;è ora, sarà conservato come %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup could not be restored: %1.</source>
        <translation>Impossibile ripristinare la copia di sicurezza: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Ripristina</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

La copia di sicurezza più recente, fatta il %2, contiene %n voce. Ripristinarla? Il file %3, così com&apos;è ora, sarà conservato come %4.

Oppure creare al suo posto un nuovo diario vuoto.</numerusform>
            <numerusform>%1.

La copia di sicurezza più recente, fatta il %2, contiene %n voci. Ripristinarla? Il file %3, così com&apos;è ora, sarà conservato come %4.

Oppure creare al suo posto un nuovo diario vuoto.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - %1</source>
        <extracomment>%1 is the reason, a whole sentence.</extracomment>
        <translation>Errore - %1</translation>
    </message>
    <message>
        <source>Your diary was upgraded; the copy of it as it was is in backups/</source>
        <extracomment>&quot;backups/&quot; is the name of a folder: keep it.</extracomment>
        <translation>Il diario è stato aggiornato; la copia com&apos;era prima si trova in backups/</translation>
    </message>
    <message>
        <source>Because no backup could be made, your diary was not upgraded to hold insulin doses, and entries cannot be saved until it is.</source>
        <translation>Poiché non è stato possibile fare una copia di sicurezza, il diario non è stato aggiornato per contenere le dosi di insulina e le voci non possono essere salvate finché non lo sarà.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1.

The diary itself is unchanged.</source>
        <translation>Impossibile fare la copia di sicurezza di oggi del diario: %1.

Il diario in sé è invariato.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Esportazione</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Voci:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Dal:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <source>The file&apos;s name ending chooses the format: .csv or .jsonl.</source>
        <translation>L&apos;estensione del nome del file sceglie il formato: .csv o .jsonl.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find Entry</source>
        <translation>Trova voce</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Maiuscole/minuscole</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Importazione</translation>
    </message>
    <message>
        <source>Columns of this file</source>
        <translation>Colonne di questo file</translation>
    </message>
    <message>
        <source>Doses and dates of this file</source>
        <translation>Dosi e date di questo file</translation>
    </message>
    <message>
        <source>Rapid-acting insulin:</source>
        <translation>Insulina rapida:</translation>
    </message>
    <message>
        <source>Long-acting insulin:</source>
        <translation>Insulina basale:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <extracomment>How the dates of the imported file are written (day before month or month before day).</extracomment>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data e ora:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Ordine della data:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <extracomment>The character between the columns of the imported file (comma, semicolon, tab).</extracomment>
        <translation>Delimitatore:</translation>
    </message>
    <message>
        <source>Glucose:</source>
        <translation>Glicemia:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Carboidrati:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <extracomment>The decimal separator of the numbers in the imported file (point or comma).</extracomment>
        <translation>Decimale:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Refused and skipped rows (line and reason):</source>
        <translation>Righe rifiutate e saltate (riga e motivo):</translation>
    </message>
    <message>
        <source>Names to add:</source>
        <translation>Nomi da aggiungere:</translation>
    </message>
    <message>
        <source>Medicine for rows that name none:</source>
        <translation>Farmaco per le righe che non ne indicano:</translation>
    </message>
    <message>
        <source>Site for rows that name none:</source>
        <translation>Sito per le righe che non ne indicano:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Import the sound rows and leave the refused ones out</source>
        <translation>Importare le righe corrette e tralasciare quelle rifiutate</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tresvane - Diabetes</source>
        <translation>Tresvane - Diabete</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Inserimento rapido</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Ora:</translation>
    </message>
    <message>
        <source>SMBG:</source>
        <extracomment>Self-monitored blood glucose: the reading of the meter. The field is narrow: keep it short (&quot;BZ:&quot; in German).</extracomment>
        <translation>Glicemia:</translation>
    </message>
    <message>
        <source>Calories:</source>
        <translation>Calorie:</translation>
    </message>
    <message>
        <source>A1c:</source>
        <extracomment>The lab value HbA1c, in percent. Keep it short.</extracomment>
        <translation>HbA1c:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Carboidrati:</translation>
    </message>
    <message>
        <source>Medicine:</source>
        <translation>Farmaco:</translation>
    </message>
    <message>
        <source>Units:</source>
        <extracomment>The dose of the medicine, in insulin units. Keep it short.</extracomment>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>Where the injection went (the injection site).</extracomment>
        <translation>Sito:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Trova</translation>
    </message>
    <message>
        <source>New/Suggest</source>
        <extracomment>Clears the form for a new entry and suggests the medicine and site. The button is narrow: keep it short.</extracomment>
        <translation>Nuova/Suggerisci</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configura</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Report...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Esporta...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importa...</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>Tresvane - Reports</source>
        <translation>Tresvane - Report</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Dal:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Al:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unità:</translation>
    </message>
    <message>
        <source>Target range from:</source>
        <translation>Intervallo target da:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Heading of the list of hypoglycaemias (glucose below the target range).</extracomment>
        <translation>Ipoglicemie</translation>
    </message>
    <message>
        <source>Lab A1c</source>
        <translation>HbA1c di laboratorio</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glicemia nel tempo</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>A chart of every day&apos;s readings laid over one day of 24 hours.</extracomment>
        <translation>Ora del giorno (giornata modale)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insulina giornaliera</translation>
    </message>
    <message>
        <source>Readings in each range</source>
        <translation>Misurazioni per intervallo</translation>
    </message>
    <message>
        <source>Injection sites: days since last use</source>
        <translation>Siti di iniezione: giorni dall&apos;ultimo uso</translation>
    </message>
    <message>
        <source>Other sites</source>
        <translation>Altri siti</translation>
    </message>
    <message>
        <source>Name on the report:</source>
        <translation>Nome sul report:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <extracomment>The paper size of the printed report (A4, Letter).</extracomment>
        <translation>Carta:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Salva PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Stampa...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About VQ Revudez...</source>
        <extracomment>The About item of the main window&apos;s system menu; &quot;VQ Revudez&quot; is a name: keep it.</extracomment>
        <translation>&amp;Informazioni su VQ Revudez...</translation>
    </message>
    <message>
        <source>Error - The diary could not be written (it may be locked by another program, read-only or damaged).</source>
        <translation>Errore - Impossibile scrivere il diario (potrebbe essere bloccato da un altro programma, di sola lettura o danneggiato).</translation>
    </message>
</context>
</TS>
