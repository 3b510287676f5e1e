// The context menu of the entry dialog's fields: every item acts on the field with the focus.

#include "Neu.h"
#include "TextFeld.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QMimeData>

void TNeuForm::MenuAnlegen() {
    PuMenu1 = new QMenu(this);
    connect(PuMenu1, &QMenu::aboutToShow, this, &TNeuForm::PuMenu1Popup);
    const auto Eintrag = [this](QAction *&AAktion, QKeySequence ATaste,
                                void (TTextFeld::*AAusfuehren)()) {
        AAktion = PuMenu1->addAction(QString());
        // The fields handle these keys themselves; the menu shows them as a reminder.
        AAktion->setShortcut(ATaste);
        AAktion->setShortcutVisibleInContextMenu(true);
        connect(AAktion, &QAction::triggered, this, [this, AAusfuehren] {
            if (TTextFeld *Feld = FokusFeld())
                (Feld->*AAusfuehren)();
        });
    };
    Eintrag(Pu1Kopieren, QKeySequence(Qt::CTRL | Qt::Key_C), &TTextFeld::Kopieren);
    Eintrag(Pu1Ausschneiden, QKeySequence(Qt::CTRL | Qt::Key_X), &TTextFeld::Ausschneiden);
    Eintrag(Pu1Einfuegen, QKeySequence(Qt::CTRL | Qt::Key_V), &TTextFeld::Einfuegen);
    Eintrag(Pu1Loeschen, QKeySequence(), &TTextFeld::Loeschen);
    Eintrag(Pu1Rueckgaengig, QKeySequence(Qt::CTRL | Qt::Key_Z), &TTextFeld::Rueckgaengig);
    Eintrag(Pu1AllesMarkieren, QKeySequence(Qt::CTRL | Qt::Key_A), &TTextFeld::AllesMarkieren);

    for (TTextFeld *Feld : Felder()) {
        QWidget *Control = Feld->Control();
        Control->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Control, &QWidget::customContextMenuRequested, this, [this, Control](QPoint APos) {
            // A scroll area reports the position on its viewport.
            const auto *Flaeche = qobject_cast<const QAbstractScrollArea *>(Control);
            PuMenu1->popup((Flaeche ? Flaeche->viewport() : Control)->mapToGlobal(APos));
        });
    }
}

void TNeuForm::PuMenu1Popup() {
    const TTextFeld *Feld = FokusFeld();
    const bool Auswahl = Feld && Feld->HatAuswahl();
    const QMimeData *Ablage = QGuiApplication::clipboard()->mimeData();
    Pu1Kopieren->setEnabled(Auswahl);
    Pu1Ausschneiden->setEnabled(Auswahl);
    Pu1Einfuegen->setEnabled(Feld && Ablage && Ablage->hasText());
    Pu1Loeschen->setEnabled(Auswahl);
    Pu1Rueckgaengig->setEnabled(Feld && Feld->KannRueckgaengig());
    Pu1AllesMarkieren->setEnabled(Feld && !Feld->Text().isEmpty());
}
