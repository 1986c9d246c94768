<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ClinicReport</name>
    <message>
        <source>Period: %1 to %2</source>
        <extracomment>The footer of every page.</extracomment>
        <translation>Periodo: del %1 al %2</translation>
    </message>
    <message>
        <source>The figures treat them as %1, so the ranges and GMI are likely wrong: please make the report again with the unit they were taken in.</source>
        <translation>Las cifras las tratan como %1, por lo que los rangos y el GMI probablemente sean erróneos: genere de nuevo el informe con la unidad en que se tomaron.</translation>
    </message>
    <message>
        <source>%1, entries on %2, readings on %3</source>
        <extracomment>%1 the period line (&quot;Period: ... (30 days)&quot;), %2 and %3 counts of days (&quot;12 days&quot;).</extracomment>
        <translation>%1, registros en %2, mediciones en %3</translation>
    </message>
    <message>
        <source>Unit: %1. Target range: %2 to %3 %1.</source>
        <translation>Unidad: %1. Rango objetivo: %2 a %3 %1.</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Lab A1c: %1</source>
        <extracomment>%1 the lab results (&quot;2026-11-02: 7.1 %; ...&quot;) or &quot;none entered in this period&quot;.</extracomment>
        <translation>HbA1c de laboratorio: %1</translation>
    </message>
    <message>
        <source>none entered in this period</source>
        <translation>ninguna registrada en este periodo</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>No hay mediciones en este periodo.</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glucosa a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>The chart of all readings laid over one day, by the hour they were taken.</extracomment>
        <translation>Hora del día (día modal)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insulina diaria</translation>
    </message>
    <message>
        <source>%1u</source>
        <extracomment>A dose in insulin units in the narrow cells of the logbook: as short as can be (&quot;8u&quot;).</extracomment>
        <translation>%1 UI</translation>
    </message>
    <message>
        <source>Logbook</source>
        <translation>Registro diario</translation>
    </message>
    <message>
        <source>Readings in %1 in the hours of the day they were taken; a reading below the target range is bold and marked ▼ (very low: ▼▼). Under them, the insulin doses of those hours in units (8u). Insulin is the day&apos;s total of insulin: doses of medicines that are not insulin are left out. Carbs and calories are the day&apos;s sums.</source>
        <extracomment>%1 the glucose unit. Keep the signs ▼; &quot;(8u)&quot; shows how a dose is written in the logbook.</extracomment>
        <translation>Mediciones en %1 en las horas del día en que se tomaron; una medición por debajo del rango objetivo aparece en negrita y marcada con ▼ (muy baja: ▼▼). Debajo, las dosis de insulina de esas horas en unidades (8 UI). Insul. (insulina) es el total de insulina del día: no se cuentan las dosis de medicamentos que no son insulina. HC (hidratos de carbono) y kcal (calorías) son los totales del día.</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Insulin</source>
        <extracomment>Logbook headings: narrow columns, keep them short.</extracomment>
        <translation>Insul.</translation>
    </message>
    <message>
        <source>Carbs</source>
        <translation>HC</translation>
    </message>
    <message>
        <source>Calories</source>
        <translation>kcal</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medicam.</translation>
    </message>
    <message>
        <source>Sites</source>
        <translation>Zonas</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>No hay registros en este periodo.</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Readings below the target range (hypoglycaemia).</extracomment>
        <translation>Hipoglucemias</translation>
    </message>
    <message>
        <source>No readings below the target range in this period.</source>
        <translation>No hay mediciones por debajo del rango objetivo en este periodo.</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-monitored blood glucose: the reading&apos;s column, short.</extracomment>
        <translation>Glucemia</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicamento</translation>
    </message>
    <message>
        <source>Site</source>
        <translation>Zona de inyección</translation>
    </message>
    <message>
        <source>Very low</source>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Site rotation</source>
        <extracomment>The rotation of injection sites.</extracomment>
        <translation>Rotación de las zonas de inyección</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Proporción</translation>
    </message>
    <message>
        <source>Last used</source>
        <translation>Último uso</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Días desde el último uso</translation>
    </message>
    <message>
        <source>%1 (no longer offered)</source>
        <extracomment>A site taken off the list of sites offered for new entries.</extracomment>
        <translation>%1 (ya no se ofrece)</translation>
    </message>
    <message>
        <source>never</source>
        <comment>a site last used</comment>
        <translation>nunca</translation>
    </message>
    <message>
        <source>Rested longest: %1</source>
        <extracomment>%1 the sites not used for the longest time, the next to use.</extracomment>
        <translation>Sin usar desde hace más tiempo: %1</translation>
    </message>
    <message>
        <source>Made %1</source>
        <extracomment>%1 the date and time the report was made.</extracomment>
        <translation>Creado el %1</translation>
    </message>
    <message>
        <source>Diabetes diary report</source>
        <translation>Informe del diario de diabetes</translation>
    </message>
    <message>
        <source>the PDF could not be drawn</source>
        <translation>no se pudo dibujar el PDF</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
