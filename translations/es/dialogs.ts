<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>No se ha indicado ningún nombre de base de datos...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>No se puede abrir el archivo de la base de datos...</translation>
    </message>
    <message>
        <source>Error updating Medicine List...</source>
        <translation>Error al actualizar la lista de medicamentos...</translation>
    </message>
    <message>
        <source>Error updating Location List...</source>
        <translation>Error al actualizar la lista de zonas de inyección...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Please type a name: an empty name would show as a blank line.</source>
        <translation>Escribir un nombre: un nombre vacío se mostraría como una línea en blanco.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in the list. Please choose another name: entries could never pick a second one.</source>
        <translation>«%1» ya está en la lista. Elegir otro nombre: los registros nunca podrían elegir el segundo.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.</source>
        <translation>
            <numerusform>%n registro usa este medicamento, así que no se puede eliminar sin ocultar ese registro. En su lugar, cambiar el nombre.</numerusform>
            <numerusform>%n registros usan este medicamento, así que no se puede eliminar sin ocultar esos registros. En su lugar, cambiar el nombre.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</source>
        <translation>
            <numerusform>%n registro usa esta zona, así que no se puede eliminar sin ocultar ese registro. En su lugar, cambiar el nombre; un nombre que empiece por «-» la quita del formulario y conserva sus registros.</numerusform>
            <numerusform>%n registros usan esta zona, así que no se puede eliminar sin ocultar esos registros. En su lugar, cambiar el nombre; un nombre que empiece por «-» la quita del formulario y conserva sus registros.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: the name picked is no longer in the list.</source>
        <translation>No se ha cambiado nada: el nombre elegido ya no está en la lista.</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>¡Hecho!</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Error: no se encontró ningún registro guardado para eliminar.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the medicine&apos;s number in the diary.
