<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>AboutWindow</name>
    <message>
        <source>About Tresvane</source>
        <translation>O programie Tresvane</translation>
    </message>
    <message>
        <source>Tresvane - Diabetes v1.01</source>
        <extracomment>The program&apos;s name and version: keep &quot;Tresvane&quot; and &quot;v1.01&quot;.</extracomment>
        <translation>Tresvane - Cukrzyca v1.01</translation>
    </message>
    <message>
        <source>Copyright (C) 2026 the Tresvane team</source>
        <extracomment>Keep &quot;(C)&quot;, the year and the name Tresvane.</extracomment>
        <translation>Copyright (C) 2026 zespół Tresvane</translation>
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
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>ConfigureWindow</name>
    <message>
        <source>Configuration</source>
        <translation>Konfiguracja</translation>
    </message>
    <message>
        <source>Remember last medication and suggest on startup?</source>
        <translation>Zapamiętać ostatni lek i podpowiadać go przy uruchomieniu?</translation>
    </message>
    <message>
        <source>Suggest furthest location on startup?</source>
        <translation>Podpowiadać przy uruchomieniu najdawniej używane miejsce?</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wyczyść</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Kind:</source>
        <translation>Rodzaj:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Medicines</source>
        <translation>Leki</translation>
    </message>
    <message>
        <source>Locations</source>
        <translation>Miejsca wstrzyknięć</translation>
    </message>
    <message>
        <source>Issue Warnings?</source>
        <extracomment>A check box kept hidden.</extracomment>
        <translation>Pokazywać ostrzeżenia?</translation>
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
        <translation>Nie udało się utworzyć nowego dzienniczka: %1 nie jest już pustym plikiem.</translation>
    </message>
    <message>
        <source>The new diary could not be made in %1.</source>
        <translation>Nie udało się utworzyć nowego dzienniczka w %1.</translation>
    </message>
    <message>
        <source>%1.

Make a new, empty diary in its place?</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop).</extracomment>
        <translation>%1.

Utworzyć w jego miejscu nowy, pusty dzienniczek?</translation>
    </message>
    <message>
        <source>Make a new diary</source>
        <translation>Utwórz nowy dzienniczek</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Zakończ</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

Najnowsza kopia zapasowa, utworzona %2, zawiera %n wpis. Przywrócić ją? Plik %3 w obecnej postaci zostanie zachowany jako %4.</numerusform>
            <numerusform>%1.

Najnowsza kopia zapasowa, utworzona %2, zawiera %n wpisy. Przywrócić ją? Plik %3 w obecnej postaci zostanie zachowany jako %4.</numerusform>
            <numerusform>%1.

Najnowsza kopia zapasowa, utworzona %2, zawiera %n wpisów. Przywrócić ją? Plik %3 w obecnej postaci zostanie zachowany jako %4.</numerusform>
        </translation>
    </message>
    <message>
        <source>The backup could not be restored: %1.</source>
        <translation>Nie udało się przywrócić kopii zapasowej: %1.</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Przywróć</translation>
    </message>
    <message numerus="yes">
        <source>%1.

The latest backup, made on %2, holds %n entries. Restore it? %3 as it is now will be kept as %4.

Or make a new, empty diary in its place.</source>
        <extracomment>%1 is what is wrong with the diary file (a sentence without its full stop), %2 when the backup was made, %3 the diary&apos;s file name, %4 the name the file is kept under.</extracomment>
        <translation>
            <numerusform>%1.

Najnowsza kopia zapasowa, utworzona %2, zawiera %n wpis. Przywrócić ją? Plik %3 w obecnej postaci zostanie zachowany jako %4.

Można też utworzyć w jego miejscu nowy, pusty dzienniczek.</numerusform>
            <numerusform>%1.

Najnowsza kopia zapasowa, utworzona %2, zawiera %n wpisy. Przywrócić ją? Plik %3 w obecnej postaci zostanie zachowany jako %4.

Można też utworzyć w jego miejscu nowy, pusty dzienniczek.</numerusform>
            <numerusform>%1.

