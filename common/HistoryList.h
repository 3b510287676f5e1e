#pragma once
// The recent-files list: the last opened paths, newest first, kept in an ini section or in the
// program's settings store, and turned into numbered menu items.

#include <QString>
#include <QStringList>

#include <functional>

class QAction;
class QIODevice;
class QObject;

// A list of paths with a maximum length and no duplicates, stored as the values History1,
// History2, ... of one section (History1 holds entry 0, the most recent).
class THistoryList {
public:
    int Count() const { return FListe.size(); }
    const QString &operator[](int AIndex) const { return FListe.at(AIndex); }
    const QStringList &Strings() const { return FListe; }
    // An index outside the list is ignored.
    void Delete(int AIndex);

    int MaxLen() const { return FMaxLen; }
    // Values below 1 are ignored; otherwise the oldest entries beyond the new length go.
    void SetMaxLen(int AMaxLen);
    bool UseRegistry() const { return FUseRegistry; }
    void SetUseRegistry(bool AUseRegistry) { FUseRegistry = AUseRegistry; }

    // Puts AString, without leading and trailing blanks and control characters, at the top and
    // removes an older equal entry. GrossS compares as Windows compares paths: without regard to
    // letter case, and with "/" and "\" as the same separator. A blank AString changes nothing.
    void AddString(const QString &AString, bool GrossS);

    // With UseRegistry false IniName is the path of an ini file and IniSection its section; with
    // UseRegistry true IniName is the root of the settings store ("HKEY_CURRENT_USER") and
    // IniSection the key path below it ("\Software\Zettelwerk"). A store that cannot be opened
    // is neither read nor written.
    // Writes the entries as History1..HistoryN; ClearS also deletes the values that follow
    // without a gap.
    void SaveToIni(const QString &IniName, const QString &IniSection, bool ClearS) const;
    // Adds the values HistoryMaxLen down to History1 on top of the present entries, so that
    // History1 comes first; missing or empty values are skipped.
    void LoadFromIni(const QString &IniName, const QString &IniSection);

    // The same on ini text ("[Section]" lines followed by "Name=Value" lines, UTF-8) held by
    // Ini. Saving reads all Ini holds, updates it and writes it back in its place; other lines
    // stay as they are. Loading reads from the present position to the end.
    void SaveToStream(QIODevice &Ini, const QString &IniSection, bool ClearS) const;
    void LoadFromStream(QIODevice &Ini, const QString &IniSection);

private:
    QStringList FListe;
    int FMaxLen = 5;
    bool FUseRegistry = false;
};

class THistoryMenuList : public THistoryList {
public:
    // A new action owned by AParent: for an entry of the list with the caption "&<Index + 1>
    // <path>" (an "&" in the path doubled, so that it shows as itself), Index as its data and
    // OnClickProc called with the action when it is triggered; for any other Index an action
    // without caption and handler.
    QAction *GetMenuItem(int Index, const std::function<void(QAction *)> &OnClickProc,
                         QObject *AParent) const;
};