</context>
<context>
    <name>ReportCharts</name>
    <message>
        <source>Glucose (%1)</source>
        <extracomment>An axis title: %1 the unit.</extracomment>
        <translation>Glucosa (%1)</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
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
        <translation>Hora del día (horas)</translation>
    </message>
    <message>
        <source>Insulin (units)</source>
        <translation>Insulina (UI)</translation>
    </message>
    <message>
        <source>Very low</source>
        <extracomment>The ranges in the legend beside a narrow bar: short.</extracomment>
        <translation>Muy bajo</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>In range</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>En rango</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Very high</source>
        <translation>Muy alto</translation>
    </message>
    <message>
        <source>Share of readings (%)</source>
        <translation>Proporción de mediciones (%)</translation>
    </message>
    <message>
        <source>Days since last use</source>
        <translation>Días desde el último uso</translation>
    </message>
    <message>
        <source>%1 (never)</source>
        <extracomment>A site never used: %1 its name.</extracomment>
        <translation>%1 (nunca)</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Readings</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Hipos</translation>
    </message>
    <message>
        <source>Daily mean</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Media diaria</translation>
    </message>
    <message>
        <source>Target range</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Objetivo</translation>
    </message>
    <message>
        <source>Median</source>
        <translation>Mediana</translation>
    </message>
    <message>
        <source>Middle half (25-75 %)</source>
        <translation>Mitad central (25-75 %)</translation>
    </message>
    <message>
        <source>Basal</source>
        <translation>Basal</translation>
    </message>
    <message>
        <source>Bolus</source>
        <translation>Bolo</translation>
    </message>
    <message>
        <source>Mixed or unknown</source>
        <extracomment>A legend name: short, the legends of the Reports window are narrow.</extracomment>
        <translation>Mezcla/descon.</translation>
    </message>
