#pragma once
// The program's change history in a window of its own: read-only text in the program font, to
// read beside the main window. Esc closes it.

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
    void SchriftartZuweisen(const QFont &AFont, const QColor &ATextFarbe,
                            const QColor &AHintergrund);

    QPlainTextEdit *Memo1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent *AEvent) override;
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    QString FFilename;
};
