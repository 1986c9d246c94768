<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ClinicReport</name>
    <message>
        <source>Period: %1 to %2</source>
        <extracomment>The footer of every page.</extracomment>
        <translation>Okres: od %1 do %2</translation>
    </message>
    <message>
        <source>The figures treat them as %1, so the ranges and GMI are likely wrong: please make the report again with the unit they were taken in.</source>
        <translation>Wyniki traktują je jako %1, więc zakresy i GMI są prawdopodobnie błędne: należy utworzyć raport ponownie z jednostką, w której wykonano pomiary.</translation>
    </message>
    <message>
        <source>%1, entries on %2, readings on %3</source>
        <extracomment>%1 the period line (&quot;Period: ... (30 days)&quot;), %2 and %3 counts of days (&quot;12 days&quot;).</extracomment>
        <translation>%1, wpisy: %2, pomiary: %3</translation>
    </message>
    <message>
        <source>Unit: %1. Target range: %2 to %3 %1.</source>
        <translation>Jednostka: %1. Zakres docelowy: od %2 do %3 %1.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Lab A1c: %1</source>
        <extracomment>%1 the lab results (&quot;2026-11-02: 7.1 %; ...&quot;) or &quot;none entered in this period&quot;.</extracomment>
        <translation>HbA1c z laboratorium: %1</translation>
    </message>
    <message>
        <source>none entered in this period</source>
        <translation>brak wpisów w tym okresie</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Brak pomiarów w tym okresie.</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glikemia w czasie</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>The chart of all readings laid over one day, by the hour they were taken.</extracomment>
        <translation>Pora dnia (dzień modalny)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insulina dzienna</translation>
    </message>
    <message>
        <source>%1u</source>
        <extracomment>A dose in insulin units in the narrow cells of the logbook: as short as can be (&quot;8u&quot;).</extracomment>
        <translation>%1 j.</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Dziennik pomiarów</translation>
    </message>
    <message>
        <source>Readings in %1 in the hours of the day they were taken; a reading below the target range is bold and marked ▼ (very low: ▼▼). Under them, the insulin doses of those hours in units (8u). Insulin is the day&apos;s total of insulin: doses of medicines that are not insulin are left out. Carbs and calories are the day&apos;s sums.</source>
        <extracomment>%1 the glucose unit. Keep the signs ▼; &quot;(8u)&quot; shows how a dose is written in the logbook.</extracomment>
        <translation>Pomiary w %1 w godzinach dnia, w których je wykonano; pomiar poniżej zakresu docelowego jest pogrubiony i oznaczony ▼ (bardzo niski: ▼▼). Pod nimi dawki insuliny z tych godzin w jednostkach (8 j.). Insul. (insulina) to dzienna suma insuliny: dawki leków, które nie są insuliną, nie są liczone. Węgl. (węglowodany) i kcal (kalorie) to sumy dzienne.</translation>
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
        <translation>Węgl.</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Leki</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Miejsca</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Brak wpisów w tym okresie.</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Readings below the target range (hypoglycaemia).</extracomment>
        <translation>Hipoglikemie</translation>
    </message>
    <message>
        <source>No readings below the target range in this period.</source>
        <translation>Brak pomiarów poniżej zakresu docelowego w tym okresie.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-monitored blood glucose: the reading&apos;s column, short.</extracomment>
        <translation>Glikemia</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Lek</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Miejsce wstrzyknięcia</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Bardzo niska</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>Site rotation</source>
        <extracomment>The rotation of injection sites.</extracomment>
        <translation>Rotacja miejsc wstrzyknięć</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Wpisy</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udział</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Ostatnie użycie</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Dni od ostatniego użycia</translation>
    </message>
    <message>
        <source>%1 (no longer offered)</source>
        <extracomment>A site taken off the list of sites offered for new entries.</extracomment>
        <translation>%1 (już nie jest proponowane)</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a site last used</comment>
        <translation>nigdy</translation>
    </message>
    <message>
        <source>Rested longest: %1</source>
        <extracomment>%1 the sites not used for the longest time, the next to use.</extracomment>
        <translation>Najdłużej nieużywane: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 the date and time the report was made.</extracomment>
        <translation>Utworzono %1</translation>
    </message>
    <message>
        <source>Diabetes diary report</source>
        <translation>Raport z dzienniczka cukrzycy</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>nie udało się narysować pliku PDF</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Strona %1 z %2</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Glucose (%1)</source>
        <extracomment>An axis title: %1 the unit.</extracomment>
        <translation>Glikemia (%1)</translation>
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
        <translation>Pora dnia (godziny)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulina (j.)</translation>
    </message>
    <message>
        <source>Very low</source>
        <extracomment>The ranges in the legend beside a narrow bar: short.</extracomment>
        <translation>B. niska</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niska</translation>
    </message>
    <message>
        <source>In range</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>W zakresie</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Wysoka</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>B. wysoka</translation>
    </message>
    <message>
        <source>Share of readings (%)</source>
        <translation>Udział pomiarów (%)</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Dni od ostatniego użycia</translation>
    </message>
    <message>
        <source>%1 (never)</source>
        <extracomment>A site never used: %1 its name.</extracomment>
        <translation>%1 (nigdy)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dni</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Hipo</translation>
    </message>
    <message>
        <source>Daily mean</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Śr. dzienna</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Cel</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Middle half (25-75 %)</source>
        <translation>Środkowa połowa (25-75 %)</translation>
    </message>
    <message>
        <source>Basal</source>
        <translation>Baza</translation>
    </message>
    <message>
        <source>Bolus</source>
        <translation>Bolus</translation>
    </message>
    <message>
        <source>Mixed or unknown</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Mieszana/niezn.</translation>
    </message>
