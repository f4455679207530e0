// A SQLite file layer over the system's own that counts the operations that change files (writes,
// truncations, syncs, deletions), and the syncs apart, and can end the process with SIGKILL just
// before a chosen one, as a phone killed while a screen writes. Installed as the default for
// every connection the process opens afterwards. Used by the tests of processes killed while they
// store and by the benchmarks that count what a tap syncs.
#pragma once

#include <signal.h>
#include <sqlite3.h>
#include <unistd.h>

namespace eng::test {
namespace counting_vfs {

inline sqlite3_vfs* real = nullptr;
inline sqlite3_vfs counting;
inline long changes = 0;
inline long syncs = 0;
inline long killAt = 0;

// One more change; the chosen one never happens.
inline void change() {
    if (++changes == killAt) ::kill(::getpid(), SIGKILL);
}

// The counting file holds the system's file right behind it.
struct File {
    sqlite3_file base;
    sqlite3_file* inner() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

inline sqlite3_file* inner(sqlite3_file* f) {
    return reinterpret_cast<File*>(f)->inner();
}
inline const sqlite3_io_methods& io(sqlite3_file* f) {
    return *inner(f)->pMethods;
}

inline const sqlite3_io_methods kMethods = {
    3,
    [](sqlite3_file* f) { return io(f).xClose(inner(f)); },
    [](sqlite3_file* f, void* p, int n, sqlite3_int64 at) {
        return io(f).xRead(inner(f), p, n, at);
    },
    [](sqlite3_file* f, const void* p, int n, sqlite3_int64 at) {
        change();
        return io(f).xWrite(inner(f), p, n, at);
    },
    [](sqlite3_file* f, sqlite3_int64 size) {
        change();
        return io(f).xTruncate(inner(f), size);
    },
    [](sqlite3_file* f, int flags) {
        change();
        ++syncs;
        return io(f).xSync(inner(f), flags);
    },
    [](sqlite3_file* f, sqlite3_int64* size) { return io(f).xFileSize(inner(f), size); },
    [](sqlite3_file* f, int lock) { return io(f).xLock(inner(f), lock); },
    [](sqlite3_file* f, int lock) { return io(f).xUnlock(inner(f), lock); },
    [](sqlite3_file* f, int* out) { return io(f).xCheckReservedLock(inner(f), out); },
    [](sqlite3_file* f, int op, void* arg) { return io(f).xFileControl(inner(f), op, arg); },
    [](sqlite3_file* f) { return io(f).xSectorSize(inner(f)); },
    [](sqlite3_file* f) { return io(f).xDeviceCharacteristics(inner(f)); },
    [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
        return io(f).xShmMap(inner(f), page, size, extend, out);
    },
    [](sqlite3_file* f, int offset, int n, int flags) {
        return io(f).xShmLock(inner(f), offset, n, flags);
    },
    [](sqlite3_file* f) { io(f).xShmBarrier(inner(f)); },
    [](sqlite3_file* f, int drop) { return io(f).xShmUnmap(inner(f), drop); },
    [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
        return io(f).xFetch(inner(f), at, n, out);
    },
    [](sqlite3_file* f, sqlite3_int64 at, void* p) { return io(f).xUnfetch(inner(f), at, p); },
};

inline int open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
    File* file = reinterpret_cast<File*>(f);
    const int rc = real->xOpen(real, name, file->inner(), flags, outFlags);
    file->base.pMethods = file->inner()->pMethods ? &kMethods : nullptr;
    return rc;
}

}  // namespace counting_vfs

// Counts from 0; killBefore > 0 ends the process just before that operation.
inline void installCountingVfs(long killBefore) {
    using namespace counting_vfs;
    killAt = killBefore;
    changes = 0;
    syncs = 0;
    if (real) return;
    real = sqlite3_vfs_find(nullptr);
    counting = *real;
    counting.zName = "counting";
    counting.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
    counting.pNext = nullptr;
    counting.xOpen = open;
    counting.xDelete = [](sqlite3_vfs*, const char* name, int sync) {
        change();
        return real->xDelete(real, name, sync);
    };
    counting.xAccess = [](sqlite3_vfs*, const char* name, int flags, int* out) {
        return real->xAccess(real, name, flags, out);
    };
    counting.xFullPathname = [](sqlite3_vfs*, const char* name, int n, char* out) {
        return real->xFullPathname(real, name, n, out);
    };
    sqlite3_vfs_register(&counting, 1);
}

// The operations counted so far, and the syncs among them.
inline long countedFileChanges() {
    return counting_vfs::changes;
}
inline long countedSyncs() {
    return counting_vfs::syncs;
}

}  // namespace eng::test
