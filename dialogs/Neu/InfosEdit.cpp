#include "InfosEdit.h"

#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace {

bool IstUmbruch(QChar AZeichen) {
    return AZeichen == QChar::ParagraphSeparator || AZeichen == QChar::LineSeparator;
}

} // namespace

TInfosEdit::TInfosEdit(int AMaxLen, QWidget *AParent) : QPlainTextEdit(AParent), FMaxLen(AMaxLen) {
    setTabChangesFocus(true);
    // Every way text comes in (keys, input methods, pasting, dropping) ends in a change of the
    // document, so the limit is kept there.
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int APos, int, int AHinzu) { Begrenzen(APos, AHinzu); });
}

QString TInfosEdit::Text() const {
    // The document holds each line break as one separator character; the entry as CR LF.
    QString T = document()->toRawText();
    for (QChar Umbruch : {QChar(QChar::ParagraphSeparator), QChar(QChar::LineSeparator)})
        T.replace(Umbruch, QStringLiteral("\r\n"));
    return T;
}

void TInfosEdit::SetText(const QString &AText) {
    FSetzenS = true;
    setPlainText(AText);
    FSetzenS = false;
    FLaenge = int(Text().size());
}

void TInfosEdit::Markiere(int AStart, int ALaenge) {
    const QString T = Text();
    const auto Position = [&T](int AIndex) {
        return AIndex - int(QStringView(T).left(AIndex).count(u"\r\n"));
    };
    QTextCursor Cursor(document());
    Cursor.setPosition(Position(AStart));
    Cursor.setPosition(Position(AStart + ALaenge), QTextCursor::KeepAnchor);
    setTextCursor(Cursor);
}

// Takes back the end of what a change added until the text fits the limit again, or is no longer
// than before the change. The removal joins the change's undo step, so undoing it never brings
// back more than fits.
void TInfosEdit::Begrenzen(int APos, int AHinzu) {
    const int Laenge = int(Text().size());
    const int Grenze = std::max(FMaxLen, FLaenge);
    if (FSetzenS || Laenge <= Grenze) {
        FLaenge = Laenge;
        return;
    }
    const int Ende = std::min(APos + AHinzu, document()->characterCount() - 1);
    int Anfang = Ende;
    for (int Ueber = Laenge - Grenze; Ueber > 0 && Anfang > APos;) {
        --Anfang;
        Ueber -= IstUmbruch(document()->characterAt(Anfang)) ? 2 : 1;
    }
    // Never split a character that takes two code units.
    if (Anfang > APos && document()->characterAt(Anfang).isLowSurrogate())
        --Anfang;
    QTextCursor Cursor(document());
    Cursor.joinPreviousEditBlock();
    Cursor.setPosition(Anfang);
    Cursor.setPosition(Ende, QTextCursor::KeepAnchor);
    Cursor.removeSelectedText();
    Cursor.endEditBlock();
    FLaenge = int(Text().size());
}
