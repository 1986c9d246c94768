<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>ClinicReport</name>
    <message>
        <source>Period: %1 to %2</source>
        <extracomment>The footer of every page.</extracomment>
        <translation>Période : du %1 au %2</translation>
    </message>
    <message>
        <source>The figures treat them as %1, so the ranges and GMI are likely wrong: please make the report again with the unit they were taken in.</source>
        <translation>Les chiffres les traitent comme des %1 : les plages et le GMI sont donc probablement faux. Veuillez refaire le rapport avec l&apos;unité dans laquelle elles ont été mesurées.</translation>
    </message>
    <message>
        <source>%1, entries on %2, readings on %3</source>
        <extracomment>%1 the period line (&quot;Period: ... (30 days)&quot;), %2 and %3 counts of days (&quot;12 days&quot;).</extracomment>
        <translation>%1, entrées sur %2, mesures sur %3</translation>
    </message>
    <message>
        <source>Unit: %1. Target range: %2 to %3 %1.</source>
        <translation>Unité : %1. Plage cible : %2 à %3 %1.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Lab A1c: %1</source>
        <extracomment>%1 the lab results (&quot;2026-11-02: 7.1 %; ...&quot;) or &quot;none entered in this period&quot;.</extracomment>
        <translation>HbA1c de laboratoire : %1</translation>
    </message>
    <message>
        <source>none entered in this period</source>
        <translation>aucune saisie sur cette période</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Aucune mesure sur cette période.</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glycémie au fil du temps</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>The chart of all readings laid over one day, by the hour they were taken.</extracomment>
        <translation>Moment de la journée (journée type)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insuline par jour</translation>
    </message>
    <message>
        <source>%1u</source>
        <extracomment>A dose in insulin units in the narrow cells of the logbook: as short as can be (&quot;8u&quot;).</extracomment>
        <translation>%1 U</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Readings in %1 in the hours of the day they were taken; a reading below the target range is bold and marked ▼ (very low: ▼▼). Under them, the insulin doses of those hours in units (8u). Insulin is the day&apos;s total of insulin: doses of medicines that are not insulin are left out. Carbs and calories are the day&apos;s sums.</source>
        <extracomment>%1 the glucose unit. Keep the signs ▼; &quot;(8u)&quot; shows how a dose is written in the logbook.</extracomment>
        <translation>Mesures en %1 aux heures de la journée où elles ont été prises ; une mesure sous la plage cible est en gras et marquée ▼ (très basse : ▼▼). En dessous, les doses d&apos;insuline de ces heures en unités (8 U). Insul. (insuline) est le total d&apos;insuline de la journée : les doses de médicaments qui ne sont pas de l&apos;insuline ne sont pas comptées. Gluc. (glucides) et kcal (calories) sont les totaux de la journée.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Insulin</source>
        <extracomment>Logbook headings: narrow columns, keep them short.</extracomment>
        <translation>Insul.</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>Gluc.</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Médicam.</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Sites</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Aucune entrée sur cette période.</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Readings below the target range (hypoglycaemia).</extracomment>
        <translation>Hypoglycémies</translation>
    </message>
    <message>
        <source>No readings below the target range in this period.</source>
        <translation>Aucune mesure sous la plage cible sur cette période.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-monitored blood glucose: the reading&apos;s column, short.</extracomment>
        <translation>Glycémie</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Médicament</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Site d&apos;injection</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Site rotation</source>
        <extracomment>The rotation of injection sites.</extracomment>
        <translation>Rotation des sites d&apos;injection</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Dernière utilisation</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Jours depuis la dernière utilisation</translation>
    </message>
    <message>
        <source>%1 (no longer offered)</source>
        <extracomment>A site taken off the list of sites offered for new entries.</extracomment>
        <translation>%1 (plus proposé)</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a site last used</comment>
        <translation>jamais</translation>
    </message>
    <message>
        <source>Rested longest: %1</source>
        <extracomment>%1 the sites not used for the longest time, the next to use.</extracomment>
        <translation>Au repos depuis le plus longtemps : %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 the date and time the report was made.</extracomment>
        <translation>Créé le %1</translation>
    </message>
    <message>
        <source>Diabetes diary report</source>
        <translation>Rapport du carnet de diabète</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>le PDF n&apos;a pas pu être dessiné</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Glucose (%1)</source>
        <extracomment>An axis title: %1 the unit.</extracomment>
        <translation>Glycémie (%1)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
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
        <translation>Heure de la journée (heures)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insuline (U)</translation>
    </message>
    <message>
        <source>Very low</source>
        <extracomment>The ranges in the legend beside a narrow bar: short.</extracomment>
        <translation>Très bas</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>In range</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>En cible</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Très élevé</translation>
    </message>
    <message>
        <source>Share of readings (%)</source>
        <translation>Part des mesures (%)</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Jours depuis la dernière utilisation</translation>
    </message>
    <message>
        <source>%1 (never)</source>
        <extracomment>A site never used: %1 its name.</extracomment>
        <translation>%1 (jamais)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Hypos</translation>
    </message>
    <message>
        <source>Daily mean</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Moyenne/jour</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Middle half (25-75 %)</source>
        <translation>Moitié centrale (25-75 %)</translation>
    </message>
    <message>
        <source>Basal</source>
        <translation>Basale</translation>
    </message>
    <message>
        <source>Bolus</source>
        <translation>Bolus</translation>
    </message>
    <message>
        <source>Mixed or unknown</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Mixte/inconnue</translation>
    </message>
