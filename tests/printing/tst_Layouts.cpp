/*
 * Checks the JSON print layouts bundled as Qt resources under :/layouts against what the printing
 * code expects of them. It checks the exact file set, the header fields and section order, the
 * controls reached by section and name, the controls that must be absent, the VAT summary rows,
 * and the geometry in twips on an A4 sheet. Helpers in the anonymous namespace load a layout by
 * name, look up sections and controls by their "nome" key, and derive the printable area from
 * orientation and margins. Each *_data slot fills rows that its matching slot fetches.
 * initTestCase must register the resource first, or every load returns an empty object.
 */
#include "support/TestRegistry.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QSet>
#include <QTest>

// The layouts live in the ui library; a static library's resources are registered only on request.
static void registraLayout()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this free function, which
    // initTestCase calls before any layout is opened.
    Q_INIT_RESOURCE(Layouts);
}

namespace {

// A4 in twips (1440 per inch).
constexpr int A4Corto = 11906;
// The long side of the sheet; the helpers below swap it with A4Corto when the layout's orientation
// is landscape.
constexpr int A4Lungo = 16838;

// The four group-mode documents, whose detail section is "D" (see dettaglioDi). riepilogoIva_data
// drops the first entry with mid(1), so the delivery note must stay first.
const QStringList Documenti = {QStringLiteral("arptDDTvb"), QStringLiteral("arptFatturaImmediatavb"),
                               QStringLiteral("arptFatturaDifferitavb"), QStringLiteral("arptFatturaProformavb")};
// The list layouts, printed continuously with their detail in "Section1". Together with Documenti
// they are the exact file set risorseElencate expects, so a new layout file must be added to one
// of these lists.
const QStringList Elenchi = {QStringLiteral("arptListinovb"), QStringLiteral("arptElencoClientivb"),
                             QStringLiteral("arptElencoFatturevb"), QStringLiteral("arptScadenzario")};

// Returns an empty object when the resource cannot be opened, when the JSON does not parse, or
// when the top level is an array, since QJsonDocument::object() is then empty. Callers treat an
// empty object as failure.
QJsonObject carica(const QString &nome)
{
    QFile file(QStringLiteral(":/layouts/%1.json").arg(nome));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QJsonParseError errore;
    const QJsonDocument documento = QJsonDocument::fromJson(file.readAll(), &errore);
    if (errore.error != QJsonParseError::NoError) {
        // Only parse errors are logged, with the byte offset; a missing file fails silently and
        // shows up as an empty result.
        qWarning("%s: %s at %d", qPrintable(nome), qPrintable(errore.errorString()), errore.offset);
        return {};
    }
    return documento.object();
}

// A missing or non-array "sezioni" yields an empty array, so loops over it do nothing and the
// callers' own checks must catch that.
QJsonArray sezioni(const QJsonObject &layout) { return layout.value(QStringLiteral("sezioni")).toArray(); }

// Linear search that returns the first section with the given name, or an empty object when none
// matches; duplicate section names are not detected here.
QJsonObject sezione(const QJsonObject &layout, const QString &nome)
{
    for (const auto &s : sezioni(layout))
        if (s.toObject().value(QStringLiteral("nome")).toString() == nome)
            return s.toObject();
    return {};
}

// Same first-match search within one section's "controlli". geometria enforces unique names per
// section, so the first match is the only one in a valid layout.
QJsonObject controllo(const QJsonObject &sezione, const QString &nome)
{
    for (const auto &c : sezione.value(QStringLiteral("controlli")).toArray())
        if (c.toObject().value(QStringLiteral("nome")).toString() == nome)
            return c.toObject();
    return {};
}

// A missing key reads as 0, so absent margins or coordinates count as zero rather than failing.
int intero(const QJsonObject &o, const char *chiave) { return o.value(QLatin1String(chiave)).toInt(); }

// Any other value, including a missing key, is treated as portrait.
bool orizzontale(const QJsonObject &layout)
{
    return layout.value(QStringLiteral("orientamento")).toString() == QLatin1String("orizzontale");
}

int larghezzaStampabile(const QJsonObject &layout)
{
    const QJsonObject m = layout.value(QStringLiteral("margini")).toObject();
    // Portrait with 1000-twip left and right margins gives 11906 - 2000 = 9906. Landscape with the
    // same margins gives 16838 - 2000 = 14838.
    return (orizzontale(layout) ? A4Lungo : A4Corto) - intero(m, "sinistro") - intero(m, "destro");
}

int altezzaStampabile(const QJsonObject &layout)
{
    const QJsonObject m = layout.value(QStringLiteral("margini")).toObject();
    // Portrait with 720-twip top and bottom margins gives 16838 - 1440 = 15398 twips.
    return (orizzontale(layout) ? A4Corto : A4Lungo) - intero(m, "alto") - intero(m, "basso");
}

QRect riquadroDi(const QJsonObject &c)
{
    // Width and height are taken as stored, so the box's far edge is x + width. That is the bound
    // geometria checks, one past QRect::right().
    return QRect(intero(c, "x"), intero(c, "y"), intero(c, "larghezza"), intero(c, "altezza"));
}

// Only an explicit false hides a control; a missing key means visible.
bool visibile(const QJsonObject &c) { return c.value(QStringLiteral("visibile")).toBool(true); }

// Only labels and text boxes print text. Images, boxes and lines are skipped by the overlap, row
// and caption checks.
bool scritto(const QJsonObject &c)
{
    const QString tipo = c.value(QStringLiteral("tipo")).toString();
    return tipo == QLatin1String("etichetta") || tipo == QLatin1String("testo");
}

// A control's own point size wins over the layout-wide default. If the control's "carattere" lacks
// "punti", the default is used even when the control sets other font properties. An empty control,
// as passed in intestazione, yields the default.
int punti(const QJsonObject &layout, const QJsonObject &c)
{
    const QJsonObject proprio = c.value(QStringLiteral("carattere")).toObject();
    if (proprio.contains(QStringLiteral("punti")))
        return intero(proprio, "punti");
    return intero(layout.value(QStringLiteral("carattere")).toObject(), "punti");
}

// Documents keep their line items in "D", every list layout in "Section1"; membership in Documenti
// decides which.
QString dettaglioDi(const QString &layout)
{
    return Documenti.contains(layout) ? QStringLiteral("D") : QStringLiteral("Section1");
}

} // namespace

