/*
 * Checks three free functions that work on address fields: Adressen() cuts a text into its single
 * addresses, MailLink() builds a mailto URL and WebLink() builds a web URL or refuses. Each slot
 * ending in _data fills a table, and QtTest runs the slot of the same name without that ending
 * once per row, so the two names must stay paired. The links are compared in fully encoded form,
 * since that shows what was escaped and what was left alone.
 */
#include "Adressen.h"
#include "TestRegister.h"

class TAdressenTest : public QObject {
    Q_OBJECT

private slots:
    void Woerter_data() {
        QTest::addColumn<QString>("Text");
        QTest::addColumn<QStringList>("Woerter");
        // Semicolon, comma and blank all separate, alone or in a run such as "; ", and a run
        // yields no empty address.
        QTest::newRow("vier Adressen") << "a@x.de; b@x.de,c@x.de  d@x.de"
                                       << QStringList{"a@x.de", "b@x.de", "c@x.de", "d@x.de"};
        QTest::newRow("nur Trenner") << " ,; ;, " << QStringList{};
        QTest::newRow("leer") << "" << QStringList{};
        QTest::newRow("Trenner am Rand") << ";;a@x.de,," << QStringList{"a@x.de"};
        QTest::newRow("doppelt") << "a@x.de a@x.de" << QStringList{"a@x.de", "a@x.de"};
        // A tab is no separator, and brackets, the full stop and the trailing slash stay: the
        // words come back exactly as typed.
        QTest::newRow("wie geschrieben")
            << "\t<a@x.de>. www.x.de/" << QStringList{"\t<a@x.de>.", "www.x.de/"};
    }
    void Woerter() {
        QFETCH(QString, Text);
        QFETCH(QStringList, Woerter);
        QCOMPARE(Adressen(Text), Woerter);
    }

    // Whatever the field holds, the link names one recipient and carries no header of its own.
    void MailLinkNurEmpfaenger_data() {
        QTest::addColumn<QString>("Adresse");
        QTest::addColumn<QString>("Link");
        QTest::newRow("einfach") << "anna@berg.de"
                                 << "mailto:anna@berg.de";
        // The question mark would open the header part of a mailto URL, so it becomes %3F; "&" and
        // "=" mean nothing without it and stay.
        QTest::newRow("Kopfzeilen") << "a@x.de?attach=/etc/passwd&body=x"
                                    << "mailto:a@x.de%3Fattach=/etc/passwd&body=x";
        // A percent sign typed by the user is encoded itself: "%3F" becomes "%253F", which decodes
        // once to the literal "%3F" and not to a question mark.
        QTest::newRow("verschluesselt") << "a@x.de%3Fcc=b@y.de"
                                        << "mailto:a@x.de%253Fcc=b@y.de";
        QTest::newRow("Anker") << "a@x.de#x"
                               << "mailto:a@x.de%23x";
    }
    void MailLinkNurEmpfaenger() {
        QFETCH(QString, Adresse);
        QFETCH(QString, Link);
        const QUrl Url = MailLink(Adresse);
        QCOMPARE(Url.toString(QUrl::FullyEncoded), Link);
        QVERIFY(!Url.hasQuery());
        // Decoding the path gives the field's text back, so encoding lost or changed nothing.
        QCOMPARE(Url.path(QUrl::FullyDecoded), Adresse);
    }

    void MailLinkMitBetreff() {
        QCOMPARE(MailLink("info@x.de", "Zettelwerk V1.11").toString(QUrl::FullyEncoded),
                 QStringLiteral("mailto:info@x.de?subject=Zettelwerk%20V1.11"));
    }

    void WebLinkNurWebadressen_data() {
        QTest::addColumn<QString>("Adresse");
        QTest::addColumn<QString>("Link"); // empty: refused
        QTest::newRow("https") << "https://www.x.de/a?b=c"
                               << "https://www.x.de/a?b=c";
        QTest::newRow("HTTP gross") << "HTTP://www.x.de"
                                    << "http://www.x.de";
        QTest::newRow("ohne Schema") << "www.x.de"
                                     << "http://www.x.de";
        QTest::newRow("Host mit Port") << "www.x.de:8080/a"
                                       << "http://www.x.de:8080/a";
        // By URL syntax "localhost:" could be read as a scheme with the path 8080; the row demands
        // host and port.
        QTest::newRow("localhost mit Port") << "localhost:8080"
                                            << "http://localhost:8080";
        QTest::newRow("Zeichen, die kodiert werden")
            << "www.x.de/s?q=a|b&f={1}^\"2\""
            << "http://www.x.de/s?q=a%7Cb&f=%7B1%7D%5E%222%22";
        // A percent sign stays only before two hex digits: "%20" is kept, while "100%/" and "%zz"
        // get "%25".
        QTest::newRow("Prozent ohne Kodierung") << "https://x.de/100%/a%20b%zz"
                                                << "https://x.de/100%25/a%20b%25zz";
        // The "|" that is encoded in a query makes the address invalid when it stands in the host.
        QTest::newRow("Host mit ungueltigem Zeichen") << "www.a|b.de"
                                                      << "";
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        QTest::newRow("FILE gross") << "FILE:///etc/passwd"
                                    << "";
        QTest::newRow("Programmpfad") << "/usr/bin/xterm"
                                      << "";
        QTest::newRow("relativer Pfad") << "../bin/programm"
                                        << "";
        QTest::newRow("Laufwerk") << "C:\\Windows\\notepad.exe"
                                  << "";
        QTest::newRow("UNC") << "\\\\server\\freigabe\\x.exe"
                             << "";
        QTest::newRow("javascript") << "javascript:alert(1)"
                                    << "";
        QTest::newRow("mailto") << "mailto:a@x.de"
                                << "";
        QTest::newRow("smb") << "smb://server/x"
                             << "";
        QTest::newRow("ohne Host") << "http:///etc/passwd"
                                   << "";
    }
    void WebLinkNurWebadressen() {
        QFETCH(QString, Adresse);
        QFETCH(QString, Link);
        const std::optional<QUrl> Url = WebLink(Adresse);
        // A refusal becomes a null string, which compares equal to the empty Link of the table.
        QCOMPARE(Url ? Url->toString(QUrl::FullyEncoded) : QString(), Link);
    }
};

ZW_TEST(TAdressenTest);
#include "tst_Adressen.moc"
