/*
 * Builds the help page as a list of lines that is joined at the end. The menu bar's menus come
 * first, each read by MenuZeilen with the Alt key that opens it, then fixed sections in words,
 * then the context menus that were given. Klartext and Zugriffstaste read the same caption in two
 * ways, one for the text and one for the key, so both must treat "&&" alike.
 */
#include "Tastenhilfe.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QStringList>

namespace {

// A caption as a screen reader should read it: without the access key's mark ("&&" stands for
// one "&") and without the dots that only say a dialog follows.
QString Klartext(const QString &ACaption) {
    QString Text;
    for (qsizetype i = 0; i < ACaption.size(); ++i) {
        // Skips the mark and takes the next character as it is: "&Neu" gives "Neu" and "A && B"
        // gives "A & B". An "&" at the very end has nothing to mark and stays.
        if (ACaption[i] == QLatin1Char('&') && i + 1 < ACaption.size())
            ++i;
        Text += ACaption[i];
    }
    for (const QString &Punkte : {QStringLiteral("..."), QStringLiteral("…")})
        if (Text.endsWith(Punkte))
            Text.chop(Punkte.size());
    return Text.trimmed();
}

// The access key of a caption ("&Datei" gives "D"), empty without one.
QString Zugriffstaste(const QString &ACaption) {
    // Stops one short of the end, since a key needs a character after its mark; this also covers
    // an empty caption.
    for (qsizetype i = 0; i + 1 < ACaption.size(); ++i) {
        if (ACaption[i] != QLatin1Char('&'))
            continue;
        if (ACaption[i + 1] != QLatin1Char('&'))
            return ACaption[i + 1].toUpper();
        // Steps over the second "&" of a pair, which would otherwise look like a mark: "A &&B" has
        // no access key, while "A && &B" gives "B".
        ++i;
    }
    return {};
}

// An empty sequence gives an empty string, by which MenuZeilen recognises an item without a
// shortcut.
QString Tasten(const QKeySequence &AFolge) {
    return AFolge.toString(QKeySequence::NativeText);
}

// Every item of AMenu as "caption: shortcut", or, without one, the keys that reach it through
// the menu: AWeg opens the menu, then the item's access key.
QStringList MenuZeilen(const QMenu *AMenu, const QString &AWeg) {
    QStringList Zeilen;
    for (const QAction *Aktion : AMenu->actions()) {
        const QString Caption = Klartext(Aktion->text());
        // A hidden item is a command the program does not have here (no updater, for one).
        if (Aktion->isSeparator() || !Aktion->isVisible() || Caption.isEmpty())
            continue;
        QString Weg = Tasten(Aktion->shortcut());
        // The way through the menu needs both keys: with AWeg "Alt+D" an item "&Neu" without a
        // shortcut becomes "Neu: Alt+D, N". If either key is missing, the caption stands alone.
        if (Weg.isEmpty() && !AWeg.isEmpty() && !Zugriffstaste(Aktion->text()).isEmpty())
            Weg = AWeg + QStringLiteral(", ") + Zugriffstaste(Aktion->text());
        Zeilen << (Weg.isEmpty() ? Caption : Caption + QStringLiteral(": ") + Weg);
    }
    return Zeilen;
}

void Abschnitt(QStringList &AZeilen, const QString &ATitel, const QStringList &AInhalt) {
    // The empty string becomes a blank line that sets the section off from the one before.
    AZeilen << QString() << ATitel << AInhalt;
}

} // namespace

QString Tastenhilfe(const TTastenMenus &AMenus) {
    QStringList Zeilen = {
        QStringLiteral("Tastaturbefehle von Zettelwerk"),
        QStringLiteral("Jede Zeile nennt einen Befehl und nach dem Doppelpunkt seine Tasten. "
                       "Esc schließt diese Seite."),
    };
    for (const QMenu *Menu : AMenus.Menuleiste) {
        const QString Taste = Zugriffstaste(Menu->title());
        // A title without an access key leaves Weg empty, so its items show a shortcut or just
        // their caption.
        const QString Weg = Taste.isEmpty() ? QString() : QStringLiteral("Alt+") + Taste;
        // For "&Datei" the heading is "Menü Datei: Alt+D". Both texts go into one arg() call, so a
        // "%2" inside a title is not taken for the second placeholder.
        Abschnitt(Zeilen,
                  QStringLiteral("Menü %1%2")
                      .arg(Klartext(Menu->title()),
                           Weg.isEmpty() ? QString() : QStringLiteral(": ") + Weg),
                  MenuZeilen(Menu, Weg));
    }
    Abschnitt(Zeilen, QStringLiteral("Eintragsliste"),
              {
                  QStringLiteral("Voriger, nächster Eintrag: Pfeil auf, Pfeil ab"),
                  QStringLiteral("Erster, letzter Eintrag: Pos1, Ende"),
                  QStringLiteral("Eine Seite zurück, vor: Bild auf, Bild ab"),
                  QStringLiteral("Markierung erweitern: Umschalt mit Pfeil, Pos1, Ende, Bild auf "
                                 "oder Bild ab"),
                  QStringLiteral("Fokus bewegen, ohne die Markierung zu ändern: Strg mit Pfeil "
                                 "auf oder Pfeil ab"),
                  QStringLiteral("Fokussierten Eintrag markieren oder nicht mehr markieren: "
                                 "Strg+Leertaste"),
                  QStringLiteral("Details der markierten Einträge: Eingabetaste"),
                  QStringLiteral("Kontextmenü der Liste: Kontextmenütaste"),
              });
    Abschnitt(Zeilen, QStringLiteral("Im ganzen Programm"),
              {
                  QStringLiteral("Nächstes, voriges Bedienelement: Tab, Umschalt+Tab"),
                  QStringLiteral("Menü, Feld oder Schalter mit unterstrichenem Buchstaben: Alt "
                                 "mit diesem Buchstaben"),
                  QStringLiteral("Schalter drücken: Leertaste"),
              });
    Abschnitt(Zeilen, QStringLiteral("Dialoge"),
              {
                  QStringLiteral("OK: Eingabetaste, in einem einzeiligen Feld"),
                  QStringLiteral("Abbrechen oder schließen: Esc"),
                  QStringLiteral("Neue Zeile im Feld Infos: Eingabetaste"),
                  QStringLiteral("Richtung im Suchdialog wählen: Pfeil auf, Pfeil ab"),
              });
    // A context menu has no Alt key that opens it, so the way is empty and access keys are not
    // listed. A null menu leaves its section out.
    if (AMenus.Eintragsdialog)
        Abschnitt(Zeilen, QStringLiteral("Felder des Eintragsdialogs"),
                  MenuZeilen(AMenus.Eintragsdialog, {}));
    if (AMenus.Detailansicht)
        Abschnitt(Zeilen, QStringLiteral("Detailansicht"), MenuZeilen(AMenus.Detailansicht, {}));
    return Zeilen.join(QLatin1Char('\n'));
}
