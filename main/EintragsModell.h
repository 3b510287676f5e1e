#pragma once
// The entry list's rows as a view of the address book: row i shows entry i. The rows and columns
// exist only as far as the main window has made them, so that it can refill, insert and remove
// rows in step with its commands.

#include "DatenC.h"

#include <QAbstractTableModel>

#include <functional>

// An entry as one sentence for a screen reader: the name, then every other filled column with
// its title ("Anna Berg, Plz/Ort 12345 Ort, Telefon/Fax 01 234").
QString EintragsSatz(const TDatenRec &ADatenRec);

class TEintragsModell : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TEintragsModell(const TDaten &ADaten, QObject *AParent = nullptr);

    int rowCount(const QModelIndex &AParent = {}) const override;
    int columnCount(const QModelIndex &AParent = {}) const override;
    QVariant data(const QModelIndex &AIndex, int ARole) const override;
    QVariant headerData(int ASection, Qt::Orientation AOrientation, int ARole) const override;

    void SpaltenAnlegen();
    void ZeilenEntfernen();
    // Shows every entry of the book, first to last.
    void ZeilenFuellen();
    // A new row at ANr (at the end when ANr is -1) for the entry that AAenderung puts into the
    // book there; without AAenderung the book holds it already. Changing the book between the
    // notices lets every view and cache see the rows exactly before and after the change.
    void ZeileEinfuegen(int ANr, const std::function<void()> &AAenderung = {});
    // Removes the rows AErste to ALetzte while AAenderung takes their entries out of the book.
    void ZeilenEntfernen(int AErste, int ALetzte, const std::function<void()> &AAenderung);

private:
    const TDaten &FDaten;
    int FZeilen = 0;
    int FSpalten = 0;
};
