/*
 * Checks that JSON report layouts load correctly. The test layouts from DatiDiProva must become a
 * LayoutReport whose page settings, sections, controls, fonts and colours match their files.
 * Malformed JSON, missing files and unknown section or control names must raise ErroreReport, and
 * the first and last of these must carry a set error number. leggiLayout parses bytes under a
 * given file name and caricaLayout opens a path. trovaSezione and trovaControllo return pointers,
 * sezione and controllo return references, and DocumentoReport::controllo throws on an unknown
 * name. The tests show that these lookups match names regardless of case.
 */
#include "DatiDiProva.h"
#include "support/TestRegistry.h"

#include "platform/report/data/ErroreReport.h"

#include <QTest>

using namespace report;

class tst_CaricaLayout : public QObject
{
    Q_OBJECT

private slots:
    // Loads provaGruppi and checks the page settings, the section list and a sample of controls of
    // each kind, so a change in how any key is parsed shows up here.
    void leggeIlFileCompleto()
    {
        const LayoutReport l = provareport::layoutDiProva(QStringLiteral("provaGruppi"));
        QCOMPARE(l.nome, QStringLiteral("provaGruppi"));
        QCOMPARE(l.titolo, QStringLiteral("Prova - Documento"));
        QCOMPARE(l.orientamento, QPageLayout::Portrait);
        QCOMPARE(l.modalita, Modalita::Gruppi);
        QCOMPARE(l.margini, QMarginsF(567, 567, 567, 567));
        QCOMPARE(l.sezioni.size(), size_t(7));
        QCOMPARE(l.sezioni[2].tipo, TipoSezione::IntestazioneGruppo);
        QCOMPARE(l.sezioni[2].altezza, 3000);

        // The header is asked for as "h" although other tests name it "H": section names resolve
        // regardless of case.
        const Sezione *h = l.trovaSezione(QStringLiteral("h"));
        QVERIFY(h);
        const Controllo *titolo = h->trovaControllo(QStringLiteral("Label5"));
        QVERIFY(titolo);
        QCOMPARE(titolo->tipo, TipoControllo::Etichetta);
        QCOMPARE(titolo->testo, QStringLiteral("DOCUMENTO"));
        QCOMPARE(titolo->allineamento, Allineamento::Centro);
        // Keys a control leaves out come from the layout's font.
        QCOMPARE(titolo->carattere.punti, 14.0);
        QVERIFY(titolo->carattere.grassetto);
        QCOMPARE(titolo->carattere.famiglia, QStringLiteral("DejaVu Sans"));
        // Text6 has 8 points where Label5 has 14, so the size is read per control while the keys a
        // control leaves out still fall back to the layout font.
        QCOMPARE(h->trovaControllo(QStringLiteral("Text6"))->carattere.punti, 8.0);
        QVERIFY(h->trovaControllo(QStringLiteral("Text6"))->bordo);
        QVERIFY(h->trovaControllo(QStringLiteral("Text6"))->visibile);
        // Text1 is hidden in the file; didascaliaEVisibilita in the drawing tests turns it on.
        QVERIFY(!h->trovaControllo(QStringLiteral("Text1"))->visibile);
        // The background is an optional colour and is compared as one, so a control with no
        // background would fail here rather than match some default colour.
        QCOMPARE(h->trovaControllo(QStringLiteral("Shape1"))->sfondo, std::optional<QColor>(QColor(0xe0, 0xe0, 0xe0)));
        QCOMPARE(l.trovaSezione(QStringLiteral("D"))->trovaControllo(QStringLiteral("Text8"))->campo, QStringLiteral("descrizione"));
        QCOMPARE(l.trovaSezione(QStringLiteral("D"))->trovaControllo(QStringLiteral("Line1"))->spessore, 10);
    }

