/*
 * Wires a drive combo box, a folder tree and an optional file list to two read-only file system
 * models. The combo keeps each root as item data and shows it with native separators. The tree is
 * rooted at `m_radice`; its current item, when there is one, overrides that root as the chosen
 * folder. The file list is pointed at a folder only through `mostraFile`. Combo changes reach
 * `unitaCambiata`, tree changes and new roots reach `cartellaCambiata`, and list clicks reach
 * `fileCliccato`.
 */
#include "platform/ui/SceltaCartella.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QListView>
#include <QStorageInfo>
#include <QTreeView>

#include <unistd.h>

namespace ui {

namespace {
// Volumes of the system's own that hold no user's files.
bool volumeDiSistema(const QString &radice)
{
    // A match needs the exact prefix or the prefix followed by a slash: "/dev/shm" is left out,
    // but "/development" is kept.
    for (const char *prefisso : {"/proc", "/sys", "/dev", "/run", "/snap", "/boot"})
        if (radice == QLatin1String(prefisso) || radice.startsWith(QLatin1String(prefisso) + QLatin1Char('/')))
            return true;
    return false;
}
} // namespace

SceltaCartella::SceltaCartella(QComboBox *unita, QTreeView *cartelle, QListView *file, const QStringList &modelli,
                               QObject *genitore)
    : QObject(genitore), m_unita(unita), m_cartelle(cartelle), m_file(file)
{
    m_modelloCartelle = new QFileSystemModel(this);
    m_modelloCartelle->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
    m_modelloCartelle->setReadOnly(true);
    m_cartelle->setModel(m_modelloCartelle);
    // Only the name column stays visible; the model's other columns are hidden.
    for (int colonna = 1; colonna < m_modelloCartelle->columnCount(); ++colonna)
        m_cartelle->hideColumn(colonna);
    m_cartelle->header()->hide();
    m_cartelle->setSelectionMode(QAbstractItemView::SingleSelection);
    // The tree's selection model exists only after `setModel`, so this connection must come after
    // it.
    connect(m_cartelle->selectionModel(), &QItemSelectionModel::currentChanged, this, &SceltaCartella::cartellaCambiata);

    if (m_file) {
        m_modelloFile = new QFileSystemModel(this);
        m_modelloFile->setFilter(QDir::Files | QDir::NoDotAndDotDot);
        m_modelloFile->setNameFilters(modelli);
        m_modelloFile->setNameFilterDisables(false); // the others are left out, not greyed
        m_modelloFile->setReadOnly(true);
        m_file->setModel(m_modelloFile);
        m_file->setSelectionMode(QAbstractItemView::SingleSelection);
        connect(m_file, &QListView::clicked, this, &SceltaCartella::fileCliccato);
    }

    riempiUnita();
    m_radice = unitaPredefinita();
    m_modelloCartelle->setRootPath(m_radice);
    m_cartelle->setRootIndex(m_modelloCartelle->index(m_radice));
    // Connected after `riempiUnita`, so the first item added while filling the combo does not emit
    // `unitaCambiata`.
    connect(m_unita, &QComboBox::currentIndexChanged, this, &SceltaCartella::unitaCambiata);
}

QString SceltaCartella::unitaPredefinita()
{
    return QDir::homePath();
}

void SceltaCartella::riempiUnita()
{
    // Home comes first and the root second. The `contains` check below keeps a volume already in
    // the list from being added twice.
    QStringList radici{unitaPredefinita(), QDir::rootPath()};
    for (const QStorageInfo &volume : QStorageInfo::mountedVolumes()) {
        const QString radice = volume.rootPath();
        // a file mounted on its own (containers do so) is no drive
        if (volume.isValid() && volume.isReady() && QFileInfo(radice).isDir() && !volumeDiSistema(radice)
            && !radici.contains(radice))
            radici << radice;
    }
    for (const QString &radice : radici)
        m_unita->addItem(QDir::toNativeSeparators(radice), radice);
}

QString SceltaCartella::unita() const
{
    return m_unita->currentData().toString();
}

void SceltaCartella::scegliUnita(const QString &radice)
{
    int indice = m_unita->findData(radice);
    if (indice < 0) {
        // An unknown root is appended and chosen; `setCurrentIndex` signals only when the index
        // actually changes.
        m_unita->addItem(QDir::toNativeSeparators(radice), radice);
        indice = m_unita->count() - 1;
    }
    m_unita->setCurrentIndex(indice);
}

bool SceltaCartella::leggibile(const QString &percorso)
{
    const QFileInfo cartella(percorso);
    // Listing a folder needs read permission and entering it needs execute permission, so both are
    // checked.
    return cartella.isDir() && ::access(QFile::encodeName(percorso).constData(), R_OK | X_OK) == 0;
}

bool SceltaCartella::mostraCartelle(const QString &percorso)
{
    if (!leggibile(percorso))
        return false;
    const QString prima = cartella();
    {
        // Blocked so that clearing the current item emits nothing midway. `cartellaCambiata` is
        // emitted once below, and only if the resulting path differs: with "/a/b" chosen before,
        // showing "/a/b" emits nothing.
        const QSignalBlocker blocca(m_cartelle->selectionModel());
        m_radice = QDir::cleanPath(percorso);
        m_modelloCartelle->setRootPath(m_radice);
        m_cartelle->setRootIndex(m_modelloCartelle->index(m_radice));
        m_cartelle->setCurrentIndex(QModelIndex());
        m_cartelle->clearSelection();
    }
    if (cartella() != prima)
        emit cartellaCambiata();
    return true;
}

QString SceltaCartella::cartella() const
{
    const QModelIndex scelta = m_cartelle->currentIndex();
    // With no current item, the shown root itself counts as the chosen folder.
    return scelta.isValid() ? m_modelloCartelle->filePath(scelta) : m_radice;
}

bool SceltaCartella::mostraFile(const QString &percorso)
{
    if (!m_file || !leggibile(percorso))
        return false;
    m_cartellaFile = percorso;
    m_file->clearSelection();
    // `setRootPath` returns the model index of that path, which becomes the list's root.
    m_file->setRootIndex(m_modelloFile->setRootPath(percorso));
    m_file->setCurrentIndex(QModelIndex());
    return true;
}

QString SceltaCartella::fileScelto() const
{
    const QModelIndex scelto = m_file ? m_file->currentIndex() : QModelIndex();
    return scelto.isValid() ? m_modelloFile->fileName(scelto) : QString();
}

} // namespace ui
