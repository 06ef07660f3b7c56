/*
 * Implements every FormDocumento override over public fields that tests set and read directly.
 * Detail and customer field texts go into maps, focus requests are appended to lists, and the VAT
 * entries come from a fixed list of five. Two "seen" flags record whether any detail text was
 * written while the calculation flag or the article-search flag was up, so a test can check that
 * the flag brackets the writes. The price-list setter turns out-of-range values into 0, and
 * finestra returns null.
 */
#pragma once
// A document window as the shared line and lookup procedures see it: plain values in place of
// controls, and a note of what was given the focus.
#include "documents/FormDocumento.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>

namespace testdocumenti {

class CampiFinti : public documenti::FormDocumento
{
public:
    // The VAT combo as CaricaCodiciIva fills it from the starter codes.
    CampiFinti()
    {
        // Each entry pairs the text shown with the VAT code id that idVoceIva returns for it.
        voci = {{QStringLiteral("A - 22%"), 1}, {QStringLiteral("B - 10%"), 2}, {QStringLiteral("C - 5%"), 3},
                {QStringLiteral("D - 4%"), 4}, {QStringLiteral("E - 0%"), 5}};
    }

    QMap<documenti::CampoDettaglio, QString> testi;
    // -1 means no article has been set.
    qint64 id = -1;
    QList<QPair<QString, qint64>> voci;
    // -1 means no entry is selected; voceScelta then returns an empty string.
    int selezionata = -1;
    ScontiInCascata sconti{};
    QList<documenti::CampoDettaglio> attivati;
    bool calcoloInCorso = false;
    bool calcoloVistoInCorso = false;

    QMap<documenti::CampoCliente, QString> cliente;
    QMap<documenti::CampoCliente, qint64> tag;
    QList<documenti::CampoCliente> attivatiCliente;
    qint32 idCliente = 0;
    QString modalita, codiceModalita;
    ScontiInCascata scontiImpostati{};
    bool esente = false;
    int listino = 0;
    // Starts at -99, outside the 0 to listinoMassimo range impostaIdListino keeps, so a field no
    // call has set can be told apart.
    int listinoOriginale = -99;
    bool ricercaInCorso = false;
    bool ricercaVistaInCorso = false;
    int listinoMassimo = 10; // the window's combo takes 1 to 10

    QString testo(documenti::CampoDettaglio campo) const override { return testi.value(campo); }
    void impostaTesto(documenti::CampoDettaglio campo, const QString &t) override
    {
        testi[campo] = t;
        // Once a write happens while a flag is up, the seen flag stays true after the flag drops.
        // tst_CalcolaTotaleRiga relies on this after the call returns.
        calcoloVistoInCorso = calcoloVistoInCorso || calcoloInCorso;
        ricercaVistaInCorso = ricercaVistaInCorso || ricercaInCorso;
    }
    void attiva(documenti::CampoDettaglio campo) override { attivati << campo; }
    qint64 idArticolo() const override { return id; }
    void impostaIdArticolo(qint64 v) override { id = v; }
    int numeroVociIva() const override { return int(voci.size()); }
    QString testoVoceIva(int i) const override { return voci.at(i).first; }
    qint64 idVoceIva(int i) const override { return voci.at(i).second; }
    int voceIvaSelezionata() const override { return selezionata; }
    void selezionaVoceIva(int i) override { selezionata = i; }
    ScontiInCascata scontiInVigore() const override { return sconti; }
    void impostaCalcoloInCorso(bool v) override { calcoloInCorso = v; }

    QWidget *finestra() override { return nullptr; }
    QString testoCliente(documenti::CampoCliente campo) const override { return cliente.value(campo); }
    void impostaTestoCliente(documenti::CampoCliente campo, const QString &t) override { cliente[campo] = t; }
    void impostaTagCliente(documenti::CampoCliente campo, qint64 t) override { tag[campo] = t; }
    void attivaCliente(documenti::CampoCliente campo) override { attivatiCliente << campo; }
    void impostaIDCliente(qint32 v) override { idCliente = v; }
    void impostaModalitaPagamento(const QString &d, const QString &c) override { modalita = d; codiceModalita = c; }
    void impostaScontiInVigore(const ScontiInCascata &s) override { scontiImpostati = s; }
    bool clienteEsenteIva() const override { return esente; }
    void impostaClienteEsenteIva(bool v) override { esente = v; }
    int idListino() const override { return listino; }
    // With listinoMassimo at 10, the values 11 and -1 store 0, while 10 stores 10.
    void impostaIdListino(int v) override { listino = v >= 0 && v <= listinoMassimo ? v : 0; }
    void impostaIdListinoOriginale(int v) override { listinoOriginale = v; }
    void impostaRicercaArticoloInCorso(bool v) override { ricercaInCorso = v; }

    // Gives the text of the selected entry, for example "A - 22%" when index 0 is selected.
    QString voceScelta() const { return selezionata < 0 ? QString() : voci.at(selezionata).first; }
};

} // namespace testdocumenti
