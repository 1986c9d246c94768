<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>MenuEntry</name>
    <message>
        <source>Diabetes Diary</source>
        <translation>Dzienniczek diabetyka</translation>
    </message>
    <message>
        <source>Record injections and blood glucose readings, and see how they go</source>
        <translation>Zapisuj wstrzyknięcia i pomiary glikemii i zobacz, jak się zmieniają</translation>
    </message>
    <message>
        <source>diabetes;diary;insulin;glucose;injection;blood sugar;A1c;</source>
        <extracomment>Search words of the menu entry: keep the semicolons, add your language&apos;s words for these.</extracomment>
        <translation>cukrzyca;dzienniczek;insulina;glukoza;glikemia;wstrzyknięcie;cukier;HbA1c;diabetes;diary;</translation>
    </message>
    <message>
        <source>Diabetes diary for injections and blood glucose</source>
        <translation>Dzienniczek diabetyka do wstrzyknięć i pomiarów glikemii</translation>
    </message>
    <message>
        <source>Tresvane is a diabetes diary for the desktop. For every injection or measurement you record one entry: date and time, medicine and dose, injection site, blood glucose, calories, A1c, carbohydrates and notes. Entries are listed newest first, can be recalled for correction, deleted and searched by text.</source>
        <translation>Tresvane to dzienniczek diabetyka na komputer. Przy każdym wstrzyknięciu lub pomiarze zapisuje się jeden wpis: datę i godzinę, lek i dawkę, miejsce wstrzyknięcia, glikemię, kalorie, HbA1c, węglowodany i notatki. Wpisy są wyświetlane od najnowszego; można je przywołać do poprawy, usunąć i wyszukać po tekście.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Funkcje:</translation>
    </message>
    <message>
        <source>suggests the injection sites you rested longest, to help you rotate them</source>
        <translation>podpowiada miejsca wstrzyknięć, które najdłużej odpoczywały, aby ułatwić ich zmienianie</translation>
    </message>
    <message>
        <source>reports of a period: statistics, glucose over time and by time of day, time in range, lows and a map of the injection sites</source>
        <translation>raporty z wybranego okresu: statystyki, glikemia w czasie i według pory dnia, czas w zakresie docelowym, hipoglikemie i mapa miejsc wstrzyknięć</translation>
    </message>
    <message>
        <source>export and import as CSV or JSON Lines, and import of the files of glucose meters, sensors and other diabetes apps</source>
        <translation>eksport i import w formacie CSV lub JSON Lines oraz import plików z glukometrów, sensorów i innych aplikacji dla diabetyków</translation>
    </message>
    <message>
        <source>speaks English, German, French, Spanish, Italian, Dutch and Polish, with numbers and dates as you write them</source>
        <translation>mówi po polsku, angielsku, niemiecku, francusku, hiszpańsku, włosku i niderlandzku, a liczby i daty zapisuje tak, jak je piszesz</translation>
    </message>
    <message>
        <source>a checked backup of the diary every day</source>
        <translation>codziennie sprawdzona kopia zapasowa dzienniczka</translation>
    </message>
    <message>
        <source>The figures are there to help you and your care team talk about how things are going; they are not advice.</source>
        <translation>Liczby mają pomóc Tobie i Twojemu zespołowi terapeutycznemu rozmawiać o tym, jak idzie leczenie; nie są poradą medyczną.</translation>
    </message>
    <message>
        <source>The diary window with a few entries</source>
        <translation>Okno dzienniczka z kilkoma wpisami</translation>
    </message>
    <message>
        <source>The Reports window on 90 days of readings</source>
        <translation>Okno raportów z pomiarami z 90 dni</translation>
    </message>
    <message>
        <source>The first release as an installable program: a menu entry, manual pages and a Debian package.</source>
        <translation>Pierwsze wydanie jako program do zainstalowania: pozycja w menu, strony podręcznika i pakiet Debiana.</translation>
    </message>
</context>
</TS>
