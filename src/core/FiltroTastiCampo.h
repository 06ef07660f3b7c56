#pragma once
// Applies a key filter to a field: every typed character goes through the filter before the
// field sees it, and a character the filter discards never reaches the field. Keys that type no
// character (Delete, Backspace, Ctrl+A, undo, the arrows) are the field's own, whatever text they
// carry. A box's filter also judges text that arrives whole (pasted, the selection pasted with the
// middle button; it takes no dropped text):
// the resulting text must hold only characters the filter keeps, fit the box's length and pass the
// field's own rule, or the text is refused whole with a message naming the field. A typed key that
// would break the rule or the length is dropped, as the box drops a key beyond its length.
// A whole-number box (applicaNumeroIntero) refuses a typed decimal comma or point or minus sign
// with a message. A key an amount or number box refuses, because of its filter, its rule (a second
// comma, a decimal too many) or its limit (LimiteCasella), is said with a message, and the keys typed
// before that message shows go no further: the box keeps what the keys typed made of it, or, when
// they were typed into a part of the value it held, gets that value back, all selected for the next
// try: never a value made of the keys typed and of the one it held ("1234,00" of "1234,56" typed
// over the "10" of "10,00"). A double-click in an amount or number box selects the whole value, as
// the value is typed whole.
#include "core/FiltriTasti.h"

#include <QClipboard>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

class FiltroTastiCampo : public QObject
{
    Q_OBJECT
public:
    using Filtro = std::function<int(int)>;
    // The whole text the box would hold after an entry: true when the field takes it.
    using Regola = std::function<bool(const QString &)>;

    // The field owns the filter. `maiuscole`: letters are turned to upper case before the filter
    // sees them (the article code, the VAT letter).
    static FiltroTastiCampo *applica(QWidget *campo, Filtro filtro, bool maiuscole = false);
    static FiltroTastiCampo *applica(QWidget *campo, modValidazioneCampi_Caratteri::TipoFiltro tipo, bool maiuscole = false);
    // An amount box: the amount filter, one decimal comma at most and, when `decimali` is not
    // negative, at most that many characters after it.
    static FiltroTastiCampo *applicaImporto(QLineEdit *campo, int decimali = -1);
    // A whole-number box (a percentage, a discount, days, a document number): digits only, and a
    // decimal comma or point or a minus sign, typed or pasted alike, is refused with a message
    // saying that the box takes whole numbers rather than dropped, which would read "1,5" as 15.
    // With `massimo`, no number above it either (LimiteNumero).
    static FiltroTastiCampo *applicaNumeroIntero(QLineEdit *campo, std::optional<qint64> massimo = std::nullopt);

    void impostaRegola(Regola regola) { m_regola = std::move(regola); }
    // A decimal comma typed while the box holds one is refused, even over a selection that holds
    // it: the box's comma is replaced only by editing, never by a typed one.
    void rifiutaSecondaVirgolaDigitata() { m_secondaVirgolaRifiutata = true; }

    // The "Paste" entry of a box's own menu.
    static QAction *azioneIncolla(const QMenu *menu);

    // The text the field receives for `testo` typed: characters converted and filtered one by one.
    QString filtraTesto(const QString &testo) const;

    // The box's filter, if it has one.
    static FiltroTastiCampo *di(const QLineEdit *casella);
    // `testo` typed over all the box holds, selected: the key that opened a grid's cell, the first
    // of the keys typed there.
    void digitaSopra(QLineEdit *casella, const QString &testo);
    // A key typed is being taken by the box now (its limit judges it).
    bool tastoInCorso() const { return m_tastoInCorso; }
    // The key being typed is refused: the keys typed ahead of the message go no further, and once
    // the box has finished with the key it gets back what it held before the typing, all selected,
    // and `spiega` tells why.
    // False, and nothing told, when a refusal of the keys typed is already on its way.
    bool annullaDigitazione(QLineEdit *casella, std::function<void()> spiega);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    FiltroTastiCampo(QWidget *campo, Filtro filtro, bool maiuscole);
    bool tastoAmmesso(QLineEdit *casella, const QString &testo) const;
    // Typed text a whole-number box refuses with a message.
    bool fuoriDalNumeroIntero(const QString &testo) const;
    // `testo` arriving whole at the caret (over the selection): inserted when the box takes it,
    // otherwise refused with a message. False when nothing was inserted.
    bool inserisciIntero(QLineEdit *casella, QString testo);
    void incolla(QLineEdit *casella, QClipboard::Mode modo);
    // The keys typed from now on begin where the box is now, unless they go on with a typing.
    void iniziaDigitazione(const QLineEdit *casella);
    // Refused as typed (or composed): the typing given up, see annullaDigitazione.
    void rifiutaDigitato(QLineEdit *casella, const QString &motivo);
    // Refused as it arrived whole (pasted): the box keeps what it held.
    void rifiuta(QLineEdit *casella, const QString &motivo);
    // Why the box's rule refuses `risultato`, as a refusal ends.
    QString motivoDellaRegola(const QString &risultato) const;
    void mostra(QLineEdit *casella, const QString &motivo);

    Filtro m_filtro;
    Regola m_regola;
    bool m_maiuscole;
    bool m_numeroIntero = false;
    bool m_valoreIntero = false; // a double-click selects the whole value
    int m_decimali = -1;         // the most an amount takes, when its rule limits them
    bool m_secondaVirgolaRifiutata = false;
    bool m_inoltro = false;
    bool m_tastoInCorso = false;
    bool m_digitatoRifiutato = false; // its message is still to come
    // What the box held when the keys being typed began.
    std::optional<QString> m_testoPrimaDellaDigitazione;
    bool m_misto = false; // and they began at a caret, or over a part of it, inside it
};
