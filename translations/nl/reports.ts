<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>ClinicReport</name>
    <message>
        <source>Period: %1 to %2</source>
        <extracomment>The footer of every page.</extracomment>
        <translation>Periode: %1 t/m %2</translation>
    </message>
    <message>
        <source>The figures treat them as %1, so the ranges and GMI are likely wrong: please make the report again with the unit they were taken in.</source>
        <translation>De cijfers behandelen ze als %1, dus de bereiken en de GMI kloppen waarschijnlijk niet: maak het rapport opnieuw met de eenheid waarin ze gemeten zijn.</translation>
    </message>
    <message>
        <source>%1, entries on %2, readings on %3</source>
        <extracomment>%1 the period line (&quot;Period: ... (30 days)&quot;), %2 and %3 counts of days (&quot;12 days&quot;).</extracomment>
        <translation>%1, invoer op %2, metingen op %3</translation>
    </message>
    <message>
        <source>Unit: %1. Target range: %2 to %3 %1.</source>
        <translation>Eenheid: %1. Streefbereik: %2 tot %3 %1.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistieken</translation>
    </message>
    <message>
        <source>Lab A1c: %1</source>
        <extracomment>%1 the lab results (&quot;2026-11-02: 7.1 %; ...&quot;) or &quot;none entered in this period&quot;.</extracomment>
        <translation>Laboratorium-HbA1c: %1</translation>
    </message>
    <message>
        <source>none entered in this period</source>
        <translation>geen ingevoerd in deze periode</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Geen metingen in deze periode.</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Bloedglucose in de tijd</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>The chart of all readings laid over one day, by the hour they were taken.</extracomment>
        <translation>Tijdstip van de dag (modale dag)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insuline per dag</translation>
    </message>
    <message>
        <source>%1u</source>
        <extracomment>A dose in insulin units in the narrow cells of the logbook: as short as can be (&quot;8u&quot;).</extracomment>
        <translation>%1 E</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Logboek</translation>
    </message>
    <message>
        <source>Readings in %1 in the hours of the day they were taken; a reading below the target range is bold and marked ▼ (very low: ▼▼). Under them, the insulin doses of those hours in units (8u). Insulin is the day&apos;s total of insulin: doses of medicines that are not insulin are left out. Carbs and calories are the day&apos;s sums.</source>
        <extracomment>%1 the glucose unit. Keep the signs ▼; &quot;(8u)&quot; shows how a dose is written in the logbook.</extracomment>
        <translation>Metingen in %1 op de uren van de dag waarop ze gedaan zijn; een meting onder het streefbereik is vet en gemarkeerd met ▼ (zeer laag: ▼▼). Daaronder de insulinedoses van die uren in eenheden (8 E). Insul. (insuline) is het dagtotaal aan insuline: doses van medicijnen die geen insuline zijn, tellen niet mee. KH (koolhydraten) en kcal (calorieën) zijn de dagtotalen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Insulin</source>
        <extracomment>Logbook headings: narrow columns, keep them short.</extracomment>
        <translation>Insul.</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>KH</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Middelen</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Plaatsen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Geen invoer in deze periode.</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Readings below the target range (hypoglycaemia).</extracomment>
        <translation>Hypo&apos;s</translation>
    </message>
    <message>
        <source>No readings below the target range in this period.</source>
        <translation>Geen metingen onder het streefbereik in deze periode.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-monitored blood glucose: the reading&apos;s column, short.</extracomment>
        <translation>Bloedglucose</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicijn</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Injectieplaats</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>Site rotation</source>
        <extracomment>The rotation of injection sites.</extracomment>
        <translation>Wisselen van injectieplaatsen</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Invoer</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Aandeel</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Laatst gebruikt</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Dagen sinds laatste gebruik</translation>
    </message>
    <message>
        <source>%1 (no longer offered)</source>
        <extracomment>A site taken off the list of sites offered for new entries.</extracomment>
        <translation>%1 (niet meer aangeboden)</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a site last used</comment>
        <translation>nooit</translation>
    </message>
    <message>
        <source>Rested longest: %1</source>
        <extracomment>%1 the sites not used for the longest time, the next to use.</extracomment>
        <translation>Het langst niet gebruikt: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 the date and time the report was made.</extracomment>
        <translation>Gemaakt op %1</translation>
    </message>
    <message>
        <source>Diabetes diary report</source>
        <translation>Rapport van het diabetesdagboek</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>de pdf kon niet worden getekend</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Pagina %1 van %2</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Glucose (%1)</source>
        <extracomment>An axis title: %1 the unit.</extracomment>
        <translation>Bloedglucose (%1)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>MMM yyyy</source>
        <extracomment>The date axis&apos;s labels as QDate formats them: a month of a long period, a day of a short one (&quot;d. MMM&quot; in German). MMM is the month&apos;s short name in the language.</extracomment>
        <translation>MMM yyyy</translation>
    </message>
    <message>
        <source>d MMM</source>
        <translation>d-M</translation>
    </message>
    <message>
        <source>Time of day (hours)</source>
        <translation>Tijdstip van de dag (uren)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insuline (E)</translation>
    </message>
    <message>
        <source>Very low</source>
        <extracomment>The ranges in the legend beside a narrow bar: short.</extracomment>
        <translation>Zeer laag</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Laag</translation>
    </message>
    <message>
        <source>In range</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>In bereik</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoog</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Zeer hoog</translation>
    </message>
    <message>
        <source>Share of readings (%)</source>
        <translation>Aandeel metingen (%)</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Dagen sinds laatste gebruik</translation>
    </message>
    <message>
        <source>%1 (never)</source>
        <extracomment>A site never used: %1 its name.</extracomment>
        <translation>%1 (nooit)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Hypo&apos;s</translation>
    </message>
    <message>
        <source>Daily mean</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Gem./dag</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Streefbereik</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Middle half (25-75 %)</source>
        <translation>Middelste helft (25-75 %)</translation>
    </message>
    <message>
        <source>Basal</source>
        <translation>Basaal</translation>
    </message>
    <message>
        <source>Bolus</source>
        <translation>Bolus</translation>
    </message>
    <message>
        <source>Mixed or unknown</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Mix/onbekend</translation>
    </message>
