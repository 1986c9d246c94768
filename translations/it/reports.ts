<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>ClinicReport</name>
    <message>
        <source>Period: %1 to %2</source>
        <extracomment>The footer of every page.</extracomment>
        <translation>Periodo: dal %1 al %2</translation>
    </message>
    <message>
        <source>The figures treat them as %1, so the ranges and GMI are likely wrong: please make the report again with the unit they were taken in.</source>
        <translation>I valori le trattano come %1, quindi gli intervalli e il GMI sono probabilmente errati: rifare il report con l&apos;unità in cui sono state effettuate.</translation>
    </message>
    <message>
        <source>%1, entries on %2, readings on %3</source>
        <extracomment>%1 the period line (&quot;Period: ... (30 days)&quot;), %2 and %3 counts of days (&quot;12 days&quot;).</extracomment>
        <translation>%1, voci in %2, misurazioni in %3</translation>
    </message>
    <message>
        <source>Unit: %1. Target range: %2 to %3 %1.</source>
        <translation>Unità: %1. Intervallo target: da %2 a %3 %1.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Lab A1c: %1</source>
        <extracomment>%1 the lab results (&quot;2026-11-02: 7.1 %; ...&quot;) or &quot;none entered in this period&quot;.</extracomment>
        <translation>HbA1c di laboratorio: %1</translation>
    </message>
    <message>
        <source>none entered in this period</source>
        <translation>nessuna inserita in questo periodo</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Nessuna misurazione in questo periodo.</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glicemia nel tempo</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>The chart of all readings laid over one day, by the hour they were taken.</extracomment>
        <translation>Ora del giorno (giornata modale)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insulina giornaliera</translation>
    </message>
    <message>
        <source>%1u</source>
        <extracomment>A dose in insulin units in the narrow cells of the logbook: as short as can be (&quot;8u&quot;).</extracomment>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Registro giornaliero</translation>
    </message>
    <message>
        <source>Readings in %1 in the hours of the day they were taken; a reading below the target range is bold and marked ▼ (very low: ▼▼). Under them, the insulin doses of those hours in units (8u). Insulin is the day&apos;s total of insulin: doses of medicines that are not insulin are left out. Carbs and calories are the day&apos;s sums.</source>
        <extracomment>%1 the glucose unit. Keep the signs ▼; &quot;(8u)&quot; shows how a dose is written in the logbook.</extracomment>
        <translation>Misurazioni in %1 nelle ore del giorno in cui sono state effettuate; una misurazione sotto l&apos;intervallo target è in grassetto e segnata con ▼ (molto bassa: ▼▼). Sotto, le dosi di insulina di quelle ore in unità (8 U). Insul. (insulina) è il totale giornaliero di insulina: le dosi di farmaci che non sono insulina non sono contate. Carb. (carboidrati) e kcal (calorie) sono i totali del giorno.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Insulin</source>
        <extracomment>Logbook headings: narrow columns, keep them short.</extracomment>
        <translation>Insul.</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>Carb.</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Farmaci</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Siti</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Nessuna voce in questo periodo.</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Readings below the target range (hypoglycaemia).</extracomment>
        <translation>Ipoglicemie</translation>
    </message>
    <message>
        <source>No readings below the target range in this period.</source>
        <translation>Nessuna misurazione sotto l&apos;intervallo target in questo periodo.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-monitored blood glucose: the reading&apos;s column, short.</extracomment>
        <translation>Glicemia</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Farmaco</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Sito di iniezione</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Site rotation</source>
        <extracomment>The rotation of injection sites.</extracomment>
        <translation>Rotazione dei siti di iniezione</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Voci</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ultimo uso</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Giorni dall&apos;ultimo uso</translation>
    </message>
    <message>
        <source>%1 (no longer offered)</source>
        <extracomment>A site taken off the list of sites offered for new entries.</extracomment>
        <translation>%1 (non più proposto)</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a site last used</comment>
        <translation>mai</translation>
    </message>
    <message>
        <source>Rested longest: %1</source>
        <extracomment>%1 the sites not used for the longest time, the next to use.</extracomment>
        <translation>A riposo da più tempo: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 the date and time the report was made.</extracomment>
        <translation>Creato il %1</translation>
    </message>
    <message>
        <source>Diabetes diary report</source>
        <translation>Report del diario del diabete</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>non è stato possibile disegnare il PDF</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 di %2</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Glucose (%1)</source>
        <extracomment>An axis title: %1 the unit.</extracomment>
        <translation>Glicemia (%1)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The date axis&apos;s labels as QDate formats them: a month of a long period, a day of a short one (&quot;d. MMM&quot; in German). MMM is the month&apos;s short name in the language.</extracomment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d MMM</translation>
    </message>
    <message>
        <source>Time of day (hours)</source>
        <translation>Ora del giorno (ore)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulina (U)</translation>
    </message>
    <message>
        <source>Very low</source>
        <extracomment>The ranges in the legend beside a narrow bar: short.</extracomment>
        <translation>Molto basso</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>In range</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>Nel range</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Molto alto</translation>
    </message>
    <message>
        <source>Share of readings (%)</source>
        <translation>Quota delle misurazioni (%)</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Giorni dall&apos;ultimo uso</translation>
    </message>
    <message>
        <source>%1 (never)</source>
        <extracomment>A site never used: %1 its name.</extracomment>
        <translation>%1 (mai)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Giorni</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Misure</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Ipo</translation>
    </message>
    <message>
        <source>Daily mean</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Media/giorno</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Target</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Middle half (25-75 %)</source>
        <translation>Metà centrale (25-75 %)</translation>
    </message>
    <message>
        <source>Basal</source>
        <translation>Basale</translation>
    </message>
    <message>
        <source>Bolus</source>
        <translation>Bolo</translation>
    </message>
    <message>
        <source>Mixed or unknown</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Miscela/ignota</translation>
    </message>