// Each private slot is one QTest case, and a slot named foo_data runs first to supply foo's rows.
// tuttiILayout_data sits outside the slot section, so QTest never runs it on its own; the *_data
// slots forward to it.
class tst_Layouts : public QObject
{
    Q_OBJECT

    static void tuttiILayout_data()
    {
        // One row per layout, named after it, so failures report which layout broke.
        QTest::addColumn<QString>("layout");
        for (const QString &l : Documenti + Elenchi)
            QTest::newRow(qPrintable(l)) << l;
    }

private slots:
    // Runs before any other slot; every later load depends on the resource being registered here.
    void initTestCase() { registraLayout(); }

    // Compares the exact sorted file list, so a stray file in the resource fails as surely as a
    // missing one.
    void risorseElencate()
    {
        QStringList attese;
        for (const QString &nome : Documenti + Elenchi)
            attese << nome + QStringLiteral(".json");
        // entryList with QDir::Name returns names sorted, so the expected list is sorted too and
        // the declaration order of the lists does not matter.
        attese.sort();
        QCOMPARE(QDir(QStringLiteral(":/layouts")).entryList(QDir::Files, QDir::Name), attese);
    }

    // Per layout: the expected title, orientation, mode, and the section names with their types in
    // print order.
    void intestazione_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("titolo");
        QTest::addColumn<QString>("orientamento");
        QTest::addColumn<QString>("modalita");
        QTest::addColumn<QStringList>("sezioni");
        QTest::addColumn<QStringList>("tipi");