</context>
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dag</numerusform>
            <numerusform>%n dagen</numerusform>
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
        <translation>Zeer laag (&lt; %1 %2)</translation>
    </message>
    <message>
        <source>Low (%1 to &lt; %2 %3)</source>
        <extracomment>Between the very-low bound and the target&apos;s lower end (a level 1 hypoglycaemia).</extracomment>
        <translation>Laag (%1 tot &lt; %2 %3)</translation>
    </message>
    <message>
        <source>In range (%1 to %2 %3)</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>Binnen bereik (%1 tot %2 %3)</translation>
    </message>
    <message>
        <source>High (&gt; %1 to %2 %3)</source>
        <extracomment>Above the target&apos;s upper end, up to the very-high bound (a level 1 hyperglycaemia).</extracomment>
        <translation>Hoog (&gt; %1 tot %2 %3)</translation>
    </message>
    <message>
        <source>Very high (&gt; %1 %2)</source>
        <extracomment>Above the very-high bound (a level 2 hyperglycaemia).</extracomment>
        <translation>Zeer hoog (&gt; %1 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n units</source>
        <extracomment>Insulin units.</extracomment>
        <translation>
            <numerusform>%n eenheid</numerusform>
            <numerusform>%n eenheden</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 units</source>
        <comment>a number with decimals</comment>
        <extracomment>Insulin units, %1 with decimals (&quot;42.5&quot;).</extracomment>
        <translation>%1 eenheden</translation>
    </message>
    <message>
        <source>No insulin doses in this period.</source>
        <translation>Geen insulinedoses in deze periode.</translation>
    </message>
    <message>
        <source>Doses of medicines that are not insulin are not counted.</source>
        <translation>Doses van medicijnen die geen insuline zijn, tellen niet mee.</translation>
    </message>
    <message>
        <source>Insulin doses</source>
        <translation>Insulinedoses</translation>
    </message>
    <message>
        <source>none in this period</source>
        <translation>geen in deze periode</translation>
    </message>
    <message>
        <source>Insulin per day (days with a dose)</source>
        <translation>Insuline per dag (dagen met een dosis)</translation>
    </message>
    <message>
        <source>Insulin per day, lowest to highest</source>
        <translation>Insuline per dag, laagste tot hoogste</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The lowest and the highest day&apos;s insulin: &quot;12 to 48.5 units&quot;.</extracomment>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>Days with an insulin dose</source>
        <translation>Dagen met een insulinedosis</translation>
    </message>
    <message>
        <source>Basal share (long-acting)</source>
        <translation>Aandeel basaal (langwerkend)</translation>
    </message>
    <message>
        <source>Bolus share (rapid-acting)</source>
        <translation>Aandeel bolus (snelwerkend)</translation>
    </message>
    <message>
        <source>needs long- or rapid-acting doses</source>
        <translation>vereist langwerkende of snelwerkende doses</translation>
    </message>
    <message>
        <source>Mixed or unknown kind share</source>
        <translation>Aandeel mix of onbekend type</translation>
    </message>
    <message>
        <source>Doses not counted (not insulin)</source>
        <translation>Niet getelde doses (geen insuline)</translation>
    </message>
    <message>
        <source>needs two readings</source>
        <translation>vereist twee metingen</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Metingen</translation>
    </message>
    <message>
        <source>Readings per day</source>
        <translation>Metingen per dag</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The arithmetic mean of the readings.</extracomment>
        <translation>Gemiddelde</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediaan</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standaardafwijking</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Variatiecoëfficiënt</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Laagste</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Hoogste</translation>
    </message>
    <message>
        <source>GMI (estimated A1c)</source>
        <extracomment>GMI, the glucose management indicator: keep the abbreviation GMI; A1c as HbA1c is called.</extracomment>
        <translation>GMI (geschatte HbA1c)</translation>
    </message>
    <message>
        <source>needs readings on 14 days</source>
        <translation>vereist metingen op 14 dagen</translation>
    </message>
    <message>
        <source>GMI (glucose management indicator) is an estimate of A1c from the mean glucose, given with readings on at least 14 days, in % and in mmol/mol; it is not a lab result and may differ from one. It was defined from continuous glucose monitoring, so from a few finger-stick readings a day it is rougher.</source>
        <extracomment>Under the statistics. GMI is the glucose management indicator (keep the abbreviation); a finger-stick reading is one from a blood glucose meter, as opposed to a continuous glucose monitor (CGM).</extracomment>
        <translation>De GMI (glucosemanagementindicator) is een schatting van de HbA1c uit de gemiddelde glucose, gegeven bij metingen op ten minste 14 dagen, in % en in mmol/mol; het is geen laboratoriumuitslag en kan daarvan afwijken. De GMI is afgeleid uit continue glucosemonitoring, dus uit een paar vingerprikmetingen per dag is hij ruwer.</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary has no entries yet</source>
        <translation>Periode: %1 t/m %2; het dagboek heeft nog geen invoer</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary begins after it, on %3</source>
        <translation>Periode: %1 t/m %2; het dagboek begint pas daarna, op %3</translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2; the diary begins on %3 (%n days)</source>
        <extracomment>%n counts the days from the diary&apos;s first entry to the period&apos;s last day.</extracomment>
        <translation>
            <numerusform>Periode: %1 t/m %2; het dagboek begint op %3 (%n dag)</numerusform>
            <numerusform>Periode: %1 t/m %2; het dagboek begint op %3 (%n dagen)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2 (%n days)</source>
        <translation>
            <numerusform>Periode: %1 t/m %2 (%n dag)</numerusform>
            <numerusform>Periode: %1 t/m %2 (%n dagen)</numerusform>
        </translation>
    </message>
    <message>
        <source>These readings look like %1, not %2: their middle reading is %3. %4</source>
        <extracomment>%1 the unit the readings look like, %2 the unit chosen, %3 their median in %1, %4 what to do (a sentence).</extracomment>
        <translation>Deze metingen lijken in %1 te zijn, niet in %2: hun middelste meting is %3. %4</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>very low</source>
        <translation>zeer laag</translation>
    </message>
    <message>
        <source>low</source>
        <translation>laag</translation>
    </message>
    <message>
        <source>There is no report of these dates: %1 Please pick other dates first.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Er is geen rapport van deze datums: %1 Kies eerst andere datums.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there is no report to make.</source>
        <translation>Het dagboek kon niet worden gelezen, dus er is geen rapport te maken.</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Rapport opslaan als pdf</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pdf-bestanden (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <extracomment>%1 the file, %2 why (from the system).</extracomment>
        <translation>Het rapport kon niet worden opgeslagen als %1: %2</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Rapport opgeslagen in %1</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Het rapport kon niet worden afgedrukt.</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Geen metingen in deze periode.</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Geen databasenaam ingevoerd...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Kan het databasebestand niet openen...</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Laatste 14 dagen</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Laatste 30 dagen</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Laatste 90 dagen</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Alle invoer</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Tussen datums</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size.</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kengetal</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Waarde</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>The heading of the blood glucose column (self-monitored blood glucose): short.</extracomment>
        <translation>Bloedglucose</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The heading of the column saying &quot;low&quot; or &quot;very low&quot;.</extracomment>
        <translation>Bereik</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicijn</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Injectieplaats</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notities</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>A1c</source>
        <translation>HbA1c</translation>
    </message>
    <message>
        <source>Copy statistics</source>
        <translation>Statistieken kopiëren</translation>
    </message>
    <message>
        <source>Copy lows</source>
        <translation>Hypo&apos;s kopiëren</translation>
    </message>
    <message>
        <source>Copy lab A1c</source>
        <translation>Laboratorium-HbA1c kopiëren</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) comes before &quot;From&quot; (%2), and a period cannot end before it begins.</source>
        <extracomment>&quot;To&quot; and &quot;From&quot; name the date fields of the window.</extracomment>
        <translation>De einddatum (%1) ligt vóór de begindatum (%2), en een periode kan niet eindigen voordat hij begint.</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) is after today, and a period ends today at the latest.</source>
        <translation>De einddatum (%1) ligt na vandaag, en een periode eindigt uiterlijk vandaag.</translation>
    </message>
    <message>
        <source>The target range was not changed: its lower end, %1 %3, must be below its upper end, %2 %3.
