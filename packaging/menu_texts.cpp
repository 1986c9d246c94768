// tresvane-menu-texts: writes the menu entry and the AppStream data with their
// translations, at build time. Desktop environments and software centres read
// the translations from the files themselves (Name[de]=..., xml:lang="de"), so
// they are taken from the compiled translations and written beside the English.
//
//   tresvane-menu-texts desktop|metainfo TEMPLATE OUTPUT TRANSLATIONS_FOLDER LANGUAGE...

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringList>
#include <QTextStream>
#include <QTranslator>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Must equal the context written in the macros below, since a translation is looked up by context
// and English text together.
constexpr const char* kContext = "MenuEntry";

// Every text of the two templates a person reads; the build fails when a
// template holds one that is not here, so lupdate always sees them all.
constexpr const char* kTexts[] = {
    QT_TRANSLATE_NOOP("MenuEntry", "Diabetes Diary"),
    QT_TRANSLATE_NOOP("MenuEntry", "Record injections and blood glucose readings, and see how they go"),
    //: Search words of the menu entry: keep the semicolons, add your language's words for these.
    QT_TRANSLATE_NOOP("MenuEntry", "diabetes;diary;insulin;glucose;injection;blood sugar;A1c;"),
    QT_TRANSLATE_NOOP("MenuEntry", "Diabetes diary for injections and blood glucose"),
    QT_TRANSLATE_NOOP(
        "MenuEntry",
        "Tresvane is a diabetes diary for the desktop. For every injection or measurement you record "
        "one entry: date and time, medicine and dose, injection site, blood glucose, calories, A1c, "
        "carbohydrates and notes. Entries are listed newest first, can be recalled for correction, "
        "deleted and searched by text."),
    QT_TRANSLATE_NOOP("MenuEntry", "Features:"),
    QT_TRANSLATE_NOOP("MenuEntry",
                      "suggests the injection sites you rested longest, to help you rotate them"),
    QT_TRANSLATE_NOOP("MenuEntry",
                      "reports of a period: statistics, glucose over time and by time of day, time in "
                      "range, lows and a map of the injection sites"),
    QT_TRANSLATE_NOOP("MenuEntry",
                      "export and import as CSV or JSON Lines, and import of the files of glucose "
                      "meters, sensors and other diabetes apps"),
    QT_TRANSLATE_NOOP("MenuEntry",
                      "speaks English, German, French, Spanish, Italian, Dutch and Polish, with numbers "
                      "and dates as you write them"),
    QT_TRANSLATE_NOOP("MenuEntry", "a checked backup of the diary every day"),
    QT_TRANSLATE_NOOP("MenuEntry",
                      "The figures are there to help you and your care team talk about how things are "
                      "going; they are not advice."),
    QT_TRANSLATE_NOOP("MenuEntry", "The diary window with a few entries"),
    QT_TRANSLATE_NOOP("MenuEntry", "The Reports window on 90 days of readings"),
    QT_TRANSLATE_NOOP(
        "MenuEntry",
        "The first release as an installable program: a menu entry, manual pages and a Debian package."),
};

struct Language {
    QString code;
    std::unique_ptr<QTranslator> translator;
};

// Compares whole texts, so a template text that differs by one character counts as unknown and
// ends the run.
bool Known(const QString& text) {
    for (const char* known : kTexts) {
        if (text == QString::fromUtf8(known)) {
            return true;
        }
    }
    return false;
}

// Apostrophes stay plain, as XML allows between tags; &, <, > and the double quote become
// entities.
QString Escaped(const QString& text) {
    return text.toHtmlEscaped().replace(QStringLiteral("&#x27;"), QStringLiteral("'"));
}

