#pragma once

#include "booking/prints/notedata.h"

// The two copies of the automatic-number counter's (and the mango booking's) note on form ZVN1: the POD copy (every
// mode) and the customer copy ("Paid"), one sheet each, values only at the form's columns,
// the Code 39 bars and the number under them.
namespace booking {

// The mango booking's copies (Seasonal...): the plain box count, the account sender's
// blanks in bold, and its customer copy of an account booking headed "POD COPY" in
// regular weight.
enum class NoteCopy { Pod, Customer, SeasonalPod, SeasonalCustomer };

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
