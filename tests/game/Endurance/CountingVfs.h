// A SQLite file layer over the system's own that counts the operations that change files (writes,
// truncations, syncs, deletions) and can end the process with SIGKILL just before a chosen one,
// as a phone killed while a screen writes. Installed as the default for every connection the
// process opens afterwards. Used by the endurance tests' killed runs.
#pragma once

namespace game::test {

// Counts from 0; killBefore > 0 ends the process just before that operation.
void installCountingVfs(long killBefore);
// The operations counted so far.
long countedFileChanges();

}  // namespace game::test
