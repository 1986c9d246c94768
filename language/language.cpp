/*
 * Loads the program's translations and converts numbers and dates between their stored and shown
 * forms. All of it rests on one shared state of translators, language code and locale, which both
 * install functions empty first and then refill. Texts go through Qt while an application object
 * exists, and otherwise through a walk over the same translators. The conversions read the shared
 * locale, so until a translation is loaded they give the stored forms.
 */
#include "language.h"

#include "translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

// Beside an installation (bin/, libexec/tresvane/) and in the build tree
// (shell/, tools/, tests/<folder>/): the first share/tresvane/translations
// found above the executable.
QString TranslationsFolder() {
    // Qt knows the application's folder only once an application object exists; without one, the
    // link in /proc leads to the executable, and canonicalPath gives the folder it lies in.
    const QString exe = QCoreApplication::instance() != nullptr
                            ? QCoreApplication::applicationDirPath()
                            : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    QDir dir(exe);
    // Looks in the executable's own folder and up to three above it: from /usr/libexec/tresvane
    // the third try is /usr/share/tresvane/translations.
    for (int up = 0; up < 4; ++up) {
        const QString candidate = dir.filePath(QStringLiteral("share/tresvane/translations"));
        if (QFileInfo(candidate).isDir()) {
            return candidate;
        }
        if (!dir.cdUp()) {
            break;
        }
    }
    return {};
}

class PseudoTranslator final : public QTranslator {
  public:
    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override {
        Q_UNUSED(context)
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return sourceText == nullptr ? QString() : PseudoText(QString::fromUtf8(sourceText));
    }
    // No file is loaded, so the base class would call itself empty, and Qt announces no language
    // change for an empty translator.
    bool isEmpty() const override { return false; }
};

QLocale CLocale() {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    return c;
}

struct Loaded {
    std::vector<std::unique_ptr<QTranslator>> translators; // asked last first, as Qt does
    QString language;
    QLocale shown = CLocale();
};

Loaded& Current() {
    static Loaded loaded;
    return loaded;
}

QString WithCount(QString text, int n) {
    return n >= 0 ? text.replace(QStringLiteral("%n"), QString::number(n)) : text;
}

// A null result means that a translator does not know the text, and the next one is asked; the
// last resort is the English source. Walking backwards lets the translator added last win, as in
// Qt.
std::string TranslateForFolders(const char* context, const char* text, const char* disambiguation, int n) {
    if (QCoreApplication::instance() != nullptr) {
        return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
    }
    const auto& translators = Current().translators;
    for (auto it = translators.rbegin(); it != translators.rend(); ++it) {
        const QString found = (*it)->translate(context, text, disambiguation, n);
        if (!found.isNull()) {
            return WithCount(found, n).toStdString();
        }
    }
    return WithCount(QString::fromUtf8(text), n).toStdString();
}

void Forget() {
    auto& loaded = Current();
    for (const auto& translator : loaded.translators) {
        QCoreApplication::removeTranslator(translator.get());
    }
    loaded = Loaded{};
}

// Registers the translator before its ownership moves to the list, because the pointer is null
// after the move.
void Add(std::unique_ptr<QTranslator> translator) {
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::installTranslator(translator.get());
    }
    Current().translators.push_back(std::move(translator));
}

bool Load(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>();
    if (folder.isEmpty() || !translator->load(locale, name, QStringLiteral("_"), folder)) {
        return false;
    }
    Add(std::move(translator));
    return true;
}

} // namespace

