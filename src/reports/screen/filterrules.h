#pragma once

// Two rules of a declared screen's filters, shared by its set-up and its keys.

#include "reports/engine/reportdeclaration.h"

namespace reports {

// A date filter (from, to, or the one date).
inline bool isDate(const Filter &f)
{
    return f.kind == FilterKind::FromDate || f.kind == FilterKind::ToDate || f.kind == FilterKind::Date;
}

// The filter holds a value it accepts.
inline bool isSet(const Filter &f, const FilterValues &v)
{
    const QString t = v.text(f.name);
    return !t.isEmpty() && (!f.accepts || f.accepts(t));
}

}  // namespace reports
