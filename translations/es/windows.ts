<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tresvane</source>
        <translation>Acerca de Tresvane</translation>
    </message>
    <message>
        <source>Tresvane - Diabetes v1.01</source>
        <extracomment>The program&apos;s name and version: keep &quot;Tresvane&quot; and &quot;v1.01&quot;.</extracomment>
        <translation>Tresvane - Diabetes v1.01</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tresvane team</source>
        <extracomment>Keep &quot;(C)&quot;, the year and the name Tresvane.</extracomment>
        <translation>Copyright (C) 2026 el equipo de Tresvane</translation>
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
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>Configuration</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Remember last medication and suggest on startup?</source>
        <translation>¿Recordar el último medicamento y sugerirlo al iniciar?</translation>
    </message>
    <message>
        <source>Suggest furthest location on startup?</source>
        <translation>¿Sugerir al iniciar la zona usada hace más tiempo?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Vaciar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Medicamentos</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Zonas de inyección</translation>
    </message>
    <message>
        <source>Issue Warnings?</source>
        <extracomment>A check box kept hidden.</extracomment>
        <translation>¿Mostrar advertencias?</translation>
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
        <translation>No se pudo crear el diario nuevo: %1 ya no es un archivo vacío.</translation>
    </message>
    <message>
        <source>The new diary could not be made in %1.</source>
        <translation>No se pudo crear el diario nuevo en %1.</translation>
    </message>
    <message>
        <source>%1.

Make a new, empty diary in its place?</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop).</extracomment>
        <translation>%1.

¿Crear un diario nuevo y vacío en su lugar?</translation>
    </message>
    <message>
        <source>Make a new diary</source>
        <translation>Crear un diario nuevo</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

La copia de seguridad más reciente, hecha el %2, contiene %n registro. ¿Restaurarla? El archivo %3, tal como está ahora, se conservará como %4.</numerusform>
            <numerusform>%1.

La copia de seguridad más reciente, hecha el %2, contiene %n registros. ¿Restaurarla? El archivo %3, tal como está ahora, se conservará como %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup could not be restored: %1.</source>
        <translation>No se pudo restaurar la copia de seguridad: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

La copia de seguridad más reciente, hecha el %2, contiene %n registro. ¿Restaurarla? El archivo %3, tal como está ahora, se conservará como %4.

O cree un diario nuevo y vacío en su lugar.</numerusform>
            <numerusform>%1.

La copia de seguridad más reciente, hecha el %2, contiene %n registros. ¿Restaurarla? El archivo %3, tal como está ahora, se conservará como %4.

O cree un diario nuevo y vacío en su lugar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - %1</source>
        <extracomment>%1 is the reason, a whole sentence.</extracomment>
        <translation>Error - %1</translation>
    </message>
    <message>
        <source>Your diary was upgraded; the copy of it as it was is in backups/</source>
        <extracomment>&quot;backups/&quot; is the name of a folder: keep it.</extracomment>
        <translation>El diario se ha actualizado; la copia de cómo estaba se encuentra en backups/</translation>
    </message>
    <message>
        <source>Because no backup could be made, your diary was not upgraded to hold insulin doses, and entries cannot be saved until it is.</source>
        <translation>Como no se pudo hacer una copia de seguridad, el diario no se actualizó para guardar dosis de insulina, y no se pueden guardar registros hasta que se actualice.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1.

The diary itself is unchanged.</source>
        <translation>No se pudo hacer la copia de seguridad de hoy del diario: %1.

