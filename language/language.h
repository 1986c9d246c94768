#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

// The language the program speaks and the way it writes numbers and dates.
//
// InstallTranslations loads Tresvane's texts for the user's language (Qt reads
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG), the English plural forms beneath
// them and Qt's own texts (Yes, No, Cancel), and hands the folders without Qt
// the same translations (db/translate.h). English stays where no translation
// exists and under LANG=C. Call it once, before the first window; a second
// call replaces what the first loaded.
void InstallTranslations(const QLocale& locale = QLocale::system());

// For looking at the windows and for the tests: every text lengthened by 40 %
// and wrapped in markers (kPseudoOpen, kPseudoClose), so a text that escapes
// translation or a control that cuts its text shows. The program starts in it
// when TRESVANE_PSEUDO_LANGUAGE=1.
void InstallPseudoTranslation();
inline constexpr char16_t kPseudoOpen = u'\u27e6';  // ⟦
inline constexpr char16_t kPseudoClose = u'\u27e7'; // ⟧
QString PseudoText(const QString& text);

// The translation loaded, as its language code ("de"), empty for English.
QString TranslationLanguage();

// The locale numbers and dates are shown and typed in: the user's while the
// program speaks one of its translations, else the C locale, which writes the
// stored forms (a point, YYYY-MM-DD) that read the same wherever English is
// spoken. Never a group separator: 1234,5, not 1.234,5.
const QLocale& ShownLocale();

// A stored number (a point, as the diary keeps it) as shown: with the shown
// locale's decimal separator. Anything else in the text is left alone.
QString ShownNumber(const QString& stored);
QString ShownNumber(double value, int decimals);
// What a person typed as the stored form reads it: the shown locale's decimal
// separator and a point both become a point, so "6,1" and "6.1" store alike.
QString TypedNumber(const QString& typed);

// A date and a stored time stamp ("YYYY-MM-DD HH:MM:SS") as shown: in the C
// locale unchanged, else the locale's short date and the 24-hour time.
QString ShownDate(QDate date);
QString ShownTimestamp(QStringView stored);
// A date, or a time stamp, typed as the list shows it ("05.03.2026",
// "05.03.2026 08:04") in the stored form ("2026-03-05", "2026-03-05 08:04"),
// so a search finds what the person sees; empty when the text does not begin
// with a whole date of the shown locale, or dates are shown in the stored form.
QString StoredDateText(const QString& typed);
// The locale's short date format with a four-digit year (the date pickers').
QString ShortDateFormat(const QLocale& locale);