</context>
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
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
        <translation>Très bas (&lt; %1 %2)</translation>
    </message>
    <message>
        <source>Low (%1 to &lt; %2 %3)</source>
        <extracomment>Between the very-low bound and the target&apos;s lower end (a level 1 hypoglycaemia).</extracomment>
        <translation>Bas (%1 à &lt; %2 %3)</translation>
    </message>
    <message>
        <source>In range (%1 to %2 %3)</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>Dans la cible (%1 à %2 %3)</translation>
    </message>
    <message>
        <source>High (&gt; %1 to %2 %3)</source>
        <extracomment>Above the target&apos;s upper end, up to the very-high bound (a level 1 hyperglycaemia).</extracomment>
        <translation>Élevé (&gt; %1 à %2 %3)</translation>
    </message>
    <message>
        <source>Very high (&gt; %1 %2)</source>
        <extracomment>Above the very-high bound (a level 2 hyperglycaemia).</extracomment>
        <translation>Très élevé (&gt; %1 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n units</source>
        <extracomment>Insulin units.</extracomment>
        <translation>
            <numerusform>%n unité</numerusform>
            <numerusform>%n unités</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 units</source>
        <comment>a number with decimals</comment>
        <extracomment>Insulin units, %1 with decimals (&quot;42.5&quot;).</extracomment>
        <translation>%1 unités</translation>
    </message>
    <message>
        <source>No insulin doses in this period.</source>
        <translation>Aucune dose d&apos;insuline sur cette période.</translation>
    </message>
    <message>
        <source>Doses of medicines that are not insulin are not counted.</source>
        <translation>Les doses de médicaments qui ne sont pas de l&apos;insuline ne sont pas comptées.</translation>
    </message>
    <message>
        <source>Insulin doses</source>
        <translation>Doses d&apos;insuline</translation>
    </message>
    <message>
        <source>none in this period</source>
        <translation>aucune sur cette période</translation>
    </message>
    <message>
        <source>Insulin per day (days with a dose)</source>
        <translation>Insuline par jour (jours avec une dose)</translation>
    </message>
    <message>
        <source>Insulin per day, lowest to highest</source>
        <translation>Insuline par jour, du plus bas au plus élevé</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The lowest and the highest day&apos;s insulin: &quot;12 to 48.5 units&quot;.</extracomment>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Days with an insulin dose</source>
        <translation>Jours avec une dose d&apos;insuline</translation>
    </message>
    <message>
        <source>Basal share (long-acting)</source>
        <translation>Part basale (lente)</translation>
    </message>
    <message>
        <source>Bolus share (rapid-acting)</source>
        <translation>Part bolus (rapide)</translation>
    </message>
    <message>
        <source>needs long- or rapid-acting doses</source>
        <translation>nécessite des doses lentes ou rapides</translation>
    </message>
    <message>
        <source>Mixed or unknown kind share</source>
        <translation>Part mixte ou de type inconnu</translation>
    </message>
    <message>
        <source>Doses not counted (not insulin)</source>
        <translation>Doses non comptées (pas d&apos;insuline)</translation>
    </message>
    <message>
        <source>needs two readings</source>
        <translation>nécessite deux mesures</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mesures</translation>
    </message>
    <message>
        <source>Readings per day</source>
        <translation>Mesures par jour</translation>
    </message>
    <message>
        <source>Mean</source>
        <extracomment>The arithmetic mean of the readings.</extracomment>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Médiane</translation>
    </message>
    <message>
        <source>Standard deviation</source>
        <translation>Écart type</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Coefficient de variation</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Valeur la plus basse</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Valeur la plus élevée</translation>
    </message>
    <message>
        <source>GMI (estimated A1c)</source>
        <extracomment>GMI, the glucose management indicator: keep the abbreviation GMI; A1c as HbA1c is called.</extracomment>
        <translation>GMI (HbA1c estimée)</translation>
    </message>
    <message>
        <source>needs readings on 14 days</source>
        <translation>nécessite des mesures sur 14 jours</translation>
    </message>
    <message>
        <source>GMI (glucose management indicator) is an estimate of A1c from the mean glucose, given with readings on at least 14 days, in % and in mmol/mol; it is not a lab result and may differ from one. It was defined from continuous glucose monitoring, so from a few finger-stick readings a day it is rougher.</source>
        <extracomment>Under the statistics. GMI is the glucose management indicator (keep the abbreviation); a finger-stick reading is one from a blood glucose meter, as opposed to a continuous glucose monitor (CGM).</extracomment>
        <translation>Le GMI (indicateur de gestion du glucose) est une estimation de l&apos;HbA1c à partir de la glycémie moyenne, donnée avec des mesures sur au moins 14 jours, en % et en mmol/mol ; ce n&apos;est pas un résultat de laboratoire et il peut en différer. Il a été défini à partir de la mesure continue du glucose : à partir de quelques glycémies capillaires par jour, il est plus approximatif.</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary has no entries yet</source>
        <translation>Période : du %1 au %2 ; le carnet ne contient encore aucune entrée</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary begins after it, on %3</source>
        <translation>Période : du %1 au %2 ; le carnet commence après, le %3</translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2; the diary begins on %3 (%n days)</source>
        <extracomment>%n counts the days from the diary&apos;s first entry to the period&apos;s last day.</extracomment>
        <translation>
            <numerusform>Période : du %1 au %2 ; le carnet commence le %3 (%n jour)</numerusform>
            <numerusform>Période : du %1 au %2 ; le carnet commence le %3 (%n jours)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2 (%n days)</source>
        <translation>
            <numerusform>Période : du %1 au %2 (%n jour)</numerusform>
            <numerusform>Période : du %1 au %2 (%n jours)</numerusform>
        </translation>
    </message>
    <message>
        <source>These readings look like %1, not %2: their middle reading is %3. %4</source>
        <extracomment>%1 the unit the readings look like, %2 the unit chosen, %3 their median in %1, %4 what to do (a sentence).</extracomment>
        <translation>Ces mesures semblent être en %1, pas en %2 : leur valeur médiane est %3. %4</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>very low</source>
        <translation>très bas</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bas</translation>
    </message>
    <message>
        <source>There is no report of these dates: %1 Please pick other dates first.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Il n&apos;y a pas de rapport pour ces dates : %1 Veuillez d&apos;abord choisir d&apos;autres dates.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there is no report to make.</source>
        <translation>Le carnet n&apos;a pas pu être lu : il n&apos;y a donc pas de rapport à créer.</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Enregistrer le rapport en PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <extracomment>%1 the file, %2 why (from the system).</extracomment>
        <translation>Le rapport n&apos;a pas pu être enregistré sous %1 : %2</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Rapport enregistré dans %1</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>Aucune mesure sur cette période.</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Aucun nom de base de données saisi...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Impossible d&apos;ouvrir le fichier de base de données...</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>14 derniers jours</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>30 derniers jours</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>90 derniers jours</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Toutes les entrées</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Entre deux dates</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size.</extracomment>
        <translation>Lettre US</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicateur</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>The heading of the blood glucose column (self-monitored blood glucose): short.</extracomment>
        <translation>Glycémie</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The heading of the column saying &quot;low&quot; or &quot;very low&quot;.</extracomment>
        <translation>Plage</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Médicament</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Site d&apos;injection</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>A1c</source>
        <translation>HbA1c</translation>
    </message>
    <message>
        <source>Copy statistics</source>
        <translation>Copier les statistiques</translation>
    </message>
    <message>
        <source>Copy lows</source>
        <translation>Copier les hypoglycémies</translation>
    </message>
    <message>
        <source>Copy lab A1c</source>
        <translation>Copier l&apos;HbA1c de laboratoire</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) comes before &quot;From&quot; (%2), and a period cannot end before it begins.</source>
        <extracomment>&quot;To&quot; and &quot;From&quot; name the date fields of the window.</extracomment>
        <translation>La date de fin (%1) précède la date de début (%2), et une période ne peut pas finir avant de commencer.</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) is after today, and a period ends today at the latest.</source>
        <translation>La date de fin (%1) est après aujourd&apos;hui, et une période se termine au plus tard aujourd&apos;hui.</translation>
    </message>
    <message>
        <source>The target range was not changed: its lower end, %1 %3, must be below its upper end, %2 %3.
