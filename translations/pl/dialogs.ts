<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Nie podano nazwy bazy danych...</translation>
    </message>
    <message>
        <source>Unable to open database file...</source>
        <translation>Nie można otworzyć pliku bazy danych...</translation>
    </message>
    <message>
        <source>Error updating Medicine List...</source>
        <translation>Błąd podczas odświeżania listy leków...</translation>
    </message>
    <message>
        <source>Error updating Location List...</source>
        <translation>Błąd podczas odświeżania listy miejsc wstrzyknięcia...</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Please type a name: an empty name would show as a blank line.</source>
        <translation>Należy wpisać nazwę: pusta nazwa byłaby widoczna jako pusty wiersz.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is already in the list. Please choose another name: entries could never pick a second one.</source>
        <translation>„%1” jest już na liście. Należy wybrać inną nazwę: wpisy nigdy nie mogłyby wybrać drugiej.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this medicine, so it cannot be deleted without hiding them. Rename it instead.</source>
        <translation>
            <numerusform>%n wpis używa tego leku, więc nie można go usunąć bez ukrycia tego wpisu. Zamiast tego można zmienić jego nazwę.</numerusform>
            <numerusform>%n wpisy używają tego leku, więc nie można go usunąć bez ukrycia tych wpisów. Zamiast tego można zmienić jego nazwę.</numerusform>
            <numerusform>%n wpisów używa tego leku, więc nie można go usunąć bez ukrycia tych wpisów. Zamiast tego można zmienić jego nazwę.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries use this site, so it cannot be deleted without hiding them. Rename it instead; a name beginning with &quot;-&quot; takes it off the entry form and keeps its entries.</source>
        <translation>
            <numerusform>%n wpis używa tego miejsca, więc nie można go usunąć bez ukrycia tego wpisu. Zamiast tego można zmienić jego nazwę; nazwa zaczynająca się od „-” usuwa je z formularza wpisu i zachowuje jego wpisy.</numerusform>
            <numerusform>%n wpisy używają tego miejsca, więc nie można go usunąć bez ukrycia tych wpisów. Zamiast tego można zmienić jego nazwę; nazwa zaczynająca się od „-” usuwa je z formularza wpisu i zachowuje jego wpisy.</numerusform>
            <numerusform>%n wpisów używa tego miejsca, więc nie można go usunąć bez ukrycia tych wpisów. Zamiast tego można zmienić jego nazwę; nazwa zaczynająca się od „-” usuwa je z formularza wpisu i zachowuje jego wpisy.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing was changed: the name picked is no longer in the list.</source>
        <translation>Niczego nie zmieniono: wybranej nazwy nie ma już na liście.</translation>
    </message>
    <message>
        <source>Done!</source>
        <translation>Gotowe!</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Błąd: nie znaleziono zapisanego wpisu do usunięcia.</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the medicine&apos;s number in the diary.