</context>
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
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
        <translation>Bardzo niska (&lt; %1 %2)</translation>
    </message>
    <message>
        <source>Low (%1 to &lt; %2 %3)</source>
        <extracomment>Between the very-low bound and the target&apos;s lower end (a level 1 hypoglycaemia).</extracomment>
        <translation>Niska (od %1 do &lt; %2 %3)</translation>
    </message>
    <message>
        <source>In range (%1 to %2 %3)</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>W zakresie (od %1 do %2 %3)</translation>
    </message>
    <message>
        <source>High (&gt; %1 to %2 %3)</source>
        <extracomment>Above the target&apos;s upper end, up to the very-high bound (a level 1 hyperglycaemia).</extracomment>
        <translation>Wysoka (od &gt; %1 do %2 %3)</translation>
    </message>
    <message>
        <source>Very high (&gt; %1 %2)</source>
        <extracomment>Above the very-high bound (a level 2 hyperglycaemia).</extracomment>
        <translation>Bardzo wysoka (&gt; %1 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n units</source>
        <extracomment>Insulin units.</extracomment>
        <translation>
            <numerusform>%n jednostka</numerusform>
            <numerusform>%n jednostki</numerusform>
            <numerusform>%n jednostek</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 units</source>
        <comment>a number with decimals</comment>
        <extracomment>Insulin units, %1 with decimals (&quot;42.5&quot;).</extracomment>
        <translation>%1 jednostki</translation>
    </message>
    <message>
        <source>No insulin doses in this period.</source>
        <translation>Brak dawek insuliny w tym okresie.</translation>
    </message>
    <message>
        <source>Doses of medicines that are not insulin are not counted.</source>
        <translation>Dawki leków, które nie są insuliną, nie są liczone.</translation>
    </message>
    <message>
        <source>Insulin doses</source>
        <translation>Dawki insuliny</translation>
    </message>
    <message>
        <source>none in this period</source>
        <translation>brak w tym okresie</translation>
    </message>
    <message>
        <source>Insulin per day (days with a dose)</source>
        <translation>Insulina na dobę (dni z dawką)</translation>
    </message>
    <message>
        <source>Insulin per day, lowest to highest</source>
        <translation>Insulina na dobę, od najniższej do najwyższej</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The lowest and the highest day&apos;s insulin: &quot;12 to 48.5 units&quot;.</extracomment>
        <translation>od %1 do %2</translation>
    </message>
    <message>
        <source>Days with an insulin dose</source>
        <translation>Dni z dawką insuliny</translation>
    </message>
    <message>
        <source>Basal share (long-acting)</source>
        <translation>Udział bazy (długodziałająca)</translation>
    </message>
    <message>
        <source>Bolus share (rapid-acting)</source>
        <translation>Udział bolusa (szybkodziałająca)</translation>
    </message>
    <message>
        <source>needs long- or rapid-acting doses</source>
        <translation>wymaga dawek długo- lub szybkodziałających</translation>
    </message>
    <message>
        <source>Mixed or unknown kind share</source>
        <translation>Udział mieszanej lub nieznanego rodzaju</translation>
    </message>
    <message>
        <source>Doses not counted (not insulin)</source>
        <translation>Dawki nieliczone (nie insulina)</translation>
    </message>
    <message>
        <source>needs two readings</source>
        <translation>wymaga dwóch pomiarów</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Pomiary</translation>
    </message>
    <message>
        <source>Readings per day</source>
        <translation>Pomiary na dobę</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The arithmetic mean of the readings.</extracomment>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Odchylenie standardowe</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Współczynnik zmienności</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Najniższy</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Najwyższy</translation>
    </message>
    <message>
        <source>GMI (estimated A1c)</source>
        <extracomment>GMI, the glucose management indicator: keep the abbreviation GMI; A1c as HbA1c is called.</extracomment>
        <translation>GMI (szacowana HbA1c)</translation>
    </message>
    <message>
        <source>needs readings on 14 days</source>
        <translation>wymaga pomiarów z 14 dni</translation>
    </message>
    <message>
        <source>GMI (glucose management indicator) is an estimate of A1c from the mean glucose, given with readings on at least 14 days, in % and in mmol/mol; it is not a lab result and may differ from one. It was defined from continuous glucose monitoring, so from a few finger-stick readings a day it is rougher.</source>
        <extracomment>Under the statistics. GMI is the glucose management indicator (keep the abbreviation); a finger-stick reading is one from a blood glucose meter, as opposed to a continuous glucose monitor (CGM).</extracomment>
        <translation>GMI (wskaźnik zarządzania glikemią) to oszacowanie HbA1c na podstawie średniej glikemii, podawane przy pomiarach z co najmniej 14 dni, w % i w mmol/mol; nie jest wynikiem laboratoryjnym i może się od niego różnić. Opracowano go na podstawie ciągłego monitorowania glikemii, więc przy kilku pomiarach z palca dziennie jest mniej dokładny.</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary has no entries yet</source>
        <translation>Okres: od %1 do %2; dzienniczek nie ma jeszcze wpisów</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary begins after it, on %3</source>
        <translation>Okres: od %1 do %2; dzienniczek zaczyna się później, %3</translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2; the diary begins on %3 (%n days)</source>
        <extracomment>%n counts the days from the diary&apos;s first entry to the period&apos;s last day.</extracomment>
        <translation>
            <numerusform>Okres: od %1 do %2; dzienniczek zaczyna się %3 (%n dzień)</numerusform>
            <numerusform>Okres: od %1 do %2; dzienniczek zaczyna się %3 (%n dni)</numerusform>
            <numerusform>Okres: od %1 do %2; dzienniczek zaczyna się %3 (%n dni)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2 (%n days)</source>
        <translation>
            <numerusform>Okres: od %1 do %2 (%n dzień)</numerusform>
            <numerusform>Okres: od %1 do %2 (%n dni)</numerusform>
            <numerusform>Okres: od %1 do %2 (%n dni)</numerusform>
        </translation>
    </message>
    <message>
        <source>These readings look like %1, not %2: their middle reading is %3. %4</source>
        <extracomment>%1 the unit the readings look like, %2 the unit chosen, %3 their median in %1, %4 what to do (a sentence).</extracomment>
        <translation>Te pomiary wyglądają na %1, a nie %2: ich środkowy pomiar wynosi %3. %4</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>very low</source>
        <translation>bardzo niska</translation>
    </message>
    <message>
        <source>low</source>
        <translation>niska</translation>
    </message>
    <message>
        <source>There is no report of these dates: %1 Please pick other dates first.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Nie ma raportu z tych dat: %1 Najpierw należy wybrać inne daty.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there is no report to make.</source>
        <translation>Nie udało się odczytać dzienniczka, więc nie można utworzyć raportu.</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Zapisz raport jako PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Pliki PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <extracomment>%1 the file, %2 why (from the system).</extracomment>
        <translation>Nie udało się zapisać raportu jako %1: %2</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Zapisano raport w %1</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Nie udało się wydrukować raportu.</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Brak pomiarów w tym okresie.</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Nie podano nazwy bazy danych...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Nie można otworzyć pliku bazy danych...</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Ostatnie 14 dni</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Ostatnie 30 dni</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Ostatnie 90 dni</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Wszystkie wpisy</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Między datami</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size.</extracomment>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Wskaźnik</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>The heading of the blood glucose column (self-monitored blood glucose): short.</extracomment>
        <translation>Glikemia</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The heading of the column saying &quot;low&quot; or &quot;very low&quot;.</extracomment>
        <translation>Zakres</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Lek</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Miejsce wstrzyknięcia</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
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
        <translation>Kopiuj statystyki</translation>
    </message>
    <message>
        <source>Copy lows</source>
        <translation>Kopiuj hipoglikemie</translation>
    </message>
    <message>
        <source>Copy lab A1c</source>
        <translation>Kopiuj HbA1c z laboratorium</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) comes before &quot;From&quot; (%2), and a period cannot end before it begins.</source>
        <extracomment>&quot;To&quot; and &quot;From&quot; name the date fields of the window.</extracomment>
        <translation>Data końcowa (%1) jest wcześniejsza niż początkowa (%2), a okres nie może się skończyć, zanim się zacznie.</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) is after today, and a period ends today at the latest.</source>
        <translation>Data końcowa (%1) jest późniejsza niż dzisiaj, a okres kończy się najpóźniej dzisiaj.</translation>
    </message>
    <message>
        <source>The target range was not changed: its lower end, %1 %3, must be below its upper end, %2 %3.