void InstallTranslations(const QLocale& locale) {
    if (qEnvironmentVariable("TRESVANE_PSEUDO_LANGUAGE") == QLatin1String("1")) {
        InstallPseudoTranslation();
        return;
    }
    Forget();
    SetTextTranslator(TranslateForFolders);
    const QString folder = TranslationsFolder();
    // English plural forms ("1 entry", "2 entries") under every language.
    Load(QLocale(QLocale::English), QStringLiteral("tresvane"), folder);
    if (locale.language() == QLocale::C || locale.language() == QLocale::English) {
        return;
    }
    // Held back until Qt's own texts are added, so that it comes last and is asked first.
    auto translator = std::make_unique<QTranslator>();
    if (folder.isEmpty() ||
        !translator->load(locale, QStringLiteral("tresvane"), QStringLiteral("_"), folder)) {
        return;
    }
    auto& loaded = Current();
    loaded.language = translator->language().section(QLatin1Char('_'), 0, 0);
    Load(locale, QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    Add(std::move(translator));
    // The file found can be in another language than the locale, as Qt goes by the list of
    // preferred languages. A de_AT locale with German texts keeps its Austrian formats; with
    // French texts the formats become French.
    loaded.shown =
        locale.language() == QLocale(loaded.language).language() ? locale : QLocale(loaded.language);
    loaded.shown.setNumberOptions(QLocale::OmitGroupSeparator);
}

// The locale stays the C one that Forget restores, so numbers and dates keep their stored forms.
void InstallPseudoTranslation() {
    Forget();
    SetTextTranslator(TranslateForFolders);
    Add(std::make_unique<PseudoTranslator>());
    Current().language = QStringLiteral("pseudo");
}

QString PseudoText(const QString& text) {
    if (text.isEmpty()) {
        return text;
    }
    // Lengthened where it cannot change a placeholder (%1), a mnemonic (&) or a line.
    const qsizetype extra = (text.size() * 2 + 4) / 5;
    // The extra length is two fifths, rounded up: 7 characters get (14 + 4) / 5 = 3 tildes.
    return QChar(kPseudoOpen) + text + QString(extra, QLatin1Char('~')) + QChar(kPseudoClose);
}

QString TranslationLanguage() {
    return Current().language;
}

const QLocale& ShownLocale() {
    return Current().shown;
}

QString ShownNumber(const QString& stored) {
    const QString separator = ShownLocale().decimalPoint();
    if (separator == QStringLiteral(".")) {
        return stored;
    }
    return QString(stored).replace(QLatin1Char('.'), separator);
}

QString ShownNumber(double value, int decimals) {
    return ShownLocale().toString(value, 'f', decimals);
}

QString TypedNumber(const QString& typed) {
    const QString separator = ShownLocale().decimalPoint();
    if (separator == QStringLiteral(".")) {
        return typed;
    }
    return QString(typed).replace(separator, QStringLiteral("."));
}

QString ShownDate(QDate date) {
    const QLocale& locale = ShownLocale();
    if (locale.language() == QLocale::C) {
        return date.toString(Qt::ISODate);
    }
    return date.toString(ShortDateFormat(locale));
}

QString ShownTimestamp(QStringView stored) {
    const QLocale& locale = ShownLocale();
    // A full time stamp has 19 characters; a text of another length is returned as it stands, and
    // so is one whose date is not valid.
    if (locale.language() == QLocale::C || stored.size() != 19) {
        return stored.toString();
    }
    const QDate date = QDate::fromString(stored.left(10).toString(), Qt::ISODate);
    if (!date.isValid()) {
        return stored.toString();
    }
    return ShownDate(date) + QLatin1Char(' ') + stored.mid(11).toString();
}

QString StoredDateText(const QString& typed) {
    const QLocale& locale = ShownLocale();
    if (locale.language() == QLocale::C) {
        return {};
    }
    const QString text = typed.trimmed();
    const qsizetype space = text.indexOf(QLatin1Char(' '));
    // The date ends at the first space, and the rest is carried over unchecked, space included.
    const QDate date = locale.toDate(space < 0 ? text : text.left(space), ShortDateFormat(locale));
    if (!date.isValid()) {
        return {};
    }
    return date.toString(Qt::ISODate) + (space < 0 ? QString() : text.mid(space));
}

QString ShortDateFormat(const QLocale& locale) {
    // The locale's short date, but always with a four-digit year: a diary
    // spans decades and two digits would be read in the wrong century.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    // Without this test each half of "yyyy" would be doubled, giving eight letters.
    if (!format.contains(QLatin1String("yyyy"))) {
        format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
    }
    return format;
}
