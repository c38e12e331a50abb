#pragma once

#include <QString>

struct Session;

namespace app {

// After the settings files were read: a message naming the file and the step when the
// start cannot go on with what they gave (a file that cannot be read, no server named, a
// flag or number of the branch file that is none of what its key may hold: HEAD_OFFICE,
// OMF_COMPORT, ORV_WEIGHT, MF_BOOKING_STATUS, SCALE_TYPE, each named with its value, a
// long one cut with its length), else an empty text. The files are only read.
QString settingsFault(const Session &s);

}  // namespace app
