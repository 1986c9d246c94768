<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MenuEntry</name>
    <message>
        <source>Diabetes Diary</source>
        <translation>Diario de diabetes</translation>
    </message>
    <message>
        <source>Record injections and blood glucose readings, and see how they go</source>
        <translation>Registre inyecciones y mediciones de glucosa, y vea cómo evolucionan</translation>
    </message>
    <message>
        <source>diabetes;diary;insulin;glucose;injection;blood sugar;A1c;</source>
        <extracomment>Search words of the menu entry: keep the semicolons, add your language&apos;s words for these.</extracomment>
        <translation>diabetes;diario;insulina;glucosa;glucemia;inyección;azúcar;HbA1c;diary;</translation>
    </message>
    <message>
        <source>Diabetes diary for injections and blood glucose</source>
        <translation>Diario de diabetes para inyecciones y glucosa en sangre</translation>
    </message>
    <message>
        <source>Tresvane is a diabetes diary for the desktop. For every injection or measurement you record one entry: date and time, medicine and dose, injection site, blood glucose, calories, A1c, carbohydrates and notes. Entries are listed newest first, can be recalled for correction, deleted and searched by text.</source>
        <translation>Tresvane es un diario de diabetes para el ordenador. Por cada inyección o medición se anota un registro: fecha y hora, medicamento y dosis, zona de inyección, glucosa en sangre, calorías, HbA1c, hidratos de carbono y notas. Los registros aparecen del más reciente al más antiguo y se pueden recuperar para corregirlos, borrar y buscar por texto.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funciones:</translation>
    </message>
    <message>
        <source>suggests the injection sites you rested longest, to help you rotate them</source>
        <translation>propone las zonas de inyección que llevan más tiempo en reposo, para ayudarle a rotarlas</translation>
    </message>
    <message>
        <source>reports of a period: statistics, glucose over time and by time of day, time in range, lows and a map of the injection sites</source>
        <translation>informes de un periodo: estadísticas, glucosa a lo largo del tiempo y por hora del día, tiempo en rango, hipoglucemias y un mapa de las zonas de inyección</translation>
    </message>
    <message>
        <source>export and import as CSV or JSON Lines, and import of the files of glucose meters, sensors and other diabetes apps</source>
        <translation>exportación e importación en CSV o JSON Lines, e importación de los archivos de glucómetros, sensores y otras aplicaciones de diabetes</translation>
    </message>
    <message>
        <source>speaks English, German, French, Spanish, Italian, Dutch and Polish, with numbers and dates as you write them</source>
        <translation>habla español, inglés, alemán, francés, italiano, neerlandés y polaco, con los números y las fechas como usted los escribe</translation>
    </message>
    <message>
        <source>a checked backup of the diary every day</source>
        <translation>una copia de seguridad comprobada del diario cada día</translation>
    </message>
    <message>
        <source>The figures are there to help you and your care team talk about how things are going; they are not advice.</source>
        <translation>Las cifras están para ayudarle a usted y a su equipo sanitario a hablar de cómo van las cosas; no son consejos médicos.</translation>
    </message>
    <message>
        <source>The diary window with a few entries</source>
        <translation>La ventana del diario con algunos registros</translation>
    </message>
    <message>
        <source>The Reports window on 90 days of readings</source>
        <translation>La ventana de informes con 90 días de mediciones</translation>
    </message>
    <message>
        <source>The first release as an installable program: a menu entry, manual pages and a Debian package.</source>
        <translation>La primera versión como programa instalable: una entrada de menú, páginas de manual y un paquete Debian.</translation>
    </message>
</context>
</TS>