</context>
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 % (%2 mmol/mol)</source>
        <extracomment>GMI in NGSP percent, then in IFCC mmol/mol: &quot;7.0 % (53 mmol/mol)&quot;.</extracomment>
        <translation>%1 % (%2 mmol/mol)</translation>
    </message>
    <message>
        <source>Very low (&lt; %1 %2)</source>
        <extracomment>The range below the very-low bound (a level 2 hypoglycaemia): %1 the bound, %2 the unit.</extracomment>
        <translation>Molto basso (&lt; %1 %2)</translation>
    </message>
    <message>
        <source>Low (%1 to &lt; %2 %3)</source>
        <extracomment>Between the very-low bound and the target&apos;s lower end (a level 1 hypoglycaemia).</extracomment>
        <translation>Basso (da %1 a &lt; %2 %3)</translation>
    </message>
    <message>
        <source>In range (%1 to %2 %3)</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>Nel range (da %1 a %2 %3)</translation>
    </message>
    <message>
        <source>High (&gt; %1 to %2 %3)</source>
        <extracomment>Above the target&apos;s upper end, up to the very-high bound (a level 1 hyperglycaemia).</extracomment>
        <translation>Alto (da &gt; %1 a %2 %3)</translation>
    </message>
    <message>
        <source>Very high (&gt; %1 %2)</source>
        <extracomment>Above the very-high bound (a level 2 hyperglycaemia).</extracomment>
        <translation>Molto alto (&gt; %1 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n units</source>
        <extracomment>Insulin units.</extracomment>
        <translation>
            <numerusform>%n unità</numerusform>
            <numerusform>%n unità</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 units</source>
        <comment>a number with decimals</comment>
        <extracomment>Insulin units, %1 with decimals (&quot;42.5&quot;).</extracomment>
        <translation>%1 unità</translation>
    </message>
    <message>
        <source>No insulin doses in this period.</source>
        <translation>Nessuna dose di insulina in questo periodo.</translation>
    </message>
    <message>
        <source>Doses of medicines that are not insulin are not counted.</source>
        <translation>Le dosi di farmaci che non sono insulina non sono contate.</translation>
    </message>
    <message>
        <source>Insulin doses</source>
        <translation>Dosi di insulina</translation>
    </message>
    <message>
        <source>none in this period</source>
        <translation>nessuna in questo periodo</translation>
    </message>
    <message>
        <source>Insulin per day (days with a dose)</source>
        <translation>Insulina al giorno (giorni con una dose)</translation>
    </message>
    <message>
        <source>Insulin per day, lowest to highest</source>
        <translation>Insulina al giorno, dalla più bassa alla più alta</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The lowest and the highest day&apos;s insulin: &quot;12 to 48.5 units&quot;.</extracomment>
        <translation>da %1 a %2</translation>
    </message>
    <message>
        <source>Days with an insulin dose</source>
        <translation>Giorni con una dose di insulina</translation>
    </message>
    <message>
        <source>Basal share (long-acting)</source>
        <translation>Quota basale (a lunga durata d&apos;azione)</translation>
    </message>
    <message>
        <source>Bolus share (rapid-acting)</source>
        <translation>Quota bolo (rapida)</translation>
    </message>
    <message>
        <source>needs long- or rapid-acting doses</source>
        <translation>richiede dosi a lunga durata o rapide</translation>
    </message>
    <message>
        <source>Mixed or unknown kind share</source>
        <translation>Quota miscela o tipo sconosciuto</translation>
    </message>
    <message>
        <source>Doses not counted (not insulin)</source>
        <translation>Dosi non contate (non insulina)</translation>
    </message>
    <message>
        <source>needs two readings</source>
        <translation>richiede due misurazioni</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Misurazioni</translation>
    </message>
    <message>
        <source>Readings per day</source>
        <translation>Misurazioni al giorno</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The arithmetic mean of the readings.</extracomment>
        <translation>Media</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Deviazione standard</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Coefficiente di variazione</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Valore più basso</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Valore più alto</translation>
    </message>
    <message>
        <source>GMI (estimated A1c)</source>
        <extracomment>GMI, the glucose management indicator: keep the abbreviation GMI; A1c as HbA1c is called.</extracomment>
        <translation>GMI (HbA1c stimata)</translation>
    </message>
    <message>
        <source>needs readings on 14 days</source>
        <translation>richiede misurazioni in 14 giorni</translation>
    </message>
    <message>
        <source>GMI (glucose management indicator) is an estimate of A1c from the mean glucose, given with readings on at least 14 days, in % and in mmol/mol; it is not a lab result and may differ from one. It was defined from continuous glucose monitoring, so from a few finger-stick readings a day it is rougher.</source>
        <extracomment>Under the statistics. GMI is the glucose management indicator (keep the abbreviation); a finger-stick reading is one from a blood glucose meter, as opposed to a continuous glucose monitor (CGM).</extracomment>
        <translation>Il GMI (indicatore di gestione del glucosio) è una stima dell&apos;HbA1c a partire dalla glicemia media, fornita con misurazioni in almeno 14 giorni, in % e in mmol/mol; non è un risultato di laboratorio e può differirne. È stato definito dal monitoraggio continuo del glucosio, quindi con poche misurazioni capillari al giorno è più approssimativo.</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary has no entries yet</source>
        <translation>Periodo: dal %1 al %2; il diario non ha ancora voci</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary begins after it, on %3</source>
        <translation>Periodo: dal %1 al %2; il diario inizia dopo, il %3</translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2; the diary begins on %3 (%n days)</source>
        <extracomment>%n counts the days from the diary&apos;s first entry to the period&apos;s last day.</extracomment>
        <translation>
            <numerusform>Periodo: dal %1 al %2; il diario inizia il %3 (%n giorno)</numerusform>
            <numerusform>Periodo: dal %1 al %2; il diario inizia il %3 (%n giorni)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2 (%n days)</source>
        <translation>
            <numerusform>Periodo: dal %1 al %2 (%n giorno)</numerusform>
            <numerusform>Periodo: dal %1 al %2 (%n giorni)</numerusform>
        </translation>
    </message>
    <message>
        <source>These readings look like %1, not %2: their middle reading is %3. %4</source>
        <extracomment>%1 the unit the readings look like, %2 the unit chosen, %3 their median in %1, %4 what to do (a sentence).</extracomment>
        <translation>Queste misurazioni sembrano in %1, non in %2: il loro valore mediano è %3. %4</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>very low</source>
        <translation>molto basso</translation>
    </message>
    <message>
        <source>low</source>
        <translation>basso</translation>
    </message>
    <message>
        <source>There is no report of these dates: %1 Please pick other dates first.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Non c&apos;è un report per queste date: %1 Scegliere prima altre date.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there is no report to make.</source>
        <translation>Non è stato possibile leggere il diario, quindi non c&apos;è alcun report da creare.</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Salva il report come PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>File PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <extracomment>%1 the file, %2 why (from the system).</extracomment>
        <translation>Non è stato possibile salvare il report come %1: %2</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Report salvato in %1</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Non è stato possibile stampare il report.</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Nessuna misurazione in questo periodo.</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Nessun nome di database inserito...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Impossibile aprire il file del database...</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Ultimi 14 giorni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ultimi 30 giorni</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Ultimi 90 giorni</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Tutte le voci</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Tra due date</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size.</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicatore</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data e ora</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>The heading of the blood glucose column (self-monitored blood glucose): short.</extracomment>
        <translation>Glicemia</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The heading of the column saying &quot;low&quot; or &quot;very low&quot;.</extracomment>
        <translation>Intervallo</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Farmaco</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Sito di iniezione</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>A1c</source>
        <translation>HbA1c</translation>
    </message>
    <message>
        <source>Copy statistics</source>
        <translation>Copia statistiche</translation>
    </message>
    <message>
        <source>Copy lows</source>
        <translation>Copia ipoglicemie</translation>
    </message>
    <message>
        <source>Copy lab A1c</source>
        <translation>Copia HbA1c di laboratorio</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) comes before &quot;From&quot; (%2), and a period cannot end before it begins.</source>
        <extracomment>&quot;To&quot; and &quot;From&quot; name the date fields of the window.</extracomment>
        <translation>La data finale (%1) precede quella iniziale (%2), e un periodo non può finire prima di iniziare.</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) is after today, and a period ends today at the latest.</source>
        <translation>La data finale (%1) è successiva a oggi, e un periodo termina al più tardi oggi.</translation>
    </message>
    <message>
        <source>The target range was not changed: its lower end, %1 %3, must be below its upper end, %2 %3.
