#pragma once
// A text box that holds a date ("dd/mm/yyyy": a date of payment in a schedule's cell, a warehouse
// load's dates) takes a date typed as every date box does (DataInDigitazione): what is typed at a
// caret, over the whole date or over a part of a part replaces the date; a number typed over one
// part selected alone changes that part. The box's owner reads and refuses the text as before; the
// typing begins again whenever the box is entered, or given a text by the program.
#include <QObject>

class DataInDigitazione;
class QLineEdit;

class CasellaDataTesto : public QObject
{
    Q_OBJECT
public:
    // The box owns what is applied. Applied after the box's key filter, it sees a key before the
    // filter: a key it does not take over a part reaches the filter and the box as typed.
    static CasellaDataTesto *applica(QLineEdit *casella);
    ~CasellaDataTesto() override;

    // The whole date typed over with `testo`, as by a key typed over it all selected: the key typed
    // on a grid's date cell, which opened the box.
    void digitaSopra(const QString &testo);

protected:
    bool eventFilter(QObject *oggetto, QEvent *evento) override;

private:
    explicit CasellaDataTesto(QLineEdit *casella);

    QLineEdit *m_casella;
    DataInDigitazione *m_digitazione;
};
