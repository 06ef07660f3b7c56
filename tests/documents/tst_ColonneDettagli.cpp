#include "support/TestRegistry.h"

#include "documents/CaricaNumeriListini.h"
#include "documents/ImpostaColonneDettagli.h"
#include "documents/data/ElencoDettagli.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QHeaderView>
#include <QTest>
#include <QTreeView>

class tst_ColonneDettagli : public QObject
{
    Q_OBJECT

private slots:
    // Each column as wide as the layout asks, unless its header cannot be made that narrow (its
    // minimum grows with the header's font).
    void larghezzeInTwip()
    {
        documenti::ElencoDettagli elenco;
        QTreeView lvw;
        lvw.setModel(&elenco);
        modFunzioniComuni::ImpostaColonneDettagli(&lvw);
        const QList<int> twip{1440, 3000, 500, 500, 1440, 500, 500, 500, 1440, 400};
        QCOMPARE(lvw.header()->count(), int(twip.size()));
        for (int i = 0; i < twip.size(); ++i)
            QCOMPARE(lvw.header()->sectionSize(i), qMax(ui::twipInPixelX(twip[i]), lvw.header()->minimumSectionSize()));
    }

    void numeriListini()
    {
        QComboBox cmb;
        modFunzioniComuni::CaricaNumeriListini(&cmb);
        QCOMPARE(cmb.count(), 10);
        QCOMPARE(cmb.itemText(0), QStringLiteral("1"));
        QCOMPARE(cmb.itemText(9), QStringLiteral("10"));
        QCOMPARE(cmb.currentIndex(), -1); // filling chooses no list

        cmb.setCurrentIndex(2);
        modFunzioniComuni::CaricaNumeriListini(&cmb); // appends, never clears
        QCOMPARE(cmb.count(), 20);
        QCOMPARE(cmb.itemText(10), QStringLiteral("1"));
        QCOMPARE(cmb.currentIndex(), 2);
    }
};

QV_REGISTER_TEST(tst_ColonneDettagli);
#include "tst_ColonneDettagli.moc"
