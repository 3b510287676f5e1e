#pragma once
// The few system services the screen reader drivers use, behind an interface: the real one talks
// to Windows, tests put a scripted stand-in in its place.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

enum class TComModus { Apartment, Multithreaded };

// How a request to initialise COM on the calling thread ended. Each success must be matched by
// one ComBeenden, the one that reports an existing initialisation included.
enum class TComErgebnis { Initialisiert, SchonInitialisiert, Fehlgeschlagen };

// JAWS's automation object; destroying the wrapper releases the object. Every method returns the
// COM status, which succeeds when it is not negative; the out values are COM booleans (-1 true).
class TJawsApi {
public:
    virtual ~TJawsApi() = default;
    virtual std::int32_t SayString(const std::u16string &S, std::int16_t Flush,
                                   std::int16_t &Ergebnis) = 0;
    virtual std::int32_t StopSpeech() = 0;
    virtual std::int32_t RunFunction(const std::u16string &Aufruf, std::int16_t &Ergebnis) = 0;
};

class TScreenReaderPlatform {
public:
    virtual ~TScreenReaderPlatform() = default;

    // Whether a top-level window of this class (and, when given, this title) exists.
    virtual bool FensterVorhanden(const std::u16string &AKlasse,
                                  const std::optional<std::u16string> &ATitel) = 0;

    virtual TComErgebnis ComInitialisieren(TComModus AModus) = 0;
    virtual void ComBeenden() = 0;

    // The JAWS automation object as an in-process server, or null when it cannot be created.
    virtual std::unique_ptr<TJawsApi> JawsApiErzeugen() = 0;

    // A library handle, 0 when loading failed.
    virtual std::uintptr_t BibliothekLaden(const std::u16string &AName) = 0;
    // The address of an exported function, or null.
    virtual void *EinstiegSuchen(std::uintptr_t ABibliothek, const char *AName) = 0;
    virtual void BibliothekFreigeben(std::uintptr_t ABibliothek) = 0;
};

// The platform of the running system.
TScreenReaderPlatform &ScreenReaderPlatform();
