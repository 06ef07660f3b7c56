/*
 * Builds reports from the program's own layouts and inspects them for the print tests.
 * preparaStampa picks a preparation routine by number, and stampaPreparata loads the layout that
 * preparation names, then applies the preparation to it. testi and testiDiTutteLePagine read back
 * the texts drawn for one control. confrontaConRiferimento, pagineDelPdf and coloreInTwips check
 * the output as a picture, a PDF file and a single pixel. Loading goes through layoutDelProgramma,
 * which registers the layout resources first.
 */
#include "StampaSenzaFinestra.h"

#include "support/TestEnvironment.h"
#include "platform/report/data/CaricaLayout.h"
#include "printing/data/StampeDocumenti.h"
#include "printing/modStampe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

// The layouts live in a static library: its resources are registered only on request.
static void registraLayoutDelProgramma()
{
    Q_INIT_RESOURCE(Layouts);
}

namespace testprinting {

report::DocumentoReport layoutDelProgramma(const QString &nome)
{
    registraLayoutDelProgramma();
    // The name becomes a resource path, so "X" loads ":/layouts/X.json".
    return report::DocumentoReport(report::caricaLayout(QStringLiteral(":/layouts/%1.json").arg(nome)));
}

std::optional<modStampe::PreparazioneStampa> preparaStampa(int routine, qint32 numero, int registro,
                                                           const QString &titolo)
{
    // Any routine other than DDT, Immediata or Proforma falls to the deferred invoice, the only
    // routine that takes titolo.
    switch (routine) {
    case DDT: return modStampe::PreparaStampaDDT(numero, registro);
    case Immediata: return modStampe::PreparaStampaFatturaImmediata(numero, registro);
    case Proforma: return modStampe::PreparaStampaFatturaProforma(numero, registro);
    default: return modStampe::PreparaStampaFatturaDifferita(numero, registro, titolo);
    }
}

report::DocumentoReport stampaPreparata(const modStampe::PreparazioneStampa &stampa)
{
    // The layout must be loaded before ApplicaStampa can fill it with the preparation's data.
    report::DocumentoReport documento = layoutDelProgramma(stampa.layout);
    modStampe::ApplicaStampa(documento, stampa);
    return documento;
}

QStringList testi(const report::DocumentoReport &documento, int pagina, const QString &controllo)
{
    QStringList trovati;
    for (const report::TestoDisegnato &t : documento.testiPagina(pagina))
        if (t.controllo == controllo)
            trovati << t.testo;
    return trovati;
}

QStringList testiDiTutteLePagine(const report::DocumentoReport &documento, const QString &controllo)
{
    QStringList trovati;
    // Pages are numbered from 1, so a document with no pages yields an empty list.
    const int pagine = documento.contaPagine();
    for (int p = 1; p <= pagine; ++p)
        trovati << testi(documento, p, controllo);
    return trovati;
}

QString confrontaConRiferimento(const QImage &attuale, const QString &nome)
{
    const QString riferimento =
        QDir(testsupport::sourceDir()).filePath(QStringLiteral("tests/printing/riferimenti/%1.png").arg(nome));
    // Setting QV_AGGIORNA_RIFERIMENTI to 1 overwrites the reference with the current picture and
    // skips the comparison. An empty result means success.
    if (qEnvironmentVariableIntValue("QV_AGGIORNA_RIFERIMENTI") == 1) {
        if (!attuale.save(riferimento))
            return QStringLiteral("cannot write %1").arg(riferimento);
        return {};
    }
    // Both images are converted to RGB32 so each scan line can be read as QRgb values. A missing
    // reference file gives a null image.
    const QImage atteso = QImage(riferimento).convertToFormat(QImage::Format_RGB32);
    const QImage visto = attuale.convertToFormat(QImage::Format_RGB32);

    QString differenza;
    if (atteso.isNull()) {
        differenza = QStringLiteral("no reference picture %1").arg(riferimento);
    } else if (atteso.size() != visto.size()) {
        differenza = QStringLiteral("size %1x%2, the reference's %3x%4")
                         .arg(visto.width()).arg(visto.height()).arg(atteso.width()).arg(atteso.height());
    } else {
        constexpr int Passo = 64; // per channel, out of 255
        qint64 diversi = 0;
        for (int y = 0; y < visto.height(); ++y) {
            const auto *a = reinterpret_cast<const QRgb *>(atteso.constScanLine(y));
            const auto *v = reinterpret_cast<const QRgb *>(visto.constScanLine(y));
            // A pixel counts as different when any channel differs by more than Passo. Red 200
            // against 120 (80) counts; 200 against 140 (60) does not.
            for (int x = 0; x < visto.width(); ++x)
                if (qAbs(qRed(a[x]) - qRed(v[x])) > Passo || qAbs(qGreen(a[x]) - qGreen(v[x])) > Passo
                    || qAbs(qBlue(a[x]) - qBlue(v[x])) > Passo)
                    ++diversi;
        }
        const double quota = double(diversi) / (double(visto.width()) * visto.height());
        // The check passes below 1%: a 1000x1000 page passes with up to 9999 differing pixels.
        if (quota < 0.01)
            return {};
        differenza = QStringLiteral("%1% of the pixels differ from %2").arg(quota * 100, 0, 'f', 2).arg(riferimento);
    }
    // On failure the page as drawn now is saved under riferimenti-attuali in the working
    // directory, and its path is added to the message.
    const QString cartella = QDir::current().filePath(QStringLiteral("riferimenti-attuali"));
    QDir().mkpath(cartella);
    const QString salvato = QDir(cartella).filePath(nome + QStringLiteral(".png"));
    visto.save(salvato);
    return differenza + QStringLiteral("; the page as drawn now: ") + QFileInfo(salvato).absoluteFilePath();
}

int pagineDelPdf(const QString &file)
{
    QFile pdf(file);
    if (!pdf.open(QIODevice::ReadOnly))
        return -1;
    // The lookahead keeps "/Type /Pages", the page-tree node, from being counted as a page.
    // Latin-1 decoding maps each byte to one character. An unreadable file gives -1.
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?![a-zA-Z])"));
    int pagine = 0;
    for (auto trovate = pagina.globalMatch(QString::fromLatin1(pdf.readAll())); trovate.hasNext(); trovate.next())
        ++pagine;
    return pagine;
}

QColor coloreInTwips(const QImage &pagina, int dpi, int x, int y)
{
    // A twip is 1/1440 inch, so at 300 dpi x = 1440 twips maps to pixel 300, rounded to the
    // nearest pixel.
    return pagina.pixelColor(qRound(x * dpi / 1440.0), qRound(y * dpi / 1440.0));
}

} // namespace testprinting