</context>
<context>
    <name>ReportFigures</name>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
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
        <translation>Muy bajo (&lt; %1 %2)</translation>
    </message>
    <message>
        <source>Low (%1 to &lt; %2 %3)</source>
        <extracomment>Between the very-low bound and the target&apos;s lower end (a level 1 hypoglycaemia).</extracomment>
        <translation>Bajo (%1 a &lt; %2 %3)</translation>
    </message>
    <message>
        <source>In range (%1 to %2 %3)</source>
        <extracomment>Within the target range (time in range).</extracomment>
        <translation>En rango (%1 a %2 %3)</translation>
    </message>
    <message>
        <source>High (&gt; %1 to %2 %3)</source>
        <extracomment>Above the target&apos;s upper end, up to the very-high bound (a level 1 hyperglycaemia).</extracomment>
        <translation>Alto (&gt; %1 a %2 %3)</translation>
    </message>
    <message>
        <source>Very high (&gt; %1 %2)</source>
        <extracomment>Above the very-high bound (a level 2 hyperglycaemia).</extracomment>
        <translation>Muy alto (&gt; %1 %2)</translation>
    </message>
    <message numerus="yes">
        <source>%n units</source>
        <extracomment>Insulin units.</extracomment>
        <translation>
            <numerusform>%n unidad</numerusform>
            <numerusform>%n unidades</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 units</source>
        <comment>a number with decimals</comment>
        <extracomment>Insulin units, %1 with decimals (&quot;42.5&quot;).</extracomment>
        <translation>%1 unidades</translation>
    </message>
    <message>
        <source>No insulin doses in this period.</source>
        <translation>No hay dosis de insulina en este periodo.</translation>
    </message>
    <message>
        <source>Doses of medicines that are not insulin are not counted.</source>
        <translation>No se cuentan las dosis de medicamentos que no son insulina.</translation>
    </message>
    <message>
        <source>Insulin doses</source>
        <translation>Dosis de insulina</translation>
    </message>
    <message>
        <source>none in this period</source>
        <translation>ninguna en este periodo</translation>
    </message>
    <message>
        <source>Insulin per day (days with a dose)</source>
        <translation>Insulina por día (días con dosis)</translation>
    </message>
    <message>
        <source>Insulin per day, lowest to highest</source>
        <translation>Insulina por día, de la más baja a la más alta</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <extracomment>The lowest and the highest day&apos;s insulin: &quot;12 to 48.5 units&quot;.</extracomment>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Days with an insulin dose</source>
        <translation>Días con dosis de insulina</translation>
    </message>
    <message>
        <source>Basal share (long-acting)</source>
        <translation>Proporción basal (acción prolongada)</translation>
    </message>
    <message>
        <source>Bolus share (rapid-acting)</source>
        <translation>Proporción de bolo (rápida)</translation>
    </message>
    <message>
        <source>needs long- or rapid-acting doses</source>
        <translation>requiere dosis de acción prolongada o rápida</translation>
    </message>
    <message>
        <source>Mixed or unknown kind share</source>
        <translation>Proporción de mezcla o tipo desconocido</translation>
    </message>
    <message>
        <source>Doses not counted (not insulin)</source>
        <translation>Dosis no contadas (no son insulina)</translation>
    </message>
    <message>
        <source>needs two readings</source>
        <translation>requiere dos mediciones</translation>
    </message>
    <message>
        <source>Readings</source>
        <translation>Mediciones</translation>
    </message>
    <message>
        <source>Readings per day</source>
        <translation>Mediciones por día</translation>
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
        <translation>Desviación estándar</translation>
    </message>
    <message>
        <source>Coefficient of variation</source>
        <translation>Coeficiente de variación</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Valor más bajo</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Valor más alto</translation>
    </message>
    <message>
        <source>GMI (estimated A1c)</source>
        <extracomment>GMI, the glucose management indicator: keep the abbreviation GMI; A1c as HbA1c is called.</extracomment>
        <translation>GMI (HbA1c estimada)</translation>
    </message>
    <message>
        <source>needs readings on 14 days</source>
        <translation>requiere mediciones en 14 días</translation>
    </message>
    <message>
        <source>GMI (glucose management indicator) is an estimate of A1c from the mean glucose, given with readings on at least 14 days, in % and in mmol/mol; it is not a lab result and may differ from one. It was defined from continuous glucose monitoring, so from a few finger-stick readings a day it is rougher.</source>
        <extracomment>Under the statistics. GMI is the glucose management indicator (keep the abbreviation); a finger-stick reading is one from a blood glucose meter, as opposed to a continuous glucose monitor (CGM).</extracomment>
        <translation>El GMI (indicador de gestión de la glucosa) es una estimación de la HbA1c a partir de la glucosa media, que se da con mediciones en al menos 14 días, en % y en mmol/mol; no es un resultado de laboratorio y puede diferir de él. Se definió a partir de la monitorización continua de glucosa, así que con unas pocas mediciones capilares al día es más aproximado.</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary has no entries yet</source>
        <translation>Periodo: del %1 al %2; el diario aún no tiene registros</translation>
    </message>
    <message>
        <source>Period: %1 to %2; the diary begins after it, on %3</source>
        <translation>Periodo: del %1 al %2; el diario empieza después, el %3</translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2; the diary begins on %3 (%n days)</source>
        <extracomment>%n counts the days from the diary&apos;s first entry to the period&apos;s last day.</extracomment>
        <translation>
            <numerusform>Periodo: del %1 al %2; el diario empieza el %3 (%n día)</numerusform>
            <numerusform>Periodo: del %1 al %2; el diario empieza el %3 (%n días)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Period: %1 to %2 (%n days)</source>
        <translation>
            <numerusform>Periodo: del %1 al %2 (%n día)</numerusform>
            <numerusform>Periodo: del %1 al %2 (%n días)</numerusform>
        </translation>
    </message>
    <message>
        <source>These readings look like %1, not %2: their middle reading is %3. %4</source>
        <extracomment>%1 the unit the readings look like, %2 the unit chosen, %3 their median in %1, %4 what to do (a sentence).</extracomment>
        <translation>Estas mediciones parecen estar en %1, no en %2: su valor mediano es %3. %4</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>very low</source>
        <translation>muy bajo</translation>
    </message>
    <message>
        <source>low</source>
        <translation>bajo</translation>
    </message>
    <message>
        <source>There is no report of these dates: %1 Please pick other dates first.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>No hay informe de estas fechas: %1 Elija primero otras fechas.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there is no report to make.</source>
        <translation>No se pudo leer el diario, así que no hay informe que generar.</translation>
    </message>
    <message>
        <source>Save the report as PDF</source>
        <translation>Guardar el informe como PDF</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>The report could not be saved as %1: %2</source>
        <extracomment>%1 the file, %2 why (from the system).</extracomment>
        <translation>No se pudo guardar el informe como %1: %2</translation>
    </message>
    <message>
        <source>Saved the report to %1</source>
        <translation>Informe guardado en %1</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>No se pudo imprimir el informe.</translation>
    </message>
    <message>
        <source>No readings in this period.</source>
        <translation>No hay mediciones en este periodo.</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>No se ha indicado el nombre de la base de datos...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>No se puede abrir el archivo de la base de datos...</translation>
    </message>
    <message>
        <source>Last 14 days</source>
        <translation>Últimos 14 días</translation>
    </message>
    <message>
        <source>Last 30 days</source>
        <translation>Últimos 30 días</translation>
    </message>
    <message>
        <source>Last 90 days</source>
        <translation>Últimos 90 días</translation>
    </message>
    <message>
        <source>All entries</source>
        <translation>Todos los registros</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Entre fechas</translation>
    </message>
    <message>
        <source>Letter</source>
        <extracomment>The US paper size.</extracomment>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Figure</source>
        <translation>Indicador</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>The heading of the blood glucose column (self-monitored blood glucose): short.</extracomment>
        <translation>Glucemia</translation>
    </message>
    <message>
        <source>Range</source>
        <extracomment>The heading of the column saying &quot;low&quot; or &quot;very low&quot;.</extracomment>
        <translation>Rango</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicamento</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Zona de inyección</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>A1c</source>
        <translation>HbA1c</translation>
    </message>
    <message>
        <source>Copy statistics</source>
        <translation>Copiar estadísticas</translation>
    </message>
    <message>
        <source>Copy lows</source>
        <translation>Copiar hipoglucemias</translation>
    </message>
    <message>
        <source>Copy lab A1c</source>
        <translation>Copiar HbA1c de laboratorio</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) comes before &quot;From&quot; (%2), and a period cannot end before it begins.</source>
        <extracomment>&quot;To&quot; and &quot;From&quot; name the date fields of the window.</extracomment>
        <translation>La fecha final (%1) es anterior a la inicial (%2), y un periodo no puede terminar antes de empezar.</translation>
    </message>
    <message>
        <source>&quot;To&quot; (%1) is after today, and a period ends today at the latest.</source>
        <translation>La fecha final (%1) es posterior a hoy, y un periodo termina hoy como muy tarde.</translation>
    </message>
    <message>
        <source>The target range was not changed: its lower end, %1 %3, must be below its upper end, %2 %3.
