#pragma once

#include "booking/prints/notedata.h"

// The two copies of the automatic-number counter's note on form ZVN1: the POD copy (every
// mode) and the customer copy ("Paid"), one sheet each, values only at the form's columns,
// the Code 39 bars and the number under them.
namespace booking {

enum class NoteCopy { Pod, Customer };

print::LineDocument noteCopyLayout(const NotePrintData &d, NoteCopy copy);
inline print::LineDocument podCopyLayout(const NotePrintData &d)
{
    return noteCopyLayout(d, NoteCopy::Pod);
}
inline print::LineDocument customerCopyLayout(const NotePrintData &d)
{
    return noteCopyLayout(d, NoteCopy::Customer);
}

}  // namespace booking
