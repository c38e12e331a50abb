#include "booking/form/pincodeblock.h"
#include "common/controls.h"

#include <QHeaderView>
#include <QTableWidget>

namespace booking {

namespace {

QTableWidget *makeGrid(QWidget *parent, const QString &name, const QStringList &headings, const QList<int> &widths)
{
    auto *g = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    g->setObjectName(name);
    g->setHorizontalHeaderLabels(headings);
    for (int i = 0; i < widths.size(); ++i) g->setColumnWidth(i, widths.at(i));
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->hide();
    return g;
}

}  // namespace

PincodeAreaBlock::PincodeAreaBlock(QWidget *parent)
    : m_areas(makeGrid(parent, QStringLiteral("msgGrid"), {QStringLiteral("Area Name"), QStringLiteral("Doc Status"),
                                                           QStringLiteral("Parcel Status")},
                       {190, 120, 120})),
      m_pick(makeGrid(parent, QStringLiteral("grdPick"), {QString(), QString(), QString()}, {160, 200, 160}))
{
    m_areas->setFocusPolicy(Qt::NoFocus);
    // The pick shares the grid's width among its columns: none is cut off (the office code
    // last) whatever room the screen's layout leaves it.
    m_pick->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
}

void PincodeAreaBlock::showAreas(const QList<PincodeArea> &areas)
{
    m_areas->setRowCount(0);
    if (areas.isEmpty()) {
        m_areas->hide();
        return;
    }
    m_areas->setRowCount(static_cast<int>(areas.size()));
    for (int i = 0; i < areas.size(); ++i) common::setRowTexts(m_areas, i, {areas.at(i).area, areas.at(i).documents, areas.at(i).parcels});
    m_areas->setCurrentCell(0, 0);
    m_areas->show();
    m_areas->raise();
}

void PincodeAreaBlock::hideAreas()
{
    m_areas->setRowCount(0);
    m_areas->hide();
}

void PincodeAreaBlock::showPick(const QStringList &headings, const QList<QStringList> &rows)
{
    m_rows = rows;
    m_pick->setColumnCount(static_cast<int>(headings.size()));
    m_pick->setHorizontalHeaderLabels(headings);
    m_pick->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) common::setRowTexts(m_pick, i, rows.at(i));
    m_pick->resizeColumnsToContents();  // no heading or value cut short
    if (rows.isEmpty()) {
        hidePick();
        return;
    }
    m_pick->setCurrentCell(0, 0);
    m_pick->setEnabled(true);
    m_pick->show();
    m_pick->raise();
}

void PincodeAreaBlock::hidePick()
{
    m_pick->hide();
    m_pick->setEnabled(false);
}

std::optional<QStringList> PincodeAreaBlock::picked() const
{
    const int row = m_pick->currentRow();
    if (row < 0 || row >= m_rows.size()) return std::nullopt;
    return m_rows.at(row);
}

}  // namespace booking
