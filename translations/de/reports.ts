<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClinicReport</name>
    <message>
        <source>Period: %1 to %2</source>
        <extracomment>The footer of every page.</extracomment>
        <translation>Zeitraum: %1 bis %2</translation>
    </message>
    <message>
        <source>The figures treat them as %1, so the ranges and GMI are likely wrong: please make the report again with the unit they were taken in.</source>
        <translation>Die Auswertung behandelt sie als %1, daher sind die Bereiche und der GMI wahrscheinlich falsch: Bitte erstellen Sie den Bericht erneut mit der Einheit, in der gemessen wurde.</translation>
    </message>
    <message>
        <source>%1, entries on %2, readings on %3</source>
        <extracomment>%1 the period line (&quot;Period: ... (30 days)&quot;), %2 and %3 counts of days (&quot;12 days&quot;).</extracomment>
        <translation>%1, davon %2 mit Einträgen und %3 mit Messwerten</translation>
    </message>
    <message>
        <source>Unit: %1. Target range: %2 to %3 %1.</source>
        <translation>Einheit: %1. Zielbereich: %2 bis %3 %1.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistik</translation>
    </message>
    <message>
        <source>Lab A1c: %1</source>
        <extracomment>%1 the lab results (&quot;2026-11-02: 7.1 %; ...&quot;) or &quot;none entered in this period&quot;.</extracomment>
        <translation>Labor-HbA1c: %1</translation>
    </message>
    <message>
        <source>none entered in this period</source>
        <translation>in diesem Zeitraum keiner eingetragen</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Keine Messwerte in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Blutzucker im Zeitverlauf</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>The chart of all readings laid over one day, by the hour they were taken.</extracomment>
        <translation>Tageszeit (modaler Tag)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insulin pro Tag</translation>
    </message>
    <message>
        <source>%1u</source>
        <extracomment>A dose in insulin units in the narrow cells of the logbook: as short as can be (&quot;8u&quot;).</extracomment>
        <translation>%1 IE</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Readings in %1 in the hours of the day they were taken; a reading below the target range is bold and marked ▼ (very low: ▼▼). Under them, the insulin doses of those hours in units (8u). Insulin is the day&apos;s total of insulin: doses of medicines that are not insulin are left out. Carbs and calories are the day&apos;s sums.</source>
        <extracomment>%1 the glucose unit. Keep the signs ▼; &quot;(8u)&quot; shows how a dose is written in the logbook.</extracomment>
        <translation>Messwerte in %1 in den Stunden des Tages, in denen sie gemessen wurden; ein Messwert unter dem Zielbereich ist fett und mit ▼ markiert (sehr niedrig: ▼▼). Darunter die Insulindosen dieser Stunden in Einheiten (8 IE). Insulin ist die Tagessumme an Insulin: Dosen von Medikamenten, die kein Insulin sind, werden nicht mitgezählt. KH (Kohlenhydrate) und kcal (Kalorien) sind die Tagessummen.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Insulin</source>
        <extracomment>Logbook headings: narrow columns, keep them short.</extracomment>
        <translation>Insulin</translation>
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
        <translation>Medikam.</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Keine Einträge in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Readings below the target range (hypoglycaemia).</extracomment>
        <translation>Unterzuckerungen</translation>
    </message>
    <message>
        <source>No readings below the target range in this period.</source>
        <translation>Keine Messwerte unter dem Zielbereich in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-monitored blood glucose: the reading&apos;s column, short.</extracomment>
        <translation>BZ</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medikament</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Injektionsstelle</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>Site rotation</source>
        <extracomment>The rotation of injection sites.</extracomment>
        <translation>Wechsel der Injektionsstellen</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Anteil</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Tage seit letzter Verwendung</translation>
    </message>
    <message>
        <source>%1 (no longer offered)</source>
        <extracomment>A site taken off the list of sites offered for new entries.</extracomment>
        <translation>%1 (nicht mehr angeboten)</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a site last used</comment>
        <translation>nie</translation>
    </message>
    <message>
        <source>Rested longest: %1</source>
        <extracomment>%1 the sites not used for the longest time, the next to use.</extracomment>
        <translation>Am längsten geschont: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 the date and time the report was made.</extracomment>
        <translation>Erstellt: %1</translation>
    </message>
    <message>
        <source>Diabetes diary report</source>
        <translation>Diabetes-Tagebuch-Bericht</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>das PDF konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Glucose (%1)</source>
        <extracomment>An axis title: %1 the unit.</extracomment>
        <translation>Blutzucker (%1)</translation>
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
        <translation>d.M.</translation>
    </message>
    <message>
        <source>Time of day (hours)</source>
        <translation>Tageszeit (Stunden)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulin (IE)</translation>
    </message>
    <message>
        <source>Very low</source>
        <extracomment>The ranges in the legend beside a narrow bar: short.</extracomment>
        <translation>Sehr niedrig</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>In range</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>Im Ziel</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Sehr hoch</translation>
    </message>
    <message>
        <source>Share of readings (%)</source>
        <translation>Anteil der Messwerte (%)</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Tage seit letzter Verwendung</translation>
    </message>
    <message>
        <source>%1 (never)</source>
        <extracomment>A site never used: %1 its name.</extracomment>
        <translation>%1 (nie)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Hypos</translation>
    </message>
    <message>
        <source>Daily mean</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Tagesmittel</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Middle half (25-75 %)</source>
        <translation>Mittlere Hälfte (25-75 %)</translation>
    </message>
    <message>
        <source>Basal</source>
        <translation>Basal</translation>
    </message>
    <message>
        <source>Bolus</source>
        <translation>Bolus</translation>
    </message>
    <message>
        <source>Mixed or unknown</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Misch/unbekannt</translation>
    </message>