Najnowsza kopia zapasowa, utworzona %2, zawiera %n wpisów. Przywrócić ją? Plik %3 w obecnej postaci zostanie zachowany jako %4.

Można też utworzyć w jego miejscu nowy, pusty dzienniczek.</numerusform>
        </translation>
    </message>
    <message>
        <source>Error - %1</source>
        <extracomment>%1 is the reason, a whole sentence.</extracomment>
        <translation>Błąd - %1</translation>
    </message>
    <message>
        <source>Your diary was upgraded; the copy of it as it was is in backups/</source>
        <extracomment>&quot;backups/&quot; is the name of a folder: keep it.</extracomment>
        <translation>Dzienniczek został zaktualizowany; kopia w poprzedniej postaci znajduje się w backups/</translation>
    </message>
    <message>
        <source>Because no backup could be made, your diary was not upgraded to hold insulin doses, and entries cannot be saved until it is.</source>
        <translation>Ponieważ nie udało się utworzyć kopii zapasowej, dzienniczek nie został zaktualizowany do przechowywania dawek insuliny i do tego czasu nie można zapisywać wpisów.</translation>
    </message>
    <message>
        <source>Today&apos;s backup of the diary could not be made: %1.

The diary itself is unchanged.</source>
        <translation>Nie udało się utworzyć dzisiejszej kopii zapasowej dzienniczka: %1.

