#pragma once
// What the entry dialog's tests share: a fresh dialog per test in the program font, message boxes
// answered by a script, and a running NVDA whose speech is recorded.

#include "FakePlatform.h"
#include "InfosEdit.h"
#include "Neu.h"
#include "SkriptPlattform.h"
#include "ZeilenEdit.h"

#include <QMetaType>
#include <QObject>

#include <array>
#include <functional>
#include <memory>

Q_DECLARE_METATYPE(TDatenRec)

class TNeuTestBasis : public QObject {
    Q_OBJECT

protected:
    std::unique_ptr<TNeuForm> F;
    TSkriptPlattform *P = nullptr;

    static TDatenRec Eintrag(const QString &AVorname, const QString &ANachname,
                             const QString &AInfos = QString());
    // The nine fields in the order of the entry's texts.
    std::array<TTextFeld *, FeldAnzahl> Felder() const;
    // Shows the dialog without a modal loop and waits until it is active.
    bool Zeigen();
    // Shows the dialog modally, runs AAktion in its loop once it is active, and gives the
    // result. A dialog still open after ten seconds is cancelled and the test fails.
    int Modal(const std::function<void()> &AAktion);
    // What reached the screen reader's speech since the last call.
    QStringList Gesprochen();

private slots:
    void init();
    void cleanup();

private:
    std::unique_ptr<TPlattform> FAltePlattform;
    std::unique_ptr<TFakePlatform> FSprecher;
};
