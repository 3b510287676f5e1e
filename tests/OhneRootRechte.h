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
//
// The real user changes as well as the effective one: access(), and so QFileInfo::isWritable and
// QSaveFile's check of an existing file, asks about the real user. Root's supplementary groups go
// too. The saved user stays root, which is what lets the destructor take the rights back.
// Windows keeps access rights in lists of its own, which these tests do not set: there they skip.

#include <QString>

#ifdef Q_OS_WIN

class TOhneRootRechte {
public:
    bool Wirksam() const { return false; }
    QString Grund() const {
        return QStringLiteral("Unter Windows setzt dieser Test keinen Schreibschutz.");
    }
};

#else

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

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
        FGruppen.resize(std::max(getgroups(0, nullptr), 0));
        FGruppen.resize(std::max(getgroups(int(FGruppen.size()), FGruppen.data()), 0));
        if (setgroups(0, nullptr) != 0 || setresgid(Niemand->pw_gid, Niemand->pw_gid, 0) != 0 ||
            setresuid(Niemand->pw_uid, Niemand->pw_uid, 0) != 0) {
            Zurueck();
            FGrund =
                QStringLiteral("Als root gestartet, und die Rechte lassen sich nicht ablegen.");
            return;
        }
        FGewechseltS = true;
    }
    ~TOhneRootRechte() {
        if (FGewechseltS)
            Zurueck();
    }
    TOhneRootRechte(const TOhneRootRechte &) = delete;
    TOhneRootRechte &operator=(const TOhneRootRechte &) = delete;

    // True when write protection now stops this process.
    bool Wirksam() const { return geteuid() != 0 && getuid() != 0; }
    QString Grund() const { return FGrund; }

private:
    void Zurueck() {
        (void)!setresuid(0, 0, 0);
        (void)!setresgid(0, 0, 0);
        (void)!setgroups(FGruppen.size(), FGruppen.data());
    }

    bool FGewechseltS = false;
    std::vector<gid_t> FGruppen;
    QString FGrund;
};

#endif