It stays at %4 to %5 %3.</source>
        <extracomment>%1 and %2 the ends typed, %3 the unit, %4 and %5 the range in force.</extracomment>
        <translation>La plage cible n&apos;a pas été modifiée : sa borne inférieure, %1 %3, doit être en dessous de sa borne supérieure, %2 %3.
Elle reste de %4 à %5 %3.</translation>
    </message>
    <message>
        <source>These dates are refused: %1 The figures below are still those shown before.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Ces dates sont refusées : %1 Les chiffres ci-dessous sont toujours ceux affichés auparavant.</translation>
    </message>
    <message>
        <source>Please choose the unit they were taken in.</source>
        <translation>Veuillez choisir l&apos;unité dans laquelle elles ont été mesurées.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there are no figures to show.</source>
        <translation>Le carnet n&apos;a pas pu être lu : il n&apos;y a donc aucun chiffre à afficher.</translation>
    </message>
    <message>
        <source>Every site is on the map.</source>
        <translation>Tous les sites sont sur la carte.</translation>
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
        <translation>Haut du bras droit</translation>
    </message>
    <message>
        <source>Abdomen right</source>
        <translation>Abdomen droit</translation>
    </message>
    <message>
        <source>Thigh right</source>
        <translation>Cuisse droite</translation>
    </message>
    <message>
        <source>Upper arm left</source>
        <translation>Haut du bras gauche</translation>
    </message>
    <message>
        <source>Abdomen left</source>
        <translation>Abdomen gauche</translation>
    </message>
    <message>
        <source>Thigh left</source>
        <translation>Cuisse gauche</translation>
    </message>
    <message>
        <source>Buttock left</source>
        <translation>Fesse gauche</translation>
    </message>
    <message>
        <source>Buttock right</source>
        <translation>Fesse droite</translation>
    </message>
    <message>
        <source>0-2 days</source>
        <translation>0-2 jours</translation>
    </message>
    <message>
        <source>3-6 days</source>
        <translation>3-6 jours</translation>
    </message>
    <message>
        <source>7-13 days</source>
        <translation>7-13 jours</translation>
    </message>
    <message>
        <source>14 days or more</source>
        <translation>14 jours ou plus</translation>
    </message>
    <message>
        <source>never used</source>
        <translation>jamais utilisé</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Days since last use, counted to %1</source>
        <translation>Jours depuis la dernière utilisation, comptés jusqu&apos;au %1</translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The body seen from the front and from the back.</extracomment>
        <translation>Face avant</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Face arrière</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>il y a %n jour</numerusform>
            <numerusform>il y a %n jours</numerusform>
        </translation>
    </message>
</context>
</TS>
