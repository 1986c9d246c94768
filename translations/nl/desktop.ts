<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>MenuEntry</name>
    <message>
        <source>Diabetes Diary</source>
        <translation>Diabetesdagboek</translation>
    </message>
    <message>
        <source>Record injections and blood glucose readings, and see how they go</source>
        <translation>Injecties en bloedglucosemetingen vastleggen, en zien hoe het gaat</translation>
    </message>
    <message>
        <source>diabetes;diary;insulin;glucose;injection;blood sugar;A1c;</source>
        <extracomment>Search words of the menu entry: keep the semicolons, add your language&apos;s words for these.</extracomment>
        <translation>diabetes;dagboek;insuline;glucose;bloedglucose;injectie;bloedsuiker;HbA1c;diary;</translation>
    </message>
    <message>
        <source>Diabetes diary for injections and blood glucose</source>
        <translation>Diabetesdagboek voor injecties en bloedglucose</translation>
    </message>
    <message>
        <source>Tresvane is a diabetes diary for the desktop. For every injection or measurement you record one entry: date and time, medicine and dose, injection site, blood glucose, calories, A1c, carbohydrates and notes. Entries are listed newest first, can be recalled for correction, deleted and searched by text.</source>
        <translation>Tresvane is een diabetesdagboek voor de computer. Voor elke injectie of meting leg je één invoer vast: datum en tijd, medicijn en dosis, injectieplaats, bloedglucose, calorieën, HbA1c, koolhydraten en notities. De invoer staat met de nieuwste bovenaan, kan worden teruggehaald om te verbeteren, verwijderd en op tekst doorzocht.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Functies:</translation>
    </message>
    <message>
        <source>suggests the injection sites you rested longest, to help you rotate them</source>
        <translation>stelt de injectieplaatsen voor die het langst hebben gerust, zodat je ze makkelijker afwisselt</translation>
    </message>
    <message>
        <source>reports of a period: statistics, glucose over time and by time of day, time in range, lows and a map of the injection sites</source>
        <translation>rapporten over een periode: statistieken, bloedglucose in de tijd en per tijdstip van de dag, tijd binnen bereik, hypo&apos;s en een kaart van de injectieplaatsen</translation>
    </message>
    <message>
        <source>export and import as CSV or JSON Lines, and import of the files of glucose meters, sensors and other diabetes apps</source>
        <translation>export en import als CSV of JSON Lines, en import van de bestanden van bloedglucosemeters, sensoren en andere diabetes-apps</translation>
    </message>
    <message>
        <source>speaks English, German, French, Spanish, Italian, Dutch and Polish, with numbers and dates as you write them</source>
        <translation>spreekt Nederlands, Engels, Duits, Frans, Spaans, Italiaans en Pools, met getallen en datums zoals jij ze schrijft</translation>
    </message>
    <message>
        <source>a checked backup of the diary every day</source>
        <translation>elke dag een gecontroleerde reservekopie van het dagboek</translation>
    </message>
    <message>
        <source>The figures are there to help you and your care team talk about how things are going; they are not advice.</source>
        <translation>De cijfers helpen jou en je zorgteam om te bespreken hoe het gaat; ze zijn geen medisch advies.</translation>
    </message>
    <message>
        <source>The diary window with a few entries</source>
        <translation>Het dagboekvenster met een paar invoeren</translation>
    </message>
    <message>
        <source>The Reports window on 90 days of readings</source>
        <translation>Het rapportvenster met 90 dagen metingen</translation>
    </message>
    <message>
        <source>The first release as an installable program: a menu entry, manual pages and a Debian package.</source>
        <translation>De eerste uitgave als installeerbaar programma: een menu-item, handleidingpagina&apos;s en een Debian-pakket.</translation>
    </message>
</context>
</TS>
