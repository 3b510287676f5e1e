#pragma once
// The background colour dialog: the user picks, out of a fixed list of named colours, the colour
// on which every text of the program is shown, or a ready pair of text and background colour. The
// dialog owns that list: its selected entry is the colour in use, and only OK changes it.

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QString>

#include <optional>

class QListWidget;
class QPushButton;

class THintergrundForm : public QDialog {
    Q_OBJECT
public:
    // The number of named colours; valid numbers run from 0 to Anzahl - 1.
    static constexpr int Anzahl = 23;

    THintergrundForm(QWidget *AOwner, int ABtnWidth, int ARand);

    int BtnWidth() const { return FBtnWidth; }
    void SetBtnWidth(int ABtnWidth);
    int Rand() const { return FRand; }
    void SetRand(int ARand);

    // The number of the selected colour; a number outside the list selects the first one.
    int HintergrundNr() const;
    void SetHintergrundNr(int ANr);
    // The selected colour.
    QColor HintergrundFarbe() const;
    // The text colour that the selected entry brings along: only a ready pair has one.
    std::optional<QColor> SchriftFarbe() const;

    void CaptionZuweisen(const QString &ACaption, const QString &AOkCaption,
                         const QString &AAbbrechenCaption);
    void SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                            const QColor &AHintergrund);
    void SchalterEinrichten();
    void FensterEinrichten();

    void done(int AResult) override;

    QListWidget *FarbenListe = nullptr;
    QPushButton *OkKnopf = nullptr;
    QPushButton *AbbrechenKnopf = nullptr;

protected:
    void showEvent(QShowEvent *AEvent) override;

private:
    void FormCreate();
    void FormShow();

    int FBtnWidth;
    int FRand;
    int MerkItemIndex = 0;
};
