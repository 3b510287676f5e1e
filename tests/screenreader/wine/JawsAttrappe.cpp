// Stands in for JAWS's automation object: an in-process COM server with IUnknown, IDispatch and the
// six own methods of IJawsApi in their order. Every call is written to the transcript. The test
// makes it fail through the environment: ZW_JAWS_FEHLT=1 refuses the object; ZW_JAWS_SayString,
// ZW_JAWS_RunFunction (status and out value, "-2147467259 0") and ZW_JAWS_StopSpeech (status) set
// what the methods answer.

#include "Protokoll.h"

#include <objbase.h>
#include <oleauto.h>

#include <cstdio>

namespace {

// Has to equal the class the program asks COM for; with any other value DllGetClassObject refuses.
constexpr CLSID JawsApiClsid = {
    0xCCE5B1E5, 0xB2ED, 0x45D5, {0xB0, 0x9F, 0x8E, 0xC5, 0x4B, 0x75, 0xAB, 0xF4}};
constexpr IID JawsApiIid = {
    0x123DEDB4, 0x2CF6, 0x429C, {0xA2, 0xAB, 0xCC, 0x80, 0x9E, 0x55, 0x16, 0xCE}};

// Names the interfaces expected here and writes others out as a GUID, so that an unexpected query
// can be recognised in the transcript.
std::string IidText(REFIID AIid) {
    if (AIid == IID_IUnknown)
        return "IUnknown";
    if (AIid == IID_IDispatch)
        return "IDispatch";
    if (AIid == JawsApiIid)
        return "IJawsApi";
    // A GUID in braces takes 38 characters and the terminator one more, so 40 is enough.
    wchar_t Text[40];
    StringFromGUID2(AIid, Text, 40);
    return Utf8(Text);
}

std::string BstrText(BSTR AText) {
    // By COM convention a null BSTR is a valid string of length 0, so it must not reach Utf8,
    // which reads through the pointer.
    return AText ? Utf8(AText) : std::string();
}

// Status and out value of a method, from "status out" in the environment.
HRESULT Antwort(const char *AName, VARIANT_BOOL *AErgebnis) {
    char Wert[64];
    // These defaults mean success: they stand when the variable is unset, and the second one also
    // when the variable holds just a status.
    long Status = S_OK;
    long Aus = VARIANT_TRUE;
    const DWORD Laenge = GetEnvironmentVariableA(AName, Wert, sizeof Wert);
    // For a value that does not fit, the function returns the size it needs, which is at least
    // that of the buffer; the defaults then stay. "-2147467259 0" gives status 0x80004005 (E_FAIL)
    // and out value VARIANT_FALSE.
    if (Laenge > 0 && Laenge < sizeof Wert)
        std::sscanf(Wert, "%ld %ld", &Status, &Aus);
    // StopSpeech has no out value and passes null. Otherwise the value is written even with a
    // failing status, so the two can be tested apart.
    if (AErgebnis)
        *AErgebnis = static_cast<VARIANT_BOOL>(Aus);
    return static_cast<HRESULT>(Status);
}

// Callers reach the methods by their place in the virtual table, so the order of declaration is
// the interface. IUnknown and IDispatch fill places 0 to 6, Methode1 is 7, SayString 8, StopSpeech
// 9 and RunFunction 12. A virtual method inserted or moved would send calls to the wrong one.
class TJawsAttrappe final : public IDispatch {
public:
    TJawsAttrappe() { Protokoll("JAWS erzeugt"); }

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID AIid, void **AObjekt) override {
        Protokoll("JAWS QueryInterface " + IidText(AIid));
        if (AIid == IID_IUnknown || AIid == IID_IDispatch || AIid == JawsApiIid) {
            *AObjekt = this;
            // The pointer handed out carries a reference of its own, which the caller gives back
            // with Release.
            AddRef();
            return S_OK;
        }
        *AObjekt = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&FZaehler); }
    ULONG STDMETHODCALLTYPE Release() override {
        // Kept in a local variable because the object, and the counter with it, may be gone by the
        // time of the return.
        const LONG Rest = InterlockedDecrement(&FZaehler);
        if (Rest == 0) {
            Protokoll("JAWS freigegeben");
            delete this;
        }
        return static_cast<ULONG>(Rest);
    }

    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT *AAnzahl) override {
        Protokoll("JAWS GetTypeInfoCount");
        *AAnzahl = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo **) override {
        Protokoll("JAWS GetTypeInfo");
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR *, UINT, LCID, DISPID *) override {
        Protokoll("JAWS GetIDsOfNames");
        return E_NOTIMPL;
    }
    // Late-bound calls are refused but still logged, so a program that took this way instead of
    // the virtual table would show up.
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS *, VARIANT *,
                                     EXCEPINFO *, UINT *) override {
        Protokoll("JAWS Invoke");
        return E_NOTIMPL;
    }

    // IJawsApi's own methods, in their order.
    virtual HRESULT STDMETHODCALLTYPE Methode1() {
        // Holds its place in the table. The line in the transcript reveals a caller whose table is
        // shifted.
        Protokoll("JAWS Methode1");
        return E_NOTIMPL;
    }
    virtual HRESULT STDMETHODCALLTYPE SayString(BSTR AText, VARIANT_BOOL AFlush,
                                                VARIANT_BOOL *AErgebnis) {
        // The flag appears as its number, so VARIANT_TRUE is written as -1.
        Protokoll("JAWS SayString " + std::to_string(AFlush) + " " + BstrText(AText));
        return Antwort("ZW_JAWS_SayString", AErgebnis);
    }
    virtual HRESULT STDMETHODCALLTYPE StopSpeech() {
        Protokoll("JAWS StopSpeech");
        return Antwort("ZW_JAWS_StopSpeech", nullptr);
    }
    virtual HRESULT STDMETHODCALLTYPE Methode4() {
        Protokoll("JAWS Methode4");
        return E_NOTIMPL;
    }
    virtual HRESULT STDMETHODCALLTYPE Methode5() {
        Protokoll("JAWS Methode5");
        return E_NOTIMPL;
    }
    virtual HRESULT STDMETHODCALLTYPE RunFunction(BSTR AAufruf, VARIANT_BOOL *AErgebnis) {
        Protokoll("JAWS RunFunction " + BstrText(AAufruf));
        return Antwort("ZW_JAWS_RunFunction", AErgebnis);
    }

