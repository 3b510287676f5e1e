#pragma once
// A read-only text in a window of its own, in the program font, to read beside the main window:
// the program's change history or the page of keyboard commands. Esc closes it.

#include <QWidget>

class QColor;
class QFont;
class QPlainTextEdit;

class TAenderungenForm : public QWidget {
    Q_OBJECT
public:
    explicit TAenderungenForm(QWidget *AParent = nullptr);

    // Shows the text of AFilename (UTF-8, else Windows-1252); false when it cannot be read.
    bool Laden(const QString &AFilename);
    QString Filename() const { return FFilename; }
    // Shows AText under the window title ATitel; a screen reader names the text AName.
    void TextZeigen(const QString &ATitel, const QString &AName, const QString &AText);
    void SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                            const QColor &AHintergrund);

    QPlainTextEdit *AenderungenText = nullptr;

protected:
    void keyPressEvent(QKeyEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    QString FFilename;
};
