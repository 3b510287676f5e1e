#pragma once
// The CardDAV account of a book: server address, user name and password, and the address book
// on the server, which the button "Adressbücher suchen" lists. Labels stand above their fields,
// each the buddy of its field; OK is enabled once an address book is chosen; Esc cancels.

#include "CardDavSuche.h"

#include <QDialog>

#include <functional>

class QColor;
class QComboBox;
class QFont;
class QLabel;
class QLineEdit;
class QPushButton;
class TRollBereich;

class TKontoForm : public QDialog {
    Q_OBJECT
public:
    explicit TKontoForm(QWidget *AParent = nullptr);

    // Finds the address books of an account; the opener runs it with its progress and messages.
    std::function<TAdressbuchSuche(const TDavKonto &)> Suchen;

    void SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                            const QColor &AHintergrund);
    // Fills the fields; AAdressbuch is offered as the chosen one until the next search.
    void Setzen(const TDavKonto &AKonto, const QUrl &AAdressbuch);
    TDavKonto Konto() const;
    QUrl Adressbuch() const;

    void CaptionZuweisen();
    void SchalterEinrichten();
    void FensterEinrichten();
    void ButtonSuchenClick();

    QLabel *LabelServer = nullptr;
    QLineEdit *EditServer = nullptr;
    QLabel *LabelBenutzer = nullptr;
    QLineEdit *EditBenutzer = nullptr;
    QLabel *LabelPasswort = nullptr;
    QLineEdit *EditPasswort = nullptr;
    QPushButton *ButtonSuchen = nullptr;
    QLabel *LabelAdressbuch = nullptr;
    QComboBox *ComboAdressbuch = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;
    TRollBereich *Rolle = nullptr;

protected:
    // Laid out again once shown, when the size of the window frame is known.
    void showEvent(QShowEvent *AEvent) override;

private:
    void OkEinschalten();
    void AdressbuecherZeigen(const QList<TAdressbuch> &AListe);
};
