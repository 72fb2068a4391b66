// The pages of the atoms, elements and compounds tutorial, in order.
#pragma once

#include "shell/chain.h"

const Chain& atomsChain();