        // Group-mode sections in print order: three header levels, the detail, three footer
        // levels. They pair by position with tipiDocumento, so HHH is the report header and FFF
        // the report footer.
        const QStringList sezDocumento = {"HHH", "HH", "H", "D", "F", "FF", "FFF"};
        const QStringList tipiDocumento = {"intestazioneReport", "intestazionePagina", "intestazioneGruppo",
                                           "dettaglio", "piedeGruppo", "piedePagina", "piedeReport"};
        const QStringList tipiElenco = {"intestazioneReport", "intestazionePagina", "dettaglio", "piedePagina",
                                        "piedeReport"};
        // List sections pair by position with tipiElenco: Section4 is the report header, H the
        // page header, Section1 the detail, Section3 the page footer, Section5 the report footer.
        const QStringList sezElenco = {"Section4", "H", "Section1", "Section3", "Section5"};
        // Builds one row named after the layout, converting the literals from UTF-8.
        auto riga = [](const char *layout, const char *titolo, const char *orientamento, const char *modalita,
                       const QStringList &sez, const QStringList &tipi) {
            QTest::newRow(layout) << QString::fromUtf8(layout) << QString::fromUtf8(titolo)
                                  << QString::fromUtf8(orientamento) << QString::fromUtf8(modalita) << sez << tipi;
        };
        riga("arptDDTvb", "Quorvel - Anteprima DDT", "verticale", "gruppi", sezDocumento, tipiDocumento);
        riga("arptFatturaImmediatavb", "Quorvel - Anteprima Fattura", "verticale", "gruppi", sezDocumento,
             tipiDocumento);
        riga("arptFatturaDifferitavb", "Quorvel - Anteprima Fattura", "verticale", "gruppi", sezDocumento,
             tipiDocumento);
        riga("arptFatturaProformavb", "Quorvel - Anteprima Preventivo di Spesa", "verticale", "gruppi", sezDocumento,
             tipiDocumento);
        riga("arptListinovb", "Quorvel - Anteprima Listino", "verticale", "continuo", sezElenco, tipiElenco);
        riga("arptElencoClientivb", "Quorvel - Anteprima Elenco Clienti", "verticale", "continuo", sezElenco,
             tipiElenco);
        // The invoice list differs only in naming its page footer "F" instead of "Section3";
        // controlli_data picks the footer by the same rule.
        riga("arptElencoFatturevb", "Quorvel - Anteprima Elenco Fatture", "verticale", "continuo",
             {"Section4", "H", "Section1", "F", "Section5"}, tipiElenco);
        // The only landscape layout, so its printable width in geometria is measured on the long
        // side.
        riga("arptScadenzario", "Stampa Scadenzario", "orizzontale", "continuo", sezElenco, tipiElenco);
    }

    // Valid JSON, named as its file, with the sections the program addresses, in their order.
    void intestazione()
    {
        QFETCH(QString, layout);
        QFETCH(QString, titolo);
        QFETCH(QString, orientamento);
        QFETCH(QString, modalita);
        QFETCH(QStringList, sezioni);
        QFETCH(QStringList, tipi);

        // An empty object here covers a missing file, a parse error or a non-object top level
        // alike.
        const QJsonObject l = carica(layout);
        QVERIFY2(!l.isEmpty(), "missing or not a JSON object");
        QCOMPARE(l.value("nome").toString(), layout);
        QCOMPARE(l.value("titolo").toString(), titolo);
        QCOMPARE(l.value("orientamento").toString(), orientamento);
        QCOMPARE(l.value("modalita").toString(), modalita);
        QCOMPARE(l.value("carta").toString(), QStringLiteral("A4"));
        // An empty control makes punti return the layout default. It must be positive, because the
        // row and caption checks fall back to it.
        QVERIFY(punti(l, {}) > 0);

        QStringList nomi, tipiTrovati;
        // Qualified because the QFETCH variable sezioni shadows the helper of the same name.
        for (const auto &s : ::sezioni(l)) {
            nomi << s.toObject().value("nome").toString();
            tipiTrovati << s.toObject().value("tipo").toString();
        }
        // QStringList comparison is order-sensitive, so sections in the wrong order fail even if
        // all are present.
        QCOMPARE(nomi, sezioni);
        QCOMPARE(tipiTrovati, tipi);
    }

    // Each row names one control by layout, section and name, with its kind, bound value,
    // visibility and optional alignment. The row name is "layout/section/control", so a triple
    // must not be listed twice.
    void controlli_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("tipo");
        // Checked only for labels and text boxes; for images and boxes only the kind is compared.
        QTest::addColumn<QString>("valore"); // caption of a label, column of a text box
        QTest::addColumn<bool>("visibile");
        QTest::addColumn<QString>("allineamento"); // empty: not checked

        // By default a control is expected visible and its alignment is not checked.
        auto riga = [](const QString &layout, const char *sez, const char *nome, const char *tipo,
                       const char *valore, bool vis = true, const char *all = "") {
            QTest::addRow("%s/%s/%s", qPrintable(layout), sez, nome)
                << layout << QString::fromUtf8(sez) << QString::fromUtf8(nome) << QString::fromUtf8(tipo)
                << QString::fromUtf8(valore) << vis << QString::fromUtf8(all);
        };
        // Shorthands that fix the kind: et for labels, tx for text boxes bound to a field.
        auto et = [&](const QString &l, const char *s, const char *n, const char *v, bool vis = true,
                      const char *a = "") { riga(l, s, n, "etichetta", v, vis, a); };
        auto tx = [&](const QString &l, const char *s, const char *n, const char *v, bool vis = true,
                      const char *a = "") { riga(l, s, n, "testo", v, vis, a); };

        const QString ddt = "arptDDTvb", imm = "arptFatturaImmediatavb", dif = "arptFatturaDifferitavb",
                      pro = "arptFatturaProformavb";
        // Controls shared by all four documents; the rows after this loop add per-document ones.
        // The same name can mean different things in different layouts, e.g. Label5 is the
        // delivery note's title but the invoices' "Prov.:".
        for (const QString &l : Documenti) {
            et(l, "H", "Label1", "Spett.");
            tx(l, "H", "Text17", "Cliente");
            tx(l, "H", "Text12", "ClienteSecondaRiga");
            tx(l, "H", "Text18", "Clienti.Indirizzo");
            tx(l, "H", "Text21", "lblCittaProvincia");
            et(l, "H", "Label6", "Partita IVA - Codice Fiscale");
            tx(l, "H", "Text3", "PartitaIva");
            tx(l, "H", "Text4", "CodiceFiscale");
            et(l, "H", "Label2", "Destinazione merce:");
            tx(l, "H", "Text23", "lblDestinazioneMerceIndirizzo");
            tx(l, "H", "Text24", "lblDestinazioneMerceCitta");
            et(l, "H", "Label7", "Data");
            tx(l, "H", "Text5", "DataF");
            tx(l, "H", "Text6", "NumeroDoc");
            et(l, "H", "Label8", "Pag.");
            tx(l, "H", "Text11", "RagioneSociale");
            tx(l, "H", "Text19", "RagioneSociale2");
            tx(l, "H", "Text13", "azIndirizzo");
            tx(l, "H", "Text14", "azCitta");
            tx(l, "H", "Text15", "azTelefono");
            et(l, "H", "Label10", "Fax:");
            tx(l, "H", "Text16", "azFax");
            tx(l, "H", "Text20", "azPartitaIva");
            // The logo image is expected hidden in the layout itself; the comment says it is shown
            // only when there is a logo.
            riga(l, "H", "imgLogo", "immagine", "", false); // shown with a logo only
            riga(l, "H", "Image1", "immagine", "");
            // The IDdb text boxes in H and D are expected hidden; they are bound but not printed.
            tx(l, "H", "Text1", "IDdb", false);
            et(l, "H", "Label13", " Codice articolo");
            et(l, "H", "Label14", " Descrizione articolo");
            et(l, "H", "Label15", "UM");

            // Alignment is pinned only where it matters for columns: codes and descriptions left,
            // quantities right.
            tx(l, "D", "Text7", "CodiceArticolo", true, "sinistra");
            tx(l, "D", "Text8", "Descrizione", true, "sinistra");
            tx(l, "D", "Text9", "UnitaMisura");
            tx(l, "D", "Text10", "Quantita", true, "destra");
            tx(l, "D", "Text2", "IDdb", false);

            tx(l, "F", "Text22", "SEGUE");
            et(l, "F", "Label23", "Firma conducente");
            et(l, "F", "Label28", "Firma destinatario");
        }

        // The delivery note and the pro forma title themselves with Label5, the two invoices with
        // lblTitolo. That leaves Label5 free for "Prov.:" in those invoices, while the pro forma
        // uses Label33 for it.
        et(ddt, "H", "Label5", "DOCUMENTO DI TRASPORTO");
        et(imm, "H", "lblTitolo", "FATTURA IMMEDIATA");
        et(dif, "H", "lblTitolo", "FATTURA");
        et(pro, "H", "Label5", "PREVENTIVO DI SPESA");
        et(ddt, "H", "Label9", "N. Documento");
        for (const QString &l : {imm, dif, pro})
            et(l, "H", "Label9", "N. Fattura");
        // Page captions carry the %p and %P codes; the pro forma uses a different separator
        // between them.
        for (const QString &l : {ddt, imm, dif})
            et(l, "H", "Label12", "%p di %P");
        et(pro, "H", "Label12", "%p - %P");
        et(ddt, "H", "Label16", "QT");
        et(imm, "H", "Label16", "Quantità");
        et(imm, "H", "Label27", " Prezzo");
        et(imm, "H", "Label32", "Totale riga ");
        for (const QString &l : {dif, pro}) {
            et(l, "H", "Label16", "QT");
            et(l, "H", "Label27", " Prezzo €");
            et(l, "H", "Label32", "Totale riga € ");
        }
        et(imm, "H", "Label5", "Prov.:");
        et(dif, "H", "Label5", "Prov.:");
        et(pro, "H", "Label33", "Prov.:");
        for (const QString &l : {imm, dif}) {
            et(l, "H", "Label47", "Registro :");
            // The register label is expected with an empty caption.
            et(l, "H", "Registro", "");
        }
        // Payment, discount, VAT and totals blocks exist only in the three invoice layouts;
        // assenti checks that the delivery note lacks them.
        for (const QString &l : {imm, dif, pro}) {
            et(l, "H", "Label46", "Tel. :");
            et(l, "H", "Label45", "P. IVA :");
            tx(l, "H", "Text68", "azProv");
            et(l, "H", "Label25", "Modalità pagamento");
            tx(l, "H", "Text60", "ModalitaPagamento");
            et(l, "H", "Label26", "Banca d'appoggio");
            tx(l, "H", "Text61", "Banca");
            et(l, "H", "Label30", "Sconti %");
            et(l, "H", "Label31", "Iva");

            tx(l, "D", "Text31", "PrezzoUnitario", true, "destra");
            tx(l, "D", "Text32", "Sconto1", true, "destra");
            tx(l, "D", "Text33", "Sconto2", true, "destra");
            tx(l, "D", "Text34", "Sconto3", true, "destra");
            tx(l, "D", "Text35", "CodiceIva");
            tx(l, "D", "Text36", "TotaleRiga", true, "destra");

            et(l, "F", "Label3", "C.IVA");
            et(l, "F", "Label4", "IVA %");
            et(l, "F", "Label11", "Descrizione codice IVA");
            et(l, "F", "Label22", "Imponibile € ");
            et(l, "F", "Label21", "Importo IVA € ");
            et(l, "F", "Label17", "Imponibile");
            tx(l, "F", "Text28", "TotaleIvaEsclusa", true, "destra");
            et(l, "F", "Label18", "Totale IVA");
            tx(l, "F", "Text37", "ImportoTotaleIva", true, "destra");
            et(l, "F", "Label19", "Totale fattura");
            tx(l, "F", "Text38", "TotaleDocumento", true, "destra");
        }
        // The lire total is hidden in the immediate invoice but visible in the deferred and pro
        // forma ones.
        et(imm, "F", "Label20", "Totale €  ");
        et(imm, "F", "Label24", "(Totale Lire)", false);
        tx(imm, "F", "Text39", "txtTotaleLire", false, "destra");
        for (const QString &l : {dif, pro}) {
            et(l, "F", "Label20", "Totale € ");
            et(l, "F", "Label24", "(Totale Lire)");
            tx(l, "F", "Text39", "txtTotaleLire", true, "destra");
        }
        et(ddt, "F", "Label29", " Variazioni");
        et(imm, "F", "Label29", " Variazioni");
        et(dif, "F", "Label29", "Variazioni");
        et(pro, "F", "Label29", " Variazioni");

        // the transport block: the delivery note's and the immediate invoice's, under their own names
        et(ddt, "F", "Label20", "Aspetto beni");
        // The delivery note reuses names such as Text28, Label3 and Label18, which the invoices
        // use for VAT totals, so a control's meaning depends on its layout.
        tx(ddt, "F", "Text28", "ColliAspetto");
        et(ddt, "F", "Label21", "Causale trasporto");
        tx(ddt, "F", "Text27", "CausaleTrasporto");
        et(ddt, "F", "Label3", "Trasporto a cura");
        tx(ddt, "F", "Text25", "SpedizioneAMezzo");
        et(ddt, "F", "Label4", "Porto");
        tx(ddt, "F", "Text26", "Porto");
        et(ddt, "F", "Label18", "N. colli");
        tx(ddt, "F", "Text29", "ColliNumero", true, "destra");
        et(ddt, "F", "Label19", "Peso (kg)");
        tx(ddt, "F", "Text30", "Peso", true, "destra");
        et(ddt, "F", "Label17", " Vettori");
        et(ddt, "F", "Label11", "Data ritiro");
        et(ddt, "F", "Label25", "Data ritiro");
        et(ddt, "F", "Label22", "Ora");
        et(ddt, "F", "Label26", "Ora");
        et(ddt, "F", "Label24", "Firma vettore");

        // The immediate invoice carries the same transport fields under different names.
        // assenti_data checks that the deferred and pro forma invoices have none of Text62 to
        // Text67.
        et(imm, "F", "Label39", "Aspetto beni");
        tx(imm, "F", "Text65", "ColliAspetto");
        et(imm, "F", "Label40", "Causale trasporto");
        tx(imm, "F", "Text64", "CausaleTrasporto");
        et(imm, "F", "Label33", "Trasporto a cura");
        tx(imm, "F", "Text62", "SpedizioneAMezzo");
        et(imm, "F", "Label34", "Porto");
        tx(imm, "F", "Text63", "Porto");
        et(imm, "F", "Label37", "N. colli");
        tx(imm, "F", "Text66", "ColliNumero", true, "destra");
        et(imm, "F", "Label38", "Peso (kg)");
        tx(imm, "F", "Text67", "Peso", true, "destra");
        et(imm, "F", "Label36", " Vettori");
        et(imm, "F", "Label35", "Data ritiro");
        et(imm, "F", "Label43", "Data ritiro");
        et(imm, "F", "Label41", "Ora");
        et(imm, "F", "Label44", "Ora");
        et(imm, "F", "Label42", "Firma vettore");

        // The page and date captions sit in the page footer of three lists. The schedule prints
        // its page caption in the header instead (Label15).
        for (const QString &l : Elenchi) {
            if (l == QLatin1String("arptScadenzario"))
                continue;
            // Same footer naming as in intestazione_data: "F" for the invoice list, "Section3" for
            // the others.
            const char *piede = l == QLatin1String("arptElencoFatturevb") ? "F" : "Section3";
            et(l, piede, "Label10", "Pag. %p di %P");
            et(l, piede, "Label9", "%D");
        }

        const QString lis = "arptListinovb";
        et(lis, "H", "Label1", "Listino");
        riga(lis, "H", "Shape1", "riquadro", "");
        // Labels expected with empty captions.
        et(lis, "H", "lblTitolo", "");
        et(lis, "H", "txtDescrizione", "");
        riga(lis, "H", "Image1", "immagine", "", false);
        et(lis, "H", "Label2", "Codice articolo");
        et(lis, "H", "Label4", " Descrizione");
        et(lis, "H", "Label5", "UM");
        et(lis, "H", "Label3", "IVA");
        et(lis, "H", "Label6", "Prezzo € ");
        tx(lis, "Section1", "Text1", "CodiceMagazzino");
        tx(lis, "Section1", "Text2", "DescrizionePrincipale");
        tx(lis, "Section1", "Text3", "UnitaMisura");
        tx(lis, "Section1", "Text4", "AliquotaIva");
        tx(lis, "Section1", "Text5", "Prezzo", true, "destra");

        const QString cli = "arptElencoClientivb";
        et(cli, "H", "Label1", "Elenco Clienti");
        tx(cli, "Section1", "Text1", "Cliente");
        tx(cli, "Section1", "Text2", "ClienteSecondaRiga");
        tx(cli, "Section1", "Text3", "Indirizzo");
        tx(cli, "Section1", "Text7", "Cap");
        tx(cli, "Section1", "Text6", "Citta");
        tx(cli, "Section1", "Text5", "Provincia");
        tx(cli, "Section1", "Text8", "Stato");
        et(cli, "Section1", "Label2", "P.IVA:");
        tx(cli, "Section1", "Text4", "PartitaIva");
        et(cli, "Section1", "Label3", "Telefono:");
        tx(cli, "Section1", "Text9", "Telefono");
        et(cli, "Section1", "Label4", "FAX:");
        tx(cli, "Section1", "Text10", "Fax");
        et(cli, "Section1", "Label5", "Telefono:");
        tx(cli, "Section1", "Text11", "Telefono");
        et(cli, "Section1", "Label6", "Cellulare:");
        tx(cli, "Section1", "Text12", "TelefonoCellulare");
        et(cli, "Section1", "Label7", "E-mail:");
        tx(cli, "Section1", "Text13", "PostaElettronica");
        et(cli, "Section1", "Label8", "Banca:");
        tx(cli, "Section1", "Text14", "Banca");

        const QString fat = "arptElencoFatturevb";
        et(fat, "H", "lblTitolo", "Elenco Fatture");
        et(fat, "H", "Label2", "Numero");
        et(fat, "H", "Label3", "Data");
        et(fat, "H", "Label4", "Cliente");
        et(fat, "H", "Label5", "Mod. pagamento");
        et(fat, "H", "Label6", "Importo (iva inc.)");
        tx(fat, "Section1", "Text1", "NumeroDocumento");
        tx(fat, "Section1", "Text2", "DataF");
        tx(fat, "Section1", "Text3", "Cliente");
        tx(fat, "Section1", "Text4", "ModalitaPagamento");
        tx(fat, "Section1", "Text5", "TotaleDocumento", true, "destra");
        et(fat, "F", "lblNumeroDocumenti", "Numero Documenti:");
        et(fat, "F", "Label8", "Totale Imponibile :");
        // These totals are labels with a fixed caption "0", right-aligned, not text boxes bound to
        // a field.
        et(fat, "F", "txtTotaleImp", "0", true, "destra");
        et(fat, "F", "Label7", "€");
        et(fat, "F", "Label1", "Totale IVA :");
        et(fat, "F", "txtTotaleIVA", "0", true, "destra");
        et(fat, "F", "Label12", "€");
        et(fat, "F", "Label11", "Totale :");
        et(fat, "F", "txtTotale", "0", true, "destra");
        et(fat, "F", "Label14", "€");
        et(fat, "F", "lblTotaleLire", "lblTotaleLire:");

        const QString sca = "arptScadenzario";
        et(sca, "H", "Label1", "Scadenzario");
        et(sca, "H", "Label15", "Pagina %p di %P");
        et(sca, "H", "Label2", "Periodo");
        // Schedule labels whose caption is expected to equal their own name.
        et(sca, "H", "Label14", "Label14");
        et(sca, "H", "Label16", "Cliente");
        et(sca, "H", "Label17", "Label17");
        et(sca, "H", "Label18", "Registro");
        et(sca, "H", "Label19", "Label19");
        et(sca, "H", "Label36", "Totale Documenti");
        et(sca, "H", "Label37", "Label37");
        et(sca, "H", "Label38", "Totale");
        et(sca, "H", "Label39", "Label39");
        et(sca, "H", "Label13", "Cliente");
        et(sca, "H", "Label11", "N° Fattura");
        et(sca, "H", "Label12", "Data Fattura");
        et(sca, "H", "Label9", "Modalità Pagamento");
        et(sca, "H", "Label10", "Descrizione");
        et(sca, "H", "Label4", "Scadenza");
        et(sca, "H", "Label5", "Avere");
        et(sca, "H", "Label6", "Dare");
        et(sca, "H", "Label7", "Saldo");
        et(sca, "H", "Label8", "Data Pagamento");
        et(sca, "H", "Label3", "Saldo");
        tx(sca, "Section1", "Text11", "Cliente");
        tx(sca, "Section1", "Text9", "NumeroDocumento");
        tx(sca, "Section1", "Text10", "DataDocumento");
        tx(sca, "Section1", "Text8", "ModalitaPagamento");
        tx(sca, "Section1", "Text6", "Descrizione");
        tx(sca, "Section1", "Text2", "Scadenza");
        tx(sca, "Section1", "Text3", "Avere", true, "destra");
        tx(sca, "Section1", "Text4", "Dare", true, "destra");
        tx(sca, "Section1", "Text7", "Saldo", true, "destra");
        tx(sca, "Section1", "Text5", "Data_Pagamento");
        tx(sca, "Section1", "Text1", "Saldato");
    }

    // The program reaches these controls by section and name: caption or column, visibility, alignment.
    void controlli()
    {
        QFETCH(QString, layout);
        QFETCH(QString, sezione);
        QFETCH(QString, controllo);
        QFETCH(QString, tipo);
        QFETCH(QString, valore);
        QFETCH(bool, visibile);
        QFETCH(QString, allineamento);

        // A failed load gives an empty layout, hence an empty section, so it fails as "no such
        // section".
        const QJsonObject s = ::sezione(carica(layout), sezione);
        QVERIFY2(!s.isEmpty(), "no such section");
        const QJsonObject c = ::controllo(s, controllo);
        QVERIFY2(!c.isEmpty(), "no such control");
        QCOMPARE(c.value("tipo").toString(), tipo);
        // Labels compare their caption, text boxes their bound field; any other kind has only its
        // type checked.
        if (tipo == QLatin1String("etichetta"))
            QCOMPARE(c.value("testo").toString(), valore);
        else if (tipo == QLatin1String("testo"))
            QCOMPARE(c.value("campo").toString(), valore);
        // Qualified because the fetched bool visibile shadows the helper.
        QCOMPARE(::visibile(c), visibile);
        if (!allineamento.isEmpty())
            QCOMPARE(c.value("allineamento").toString(QStringLiteral("sinistra")), allineamento);
    }

    // Controls that must not exist in a given section, each as its own row.
    void assenti_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<QString>("sezione");
        QTest::addColumn<QString>("controllo");
        // the delivery note shows neither prices nor VAT; only the two invoices show a register
        for (const char *nome : {"Label47", "Registro", "Label25", "Text60", "Label26", "Text61", "Label46", "Label45",
                                 "Text68", "Label27", "Label30", "Label31", "Label32"})
            QTest::addRow("arptDDTvb/H/%s", nome) << "arptDDTvb" << "H" << nome;
        for (const char *nome : {"Text31", "Text32", "Text33", "Text34", "Text35", "Text36"})
            QTest::addRow("arptDDTvb/D/%s", nome) << "arptDDTvb" << "D" << nome;
        for (const char *nome : {"Text37", "Text38", "Text39"})
            QTest::addRow("arptDDTvb/F/%s", nome) << "arptDDTvb" << "F" << nome;
        // The pro forma invoice has no register, unlike the two real invoices.
        for (const char *nome : {"Label47", "Registro"})
            QTest::addRow("arptFatturaProformavb/H/%s", nome) << "arptFatturaProformavb" << "H" << nome;
        // The immediate invoice's transport fields must not appear in the other two invoices'
        // footer.
        for (const char *nome : {"Text62", "Text63", "Text64", "Text65", "Text66", "Text67"}) {
            QTest::addRow("arptFatturaDifferitavb/F/%s", nome) << "arptFatturaDifferitavb" << "F" << nome;
            QTest::addRow("arptFatturaProformavb/F/%s", nome) << "arptFatturaProformavb" << "F" << nome;
        }
    }

    void assenti()
    {
        QFETCH(QString, layout);
        QFETCH(QString, sezione);
        QFETCH(QString, controllo);
        // The section must exist first, so absence cannot pass just because the layout failed to
        // load.
        const QJsonObject s = ::sezione(carica(layout), sezione);
        QVERIFY2(!s.isEmpty(), "no such section");
        QVERIFY(::controllo(s, controllo).isEmpty());
    }

    void riepilogoIva_data()
    {
        QTest::addColumn<QString>("layout");
        // mid(1) drops the delivery note, first in Documenti, which has no VAT summary.
        for (const QString &l : Documenti.mid(1))
            QTest::newRow(qPrintable(l)) << l;
    }

    // Five rows of the VAT summary, every column bound to its numbered field, in row order.
    void riepilogoIva()
    {
        QFETCH(QString, layout);
        // The VAT summary lives in the group footer "F".
        const QJsonObject f = sezione(carica(layout), QStringLiteral("F"));
        // For each column, fields are named column plus row number, e.g. CodiceIva1 to CodiceIva5.
        for (const char *colonna : {"CodiceIva", "AliquotaIva", "DescrizioneIva", "ImponibileIva", "ImportoIva"}) {
            // The -1 sentinels let row 1 pass the y check for any y of 0 or more and skip the x
            // comparison.
            int yPrecedente = -1;
            int xRiga = -1;
            for (int k = 1; k <= 5; ++k) {
                const QString campo = QString::fromLatin1(colonna) + QString::number(k);
                QJsonObject trovato;
                // If several controls bind the same field, the last one in the array is the one
                // checked.
                for (const auto &v : f.value("controlli").toArray())
                    if (v.toObject().value("campo").toString() == campo)
                        trovato = v.toObject();
                QVERIFY2(!trovato.isEmpty(), qPrintable(campo));
                QVERIFY2(::visibile(trovato), qPrintable(campo));
                // Strictly greater, so two rows at the same y fail; rows must run top to bottom in
                // numeric order.
                QVERIFY2(intero(trovato, "y") > yPrecedente, qPrintable(campo + " is not below the row before"));
                // Every later row of a column must share the first row's x, keeping the column
                // straight.
                if (xRiga >= 0)
                    QCOMPARE(intero(trovato, "x"), xRiga);
                yPrecedente = intero(trovato, "y");
                xRiga = intero(trovato, "x");
            }
        }
    }

    // Every control has a unique name in its section, a known kind and a box inside its section and
    // the printable width; a section without controls draws nothing.
    void geometria_data() { tuttiILayout_data(); }
    void geometria()
    {
        QFETCH(QString, layout);
        const QJsonObject l = carica(layout);
        // Printable width depends on orientation, so the landscape schedule is measured against
        // 16838 minus its margins.
        const int larghezza = larghezzaStampabile(l);
        const QStringList tipi = {"etichetta", "testo", "immagine", "riquadro", "linea"};
        // A layout that failed to load has no sections and fails here rather than passing the loop
        // vacuously.
        QVERIFY(!sezioni(l).isEmpty());
        for (const auto &sv : sezioni(l)) {
            const QJsonObject s = sv.toObject();
            const QString nomeSez = s.value("nome").toString();
            const int altezza = intero(s, "altezza");
            const QJsonArray controlli = s.value("controlli").toArray();
            QVERIFY2(altezza >= 0, qPrintable(nomeSez));
            // Zero height is allowed only for an empty section; paginaDelDocumento requires the
            // unused group levels to be exactly zero.
            QVERIFY2(altezza > 0 || controlli.isEmpty(), qPrintable(nomeSez + " has controls but no height"));
            QSet<QString> nomi;
            for (const auto &cv : controlli) {
                const QJsonObject c = cv.toObject();
                const QString nome = c.value("nome").toString();
                const QString dove = nomeSez + "/" + nome;
                QVERIFY2(!nome.isEmpty(), qPrintable(nomeSez));
                // Uniqueness is per section; the same name may recur in another section of the
                // same layout.
                QVERIFY2(!nomi.contains(nome), qPrintable(dove + " is not unique"));
                nomi.insert(nome);
                QVERIFY2(tipi.contains(c.value("tipo").toString()), qPrintable(dove));
                const QRect r = riquadroDi(c);
                QVERIFY2(r.x() >= 0 && r.y() >= 0, qPrintable(dove));
                QVERIFY2(r.width() >= 0 && r.height() >= 0, qPrintable(dove));
                // With a printable width of 9906, a box at x 9000 of width 906 fits exactly, while
                // width 907 fails.
                QVERIFY2(r.x() + r.width() <= larghezza, qPrintable(dove + " is wider than the page"));
                QVERIFY2(r.y() + r.height() <= altezza, qPrintable(dove + " is taller than its section"));
                // Lines may have zero width or height (horizontal or vertical rules); every other
                // kind needs a real area.
                if (c.value("tipo").toString() != QLatin1String("linea"))
                    QVERIFY2(r.width() > 0 && r.height() > 0, qPrintable(dove + " is empty"));
            }
        }
    }

    // No printed text runs into another: each is clipped to its own box, and the boxes never meet.
    void testiSeparati_data() { tuttiILayout_data(); }
    // Compares every pair of visible text controls within one section; controls in different
    // sections are never compared.
    void testiSeparati()
    {
        QFETCH(QString, layout);
        for (const auto &sv : sezioni(carica(layout))) {
            const QJsonObject s = sv.toObject();
            QList<QJsonObject> testi;
            for (const auto &cv : s.value("controlli").toArray())
                if (scritto(cv.toObject()) && ::visibile(cv.toObject()))
                    testi << cv.toObject();
            for (qsizetype i = 0; i < testi.size(); ++i)
                for (qsizetype j = i + 1; j < testi.size(); ++j)
                    QVERIFY2(!riquadroDi(testi[i]).intersects(riquadroDi(testi[j])),
                             qPrintable(s.value("nome").toString() + ": " + testi[i].value("nome").toString() +
                                        " overlaps " + testi[j].value("nome").toString()));
        }
    }

    // The lines of a table: one row high, 8 or 9 points, never wrapping onto the next row.
    void righeDellaTabella_data() { tuttiILayout_data(); }
    void righeDellaTabella()
    {
        QFETCH(QString, layout);
        const QJsonObject l = carica(layout);
        // The detail section is "D" for documents and "Section1" for lists; a wrong name gives an
        // empty section and zero texts.
        const QJsonObject d = sezione(l, dettaglioDi(layout));
        // For the customer list the check of each text's height against the detail section's
        // height is skipped.
        const bool blocchi = layout == QLatin1String("arptElencoClientivb"); // one block per customer
        int testi = 0;
        for (const auto &cv : d.value("controlli").toArray()) {
            const QJsonObject c = cv.toObject();
            if (!scritto(c) || !::visibile(c))
                continue;
            ++testi;
            const QString nome = c.value("nome").toString();
            // Both bounds are inclusive, and a control without its own size is judged by the
            // layout default.
            QVERIFY2(punti(l, c) >= 8 && punti(l, c) <= 9, qPrintable(nome));
            // A missing "aCapo" reads as false; any text in a table row must not wrap.
            QVERIFY2(!c.value("aCapo").toBool(), qPrintable(nome));
            // a line of text in 8-9 points needs about 200 twips
            QVERIFY2(intero(c, "altezza") >= 200, qPrintable(nome));
            if (!blocchi)
                QVERIFY2(intero(c, "altezza") <= intero(d, "altezza"), qPrintable(nome));
        }
        // At least four visible texts must be found. This also fails when the layout or its detail
        // section did not load.
        QVERIFY(testi >= 4);
    }

    // A fixed caption is read whole: it fits its box in its own font (page codes at two digits).
    void didascalieIntere_data() { tuttiILayout_data(); }
    void didascalieIntere()
    {
        QFETCH(QString, layout);
        const QJsonObject l = carica(layout);
        // The layout-wide family, which controls fall back to when they name none.
        const QString famiglia = l.value("carattere").toObject().value("famiglia").toString();
        // QFontInfo reports the family actually matched. If it differs, the fonts are substituted
        // and widths would be wrong, so the test is skipped rather than failed.
        if (QFontInfo(QFont(famiglia)).family() != famiglia)
            QSKIP("the layouts' font is not installed: measures would be another font's");
        for (const auto &sv : sezioni(l)) {
            for (const auto &cv : sv.toObject().value("controlli").toArray()) {
                const QJsonObject c = cv.toObject();
                // Wrapping labels may take several lines, so only single-line captions must fit
                // their width.
                if (c.value("tipo").toString() != QLatin1String("etichetta") || c.value("aCapo").toBool())
                    continue;
                QString testo = c.value("testo").toString();
                // Placeholders are replaced with their widest expected expansion: two-digit page
                // numbers and a full-length date.
                testo.replace("%p", "99").replace("%P", "99").replace("%D", "31/12/2026");
                const QJsonObject f = c.value("carattere").toObject();
                QFont font(f.value("famiglia").toString(famiglia));
                // One point is 20 twips, so a pixel size of points × 20 makes QFontMetrics report
                // twips directly; 9 points become 180.
                font.setPixelSize(punti(l, c) * 20); // in twips
                font.setBold(f.value("grassetto").toBool());
                font.setItalic(f.value("corsivo").toBool());
                const QFontMetrics misure(font);
                // Compares the caption's advance in twips with the box width; the message reports
                // the width needed.
                QVERIFY2(misure.horizontalAdvance(testo) <= intero(c, "larghezza"),
                         qPrintable(sv.toObject().value("nome").toString() + "/" + c.value("nome").toString() +
                                    QStringLiteral(" needs %1 twips").arg(misure.horizontalAdvance(testo))));
                // The font's full line height must also fit the box height.
                QVERIFY2(misure.height() <= intero(c, "altezza"),
                         qPrintable(sv.toObject().value("nome").toString() + "/" + c.value("nome").toString() +
                                    " is too low for its font"));
            }
        }
    }

    // The number of line items one group is expected to hold on a single page, per document.
    void paginaDelDocumento_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::addColumn<int>("righe");
        QTest::newRow("arptDDTvb") << "arptDDTvb" << 39;
        QTest::newRow("arptFatturaImmediatavb") << "arptFatturaImmediatavb" << 33;
        QTest::newRow("arptFatturaDifferitavb") << "arptFatturaDifferitavb" << 39;
        QTest::newRow("arptFatturaProformavb") << "arptFatturaProformavb" << 39;
    }

    // Group header, its lines and group footer make exactly one A4 portrait page: never more (a group
    // would spill onto a second sheet), and not much less (the page is used).
    void paginaDelDocumento()
    {
        QFETCH(QString, layout);
        QFETCH(int, righe);
        const QJsonObject l = carica(layout);
        // The sum below uses the portrait printable height, so the layout must actually be
        // portrait.
        QCOMPARE(l.value("orientamento").toString(), QStringLiteral("verticale"));
        const int h = intero(sezione(l, "H"), "altezza");
        const int d = intero(sezione(l, "D"), "altezza");
        const int f = intero(sezione(l, "F"), "altezza");
        QVERIFY(h > 0 && d > 0 && f > 0);
        const int pagina = altezzaStampabile(l);
        // With a printable height of 15398, h 3600, d 250 and f 2000 give 3600 + 39 × 250 + 2000 =
        // 15350, within the range of 15198 to 15398 that the next two checks allow.
        const int gruppo = h + righe * d + f;
        QVERIFY2(gruppo <= pagina, qPrintable(QStringLiteral("%1 > %2").arg(gruppo).arg(pagina)));
        // Up to 200 twips of slack is allowed below the group, the height the row check requires
        // for one line.
        QVERIFY2(gruppo >= pagina - 200, qPrintable(QStringLiteral("%1 leaves the page empty below").arg(gruppo)));
        // The outer header and footer levels must be zero high, or they would take space not
        // counted in the sum above.
        for (const char *vuota : {"HHH", "HH", "FF", "FFF"})
            QCOMPARE(intero(sezione(l, vuota), "altezza"), 0);
    }
};

QV_REGISTER_TEST(tst_Layouts);

#include "tst_Layouts.moc"
