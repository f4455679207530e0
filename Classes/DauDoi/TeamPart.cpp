/*
 * Binds a part by reference to its battle and shared state.
 */
#include "DauDoi/TeamPart.h"

#include "DauDoi/DauDoi.h"

TeamPart::TeamPart(DauDoi& owner) : battle(owner), state(owner.state) {}