It stays at %4 to %5 %3.</source>
        <extracomment>%1 and %2 the ends typed, %3 the unit, %4 and %5 the range in force.</extracomment>
        <translation>El rango objetivo no se ha cambiado: su extremo inferior, %1 %3, debe estar por debajo de su extremo superior, %2 %3.
Sigue siendo de %4 a %5 %3.</translation>
    </message>
    <message>
        <source>These dates are refused: %1 The figures below are still those shown before.</source>
        <extracomment>%1 is a sentence saying why.</extracomment>
        <translation>Estas fechas no se aceptan: %1 Las cifras de abajo siguen siendo las mostradas antes.</translation>
    </message>
    <message>
        <source>Please choose the unit they were taken in.</source>
        <translation>Elija la unidad en que se tomaron.</translation>
    </message>
    <message>
        <source>The diary could not be read, so there are no figures to show.</source>
        <translation>No se pudo leer el diario, así que no hay cifras que mostrar.</translation>
    </message>
    <message>
        <source>Every site is on the map.</source>
        <translation>Todas las zonas están en el mapa.</translation>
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
        <translation>Brazo derecho</translation>
    </message>
    <message>
        <source>Abdomen right</source>
        <translation>Abdomen derecho</translation>
    </message>
    <message>
        <source>Thigh right</source>
        <translation>Muslo derecho</translation>
    </message>
    <message>
        <source>Upper arm left</source>
        <translation>Brazo izquierdo</translation>
    </message>
    <message>
        <source>Abdomen left</source>
        <translation>Abdomen izquierdo</translation>
    </message>
    <message>
        <source>Thigh left</source>
        <translation>Muslo izquierdo</translation>
    </message>
    <message>
        <source>Buttock left</source>
        <translation>Glúteo izquierdo</translation>
    </message>
    <message>
        <source>Buttock right</source>
        <translation>Glúteo derecho</translation>
    </message>
    <message>
        <source>0-2 days</source>
        <translation>0-2 días</translation>
    </message>
    <message>
        <source>3-6 days</source>
        <translation>3-6 días</translation>
    </message>
    <message>
        <source>7-13 days</source>
        <translation>7-13 días</translation>
    </message>
    <message>
        <source>14 days or more</source>
        <translation>14 días o más</translation>
    </message>
    <message>
        <source>never used</source>
        <translation>nunca usada</translation>
    </message>
    <message>
        <source>today</source>
        <translation>hoy</translation>
    </message>
    <message>
        <source>Days since last use, counted to %1</source>
        <translation>Días desde el último uso, contados hasta el %1</translation>
    </message>
    <message>
        <source>Front</source>
        <extracomment>The body seen from the front and from the back.</extracomment>
        <translation>Delante</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Detrás</translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>hace %n día</numerusform>
            <numerusform>hace %n días</numerusform>
        </translation>
    </message>
</context>
</TS>