El diario en sí no ha cambiado.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Exportación</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Registros:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>The file&apos;s name ending chooses the format: .csv or .jsonl.</source>
        <translation>La extensión del nombre del archivo elige el formato: .csv o .jsonl.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find Entry</source>
        <translation>Buscar registro</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Coincidir mayúsculas y minúsculas</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Importación</translation>
    </message>
    <message>
        <source>Columns of this file</source>
        <translation>Columnas de este archivo</translation>
    </message>
    <message>
        <source>Doses and dates of this file</source>
        <translation>Dosis y fechas de este archivo</translation>
    </message>
    <message>
        <source>Rapid-acting insulin:</source>
        <translation>Insulina rápida:</translation>
    </message>
    <message>
        <source>Long-acting insulin:</source>
        <translation>Insulina basal:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <extracomment>How the dates of the imported file are written (day before month or month before day).</extracomment>
        <translation>Fechas:</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Fecha y hora:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Orden de la fecha:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <extracomment>The character between the columns of the imported file (comma, semicolon, tab).</extracomment>
        <translation>Delimitador:</translation>
    </message>
    <message>
        <source>Glucose:</source>
        <translation>Glucosa:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Hidratos de carbono:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <extracomment>The decimal separator of the numbers in the imported file (point or comma).</extracomment>
        <translation>Decimal:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Refused and skipped rows (line and reason):</source>
        <translation>Filas rechazadas y omitidas (línea y motivo):</translation>
    </message>
    <message>
        <source>Names to add:</source>
        <translation>Nombres que se añadirán:</translation>
    </message>
    <message>
        <source>Medicine for rows that name none:</source>
        <translation>Medicamento para las filas que no indican ninguno:</translation>
    </message>
    <message>
        <source>Site for rows that name none:</source>
        <translation>Zona para las filas que no indican ninguna:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Import the sound rows and leave the refused ones out</source>
        <translation>Importar las filas correctas y dejar fuera las rechazadas</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tresvane - Diabetes</source>
        <translation>Tresvane - Diabetes</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Entrada rápida</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Fecha:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Hora:</translation>
    </message>
    <message>
        <source>SMBG:</source>
        <extracomment>Self-monitored blood glucose: the reading of the meter. The field is narrow: keep it short (&quot;BZ:&quot; in German).</extracomment>
        <translation>Glucemia:</translation>
    </message>
    <message>
        <source>Calories:</source>
        <translation>Calorías:</translation>
    </message>
    <message>
        <source>A1c:</source>
        <extracomment>The lab value HbA1c, in percent. Keep it short.</extracomment>
        <translation>HbA1c:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Hidratos de carbono:</translation>
    </message>
    <message>
        <source>Medicine:</source>
        <translation>Medicamento:</translation>
    </message>
    <message>
        <source>Units:</source>
        <extracomment>The dose of the medicine, in insulin units. Keep it short.</extracomment>
        <translation>Unidades:</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>Where the injection went (the injection site).</extracomment>
        <translation>Zona:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>New/Suggest</source>
        <extracomment>Clears the form for a new entry and suggests the medicine and site. The button is narrow: keep it short.</extracomment>
        <translation>Nuevo/Sugerir</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Informes...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>Tresvane - Reports</source>
        <translation>Tresvane - Informes</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Periodo:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Hasta:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Unidad:</translation>
    </message>
    <message>
        <source>Target range from:</source>
        <translation>Rango objetivo de:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>a:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Heading of the list of hypoglycaemias (glucose below the target range).</extracomment>
        <translation>Hipoglucemias</translation>
    </message>
    <message>
        <source>Lab A1c</source>
        <translation>HbA1c de laboratorio</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glucosa a lo largo del tiempo</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>A chart of every day&apos;s readings laid over one day of 24 hours.</extracomment>
        <translation>Hora del día (día modal)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insulina diaria</translation>
    </message>
    <message>
        <source>Readings in each range</source>
        <translation>Mediciones en cada rango</translation>
    </message>
    <message>
        <source>Injection sites: days since last use</source>
        <translation>Zonas de inyección: días desde el último uso</translation>
    </message>
    <message>
        <source>Other sites</source>
        <translation>Otras zonas</translation>
    </message>
    <message>
        <source>Name on the report:</source>
        <translation>Nombre en el informe:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <extracomment>The paper size of the printed report (A4, Letter).</extracomment>
        <translation>Papel:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Guardar PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About VQ Revudez...</source>
        <extracomment>The About item of the main window&apos;s system menu; &quot;VQ Revudez&quot; is a name: keep it.</extracomment>
        <translation>&amp;Acerca de VQ Revudez...</translation>
    </message>
    <message>
        <source>Error - The diary could not be written (it may be locked by another program, read-only or damaged).</source>
        <translation>Error - No se pudo escribir el diario (puede que otro programa lo tenga bloqueado, que sea de solo lectura o que esté dañado).</translation>
    </message>
</context>
</TS>