</context>
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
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
        <translation>Sehr niedrig (&lt; %1 %2)</translation>
    </message>
    <message>
        <source>Low (%1 to &lt; %2 %3)</source>
        <extracomment>Between the very-low bound and the target&apos;s lower end (a level 1 hypoglycaemia).</extracomment>
        <translation>Niedrig (%1 bis &lt; %2 %3)</translation>
    </message>
    <message>
        <source>In range (%1 to %2 %3)</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>Im Zielbereich (%1 bis %2 %3)</translation>
    </message>
    <message>
        <source>High (&gt; %1 to %2 %3)</source>
        <extracomment>Above the target&apos;s upper end, up to the very-high bound (a level 1 hyperglycaemia).</extracomment>
        <translation>Hoch (&gt; %1 bis %2 %3)</translation>
    </message>
    <message>
        <source>Very high (&gt; %1 %2)</source>
        <extracomment>Above the very-high bound (a level 2 hyperglycaemia).</extracomment>
        <translation>Sehr hoch (&gt; %1 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n units</source>
        <extracomment>Insulin units.</extracomment>
        <translation>
            <numerusform>%n Einheit</numerusform>
            <numerusform>%n Einheiten</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 units</source>
        <comment>a number with decimals</comment>
        <extracomment>Insulin units, %1 with decimals (&quot;42.5&quot;).</extracomment>
        <translation>%1 Einheiten</translation>
    </message>
    <message>
        <source>No insulin doses in this period.</source>
        <translation>Keine Insulindosen in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>Doses of medicines that are not insulin are not counted.</source>
        <translation>Dosen von Medikamenten, die kein Insulin sind, werden nicht gezählt.</translation>
    </message>
    <message>
        <source>Insulin doses</source>
        <translation>Insulindosen</translation>
    </message>
    <message>
        <source>none in this period</source>
        <translation>keine in diesem Zeitraum</translation>
    </message>
    <message>
        <source>Insulin per day (days with a dose)</source>
        <translation>Insulin pro Tag (Tage mit Dosis)</translation>
    </message>
    <message>
        <source>Insulin per day, lowest to highest</source>
        <translation>Insulin pro Tag, niedrigster bis höchster</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The lowest and the highest day&apos;s insulin: &quot;12 to 48.5 units&quot;.</extracomment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>Days with an insulin dose</source>
        <translation>Tage mit Insulindosis</translation>
    </message>
    <message>
        <source>Basal share (long-acting)</source>
        <translation>Basalanteil (lang wirkend)</translation>
    </message>
    <message>
        <source>Bolus share (rapid-acting)</source>
        <translation>Bolusanteil (schnell wirkend)</translation>
    </message>
    <message>
        <source>needs long- or rapid-acting doses</source>
        <translation>erfordert lang oder schnell wirkende Dosen</translation>
    </message>
    <message>
        <source>Mixed or unknown kind share</source>
        <translation>Anteil Mischinsulin oder unbekannt</translation>
    </message>
    <message>
        <source>Doses not counted (not insulin)</source>
        <translation>Nicht gezählte Dosen (kein Insulin)</translation>
    </message>
    <message>
        <source>needs two readings</source>
        <translation>erfordert zwei Messwerte</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Messwerte</translation>
    </message>
    <message>
        <source>Readings per day</source>
        <translation>Messwerte pro Tag</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The arithmetic mean of the readings.</extracomment>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Median</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Standardabweichung</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Variationskoeffizient</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigster Wert</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchster Wert</translation>
    </message>
    <message>
        <source>GMI (estimated A1c)</source>
        <extracomment>GMI, the glucose management indicator: keep the abbreviation GMI; A1c as HbA1c is called.</extracomment>
        <translation>GMI (geschätzter HbA1c)</translation>
    </message>
    <message>
        <source>needs readings on 14 days</source>
        <translation>erfordert Messwerte an 14 Tagen</translation>
    </message>
    <message>
        <source>GMI (glucose management indicator) is an estimate of A1c from the mean glucose, given with readings on at least 14 days, in % and in mmol/mol; it is not a lab result and may differ from one. It was defined from continuous glucose monitoring, so from a few finger-stick readings a day it is rougher.</source>
        <extracomment>Under the statistics. GMI is the glucose management indicator (keep the abbreviation); a finger-stick reading is one from a blood glucose meter, as opposed to a continuous glucose monitor (CGM).</extracomment>
        <translation>Der GMI (Glukose-Management-Indikator) ist eine Schätzung des HbA1c aus dem mittleren Blutzucker, angegeben bei Messwerten an mindestens 14 Tagen, in % und in mmol/mol; er ist kein Laborwert und kann von einem solchen abweichen. Er wurde aus der kontinuierlichen Glukosemessung (CGM) abgeleitet; aus wenigen Messungen mit Stechhilfe am Tag ist er ungenauer.</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary has no entries yet</source>
        <translation>Zeitraum: %1 bis %2; das Tagebuch hat noch keine Einträge</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary begins after it, on %3</source>
        <translation>Zeitraum: %1 bis %2; das Tagebuch beginnt erst danach, am %3</translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2; the diary begins on %3 (%n days)</source>
        <extracomment>%n counts the days from the diary&apos;s first entry to the period&apos;s last day.</extracomment>
        <translation>
            <numerusform>Zeitraum: %1 bis %2; das Tagebuch beginnt am %3 (%n Tag)</numerusform>
            <numerusform>Zeitraum: %1 bis %2; das Tagebuch beginnt am %3 (%n Tage)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2 (%n days)</source>
        <translation>
            <numerusform>Zeitraum: %1 bis %2 (%n Tag)</numerusform>
            <numerusform>Zeitraum: %1 bis %2 (%n Tage)</numerusform>
        </translation>
    </message>
    <message>
        <source>These readings look like %1, not %2: their middle reading is %3. %4</source>
        <extracomment>%1 the unit the readings look like, %2 the unit chosen, %3 their median in %1, %4 what to do (a sentence).</extracomment>
        <translation>Diese Messwerte sehen nach %1 aus, nicht nach %2: Ihr mittlerer Wert (Median) ist %3. %4</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>very low</source>
        <translation>sehr niedrig</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niedrig</translation>
    </message>
    <message>
        <source>There is no report of these dates: %1 Please pick other dates first.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Für diese Daten gibt es keinen Bericht: %1 Bitte wählen Sie zuerst andere Daten.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there is no report to make.</source>
        <translation>Das Tagebuch konnte nicht gelesen werden, daher kann kein Bericht erstellt werden.</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Bericht als PDF speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <extracomment>%1 the file, %2 why (from the system).</extracomment>
        <translation>Der Bericht konnte nicht als %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Bericht gespeichert unter %1</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Keine Messwerte in diesem Zeitraum.</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Kein Datenbankname angegeben...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Die Datenbankdatei kann nicht geöffnet werden...</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Letzte 14 Tage</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Letzte 30 Tage</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Letzte 90 Tage</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Alle Einträge</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Zwischen zwei Daten</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size.</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Kennzahl</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>The heading of the blood glucose column (self-monitored blood glucose): short.</extracomment>
        <translation>BZ</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The heading of the column saying &quot;low&quot; or &quot;very low&quot;.</extracomment>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medikament</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Injektionsstelle</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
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
        <translation>Statistik kopieren</translation>
    </message>
    <message>
        <source>Copy lows</source>
        <translation>Unterzuckerungen kopieren</translation>
    </message>
    <message>
        <source>Copy lab A1c</source>
        <translation>Labor-HbA1c kopieren</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) comes before &quot;From&quot; (%2), and a period cannot end before it begins.</source>
        <extracomment>&quot;To&quot; and &quot;From&quot; name the date fields of the window.</extracomment>
        <translation>Das Enddatum (%1) liegt vor dem Anfangsdatum (%2), und ein Zeitraum kann nicht enden, bevor er beginnt.</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) is after today, and a period ends today at the latest.</source>
        <translation>Das Enddatum (%1) liegt nach dem heutigen Tag, und ein Zeitraum endet spätestens heute.</translation>
    </message>
    <message>
        <source>The target range was not changed: its lower end, %1 %3, must be below its upper end, %2 %3.
