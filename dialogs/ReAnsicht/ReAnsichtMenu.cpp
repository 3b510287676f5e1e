// The context menu of the details text: clipboard, undo, page breaks, printing and saving.

#include "ReAnsicht.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

namespace {
// The form feed character. TextDrucken splits the text at the same character, so both places must
// agree or an inserted break starts no new page.
constexpr QChar Seitenumbruch = QChar(12);
}

// DetailsText must exist before this runs, because the actions and the menu request are attached
// to it.
void TReAnsichtForm::MenuAnlegen() {
    TextMenue = new QMenu(this);
    const auto Eintrag = [this](QAction *&AAktion, const QString &ACaption, QKeySequence ATaste,
                                auto AAusfuehren) {
        AAktion = TextMenue->addAction(ACaption);
        AAktion->setShortcut(ATaste);
        AAktion->setShortcutVisibleInContextMenu(true);
        // The keys act while the text has the focus. The text handles the clipboard, undo and
        // select-all keys itself; the others come to the entry.
        AAktion->setShortcutContext(Qt::WidgetShortcut);
        // A widget shortcut only fires for a widget that owns the action. The menu alone would
        // show the key, but pressing it in the text would do nothing.
        DetailsText->addAction(AAktion);
        // The handler outlives this call, so it keeps the pointer itself and not the reference
        // parameter.
        QAction *Aktion = AAktion;
        connect(AAktion, &QAction::triggered, this, [this, Aktion, AAusfuehren] {
            // A key does not open the menu, so the menu's rule is asked here as well.
            if (Erlaubt(Aktion))
                AAusfuehren();
        });
    };
    Eintrag(PuSeitenumbruch, QStringLiteral("&Seitenumbruch einfügen"),
            QKeySequence(Qt::CTRL | Qt::Key_S), [this] { PuSeitenumbruchClick(); });
    Eintrag(PuSeitenumbruchEntfernen, QStringLiteral("Seitenumbrüche entfernen"), QKeySequence(),
            [this] { PuSeitenumbruchEntfernenClick(); });
    Eintrag(PuKopieren, QStringLiteral("Kopieren"), QKeySequence(Qt::CTRL | Qt::Key_C),
            [this] { DetailsText->copy(); });
    Eintrag(PuAusschneiden, QStringLiteral("Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X),
            [this] { DetailsText->cut(); });
    Eintrag(PuEinfuegen, QStringLiteral("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V),
            [this] { DetailsText->paste(); });
    Eintrag(PuAllesMarkieren, QStringLiteral("Alles &markieren"),
            QKeySequence(Qt::CTRL | Qt::Key_A), [this] { DetailsText->selectAll(); });
    Eintrag(PuRueck, QStringLiteral("Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z),
            [this] { DetailsText->undo(); });
    Eintrag(PuDrucken, QStringLiteral("&Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P),
            [this] { DruckenKnopfClick(); });
    Eintrag(PuSpeichern, QStringLiteral("Speichern &unter…"), QKeySequence(Qt::CTRL | Qt::Key_U),
            [this] { PuSpeichernClick(); });

    connect(TextMenue, &QMenu::aboutToShow, this, &TReAnsichtForm::TextMenuePopup);
    // Outside the open menu every key stays live; its command asks the rule itself.
    connect(TextMenue, &QMenu::aboutToHide, this, [this] {
        // A disabled action ignores its key. If the menu was opened on an empty text, Ctrl+P would
        // otherwise stay dead after something had been typed.
        for (QAction *Aktion : TextMenue->actions())
            Aktion->setEnabled(true);
    });
    DetailsText->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(DetailsText, &QWidget::customContextMenuRequested, this,
            [this](QPoint APos) { TextMenue->popup(DetailsText->viewport()->mapToGlobal(APos)); });
}

// The single rule for both ways into a command: TextMenuePopup greys entries by it, and the
// triggered handler asks it again for keys. An entry not named here, such as inserting a page
// break, is always allowed.
bool TReAnsichtForm::Erlaubt(const QAction *AEintrag) const {
    const QTextDocument *Dokument = DetailsText->document();
    // find returns a null cursor when the text holds no page break.
    if (AEintrag == PuSeitenumbruchEntfernen)
        return !Dokument->find(QString(Seitenumbruch)).isNull();
    if (AEintrag == PuKopieren || AEintrag == PuAusschneiden)
        return DetailsText->textCursor().hasSelection();
    if (AEintrag == PuEinfuegen) {
        const QMimeData *Ablage = QGuiApplication::clipboard()->mimeData();
        return Ablage && Ablage->hasText();
    }
    // Saving needs only a text that is not empty, while printing needs a visible character. Three
    // blanks, or nothing but page breaks, can be saved but not printed. DetailsTextChange sets the
    // two buttons by the same tests.
    if (AEintrag == PuAllesMarkieren || AEintrag == PuSpeichern)
        return !Dokument->isEmpty();
    if (AEintrag == PuRueck)
        return Dokument->isUndoAvailable();
    if (AEintrag == PuDrucken)
        return HatDruckbaresZeichen();
    return true;
}

void TReAnsichtForm::TextMenuePopup() {
    for (QAction *Aktion : TextMenue->actions())
        Aktion->setEnabled(Erlaubt(Aktion));
}

// A selection is replaced by the page break, as with typed text.
void TReAnsichtForm::PuSeitenumbruchClick() {
    DetailsText->insertPlainText(QString(Seitenumbruch));
}

void TReAnsichtForm::PuSeitenumbruchEntfernenClick() {
    if (Plattform().Meldung(this, TMeldungsArt::Bestaetigung,
                            QStringLiteral("Sollen alle Seitenumbrüche entfernt werden?"),
                            TKnopf::Ja | TKnopf::Nein) != TKnopf::Ja)
        return;
    // Through a cursor, so that undo can bring the page breaks back.
    QTextCursor Cursor(DetailsText->document());
    // Selecting the whole document makes the insertion replace it in one go. Volltext() supplies
    // line feeds, which insertText turns back into paragraphs, and keeps no-break spaces that
    // toPlainText() would lose. Only the form feeds go: "A", form feed, "B" becomes "AB".
    Cursor.select(QTextCursor::Document);
    Cursor.insertText(Volltext().remove(Seitenumbruch));
    // The whole text was replaced, so the earlier cursor position no longer means anything; the
    // view starts again at the top.
    DetailsText->moveCursor(QTextCursor::Start);
    Plattform().Meldung(this, TMeldungsArt::Information,
                        QStringLiteral("Es wurden alle Seitenumbrüche entfernt!"), TKnopf::Ok);
}