    // The landscape layout runs in continuous mode, and cartaTwips returns the paper already
    // turned, so its width exceeds its height.
    void orientamentoECarta()
    {
        const LayoutReport l = provareport::layoutDiProva(QStringLiteral("provaOrizzontale"));
        QCOMPARE(l.orientamento, QPageLayout::Landscape);
        QCOMPARE(l.modalita, Modalita::Continuo);
        // Millimetres become twips at 1440 per inch: 297 mm gives about 16838 and 210 mm about
        // 11905.5, and the checks below allow 2 twips for rounding.
        const QSizeF carta = l.cartaTwips();
        QVERIFY(carta.width() > carta.height());
        // A4 lying down: 297 x 210 mm.
        QVERIFY(qAbs(carta.width() - 297 / 25.4 * 1440) < 2);
        QVERIFY(qAbs(carta.height() - 210 / 25.4 * 1440) < 2);
        // The printable area is the paper less 800 twips in each direction, which is the sum of
        // this layout's opposite margins.
        QCOMPARE(l.areaStampabile(), QSizeF(carta.width() - 800, carta.height() - 800));
    }

    // Each row pairs a bad layout with a fragment the error text must contain, so every message
    // names the key, value, section or control at fault.
    void fileMalformati_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("frammento");
        // sezioneOk stops right after "controlli":[ so that conControllo can append controls and
        // then close both the list and the section.
        const QByteArray sezioneOk = R"({"nome":"D","tipo":"dettaglio","altezza":250,"controlli":[)";
        auto conSezione = [](const QByteArray &sezioni) {
            // Wraps the sections in an otherwise valid layout named x in continuous mode, so only
            // the injected part can fail.
            return R"({"nome":"x","modalita":"continuo","sezioni":[)" + sezioni + "]}";
        };
        // For example, conControllo("3") gives a layout whose section D has "controlli":[3].
        auto conControllo = [&](const QByteArray &controllo) { return conSezione(sezioneOk + controllo + "]}"); };
        // buono is a complete text control that lacks only its campo and closing brace, so the
        // duplicate-name row can give two copies different columns.
        const QByteArray buono = R"("nome":"T","tipo":"testo","x":0,"y":0,"larghezza":10,"altezza":10)";

