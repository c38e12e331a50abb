#pragma once

#include "print/core/linedocument.h"

#include <QDateTime>

// The blank daily statement form (frmDailyFormat): the branch, the server's date and
// time, and the labelled lines on which the counter writes the day's cash figures by
// hand. It reads no booking and prints no figure.
namespace reports {

// One page in "Lucida Console" 10 point; the branch and date lines and the group
// headings bold.
print::LineDocument dailyFormatDocument(const QString &branch, const QDateTime &serverTime);

}  // namespace reports
