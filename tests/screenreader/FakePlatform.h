#pragma once
// A scripted system for the screen reader tests: which windows exist, whether JAWS's object and
// NVDA's library can be had, what each call answers. Every call is written to Protokoll.

#include "ScreenReaderPlatform.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <set>
#include <string>
#include <utility>

inline const std::pair<std::u16string, std::u16string> JawsFenster{u"JFWUI2", u"JAWS"};
inline const std::pair<std::u16string, std::u16string> NvdaFenster{u"wxWindowClassNR", u"NVDA"};

class TFakePlatform final : public TScreenReaderPlatform {
public:
    // Top-level windows as class and title.
    std::set<std::pair<std::u16string, std::u16string>> Fenster;
    // Runs before every window search: may close windows or throw.
    std::function<void()> VorFensterSuche;

    TComErgebnis ComAntwort = TComErgebnis::Initialisiert;
    int ComStand = 0; // initialisations not yet ended

    bool JawsInstalliert = true;
    std::int32_t JawsSprechStatus = 0;
    std::int16_t JawsGesprochen = -1;
    std::int32_t JawsBrailleStatus = 0;
    std::int16_t JawsAusgefuehrt = -1;
    std::int32_t JawsStopStatus = 0;

    bool NvdaInstalliert = true;
    std::set<std::string> NvdaFehlendeEinstiege;
    std::uint32_t NvdaSprechStatus = 0;
    std::uint32_t NvdaBrailleStatus = 0;
    std::uint32_t NvdaAbbruchStatus = 0;
    std::uint32_t NvdaLaeuftStatus = 0;

    QStringList Protokoll;

    TFakePlatform();
    ~TFakePlatform() override;

    // Both screen readers installed and running.
    void BeideLaufen() { Fenster = {JawsFenster, NvdaFenster}; }
    // The protocol since the last call, emptied.
    QStringList Neu() { return std::exchange(Protokoll, {}); }

    bool FensterVorhanden(const std::u16string &AKlasse,
                          const std::optional<std::u16string> &ATitel) override;
    TComErgebnis ComInitialisieren(TComModus AModus) override;
    void ComBeenden() override;
    std::unique_ptr<TJawsApi> JawsApiErzeugen() override;
    std::uintptr_t BibliothekLaden(const std::u16string &AName) override;
    void *EinstiegSuchen(std::uintptr_t ABibliothek, const char *AName) override;
    void BibliothekFreigeben(std::uintptr_t ABibliothek) override;

    // The fake that NVDA's entry points report to: there is one at a time.
    static TFakePlatform *Aktiv;
};