private:
    // Private, so that the object can end only through Release, and not virtual, so that it takes
    // no place in the table.
    ~TJawsAttrappe() = default;
    // Starts with the reference of the creator, which CreateInstance gives back.
    LONG FZaehler = 1;
};

class TFabrik final : public IClassFactory {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID AIid, void **AObjekt) override {
        if (AIid == IID_IUnknown || AIid == IID_IClassFactory) {
            *AObjekt = this;
            // Needs no AddRef: the factory is a static object whose counting methods return fixed
            // values and never delete it.
            return S_OK;
        }
        *AObjekt = nullptr;
        return E_NOINTERFACE;
    }
    // The factory lives as long as the library.
    ULONG STDMETHODCALLTYPE AddRef() override { return 2; }
    ULONG STDMETHODCALLTYPE Release() override { return 1; }

    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown *AAussen, REFIID AIid,
                                             void **AObjekt) override {
        *AObjekt = nullptr;
        // The object cannot be part of another one, so a request with an outer object is refused.
        if (AAussen)
            return CLASS_E_NOAGGREGATION;
        auto *Objekt = new TJawsAttrappe;
        const HRESULT Status = Objekt->QueryInterface(AIid, AObjekt);
        // Gives back the creator's reference. After a successful query the count goes from 2 to 1
        // and the caller owns the object; after a failed one it goes from 1 to 0 and the object is
        // deleted here.
        Objekt->Release();
        return Status;
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

TFabrik Fabrik;

} // namespace

extern "C" __declspec(dllexport) HRESULT
    __stdcall DllGetClassObject(REFCLSID AKlasse, REFIID AIid, void **AObjekt) {
    *AObjekt = nullptr;
    if (AKlasse != JawsApiClsid)
        return CLASS_E_CLASSNOTAVAILABLE;
    // Gives the same answer as for an unknown class, so that creating the object fails; the extra
    // line in the transcript tells the two apart.
    if (Vorgabe("ZW_JAWS_FEHLT", 0) != 0) {
        Protokoll("JAWS fehlt");
        return CLASS_E_CLASSNOTAVAILABLE;
    }
    return Fabrik.QueryInterface(AIid, AObjekt);
}

// Stays loaded: the transcript should show the program's calls, not the system's unloading.
extern "C" __declspec(dllexport) HRESULT __stdcall DllCanUnloadNow() {
    return S_FALSE;
}
