/*
 * Draws the provaGruppi, provaElenco and provaOrizzontale test layouts through DocumentoReport and
 * checks the result in three ways. The page model from testiPagina and percorriPagina says what
 * text goes where. Raster pages from immaginePagina are examined pixel by pixel. PDFs from
 * esportaPdf are read back with poppler's pdftotext, and those checks are skipped where the tool
 * is not found. Each test starts from a fresh document and changes controls through
 * DocumentoReport::controllo before drawing. Helpers in the anonymous namespace turn twips (1440
 * per inch) into pixels at 96 DPI and count dark pixels inside a twips box.
 */
#include "DatiDiProva.h"
#include "support/TestRegistry.h"
#include "support/TestiTagliati.h"

#include "platform/report/data/ErroreReport.h"
#include "platform/report/data/PercorsoPagina.h"

#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <algorithm>
#include <QTemporaryDir>
#include <QTest>

using namespace report;

// Lets Allineamento values travel in QTest data columns, as allineamento_data needs.
Q_DECLARE_METATYPE(report::Allineamento)

namespace {

// Resolution of most page images; punto and the expected pixel sizes in orizzontale rely on it.
constexpr int Dpi = 96;

// Twips to pixels at Dpi, rounded: 1440 twips gives 96 px, and 567 twips gives 37.8, rounded to
// 38.
QPoint punto(double xTwips, double yTwips)
{
    return {qRound(xTwips * Dpi / 1440.0), qRound(yTwips * Dpi / 1440.0)};
}

// Pixels that are not paper white inside a box given in twips from the paper's corner.
int inchiostro(const QImage &pagina, const QRectF &twips)
{
    // Each corner is rounded on its own and the scan excludes the right and bottom edges, so a box
    // under one pixel wide counts nothing; a pixel with gray below 200 counts as ink.
    const QRect area(punto(twips.left(), twips.top()), punto(twips.right(), twips.bottom()));
    int scuri = 0;
    for (int y = area.top(); y < area.bottom(); ++y)
        for (int x = area.left(); x < area.right(); ++x)
            if (qGray(pagina.pixel(x, y)) < 200)
                ++scuri;
    return scuri;
}

QColor colore(const QImage &pagina, double xTwips, double yTwips)
{
    return pagina.pixelColor(punto(xTwips, yTwips));
}

// A fresh provaGruppi document with two pages, returned by value so each test changes its own copy
// of the controls.
DocumentoReport documentoDiProva()
{
    DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaGruppi")));
    documento.impostaDati(provareport::documenti({3, 2}));
    return documento;
}

// The control's box on the paper, in twips: the group header "H" starts at the top margin.
QRectF boxInH(const DocumentoReport &documento, const QString &controllo)
{
    // Adds the control's offset to the 567 twips that provaGruppi puts on the left and at the top,
    // so the result holds only for controls of H on a page where H comes first.
    const Controllo *c = documento.layout().trovaSezione(QStringLiteral("H"))->trovaControllo(controllo);
    return QRectF(567 + c->x, 567 + c->y, c->larghezza, c->altezza);
}

// The words of one page of a PDF with their boxes in points, as poppler's pdftotext reads them.
std::vector<std::pair<QString, QRectF>> paroleNelPdf(const QString &pdftotext, const QString &file, int pagina)
{
    // Runs pdftotext -bbox on a single page, writing to stdout, and waits up to 30 s; if the run
    // fails, the scan finds no words and the callers' checks fail.
    QProcess lettura;
    lettura.start(pdftotext, {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(pagina), QStringLiteral("-l"),
                              QString::number(pagina), file, QStringLiteral("-")});
    lettura.waitForFinished(30000);
    const QString letto = QString::fromUtf8(lettura.readAllStandardOutput());
    // Captures xMin, yMin, xMax, yMax and the word; pdftotext gives these in points from the
    // page's top-left corner, which is why callers divide twips by 20.
    static const QRegularExpression parola(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    std::vector<std::pair<QString, QRectF>> parole;
    for (auto it = parola.globalMatch(letto); it.hasNext();) {
        const auto m = it.next();
        parole.push_back({m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                                QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return parole;
}

} // namespace

class tst_DisegnoReport : public QObject
{
    Q_OBJECT

private slots:
    // Changes made through the document reach both the page model and the image: a caption with
    // %p, Label5 hidden through a lowercase lookup, and Text1 shown although the layout hides it.
    void didascaliaEVisibilita()
    {
        DocumentoReport documento = documentoDiProva();
        documento.controllo(QStringLiteral("H"), QStringLiteral("Registro")).testo = QStringLiteral("Sezionale B (%p)");
        documento.controllo(QStringLiteral("h"), QStringLiteral("label5")).visibile = false;
        documento.controllo(QStringLiteral("H"), QStringLiteral("Text1")).visibile = true;
        // Page 2 is asked for, so %p in the caption resolves to 2.
        const auto testi = documento.testiPagina(2);
        QCOMPARE(provareport::testiDi(testi, QStringLiteral("Registro")), QStringList{QStringLiteral("Sezionale B (2)")});
        QVERIFY(provareport::testiDi(testi, QStringLiteral("Label5")).isEmpty());
        QCOMPARE(provareport::testiDi(testi, QStringLiteral("Text1")), QStringList{QStringLiteral("id1")});

        // What is hidden leaves no ink either.
        const QRectF titolo = boxInH(documento, QStringLiteral("Label5"));
        // Page images are numbered from 1.
        QCOMPARE(inchiostro(documento.immaginePagina(1, Dpi), titolo), 0);
        // Turning Label5 back on must bring its ink back, which proves that the box checked above
        // is where it is drawn.
        documento.controllo(QStringLiteral("H"), QStringLiteral("Label5")).visibile = true;
        QVERIFY(inchiostro(documento.immaginePagina(1, Dpi), titolo) > 0);
    }

    // impostaPosizione and impostaDimensioni work in twips relative to the section, and the model
    // reports the rectangle shifted by the margin: x 100 becomes 667.
    void posizioneEDimensioni()
    {
        DocumentoReport documento = documentoDiProva();
        Controllo &registro = documento.controllo(QStringLiteral("H"), QStringLiteral("Registro"));
        registro.impostaPosizione(100, 1500);
        registro.impostaDimensioni(3000, 400);
        const auto testi = documento.testiPagina(1);
        const auto *testo = provareport::testoDi(testi, QStringLiteral("Registro"));
        QVERIFY(testo);
        QCOMPARE(testo->rettangolo, QRectF(567 + 100, 567 + 1500, 3000, 400));
        QVERIFY(inchiostro(documento.immaginePagina(1, Dpi), testo->rettangolo) > 0);
    }

    // A part of the page walks only the controls whose ink may reach into it, texts not looked up:
    // a strip inside the row of the number and the register, and one just above it that the
    // number's border still reaches.
    void soloIControlliInVista_data()
    {
        QTest::addColumn<double>("da"); // twips below the top of the number's box
        QTest::addColumn<double>("a");
        QTest::addColumn<QStringList>("attesi");
        QTest::newRow("inside the row") << 30.0 << 80.0 << QStringList{QStringLiteral("Text6"), QStringLiteral("Registro")};
        // The strip ends 5 twips above Text6's box, yet both controls of that row are still
        // walked, in layout order.
        QTest::newRow("above the border") << -20.0 << -5.0 << QStringList{QStringLiteral("Text6"), QStringLiteral("Registro")};
        QTest::newRow("between the row and the picture") << 340.0 << 380.0 << QStringList{};
    }
    // percorriPagina calls the callback for each control it walks on one page; given a rectangle
    // it must leave out controls whose ink cannot reach it, and given nullopt it walks them all.
    void soloIControlliInVista()
    {
        QFETCH(double, da);
        QFETCH(double, a);
        QFETCH(QStringList, attesi);
        const DocumentoReport documento = documentoDiProva();
        const std::vector<Pagina> pagine = documento.pagine();
        const double alto = boxInH(documento, QStringLiteral("Text6")).top();
        // Collects names in walking order, so the comparison also checks the order.
        const auto visitati = [&](std::optional<QRectF> visibile) {
            QStringList nomi;
            // Page 1 of the total with an invalid QDate: the callback ignores the texts, so no
            // date code needs resolving.
            percorriPagina({documento.layout(), documento.dati(), 1, int(pagine.size()), QDate()}, pagine[0],
                           [&](const Sezione &, const Controllo &c, const QString &, const TestoAdattato &, const QRectF &) {
                               nomi << c.nome;
                           },
                           visibile);
            return nomi;
        };
        // The strip is 20000 twips wide, so horizontal position never excludes a control; its
        // height is a minus da, for example 80 minus 30 gives 50 twips.
        QCOMPARE(visitati(QRectF(0, alto + da, 20000, a - da)), attesi);
        // With no rectangle, at least six more controls are walked, which shows that the rectangle
        // really filtered them.
        QVERIFY(visitati(std::nullopt).size() > attesi.size() + 5);
    }

    // A picture fills its box as far as its proportions allow, centred; none until one is set.
    void immagine()
    {
        DocumentoReport documento = documentoDiProva();
        const QRectF box = boxInH(documento, QStringLiteral("imgLogo")); // 2000 x 1000
        QCOMPARE(inchiostro(documento.immaginePagina(1, Dpi), box), 0);

        // A 40 x 40 red square placed in the 2000 x 1000 twip box.
        QImage quadrato(40, 40, QImage::Format_RGB32);
        quadrato.fill(Qt::red);
        documento.controllo(QStringLiteral("H"), QStringLiteral("imgLogo")).impostaImmagine(quadrato);
        const QImage pagina = documento.immaginePagina(1, Dpi);
        QCOMPARE(colore(pagina, box.center().x(), box.center().y()), QColor(Qt::red));
        // A square in a 2:1 box: 1000 x 1000 in the middle, paper on both sides.
        QCOMPARE(colore(pagina, box.left() + 200, box.center().y()), QColor(Qt::white));
        QCOMPARE(colore(pagina, box.right() - 200, box.center().y()), QColor(Qt::white));
        // center.x minus 400 lies within the square's 500 twip half-width, and top plus 100 shows
        // the square spans the box's full height.
        QCOMPARE(colore(pagina, box.center().x() - 400, box.top() + 100), QColor(Qt::red));

        // Hiding the control removes the picture's ink again.
        documento.controllo(QStringLiteral("H"), QStringLiteral("imgLogo")).visibile = false;
        QCOMPARE(inchiostro(documento.immaginePagina(1, Dpi), box), 0);
    }

    // impostaImmagine with a path loads the file; an unreadable or missing file throws with the
    // path in the message and keeps the earlier picture, and an empty path clears the picture.
    void immagineDaFile()
    {
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("logo.png"));
        QImage blu(30, 15, QImage::Format_RGB32);
        blu.fill(Qt::blue);
        QVERIFY(blu.save(file));

        DocumentoReport documento = documentoDiProva();
        Controllo &logo = documento.controllo(QStringLiteral("H"), QStringLiteral("imgLogo"));
        logo.impostaImmagine(file);
        const QRectF box = boxInH(documento, QStringLiteral("imgLogo"));
        QCOMPARE(colore(documento.immaginePagina(1, Dpi), box.left() + 100, box.top() + 100), QColor(Qt::blue));

        // A file with a .gif name but text inside: the name alone must not make it load.
        const QString nonImmagine = cartella.filePath(QStringLiteral("testo.gif"));
        QFile testo(nonImmagine);
        QVERIFY(testo.open(QIODevice::WriteOnly));
        testo.write("non sono una figura");
        testo.close();
        for (const QString &sbagliato : {nonImmagine, cartella.filePath(QStringLiteral("manca.gif"))}) {
            try {
                logo.impostaImmagine(sbagliato);
                QFAIL("a file that is no picture was taken");
            } catch (const ErroreReport &e) {
                QVERIFY2(e.descrizione().contains(sbagliato), qPrintable(e.descrizione()));
            }
        }
        // The picture set before stays.
        QCOMPARE(colore(documento.immaginePagina(1, Dpi), box.left() + 100, box.top() + 100), QColor(Qt::blue));
        // An empty path removes the picture without raising.
        logo.impostaImmagine(QString());
        QCOMPARE(inchiostro(documento.immaginePagina(1, Dpi), box), 0);
    }

    // One line of text stays inside its box; with aCapo it wraps onto the lines below.
    void testoTagliatoOACapo_data()
    {
        QTest::addColumn<bool>("aCapo");
        QTest::newRow("one line") << false;
        QTest::newRow("wrapped") << true;
    }
    void testoTagliatoOACapo()
    {
        QFETCH(bool, aCapo);
        DocumentoReport documento = documentoDiProva();
        Controllo &registro = documento.controllo(QStringLiteral("H"), QStringLiteral("Registro"));
        // About 168 characters, far wider than the 2000 twip box.
        registro.testo = QStringLiteral("parole lunghe ").repeated(12);
        registro.impostaDimensioni(2000, 1000);
        registro.aCapo = aCapo;
        const QImage pagina = documento.immaginePagina(1, Dpi);
        const QRectF box = boxInH(documento, QStringLiteral("Registro"));
        // primaRiga covers the top 250 twips, sotto starts 300 down, leaving 50 twips between
        // them, and aDestra starts 15 twips past the right edge of the box.
        const QRectF primaRiga(box.left(), box.top(), box.width(), 250);
        const QRectF sotto(box.left(), box.top() + 300, box.width(), box.height() - 300);
        const QRectF aDestra(box.right() + 15, box.top(), 500, 250);
        QVERIFY(inchiostro(pagina, primaRiga) > 0);
        QCOMPARE(inchiostro(pagina, aDestra), 0);
        // There is ink below the first line only when wrapping is on.
        QCOMPARE(inchiostro(pagina, sotto) > 0, aCapo);
    }

    // A text wider than its box is set smaller until it fits; below about 6 pt it is cut and ends in
    // "…"; a figure is never cut, whatever size it takes. What the page model says is what the
    // page shows, measured by Qt's own text layout.
    void testoCheNonEntra_data()
    {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<bool>("aCapo");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<QString>("rimpicciolito"); // "no", "a 6 pt o più", "sotto 6 pt"
        QTest::addColumn<bool>("tagliato");
        const QString molte = QStringLiteral("parole lunghe ").repeated(12).trimmed();
        QTest::newRow("fits") << "Vite zincata 10" << 3000 << false << 250 << "no" << false;
        QTest::newRow("description a little wide")
            << "Riferimento D.D.T. n.10 del 30/01/2025" << 2700 << false << 250 << "a 6 pt o più" << false;
        QTest::newRow("name far too wide") << molte << 2000 << false << 250 << "a 6 pt o più" << true;
        QTest::newRow("amount, right-aligned") << "10.000.000,00" << 1000 << false << 250 << "a 6 pt o più" << false;
        QTest::newRow("amount in a tiny box") << "100.000.000,00" << 500 << false << 250 << "sotto 6 pt" << false;
        QTest::newRow("date in a tiny box") << "30/01/2025" << 300 << false << 250 << "sotto 6 pt" << false;
        QTest::newRow("wrapped, fits") << "parole lunghe parole lunghe" << 2000 << true << 500 << "no" << false;
        QTest::newRow("wrapped, one line too many")
            << "parole lunghe parole lunghe parole lunghe parole lunghe" << 2000 << true << 500 << "a 6 pt o più" << false;
        QTest::newRow("wrapped, far too long") << molte.repeated(3) << 2000 << true << 500 << "a 6 pt o più" << true;
    }
    // Sets each row's text right-aligned in Registro's box, then compares the page model's size,
    // cut flag and lines with the row and checks the image for stray ink.
    void testoCheNonEntra()
    {
        QFETCH(QString, testo);
        QFETCH(int, larghezza);
        QFETCH(bool, aCapo);
        QFETCH(int, altezza);
        QFETCH(QString, rimpicciolito);
        QFETCH(bool, tagliato);
        DocumentoReport documento = documentoDiProva();
        Controllo &registro = documento.controllo(QStringLiteral("H"), QStringLiteral("Registro"));
        registro.testo = testo;
        registro.impostaDimensioni(larghezza, altezza);
        registro.aCapo = aCapo;
        registro.allineamento = Allineamento::Destra;
        const auto testi = documento.testiPagina(1);
        const TestoDisegnato *t = provareport::testoDi(testi, QStringLiteral("Registro"));
        QVERIFY(t);
        // The model keeps the whole text in testo even when it is cut; only righe holds what is
        // printed.
        QCOMPARE(t->testo, testo);
        QVERIFY2(testsupport::testiTagliatiSullaCarta(documento, 1).isEmpty(),
                 qPrintable(testsupport::testiTagliatiSullaCarta(documento, 1).join(QLatin1Char('\n'))));
        // Text that is not shrunk keeps 8 points.
        if (rimpicciolito == QLatin1String("no"))
            QCOMPARE(t->punti, 8.0);
        else if (rimpicciolito == QLatin1String("sotto 6 pt"))
            QVERIFY2(t->punti < 6.0, qPrintable(QString::number(t->punti)));
        else
            QVERIFY2(t->punti >= 6.0 && t->punti < 8.0, qPrintable(QString::number(t->punti)));
        QCOMPARE(t->tagliato, tagliato);
        const QString stampato = t->righe.join(QLatin1Char(' '));
        // A cut text is set at 6 points; its printed lines, joined by spaces, end in the ellipsis
        // U+2026 after a trimmed prefix of the original.
        if (tagliato) {
            QCOMPARE(t->punti, 6.0);
            QVERIFY2(stampato.endsWith(QChar(0x2026)) && testo.startsWith(stampato.chopped(1).trimmed()),
                     qPrintable(stampato));
        } else {
            QCOMPARE(stampato, testo);
        }
        if (aCapo)
            QVERIFY(t->righe.size() > 1);
        else
            QCOMPARE(t->righe.size(), 1);
        // No ink outside the box, and a shrunk single line still reaches from one side of it to the other.
        const QImage pagina = documento.immaginePagina(1, 300);
        const QRectF box = boxInH(documento, QStringLiteral("Registro"));
        const auto inchiostro300 = [&](const QRectF &twips) {
            int scuri = 0;
            const QRect area = QRectF(twips.x() * 300 / 1440, twips.y() * 300 / 1440, twips.width() * 300 / 1440,
                                      twips.height() * 300 / 1440).toAlignedRect();
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x)
                    if (qGray(pagina.pixel(x, y)) < 200)
                        ++scuri;
            return scuri;
        };
        // Strips from 400 to 20 twips left of the box and from 20 to 420 twips right of it must
        // stay blank.
        QCOMPARE(inchiostro300(QRectF(box.left() - 400, box.top(), 380, box.height())), 0);
        QCOMPARE(inchiostro300(QRectF(box.right() + 20, box.top(), 400, box.height())), 0);
        // Right-aligned, a shrunk single line must still put ink in the left tenth of the box.
        if (!aCapo && rimpicciolito != QLatin1String("no"))
            QVERIFY(inchiostro300(QRectF(box.left(), box.top(), box.width() * 0.1, box.height())) > 0);
    }

    // The PDF holds a shrunk amount whole, inside its box (read back with poppler's pdftotext).
    void pdfImportoIntero()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        DocumentoReport documento = documentoDiProva();
        Controllo &registro = documento.controllo(QStringLiteral("H"), QStringLiteral("Registro"));
        registro.testo = QStringLiteral("100.000.000,00");
        registro.impostaDimensioni(900, 250);
        registro.allineamento = Allineamento::Destra;
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("importo.pdf"));
        documento.esportaPdf(file);
        const auto parole = paroleNelPdf(pdftotext, file, 1);
        // The amount must come back as one word, so it is neither cut nor split.
        const auto trovata = std::find_if(parole.begin(), parole.end(),
                                          [](const auto &p) { return p.first == QLatin1String("100.000.000,00"); });
        QVERIFY(trovata != parole.end());
        const QRectF box = boxInH(documento, QStringLiteral("Registro"));
        // Twips divide by 20 to give points, and half a point of slack on each side allows for the
        // reader's rounding.
        QVERIFY2(trovata->second.left() >= box.left() / 20.0 - 0.5 && trovata->second.right() <= box.right() / 20.0 + 0.5,
                 qPrintable(QStringLiteral("%1 .. %2").arg(trovata->second.left()).arg(trovata->second.right())));
    }

