#pragma once

struct sqlite3_vfs;

namespace db {

// A file layer over another one (`below`, kept in pAppData): its name, the size of its file
// object (`ownFileSize`, its own part before the file of the layer below) and every call
// that is not about a file (delete, access, names, libraries, randomness, time, system
// calls) passed to `below`, for the versions `below` offers (at most 3). The caller sets
// xOpen (and takes any other call it wants itself), then registers the layer.
void initForwardingVfs(sqlite3_vfs &layer, sqlite3_vfs *below, const char *name, int ownFileSize);

}  // namespace db