It stays at %4 to %5 %3.</source>
        <extracomment>%1 and %2 the ends typed, %3 the unit, %4 and %5 the range in force.</extracomment>
        <translation>Het streefbereik is niet gewijzigd: de ondergrens, %1 %3, moet onder de bovengrens, %2 %3, liggen.
Het blijft %4 tot %5 %3.</translation>
    </message>
    <message>
        <source>These dates are refused: %1 The figures below are still those shown before.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Deze datums worden geweigerd: %1 De cijfers hieronder zijn nog die van eerder.</translation>
    </message>
    <message>
        <source>Please choose the unit they were taken in.</source>
        <translation>Kies de eenheid waarin ze gemeten zijn.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there are no figures to show.</source>
        <translation>Het dagboek kon niet worden gelezen, dus er zijn geen cijfers om te tonen.</translation>
    </message>
    <message>
        <source>Every site is on the map.</source>
        <translation>Alle plaatsen staan op de kaart.</translation>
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
        <translation>Bovenarm rechts</translation>
    </message>
    <message>
        <source>Abdomen right</source>
        <translation>Buik rechts</translation>
    </message>
    <message>
        <source>Thigh right</source>
        <translation>Dij rechts</translation>
    </message>
    <message>
        <source>Upper arm left</source>
        <translation>Bovenarm links</translation>
    </message>
    <message>
        <source>Abdomen left</source>
        <translation>Buik links</translation>
    </message>
    <message>
        <source>Thigh left</source>
        <translation>Dij links</translation>
    </message>
    <message>
        <source>Buttock left</source>
        <translation>Bil links</translation>
    </message>
    <message>
        <source>Buttock right</source>
        <translation>Bil rechts</translation>
    </message>
    <message>
        <source>0-2 days</source>
        <translation>0-2 dagen</translation>
    </message>
    <message>
        <source>3-6 days</source>
        <translation>3-6 dagen</translation>
    </message>
    <message>
        <source>7-13 days</source>
        <translation>7-13 dagen</translation>
    </message>
    <message>
        <source>14 days or more</source>
        <translation>14 dagen of meer</translation>
    </message>
    <message>
        <source>never used</source>
        <translation>nooit gebruikt</translation>
    </message>
    <message>
        <source>today</source>
        <translation>vandaag</translation>
    </message>
    <message>
        <source>Days since last use, counted to %1</source>
        <translation>Dagen sinds laatste gebruik, geteld tot %1</translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The body seen from the front and from the back.</extracomment>
        <translation>Voorkant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Achterkant</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dag geleden</numerusform>
            <numerusform>%n dagen geleden</numerusform>
        </translation>
    </message>
</context>
</TS>