It stays at %4 to %5 %3.</source>
        <extracomment>%1 and %2 the ends typed, %3 the unit, %4 and %5 the range in force.</extracomment>
        <translation>L&apos;intervallo target non è stato modificato: il suo estremo inferiore, %1 %3, deve essere sotto il suo estremo superiore, %2 %3.
Resta da %4 a %5 %3.</translation>
    </message>
    <message>
        <source>These dates are refused: %1 The figures below are still those shown before.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Queste date sono rifiutate: %1 I valori sotto sono ancora quelli mostrati prima.</translation>
    </message>
    <message>
        <source>Please choose the unit they were taken in.</source>
        <translation>Scegliere l&apos;unità in cui sono state effettuate.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there are no figures to show.</source>
        <translation>Non è stato possibile leggere il diario, quindi non ci sono valori da mostrare.</translation>
    </message>
    <message>
        <source>Every site is on the map.</source>
        <translation>Tutti i siti sono sulla mappa.</translation>
    </message>
    <message>
        <source>A4</source>
        <extracomment>The paper size; &quot;A4&quot; in most languages.</extracomment>
        <translation>A4</translation>
    </message>
</context>
<context>
    <name>SiteMap</name>
    <message>
        <source>Upper arm right</source>
        <translation>Braccio destro</translation>
    </message>
    <message>
        <source>Abdomen right</source>
        <translation>Addome destro</translation>
    </message>
    <message>
        <source>Thigh right</source>
        <translation>Coscia destra</translation>
    </message>
    <message>
        <source>Upper arm left</source>
        <translation>Braccio sinistro</translation>
    </message>
    <message>
        <source>Abdomen left</source>
        <translation>Addome sinistro</translation>
    </message>
    <message>
        <source>Thigh left</source>
        <translation>Coscia sinistra</translation>
    </message>
    <message>
        <source>Buttock left</source>
        <translation>Gluteo sinistro</translation>
    </message>
    <message>
        <source>Buttock right</source>
        <translation>Gluteo destro</translation>
    </message>
    <message>
        <source>0-2 days</source>
        <translation>0-2 giorni</translation>
    </message>
    <message>
        <source>3-6 days</source>
        <translation>3-6 giorni</translation>
    </message>
    <message>
        <source>7-13 days</source>
        <translation>7-13 giorni</translation>
    </message>
    <message>
        <source>14 days or more</source>
        <translation>14 giorni o più</translation>
    </message>
    <message>
        <source>never used</source>
        <translation>mai usato</translation>
    </message>
    <message>
        <source>today</source>
        <translation>oggi</translation>
    </message>
    <message>
        <source>Days since last use, counted to %1</source>
        <translation>Giorni dall&apos;ultimo uso, contati fino al %1</translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The body seen from the front and from the back.</extracomment>
        <translation>Davanti</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Dietro</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n giorno fa</numerusform>
            <numerusform>%n giorni fa</numerusform>
        </translation>
    </message>
</context>
</TS>
