#include "core/CasellaData.h"

#include "core/data/DateScritte.h"
#include "core/data/FormaData.h"
#include "platform/ui/TastoDigitato.h"

#include <QAction>
#include <QCalendarWidget>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

CasellaData::CasellaData(Genere genere, QWidget *genitore)
    : CasellaValore(std::make_unique<digitazione::FormaData>(), true, genitore), m_genere(genere)
{
    if (m_genere == Genere::Selettore) {
        QAction *calendario = addAction(style()->standardIcon(QStyle::SP_ArrowDown), QLineEdit::TrailingPosition);
        calendario->setToolTip(QStringLiteral("Calendario (Alt+Giù)"));
        connect(calendario, &QAction::triggered, this, [this] { apriCalendario(); });
        // The button shows its arrow alone; assistive tools read its name.
        for (QToolButton *pulsante : findChildren<QToolButton *>(Qt::FindDirectChildrenOnly))
            if (pulsante->defaultAction() == calendario)
                pulsante->setAccessibleName(QStringLiteral("Calendario"));
    }
}

CasellaData::~CasellaData()
{
    delete m_popup;
}

QDate CasellaData::date() const
{
    return date::LeggiData(testoAssestato()).value_or(QDate());
}

void CasellaData::setDate(const QDate &data)
{
    accetta(date::TestoData(data));
}

bool CasellaData::calendarioAperto() const
{
    return m_popup && m_popup->isVisible();
}

QString CasellaData::rifiutoLettura(const QString &testo) const
{
    return date::RifiutoData(testo, testoAssestato());
}

QString CasellaData::testoLetto(const QString &testo) const
{
    const std::optional<QDate> data = date::LeggiDataAmmessa(testo);
    if (data)
        return date::TestoData(*data);
    // Left empty: a date picker keeps its date.
    return m_genere == Genere::Selettore ? testoAssestato() : QString();
}

void CasellaData::valoreAssestato()
{
    const QDate data = date();
    if (data == m_dataDetta)
        return;
    m_dataDetta = data;
    emit dateChanged(data);
}

bool CasellaData::apriCalendario()
{
    if (m_genere != Genere::Selettore || isReadOnly())
        return false;
    if (!m_popup) {
        m_popup = new QWidget(this, Qt::Popup);
        m_popup->setObjectName(QStringLiteral("calendario"));
        m_calendario = new QCalendarWidget(m_popup);
        // In Italian, the week from Monday, whatever the system's language.
        m_calendario->setLocale(QLocale(QLocale::Italian, QLocale::Italy));
        m_calendario->setFirstDayOfWeek(Qt::Monday);
        m_calendario->setDateRange(date::PrimaDataAmmessa(), date::UltimaDataAmmessa());
        auto *layout = new QVBoxLayout(m_popup);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(m_calendario);
        connect(m_calendario, &QCalendarWidget::clicked, this, &CasellaData::scegli);
        connect(m_calendario, &QCalendarWidget::activated, this, &CasellaData::scegli);
        // What is typed while it is open goes to the box: the calendar takes none of it.
        m_calendario->installEventFilter(this);
        for (QWidget *parte : m_calendario->findChildren<QWidget *>())
            parte->installEventFilter(this);
    }
    // On the date being typed, where it is one; else on the box's.
    m_calendario->setSelectedDate(date::LeggiDataAmmessa(text()).value_or(date().isValid() ? date() : QDate::currentDate()));
    m_popup->adjustSize();
    QPoint dove = mapToGlobal(rect().bottomLeft());
    if (const QScreen *schermo = screen()) {
        const QRect area = schermo->availableGeometry();
        if (dove.y() + m_popup->height() > area.bottom())
            dove.setY(mapToGlobal(rect().topLeft()).y() - m_popup->height());
        dove.setX(std::clamp(dove.x(), area.left(), std::max(area.left(), area.right() - m_popup->width())));
    }
    m_popup->move(dove);
    m_popup->show();
    m_calendario->setFocus(Qt::PopupFocusReason);
    return true;
}

void CasellaData::scegli(const QDate &data)
{
    m_popup->hide();
    setFocus(Qt::PopupFocusReason);
    accetta(date::TestoData(data));
    selectAll();
}

bool CasellaData::eventFilter(QObject *oggetto, QEvent *evento)
{
    if (oggetto == this || evento->type() != QEvent::KeyPress)
        return CasellaValore::eventFilter(oggetto, evento);
    // A key that reaches the calendar: what is typed goes to the box, the calendar closing; so do
    // the keys that come on after it closed, typed in one go with the first.
    auto *tasto = static_cast<QKeyEvent *>(evento);
    const bool aperto = calendarioAperto();
    if (aperto && tasto->key() != Qt::Key_Escape && !ui::tastoDigitato(*tasto))
        return false;
    if (aperto) {
        m_popup->hide();
        setFocus(Qt::PopupFocusReason);
        if (tasto->key() == Qt::Key_Escape)
            return true;
    }
    QKeyEvent copia(tasto->type(), tasto->key(), tasto->modifiers(), tasto->text(), tasto->isAutoRepeat(),
                    ushort(tasto->count()));
    QCoreApplication::sendEvent(this, &copia);
    return true;
}