It stays at %4 to %5 %3.</source>
        <extracomment>%1 and %2 the ends typed, %3 the unit, %4 and %5 the range in force.</extracomment>
        <translation>Zakres docelowy nie został zmieniony: jego dolna granica, %1 %3, musi być niższa niż górna, %2 %3.
Pozostaje od %4 do %5 %3.</translation>
    </message>
    <message>
        <source>These dates are refused: %1 The figures below are still those shown before.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Te daty są odrzucone: %1 Poniższe wyniki są nadal tymi pokazanymi wcześniej.</translation>
    </message>
    <message>
        <source>Please choose the unit they were taken in.</source>
        <translation>Należy wybrać jednostkę, w której wykonano pomiary.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there are no figures to show.</source>
        <translation>Nie udało się odczytać dzienniczka, więc nie ma wyników do pokazania.</translation>
    </message>
    <message>
        <source>Every site is on the map.</source>
        <translation>Wszystkie miejsca są na mapie.</translation>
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
        <translation>Ramię prawe</translation>
    </message>
    <message>
        <source>Abdomen right</source>
        <translation>Brzuch prawy</translation>
    </message>
    <message>
        <source>Thigh right</source>
        <translation>Udo prawe</translation>
    </message>
    <message>
        <source>Upper arm left</source>
        <translation>Ramię lewe</translation>
    </message>
    <message>
        <source>Abdomen left</source>
        <translation>Brzuch lewy</translation>
    </message>
    <message>
        <source>Thigh left</source>
        <translation>Udo lewe</translation>
    </message>
    <message>
        <source>Buttock left</source>
        <translation>Pośladek lewy</translation>
    </message>
    <message>
        <source>Buttock right</source>
        <translation>Pośladek prawy</translation>
    </message>
    <message>
        <source>0-2 days</source>
        <translation>0-2 dni</translation>
    </message>
    <message>
        <source>3-6 days</source>
        <translation>3-6 dni</translation>
    </message>
    <message>
        <source>7-13 days</source>
        <translation>7-13 dni</translation>
    </message>
    <message>
        <source>14 days or more</source>
        <translation>14 dni lub więcej</translation>
    </message>
    <message>
        <source>never used</source>
        <translation>nigdy nieużywane</translation>
    </message>
    <message>
        <source>today</source>
        <translation>dzisiaj</translation>
    </message>
    <message>
        <source>Days since last use, counted to %1</source>
        <translation>Dni od ostatniego użycia, liczone do %1</translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The body seen from the front and from the back.</extracomment>
        <translation>Przód</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tył</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n dzień temu</numerusform>
            <numerusform>%n dni temu</numerusform>
            <numerusform>%n dni temu</numerusform>
        </translation>
    </message>
</context>
</TS>
