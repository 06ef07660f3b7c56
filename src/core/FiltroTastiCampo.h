#pragma once
// Applies a key filter to a text field: every typed character goes through the filter before the
// field sees it, and a character the filter discards never reaches the field. Keys that type no
// character (Delete, Backspace, Ctrl+A, undo, the arrows) are the field's own, whatever text they
// carry. A box's filter also judges text that arrives whole (pasted, the selection pasted with the
// middle button; it takes no dropped text): the resulting text must hold only characters the filter
// keeps and fit the box's length, or the text is refused whole with a message naming the field.
// The boxes of a date, an amount or a whole number are value boxes (CasellaData, CasellaImporto),
// which judge what is typed by their kind of value.
#include "core/FiltriTasti.h"

#include <QClipboard>
#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QWidget;

class FiltroTastiCampo : public QObject
{
    Q_OBJECT
public:
    using Filtro = std::function<int(int)>;

    // The field owns the filter. `maiuscole`: letters are turned to upper case before the filter
    // sees them (the article code, the VAT letter).
    static FiltroTastiCampo *applica(QWidget *campo, Filtro filtro, bool maiuscole = false);
    static FiltroTastiCampo *applica(QWidget *campo, modValidazioneCampi_Caratteri::TipoFiltro tipo, bool maiuscole = false);

    // The "Paste" entry of a box's own menu.
    static QAction *azioneIncolla(const QMenu *menu);

    // The text the field receives for `testo` typed: characters converted and filtered one by one.
    QString filtraTesto(const QString &testo) const;

    // The box's filter, if it has one.
    static FiltroTastiCampo *di(const QLineEdit *casella);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    FiltroTastiCampo(QWidget *campo, Filtro filtro, bool maiuscole);
    // `testo` arriving whole at the caret (over the selection): inserted when the box takes it,
    // otherwise refused with a message. False when nothing was inserted.
    bool inserisciIntero(QLineEdit *casella, QString testo);
    void incolla(QLineEdit *casella, QClipboard::Mode modo);
    // Refused as it arrived whole (pasted): the box keeps what it held.
    void rifiuta(QLineEdit *casella, const QString &motivo);

    Filtro m_filtro;
    bool m_maiuscole;
    bool m_inoltro = false;
};