Sam dzienniczek pozostał bez zmian.</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Tresvane - Export</source>
        <translation>Tresvane - Eksport</translation>
    </message>
    <message>
        <source>Entries:</source>
        <translation>Wpisy:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>The file&apos;s name ending chooses the format: .csv or .jsonl.</source>
        <translation>Rozszerzenie nazwy pliku wybiera format: .csv lub .jsonl.</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>FindWindow</name>
    <message>
        <source>Find Entry</source>
        <translation>Znajdź wpis</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Uwzględniaj wielkość liter</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>Tresvane - Import</source>
        <translation>Tresvane - Import</translation>
    </message>
    <message>
        <source>Columns of this file</source>
        <translation>Kolumny tego pliku</translation>
    </message>
    <message>
        <source>Doses and dates of this file</source>
        <translation>Dawki i daty tego pliku</translation>
    </message>
    <message>
        <source>Rapid-acting insulin:</source>
        <translation>Insulina szybkodziałająca:</translation>
    </message>
    <message>
        <source>Long-acting insulin:</source>
        <translation>Insulina długodziałająca:</translation>
    </message>
    <message>
        <source>Dates:</source>
        <extracomment>How the dates of the imported file are written (day before month or month before day).</extracomment>
        <translation>Daty:</translation>
    </message>
    <message>
        <source>Date and time:</source>
        <translation>Data i godzina:</translation>
    </message>
    <message>
        <source>Date order:</source>
        <translation>Kolejność daty:</translation>
    </message>
    <message>
        <source>Delimiter:</source>
        <extracomment>The character between the columns of the imported file (comma, semicolon, tab).</extracomment>
        <translation>Separator:</translation>
    </message>
    <message>
        <source>Glucose:</source>
        <translation>Glikemia:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Węglowodany:</translation>
    </message>
    <message>
        <source>Decimal:</source>
        <extracomment>The decimal separator of the numbers in the imported file (point or comma).</extracomment>
        <translation>Separator dziesiętny:</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notatki:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>Refused and skipped rows (line and reason):</source>
        <translation>Odrzucone i pominięte wiersze (wiersz i powód):</translation>
    </message>
    <message>
        <source>Names to add:</source>
        <translation>Nazwy do dodania:</translation>
    </message>
    <message>
        <source>Medicine for rows that name none:</source>
        <translation>Lek dla wierszy bez leku:</translation>
    </message>
    <message>
        <source>Site for rows that name none:</source>
        <translation>Miejsce dla wierszy bez miejsca:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Import the sound rows and leave the refused ones out</source>
        <translation>Importuj poprawne wiersze i pomiń odrzucone</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Tresvane - Diabetes</source>
        <translation>Tresvane - Cukrzyca</translation>
    </message>
    <message>
        <source>Quick Entry</source>
        <translation>Szybki wpis</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>Date:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Time:</source>
        <translation>Godzina:</translation>
    </message>
    <message>
        <source>SMBG:</source>
        <extracomment>Self-monitored blood glucose: the reading of the meter. The field is narrow: keep it short (&quot;BZ:&quot; in German).</extracomment>
        <translation>Glikemia:</translation>
    </message>
    <message>
        <source>Calories:</source>
        <translation>Kalorie:</translation>
    </message>
    <message>
        <source>A1c:</source>
        <extracomment>The lab value HbA1c, in percent. Keep it short.</extracomment>
        <translation>HbA1c:</translation>
    </message>
    <message>
        <source>Carbohydrates:</source>
        <translation>Węglowodany:</translation>
    </message>
    <message>
        <source>Medicine:</source>
        <translation>Lek:</translation>
    </message>
    <message>
        <source>Units:</source>
        <extracomment>The dose of the medicine, in insulin units. Keep it short.</extracomment>
        <translation>Jednostki:</translation>
    </message>
    <message>
        <source>Location:</source>
        <extracomment>Where the injection went (the injection site).</extracomment>
        <translation>Miejsce:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Znajdź</translation>
    </message>
    <message>
        <source>New/Suggest</source>
        <extracomment>Clears the form for a new entry and suggests the medicine and site. The button is narrow: keep it short.</extracomment>
        <translation>Nowy/Podpowiedz</translation>
    </message>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source>Configure</source>
        <translation>Konfiguruj</translation>
    </message>
    <message>
        <source>Reports...</source>
        <translation>Raporty...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Eksportuj...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importuj...</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>ReportsWindow</name>
    <message>
        <source>Tresvane - Reports</source>
        <translation>Tresvane - Raporty</translation>
    </message>
    <message>
        <source>Period:</source>
        <translation>Okres:</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>Od:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>Do:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>Jednostka:</translation>
    </message>
    <message>
        <source>Target range from:</source>
        <translation>Zakres docelowy od:</translation>
    </message>
    <message>
        <source>to:</source>
        <translation>do:</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Lows</source>
        <extracomment>Heading of the list of hypoglycaemias (glucose below the target range).</extracomment>
        <translation>Hipoglikemie</translation>
    </message>
    <message>
        <source>Lab A1c</source>
        <translation>HbA1c z laboratorium</translation>
    </message>
    <message>
        <source>Glucose over time</source>
        <translation>Glikemia w czasie</translation>
    </message>
    <message>
        <source>Time of day (modal day)</source>
        <extracomment>A chart of every day&apos;s readings laid over one day of 24 hours.</extracomment>
        <translation>Pora dnia (doba modalna)</translation>
    </message>
    <message>
        <source>Daily insulin</source>
        <translation>Insulina dzienna</translation>
    </message>
    <message>
        <source>Readings in each range</source>
        <translation>Pomiary w każdym zakresie</translation>
    </message>
    <message>
        <source>Injection sites: days since last use</source>
        <translation>Miejsca wstrzyknięć: dni od ostatniego użycia</translation>
    </message>
    <message>
        <source>Other sites</source>
        <translation>Inne miejsca</translation>
    </message>
    <message>
        <source>Name on the report:</source>
        <translation>Imię i nazwisko na raporcie:</translation>
    </message>
    <message>
        <source>Paper:</source>
        <extracomment>The paper size of the printed report (A4, Letter).</extracomment>
        <translation>Papier:</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Save PDF...</source>
        <translation>Zapisz PDF...</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Drukuj...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <source>&amp;About VQ Revudez...</source>
        <extracomment>The About item of the main window&apos;s system menu; &quot;VQ Revudez&quot; is a name: keep it.</extracomment>
        <translation>&amp;O VQ Revudez...</translation>
    </message>
    <message>
        <source>Error - The diary could not be written (it may be locked by another program, read-only or damaged).</source>
        <translation>Błąd - Nie udało się zapisać dzienniczka (może być zablokowany przez inny program, tylko do odczytu lub uszkodzony).</translation>
    </message>
</context>
</TS>
