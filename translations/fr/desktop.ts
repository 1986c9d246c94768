<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MenuEntry</name>
    <message>
        <source>Diabetes Diary</source>
        <translation>Carnet de diabète</translation>
    </message>
    <message>
        <source>Record injections and blood glucose readings, and see how they go</source>
        <translation>Noter les injections et les glycémies, et voir comment elles évoluent</translation>
    </message>
    <message>
        <source>diabetes;diary;insulin;glucose;injection;blood sugar;A1c;</source>
        <extracomment>Search words of the menu entry: keep the semicolons, add your language&apos;s words for these.</extracomment>
        <translation>diabète;carnet;insuline;glucose;glycémie;injection;sucre;HbA1c;diabetes;diary;</translation>
    </message>
    <message>
        <source>Diabetes diary for injections and blood glucose</source>
        <translation>Carnet de diabète pour les injections et la glycémie</translation>
    </message>
    <message>
        <source>Tresvane is a diabetes diary for the desktop. For every injection or measurement you record one entry: date and time, medicine and dose, injection site, blood glucose, calories, A1c, carbohydrates and notes. Entries are listed newest first, can be recalled for correction, deleted and searched by text.</source>
        <translation>Tresvane est un carnet de diabète pour l&apos;ordinateur. Pour chaque injection ou mesure, vous notez une entrée : date et heure, médicament et dose, site d&apos;injection, glycémie, calories, HbA1c, glucides et notes. Les entrées sont listées de la plus récente à la plus ancienne ; on peut les rappeler pour les corriger, les supprimer et les rechercher par texte.</translation>
    </message>
    <message>
        <source>Features:</source>
        <translation>Fonctionnalités :</translation>
    </message>
    <message>
        <source>suggests the injection sites you rested longest, to help you rotate them</source>
        <translation>propose les sites d&apos;injection reposés depuis le plus longtemps, pour vous aider à les alterner</translation>
    </message>
    <message>
        <source>reports of a period: statistics, glucose over time and by time of day, time in range, lows and a map of the injection sites</source>
        <translation>rapports sur une période : statistiques, glycémie dans le temps et selon l&apos;heure de la journée, temps dans la cible, hypoglycémies et carte des sites d&apos;injection</translation>
    </message>
    <message>
        <source>export and import as CSV or JSON Lines, and import of the files of glucose meters, sensors and other diabetes apps</source>
        <translation>export et import en CSV ou JSON Lines, et import des fichiers des lecteurs de glycémie, des capteurs et d&apos;autres applications pour le diabète</translation>
    </message>
    <message>
        <source>speaks English, German, French, Spanish, Italian, Dutch and Polish, with numbers and dates as you write them</source>
        <translation>parle français, anglais, allemand, espagnol, italien, néerlandais et polonais, avec les nombres et les dates écrits comme vous les écrivez</translation>
    </message>
    <message>
        <source>a checked backup of the diary every day</source>
        <translation>une sauvegarde vérifiée du carnet chaque jour</translation>
    </message>
    <message>
        <source>The figures are there to help you and your care team talk about how things are going; they are not advice.</source>
        <translation>Les chiffres sont là pour vous aider, vous et votre équipe soignante, à parler de l&apos;évolution ; ce ne sont pas des conseils médicaux.</translation>
    </message>
    <message>
        <source>The diary window with a few entries</source>
        <translation>La fenêtre du carnet avec quelques entrées</translation>
    </message>
    <message>
        <source>The Reports window on 90 days of readings</source>
        <translation>La fenêtre des rapports sur 90 jours de mesures</translation>
    </message>
    <message>
        <source>The first release as an installable program: a menu entry, manual pages and a Debian package.</source>
        <translation>La première version sous forme de programme installable : une entrée de menu, des pages de manuel et un paquet Debian.</translation>
    </message>
</context>
</TS>