        // Truncated JSON: the parser's own error reports an offset.
        QTest::newRow("not JSON") << QByteArray("{ \"nome\": ") << "offset";
        QTest::newRow("an array") << QByteArray("[1,2]") << "JSON object";
        QTest::newRow("no name") << QByteArray(R"({"modalita":"gruppi","sezioni":[]})") << "\"nome\"";
        QTest::newRow("unknown mode") << QByteArray(R"({"nome":"x","modalita":"a caso","sezioni":[]})") << "gruppi, continuo";
        QTest::newRow("no sections") << QByteArray(R"({"nome":"x","modalita":"gruppi"})") << "\"sezioni\"";
        QTest::newRow("bad orientation") << QByteArray(R"({"nome":"x","modalita":"gruppi","orientamento":"storto","sezioni":[]})") << "verticale";
        QTest::newRow("unknown paper") << QByteArray(R"({"nome":"x","modalita":"gruppi","carta":"B7","sezioni":[]})") << "\"carta\"";
        QTest::newRow("margins fill the page") << QByteArray(R"({"nome":"x","modalita":"gruppi","margini":{"alto":9000,"basso":9000},"sezioni":[]})") << "margins";
        // piede is not a section kind, while piedePagina (below) is; the message names section S.
        QTest::newRow("unknown section kind") << conSezione(R"({"nome":"S","tipo":"piede","altezza":1})") << "section S";
        QTest::newRow("height as text") << conSezione(R"({"nome":"S","tipo":"dettaglio","altezza":"250"})") << "\"altezza\" must be a number";
        QTest::newRow("negative height") << conSezione(R"({"nome":"S","tipo":"dettaglio","altezza":-5})") << "negative height";
        // S and s count as the same name, and the message quotes the later one.
        QTest::newRow("two sections one name") << conSezione(R"({"nome":"S","tipo":"dettaglio","altezza":1},{"nome":"s","tipo":"piedePagina","altezza":1})") << "two sections named s";
        QTest::newRow("controls not a list") << conSezione(R"({"nome":"S","tipo":"dettaglio","altezza":1,"controlli":{}})") << "\"controlli\"";
        // Control errors name the section and the control together, as D.C.
        QTest::newRow("unknown control kind") << conControllo(R"({"nome":"C","tipo":"bottone","x":0,"y":0,"larghezza":1,"altezza":1})") << "D.C";
        // A text box must name its data column.
        QTest::newRow("text box without column") << conControllo(R"({"nome":"C","tipo":"testo","x":0,"y":0,"larghezza":1,"altezza":1})") << "\"campo\"";
        QTest::newRow("missing x") << conControllo(R"({"nome":"C","tipo":"etichetta","y":0,"larghezza":1,"altezza":1})") << "\"x\"";
        QTest::newRow("bad colour") << conControllo(R"({"nome":"C","tipo":"riquadro","x":0,"y":0,"larghezza":1,"altezza":1,"sfondo":"verdino"})") << "verdino";
        QTest::newRow("visible as text") << conControllo(R"({"nome":"C","tipo":"riquadro","x":0,"y":0,"larghezza":1,"altezza":1,"visibile":"no"})") << "\"visibile\"";
        QTest::newRow("bad alignment") << conControllo(R"({"nome":"C","tipo":"etichetta","x":0,"y":0,"larghezza":1,"altezza":1,"allineamento":"alto"})") << "sinistra";
        QTest::newRow("zero font size") << conControllo(R"({"nome":"C","tipo":"etichetta","x":0,"y":0,"larghezza":1,"altezza":1,"carattere":{"punti":0}})") << "\"punti\"";
        QTest::newRow("two controls one name") << conControllo("{" + buono + ",\"campo\":\"a\"},{" + buono + ",\"campo\":\"b\"}") << "two controls named T";
        QTest::newRow("control not an object") << conControllo("3") << "object";
    }
    // Every malformed layout must throw FileNonValido, with a message that starts with the file
    // name given to leggiLayout followed by ": ".
    void fileMalformati()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, frammento);
        try {
            leggiLayout(json, QStringLiteral("prova.json"));
            // Reached only if leggiLayout returned normally.
            QFAIL("a malformed layout was accepted");
        } catch (const ErroreReport &e) {
            QVERIFY2(e.descrizione().startsWith(QStringLiteral("prova.json: ")), qPrintable(e.descrizione()));
            QVERIFY2(e.descrizione().contains(frammento), qPrintable(e.descrizione()));
            QCOMPARE(e.numero(), ErroreReport::FileNonValido);
        }
    }

    // A resource path that does not exist must raise an error naming that path; the error number
    // is not checked here.
    void fileMancante()
    {
        try {
            caricaLayout(QStringLiteral(":/layouts/nonEsiste.json"));
            QFAIL("a missing file was accepted");
        } catch (const ErroreReport &e) {
            QVERIFY2(e.descrizione().contains(QStringLiteral(":/layouts/nonEsiste.json")), qPrintable(e.descrizione()));
        }
    }

    // sezione and controllo return references, so comparing addresses proves that "d" resolves to
    // the stored fourth section itself.
    void nomiSenzaMaiuscole()
    {
        LayoutReport l = provareport::layoutDiProva(QStringLiteral("provaGruppi"));
        QCOMPARE(&l.sezione(QStringLiteral("d")), &l.sezioni[3]);
        QCOMPARE(l.sezione(QStringLiteral("H")).controllo(QStringLiteral("registro")).nome, QStringLiteral("Registro"));
    }

    // The whole message is compared, so any change to the wording of name errors needs these rows
    // updated.
    void nomiMancanti_data()
    {
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("frammento");
        QTest::newRow("section") << "Z" << "Label5" << "layout provaGruppi has no section Z";
        QTest::newRow("control") << "H" << "Label99" << "section H has no control Label99";
        // Label5 exists only in H, so control lookup is per section and never searches the whole
        // layout.
        QTest::newRow("control of another section") << "D" << "Label5" << "section D has no control Label5";
    }
    void nomiMancanti()
    {
        QFETCH(QString, sezione);
        QFETCH(QString, controllo);
        QFETCH(QString, frammento);
        // DocumentoReport::controllo is the lookup that throws NomeSconosciuto, and the
        // description is the bare message with no file prefix.
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaGruppi")));
        try {
            documento.controllo(sezione, controllo);
            QFAIL("a missing name was found");
        } catch (const ErroreReport &e) {
            QCOMPARE(e.descrizione(), frammento);
            QCOMPARE(e.numero(), ErroreReport::NomeSconosciuto);
        }
    }
};

// Registers the class with the project's test runner; the moc include is needed because Q_OBJECT
// is declared inside a .cpp file.
QV_REGISTER_TEST(tst_CaricaLayout);
#include "tst_CaricaLayout.moc"
