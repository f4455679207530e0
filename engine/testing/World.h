// A fresh engine world in one call, for tests and the headless runner: an empty scene manager
// at virtual time 0, and every service back to its start state.
#pragma once

namespace eng::testing {

void resetWorld();

}  // namespace eng::testing