It stays at %4 to %5 %3.</source>
        <extracomment>%1 and %2 the ends typed, %3 the unit, %4 and %5 the range in force.</extracomment>
        <translation>Der Zielbereich wurde nicht geändert: Sein unteres Ende, %1 %3, muss unter seinem oberen Ende, %2 %3, liegen.
Er bleibt bei %4 bis %5 %3.</translation>
    </message>
    <message>
        <source>These dates are refused: %1 The figures below are still those shown before.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Diese Daten werden abgelehnt: %1 Die Werte unten sind noch die zuvor gezeigten.</translation>
    </message>
    <message>
        <source>Please choose the unit they were taken in.</source>
        <translation>Bitte wählen Sie die Einheit, in der gemessen wurde.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there are no figures to show.</source>
        <translation>Das Tagebuch konnte nicht gelesen werden, daher gibt es keine Werte anzuzeigen.</translation>
    </message>
    <message>
        <source>Every site is on the map.</source>
        <translation>Alle Injektionsstellen sind auf der Karte.</translation>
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
        <translation>Oberarm rechts</translation>
    </message>
    <message>
        <source>Abdomen right</source>
        <translation>Bauch rechts</translation>
    </message>
    <message>
        <source>Thigh right</source>
        <translation>Oberschenkel rechts</translation>
    </message>
    <message>
        <source>Upper arm left</source>
        <translation>Oberarm links</translation>
    </message>
    <message>
        <source>Abdomen left</source>
        <translation>Bauch links</translation>
    </message>
    <message>
        <source>Thigh left</source>
        <translation>Oberschenkel links</translation>
    </message>
    <message>
        <source>Buttock left</source>
        <translation>Gesäß links</translation>
    </message>
    <message>
        <source>Buttock right</source>
        <translation>Gesäß rechts</translation>
    </message>
    <message>
        <source>0-2 days</source>
        <translation>0-2 Tage</translation>
    </message>
    <message>
        <source>3-6 days</source>
        <translation>3-6 Tage</translation>
    </message>
    <message>
        <source>7-13 days</source>
        <translation>7-13 Tage</translation>
    </message>
    <message>
        <source>14 days or more</source>
        <translation>14 Tage oder mehr</translation>
    </message>
    <message>
        <source>never used</source>
        <translation>nie verwendet</translation>
    </message>
    <message>
        <source>today</source>
        <translation>heute</translation>
    </message>
    <message>
        <source>Days since last use, counted to %1</source>
        <translation>Tage seit der letzten Verwendung, gezählt bis %1</translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The body seen from the front and from the back.</extracomment>
        <translation>Vorne</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Hinten</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>vor %n Tag</numerusform>
            <numerusform>vor %n Tagen</numerusform>
        </translation>
    </message>
</context>
</TS>
