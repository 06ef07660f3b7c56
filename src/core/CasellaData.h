#pragma once
// The one date box: a line of text in which a date is typed as every date is typed (CasellaValore,
// digitazione::FormaData), "dd/mm/yyyy". A date picker's box has a calendar button beside its text
// (Alt+Down and F4 open it too): the calendar writes a whole date into the box, and takes no typing
// of its own, a key typed while it is open going to the box. Up and Down step the day, the month or
// the year the caret is in. A date that does not exist, or one outside the dates the boxes take, is
// refused as every date box refuses it (date::RifiutoData), quoting what was typed; a date picker's
// box left empty keeps its date, a text date box (a date of payment, a load's dates) is then empty.
#include "core/CasellaValore.h"

#include <QDate>

class QCalendarWidget;

class CasellaData : public CasellaValore
{
    Q_OBJECT
public:
    enum class Genere {
        Selettore, // always a date, with its calendar
        Testo,     // a date or nothing, typed only
    };

    explicit CasellaData(Genere genere = Genere::Selettore, QWidget *genitore = nullptr);
    explicit CasellaData(QWidget *genitore) : CasellaData(Genere::Selettore, genitore) {}
    ~CasellaData() override;

    // The box's date (invalid when it holds none); during a typing, the date it had before it.
    QDate date() const;
    void setDate(const QDate &data);
    bool calendarioAperto() const;

signals:
    // The box's date changed: read from what was typed, stepped, picked or set.
    void dateChanged(const QDate &data);

protected:
    QString rifiutoLettura(const QString &testo) const override;
    ui::Icona iconaRifiutoLettura() const override { return ui::Icona::Esclamazione; }
    QString testoLetto(const QString &testo) const override;
    void valoreAssestato() override;
    bool apriCalendario() override;
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    void scegli(const QDate &data);

    Genere m_genere;
    QWidget *m_popup = nullptr;
    QCalendarWidget *m_calendario = nullptr;
    QDate m_dataDetta; // the last date told by dateChanged
};