    // Each embedded font is named as a subset: six capitals, "+", the font's name.
    void pdfNomiDeiSottoinsiemi()
    {
        const DocumentoReport documento = documentoDiProva();
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("font.pdf"));
        documento.esportaPdf(file);
        QFile pdf(file);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        // Latin-1 decoding keeps each byte as one character, so the ASCII font names can be
        // matched inside binary PDF data.
        const QString testo = QString::fromLatin1(pdf.readAll());
        // Captures the name after /BaseFont or /FontName, up to whitespace or a PDF delimiter.
        static const QRegularExpression nome(QStringLiteral("/(?:BaseFont|FontName) /([^\\s/<>\\[\\]]+)"));
        int nomi = 0;
        for (auto it = nome.globalMatch(testo); it.hasNext(); ++nomi) {
            const QString trovato = it.next().captured(1);
            // Only the DejaVuSans prefix is required, so any face of that family matches.
            QVERIFY2(QRegularExpression(QStringLiteral("^[A-Z]{6}\\+DejaVuSans")).match(trovato).hasMatch(),
                     qPrintable(trovato));
        }
        QVERIFY(nomi >= 6); // two faces, three names each
    }

    void allineamento_data()
    {
        QTest::addColumn<Allineamento>("allineamento");
        QTest::addColumn<int>("terzo");
        QTest::newRow("left") << Allineamento::Sinistra << 0;
        QTest::newRow("centre") << Allineamento::Centro << 1;
        QTest::newRow("right") << Allineamento::Destra << 2;
    }
    // A single X in a 3000 twip box split into thirds of 1000 twips: only the third chosen by the
    // alignment may show ink.
    void allineamento()
    {
        QFETCH(Allineamento, allineamento);
        QFETCH(int, terzo);
        DocumentoReport documento = documentoDiProva();
        Controllo &registro = documento.controllo(QStringLiteral("H"), QStringLiteral("Registro"));
        registro.testo = QStringLiteral("X");
        registro.impostaDimensioni(3000, 250);
        registro.allineamento = allineamento;
        const QImage pagina = documento.immaginePagina(1, Dpi);
        const QRectF box = boxInH(documento, QStringLiteral("Registro"));
        for (int t = 0; t < 3; ++t) {
            const QRectF parte(box.left() + t * 1000, box.top(), 1000, box.height());
            QCOMPARE(inchiostro(pagina, parte) > 0, t == terzo);
        }
    }

    // Shape1's background colour from the layout file must fill its box, checked at the centre
    // pixel.
    void riquadroPieno()
    {
        const DocumentoReport documento = documentoDiProva();
        const QRectF box = boxInH(documento, QStringLiteral("Shape1"));
        QCOMPARE(colore(documento.immaginePagina(1, Dpi), box.center().x(), box.center().y()), QColor(0xe0, 0xe0, 0xe0));
    }

    // A line across or down the page, of any thickness and at any place between the pixels, is
    // drawn on a page image as an antialiased pen draws it, square ends included: as much ink, in
    // the same pixels give or take the rasterizer's own rounding of a hairline's edges.
    void lineeDiritte_data()
    {
        QTest::addColumn<int>("larghezza");
        QTest::addColumn<int>("altezza");
        QTest::addColumn<int>("spessore");
        QTest::newRow("across, hair") << 5000 << 0 << 5;
        QTest::newRow("across, thick") << 4321 << 0 << 37;
        QTest::newRow("down, hair") << 0 << 260 << 5;
        QTest::newRow("down, 15 twips") << 0 << 777 << 15;
        // Zero length with a 40 twip pen must still leave ink.
        QTest::newRow("a dot") << 0 << 0 << 40;
    }
    // Draws the expected line with QPainter over a page without the line, then compares it pixel
    // by pixel with the page the report drew.
    void lineeDiritte()
    {
        QFETCH(int, larghezza);
        QFETCH(int, altezza);
        QFETCH(int, spessore);
        DocumentoReport documento = documentoDiProva();
        // Registro is turned into a line so that its box in H is known.
        Controllo &linea = documento.controllo(QStringLiteral("H"), QStringLiteral("Registro"));
        linea.tipo = TipoControllo::Linea;
        linea.impostaPosizione(linea.x + 7, linea.y + 11); // between the pixels
        linea.impostaDimensioni(larghezza, altezza);
        linea.spessore = spessore;
        const QImage disegnata = documento.immaginePagina(1, Dpi);
        const QRectF box = boxInH(documento, QStringLiteral("Registro"));
        // Hiding the line gives the blank page that both images are measured against.
        linea.visibile = false;
        const QImage senza = documento.immaginePagina(1, Dpi);
        QImage attesa = senza;
        {
            QPainter pittore(&attesa);
            pittore.setRenderHint(QPainter::Antialiasing);
            QPen penna(Qt::black);
            // Pen width in pixels: 37 twips gives 37 × 96 / 1440 ≈ 2.47 px; no cap style is set,
            // so Qt's default square cap applies.
            penna.setWidthF(spessore * Dpi / 1440.0);
            pittore.setPen(penna);
            const double scala = Dpi / 1440.0;
            // From the box's top-left corner to its bottom-right one, which is horizontal or
            // vertical when the height or width is zero.
            pittore.drawLine(QPointF(box.left() * scala, box.top() * scala), QPointF(box.right() * scala, box.bottom() * scala));
        }
        int scarto = 0;
        qint64 inchiostroAtteso = 0, inchiostroDisegnato = 0;
        for (int y = 0; y < attesa.height(); ++y)
            for (int x = 0; x < attesa.width(); ++x) {
                const int carta = qGray(senza.pixel(x, y));
                // a and d are each pixel's darkening from the paper's gray, in the expected and
                // the drawn image.
                const int a = carta - qGray(attesa.pixel(x, y)), d = carta - qGray(disegnata.pixel(x, y));
                scarto = std::max(scarto, std::abs(a - d));
                inchiostroAtteso += a;
                inchiostroDisegnato += d;
            }
        // No pixel may differ by more than 32 gray levels, and the total ink must agree within 10
        // %.
        QVERIFY2(scarto <= 32, qPrintable(QString::number(scarto)));
        QVERIFY(inchiostroAtteso > 0);
        QVERIFY2(std::abs(inchiostroDisegnato - inchiostroAtteso) * 10 <= inchiostroAtteso,
                 qPrintable(QStringLiteral("%1 against %2").arg(inchiostroDisegnato).arg(inchiostroAtteso)));
    }

    // A landscape layout gives a 297 x 210 mm image, 1123 x 794 px at 96 DPI, and a landscape
    // device page.
    void orizzontale()
    {
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaOrizzontale")));
        documento.impostaDati(provareport::elenco(1));
        QCOMPARE(documento.orientamento(), QPageLayout::Landscape);
        const QImage pagina = documento.immaginePagina(1, Dpi);
        QCOMPARE(pagina.size(), QSize(qRound(297 / 25.4 * Dpi), qRound(210 / 25.4 * Dpi)));
        QCOMPARE(documento.layout().paginaDispositivo().orientation(), QPageLayout::Landscape);
    }

    void esportaPdf_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("pagine");
        QTest::newRow("three documents") << "provaGruppi" << 3 << 3;
        QTest::newRow("list over three pages") << "provaElenco" << 100 << 3;
        QTest::newRow("landscape list") << "provaOrizzontale" << 1 << 1;
    }
    void esportaPdf()
    {
        QFETCH(QString, layout);
        QFETCH(int, righe);
        QFETCH(int, pagine);
        DocumentoReport documento(provareport::layoutDiProva(layout));
        // QList<int>(righe, 4) gives righe documents of four rows each; the other layouts get a
        // list of righe rows.
        documento.impostaDati(layout == QLatin1String("provaGruppi") ? provareport::documenti(QList<int>(righe, 4))
                                                                      : provareport::elenco(righe));
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("stampa.pdf"));
        documento.esportaPdf(file);
        QCOMPARE(provareport::pagineNelPdf(file), pagine);
        // contaPagine must agree with the pages actually in the PDF.
        QCOMPARE(documento.contaPagine(), pagine);
    }

    // The PDF holds real text, each word inside the box the page puts it in: read back with
    // poppler's pdftotext, where it is installed.
    void pdfTestiAlLoroPosto_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("pagina");
        QTest::newRow("list, last page") << "provaElenco" << 3;
        QTest::newRow("document, second page") << "provaGruppi" << 2;
    }
    // For each text on the page, its first word must appear in the PDF inside the text's box,
    // converted to points and widened by one point on every side.
    void pdfTestiAlLoroPosto()
    {
        QFETCH(QString, layout);
        QFETCH(int, pagina);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        DocumentoReport documento(provareport::layoutDiProva(layout));
        documento.impostaDati(layout == QLatin1String("provaGruppi") ? provareport::documenti({3, 5, 2})
                                                                      : provareport::elenco(100));
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("stampa.pdf"));
        documento.esportaPdf(file);
        const auto parole = paroleNelPdf(pdftotext, file, pagina); // points
        int controllati = 0;
        for (const TestoDisegnato &t : documento.testiPagina(pagina)) {
            // The first non-empty word; texts that have none are skipped.
            const QString prima = t.testo.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
            if (prima.isEmpty())
                continue;
            const QRectF box(t.rettangolo.x() / 20.0, t.rettangolo.y() / 20.0, t.rettangolo.width() / 20.0,
                             t.rettangolo.height() / 20.0);
            const bool trovata = std::any_of(parole.begin(), parole.end(), [&](const auto &p) {
                return p.first == prima && box.adjusted(-1, -1, 1, 1).contains(p.second);
            });
            QVERIFY2(trovata, qPrintable(QStringLiteral("%1.%2 \"%3\" not in its box").arg(t.sezione, t.controllo, t.testo)));
            ++controllati;
        }
        // At least five texts must be checked, so a page with no texts cannot pass.
        QVERIFY(controllati >= 5);
    }

    // Every printable character comes back as written: the glyph strings of the page streams
    // escape the bytes a PDF string gives a meaning to, whichever glyph numbers the font has.
    void pdfOgniCarattere()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QString ascii;
        // Every printable ASCII character from ! to ~, cut into pieces of 24 below.
        for (char16_t c = 0x21; c < 0x7F; ++c)
            ascii += QChar(c);
        // In pieces that fit the list's name box whole.
        QStringList nomi{QStringLiteral("(Prova) \\ d'Angelo"), QStringLiteral("ÈÀÙ città perché più")};
        for (qsizetype i = 0; i < ascii.size(); i += 24)
            nomi << ascii.mid(i, 24);
        // A table with NOME and CITTA columns, one row per string and an empty city, feeds
        // provaElenco.
        report::DatiReport dati;
        dati.principale = report::TabellaReport({QStringLiteral("NOME"), QStringLiteral("CITTA")});
        for (const QString &nome : nomi)
            dati.principale.aggiungiRiga({nome, QString()});
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaElenco")));
        documento.impostaDati(dati);
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("caratteri.pdf"));
        documento.esportaPdf(file);
        QProcess lettura;
        // -raw keeps the text in content-stream order, so each piece is read back unbroken.
        lettura.start(pdftotext, {QStringLiteral("-raw"), file, QStringLiteral("-")});
        QVERIFY(lettura.waitForFinished(30000));
        const QString letto = QString::fromUtf8(lettura.readAllStandardOutput());
        for (const QString &nome : nomi)
            QVERIFY2(letto.contains(nome), qPrintable(QStringLiteral("\"%1\" not read back in:\n%2").arg(nome, letto)));
    }

    // The pages chosen in a print dialog: only those, each on its own sheet.
    void soloAlcunePagine()
    {
        DocumentoReport documento(provareport::layoutDiProva(QStringLiteral("provaGruppi")));
        documento.impostaDati(provareport::documenti({1, 1, 1, 1}));
        QTemporaryDir cartella;
        const QString file = cartella.filePath(QStringLiteral("parte.pdf"));
        {
            QPdfWriter scrittore(file);
            // The writer takes the layout's device page, so every sheet has the report's paper and
            // orientation.
            scrittore.setPageLayout(documento.layout().paginaDispositivo());
            QPainter painter(&scrittore);
            // disegna is given 2 and 3 out of the four pages, and exactly two sheets must come
            // out.
            documento.disegna(painter, scrittore, 2, 3);
        }
        QCOMPARE(provareport::pagineNelPdf(file), 2);
    }

    // Writing into a folder that does not exist must throw with the path in the message.
    void pdfSenzaCartella()
    {
        const DocumentoReport documento = documentoDiProva();
        const QString file = QStringLiteral("/nessuna/cartella/stampa.pdf");
        try {
            documento.esportaPdf(file);
            QFAIL("a PDF was written where it cannot be");
        } catch (const ErroreReport &e) {
            QVERIFY2(e.descrizione().contains(file), qPrintable(e.descrizione()));
        }
    }

    void paginaFuoriDallIntervallo()
    {
        const DocumentoReport documento = documentoDiProva();
        // The test document has two pages, so 0 and 3 fall just outside the valid range, and each
        // must throw naming the page.
        for (int numero : {0, 3}) {
            try {
                documento.immaginePagina(numero);
                QFAIL("a page out of range was drawn");
            } catch (const ErroreReport &e) {
                QVERIFY2(e.descrizione().contains(QStringLiteral("no page %1").arg(numero)), qPrintable(e.descrizione()));
            }
        }
    }
};

// Registers the class with the project's test runner; the moc include is needed because Q_OBJECT
// is declared inside a .cpp file.
QV_REGISTER_TEST(tst_DisegnoReport);
#include "tst_DisegnoReport.moc"
