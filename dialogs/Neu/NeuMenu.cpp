// The context menu of the entry dialog's fields: every item acts on the field with the focus.

#include "Neu.h"
#include "TextFeld.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

// Felder() is walked once at the end, so the fields must exist before this runs. The entries are
// created without a caption; only their keys and actions are set here.
void TNeuForm::MenuAnlegen() {
    FeldMenue = new QMenu(this);
    connect(FeldMenue, &QMenu::aboutToShow, this, &TNeuForm::FeldMenuePopup);
    // AAktion is a reference to the member, so each call both creates an entry and fills the
    // pointer FeldMenuePopup uses later.
    const auto Eintrag = [this](QAction *&AAktion, QKeySequence ATaste,
                                void (TTextFeld::*AAusfuehren)()) {
        AAktion = FeldMenue->addAction(QString());
        // The fields handle these keys themselves; the menu shows them as a reminder.
        AAktion->setShortcut(ATaste);
        AAktion->setShortcutVisibleInContextMenu(true);
        // The field is looked up when the entry is triggered, not when it is created, so one set
        // of entries serves every field. Without a focused field the entry does nothing.
        connect(AAktion, &QAction::triggered, this, [this, AAusfuehren] {
            if (TTextFeld *Feld = FokusFeld())
                (Feld->*AAusfuehren)();
        });
    };
    Eintrag(FeldKopieren, QKeySequence(Qt::CTRL | Qt::Key_C), &TTextFeld::Kopieren);
    Eintrag(FeldAusschneiden, QKeySequence(Qt::CTRL | Qt::Key_X), &TTextFeld::Ausschneiden);
    Eintrag(FeldEinfuegen, QKeySequence(Qt::CTRL | Qt::Key_V), &TTextFeld::Einfuegen);
    Eintrag(FeldLoeschen, QKeySequence(), &TTextFeld::Loeschen);
    Eintrag(FeldRueckgaengig, QKeySequence(Qt::CTRL | Qt::Key_Z), &TTextFeld::Rueckgaengig);
    Eintrag(FeldAllesMarkieren, QKeySequence(Qt::CTRL | Qt::Key_A), &TTextFeld::AllesMarkieren);

    for (TTextFeld *Feld : Felder()) {
        QWidget *Control = Feld->Control();
        Control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Control, &QWidget::customContextMenuRequested, this, [this, Control](QPoint APos) {
            // A scroll area reports the position on its viewport.
            const auto *Flaeche = qobject_cast<const QAbstractScrollArea *>(Control);
            FeldMenue->popup((Flaeche ? Flaeche->viewport() : Control)->mapToGlobal(APos));
        });
    }
}

// Runs on aboutToShow, so each entry reflects the field and clipboard at the moment the menu
// opens. With no focused field every entry ends up disabled.
void TNeuForm::FeldMenuePopup() {
    const TTextFeld *Feld = FokusFeld();
    const bool Auswahl = Feld && Feld->HatAuswahl();
    const QMimeData *Ablage = QGuiApplication::clipboard()->mimeData();
    FeldKopieren->setEnabled(Auswahl);
    FeldAusschneiden->setEnabled(Auswahl);
    // The clipboard may hand out no data at all, so the pointer is tested before it is asked for
    // text.
    FeldEinfuegen->setEnabled(Feld && Ablage && Ablage->hasText());
    FeldLoeschen->setEnabled(Auswahl);
    FeldRueckgaengig->setEnabled(Feld && Feld->KannRueckgaengig());
    FeldAllesMarkieren->setEnabled(Feld && !Feld->Text().isEmpty());
}
