#include "Utils.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QWidget>

QString StripAmpersand(QString AText) {
    return AText.remove(QLatin1Char('&'));
}

QString Gruppiert(int AZahl) {
    QString Ziffern = QString::number(AZahl);
    const qsizetype Anfang = Ziffern.startsWith(QLatin1Char('-')) ? 1 : 0;
    for (qsizetype i = Ziffern.size() - 3; i > Anfang; i -= 3)
        Ziffern.insert(i, QLatin1Char('.'));
    return Ziffern;
}

void SchreibschutzAufheben(const QString &APfad) {
    if (QFile::exists(APfad))
        QFile::setPermissions(APfad, QFile::permissions(APfad) | QFile::WriteOwner);
}

QString GetTempDir() {
    // Qt names no folder when TMPDIR names a missing one. Then that folder is used all the same,
    // so that writing there fails with a message naming it instead of landing elsewhere.
    QString Ordner = QDir::tempPath();
    if (Ordner.isEmpty())
        Ordner = QDir::cleanPath(qEnvironmentVariable("TMPDIR"));
    return Ordner + QLatin1Char('/');
}

bool ActivateWindow(QWidget *AWindow) {
    if (!AWindow)
        return false;
    // Restored to the state it had before: a maximised window comes back maximised.
    if (AWindow->isMinimized()) {
        AWindow->setWindowState(AWindow->windowState() & ~Qt::WindowMinimized);
        AWindow->show();
    }
    AWindow->raise();
    AWindow->activateWindow();
    return AWindow->isActiveWindow();
}

void ActivateVisibleForms(QWidget *AMainWindow) {
    ActivateWindow(AMainWindow);
    for (QWidget *Fenster : QApplication::topLevelWidgets())
        if (Fenster != AMainWindow && Fenster->isVisible() && !Fenster->isModal() &&
            Fenster->isWindow())
            ActivateWindow(Fenster);
    ActivateWindow(QApplication::activeModalWidget());
}

QColor FarbeAusWert(quint32 AWert) {
    if ((AWert >> 24) == 0xFF)
        return QApplication::palette().color(QPalette::WindowText);
    return QColor(int(AWert & 0xFF), int((AWert >> 8) & 0xFF), int((AWert >> 16) & 0xFF));
}

quint32 WertAusFarbe(const QColor &AFarbe) {
    if (AFarbe == QApplication::palette().color(QPalette::WindowText))
        return FensterTextFarbe;
    return quint32(AFarbe.red()) | quint32(AFarbe.green()) << 8 | quint32(AFarbe.blue()) << 16;
}
