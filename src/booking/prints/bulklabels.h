#pragma once

#include "print/core/linedocument.h"

#include <QString>
#include <QStringList>

// The address label of a spreadsheet row that was not booked (sent through another
// courier): "Consolas" lines, no frame or bar code, one label a job.
namespace booking {

struct BulkLabel {
    QString reference, name, address1, address2, landMark, destination, state, pinCode, telephone, mobile;
    double weight = 0;
};

// The label of a corporate customer's results row (its cells as the screen shows them).
BulkLabel bulkLabelOf(const QStringList &resultCells);
print::LineDocument bulkLabelLayout(const BulkLabel &l);

}  // namespace booking
