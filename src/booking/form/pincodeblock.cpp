/*
 * Builds the two grids that go with a pincode and switches them between hidden and shown: a grid
 * of areas for display, and a pick frame with its own grid, search box and buttons. The pick's
 * rows are held twice, as cells and in m_rows, and showPick fills both so that a grid row number
 * is also an index into m_rows. The row-change handler and picked() rely on that match. The
 * widgets belong to their Qt parents, so the block deletes nothing itself.
 */
#include "booking/form/pincodeblock.h"
#include "common/controls.h"

#include <QFrame>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
    common::ReadOnlyGrid(g);
    g->verticalHeader()->hide();
    // An explicit hide outlasts the parent being shown, so a grid made here stays out of sight
    // until show() is called on it.
    g->hide();
    return g;
}

}  // namespace

// Members are initialised in the order the class declares them, so m_frame must stay declared
// ahead of the pick grid, the search box and the buttons, which take it as parent.
PincodeAreaBlock::PincodeAreaBlock(QWidget *parent)
    : m_areas(makeGrid(parent, QStringLiteral("msgGrid"), {QStringLiteral("Area Name"), QStringLiteral("Doc Status"),
                                                           QStringLiteral("Parcel Status")},
                       {190, 120, 120})),
      m_frame(new QFrame(parent)),
      m_pick(makeGrid(m_frame, QStringLiteral("LynxGrid1"), {QString(), QString(), QString()}, {160, 200, 160})),
      m_search(new QLineEdit(m_frame)),
      m_ok(new QPushButton(QStringLiteral("&OK"), m_frame)),
      m_cancel(new QPushButton(QStringLiteral("&Cancel"), m_frame))
{
    // The area grid is for reading only: it takes no focus, so opening it leaves the keyboard with
    // the box being typed in.
    m_areas->setFocusPolicy(Qt::NoFocus);
    m_frame->setObjectName(QStringLiteral("Frame1"));
    m_frame->setFrameShape(QFrame::StyledPanel);
    m_search->setObjectName(QStringLiteral("txtSearch"));
    m_ok->setObjectName(QStringLiteral("cmdSearchOk"));
    m_cancel->setObjectName(QStringLiteral("cmdSearchCancel"));
    auto *hint = new QLabel(QStringLiteral(" Down Arrow to Selection"), m_frame);
    hint->setObjectName(QStringLiteral("Label29"));
    auto *layout = new QGridLayout(m_frame);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_pick, 0, 0, 1, 3);
    layout->addWidget(m_search, 1, 0);
    layout->addWidget(m_ok, 1, 1);
    layout->addWidget(m_cancel, 1, 2);
    layout->addWidget(hint, 2, 0, 1, 3);
    m_pick->show();  // shown and hidden with its frame
    m_frame->hide();
    m_frame->setEnabled(false);
    // Moving through the grid shows the current row's first cell in the search box.
    QObject::connect(m_pick, &QTableWidget::currentCellChanged, m_search, [this](int row, int, int, int) {
        if (row >= 0 && row < m_rows.size() && !m_rows.at(row).value(0).trimmed().isEmpty()) m_search->setText(m_rows.at(row).value(0));
    });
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
    // The rows are stored before the grid is touched, because changing the grid can move its
    // current cell, and the handler for that reads m_rows.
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
    // Cleared after the first row is made current: that move lets the handler write the row's
    // first cell into the box, and the box must open empty.
    m_search->clear();
    for (QPushButton *b : {m_ok, m_cancel}) b->setEnabled(true);
    m_frame->setEnabled(true);
    m_frame->show();
    m_frame->raise();
}

// Leaves m_rows and the grid's current row alone, so picked() still answers after the pick is
// hidden.
void PincodeAreaBlock::hidePick()
{
    m_frame->hide();
    m_frame->setEnabled(false);
    m_search->clear();
}

void PincodeAreaBlock::closePick()
{
    m_frame->hide();
}

std::optional<QStringList> PincodeAreaBlock::picked() const
{
    // The current row is -1 when no cell is current. With three rows and the second one current,
    // row is 1 and m_rows.at(1) is returned.
    const int row = m_pick->currentRow();
    if (row < 0 || row >= m_rows.size()) return std::nullopt;
    return m_rows.at(row);
}

}  // namespace booking