----------
%1 is the site&apos;s name.</extracomment>
        <translation>Czy na pewno usunąć %1?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Usunąć wpis?</translation>
    </message>
    <message>
        <source>Error: No entry found to delete.</source>
        <translation>Błąd: nie znaleziono pozycji do usunięcia.</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Usunięto!</translation>
    </message>
    <message>
        <source>Rapid-acting (meals and corrections)</source>
        <extracomment>A kind of medicine: rapid-acting insulin, taken for meals and corrections.</extracomment>
        <translation>Szybkodziałająca (posiłki, korekty)</translation>
    </message>
    <message>
        <source>Long-acting (basal)</source>
        <extracomment>A kind of medicine: long-acting (basal) insulin.</extracomment>
        <translation>Długodziałająca (bazalna)</translation>
    </message>
    <message>
        <source>Mixed</source>
        <extracomment>A kind of medicine: premixed insulin.</extracomment>
        <translatorcomment>Insulina mieszanka (mieszanka insulin o różnym czasie działania).</translatorcomment>
        <translation>Mieszanka</translation>
    </message>
    <message>
        <source>Other (not insulin)</source>
        <translation>Inny lek (nie insulina)</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Błąd: problem z wczytaniem preferencji.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>No database name entered...</source>
        <translation>Nie podano nazwy bazy danych...</translation>
    </message>
    <message>
        <source>The whole diary</source>
        <translation>Cały dzienniczek</translation>
    </message>
    <message>
        <source>Between dates</source>
        <translation>Między datami</translation>
    </message>
    <message>
        <source>Export entries</source>
        <translation>Eksportuj wpisy</translation>
    </message>
    <message>
        <source>CSV (*.csv);;JSON Lines (*.jsonl *.json);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>CSV (*.csv);;JSON Lines (*.jsonl *.json);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>Tresvane cannot write to the folder of %1 (%2). Please choose another place.</source>
        <extracomment>%1 is the file chosen, %2 the system&apos;s reason.</extracomment>
        <translation>Tresvane nie może zapisywać w folderze pliku %1 (%2). Należy wybrać inne miejsce.</translation>
    </message>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Eksport</translation>
    </message>
    <message>
        <source>Writing the entries...</source>
        <translation>Zapisywanie wpisów...</translation>
    </message>
    <message>
        <source>the file could not be written (the disk may be full)</source>
        <extracomment>Shown after &quot;The export could not be written to &lt;file&gt;: &quot;.</extracomment>
        <translation>nie można zapisać pliku (dysk może być pełny)</translation>
    </message>
    <message>
        <source>The export was stopped; no file was written.</source>
        <translation>Eksport przerwano; nie zapisano żadnego pliku.</translation>
    </message>
    <message>
        <source>The export could not be written to %1: %2. No file was written.</source>
        <extracomment>%1 is the file chosen, %2 the reason.</extracomment>
        <translation>Nie można zapisać eksportu do %1: %2. Nie zapisano żadnego pliku.</translation>
    </message>
    <message numerus="yes">
        <source>%n entries are now in %1.</source>
        <extracomment>%1 is the file written.</extracomment>
        <translation>
            <numerusform>%n wpis jest teraz w pliku %1.</numerusform>
            <numerusform>%n wpisy są teraz w pliku %1.</numerusform>
            <numerusform>%n wpisów jest teraz w pliku %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>The name does not end in .csv or .jsonl, so they were written as CSV.</source>
        <translation>Nazwa nie kończy się na .csv ani .jsonl, więc zapisano je jako CSV.</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(none)</source>
        <extracomment>The first choice of a drop-down that may be left empty (no column, no medicine, no site).</extracomment>
        <translation>(brak)</translation>
    </message>
    <message>
        <source>year-month-day</source>
        <translation>rok-miesiąc-dzień</translation>
    </message>
    <message>
        <source>day/month/year</source>
        <translation>dzień/miesiąc/rok</translation>
    </message>
    <message>
        <source>month/day/year</source>
        <translation>miesiąc/dzień/rok</translation>
    </message>
    <message>
        <source>skipped: %1</source>
        <extracomment>%1 is why the rows were skipped (a text of the import), the line is that of the first.</extracomment>
        <translation>pominięty: %1</translation>
    </message>
    <message numerus="yes">
        <source>skipped: %1 (%n rows, this the first)</source>
        <translation>
            <numerusform>pominięte: %1 (%n wiersz, to pierwszy z nich)</numerusform>
            <numerusform>pominięte: %1 (%n wiersze, to pierwszy z nich)</numerusform>
            <numerusform>pominięte: %1 (%n wierszy, to pierwszy z nich)</numerusform>
        </translation>
    </message>
    <message>
        <source>No database name entered...</source>
        <translation>Nie podano nazwy bazy danych...</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: %2.</source>
        <extracomment>%1 is the file, %2 why it cannot be read.</extracomment>
        <translation>Tresvane nie może odczytać %1: %2.</translation>
    </message>
    <message>
        <source>Tresvane cannot read %1: it is a JSON file, but not one Tresvane knows. It reads its own JSON Lines export and the JSON files of Nightscout, xDrip+ and AndroidAPS.</source>
        <translation>Tresvane nie może odczytać %1: to plik JSON, ale nie taki, który Tresvane zna. Program odczytuje własny eksport JSON Lines oraz pliki JSON z Nightscout, xDrip+ i AndroidAPS.</translation>
    </message>
    <message>
        <source>Tresvane cannot import %1: %2. Nothing was written.</source>
        <extracomment>%1 is the file, %2 why it cannot be imported.</extracomment>
        <translation>Tresvane nie może zaimportować %1: %2. Niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Tresvane&apos;s CSV</source>
        <translation>CSV programu Tresvane</translation>
    </message>
    <message>
        <source>JSON Lines</source>
        <translation>JSON Lines</translation>
    </message>
    <message>
        <source>another program&apos;s CSV</source>
        <translation>CSV innego programu</translation>
    </message>
    <message>
        <source>Line</source>
        <extracomment>The refused rows&apos; headings: the line in the file, and why it was refused.</extracomment>
        <translation>Wiersz</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Powód</translation>
    </message>
    <message>
        <source>List</source>
        <extracomment>The headings of the names the import adds: the list (medicines or sites) and the name.</extracomment>
        <translation>Lista</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Copy refused rows</source>
        <translation>Kopiuj odrzucone wiersze</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>delimiter</comment>
        <extracomment>The delimiter between a CSV file&apos;s columns.</extracomment>
        <translation>przecinek</translation>
    </message>
    <message>
        <source>semicolon</source>
        <translation>średnik</translation>
    </message>
    <message>
        <source>tab</source>
        <translation>tabulator</translation>
    </message>
    <message>
        <source>point</source>
        <extracomment>What comes before a number&apos;s decimals in the file: a point (6.1).</extracomment>
        <translation>kropka</translation>
    </message>
    <message>
        <source>comma</source>
        <comment>decimal</comment>
        <extracomment>What comes before a number&apos;s decimals in the file: a comma (6,1).</extracomment>
        <translation>przecinek</translation>
    </message>
    <message>
        <source>(not said)</source>
        <extracomment>The file does not say the glucose unit.</extracomment>
        <translation>(nie podano)</translation>
    </message>
    <message>
        <source>(column %1)</source>
        <extracomment>A column of the file without a title; %1 is its number.</extracomment>
        <translation>(kolumna %1)</translation>
    </message>
    <message>
        <source>Read as: %1; glucose: %2</source>
        <extracomment>%1 describes how the columns are read, %2 the glucose unit (both texts of the import).</extracomment>
        <translation>Odczyt: %1; glukoza: %2</translation>
    </message>
    <message>
        <source>Glucose: %1.</source>
        <extracomment>%1 describes the glucose unit (a text of the import).</extracomment>
        <translation>Glukoza: %1.</translation>
    </message>
    <message>
        <source>The check was stopped. Change a choice to check the file again.</source>
        <translation>Sprawdzanie przerwano. Zmiana dowolnego wyboru sprawdzi plik ponownie.</translation>
    </message>
    <message>
        <source>No day in this file is above 12, so its dates read both day first and month first: choose how they are written.</source>
        <translation>Żaden dzień w tym pliku nie przekracza 12, więc daty można odczytać z dniem lub z miesiącem na początku: należy wybrać, jak są zapisane.</translation>
    </message>
    <message>
        <source>This file cannot be imported: %1.</source>
        <translation>Nie można zaimportować tego pliku: %1.</translation>
    </message>
    <message>
        <source>%1 (%2, %3, %4, %5), %6 already in the diary (left out), %7 skipped, %8.</source>
        <extracomment>The preview of a foreign file: %1 the new entries, %2 to %5 what they hold (readings, doses, with carbohydrates, with notes), %6 and %7 counts of entries, %8 the refused rows.</extracomment>
        <translation>%1 (%2, %3, %4, %5), %6 już w dzienniczku (pominięte), pominięte wiersze: %7, %8.</translation>
    </message>
    <message numerus="yes">
        <source>%n new entries</source>
        <translatorcomment>Trzy formy: 1 nowy wpis, 2–4 nowe wpisy, 5+ nowych wpisów.</translatorcomment>
        <translation>
            <numerusform>%n nowy wpis</numerusform>
            <numerusform>%n nowe wpisy</numerusform>
            <numerusform>%n nowych wpisów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n readings</source>
        <translation>
            <numerusform>%n pomiar</numerusform>
            <numerusform>%n pomiary</numerusform>
            <numerusform>%n pomiarów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n doses</source>
        <translation>
            <numerusform>%n dawka</numerusform>
            <numerusform>%n dawki</numerusform>
            <numerusform>%n dawek</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with carbohydrates</source>
        <translation>
            <numerusform>%n z węglowodanami</numerusform>
            <numerusform>%n z węglowodanami</numerusform>
            <numerusform>%n z węglowodanami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n with notes</source>
        <translation>
            <numerusform>%n z notatkami</numerusform>
            <numerusform>%n z notatkami</numerusform>
            <numerusform>%n z notatkami</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows</source>
        <translation>
            <numerusform>%n odrzucony wiersz</numerusform>
            <numerusform>%n odrzucone wiersze</numerusform>
            <numerusform>%n odrzuconych wierszy</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, %2 already in the diary (left out), %3.</source>
        <extracomment>The preview of a file: %1 the new entries, %2 a count of entries, %3 the refused rows.</extracomment>
        <translation>%1, %2 już w dzienniczku (pominięte), %3.</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Lek</translation>
    </message>
    <message>
        <source>Site</source>
        <extracomment>The list of injection sites.</extracomment>
        <translation>Miejsce wstrzyknięcia</translation>
    </message>
    <message>
        <source>Refused rows stop the import: mend them in the file, or tick the box above.</source>
        <translation>Odrzucone wiersze wstrzymują import: należy je poprawić w pliku lub zaznaczyć pole powyżej.</translation>
    </message>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Import</translation>
    </message>
    <message>
        <source>Checking the file...</source>
        <translation>Sprawdzanie pliku...</translation>
    </message>
    <message>
        <source>Importing the entries...</source>
        <translation>Importowanie wpisów...</translation>
    </message>
    <message>
        <source>The import was stopped. Nothing was written; your diary is as it was.</source>
        <translation>Import przerwano. Niczego nie zapisano; dzienniczek pozostał bez zmian.</translation>
    </message>
    <message>
        <source>The import could not be done: %1. Nothing was written; your diary is as it was.</source>
        <extracomment>%1 is why (a text of the import).</extracomment>
        <translation>Nie udało się zaimportować: %1. Niczego nie zapisano; dzienniczek pozostał bez zmian.</translation>
    </message>
    <message>
        <source>Import entries</source>
        <translation>Importuj wpisy</translation>
    </message>
    <message>
        <source>Entries (*.csv *.jsonl *.json *.txt);;All files (*)</source>
        <extracomment>The file dialog&apos;s filters, separated by &quot;;;&quot;: translate the names only, keep the patterns in brackets.</extracomment>
        <translation>Wpisy (*.csv *.jsonl *.json *.txt);;Wszystkie pliki (*)</translation>
    </message>
    <message numerus="yes">
        <source>%n entries were added to your diary.</source>
        <translation>
            <numerusform>Dodano do dzienniczka %n wpis.</numerusform>
            <numerusform>Dodano do dzienniczka %n wpisy.</numerusform>
            <numerusform>Dodano do dzienniczka %n wpisów.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n entries were there already and were left out.</source>
        <translation>
            <numerusform>%n wpis był już w dzienniczku i został pominięty.</numerusform>
            <numerusform>%n wpisy były już w dzienniczku i zostały pominięte.</numerusform>
            <numerusform>%n wpisów było już w dzienniczku i zostało pominiętych.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n refused rows were left out.</source>
        <translation>
            <numerusform>Pominięto %n odrzucony wiersz.</numerusform>
            <numerusform>Pominięto %n odrzucone wiersze.</numerusform>
            <numerusform>Pominięto %n odrzuconych wierszy.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Tracking</name>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Error: No saved entry found to delete.</source>
        <translation>Błąd: nie znaleziono zapisanego wpisu do usunięcia.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Are you sure you wish to delete %1?</source>
        <extracomment>%1 is the number of the entry in the diary.</extracomment>
        <translation>Czy na pewno usunąć %1?</translation>
    </message>
    <message>
        <source>Delete Entry?</source>
        <translation>Usunąć wpis?</translation>
    </message>
    <message>
        <source>Deleted!</source>
        <translation>Wpis usunięty!</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <extracomment>The entry list&apos;s headings: kept short, the columns are narrow.</extracomment>
        <translation>Data i godzina</translation>
    </message>
    <message>
        <source>Medicine</source>
        <translation>Lek</translation>
    </message>
    <message>
        <source>Units</source>
        <extracomment>Insulin units (the dose).</extracomment>
        <translatorcomment>Skrót od „jednostki”; kolumna jest wąska.</translatorcomment>
        <translation>Jedn.</translation>
    </message>
    <message>
        <source>Location</source>
        <extracomment>The injection site.</extracomment>
        <translation>Miejsce</translation>
    </message>
    <message>
        <source>SMBG</source>
        <extracomment>Self-measured blood glucose: the reading.</extracomment>
        <translation>Glikemia</translation>
    </message>
    <message>
        <source>Cal</source>
        <extracomment>Calories, shortened.</extracomment>
        <translation>Kal</translation>
    </message>
    <message>
        <source>Carbs</source>
        <extracomment>Carbohydrates, shortened.</extracomment>
        <translation>Węgl.</translation>
    </message>
    <message>
        <source>Decimals may follow a &quot;%1&quot; or a point, as in %2.</source>
        <extracomment>After a number field&apos;s message where decimals are written after a comma: %1 is that separator, %2 an example number written with it.</extracomment>
        <translation>Część dziesiętną można oddzielić znakiem „%1” lub kropką, np. %2.</translation>
    </message>
    <message>
        <source>Pain Level should be whole number.</source>
        <extracomment>The SMBG (blood glucose) field holds something that is not a number.</extracomment>
        <translatorcomment>Angielski komunikat nazywa dawne pole; tłumaczenie mówi, czym pole jest dziś: glikemia.</translatorcomment>
        <translation>Glikemia powinna być liczbą.</translation>
    </message>
    <message>
        <source>Pain Level Previous should be whole number.</source>
        <extracomment>The Calories field holds something that is not a number.</extracomment>
        <translation>Kalorie powinny być liczbą.</translation>
    </message>
    <message>
        <source>Relief Level should be whole number.</source>
        <extracomment>The A1c field holds something that is not a number.</extracomment>
        <translation>HbA1c powinno być liczbą.</translation>
    </message>
    <message>
        <source>Relief Time should be whole number.</source>
        <extracomment>The Carbohydrates field holds something that is not a number.</extracomment>
        <translation>Węglowodany powinny być liczbą.</translation>
    </message>
    <message>
        <source>Units should be a number above 0, such as %1, %2 or %3. Leave Units empty when you do not know the dose.</source>
        <extracomment>%1, %2 and %3 are example doses (8, 4.5 and 0.05) as the locale writes them.</extracomment>
        <translation>Liczba jednostek powinna być większa od 0, np. %1, %2 lub %3. Jeśli dawka nie jest znana, pole należy zostawić puste.</translation>
    </message>
    <message>
        <source>Did you select your medicine?</source>
        <translation>Czy wybrano lek?</translation>
    </message>
    <message>
        <source>Did you select your location?</source>
        <translation>Czy wybrano miejsce wstrzyknięcia?</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message>
        <source>Entry %1 has the time stamp &quot;%2&quot;, which is not a valid date and time.
