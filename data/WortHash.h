#pragma once
// A fast 64-bit hash over machine words: each word is mixed in by one multiplication and a
// shift. Qt hashes a string with the processor's AES instructions where it has them and with
// SipHash elsewhere, which then took most of the time of comparing whole books by content; this
// costs little on every processor. Tables of entries need an even spread, and the callers seed it
// per process as Qt seeds its own tables; entries with equal hashes are still compared text by
// text.

#include <QStringView>
#include <QtGlobal>

#include <cstring>

inline quint64 WortMischen(quint64 AHash, quint64 AWort) {
    const quint64 x = (AHash ^ AWort) * 0xBF58476D1CE4E5B9ULL;
    return x ^ (x >> 31);
}

// The text's length, then its UTF-16 code units four at a time.
inline quint64 TextMischen(quint64 AHash, QStringView AText) {
    const char16_t *Einheiten = AText.utf16();
    const qsizetype N = AText.size();
    AHash = WortMischen(AHash, quint64(N));
    qsizetype i = 0;
    for (; i + 4 <= N; i += 4) {
        quint64 Wort;
        std::memcpy(&Wort, Einheiten + i, sizeof Wort);
        AHash = WortMischen(AHash, Wort);
    }
    if (i < N) {
        quint64 Wort = 0;
        std::memcpy(&Wort, Einheiten + i, std::size_t(N - i) * sizeof(char16_t));
        AHash = WortMischen(AHash, Wort);
    }
    return AHash;
}
