#pragma once
// The small layouts of this folder (resources :/layouts/prova*.json) and data shaped for them.
#include "platform/report/data/CaricaLayout.h"
#include "platform/report/data/DocumentoReport.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>

namespace provareport {

inline report::LayoutReport layoutDiProva(const QString &nome)
{
    return report::caricaLayout(QStringLiteral(":/layouts/%1.json").arg(nome));
}

// One main row per group, numbered from 1; group g has righePerGruppo[g] child rows coded "G<g>R<r>".
inline report::DatiReport documenti(const QList<int> &righePerGruppo)
{
    report::DatiReport dati;
    dati.principale = report::TabellaReport({QStringLiteral("NumeroDoc"), QStringLiteral("IDdb"), QStringLiteral("SEGUE")});
    for (qsizetype g = 0; g < righePerGruppo.size(); ++g) {
        dati.principale.aggiungiRiga({QString::number(g + 1), QStringLiteral("id%1").arg(g),
                                      g + 1 < righePerGruppo.size() ? QStringLiteral("SEGUE") : QString()});
        report::TabellaReport figli({QStringLiteral("CodiceArticolo"), QStringLiteral("Descrizione"), QStringLiteral("Quantita")});
        for (int r = 0; r < righePerGruppo[g]; ++r)
            figli.aggiungiRiga({QStringLiteral("G%1R%2").arg(g).arg(r), QStringLiteral("Articolo %1").arg(r), QString::number(r + 1)});
        dati.figli.push_back(std::move(figli));
    }
    return dati;
}

// Column names in capitals: the layouts bind "Nome" and "citta".
inline report::DatiReport elenco(int righe)
{
    report::DatiReport dati;
    dati.principale = report::TabellaReport({QStringLiteral("NOME"), QStringLiteral("CITTA")});
    for (int r = 0; r < righe; ++r)
        dati.principale.aggiungiRiga({QStringLiteral("Nome %1").arg(r), QStringLiteral("Citta %1").arg(r)});
    return dati;
}

inline QStringList testiDi(const std::vector<report::TestoDisegnato> &testi, const QString &controllo)
{
    QStringList trovati;
    for (const auto &t : testi)
        if (t.controllo == controllo)
            trovati << t.testo;
    return trovati;
}

inline const report::TestoDisegnato *testoDi(const std::vector<report::TestoDisegnato> &testi, const QString &controllo)
{
    for (const auto &t : testi)
        if (t.controllo == controllo)
            return &t;
    return nullptr;
}

// The pages of a PDF file as its page objects count them; -1 when it cannot be read.
inline int pagineNelPdf(const QString &file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray pdf = f.readAll();
    static const QRegularExpression pagina(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(pagina));
}

} // namespace provareport