Date and Time still show what they showed before.</source>
        <extracomment>%1 is the entry&apos;s number, %2 its time stamp as stored.</extracomment>
        <translation>Wpis %1 ma znacznik czasu „%2”, który nie jest prawidłową datą i godziną.
Pola Data i Godzina nadal pokazują to, co wcześniej.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. &quot;%2&quot; is no longer in the list of locations. They may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <extracomment>%1 is a medicine&apos;s name, %2 an injection site&apos;s.</extracomment>
        <translation>„%1” nie ma już na liście leków. „%2” nie ma już na liście miejsc wstrzyknięcia. Mogły zostać usunięte lub przemianowane w innym oknie programu Tresvane. Należy wybrać ponownie; reszta wpisu nadal jest w formularzu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of medicines. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>„%1” nie ma już na liście leków. Mógł zostać usunięty lub przemianowany w innym oknie programu Tresvane. Należy wybrać ponownie; reszta wpisu nadal jest w formularzu.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no longer in the list of locations. It may have been removed or renamed in another Tresvane window. Please choose again; the rest of your entry is still in the form.</source>
        <translation>„%1” nie ma już na liście miejsc wstrzyknięcia. Mogło zostać usunięte lub przemianowane w innym oknie programu Tresvane. Należy wybrać ponownie; reszta wpisu nadal jest w formularzu.</translation>
    </message>
    <message>
        <source>Nothing was saved; your entry is still in the form.</source>
        <translation>Niczego nie zapisano; wpis nadal jest w formularzu.</translation>
    </message>
    <message>
        <source>Store %1 units?</source>
        <extracomment>%1 is a dose of insulin above 100 units, asked before it is stored.</extracomment>
        <translation>Zapisać dawkę %1 j.?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Error - Are all Fields Filled?</source>
        <translation>Błąd – czy wszystkie pola są wypełnione?</translation>
    </message>
    <message>
        <source>Error - This entry no longer exists in the diary, so nothing was saved.</source>
        <translation>Błąd – tego wpisu nie ma już w dzienniczku, więc niczego nie zapisano.</translation>
    </message>
    <message>
        <source>Entry Saved!</source>
        <translation>Wpis został zapisany!</translation>
    </message>
    <message>
        <source>Error: Problem loading preferences.</source>
        <translation>Błąd: problem z wczytaniem preferencji.</translation>
    </message>
    <message>
        <source>Tresvane - Suggestion</source>
        <translation>Tresvane – sugestia</translation>
    </message>
    <message>
        <source>Error: Problem suggesting location.</source>
        <translation>Błąd: problem z zaproponowaniem miejsca wstrzyknięcia.</translation>
    </message>
    <message>
        <source>Anywhere because no recent injections.</source>
        <translation>Dowolne miejsce, bo nie było ostatnio wstrzyknięć.</translation>
    </message>
    <message>
        <source>Your furthest/best choices are...

</source>
        <extracomment>Followed by up to three injection sites, each on a line of its own.</extracomment>
        <translation>Najlepsze miejsca (najdłużej nieużywane) to...

</translation>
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
        <source>Discard the entry you have not saved?</source>
        <translation>Odrzucić niezapisany wpis?</translation>
    </message>
    <message>
        <source>No injection</source>
        <extracomment>The first choice of the medicine drop-down: a reading stored without an injection.</extracomment>
        <translatorcomment>Forma „Bez wstrzyknięcia” pasuje do listy leków (wybór zamiast leku).</translatorcomment>
        <translation>Bez wstrzyknięcia</translation>
    </message>
</context>
</TS>