// Turns an XML text into the plain form that kTexts and the translations use. The ampersand comes
// last: "&amp;lt;" must end as "&lt;", and would end as "<" if the ampersand were decoded first.
QString Unescaped(QString text) {
    return text.replace(QStringLiteral("&apos;"), QStringLiteral("'"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

// The translations that differ from the English, language by language.
std::vector<std::pair<QString, QString>> Translations(const std::vector<Language>& languages,
                                                      const QString& text) {
    std::vector<std::pair<QString, QString>> found;
    const QByteArray source = text.toUtf8();
    for (const auto& language : languages) {
        const QString translated = language.translator->translate(kContext, source.constData());
        // An empty result means no translation. One equal to the English is left out too, since
        // readers of the file fall back to the untranslated entry.
        if (!translated.isEmpty() && translated != text) {
            found.emplace_back(language.code, translated);
        }
    }
    return found;
}

// QSaveFile writes to a temporary file and replaces the target on commit, so a failed write leaves
// an earlier output as it was. commit also reports errors of the writes before it, so their
// results need no check of their own.
bool Write(const QString& path, const QStringList& lines) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    file.write("\n");
    return file.commit();
}

int Fail(const QString& message) {
    std::fprintf(stderr, "tresvane-menu-texts: %s\n", qPrintable(message));
    return 1;
}

} // namespace

// Copies the template line by line and puts the translations of a matching line right after it.
// The output is written only once the whole template has passed, so an unreadable translation or
// an unknown text ends with code 1 and leaves the output untouched.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    // The program's name counts as the first of the five, so the languages may be missing; the
    // template's texts are then still checked.
    if (arguments.size() < 5 ||
        (arguments[1] != QLatin1String("desktop") && arguments[1] != QLatin1String("metainfo"))) {
        return Fail(
            QStringLiteral("usage: tresvane-menu-texts desktop|metainfo TEMPLATE OUTPUT FOLDER LANGUAGE..."));
    }
    const bool desktop = arguments[1] == QLatin1String("desktop");
    QFile input(arguments[2]);
    if (!input.open(QIODevice::ReadOnly)) {
        return Fail(QStringLiteral("cannot read %1").arg(arguments[2]));
    }
    std::vector<Language> languages;
    // A language that cannot be loaded stops the run instead of being skipped. The order given
    // here is the order of the translated lines.
    for (qsizetype at = 5; at < arguments.size(); ++at) {
        auto translator = std::make_unique<QTranslator>();
        const QString file = QDir(arguments[4]).filePath(QStringLiteral("tresvane_%1.qm").arg(arguments[at]));
        if (!translator->load(file)) {
            return Fail(QStringLiteral("cannot read %1").arg(file));
        }
        languages.push_back({arguments[at], std::move(translator)});
    }

    // The equals sign must follow the key at once, so a line such as Comment[de]=... passes
    // through unchanged, and so does Name=, which is not among the keys.
    static const QRegularExpression desktopKey(QStringLiteral("^(GenericName|Comment|Keywords)=(.*)$"));
    // Matches only an element without attributes that opens and closes on one line, with the same
    // tag at both ends. The first group keeps the indentation for the translated lines. Text
    // spread over several lines is copied without a check.
    static const QRegularExpression xmlText(QStringLiteral("^(\\s*)<(summary|p|li|caption)>(.*)</\\2>$"));
    QStringList lines;
    for (const QString& line : QString::fromUtf8(input.readAll()).split(QLatin1Char('\n'))) {
        lines << line;
        const auto match = (desktop ? desktopKey : xmlText).match(line);
        if (!match.hasMatch()) {
            continue;
        }
        const QString text = desktop ? match.captured(2) : Unescaped(match.captured(3));
        if (!Known(text)) {
            return Fail(QStringLiteral("%1: \"%2\" is not among the texts of menu_texts.cpp")
                            .arg(arguments[2], text));
        }
        for (const auto& [code, translated] : Translations(languages, text)) {
            if (desktop) {
                // All three values go in by one call of arg, so a %1 inside a translation would
                // not be replaced.
                lines << QStringLiteral("%1[%2]=%3").arg(match.captured(1), code, translated);
            } else {
                lines << QStringLiteral("%1<%2 xml:lang=\"%3\">%4</%2>")
                             .arg(match.captured(1), match.captured(2), code, Escaped(translated));
            }
        }
    }
    // A template that ends in a line break leaves an empty last item after the split; Write adds
    // the one final line break itself.
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    if (!Write(arguments[3], lines)) {
        return Fail(QStringLiteral("cannot write %1").arg(arguments[3]));
    }
    return 0;
}
