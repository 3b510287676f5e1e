#ifdef _WIN32

#include "ScreenReaderPlatform.h"

#include <objbase.h>
#include <oleauto.h>
#include <windows.h>

// JAWS's automation interface: a dual interface whose own methods follow IDispatch's and are called
// through the table directly. Only the 2nd, 3rd and 6th are used; the others just hold their slots.
// It must not sit in an anonymous namespace: the compiler would then take it that nothing derives
// from it and turn the calls into calls of the pure methods.
struct IJawsApi : public IDispatch {
    virtual HRESULT STDMETHODCALLTYPE Platz1() = 0;
    virtual HRESULT STDMETHODCALLTYPE SayString(BSTR Text, VARIANT_BOOL Flush,
                                                VARIANT_BOOL *Ergebnis) = 0;
    virtual HRESULT STDMETHODCALLTYPE StopSpeech() = 0;
    virtual HRESULT STDMETHODCALLTYPE Platz4() = 0;
    virtual HRESULT STDMETHODCALLTYPE Platz5() = 0;
    virtual HRESULT STDMETHODCALLTYPE RunFunction(BSTR Aufruf, VARIANT_BOOL *Ergebnis) = 0;
};

namespace {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows text is UTF-16");

std::wstring Breit(const std::u16string &S) {
    return std::wstring(S.begin(), S.end());
}

constexpr CLSID JawsApiClsid = {
    0xCCE5B1E5, 0xB2ED, 0x45D5, {0xB0, 0x9F, 0x8E, 0xC5, 0x4B, 0x75, 0xAB, 0xF4}};
constexpr IID JawsApiIid = {
    0x123DEDB4, 0x2CF6, 0x429C, {0xA2, 0xAB, 0xCC, 0x80, 0x9E, 0x55, 0x16, 0xCE}};

// A COM string that lives as long as the call it is made for.
class TBstr {
public:
    explicit TBstr(const std::u16string &S)
        : FText(SysAllocStringLen(reinterpret_cast<const OLECHAR *>(S.data()),
                                  static_cast<UINT>(S.size()))) {}
    ~TBstr() { SysFreeString(FText); }
    TBstr(const TBstr &) = delete;
    TBstr &operator=(const TBstr &) = delete;
    BSTR Get() const { return FText; }

private:
    BSTR FText;
};

class TJawsApiWindows final : public TJawsApi {
public:
    explicit TJawsApiWindows(IJawsApi *AApi) : FApi(AApi) {}
    ~TJawsApiWindows() override { FApi->Release(); }
    TJawsApiWindows(const TJawsApiWindows &) = delete;
    TJawsApiWindows &operator=(const TJawsApiWindows &) = delete;

    std::int32_t SayString(const std::u16string &S, std::int16_t Flush,
                           std::int16_t &Ergebnis) override {
        const TBstr Text(S);
        VARIANT_BOOL Aus = VARIANT_FALSE;
        const HRESULT Status = FApi->SayString(Text.Get(), Flush, &Aus);
        Ergebnis = Aus;
        return Status;
    }
    std::int32_t StopSpeech() override { return FApi->StopSpeech(); }
    std::int32_t RunFunction(const std::u16string &Aufruf, std::int16_t &Ergebnis) override {
        const TBstr Text(Aufruf);
        VARIANT_BOOL Aus = VARIANT_FALSE;
        const HRESULT Status = FApi->RunFunction(Text.Get(), &Aus);
        Ergebnis = Aus;
        return Status;
    }

private:
    IJawsApi *FApi;
};

class TWindowsPlattform final : public TScreenReaderPlatform {
public:
    bool FensterVorhanden(const std::u16string &AKlasse,
                          const std::optional<std::u16string> &ATitel) override {
        const std::wstring Klasse = Breit(AKlasse);
        const std::wstring Titel = ATitel ? Breit(*ATitel) : std::wstring();
        return FindWindowW(Klasse.c_str(), ATitel ? Titel.c_str() : nullptr) != nullptr;
    }

    TComErgebnis ComInitialisieren(TComModus AModus) override {
        const HRESULT Status =
            CoInitializeEx(nullptr, AModus == TComModus::Apartment ? COINIT_APARTMENTTHREADED
                                                                   : COINIT_MULTITHREADED);
        if (Status == S_OK)
            return TComErgebnis::Initialisiert;
        if (Status == S_FALSE)
            return TComErgebnis::SchonInitialisiert;
        return TComErgebnis::Fehlgeschlagen;
    }

    void ComBeenden() override { CoUninitialize(); }

    std::unique_ptr<TJawsApi> JawsApiErzeugen() override {
        IJawsApi *Api = nullptr;
        if (FAILED(CoCreateInstance(JawsApiClsid, nullptr, CLSCTX_INPROC_SERVER, JawsApiIid,
                                    reinterpret_cast<void **>(&Api))) ||
            Api == nullptr)
            return nullptr;
        return std::make_unique<TJawsApiWindows>(Api);
    }

    // Only the program's folder and the system's: a library of the same name planted in the
    // current folder or on the search path must never run inside the program.
    std::uintptr_t BibliothekLaden(const std::u16string &AName) override {
        return reinterpret_cast<std::uintptr_t>(
            LoadLibraryExW(Breit(AName).c_str(), nullptr,
                           LOAD_LIBRARY_SEARCH_APPLICATION_DIR | LOAD_LIBRARY_SEARCH_DEFAULT_DIRS));
    }

    void *EinstiegSuchen(std::uintptr_t ABibliothek, const char *AName) override {
        return reinterpret_cast<void *>(
            GetProcAddress(reinterpret_cast<HMODULE>(ABibliothek), AName));
    }

    void BibliothekFreigeben(std::uintptr_t ABibliothek) override {
        FreeLibrary(reinterpret_cast<HMODULE>(ABibliothek));
    }
};

} // namespace

TScreenReaderPlatform &ScreenReaderPlatform() {
    static TWindowsPlattform Plattform;
    return Plattform;
}

#endif
