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
constexpr QChar Seitenumbruch = QChar(12);
}

void TReAnsichtForm::MenuAnlegen() {
    PopupMenu1 = new QMenu(this);
    const auto Eintrag = [this](QAction *&AAktion, const QString &ACaption, QKeySequence ATaste,
                                auto AAusfuehren) {
        AAktion = PopupMenu1->addAction(ACaption);
        AAktion->setShortcut(ATaste);
        AAktion->setShortcutVisibleInContextMenu(true);
        // The keys act while the text has the focus. The text handles the clipboard, undo and
        // select-all keys itself; the others come to the entry.
        AAktion->setShortcutContext(Qt::WidgetShortcut);
        RichEdit1->addAction(AAktion);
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
            [this] { RichEdit1->copy(); });
    Eintrag(PuAusschneiden, QStringLiteral("Ausschneiden"), QKeySequence(Qt::CTRL | Qt::Key_X),
            [this] { RichEdit1->cut(); });
    Eintrag(PuEinfuegen, QStringLiteral("Einfügen"), QKeySequence(Qt::CTRL | Qt::Key_V),
            [this] { RichEdit1->paste(); });
    Eintrag(PuAllesMarkieren, QStringLiteral("Alles &markieren"),
            QKeySequence(Qt::CTRL | Qt::Key_A), [this] { RichEdit1->selectAll(); });
    Eintrag(PuRueck, QStringLiteral("Rückgängig"), QKeySequence(Qt::CTRL | Qt::Key_Z),
            [this] { RichEdit1->undo(); });
    Eintrag(PuDrucken, QStringLiteral("&Drucken…"), QKeySequence(Qt::CTRL | Qt::Key_P),
            [this] { Button1Click(); });
    Eintrag(PuSpeichern, QStringLiteral("Speichern &unter…"), QKeySequence(Qt::CTRL | Qt::Key_U),
            [this] { PuSpeichernClick(); });

    connect(PopupMenu1, &QMenu::aboutToShow, this, &TReAnsichtForm::PopupMenu1Popup);
    // Outside the open menu every key stays live; its command asks the rule itself.
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] {
        for (QAction *Aktion : PopupMenu1->actions())
            Aktion->setEnabled(true);
    });
    RichEdit1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(RichEdit1, &QWidget::customContextMenuRequested, this,
            [this](QPoint APos) { PopupMenu1->popup(RichEdit1->viewport()->mapToGlobal(APos)); });
}

bool TReAnsichtForm::Erlaubt(const QAction *AEintrag) const {
    const QTextDocument *Dokument = RichEdit1->document();
    if (AEintrag == PuSeitenumbruchEntfernen)
        return !Dokument->find(QString(Seitenumbruch)).isNull();
    if (AEintrag == PuKopieren || AEintrag == PuAusschneiden)
        return RichEdit1->textCursor().hasSelection();
    if (AEintrag == PuEinfuegen) {
        const QMimeData *Ablage = QGuiApplication::clipboard()->mimeData();
        return Ablage && Ablage->hasText();
    }
    if (AEintrag == PuAllesMarkieren || AEintrag == PuSpeichern)
        return !Dokument->isEmpty();
    if (AEintrag == PuRueck)
        return Dokument->isUndoAvailable();
    if (AEintrag == PuDrucken)
        return HatDruckbaresZeichen();
    return true;
}

void TReAnsichtForm::PopupMenu1Popup() {
    for (QAction *Aktion : PopupMenu1->actions())
        Aktion->setEnabled(Erlaubt(Aktion));
}

void TReAnsichtForm::PuSeitenumbruchClick() {
    RichEdit1->insertPlainText(QString(Seitenumbruch));
}

void TReAnsichtForm::PuSeitenumbruchEntfernenClick() {
    if (Plattform().Meldung(this, TMeldungsArt::Bestaetigung,
                            QStringLiteral("Sollen alle Seitenumbrüche entfernt werden?"),
                            TKnopf::Ja | TKnopf::Nein) != TKnopf::Ja)
        return;
    // Through a cursor, so that undo can bring the page breaks back.
    QTextCursor Cursor(RichEdit1->document());
    Cursor.select(QTextCursor::Document);
    Cursor.insertText(Volltext().remove(Seitenumbruch));
    RichEdit1->moveCursor(QTextCursor::Start);
    Plattform().Meldung(this, TMeldungsArt::Information,
                        QStringLiteral("Es wurden alle Seitenumbrüche entfernt!"), TKnopf::Ok);
}