----------
%1 is the site&apos;s name.</extracomment>
        <translation>¿Eliminar %1 definitivamente?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>Error: No entry found to delete.</source>
        <translation>Error: no se encontró ningún elemento para eliminar.</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>¡Eliminado!</translation>
    </message>
    <message>
        <source>Rapid-acting (meals and corrections)</source>
        <extracomment>A kind of medicine: rapid-acting insulin, taken for meals and corrections.</extracomment>
        <translation>Rápida (comidas y correcciones)</translation>
    </message>
    <message>
        <source>Long-acting (basal)</source>
        <extracomment>A kind of medicine: long-acting (basal) insulin.</extracomment>
        <translation>Basal (acción prolongada)</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A kind of medicine: premixed insulin.</extracomment>
        <translation>Mezcla</translation>
    </message>
    <message>
        <source>Other (not insulin)</source>
        <translation>Otro (no es insulina)</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Error: problema al cargar las preferencias.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>No se ha indicado ningún nombre de base de datos...</translation>
    </message>
    <message>
        <source>The whole diary</source>
        <translation>Todo el diario</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Entre fechas</translation>
    </message>
    <message>
        <source>Export entries</source>
        <translation>Exportar registros</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON Lines (*.jsonl *.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>CSV (*.csv);;JSON Lines (*.jsonl *.json);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Tresvane cannot write to the folder of %1 (%2). Please choose another place.</source>
        <extracomment>%1 is the file chosen, %2 the system&apos;s reason.</extracomment>
        <translation>Tresvane no puede escribir en la carpeta de %1 (%2). Elegir otro lugar.</translation>
    </message>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Exportación</translation>
    </message>
    <message>
        <source>Writing the entries...</source>
        <translation>Escribiendo los registros...</translation>
    </message>
    <message>
        <source>the file could not be written (the disk may be full)</source>
        <extracomment>Shown after &quot;The export could not be written to &lt;file&gt;: &quot;.</extracomment>
        <translation>no se pudo escribir el archivo (puede que el disco esté lleno)</translation>
    </message>
    <message>
        <source>The export was stopped; no file was written.</source>
        <translation>Se detuvo la exportación; no se escribió ningún archivo.</translation>
    </message>
    <message>
        <source>The export could not be written to %1: %2. No file was written.</source>
        <extracomment>%1 is the file chosen, %2 the reason.</extracomment>
        <translation>No se pudo escribir la exportación en %1: %2. No se escribió ningún archivo.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are now in %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n registro está ahora en %1.</numerusform>
            <numerusform>%n registros están ahora en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name does not end in .csv or .jsonl, so they were written as CSV.</source>
        <translation>El nombre no termina en .csv ni en .jsonl, así que se escribieron como CSV.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The first choice of a drop-down that may be left empty (no column, no medicine, no site).</extracomment>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>año-mes-día</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>día/mes/año</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>mes/día/año</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <extracomment>%1 is why the rows were skipped (a text of the import), the line is that of the first.</extracomment>
        <translation>omitida: %1</translation>
    </message>
    <message numerus="yes">
        <source>skipped: %1 (%n rows, this the first)</source>
        <translation>
            <numerusform>omitidas: %1 (%n fila, esta es la primera)</numerusform>
            <numerusform>omitidas: %1 (%n filas, esta es la primera)</numerusform>
        </translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>No se ha indicado ningún nombre de base de datos...</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read.</extracomment>
        <translation>Tresvane no puede leer %1: %2.</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: it is a JSON file, but not one Tresvane knows. It reads its own JSON Lines export and the JSON files of Nightscout, xDrip+ and AndroidAPS.</source>
        <translation>Tresvane no puede leer %1: es un archivo JSON, pero no uno que Tresvane conozca. Lee su propia exportación JSON Lines y los archivos JSON de Nightscout, xDrip+ y AndroidAPS.</translation>
    </message>
    <message>
        <source>Tresvane cannot import %1: %2. Nothing was written.</source>
        <extracomment>%1 is the file, %2 why it cannot be imported.</extracomment>
        <translation>Tresvane no puede importar %1: %2. No se escribió nada.</translation>
    </message>
    <message>
        <source>Tresvane&apos;s CSV</source>
        <translation>CSV de Tresvane</translation>
    </message>
    <message>
        <source>JSON Lines</source>
        <translation>JSON Lines</translation>
    </message>
    <message>
        <source>another program&apos;s CSV</source>
        <translation>CSV de otro programa</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The refused rows&apos; headings: the line in the file, and why it was refused.</extracomment>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>The headings of the names the import adds: the list (medicines or sites) and the name.</extracomment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Copy refused rows</source>
        <translation>Copiar las filas rechazadas</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>delimiter</comment>
        <extracomment>The delimiter between a CSV file&apos;s columns.</extracomment>
        <translation>coma</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>punto y coma</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulador</translation>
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
        <translation>coma</translation>
    </message>
    <message>
        <source>(not said)</source>
        <extracomment>The file does not say the glucose unit.</extracomment>
        <translation>(sin indicar)</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <extracomment>A column of the file without a title; %1 is its number.</extracomment>
        <translation>(columna %1)</translation>
    </message>
    <message>
        <source>Read as: %1; glucose: %2</source>
        <extracomment>%1 describes how the columns are read, %2 the glucose unit (both texts of the import).</extracomment>
        <translation>Leído como: %1; glucosa: %2</translation>
    </message>
    <message>
        <source>Glucose: %1.</source>
        <extracomment>%1 describes the glucose unit (a text of the import).</extracomment>
        <translation>Glucosa: %1.</translation>
    </message>
    <message>
        <source>The check was stopped. Change a choice to check the file again.</source>
        <translation>Se detuvo la comprobación. Cambiar una opción para comprobar el archivo de nuevo.</translation>
    </message>
    <message>
        <source>No day in this file is above 12, so its dates read both day first and month first: choose how they are written.</source>
        <translation>Ningún día de este archivo es mayor que 12, así que sus fechas se pueden leer con el día o con el mes primero: elegir cómo están escritas.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Este archivo no se puede importar: %1.</translation>
    </message>
    <message>
        <source>%1 (%2, %3, %4, %5), %6 already in the diary (left out), %7 skipped, %8.</source>
        <extracomment>The preview of a foreign file: %1 the new entries, %2 to %5 what they hold (readings, doses, with carbohydrates, with notes), %6 and %7 counts of entries, %8 the refused rows.</extracomment>
        <translation>%1 (%2, %3, %4, %5), %6 ya en el diario (se omiten), %7 saltadas, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n new entries</source>
        <translation>
            <numerusform>%n registro nuevo</numerusform>
            <numerusform>%n registros nuevos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n medición</numerusform>
            <numerusform>%n mediciones</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n dosis</numerusform>
            <numerusform>%n dosis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <translation>
            <numerusform>%n con hidratos de carbono</numerusform>
            <numerusform>%n con hidratos de carbono</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <translation>
            <numerusform>%n con notas</numerusform>
            <numerusform>%n con notas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows</source>
        <translation>
            <numerusform>%n fila rechazada</numerusform>
            <numerusform>%n filas rechazadas</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 already in the diary (left out), %3.</source>
        <extracomment>The preview of a file: %1 the new entries, %2 a count of entries, %3 the refused rows.</extracomment>
        <translation>%1, %2 ya en el diario (se omiten), %3.</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicamento</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The list of injection sites.</extracomment>
        <translation>Zona de inyección</translation>
    </message>
    <message>
        <source>Refused rows stop the import: mend them in the file, or tick the box above.</source>
        <translation>Las filas rechazadas impiden la importación: corregirlas en el archivo o marcar la casilla de arriba.</translation>
    </message>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Importación</translation>
    </message>
    <message>
        <source>Checking the file...</source>
        <translation>Comprobando el archivo...</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importando los registros...</translation>
    </message>
    <message>
        <source>The import was stopped. Nothing was written; your diary is as it was.</source>
        <translation>Se detuvo la importación. No se escribió nada; el diario está como estaba.</translation>
    </message>
    <message>
        <source>The import could not be done: %1. Nothing was written; your diary is as it was.</source>
        <extracomment>%1 is why (a text of the import).</extracomment>
        <translation>No se pudo hacer la importación: %1. No se escribió nada; el diario está como estaba.</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Importar registros</translation>
    </message>
    <message>
        <source>Entries (*.csv *.jsonl *.json *.txt);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>Registros (*.csv *.jsonl *.json *.txt);;Todos los archivos (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were added to your diary.</source>
        <translation>
            <numerusform>Se añadió %n registro al diario.</numerusform>
            <numerusform>Se añadieron %n registros al diario.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were there already and were left out.</source>
        <translation>
            <numerusform>%n registro ya estaba y se omitió.</numerusform>
            <numerusform>%n registros ya estaban y se omitieron.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows were left out.</source>
        <translation>
            <numerusform>Se omitió %n fila rechazada.</numerusform>
            <numerusform>Se omitieron %n filas rechazadas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tracking</name>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Error: no se encontró ningún registro guardado para eliminar.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the number of the entry in the diary.</extracomment>
        <translation>¿Eliminar %1 definitivamente?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>¡Registro eliminado!</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <extracomment>The entry list&apos;s headings: kept short, the columns are narrow.</extracomment>
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Medicamento</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>Insulin units (the dose).</extracomment>
        <translation>UI</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Zona</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-measured blood glucose: the reading.</extracomment>
        <translatorcomment>Glucemia: etiqueta de la glucosa en sangre.</translatorcomment>
        <translation>Glucemia</translation>
    </message>
    <message>
        <source>Cal</source>
        <extracomment>Calories, shortened.</extracomment>
        <translation>Cal</translation>
    </message>
    <message>
        <source>Carbs</source>
        <extracomment>Carbohydrates, shortened.</extracomment>
        <translation>HC</translation>
    </message>
    <message>
        <source>Decimals may follow a &quot;%1&quot; or a point, as in %2.</source>
        <extracomment>After a number field&apos;s message where decimals are written after a comma: %1 is that separator, %2 an example number written with it.</extracomment>
        <translation>Los decimales pueden ir tras «%1» o tras un punto, como en %2.</translation>
    </message>
    <message>
        <source>Pain Level should be whole number.</source>
        <extracomment>The SMBG (blood glucose) field holds something that is not a number.</extracomment>
        <translation>La glucemia debe ser un número.</translation>
    </message>
    <message>
        <source>Pain Level Previous should be whole number.</source>
        <extracomment>The Calories field holds something that is not a number.</extracomment>
        <translation>Las calorías deben ser un número.</translation>
    </message>
    <message>
        <source>Relief Level should be whole number.</source>
        <extracomment>The A1c field holds something that is not a number.</extracomment>
        <translation>La HbA1c debe ser un número.</translation>
    </message>
    <message>
        <source>Relief Time should be whole number.</source>
        <extracomment>The Carbohydrates field holds something that is not a number.</extracomment>
        <translation>Los hidratos de carbono deben ser un número.</translation>
    </message>
    <message>
        <source>Units should be a number above 0, such as %1, %2 or %3. Leave Units empty when you do not know the dose.</source>
        <extracomment>%1, %2 and %3 are example doses (8, 4.5 and 0.05) as the locale writes them.</extracomment>
        <translation>Las unidades deben ser un número mayor que 0, como %1, %2 o %3. Dejar el campo vacío si no se conoce la dosis.</translation>
    </message>
    <message>
        <source>Did you select your medicine?</source>
        <translation>¿Se ha elegido el medicamento?</translation>
    </message>
    <message>
        <source>Did you select your location?</source>
        <translation>¿Se ha elegido la zona de inyección?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Entry %1 has the time stamp &quot;%2&quot;, which is not a valid date and time.
Date and Time still show what they showed before.</source>
        <extracomment>%1 is the entry&apos;s number, %2 its time stamp as stored.</extracomment>
        <translation>El registro %1 tiene la marca de tiempo «%2», que no es una fecha y hora válidas.
Fecha y Hora siguen mostrando lo que mostraban antes.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. &quot;%2&quot; is no longer in the list of locations. They may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <extracomment>%1 is a medicine&apos;s name, %2 an injection site&apos;s.</extracomment>
        <translation>«%1» ya no está en la lista de medicamentos. «%2» ya no está en la lista de zonas de inyección. Puede que se hayan eliminado o renombrado en otra ventana de Tresvane. Hay que elegir de nuevo; el resto del registro sigue en el formulario.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>«%1» ya no está en la lista de medicamentos. Puede que se haya eliminado o renombrado en otra ventana de Tresvane. Hay que elegir de nuevo; el resto del registro sigue en el formulario.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of locations. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>«%1» ya no está en la lista de zonas de inyección. Puede que se haya eliminado o renombrado en otra ventana de Tresvane. Hay que elegir de nuevo; el resto del registro sigue en el formulario.</translation>
    </message>
    <message>
        <source>Nothing was saved; your entry is still in the form.</source>
        <translation>No se ha guardado nada; el registro sigue en el formulario.</translation>
    </message>
    <message>
        <source>Store %1 units?</source>
        <extracomment>%1 is a dose of insulin above 100 units, asked before it is stored.</extracomment>
        <translation>¿Guardar %1 unidades?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Error - Are all Fields Filled?</source>
        <translation>Error: ¿están rellenados todos los campos?</translation>
    </message>
    <message>
        <source>Error - This entry no longer exists in the diary, so nothing was saved.</source>
        <translation>Error: este registro ya no existe en el diario, así que no se ha guardado nada.</translation>
    </message>
    <message>
        <source>Entry Saved!</source>
        <translation>¡Registro guardado!</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Error: problema al cargar las preferencias.</translation>
    </message>
    <message>
        <source>Tresvane - Suggestion</source>
        <translation>Tresvane: sugerencia</translation>
    </message>
    <message>
        <source>Error: Problem suggesting location.</source>
        <translation>Error: problema al sugerir una zona de inyección.</translation>
    </message>
    <message>
        <source>Anywhere because no recent injections.</source>
        <translation>En cualquier zona, porque no hay inyecciones recientes.</translation>
    </message>
    <message>
        <source>Your furthest/best choices are...

</source>
        <extracomment>Followed by up to three injection sites, each on a line of its own.</extracomment>
        <translation>Las mejores opciones (las que más tiempo llevan sin usarse) son...

</translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>No se ha indicado ningún nombre de base de datos...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>No se puede abrir el archivo de la base de datos...</translation>
    </message>
    <message>
        <source>Discard the entry you have not saved?</source>
        <translation>¿Descartar el registro sin guardar?</translation>
    </message>
    <message>
        <source>No injection</source>
        <extracomment>The first choice of the medicine drop-down: a reading stored without an injection.</extracomment>
        <translation>Sin inyección</translation>
    </message>
</context>
</TS>
