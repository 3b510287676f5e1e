#pragma once
// Write protection does not stop root, so a test of a permission case run as root passes whatever
// the code does. While an object of this class lives, the process acts with the rights of the
// user "nobody"; files and folders the test creates meanwhile belong to that user. A test that
// cannot drop its rights skips with a message:
//
//     TOhneRootRechte Rechte;
//     if (!Rechte.Wirksam())
//         QSKIP(qPrintable(Rechte.Grund()));
//     QTemporaryDir Ordner; // created as "nobody", so it is the test's own folder

#include <QString>

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

class TOhneRootRechte {
public:
    TOhneRootRechte() {
        if (geteuid() != 0)
            return;
        const passwd *Niemand = getpwnam("nobody");
        if (!Niemand) {
            FGrund = QStringLiteral("Als root gestartet, und es gibt keinen Benutzer \"nobody\".");
            return;
        }
        if (setegid(Niemand->pw_gid) != 0 || seteuid(Niemand->pw_uid) != 0) {
            setegid(0);
            FGrund =
                QStringLiteral("Als root gestartet, und die Rechte lassen sich nicht ablegen.");
            return;
        }
        FGewechseltS = true;
    }
    ~TOhneRootRechte() {
        if (FGewechseltS) {
            (void)!seteuid(0);
            (void)!setegid(0);
        }
    }
    TOhneRootRechte(const TOhneRootRechte &) = delete;
    TOhneRootRechte &operator=(const TOhneRootRechte &) = delete;

    // True when write protection now stops this process.
    bool Wirksam() const { return geteuid() != 0; }
    QString Grund() const { return FGrund; }

private:
    bool FGewechseltS = false;
    QString FGrund;
};
